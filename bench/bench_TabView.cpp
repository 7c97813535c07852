/*
 * Times adding 300 tabs and resizing the strip by a pixel, for the library's tab view and for a
 * QTabBar of the same width. Both sides offer the same Fill and Clear, so each round empties them,
 * fills them again and measures them in turn. A simulated drag then counts how often each side
 * reports a changed current tab; those counts are printed, not judged. The exit code follows the
 * tab checks alone, not the time targets.
 */
#include "tabs/TabScene.h"
#include "tabs/TabView.h"

#include "Headless.h"
#include "SideBySide.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <cstdio>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kTabs = 300;
constexpr int kWidth = 1920;
constexpr int kRounds = 3;
constexpr int kResizeSteps = 100;
constexpr double kAddTargetMs = 150.0;
constexpr double kRelayoutTargetMs = 2.0;

QString TabText(int i)
{
    // Padded to three digits, as in Camera 007, so all 300 labels have the same number of
    // characters.
    return QStringLiteral("Camera %1").arg(i, 3, 10, QLatin1Char('0'));
}

struct Library
{
    Library()
        : view(&scene)
    {
        view.resize(kWidth, 45);
        view.show();
        QObject::connect(&scene, &CTabScene::SignalCurrentChanged, [this] { ++currentChanges; });
    }

    void Fill()
    {
        for (int i = 0; i < kTabs; ++i)
            scene.AddTab(TabText(i));
    }

    void Clear()
    {
        // Removing from the end leaves the indexes of the remaining tabs alone. On an empty strip,
        // as in round 0, nothing happens.
        while (scene.Count() > 0)
            scene.RemoveTab(scene.Count() - 1);
    }

    // Declared before the view because the view's constructor takes its address; it is also
    // destroyed after the view.
    CTabScene scene;
    CTabView view;
    int currentChanges = 0;
};

// Qt's way: a shown QTabBar of the same width, scroll buttons instead of a menu.
struct Plain
{
    Plain()
    {
        bar.setUsesScrollButtons(true);
        bar.resize(kWidth, 45);
        bar.show();
        QObject::connect(&bar, &QTabBar::currentChanged, [this] { ++currentChanges; });
    }

    void Fill()
    {
        for (int i = 0; i < kTabs; ++i)
            bar.addTab(TabText(i));
    }

    void Clear()
    {
        while (bar.count() > 0)
            bar.removeTab(bar.count() - 1);
    }

    QTabBar bar;
    int currentChanges = 0;
};

// The mean time of one resize by a pixel, back and forth.
template <typename Widget>
double MeanResize(Widget& widget, int steps)
{
    // The width alternates between 1920 and 1919, so consecutive steps differ and each one is a
    // real resize.
    return MeanMs(steps, [&widget](int step) { widget.resize(kWidth - step % 2, 45); });
}

} // namespace

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);

    Library library;
    Plain plain;
    if (!QTest::qWaitForWindowExposed(&library.view) || !QTest::qWaitForWindowExposed(&plain.bar))
        return 1;

    std::printf("%d tabs on a %d-px strip (ms; library: a shown CTabView, AddTab one by one, then one resize by a\n"
                "pixel; plain Qt: a shown QTabBar with scroll buttons, addTab and resize the same way; targets:\n"
                "adding <= %.0f ms in total, one relayout <= %.0f ms)\n",
                kTabs, kWidth, kAddTargetMs, kRelayoutTargetMs);
    std::printf("%-6s %10s %10s %7s %10s %10s %7s %s\n", "round", "add all", "plain Qt", "ratio", "relayout",
                "plain Qt", "ratio", "");
    bool met = true;
    bool correct = true;
    // Round 0 warms the caches up and is printed, not judged.
    for (int round = 0; round <= kRounds; ++round) {
        library.Clear();
        plain.Clear();
        // Work posted by the clearing runs here, before the clock starts on the adding.
        QApplication::processEvents();
        const double add = Milliseconds([&] { library.Fill(); });
        const double plainAdd = Milliseconds([&] { plain.Fill(); });
        // Besides the full count, the number from CurrentShowTabNum must lie between 1 and 299; 0
        // or all 300 counts as wrong.
        correct = correct && library.scene.Count() == kTabs && plain.bar.count() == kTabs
            && library.scene.CurrentShowTabNum() > 0 && library.scene.CurrentShowTabNum() < kTabs;
        const double relayout = MeanResize(library.view, 20);
        const double plainRelayout = MeanResize(plain.bar, 20);
        const bool ok = add <= kAddTargetMs && relayout <= kRelayoutTargetMs;
        if (round > 0)
            met = met && ok;
        std::printf("%-6d %10.2f %10.2f %7.2f %10.3f %10.3f %7.2f %s\n", round, add, plainAdd, add / plainAdd, relayout,
                    plainRelayout, relayout / plainRelayout, round == 0 ? "warm-up" : ok ? "ok" : "OVER TARGET");
    }

    // A host window dragged narrower and wider: every relayout runs a selection pass.
    library.scene.SetCurrentIndex(5);
    plain.bar.setCurrentIndex(5);
    // The rounds above may have raised both counters, so they start again from zero for the drag.
    library.currentChanges = 0;
    plain.currentChanges = 0;
    for (int step = 0; step < kResizeSteps; ++step) {
        // Goes down by 15 pixels a step from 1920 to 1170 at step 50, then up again to 1905 at
        // step 99.
        const int width = kWidth - (step < kResizeSteps / 2 ? step : kResizeSteps - step) * 15;
        library.view.resize(width, 45);
        plain.bar.resize(width, 45);
        // The event loop runs between the steps of a drag; the strip's signals come from it.
        QApplication::processEvents();
    }
    std::printf("SignalCurrentChanged during a %d-step resize: %d (plain Qt currentChanged: %d)\n", kResizeSteps,
                library.currentChanges, plain.currentChanges);
    std::printf("targets %s; tabs %s\n", met ? "ok" : "OVER TARGET", correct ? "as added" : "WRONG");
    return correct ? 0 : 1;
}
