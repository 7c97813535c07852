/*
 * Exercises CAutoShader, which fades a shown widget out by its window opacity, emits
 * SignalShadeActionFinished and hides the widget. The tests drive it with start and stop calls and
 * with enter, leave and close events sent straight to the widget, then read the result from the
 * widget's opacity and visibility and from the shader's internal time line. Fade steps need a
 * running event loop, so checks on progress wait with QTRY or qWait, while checks on an immediate
 * reaction follow the call directly. Durations are milliseconds: a short fade for tests that need
 * the end, a long one for tests that interrupt it.
 */
#include "dialogs/AutoShader.h"

#include "PlatformNoise.h"

#include <QtCore/QTimeLine>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kFastFade = 50;
// Long enough to be caught in the middle.
constexpr int kSlowFade = 1000;
// A fade of kFastFade plus slack for a loaded machine.
constexpr int kFadeTimeout = kFastFade * 40;

// Reaches the time line as a QObject child of the shader, since the tests read its state and
// duration from there. The result is null if the shader has no such child, and callers use it
// unchecked.
QTimeLine* TimeLineOf(const CAutoShader& shader)
{
    return shader.findChild<QTimeLine*>();
}

// Delivers synchronously, so the widget's event filters and handlers have run when this returns.
// sendEvent takes no ownership, which is why a stack event is enough.
void Send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

// A shown window faded by a fast shader.
struct Fixture
{
    Fixture()
    {
        widget->resize(100, 50);
        widget->show();
        shader.SetAutoShadeWidget(widget.get());
        shader.SetShadeDuration(kFastFade);
    }

    CAutoShader shader;
    // Declared after the shader, so it is destroyed first and the shader outlives the widget it
    // watches.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
};

} // namespace

class tst_AutoShader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldTakeDurationBelowOneAsDefault_data();
    void shouldTakeDurationBelowOneAsDefault();
    void shouldFadeOutAndHideAfterSignal();
    void shouldHoldFullOpacityWhileHovered();
    void shouldRestartWholeFadeOnLeave();
    void shouldStopFadeOnClose();
    void shouldStopWhenFadedWidgetIsDeleted();
    void shouldKeepPreviousWidgetForNull();
    void shouldDoNothingWithoutWidget();
    void shouldDetachPreviousWidget();
};

void tst_AutoShader::initTestCase()
{
    DropPlatformNoise();
}

void tst_AutoShader::shouldTakeDurationBelowOneAsDefault_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("expected");
    // Values below 1 fall back to 4000 ms; 1 is the smallest duration that is kept.
    QTest::newRow("zero") << 0 << 4000;
    QTest::newRow("negative") << -5 << 4000;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("long") << 10000 << 10000;
}

void tst_AutoShader::shouldTakeDurationBelowOneAsDefault()
{
    QFETCH(int, duration);
    QFETCH(int, expected);
    CAutoShader shader;
    // The same 4000 ms applies before any duration has been set.
    QCOMPARE(TimeLineOf(shader)->duration(), 4000);
    shader.SetShadeDuration(duration);
    QCOMPARE(TimeLineOf(shader)->duration(), expected);
}

void tst_AutoShader::shouldFadeOutAndHideAfterSignal()
{
    // Given a shown widget under a fast fade
    Fixture f;
    bool shownAtSignal = false;
    // No real opacity is negative, so this start value cannot pass for the expected 0 if the
    // signal never comes.
    qreal opacityAtSignal = -1;
    // The lambda runs during the emission, so it captures the widget as a receiver of the signal
    // finds it: faded to 0 but not yet hidden.
    connect(&f.shader, &CAutoShader::SignalShadeActionFinished, this, [&] {
        shownAtSignal = f.widget->isVisible();
        opacityAtSignal = f.widget->windowOpacity();
    });
    QSignalSpy finished(&f.shader, &CAutoShader::SignalShadeActionFinished);

    // When the fade starts
    f.shader.StartAutoShade();
    // No event loop has run since the start, so the first step is still to come and the opacity is
    // full.
    QCOMPARE(f.widget->windowOpacity(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->windowOpacity() < 1.0, kFadeTimeout);

    // Then the widget ends at opacity 0, the signal comes while it is still shown, and it hides
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->isHidden(), kFadeTimeout);
    QCOMPARE(finished.count(), 1);
    QVERIFY(shownAtSignal);
    QCOMPARE(opacityAtSignal, 0.0);
}

void tst_AutoShader::shouldHoldFullOpacityWhileHovered()
{
    Fixture f;
    f.shader.SetShadeDuration(kSlowFade);
    f.shader.StartAutoShade();
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->windowOpacity() < 1.0, kFadeTimeout);

    Send(f.widget.get(), QEvent::Enter);
    // Enter undoes the fade within the event itself, so no wait is needed before this check.
    QCOMPARE(f.widget->windowOpacity(), 1.0);
    QCOMPARE(TimeLineOf(f.shader)->state(), QTimeLine::NotRunning);
    // These 150 ms would let a fade that was still running lower the opacity again.
    QTest::qWait(kFastFade * 3);
    QVERIFY(f.widget->isVisible());
    QCOMPARE(f.widget->windowOpacity(), 1.0);
}

void tst_AutoShader::shouldRestartWholeFadeOnLeave()
{
    Fixture f;
    QSignalSpy finished(&f.shader, &CAutoShader::SignalShadeActionFinished);
    f.shader.SetShadeDuration(kSlowFade);
    f.shader.StartAutoShade();
    // Moves the time line to roughly 100 of 1000 ms, so a resumed fade would read about 100 or
    // more after the leave, and a restarted one close to 0.
    QTest::qWait(100);
    Send(f.widget.get(), QEvent::Enter);

    Send(f.widget.get(), QEvent::Leave);
    QTimeLine* timeLine = TimeLineOf(f.shader);
    QCOMPARE(timeLine->state(), QTimeLine::Running);
    QVERIFY2(timeLine->currentTime() < 100, qPrintable(QString::number(timeLine->currentTime())));

    // Shortens the running fade only to reach its end sooner.
    f.shader.SetShadeDuration(kFastFade);
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->isHidden(), kFadeTimeout);
    // One signal in total: the fade broken off by the hover reported nothing.
    QCOMPARE(finished.count(), 1);
}

void tst_AutoShader::shouldStopFadeOnClose()
{
    Fixture f;
    f.shader.SetShadeDuration(kSlowFade);
    QSignalSpy finished(&f.shader, &CAutoShader::SignalShadeActionFinished);
    f.shader.StartAutoShade();
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->windowOpacity() < 1.0, kFadeTimeout);

    // Sending the event directly, instead of calling close(), reaches the handlers without Qt
    // hiding the widget afterwards.
    QCloseEvent close;
    QCoreApplication::sendEvent(f.widget.get(), &close);

    QCOMPARE(TimeLineOf(f.shader)->state(), QTimeLine::NotRunning);
    QCOMPARE(f.widget->windowOpacity(), 1.0);
    QTest::qWait(kFastFade * 3);
    QCOMPARE(finished.count(), 0);
}

void tst_AutoShader::shouldStopWhenFadedWidgetIsDeleted()
{
    Fixture f;
    f.shader.SetShadeDuration(kSlowFade);
    f.shader.StartAutoShade();
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->windowOpacity() < 1.0, kFadeTimeout);

    // Deletes the widget in mid-fade; the shader must notice, stop its time line and treat later
    // start and stop calls as having no target.
    f.widget.reset();

    QCOMPARE(TimeLineOf(f.shader)->state(), QTimeLine::NotRunning);
    f.shader.StartAutoShade();
    f.shader.StopAutoShade();
    QCOMPARE(TimeLineOf(f.shader)->state(), QTimeLine::NotRunning);
}

void tst_AutoShader::shouldKeepPreviousWidgetForNull()
{
    Fixture f;
    // Null is ignored rather than taken as a request to detach, so the fade below still hides the
    // first widget.
    f.shader.SetAutoShadeWidget(nullptr);
    f.shader.StartAutoShade();
    QTRY_VERIFY_WITH_TIMEOUT(f.widget->isHidden(), kFadeTimeout);
}

void tst_AutoShader::shouldDoNothingWithoutWidget()
{
    CAutoShader shader;
    QSignalSpy finished(&shader, &CAutoShader::SignalShadeActionFinished);
    // A 1 ms fade would be over well within the 20 ms wait, so a wrongly started one would show up
    // in the signal count.
    shader.SetShadeDuration(1);
    shader.StartAutoShade();
    QCOMPARE(TimeLineOf(shader)->state(), QTimeLine::NotRunning);
    shader.StopAutoShade();
    QTest::qWait(20);
    QCOMPARE(finished.count(), 0);
}

void tst_AutoShader::shouldDetachPreviousWidget()
{
    Fixture f;
    QWidget second;
    second.show();
    f.shader.SetAutoShadeWidget(&second);

    // The first widget's hover no longer reaches the shader, and the fade hides only the second.
    f.shader.StartAutoShade();
    // If the first widget were still watched, this enter event would stop the time line, as
    // hovering does in the tests above.
    Send(f.widget.get(), QEvent::Enter);
    QCOMPARE(TimeLineOf(f.shader)->state(), QTimeLine::Running);
    QTRY_VERIFY_WITH_TIMEOUT(second.isHidden(), kFadeTimeout);
    QVERIFY(f.widget->isVisible());
    QCOMPARE(f.widget->windowOpacity(), 1.0);
}

// Creates the application object and runs the private slots; the moc output is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_AutoShader)
#include "tst_AutoShader.moc"
