/*
 * Measures how much a mouse move to a plain widget slows down while many menus, mini scroll areas
 * and splitters are alive. CreateAlive() builds them, DispatchMoves() sends the moves, and both
 * tests aim at the one m_target widget. The data-driven test shows the cost of each kind of widget
 * by itself and of all together, and the last test prints the ratio of all to none. That ratio is
 * reported, not asserted, so missing the target does not fail the run.
 */
#include "controls/MiniScrollArea.h"
#include "controls/SelfDefinedMenu.h"
#include "controls/Splitter.h"

#include "Headless.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kMoves = 10000;
constexpr int kMenus = 500;
constexpr int kMenusShown = 10;
constexpr int kAreas = 200;
constexpr int kSplitters = 50;
// Repetitions of the timed dispatch; the fastest run counts.
constexpr int kRuns = 7;

// The widgets that watch events beyond their own, as a long-running host leaves them: menus shown
// once and hidden again (some still open), mini scroll areas of message boxes, splitters of panes.
struct AliveWidgets
{
    // The vectors own the widgets, which have no parent. A caller must keep the struct in a named
    // variable while it times, or the widgets are gone before the first move.
    std::vector<std::unique_ptr<CSelfDefinedMenu>> menus;
    std::vector<std::unique_ptr<CMiniScrollArea>> areas;
    std::vector<std::unique_ptr<CSplitter>> splitters;
};

AliveWidgets CreateAlive(int menus, int areas, int splitters)
{
    AliveWidgets alive;
    SelfDefinedMenuGeneralDef::StructItemParams entry;
    entry.strItemText = QStringLiteral("Open in a new window");
    for (int i = 0; i < menus; ++i) {
        auto menu = std::make_unique<CSelfDefinedMenu>();
        entry.nItemId = i;
        menu->AddItems({entry, entry});
        menu->show();
        // Menus 0 to 9 stay open; with 500 menus the other 490 are shown once and then hidden,
        // which is a different state from never having been shown.
        if (i >= kMenusShown)
            menu->hide();
        alive.menus.push_back(std::move(menu));
    }
    for (int i = 0; i < areas; ++i) {
        alive.areas.push_back(std::make_unique<CMiniScrollArea>());
        alive.areas.back()->setWidget(new QWidget);
    }
    for (int i = 0; i < splitters; ++i) {
        alive.splitters.push_back(std::make_unique<CSplitter>());
        alive.splitters.back()->addWidget(new QWidget);
        alive.splitters.back()->addWidget(new QWidget);
    }
    return alive;
}

void DispatchMoves(QWidget* target)
{
    for (int i = 0; i < kMoves; ++i) {
        // x runs from 0 to 99 and starts over, y stays at 20, so move 250 lands at (50, 20). All
        // points lie within the 200 x 100 target.
        const QPoint pos(i % 100, 20);
        QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers at once and passes the application's event filters on the way.
        // Nothing is queued, so all 10,000 moves are handled within the timed loop.
        QApplication::sendEvent(target, &move);
    }
}

qint64 FastestDispatchNs(QWidget* target)
{
    // Starts at the largest value so that the first run replaces it. The minimum is kept because
    // interruptions by the system can only lengthen a run.
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        DispatchMoves(target);
        best = qMin(best, timer.nsecsElapsed());
    }
    return best;
}

} // namespace

class bench_EventFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mouseMovesWithWidgetsAlive_data();
    void mouseMovesWithWidgetsAlive();
    void ratioOfAllAliveToNone();

private:
    // A widget held by value, so the test object must be created after the QApplication, as main()
    // does.
    QWidget m_target;
};

void bench_EventFilters::initTestCase()
{
    // Without mouse tracking Qt would not hand moves with no button pressed to the widget itself.
    m_target.setMouseTracking(true);
    m_target.resize(200, 100);
    m_target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_target));
}

void bench_EventFilters::mouseMovesWithWidgetsAlive_data()
{
    // Names and types must match the QFETCH lines of the test, and the values of each row follow
    // this column order.
    QTest::addColumn<int>("menus");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("splitters");

    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("500 menus") << kMenus << 0 << 0;
    QTest::newRow("200 mini scroll areas") << 0 << kAreas << 0;
    QTest::newRow("50 splitters") << 0 << 0 << kSplitters;
    QTest::newRow("all of them") << kMenus << kAreas << kSplitters;
}

// 10,000 synthetic mouse moves to a plain widget while the others are alive.
void bench_EventFilters::mouseMovesWithWidgetsAlive()
{
    QFETCH(int, menus);
    QFETCH(int, areas);
    QFETCH(int, splitters);
    // Built before QBENCHMARK so that creation is not timed, and destroyed on return so that the
    // next row starts without these widgets.
    const AliveWidgets alive = CreateAlive(menus, areas, splitters);

    QBENCHMARK {
        DispatchMoves(&m_target);
    }
}

// Target: below 2x.
void bench_EventFilters::ratioOfAllAliveToNone()
{
    // Measured first, before this test creates its widgets.
    const qint64 without = FastestDispatchNs(&m_target);
    qint64 with = 0;
    {
        const AliveWidgets alive = CreateAlive(kMenus, kAreas, kSplitters);
        with = FastestDispatchNs(&m_target);
    }
    // The lower bound of 1 ns prevents a division by zero. For example, 2,000,000 ns without and
    // 3,000,000 ns with the widgets print as 2.00 ms, 3.00 ms and 1.50x.
    const double ratio = double(with) / double(qMax<qint64>(1, without));
    qInfo("%d mouse moves: %.2f ms with nothing alive, %.2f ms with %d menus (%d shown), %d mini scroll areas "
          "and %d splitters: ratio %.2fx (target < 2x)",
          kMoves, without / 1e6, with / 1e6, kMenus, kMenusShown, kAreas, kSplitters, ratio);
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_EventFilters bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_EventFilters.moc"
