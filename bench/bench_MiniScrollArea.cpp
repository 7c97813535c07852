/*
 * Measures what live mini scroll areas add to the cost of mouse moves sent to an unrelated window.
 * One test benchmarks the moves with 0 and with 200 areas, the other prints the ratio of the two
 * medians without asserting the target.
 */
#include "controls/MiniScrollArea.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kMoves = 10000;
constexpr int kAreas = 200;
// An odd number, so that the median is a single round.
constexpr int kRounds = 15;

// Sends the moves to a plain widget, as the window system delivers them.
void DispatchMoves(QWidget* target)
{
    for (int i = 0; i < kMoves; ++i) {
        // The points stay within the 200 x 100 window; move 130, for example, goes to (30, 30).
        const QPoint pos(i % 100, i % 50);
        QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
    }
}

// Median time of a round of moves, in nanoseconds.
qint64 MedianRound(QWidget* target)
{
    std::vector<qint64> rounds;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        DispatchMoves(target);
        rounds.push_back(timer.nsecsElapsed());
    }
    // A full sort is not needed: this puts the eighth smallest of the 15 times at index 7. A few
    // disturbed rounds therefore do not move the result, as they would a mean.
    std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
    return rounds[kRounds / 2];
}

std::vector<std::unique_ptr<CMiniScrollArea>> CreateAreas(int count)
{
    std::vector<std::unique_ptr<CMiniScrollArea>> areas;
    for (int i = 0; i < count; ++i) {
        areas.push_back(std::make_unique<CMiniScrollArea>());
        areas.back()->setWidget(new QWidget);
    }
    return areas;
}

} // namespace

// Every mini scroll area filters every event of the application; this measures what that costs a
// burst of mouse moves.
class bench_MiniScrollArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mouseMoves_data();
    void mouseMoves();
    void mouseMovesRatio();
};

void bench_MiniScrollArea::mouseMoves_data()
{
    QTest::addColumn<int>("areas");

    QTest::newRow("no areas") << 0;
    QTest::newRow("200 areas") << kAreas;
}

void bench_MiniScrollArea::mouseMoves()
{
    QFETCH(int, areas);
    QWidget window;
    // Lets moves without a pressed button reach the window itself. It need not be shown, since the
    // events are sent to it directly.
    window.setMouseTracking(true);
    window.resize(200, 100);
    // Held until the end of the test, because the areas must stay alive while the moves are timed.
    const auto alive = CreateAreas(areas);

    QBENCHMARK {
        DispatchMoves(&window);
    }
}

void bench_MiniScrollArea::mouseMovesRatio()
{
    QWidget window;
    window.setMouseTracking(true);
    window.resize(200, 100);

    // The order matters: the window is timed alone before the areas exist.
    const qint64 alone = MedianRound(&window);
    const auto alive = CreateAreas(kAreas);
    const qint64 withAreas = MedianRound(&window);

    // The bound of 1 ns avoids dividing by zero.
    const double ratio = double(withAreas) / double(qMax<qint64>(alone, 1));
    qInfo("%d mouse moves: %.2f ms alone, %.2f ms with %d mini scroll areas: ratio %.2fx (target < 2x)",
          kMoves, alone / 1e6, withAreas / 1e6, kAreas, ratio);
}

QTEST_MAIN(bench_MiniScrollArea)
#include "bench_MiniScrollArea.moc"
