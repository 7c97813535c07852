#ifndef TALVO_TESTS_SUPPORT_LAYOUTINVARIANT_H
#define TALVO_TESTS_SUPPORT_LAYOUTINVARIANT_H

#include "FakeCell.h"
#include "LayoutXmlFixture.h"
#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"
#include "WidgetLayout/SilenceWidget.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>

#include <algorithm>
#include <memory>

// The layout manager's invariants and a seeded run of random operations that checks them after
// every step; shared by the gesture tests (one seed) and the invariant bench (many seeds).
namespace LayoutInvariant {

inline QString PlaceOf(const TalvoGUIToolkit::CGUIBaseWidget* cell)
{
    const TalvoGUIToolkit::struLayoutElementData& e = cell->m_layoutElement;
    return QStringLiteral("%1,%2 %3x%4").arg(e.row).arg(e.column).arg(e.rowSpan).arg(e.columnSpan);
}

// The grid of the manager's GetXml(), columns x rows.
inline QSize GridOf(TalvoGUIToolkit::CAnimaWidgetLayoutMgr& manager)
{
    TalvoGUIToolkit::CLayoutElementConfig config;
    if (!TalvoGUIToolkit::LayoutXml::ReadCustomLayoutString(&config, manager.GetXml()))
        return QSize();
    return QSize(TalvoGUIToolkit::LayoutXml::GetLayoutColumnCount(config),
                 TalvoGUIToolkit::LayoutXml::GetLayoutRowCount(config));
}

// The first broken invariant, empty when all hold: every shown cell once with its own position
// index, inside a grid of at most 8 x 8 that it covers exactly once, and GetXml() giving the same
// places back.
inline QString Check(TalvoGUIToolkit::CAnimaWidgetLayoutMgr& manager, const QList<FakeCell*>& hosts, FakeCell* map,
                     bool maximised = false)
{
    using namespace TalvoGUIToolkit;
    const QList<CGUIBaseWidget*> visible = manager.GetAllVisibleWidgets();
    if (visible.size() != manager.GetVisiableWidgetCount(false))
        return QStringLiteral("visible count");
    QList<CGUIBaseWidget*> cells = visible;
    // While a cell is maximised it is the only one on show; else every cell on show is in the
    // layout, and every shown one visible.
    if (maximised ? manager.GetMapWidgetIndex() >= 0 : map && map->isVisible())
        cells << map;
    for (FakeCell* h : hosts) {
        if (manager.WidgetDisplayedInLayout(h) != visible.contains(h))
            return QStringLiteral("shown list");
        if (!maximised && manager.WidgetDisplayedInLayout(h) != h->isVisible())
            return QStringLiteral("visibility");
    }
    // The idle cells live on the container, as the map cell does.
    if (QWidget* container = map ? map->parentWidget() : nullptr) {
        const QList<CSilenceWidget*> pool = container->findChildren<CSilenceWidget*>();
        int onShow = 0;
        for (CSilenceWidget* idle : pool) {
            if (!maximised && idle->isVisible() != visible.contains(idle))
                return QStringLiteral("idle cell visibility");
            onShow += idle->isVisible();
        }
        for (FakeCell* h : hosts)
            onShow += h->isVisible();
        onShow += map->isVisible();
        if (maximised && onShow > 1)
            return QStringLiteral("%1 cells beside the maximised one").arg(onShow - 1);
    }
    // No cell on show writes no layout.
    const QSize grid = cells.isEmpty() ? QSize(0, 0) : GridOf(manager);
    if (!grid.isValid())
        return QStringLiteral("unreadable XML");
    QVector<int> cover(grid.width() * grid.height(), 0);
    QSet<int> ids;
    for (CGUIBaseWidget* cell : qAsConst(cells)) {
        const struLayoutElementData& e = cell->m_layoutElement;
        if (ids.contains(e.id))
            return QStringLiteral("position index %1 twice").arg(e.id);
        ids.insert(e.id);
        if (!(e.row >= 0 && e.column >= 0 && e.rowSpan >= 1 && e.columnSpan >= 1
              && e.row + e.rowSpan <= grid.height() && e.column + e.columnSpan <= grid.width()))
            return QStringLiteral("place ") + PlaceOf(cell);
        for (int r = e.row; r < e.row + e.rowSpan; ++r) {
            for (int c = e.column; c < e.column + e.columnSpan; ++c)
                ++cover[r * grid.width() + c];
        }
    }
    if (grid.width() > 8 || grid.height() > 8)
        return QStringLiteral("grid %1x%2").arg(grid.height()).arg(grid.width());
    if (!std::all_of(cover.cbegin(), cover.cend(), [](int n) { return n == 1; }))
        return QStringLiteral("cover");
    if (!cells.isEmpty()) {
        CLayoutElementConfig config;
        if (!LayoutXml::ReadCustomLayoutString(&config, manager.GetXml()))
            return QStringLiteral("unreadable XML");
        QSet<QString> written;
        for (const struLayoutElementData& e : *config.GetElementItems())
            written.insert(
                QStringLiteral("%1@%2,%3 %4x%5").arg(e.id).arg(e.row).arg(e.column).arg(e.rowSpan).arg(e.columnSpan));
        QSet<QString> shown;
        for (CGUIBaseWidget* cell : qAsConst(cells))
            shown.insert(QStringLiteral("%1@").arg(cell->m_layoutElement.id) + PlaceOf(cell));
        if (written != shown)
            return QStringLiteral("XML places");
    }
    return QString();
}

// The layout file of the random runs: standard splits with single units, one with a large cell
// and one without cells.
inline QString RandomRunLayouts()
{
    using LayoutXmlFixture::Unit;
    auto grid = [](int rows, int columns) {
        QVector<Unit> units;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                units.append({r, c, 1, 1});
        }
        return units;
    };
    auto entry = [](int type, int rows, int columns, const QVector<Unit>& units) {
        return LayoutXmlFixture::ElementConfigXml(QStringLiteral("Split %1").arg(type), type, rows, columns, units);
    };
    return QStringLiteral("<Config>%1</Config>")
        .arg(entry(1, 1, 1, grid(1, 1)) + entry(2, 2, 2, grid(2, 2))
             + entry(3, 3, 3, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}})
             + entry(4, 3, 3, grid(3, 3)) + entry(8, 4, 4, grid(4, 4)) + entry(17, 8, 8, grid(8, 8))
             + entry(9, 1, 1, {}));
}

// One random run: a shown container, host cells the host may delete and replace, a map cell and
// the manager, with the layout file above.
class RandomRun
{
public:
    explicit RandomRun(quint32 seed)
        : random(seed)
        , container(new QWidget)
    {
        container->resize(1600, 900);
        container->show();
    }

    // Empty when the run could start, else why not.
    QString Start()
    {
        using namespace TalvoGUIToolkit;
        if (!QTest::qWaitForWindowExposed(container.get()))
            return QStringLiteral("container not exposed");
        if (!dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString layoutFile = dir.filePath(QStringLiteral("layouts.xml"));
        QFile file(layoutFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(RandomRunLayouts().toUtf8()) < 0)
            return QStringLiteral("layout file not written");
        file.close();
        QList<CGUIBaseWidget*> cells;
        for (int i = 0; i < 12; ++i) {
            hosts << new FakeCell(container.get());
            cells << hosts.last();
        }
        map = new FakeCell(container.get(), WIDGET_TYPE_MAP);
        cells << map;
        QObject::connect(&manager, &CAnimaWidgetLayoutMgr::SignalShowMaximized, &manager,
                         [this]() { maximised = true; });
        QObject::connect(&manager, &CAnimaWidgetLayoutMgr::SignalShowNormal, &manager,
                         [this]() { maximised = false; });
        if (!manager.Init(container.get(), {layoutFile}, cells))
            return QStringLiteral("Init failed");
        manager.AddWidgetToDisplay(QList<CGUIBaseWidget*>{hosts.at(0), hosts.at(1), hosts.at(2)}, {}, false, true);
        return QString();
    }

    FakeCell* AnyHost() { return hosts.at(random.bounded(hosts.size())); }

    // A shown host cell, or null when none is shown.
    FakeCell* ShownHost()
    {
        QList<FakeCell*> shown;
        for (FakeCell* h : qAsConst(hosts)) {
            if (manager.WidgetDisplayedInLayout(h))
                shown << h;
        }
        return shown.isEmpty() ? nullptr : shown.at(random.bounded(shown.size()));
    }

    // The host deletes a shown host cell (any cell when none is shown) and registers a new one.
    QString DeleteHost()
    {
        FakeCell* victim = ShownHost();
        if (!victim)
            victim = AnyHost();
        hosts.removeAll(victim);
        delete victim;
        // The manager reports the change once the cell is gone.
        QCoreApplication::processEvents();
        hosts << new FakeCell(container.get());
        manager.AddWidget(hosts.last());
        return QStringLiteral("delete");
    }

    void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint global = container->mapToGlobal(pos);
        QCursor::setPos(global);
        QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // A press on a shown cell (inside or on its border), a few moves, perhaps the host deleting a
    // cell or the manager maximising on the way, then the release.
    QString Gesture()
    {
        using namespace TalvoGUIToolkit;
        const QList<CGUIBaseWidget*> shown = manager.GetAllVisibleWidgets();
        QPointer<QWidget> cell =
            shown.isEmpty() ? static_cast<QWidget*>(AnyHost()) : shown.at(random.bounded(shown.size()));
        const QRect start = cell->geometry();
        const QPoint press = random.bounded(2) ? start.center()
                                               : start.topLeft() + QPoint(2, random.bounded(qMax(1, start.height())));
        QCoreApplication::processEvents();
        Send(cell, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        QString what = QStringLiteral("gesture");
        QPoint at = press;
        const int moves = random.bounded(1, 5);
        for (int i = 0; i < moves; ++i) {
            at = QPoint(random.bounded(-100, 1700), random.bounded(-100, 1000));
            Send(cell ? cell.data() : container.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
            if (random.bounded(4) == 0)
                what += QStringLiteral(" ") + DeleteHost();
        }
        Send(cell ? cell.data() : container.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        return what;
    }

    // One operation that may change the layout; its name.
    QString Operation(bool whileMaximised)
    {
        using namespace TalvoGUIToolkit;
        const int op = random.bounded(whileMaximised ? 16 : 17);
        const int index = random.bounded(-1, 20);
        FakeCell* host = AnyHost();
        const QPoint point(random.bounded(-400, 2000), random.bounded(-300, 1200));
        switch (op) {
        case 0:
            manager.SwitchWidgetsByIndex(index, random.bounded(-1, 20));
            return QStringLiteral("SwitchWidgetsByIndex");
        case 1:
            manager.SwitchWidgetToInter(index, random.bounded(-3, 5), random.bounded(-3, 5));
            return QStringLiteral("SwitchWidgetToInter");
        case 2:
            manager.ScaleWidgetByUnitPos(index, random.bounded(0, 4), random.bounded(0, 4), random.bounded(0, 9),
                                         random.bounded(4) == 0);
            return QStringLiteral("ScaleWidgetByUnitPos");
        case 3:
            manager.AddWidgetToDisplayByPos(random.bounded(6) == 0 ? static_cast<CGUIBaseWidget*>(map) : host, point,
                                            false);
            return QStringLiteral("AddWidgetToDisplayByPos");
        case 4:
            manager.AddWidgetDisplayByUnitPos(host, random.bounded(-2, 5), random.bounded(-2, 5));
            return QStringLiteral("AddWidgetDisplayByUnitPos");
        case 5:
            host->OnClosePlayWnd(true);
            return QStringLiteral("close");
        case 6:
            manager.AddWidgetToDisplay(host, false);
            return QStringLiteral("AddWidgetToDisplay");
        case 7:
            if (random.bounded(2)) {
                manager.OpenMapWidget();
                return QStringLiteral("OpenMapWidget");
            }
            manager.CloseMapModel();
            return QStringLiteral("CloseMapModel");
        case 8: {
            // On a grid at least as large as the one shown: the host keeps its cells inside it.
            const QSize grid = GridOf(manager);
            manager.AddWidgetDisplayByAdaptive({host}, qBound(1, grid.height() + random.bounded(2), 8),
                                               qBound(1, grid.width() + random.bounded(2), 8));
            return QStringLiteral("AddWidgetDisplayByAdaptive");
        }
        case 9: {
            static const int kTypes[] = {1, 2, 3, 4, 8, 17, 9, 77};
            const int type = kTypes[random.bounded(int(sizeof(kTypes) / sizeof(kTypes[0])))];
            manager.SetPreSplit(CAnimaWidgetLayoutMgr::SplitType(type));
            return QStringLiteral("SetPreSplit %1").arg(type);
        }
        case 10:
            manager.CloseAllPlayWnds(random.bounded(2));
            return QStringLiteral("CloseAllPlayWnds");
        case 11: {
            QList<CGUIBaseWidget*> cells;
            for (int i = random.bounded(3); i > 0; --i)
                cells << AnyHost();
            QList<int> idle;
            for (int i = random.bounded(4); i > 0; --i)
                idle << random.bounded(-1, 20);
            manager.AddWidgetToDisplay(cells, idle, false, random.bounded(2));
            return QStringLiteral("AddWidgetToDisplay with %1 idle").arg(idle.size());
        }
        case 12:
            container->resize(random.bounded(200, 1900), random.bounded(150, 1100));
            return QStringLiteral("resize");
        case 13:
        case 14:
            return DeleteHost();
        case 15:
            return Gesture();
        default: {
            // Maximised, then another operation, then back.
            const QList<CGUIBaseWidget*> shown = manager.GetAllVisiblePlaySilenceWidgets();
            const int pick = random.bounded(4);
            CGUIBaseWidget* cell = pick == 0 || shown.isEmpty() ? static_cast<CGUIBaseWidget*>(AnyHost())
                                   : pick == 1                  ? static_cast<CGUIBaseWidget*>(map)
                                                                : shown.at(random.bounded(shown.size()));
            manager.ShowMaximized(cell);
            Settle();
            QString failure = Check(manager, hosts, map, maximised);
            if (!failure.isEmpty())
                return QStringLiteral("ShowMaximized: ") + failure;
            const QString then = Operation(true);
            Settle();
            failure = Check(manager, hosts, map, maximised);
            if (!failure.isEmpty())
                return QStringLiteral("ShowMaximized, %1: %2").arg(then, failure);
            manager.ShowNormal();
            return QStringLiteral("ShowMaximized, %1, ShowNormal").arg(then);
        }
        }
    }

    void Settle()
    {
        if (QLayout* layout = container->layout())
            layout->activate();
    }

    QRandomGenerator random;
    std::unique_ptr<QWidget> container;
    QTemporaryDir dir;
    QList<FakeCell*> hosts;
    FakeCell* map = nullptr;
    bool maximised = false;
    TalvoGUIToolkit::CAnimaWidgetLayoutMgr manager;
};

// Runs `steps` random operations on 12 host cells and a map cell and checks the invariants after
// each; the first failure with its seed, step and operation, empty when none. Unknown indexes are
// logged on the way.
inline QString RunRandomOperations(quint32 seed, int steps = 300)
{
    const QString seedText = QStringLiteral("seed %1").arg(seed);
    RandomRun run(seed);
    const QString failed = run.Start();
    if (!failed.isEmpty())
        return seedText + QStringLiteral(": ") + failed;
    for (int step = 0; step < steps; ++step) {
        const QString what = run.Operation(false);
        run.Settle();
        const QString failure = Check(run.manager, run.hosts, run.map, run.maximised);
        if (!failure.isEmpty())
            return QStringLiteral("%1, step %2: %3: %4").arg(seedText).arg(step).arg(what, failure);
    }
    return QString();
}

} // namespace LayoutInvariant

#endif // TALVO_TESTS_SUPPORT_LAYOUTINVARIANT_H
