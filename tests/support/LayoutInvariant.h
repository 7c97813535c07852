#ifndef TALVO_TESTS_SUPPORT_LAYOUTINVARIANT_H
#define TALVO_TESTS_SUPPORT_LAYOUTINVARIANT_H

#include "FakeCell.h"
#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtTest/QTest>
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
inline QString Check(TalvoGUIToolkit::CAnimaWidgetLayoutMgr& manager, const QList<FakeCell*>& hosts, FakeCell* map)
{
    using namespace TalvoGUIToolkit;
    const QList<CGUIBaseWidget*> visible = manager.GetAllVisibleWidgets();
    if (visible.size() != manager.GetVisiableWidgetCount(false))
        return QStringLiteral("visible count");
    QList<CGUIBaseWidget*> cells = visible;
    if (map && map->isVisible())
        cells << map;
    for (FakeCell* h : hosts) {
        if (manager.WidgetDisplayedInLayout(h) != visible.contains(h))
            return QStringLiteral("shown list");
        if (manager.WidgetDisplayedInLayout(h) != h->isVisible())
            return QStringLiteral("visibility");
    }
    const QSize grid = GridOf(manager);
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

// Runs `steps` random operations on 12 host cells and a map cell and checks the invariants after
// each; the first failure with its seed, step and operation, empty when none. Unknown indexes are
// logged on the way.
inline QString RunRandomOperations(quint32 seed, int steps = 300)
{
    using namespace TalvoGUIToolkit;
    QRandomGenerator random(seed);
    const QString seedText = QStringLiteral("seed %1").arg(seed);
    std::unique_ptr<QWidget> container(new QWidget);
    container->resize(1600, 900);
    container->show();
    if (!QTest::qWaitForWindowExposed(container.get()))
        return seedText + QStringLiteral(": container not exposed");
    QList<FakeCell*> hosts;
    QList<CGUIBaseWidget*> cells;
    for (int i = 0; i < 12; ++i) {
        hosts << new FakeCell(container.get());
        cells << hosts.last();
    }
    auto* map = new FakeCell(container.get(), WIDGET_TYPE_MAP);
    cells << map;
    CAnimaWidgetLayoutMgr manager;
    if (!manager.Init(container.get(), {}, cells))
        return seedText + QStringLiteral(": Init failed");
    manager.AddWidgetToDisplay(QList<CGUIBaseWidget*>{hosts.at(0), hosts.at(1), hosts.at(2)}, {}, false, true);

    for (int step = 0; step < steps; ++step) {
        const int op = random.bounded(9);
        const int index = random.bounded(-1, 20);
        FakeCell* host = hosts.at(random.bounded(hosts.size()));
        const QPoint point(random.bounded(-400, 2000), random.bounded(-300, 1200));
        QString what;
        switch (op) {
        case 0:
            what = QStringLiteral("SwitchWidgetsByIndex");
            manager.SwitchWidgetsByIndex(index, random.bounded(-1, 20));
            break;
        case 1:
            what = QStringLiteral("SwitchWidgetToInter");
            manager.SwitchWidgetToInter(index, random.bounded(-3, 5), random.bounded(-3, 5));
            break;
        case 2:
            what = QStringLiteral("ScaleWidgetByUnitPos");
            manager.ScaleWidgetByUnitPos(index, random.bounded(0, 4), random.bounded(0, 4), random.bounded(0, 9),
                                         random.bounded(4) == 0);
            break;
        case 3:
            what = QStringLiteral("AddWidgetToDisplayByPos");
            manager.AddWidgetToDisplayByPos(random.bounded(6) == 0 ? static_cast<CGUIBaseWidget*>(map) : host, point,
                                            false);
            break;
        case 4:
            what = QStringLiteral("AddWidgetDisplayByUnitPos");
            manager.AddWidgetDisplayByUnitPos(host, random.bounded(-2, 5), random.bounded(-2, 5));
            break;
        case 5:
            what = QStringLiteral("close");
            host->OnClosePlayWnd(true);
            break;
        case 6:
            what = QStringLiteral("AddWidgetToDisplay");
            manager.AddWidgetToDisplay(host, false);
            break;
        case 7:
            what = random.bounded(2) ? QStringLiteral("OpenMapWidget") : QStringLiteral("CloseMapModel");
            if (what == QLatin1String("OpenMapWidget"))
                manager.OpenMapWidget();
            else
                manager.CloseMapModel();
            break;
        default: {
            // On a grid at least as large as the one shown: the host keeps its cells inside it.
            what = QStringLiteral("AddWidgetDisplayByAdaptive");
            const QSize grid = GridOf(manager);
            manager.AddWidgetDisplayByAdaptive({host}, qBound(1, grid.height() + random.bounded(2), 8),
                                               qBound(1, grid.width() + random.bounded(2), 8));
            break;
        }
        }
        if (QLayout* layout = container->layout())
            layout->activate();
        const QString failure = Check(manager, hosts, map);
        if (!failure.isEmpty())
            return QStringLiteral("%1, step %2: %3: %4").arg(seedText).arg(step).arg(what, failure);
    }
    return QString();
}

} // namespace LayoutInvariant

#endif // TALVO_TESTS_SUPPORT_LAYOUTINVARIANT_H
