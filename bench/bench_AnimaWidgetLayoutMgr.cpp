#include "WidgetLayout/AnimaWidgetLayoutMgr.h"

#include "FakeCell.h"
#include "Headless.h"
#include "PlatformNoise.h"
#include "ResidentGrowth.h"
#include "WidgetLayout/GUIBaseWidget.h"
#include "WidgetLayout/GeometryAnimator_p.h"
#include "WidgetLayout/LayoutXmlReader_p.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kGrid = 8;
constexpr int kCells = kGrid * kGrid;
constexpr double kRelayoutTargetMs = 5.0;
constexpr double kFrameTargetMs = 4.0;
constexpr int kResizes = 100;
constexpr double kResizesTargetMs = 300.0;
constexpr double kSameTargetMoveMs = 0.1;
constexpr double kNewTargetMoveMs = 5.0;
constexpr int kRepeats = 200;
// Steps through the 300 ms run at about the animation timer's rate.
constexpr int kFrameStepMs = 16;
constexpr int kRunMs = 300;
const QSize kSize(1600, 900);
// The plain grid's other size.
const QSize kOtherSize(1280, 720);
// The side-by-side targets: the manager against a QGridLayout of the same shown cells.
constexpr double kResizeRatioTarget = 3.0;
constexpr double kSwitchRatioTarget = 1.5;
constexpr double kMemoryRatioTarget = 2.0;
constexpr int kSmallGrid = 4;
const char* const kMemoryOption = "--resident-growth";

// A host cell that draws nothing of its own.
class PlainCell : public CGUIBaseWidget
{
public:
    explicit PlainCell(QWidget* parent)
        : CGUIBaseWidget(parent, true, true)
    {
    }
    void ClosePlayWnd() override {}
    QPixmap GetWidgetPixmap() override { return grab(); }
    void ShowTileNumber(bool) override {}
};

QString FullGridLayoutFile(const QTemporaryDir& dir)
{
    QString items;
    for (int id = 0; id < kCells; ++id) {
        items += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"1\" "
                                "columnSpan=\"1\"/>")
                     .arg(id)
                     .arg(id / kGrid)
                     .arg(id % kGrid);
    }
    const QString stretch = QStringLiteral("1,1,1,1,1,1,1,1");
    const QString path = dir.filePath(QStringLiteral("layouts.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(QStringLiteral("<Config><ElementConfig><Name>64</Name><Type>17</Type><WndSize>64</WndSize>"
                                  "<RowStretch>%1</RowStretch><ColumnStretch>%1</ColumnStretch>"
                                  "<ElementItems>%2</ElementItems></ElementConfig></Config>")
                       .arg(stretch, items)
                       .toUtf8());
    }
    return path;
}

// A container resize to one size or the other, and the layout pass after it.
void ResizeContainer(QWidget* container, int i)
{
    container->resize(i % 2 ? kOtherSize : kSize);
    container->layout()->activate();
}

// The manager showing 64 host cells in an 8 x 8 split.
struct Managed
{
    Managed()
        : window(new QWidget)
        , container(new QWidget(window.get()))
    {
        // A child container: a window's resize would go through the platform first.
        container->resize(kSize);
        window->show();
        QList<CGUIBaseWidget*> cells;
        for (int i = 0; i < kCells; ++i)
            cells << new PlainCell(container);
        manager.Init(container, {FullGridLayoutFile(dir)}, cells);
        manager.SetPreSplit(struSplitTypeData::SplitType(17));
        manager.AddWidgetToDisplay(cells, {}, false, true);
        container->layout()->activate();
    }

    // One relayout and the layout pass that starts the moves: the unit aspect alternates, so every
    // cell moves. (A container resize would first let Qt move the cells through the old layout.)
    void Relayout(int i)
    {
        if (i % 2)
            manager.SetScale(4, 3);
        else
            manager.SetScale(16, 9);
        container->layout()->activate();
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    QWidget* container;
    CAnimaWidgetLayoutMgr manager;
};

// The same 64 widgets in a plain QGridLayout, resized once per step.
struct Plain
{
    Plain()
        : window(new QWidget)
        , container(new QWidget(window.get()))
    {
        container->resize(kSize);
        auto* grid = new QGridLayout(container);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        for (int i = 0; i < kCells; ++i)
            grid->addWidget(new PlainCell(container), i / kGrid, i % kGrid);
        window->show();
        grid->activate();
    }

    void Resize(int i) { ResizeContainer(container, i); }

    std::unique_ptr<QWidget> window;
    QWidget* container;
};

// The deepest nesting of the manager's relayouts, read from the container's property as it changes.
class RelayoutDepthWatch : public QObject
{
public:
    explicit RelayoutDepthWatch(QWidget* container)
        : m_container(container)
    {
        container->installEventFilter(this);
    }
    int MaxDepth() const { return m_max; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_container && event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "relayout_exec_deep")
            m_max = qMax(m_max, m_container->property("relayout_exec_deep").toInt());
        return false;
    }

private:
    QWidget* m_container;
    int m_max = 0;
};

// A cell of the managed grid held by the pointer: pressed at its centre and moved past the 10 pixel
// threshold, so every further move drags it. Events go to the cell, as under Qt's implicit grab.
struct Dragging
{
    // Declared first: the other members are taken from it.
    Managed managed;
    Dragging()
        : cell(managed.manager.GetAllVisibleWidgets().first())
        , grab(cell->geometry().center())
        , unit(cell->size())
    {
        Send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        MoveTo(grab + QPoint(20, 0));
        MoveTo(Here(0));
    }
    ~Dragging() { Send(QEvent::MouseButtonRelease, Here(0), Qt::LeftButton, Qt::NoButton); }

    // A pointer position over the grid: even steps stay within one unit, odd ones go two units on.
    QPoint Here(int step) const
    {
        return grab + QPoint(unit.width() / 2 + step % 2, unit.height() / 2);
    }
    QPoint Elsewhere(int step) const
    {
        return step % 2 ? grab + QPoint(unit.width() * 5 / 2, unit.height() * 5 / 2) : Here(0);
    }

    void MoveTo(QPoint pos) { Send(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPoint global = managed.container->mapToGlobal(pos);
        QCursor::setPos(global);
        QMouseEvent event(type, cell->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(cell, &event);
    }

    // Lifted out of the grid while dragged.
    bool IsLifted() const { return !managed.container->rect().intersects(cell->geometry()); }

    CGUIBaseWidget* cell;
    QPoint grab;
    QSize unit;
};

template<typename Step>
double MeanMs(Step step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRepeats; ++i)
        step(i);
    return double(timer.nsecsElapsed()) / 1e6 / kRepeats;
}

// Starts the 64 host cells' runs (the grid moves), then returns their animations.
QList<QPropertyAnimation*> RunningAnimations(Managed& managed)
{
    managed.Relayout(1);
    QList<QPropertyAnimation*> running;
    for (QPropertyAnimation* animation : managed.container->findChildren<QPropertyAnimation*>()) {
        if (dynamic_cast<PlainCell*>(animation->targetObject()) && animation->state() == QAbstractAnimation::Running)
            running << animation;
    }
    return running;
}

void StepAnimations(const QList<QPropertyAnimation*>& animations, int i)
{
    const int time = (i * kFrameStepMs) % kRunMs;
    for (QPropertyAnimation* animation : animations)
        animation->setCurrentTime(time);
}

// A shown window whose child container holds the cells, as the client's live view does.
struct SideBySideWindow
{
    SideBySideWindow()
        : window(new QWidget)
        , container(new QWidget(window.get()))
    {
        window->resize(kSize);
        container->resize(kSize);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }

    void Resize(int i) { ResizeContainer(container, i); }

    std::unique_ptr<QWidget> window;
    QWidget* container;
    bool exposed = false;
};

// The manager showing the tests' host cells, every move straight to its target.
struct ManagedSide : SideBySideWindow
{
    explicit ManagedSide(bool populate = true)
    {
        SetGeometryAnimationSuppressed(true);
        if (populate)
            Populate();
    }

    void Populate()
    {
        for (int i = 0; i < kCells; ++i)
            cells << new FakeCell(container);
        manager.Init(container, {FullAndSmallLayoutFile(dir)}, cells);
        Show(kGrid);
    }
    ~ManagedSide() { SetGeometryAnimationSuppressed(false); }

    // The grid x grid split: at 8 x 8 all cells, at 4 x 4 the first 16.
    void Show(int grid)
    {
        manager.SetPreSplit(struSplitTypeData::SplitType(grid == kGrid ? 17 : 8));
        if (grid == kGrid)
            manager.AddWidgetToDisplay(cells, {}, false, true);
        container->layout()->activate();
    }

    // The switch a user makes: 16 host cells, the 8 x 8 split shows them with 48 empty units.
    void Switch(int i)
    {
        manager.SetPreSplit(struSplitTypeData::SplitType(i % 2 ? 17 : 8));
        container->layout()->activate();
    }

    static QString FullAndSmallLayoutFile(const QTemporaryDir& dir)
    {
        auto entry = [](int type, int grid) {
            QString items;
            for (int id = 0; id < grid * grid; ++id) {
                items += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" "
                                        "rowSpan=\"1\" columnSpan=\"1\"/>")
                             .arg(id)
                             .arg(id / grid)
                             .arg(id % grid);
            }
            const QString stretch = LayoutXml::MakeUnitStretch(grid);
            return QStringLiteral("<ElementConfig><Name>%1</Name><Type>%2</Type><WndSize>%3</WndSize>"
                                  "<RowStretch>%4</RowStretch><ColumnStretch>%4</ColumnStretch>"
                                  "<ElementItems>%5</ElementItems></ElementConfig>")
                .arg(grid * grid)
                .arg(type)
                .arg(grid * grid)
                .arg(stretch, items);
        };
        const QString path = dir.filePath(QStringLiteral("layouts.xml"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text))
            file.write(QStringLiteral("<Config>%1%2</Config>").arg(entry(17, kGrid), entry(8, kSmallGrid)).toUtf8());
        return path;
    }

    QTemporaryDir dir;
    QList<CGUIBaseWidget*> cells;
    CAnimaWidgetLayoutMgr manager;
};

// The same host cells in a QGridLayout with the manager's margin and spacing.
struct PlainSide : SideBySideWindow
{
    explicit PlainSide(bool populate = true)
    {
        if (populate)
            Populate();
    }

    void Populate()
    {
        for (int i = 0; i < kCells; ++i)
            cells << new FakeCell(container);
        Build(kGrid);
    }

    // A new grid of grid x grid cells, the others hidden; 48 of the 8 x 8 stand for its empty units.
    void Build(int grid)
    {
        delete container->layout();
        auto* layout = new QGridLayout(container);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(1);
        for (int i = 0; i < kCells; ++i) {
            if (i < grid * grid) {
                layout->addWidget(cells.at(i), i / grid, i % grid);
                cells.at(i)->show();
            } else {
                cells.at(i)->hide();
            }
        }
        layout->activate();
    }

    void Switch(int i) { Build(i % 2 ? kGrid : kSmallGrid); }

    QList<FakeCell*> cells;
};

// The last cell's geometry after a resize to kOtherSize; the side goes back to kSize.
template<typename Side>
QRect LastCellAtOtherSize(Side& side)
{
    side.Resize(1);
    const QRect last = side.cells.last()->geometry();
    side.Resize(0);
    return last;
}

// The growth of populating a shown bare window, and of populating another one after it: the
// first includes the code and data a process loads once; -1 when a window is not exposed.
template<typename Side>
QPair<long, long> ResidentGrowth()
{
    auto settle = []() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    Side first(false);
    if (!first.exposed)
        return qMakePair(-1L, -1L);
    settle();
    long before = ResidentKb();
    first.Populate();
    settle();
    const long firstKb = ResidentKb() - before;
    Side another(false);
    if (!another.exposed)
        return qMakePair(-1L, -1L);
    settle();
    before = ResidentKb();
    another.Populate();
    settle();
    return qMakePair(firstKb, ResidentKb() - before);
}

// Run as `bench_AnimaWidgetLayoutMgr --resident-growth managed|plain`: prints the two resident
// growths of ResidentGrowth(), in kB.
int PrintResidentGrowth(const QString& variant)
{
    const QPair<long, long> kb =
        variant == QLatin1String("managed") ? ResidentGrowth<ManagedSide>() : ResidentGrowth<PlainSide>();
    if (kb.first < 0)
        return 1;
    std::printf("%ld %ld\n", kb.first, kb.second);
    return 0;
}

} // namespace

class bench_AnimaWidgetLayoutMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void relayoutOfFullGrid();
    void oneAnimationFrameOfSixtyFourCells();
    void plainGridLayoutResize();
    void hundredContainerResizes();
    void dragMoveOnSameTarget();
    void dragMoveToNewTarget();
    void dragMoveFigures();
    void compareWithPlainGridLayout();
    void sideBySideResize();
    void sideBySideSwitch();
    void sideBySideMemory();
};

void bench_AnimaWidgetLayoutMgr::initTestCase()
{
    // After the test library's own message handler.
    DropPlatformNoise();
    qInfo("targets: relayout of 8 x 8 cells %.1f ms, one animation frame of 64 cells %.1f ms", kRelayoutTargetMs,
          kFrameTargetMs);
}

void bench_AnimaWidgetLayoutMgr::relayoutOfFullGrid()
{
    Managed managed;
    QCOMPARE(managed.manager.GetVisiablePlayWidgetCount(false), kCells);
    int i = 0;
    QBENCHMARK {
        managed.Relayout(++i);
    }
}

void bench_AnimaWidgetLayoutMgr::oneAnimationFrameOfSixtyFourCells()
{
    Managed managed;
    const QList<QPropertyAnimation*> animations = RunningAnimations(managed);
    QCOMPARE(animations.size(), kCells);
    int i = 0;
    QBENCHMARK {
        StepAnimations(animations, ++i);
    }
}

void bench_AnimaWidgetLayoutMgr::plainGridLayoutResize()
{
    Plain plain;
    int i = 0;
    QBENCHMARK {
        plain.Resize(++i);
    }
}

void bench_AnimaWidgetLayoutMgr::hundredContainerResizes()
{
    Managed managed;
    RelayoutDepthWatch watch(managed.container);
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= kResizes; ++i)
        ResizeContainer(managed.container, i);
    const double total = double(timer.nsecsElapsed()) / 1e6;
    qInfo("%d container resizes of 64 cells: %.1f ms total (target %.0f), deepest relayout nesting %d (limit 1)",
          kResizes, total, kResizesTargetMs, watch.MaxDepth());
    QVERIFY2(watch.MaxDepth() <= 1, "relayouts nested");
    QVERIFY2(watch.MaxDepth() == 1, "no relayout seen");
}

void bench_AnimaWidgetLayoutMgr::dragMoveOnSameTarget()
{
    Dragging drag;
    QVERIFY(drag.IsLifted());
    int i = 0;
    QBENCHMARK {
        drag.MoveTo(drag.Here(++i));
    }
}

void bench_AnimaWidgetLayoutMgr::dragMoveToNewTarget()
{
    Dragging drag;
    QVERIFY(drag.IsLifted());
    int i = 0;
    QBENCHMARK {
        drag.MoveTo(drag.Elsewhere(++i));
    }
}

void bench_AnimaWidgetLayoutMgr::dragMoveFigures()
{
    Dragging drag;
    QVERIFY(drag.IsLifted());
    const double same = MeanMs([&drag](int i) { drag.MoveTo(drag.Here(i)); });
    const double changed = MeanMs([&drag](int i) { drag.MoveTo(drag.Elsewhere(i)); });
    qInfo("drag move over 64 cells: same target %.4f ms (target %.1f), new target %.3f ms (target %.1f)", same,
          kSameTargetMoveMs, changed, kNewTargetMoveMs);
}

void bench_AnimaWidgetLayoutMgr::compareWithPlainGridLayout()
{
    Managed managed;
    Plain plain;
    const double relayout = MeanMs([&managed](int i) { managed.Relayout(i); });
    const QList<QPropertyAnimation*> animations = RunningAnimations(managed);
    const double frame = MeanMs([&animations](int i) { StepAnimations(animations, i); });
    const double grid = MeanMs([&plain](int i) { plain.Resize(i); });
    qInfo("relayout %.3f ms (target %.1f), one frame %.3f ms (target %.1f), QGridLayout resize %.3f ms; "
          "relayout / QGridLayout %.1fx, frame / QGridLayout %.1fx",
          relayout, kRelayoutTargetMs, frame, kFrameTargetMs, grid, relayout / grid, frame / grid);
}

void bench_AnimaWidgetLayoutMgr::sideBySideResize()
{
    ManagedSide managed;
    PlainSide plain;
    QVERIFY(managed.exposed && plain.exposed);
    QCOMPARE(managed.manager.GetVisiablePlayWidgetCount(false), kCells);
    // Both lay the cells out alike before they are timed.
    const QRect managedLast = LastCellAtOtherSize(managed);
    const QRect plainLast = LastCellAtOtherSize(plain);
    QVERIFY2(qAbs(managedLast.right() - plainLast.right()) <= 8 && qAbs(managedLast.bottom() - plainLast.bottom()) <= 8,
             qPrintable(QStringLiteral("%1,%2 against %3,%4")
                            .arg(managedLast.right())
                            .arg(managedLast.bottom())
                            .arg(plainLast.right())
                            .arg(plainLast.bottom())));
    const double managedMs = MeanMs([&managed](int i) { managed.Resize(i); });
    const double plainMs = MeanMs([&plain](int i) { plain.Resize(i); });
    qInfo("8 x 8 container resize, 64 shown host cells: manager %.3f ms, QGridLayout %.3f ms, ratio %.2fx "
          "(target %.1fx)",
          managedMs, plainMs, managedMs / plainMs, kResizeRatioTarget);
}

void bench_AnimaWidgetLayoutMgr::sideBySideSwitch()
{
    ManagedSide managed;
    managed.Show(kSmallGrid);
    PlainSide plain;
    plain.Build(kSmallGrid);
    QVERIFY(managed.exposed && plain.exposed);
    // One switch is 4 x 4 -> 8 x 8 -> 4 x 4: two steps.
    const double managedMs = 2 * MeanMs([&managed](int i) { managed.Switch(i); });
    const double plainMs = 2 * MeanMs([&plain](int i) { plain.Switch(i); });
    QCOMPARE(managed.manager.GetVisiablePlayWidgetCount(false), kSmallGrid * kSmallGrid);
    QCOMPARE(managed.manager.GetVisiableWidgetCount(false), kCells);
    qInfo("switch 4 x 4 -> 8 x 8 -> 4 x 4: manager %.3f ms, rebuilt QGridLayout %.3f ms, ratio %.2fx (target %.1fx)",
          managedMs, plainMs, managedMs / plainMs, kSwitchRatioTarget);
}

void bench_AnimaWidgetLayoutMgr::sideBySideMemory()
{
    const QString option = QString::fromLatin1(kMemoryOption);
    const QVector<long> managedKb = ChildResidentGrowthsKb({option, QStringLiteral("managed")}, 2);
    const QVector<long> plainKb = ChildResidentGrowthsKb({option, QStringLiteral("plain")}, 2);
    QVERIFY2(managedKb[0] >= 0 && plainKb[0] >= 0, "a measuring process failed");
    qInfo("resident growth over a bare window, 8 x 8 of 64 host cells (one process each): first window: "
          "manager %ld kB, QGridLayout %ld kB, ratio %.2fx; another window: manager %ld kB, QGridLayout %ld kB, "
          "ratio %.2fx (target %.1fx)",
          managedKb[0], plainKb[0], double(managedKb[0]) / qMax(1L, plainKb[0]), managedKb[1], plainKb[1],
          double(managedKb[1]) / qMax(1L, plainKb[1]), kMemoryRatioTarget);
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String(kMemoryOption))
        return PrintResidentGrowth(args.at(2));
    bench_AnimaWidgetLayoutMgr bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_AnimaWidgetLayoutMgr.moc"
