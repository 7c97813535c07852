/*
 * Checks a plain progress bar, a bar that runs by time and two bars that paint themselves. Timed
 * runs are watched through signals and compared with a wall clock, allowing a fixed slack; painted
 * bars are grabbed into an image whose pixels are compared with the expected colours. A message
 * handler installed before the first test and removed after the last one counts style-sheet
 * notices, so the tests share that counter. The others build their own widgets and depend on no
 * other test.
 */
#include "controls/ProgressBar.h"
#include "controls/SelfDrawProgress.h"
#include "controls/SelfDrawProgressBar.h"
#include "controls/TimerProgressBar.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(QVector<TalvoGUIToolkit::GradientParam>)

namespace {

// The end of the timed bar's range. With a run of 1000 ms the value climbs by 10 for each
// millisecond.
constexpr int kRunEnd = 10000;
// Long enough that a wrong easing curve misses the linear line by far more than the tolerance.
constexpr int kRunMsec = 1000;
// Time the animation may lag behind the wall clock: its first tick and a loaded machine.
constexpr int kTimingSlackMsec = 60;
// Comes to 5000 ms, far above any run that is waited for, so only a run that hangs or takes a
// wrong duration reaches it.
constexpr int kRunTimeoutMsec = 4 * kRunMsec + 1000;

// At this width one percent is 2.24 pixels, so the rows also show how fractions are cut off.
constexpr int kStripWidth = 224;
constexpr int kStripHeight = 20;

// Compares channel by channel and ignores alpha. With the default tolerance an expected 81 accepts
// 78 to 84, which leaves room for rounding when colours are blended.
bool Near(QRgb actual, const QColor& expected, int tolerance = 3)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance && qAbs(qGreen(actual) - expected.green()) <= tolerance
        && qAbs(qBlue(actual) - expected.blue()) <= tolerance;
}

// grab() renders the widget even if it was never shown, so most painting tests need no window. The
// fixed format makes pixel() give comparable values whatever the screen's own format is.
QImage Picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first column of the middle row that shows the colour, or -1.
int FirstColumnOf(const QImage& image, const QColor& color)
{
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        if (Near(image.pixel(x, y), color))
            return x;
    }
    return -1;
}

// Qt's style-sheet parser reports colours it had to guess; the library's sheets give it none.
QtMessageHandler g_previousHandler = nullptr;
// Counts from initTestCase() on and is never set back, so a check for 0 also covers the tests that
// ran earlier.
int g_cssNotices = 0;

void CountCssNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QCssParser")))
        ++g_cssNotices;
    // Every message is passed on, the counted ones too, so the test log stays complete. The
    // pointer is set by then, because qInstallMessageHandler() returns Qt's default handler if no
    // other was installed.
    g_previousHandler(type, context, message);
}

// The strip of a self-drawn bar; not exported, so reached as its base.
QFrame* StripOf(CSelfDrawProgressBar& bar)
{
    // Returns the first QFrame found below the bar, or nullptr if there is none; a further frame
    // in the bar could change which one is found.
    return bar.findChild<QFrame*>();
}

} // namespace

class tst_ProgressBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shouldBePlainQProgressBar();

    void shouldStyleTimerBarWithBothColours();
    void shouldRunLinearlyFromZeroToEnd();
    void shouldResumePausedRunOverItsOwnDuration();
    void shouldStartStoppedRunOnResume();
    void shouldStopSilentlyAtZero();
    void shouldRestartRunOnStart();
    void shouldIgnoreNegativeDuration();

    void shouldShowBoundedPercentageOfGradient_data();
    void shouldShowBoundedPercentageOfGradient();
    void shouldApplyStopsInPositionOrder_data();
    void shouldApplyStopsInPositionOrder();
    void shouldCoverWithStyleBackground();

    void shouldFillStripUnbounded_data();
    void shouldFillStripUnbounded();
};

void tst_ProgressBar::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(CountCssNotices);
}

void tst_ProgressBar::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

void tst_ProgressBar::shouldBePlainQProgressBar()
{
    CProgressBar bar;
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 100);
    QVERIFY(bar.inherits("QProgressBar"));
    QCOMPARE(bar.styleSheet(), QString());
}

void tst_ProgressBar::shouldStyleTimerBarWithBothColours()
{
    CTimerProgressBar bar;
    // The sheet is compared character by character, so these twelve tabs are part of the expected
    // text and a mere change of layout in the sheet fails the test.
    const QString tabs(12, QLatin1Char('\t'));
    QCOMPARE(bar.styleSheet(), QStringLiteral("QProgressBar{border: none; background-color: rgba(38, 38, 38, 255);} ")
                                   + tabs + QStringLiteral("QProgressBar::chunk{background-color: rgba(255, 255, 255, 51);}"));
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), kRunEnd);
    QCOMPARE(bar.value(), 0);

    // The second colour is given without an alpha and must appear in the sheet with 255.
    bar.SetProgressBarStyle(QColor(1, 2, 3, 4), QColor(250, 251, 252));
    QCOMPARE(bar.styleSheet(), QStringLiteral("QProgressBar{border: none; background-color: rgba(1, 2, 3, 4);} ") + tabs
                                   + QStringLiteral("QProgressBar::chunk{background-color: rgba(250, 251, 252, 255);}"));

    // The alphas apply: the default chunk is white at 51 over the dark background.
    CTimerProgressBar painted;
    // The percentage text could otherwise lie over the pixels that are sampled.
    painted.setTextVisible(false);
    painted.resize(200, 10);
    // Half the range on 200 pixels fills columns 0 to 99, so x = 50 lies in the chunk and x = 150
    // on the background. The expected 81 is 38 + (255 - 38) * 51 / 255, rounded.
    painted.setValue(kRunEnd / 2);
    const QImage image = Picture(painted);
    QVERIFY2(Near(image.pixel(50, 5), QColor(81, 81, 81)), qPrintable(QColor(image.pixel(50, 5)).name()));
    QVERIFY2(Near(image.pixel(150, 5), QColor(38, 38, 38)), qPrintable(QColor(image.pixel(150, 5)).name()));
    // And the parser took the colours as they stand
    QCOMPARE(g_cssNotices, 0);
}

void tst_ProgressBar::shouldRunLinearlyFromZeroToEnd()
{
    // Given a timed bar whose every value is logged with the time it appeared
    CTimerProgressBar bar;
    QSignalSpy completed(&bar, &CTimerProgressBar::SignalProgressCompleted);
    QElapsedTimer clock;
    QVector<QPair<qint64, int>> samples;
    // valueChanged is sent only when the value differs, so a sample is a real step. The clock is
    // captured by reference and must be started before the run.
    connect(&bar, &QProgressBar::valueChanged, &bar, [&](int value) { samples.append({clock.elapsed(), value}); });

    // When it runs
    clock.start();
    bar.OnStart(kRunMsec);

    // Then it climbs to the end and reports completion once
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, kRunTimeoutMsec);
    QCOMPARE(bar.value(), kRunEnd);
    QVERIFY(clock.elapsed() >= kRunMsec - kTimingSlackMsec);
    // A bar that jumped to the end would have too few samples for the line check to mean anything.
    QVERIFY2(samples.size() >= 5, qPrintable(QString::number(samples.size())));
    // and the values climb along a line of slope end / duration. Measured from the first value, so
    // that the animation's own start, one event-loop pass after OnStart, does not count.
    constexpr int tolerance = kRunEnd * kTimingSlackMsec / kRunMsec;
    const QPair<qint64, int> first = samples.first();
    QVERIFY(first.second <= tolerance);
    int previous = 0;
    for (const auto& sample : qAsConst(samples)) {
        // If the first sample is 0 at 16 ms, a sample at 516 ms is expected at 500 * 10000 / 1000
        // = 5000 and may lie between 4400 and 5600. The minimum keeps late samples from being
        // measured against a line that runs past the end.
        const qint64 expected = qMin<qint64>(kRunEnd, first.second + (sample.first - first.first) * kRunEnd / kRunMsec);
        QVERIFY2(qAbs(sample.second - expected) <= tolerance,
                 qPrintable(QStringLiteral("%1 at %2 ms").arg(sample.second).arg(sample.first)));
        QVERIFY(sample.second >= previous);
        previous = sample.second;
    }
}

void tst_ProgressBar::shouldResumePausedRunOverItsOwnDuration()
{
    CTimerProgressBar bar;
    QSignalSpy completed(&bar, &CTimerProgressBar::SignalProgressCompleted);
    bar.OnStart(kRunMsec);
    QTRY_VERIFY_WITH_TIMEOUT(bar.value() >= kRunEnd / 2, kRunTimeoutMsec);

    bar.OnPause();
    const int held = bar.value();
    // A run that was still going would gain about 2500 in these 250 ms.
    QTest::qWait(kRunMsec / 4);
    QCOMPARE(bar.value(), held);
    QCOMPARE(completed.count(), 0);

    // The short duration passed to resume is not used: the rest of the first run follows.
    QElapsedTimer clock;
    clock.start();
    bar.OnResume(50);
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, kRunTimeoutMsec);
    // If the bar was held at 5200, 4800 units are left, which take 480 ms. Completion before 420
    // ms would mean that the 50 ms passed to OnResume() had been used.
    const qint64 rest = qint64(kRunEnd - held) * kRunMsec / kRunEnd;
    QVERIFY2(clock.elapsed() >= rest - kTimingSlackMsec, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(bar.value(), kRunEnd);

    // Pausing or resuming a finished bar changes nothing.
    bar.OnPause();
    QCOMPARE(bar.value(), kRunEnd);
}

void tst_ProgressBar::shouldStartStoppedRunOnResume()
{
    CTimerProgressBar bar;
    QSignalSpy completed(&bar, &CTimerProgressBar::SignalProgressCompleted);
    QElapsedTimer clock;
    clock.start();
    // With no run to continue, resuming starts one from zero and here the duration does count.
    bar.OnResume(kRunMsec / 2);

    // A running bar ignores a further resume and its duration.
    bar.OnResume(kRunMsec * 10);
    // The wait ends after 5000 ms, so a run that had taken over the 10000 ms of the second resume
    // would fail here.
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, kRunTimeoutMsec);
    QVERIFY(clock.elapsed() >= kRunMsec / 2 - kTimingSlackMsec);
    QVERIFY(clock.elapsed() < kRunMsec * 10);
}

void tst_ProgressBar::shouldStopSilentlyAtZero()
{
    CTimerProgressBar bar;
    QSignalSpy completed(&bar, &CTimerProgressBar::SignalProgressCompleted);
    bar.OnStart(kRunMsec / 2);
    QTRY_VERIFY_WITH_TIMEOUT(bar.value() > 0, kRunTimeoutMsec);

    bar.OnStop();
    QCOMPARE(bar.value(), 0);
    // Twice the length of the run, so a late tick or completion from a run that was not really
    // stopped would show up.
    QTest::qWait(kRunMsec);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(completed.count(), 0);
}

void tst_ProgressBar::shouldRestartRunOnStart()
{
    CTimerProgressBar bar;
    QSignalSpy completed(&bar, &CTimerProgressBar::SignalProgressCompleted);
    bar.OnStart(kRunMsec);
    QTRY_VERIFY_WITH_TIMEOUT(bar.value() >= kRunEnd / 2, kRunTimeoutMsec);

    bar.OnStart(kRunMsec);
    // Checked straight after the call, before the event loop runs again: the value must already
    // have left the upper half, where the first run had brought it.
    QVERIFY(bar.value() < kRunEnd / 2);
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, kRunTimeoutMsec);
    QCOMPARE(bar.value(), kRunEnd);
}

void tst_ProgressBar::shouldIgnoreNegativeDuration()
{
    CTimerProgressBar bar;
    QSignalSpy completed(&bar, &CTimerProgressBar::SignalProgressCompleted);
    bar.OnStart(-1);
    bar.OnResume(-1);
    // Gives a run that was wrongly started 500 ms to move the value or to report completion.
    QTest::qWait(kRunMsec / 2);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(completed.count(), 0);
}

void tst_ProgressBar::shouldShowBoundedPercentageOfGradient_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("firstCovered");

    // The cover starts at value * 224 / 100.
    QTest::newRow("half") << 50 << 112;
    QTest::newRow("a quarter") << 25 << 56;
    // 1 * 224 / 100 is 2.24, cut to column 2.
    QTest::newRow("one percent") << 1 << 2;
    // Here -1 stands for no covered column at all. At 100 the cover would start at column 224,
    // just outside the strip; at 0 and below it is left out altogether.
    QTest::newRow("past 100 shows 100") << 150 << -1;
    QTest::newRow("below 0 shows 0, the whole gradient") << -5 << -1;
    QTest::newRow("0 covers nothing") << 0 << -1;
}

void tst_ProgressBar::shouldShowBoundedPercentageOfGradient()
{
    QFETCH(int, value);
    QFETCH(int, firstCovered);

    CSelfDrawProgressBar bar;
    bar.resize(kStripWidth, kStripHeight);
    QFrame* strip = StripOf(bar);
    QVERIFY(strip);
    QCOMPARE(strip->size(), QSize(kStripWidth, kStripHeight));
    QCOMPARE(strip->pos(), QPoint(0, 0));
    QCOMPARE(strip->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    const QColor gradient(200, 0, 0);
    // Both stops have the same colour, so every uncovered pixel is known and only the edge of the
    // cover is measured.
    bar.SetGradientParams({{0.0, gradient}, {1.0, gradient}});
    bar.UpdateStateMonitor(value);

    const QImage image = Picture(*strip);
    QCOMPARE(FirstColumnOf(image, Qt::white), firstCovered);
    QVERIFY(Near(image.pixel(0, 0), gradient));
    // The bottom row is tested on both sides of the edge, since FirstColumnOf() has looked only at
    // the middle row.
    if (firstCovered > 0) {
        QVERIFY(Near(image.pixel(firstCovered - 1, kStripHeight - 1), gradient));
        QVERIFY(Near(image.pixel(kStripWidth - 1, kStripHeight - 1), Qt::white));
    } else {
        QVERIFY(Near(image.pixel(kStripWidth - 1, kStripHeight - 1), gradient));
    }
}

void tst_ProgressBar::shouldApplyStopsInPositionOrder_data()
{
    QTest::addColumn<QVector<GradientParam>>("stops");
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("last");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor green(0, 255, 0);
    QTest::newRow("ascending") << QVector<GradientParam>{{0.0, red}, {1.0, blue}} << red << blue;
    QTest::newRow("descending list, same gradient") << QVector<GradientParam>{{1.0, blue}, {0.0, red}} << red << blue;
    QTest::newRow("later stop at a position wins")
        << QVector<GradientParam>{{0.0, green}, {1.0, blue}, {0.0, red}} << red << blue;
    // NaN compares false with both 0 and 1, so a filter that only asks whether a position is too
    // small or too large would let it in.
    QTest::newRow("positions outside 0 to 1 are dropped")
        << QVector<GradientParam>{{0.0, red}, {1.0, blue}, {1.5, green}, {-0.5, green}, {qQNaN(), green}} << red << blue;
}

void tst_ProgressBar::shouldApplyStopsInPositionOrder()
{
    QFETCH(QVector<GradientParam>, stops);
    QFETCH(QColor, first);
    QFETCH(QColor, last);

    CSelfDrawProgressBar bar;
    bar.resize(kStripWidth, kStripHeight);
    // A list set before replaces nothing of the new one.
    bar.SetGradientParams({{0.5, Qt::yellow}});
    bar.SetGradientParams(stops);

    // The gradient runs from the top-left to the bottom-right corner.
    const QImage image = Picture(*StripOf(bar));
    // A corner pixel lies slightly inside the gradient and has already taken on some of the other
    // colour, hence the wider tolerance.
    QVERIFY(Near(image.pixel(0, 0), first, 8));
    QVERIFY(Near(image.pixel(kStripWidth - 1, kStripHeight - 1), last, 8));
    QVERIFY(!Near(image.pixel(kStripWidth / 2, kStripHeight / 2), Qt::yellow, 60));
}

void tst_ProgressBar::shouldCoverWithStyleBackground()
{
    CSelfDrawProgressBar bar;
    bar.resize(kStripWidth, kStripHeight);
    // Qt assigns qproperty- values when the widget is polished, which is why this test shows the
    // bar before taking the picture. The property is found by its name in the text, so renaming it
    // breaks the sheet without a compile error.
    bar.setStyleSheet(QStringLiteral("QFrame { qproperty-m_colorBackGround: rgb(10, 20, 30); }"));
    bar.SetGradientParams({{0.0, Qt::red}, {1.0, Qt::red}});
    bar.UpdateStateMonitor(50);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    const QImage image = Picture(*StripOf(bar));
    QCOMPARE(FirstColumnOf(image, QColor(10, 20, 30)), kStripWidth / 2);
}

void tst_ProgressBar::shouldFillStripUnbounded_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("filledColumns");

    // 200 pixels wide: value * 2 columns, the frame line included.
    QTest::newRow("30 percent") << 30 << 60;
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("full") << 100 << 200;
    QTest::newRow("past the end, clipped") << 150 << 200;
    // Multiplying this value by the width in 32 bits would overflow and could leave the strip
    // empty; the fill must instead end at the right edge.
    QTest::newRow("huge, no overflow") << std::numeric_limits<int>::max() << 200;
    QTest::newRow("negative, empty") << -40 << 0;
}

void tst_ProgressBar::shouldFillStripUnbounded()
{
    QFETCH(int, value);
    QFETCH(int, filledColumns);

    // The three colours are far apart, so Near() cannot take one for another, and the magenta
    // background would be easy to find if it were painted.
    const QColor fill(33, 150, 243);
    const QColor border(206, 206, 206);
    const QColor background(255, 0, 255);
    CSelfDrawProgress strip;
    strip.resize(200, 12);
    strip.SetProgressColor({fill, background, border});
    strip.SetCurrentValue(value);

    const QImage image = Picture(strip);
    int filled = 0;
    for (int x = 0; x < image.width(); ++x)
        filled += Near(image.pixel(x, 6), fill) ? 1 : 0;
    QCOMPARE(filled, filledColumns);
    QCOMPARE(FirstColumnOf(image, fill), filledColumns > 0 ? 0 : -1);
    // The frame line shows where the fill does not reach; the background colour is not painted.
    QCOMPARE(Near(image.pixel(199, 6), border), filledColumns < 200);
    // Column 100 on the bottom line is free as long as at most columns 0 to 99 are filled. At 30
    // percent the fill ends at column 59 and the line shows; at 100 percent it is covered.
    QCOMPARE(Near(image.pixel(100, 11), border), filledColumns <= 100);
    QCOMPARE(FirstColumnOf(image, background), -1);
}

// Runs initTestCase() first and cleanupTestCase() last, with the other slots between them in
// declared order, so the message handler is in place for all of them.
QTEST_MAIN(tst_ProgressBar)
#include "tst_ProgressBar.moc"
