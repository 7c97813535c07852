#include "timeline/PlayWndToolBar.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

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

class ToolBar : public CPlayWndToolBar
{
public:
    using CPlayWndToolBar::CPlayWndToolBar;
    using CPlayWndToolBar::RelayoutAll;
};

// A play window: a tool bar with 20 buttons in three groups and four priorities.
struct PlayWindow
{
    PlayWindow()
    {
        QList<QWidget*> groups[3];
        for (int i = 0; i < kButtons; ++i) {
            auto* button = new QToolButton(&window);
            button->setFixedSize(28 + (i % 3) * 4, 30);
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

} // namespace

class bench_PlayWndToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void relayout_data();
    void relayout();
    void widenSixtyFourToolBars();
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

int main(int argc, char** argv)
{
    // Run headless unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench_PlayWndToolBar bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_PlayWndToolBar.moc"
