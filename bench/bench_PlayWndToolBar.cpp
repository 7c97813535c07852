// The play-window tool bar's relayout, fitting and overflowing, and 64 tool bars widened by a pixel;
// side by side (interleaved, median of several repetitions) with the same buttons in a QHBoxLayout
// laid out the same way, ratio target 3x.

#include "timeline/PlayWndToolBar.h"

#include "Headless.h"
#include "SideBySide.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kButtons = 20;
constexpr int kPriorities = 4;
constexpr int kPlayWindows = 64;
constexpr int kFittingWidth = 900;
constexpr int kOverflowingWidth = 260;
constexpr double kRelayoutTargetMs = 0.3;
constexpr double kResizeAllTargetMs = 20.0;
constexpr double kRatioTarget = 3.0;
constexpr int kRepeats = 7;
constexpr int kBatch = 200;
// Widening 64 tool bars takes about a thousand times one relayout.
constexpr int kWidenBatch = 4;

class ToolBar : public CPlayWndToolBar
{
public:
    using CPlayWndToolBar::CPlayWndToolBar;
    using CPlayWndToolBar::RelayoutAll;
};

// Button i of a play window: 28 to 36 px wide.
QToolButton* MakeButton(int i, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(28 + (i % 3) * 4, 30);
    return button;
}

// A play window: a tool bar with 20 buttons in three groups and four priorities.
struct PlayWindow
{
    PlayWindow()
    {
        QList<QWidget*> groups[3];
        for (int i = 0; i < kButtons; ++i) {
            QToolButton* button = MakeButton(i, &window);
            button->setProperty("_layout_priority_", i % kPriorities);
            const int group = i % 3;
            if (group == 0) {
                button->setProperty("_directly_show_", true);
                button->setDefaultAction(new QAction(button));
            }
            groups[group] << button;
        }
        toolBar->AddWidgets(groups[0], groups[1], groups[2]);
    }

    QWidget window;
    ToolBar* toolBar = new ToolBar(&window);
};

// The plain way: the same buttons, start group, stretch, middle group, stretch, end group, in a
// QHBoxLayout of a child bar.
struct PlainWindow
{
    PlainWindow()
    {
        auto* layout = new QHBoxLayout(bar);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QList<QWidget*> groups[3];
        for (int i = 0; i < kButtons; ++i)
            groups[i % 3] << MakeButton(i, bar);
        for (int group = 0; group < 3; ++group) {
            if (group > 0)
                layout->addStretch();
            for (QWidget* button : groups[group])
                layout->addWidget(button);
        }
    }

    // The layout computed again and the buttons placed, as a relayout does.
    void Relayout()
    {
        bar->layout()->invalidate();
        bar->layout()->setGeometry(bar->rect());
    }

    QWidget window;
    QWidget* bar = new QWidget(&window);
};

double BatchMs(const std::function<void(int)>& step, int& i, int batch)
{
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; n < batch; ++n)
        step(++i);
    return timer.nsecsElapsed() / 1e6 / batch;
}

// Medians of interleaved batches, printed with their ratio.
void Beside(const char* what, const std::function<void(int)>& ours, const std::function<void(int)>& plain,
    int batch = kBatch)
{
    QVector<double> oursMs;
    QVector<double> plainMs;
    int i = 0;
    int j = 0;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        oursMs << BatchMs(ours, i, batch);
        plainMs << BatchMs(plain, j, batch);
    }
    const double ratio = Median(oursMs) / qMax(Median(plainMs), 1e-9);
    std::printf("  %-44s %8.4f ms, QHBoxLayout %8.4f ms, ratio %5.2fx (target %.1fx) %s\n", what, Median(oursMs),
        Median(plainMs), ratio, kRatioTarget, ratio <= kRatioTarget ? "ok" : "OVER");
}

} // namespace

class bench_PlayWndToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void relayout_data();
    void relayout();
    void widenSixtyFourToolBars();
    void sideBySide();
};

void bench_PlayWndToolBar::initTestCase()
{
    // QBENCHMARK prints the milliseconds of one relayout and of one widening of all tool bars.
    qInfo("targets (Release): one relayout <= %.1f ms, %d tool bars widened by one pixel <= %.0f ms",
          kRelayoutTargetMs, kPlayWindows, kResizeAllTargetMs);
}

void bench_PlayWndToolBar::relayout_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("fitting") << kFittingWidth;
    QTest::newRow("overflowing") << kOverflowingWidth;
}

void bench_PlayWndToolBar::relayout()
{
    QFETCH(int, width);
    PlayWindow play;
    play.toolBar->resize(width, 40);
    play.window.show();
    QBENCHMARK {
        play.toolBar->RelayoutAll();
    }
}

void bench_PlayWndToolBar::widenSixtyFourToolBars()
{
    std::vector<std::unique_ptr<PlayWindow>> windows;
    for (int i = 0; i < kPlayWindows; ++i) {
        windows.push_back(std::make_unique<PlayWindow>());
        windows.back()->toolBar->resize(kOverflowingWidth + i * 10, 40);
        windows.back()->window.show();
    }
    int step = 0;
    QBENCHMARK {
        ++step;
        for (int i = 0; i < kPlayWindows; ++i)
            windows[i]->toolBar->resize(kOverflowingWidth + i * 10 + step, 40);
    }
}

void bench_PlayWndToolBar::sideBySide()
{
    std::printf("\nSide by side with the same %d buttons in a QHBoxLayout:\n", kButtons);
    for (int width : {kFittingWidth, kOverflowingWidth}) {
        PlayWindow play;
        play.toolBar->resize(width, 40);
        play.window.show();
        PlainWindow plain;
        plain.bar->resize(width, 40);
        plain.window.show();
        Beside(width == kFittingWidth ? "one relayout, fitting" : "one relayout, overflowing",
            [&](int) { play.toolBar->RelayoutAll(); }, [&](int) { plain.Relayout(); });
    }
    std::vector<std::unique_ptr<PlayWindow>> windows;
    std::vector<std::unique_ptr<PlainWindow>> plains;
    for (int i = 0; i < kPlayWindows; ++i) {
        windows.push_back(std::make_unique<PlayWindow>());
        windows.back()->toolBar->resize(kOverflowingWidth + i * 10, 40);
        windows.back()->window.show();
        plains.push_back(std::make_unique<PlainWindow>());
        plains.back()->bar->resize(kOverflowingWidth + i * 10, 40);
        plains.back()->window.show();
    }
    Beside("64 bars widened by one pixel", [&](int step) {
        for (int i = 0; i < kPlayWindows; ++i)
            windows[i]->toolBar->resize(kOverflowingWidth + i * 10 + step % 2, 40);
    }, [&](int step) {
        for (int i = 0; i < kPlayWindows; ++i)
            plains[i]->bar->resize(kOverflowingWidth + i * 10 + step % 2, 40);
    }, kWidenBatch);
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    bench_PlayWndToolBar bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_PlayWndToolBar.moc"
