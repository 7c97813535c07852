/*
 * Tests a timeline ruler whose centre stands for the current time: conversion between pixels and
 * seconds, time zones, zooming, sliding, dragging with inertia, drag reports, delegates, painting
 * and the time tip. A typical test takes a ruler from CreateRuler at a fixed second, acts through
 * setters or synthetic mouse and wheel events, then compares the time, the level and the signals
 * caught by QSignalSpy. Animations are driven by naming a timer slot in Step instead of waiting,
 * and drag speed depends on a pinned monotonic clock that the tests advance themselves. That clock
 * and the machine time zone are shared state, set up once before the first test. Spies must be
 * created before the action they count, and some are created late on purpose to leave out earlier
 * signals.
 */
#include "timeline/AnimationProgressBar.h"
#include "timeline/MonotonicClock_p.h"

#include "PlatformNoise.h"
#include "ScopedTimeZone.h"
#include "TestRuler.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <memory>

using namespace TalvoGUIToolkit;
using Ruler = CAnimationProgressBar;


namespace {

// The ruler shows 12 units across its width, so 1200 px gives a round 100 px a unit. At the
// coarsest level a unit is 7200 s, hence 72 s a pixel, a factor that later expectations rely on.
constexpr int kWidth = 1200; // 100 px a unit
constexpr int kHeight = 40;
constexpr long long kStart = 1700000000; // 2023-11-14 22:13:20 UTC
// Seconds in one unit, indexed by the numeric zoom level. Twelve units make the visible span: 12 *
// 7200 s is 24 hours at level 0, and 12 * 60 s is 12 minutes at level 5.
constexpr float kLevelSeconds[] = {7200.f, 3600.f, 1800.f, 600.f, 300.f, 60.f};
// Milliseconds that one animation step stands for. An 800 ms zoom needs 800 / 30 + 1 = 27 steps,
// because 26 steps reach just 780 ms.
constexpr int kTick = 30;

// Gives a ruler of the fixed size whose centre is kStart, set without animation. The result is
// null when the window is not exposed in time.
std::unique_ptr<CTestRuler> CreateRuler(bool show = true)
{
    auto ruler = std::make_unique<CTestRuler>();
    ruler->resize(kWidth, kHeight);
    if (show) {
        ruler->show();
        // Waiting for exposure also lets the pending resize reach the widget; until then its unit
        // would still come from the default width and not be 100 px.
        if (!QTest::qWaitForWindowExposed(ruler.get()))
            return nullptr;
    }
    ruler->SetPlayBackTime(kStart, false, 0, Ruler::AnimationInDuration);
    return ruler;
}

// Biases are minutes to add to local time to get UTC, so zones east of Greenwich are negative:
// -480 is eight hours ahead. The daylight bias is added on top of the base bias, and start and end
// are UTC seconds.
Ruler::TimeZoneParam Zone(int bias, int dstBias = 0, bool dst = false, long long start = 0, long long end = 0)
{
    Ruler::TimeZoneParam zone;
    zone.llDSTStart = start;
    zone.llDSTEnd = end;
    zone.nBias = bias;
    zone.nDSTBias = dstBias;
    zone.bDST = dst;
    return zone;
}

// Seconds since the epoch for a UTC date and time, independent of the machine zone, so expected
// values do not come from the conversion under test.
long long Utc(int y, int mo, int d, int h, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toSecsSinceEpoch();
}

// A pointer move while the button is down: the cursor goes there, then the widget gets the event.
void MoveTo(QWidget* widget, const QPoint& pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    // In a move event no button causes the event, so the button is NoButton, while the held left
    // button goes into the button state. sendEvent delivers at once, so the caller can check the
    // result on the next line.
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Places the real cursor before pressing, so the cursor position and the event position agree. The
// matching release is left to the caller.
void Press(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QCoreApplication::processEvents(); // the platform's hover move, before the press
    QTest::mousePress(widget, button, Qt::NoModifier, pos);
}

// Sends a vertical wheel turn at the centre of the ruler; 120 is one notch. The optional output
// tells whether the ruler accepted the event or left it for others.
void Wheel(QWidget* widget, int delta, bool* accepted = nullptr)
{
    const QPoint pos(kWidth / 2, kHeight / 2);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
    if (accepted)
        *accepted = event.isAccepted();
}

} // namespace

// Each slot is one test, and a slot with the suffix _data fills the table of rows for the test of
// the same name. Tests build their own ruler, so no ruler state passes from one to the next.
class tst_AnimationProgressBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The machine zone has no daylight saving, so local midnights used
    // for the range limits and local wall clocks are not shifted by the season, and the pinned
    // clock makes flick timing repeatable.
    void initTestCase()
    {
        DropPlatformNoise();
        m_zone = std::make_unique<ScopedTimeZone>(ScopedTimeZone::kWithoutDst);
        PinMonotonicClock(true);
    }

    // Checks the state straight after construction, without CreateRuler, as that would already
    // have set a time and a size.
    void shouldStartAtThePresentAtTheCoarsestLevel()
    {
        // Read before construction, so the ruler's own reading may be a little later; the
        // tolerance of one second covers a change of second in between.
        const long long before = QDateTime::currentSecsSinceEpoch();
        CTestRuler ruler;
        QCOMPARE(ruler.GetCurrentLevel(), Ruler::Level24Hours);
        QVERIFY(qAbs(ruler.GetCurrentUTCTime() - before) <= 1);
        QDateTime from;
        QDateTime to;
        ruler.GetTimeRange(from, to);
        // The limits are midnights in machine local time. The upper one stays below the largest
        // 32-bit unsigned second, which falls in early 2106, so times in the range fit the
        // unsigned parameters.
        QCOMPARE(from, QDateTime(QDate(1971, 1, 1), QTime(0, 0)));
        QCOMPARE(to, QDateTime(QDate(2105, 1, 1), QTime(0, 0)));
        // The unit is known before the first show.
        QCOMPARE(ruler.UnitScaleLength(), ruler.width() / 12.f);
        QCOMPARE(ruler.UnitTimeLength(), 7200.f);
        auto* tip = ruler.findChild<QLabel*>(QStringLiteral("ptr_time_tip_lb_"));
        QVERIFY(tip);
        QCOMPARE(tip->size(), QSize(54, 13));
        QVERIFY(tip->isHidden());
        QVERIFY(ruler.m_listTexts.isEmpty());
    }

    // Crosses six levels with five offsets. The offsets reach both edges of the ruler, 600 px
    // either side of the centre, and each product with the level's seconds gives whole seconds at
    // 100 px a unit.
    void shouldConvertBetweenXAndSeconds_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("dx"); // from the centre
        for (int level = 0; level < 6; ++level) {
            for (float dx : {-600.f, -250.f, 0.f, 125.f, 600.f}) {
                QTest::addRow("level %d dx %g", level, double(dx)) << level << dx;
            }
        }
    }
    void shouldConvertBetweenXAndSeconds()
    {
        QFETCH(int, level);
        QFETCH(float, dx);
        auto ruler = CreateRuler();
        ruler->SetCurrentLevel(static_cast<Ruler::TotalValue>(level));
        const float unit = kWidth / 12.f;
        // Example: at level 1 an offset of 125 px gives 125 * 3600 / 100 = 4500 s after kStart.
        // The next check takes that second back to x = 725.
        const long long expected = kStart + static_cast<long long>(dx * kLevelSeconds[level] / unit);
        QCOMPARE(static_cast<long long>(ruler->UTCSecondsAtXPos(kWidth / 2 + dx)), expected);
        QCOMPARE(ruler->XPosAtUTCSeconds(static_cast<unsigned>(expected)), kWidth / 2 + float(expected - kStart) * unit / kLevelSeconds[level]);
    }

    // XPosAtUTCSeconds answers -1 for times more than 43200 s from the current one, with the bound
    // itself still on the ruler. VisualXPosAtUTCSeconds has no such cut.
    void shouldCutXPositionsHalfADayAway_data()
    {
        QTest::addColumn<long long>("distance");
        QTest::addColumn<bool>("onRuler");
        QTest::newRow("12 h ahead") << 43200LL << true;
        QTest::newRow("12 h 1 s ahead") << 43201LL << false;
        QTest::newRow("12 h back") << -43200LL << true;
        QTest::newRow("12 h 1 s back") << -43201LL << false;
    }
    void shouldCutXPositionsHalfADayAway()
    {
        QFETCH(long long, distance);
        QFETCH(bool, onRuler);
        auto ruler = CreateRuler();
        const unsigned t = static_cast<unsigned>(kStart + distance);
        // Twelve hours ahead lies at 600 + 43200 * 100 / 7200 = 1200, the right edge. One second
        // more gives about 1200.01, still a valid visual position but cut by the other method.
        const float visual = kWidth / 2 + distance * (kWidth / 12.f) / 7200.f;
        QCOMPARE(ruler->VisualXPosAtUTCSeconds(t), visual);
        QCOMPARE(ruler->XPosAtUTCSeconds(t), onRuler ? visual : -1.f);
    }

    // With 0 pixels a unit, converting x to seconds would divide by zero, so the ruler has to
    // answer without the division.
    void shouldAnswerTheCurrentSecondWithoutWidth()
    {
        // Given a ruler of width 0 (0 pixels a unit)
        QWidget host;
        // The ruler sits in a host because a child can be given zero width while its window stays
        // visible and exposed.
        host.resize(200, 50);
        auto* ruler = new CTestRuler(&host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        ruler->setGeometry(0, 0, 0, kHeight);
        ruler->SetPlayBackTime(kStart, false, 0, Ruler::AnimationInDuration);
        QCOMPARE(ruler->UnitScaleLength(), 0.f);
        // Then positions give the current second and moves do nothing
        QCOMPARE(ruler->UTCSecondsAtXPos(500), unsigned(kStart));
        ruler->MoveByOffsetX(100);
        QCOMPARE(ruler->GetCurrentUTCTime(), kStart);
        // and a click slides nowhere
        QSignalSpy clicked(ruler, &Ruler::SignalClickedAtTime);
        // The y position is inside the height, but there is no width to hit, so the click is sent
        // directly to the widget and must not start a slide.
        QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(0, 5));
        QCOMPARE(clicked.count(), 0);
    }

    // Qt holds back the resize event of a hidden widget, so width() is already 1200 while the unit
    // still belongs to the default width. The conversion must work in that state too.
    void shouldKnowTheUnitBeforeTheFirstShow()
    {
        CTestRuler ruler;
        const float unit = ruler.width() / 12.f;
        ruler.resize(kWidth, kHeight); // delivered at the show
        QCOMPARE(ruler.UnitScaleLength(), unit);
        ruler.SetPlayBackTime(kStart, false, 0, Ruler::AnimationInDuration);
        // The centre comes from the new width and the distance from the old unit, so one unit
        // right still means 7200 s. The tolerance of one second allows for float rounding, as the
        // default width need not divide evenly by 12.
        QVERIFY(qAbs(static_cast<long long>(ruler.UTCSecondsAtXPos(ruler.width() / 2 + unit)) - (kStart + 7200)) <= 1);
    }

    // Each row gives a zone and a wall clock reading in it, with the expected text suffix, stop
    // signal and UTC second. The stop signal carries the zone's wall clock labelled as UTC, so its
    // expected value keeps the reading and changes just the label.
    void shouldConvertTheZonesWallClock_data()
    {
        QTest::addColumn<Ruler::TimeZoneParam>("zone");
        QTest::addColumn<QDateTime>("wall");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QDateTime>("stop"); // SignalStopAtTime of the setter
        QTest::addColumn<long long>("utc");

        const QDateTime winter(QDate(2024, 1, 15), QTime(8, 0), Qt::LocalTime);
        const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0), Qt::LocalTime);
        const long long dstStart = Utc(2024, 3, 31, 1);
        const long long dstEnd = Utc(2024, 10, 27, 1);
        QTest::newRow("bias -480") << Zone(-480) << winter << "+8:00" << QDateTime(QDate(2024, 1, 15), QTime(8, 0), Qt::UTC)
                                   << Utc(2024, 1, 15, 0);
        // A positive bias lies west of Greenwich: 08:00 plus 330 minutes is 13:30 UTC, and the
        // suffix shows the opposite sign, -5:30.
        QTest::newRow("bias 330") << Zone(330) << winter << "-5:30" << QDateTime(QDate(2024, 1, 15), QTime(8, 0), Qt::UTC)
                                  << Utc(2024, 1, 15, 13, 30);
        // A zero bias takes the minus sign in the suffix, since plus is used for negative biases.
        QTest::newRow("bias 0") << Zone(0) << winter << "-0:00" << QDateTime(QDate(2024, 1, 15), QTime(8, 0), Qt::UTC)
                                << Utc(2024, 1, 15, 8);
        QTest::newRow("dst, winter") << Zone(-60, -60, true, dstStart, dstEnd) << winter << "+1:00"
                                     << QDateTime(QDate(2024, 1, 15), QTime(8, 0), Qt::UTC) << Utc(2024, 1, 15, 7);
        // Both biases apply inside the daylight window: 12:00 minus 60 and another 60 minutes is
        // 10:00 UTC. The suffix stays +1:00 because it shows the base bias alone.
        QTest::newRow("dst, summer") << Zone(-60, -60, true, dstStart, dstEnd) << summer << "+1:00"
                                     << QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC) << Utc(2024, 7, 1, 10);
        // The same window with the daylight flag off: the dates are ignored and just the base hour
        // comes off, giving 11:00 UTC.
        QTest::newRow("dst off, summer") << Zone(-60, -60, false, dstStart, dstEnd) << summer << "+1:00"
                                         << QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC) << Utc(2024, 7, 1, 11);
        // A southern zone: daylight time from October to April.
        const long long southStart = Utc(2023, 10, 1, 16);
        // The window crosses the new year, but its start is still the smaller number. January
        // falls inside, so 08:00 minus 11 hours is 21:00 UTC on the day before; July falls outside
        // and takes off 10 hours.
        const long long southEnd = Utc(2024, 4, 6, 16);
        QTest::newRow("wrapped, January") << Zone(-600, -60, true, southStart, southEnd) << winter << "+10:00"
                                          << QDateTime(QDate(2024, 1, 15), QTime(8, 0), Qt::UTC) << Utc(2024, 1, 14, 21);
        QTest::newRow("wrapped, July") << Zone(-600, -60, true, southStart, southEnd) << summer << "+10:00"
                                       << QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC) << Utc(2024, 7, 1, 2);
    }
    void shouldConvertTheZonesWallClock()
    {
        QFETCH(Ruler::TimeZoneParam, zone);
        QFETCH(QDateTime, wall);
        QFETCH(QString, suffix);
        QFETCH(QDateTime, stop);
        QFETCH(long long, utc);
        auto ruler = CreateRuler();
        ruler->SetTimeZoneInfor(zone);
        // Created after the zone is set, so the single expected stop comes from
        // SetCurrentDateTime.
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);

        ruler->SetCurrentDateTime(wall, false, 1000, Ruler::AnimationInDuration);

        // The setter records the wall clock as ISO text followed by the zone suffix. A local
        // QDateTime prints no offset of its own in this format, so the suffix appears once.
        QCOMPARE(ruler->m_listTexts.last(), wall.toString(Qt::ISODate) + suffix);
        QCOMPARE(stops.count(), 1);
        QCOMPARE(stops.at(0).at(0).toDateTime(), stop);
        QCOMPARE(ruler->GetCurrentUTCTime(), utc);
        // And back: the zone's wall clock of the new time is what was set.
        QCOMPARE(ruler->GetCurrentDateTime(), QDateTime(wall.date(), wall.time(), Qt::UTC));
        // This getter returns the true instant together with the zone's wall clock, whereas
        // GetCurrentDateTime above returns the wall clock labelled as UTC, whose epoch value
        // differs by the zone offset.
        QCOMPARE(ruler->GetCurrentDateTimeByTimeZone().toSecsSinceEpoch(), utc);
        QCOMPARE(ruler->GetCurrentDateTimeByTimeZone().time(), wall.time());
        QCOMPARE(ruler->TimeTConvertToDateTime(kWidth / 2).time(), wall.time());
        // The day time is the UTC second of the zone's midnight: the current second less the wall
        // clock time elapsed since 00:00.
        QCOMPARE(ruler->GetCurrentUTCDayTime(), utc - QTime(0, 0).secsTo(wall.time()));
    }

    // The daylight window includes its start and excludes its end. When start is larger than end,
    // as in the last three rows, daylight covers the times from start onwards and those before
    // end.
    void shouldTestTheDaylightWindowBounds_data()
    {
        QTest::addColumn<long long>("start");
        QTest::addColumn<long long>("end");
        QTest::addColumn<long long>("t");
        QTest::addColumn<bool>("daylight");
        const long long a = Utc(2024, 3, 31, 1);
        const long long b = Utc(2024, 10, 27, 1);
        QTest::newRow("at start") << a << b << a << true;
        QTest::newRow("before start") << a << b << a - 1 << false;
        QTest::newRow("at end") << a << b << b << false;
        QTest::newRow("before end") << a << b << b - 1 << true;
        QTest::newRow("wrapped, at start") << b << a << b << true;
        QTest::newRow("wrapped, at end") << b << a << a << false;
        // One day after the March end and long before the October start, so the time lies in the
        // gap of a wrapped window and standard time applies.
        QTest::newRow("wrapped, between") << b << a << a + 86400 << false;
    }
    void shouldTestTheDaylightWindowBounds()
    {
        QFETCH(long long, start);
        QFETCH(long long, end);
        QFETCH(long long, t);
        QFETCH(bool, daylight);
        auto ruler = CreateRuler();
        ruler->SetTimeZoneInfor(Zone(-60, -60, true, start, end));
        ruler->SetCurrentUTCTime(t);
        // GetCurrentDateTime labels the wall clock as UTC, so subtracting the real second leaves
        // the offset in force: 3600 s from the base bias, 7200 s with the daylight bias added.
        QCOMPARE(ruler->GetCurrentDateTime().toSecsSinceEpoch() - t, daylight ? 7200LL : 3600LL);
    }

    // A local time in the spring gap does not exist on the machine, yet the setter must still take
    // a usable reading from it: 02:30 becomes 03:30.
    void shouldShiftAWallClockTimeTheMachineSkips()
    {
        // Given a machine zone that skips 02:00-03:00 on 2024-03-31
        ScopedTimeZone machine(ScopedTimeZone::kWithDst);
        const QDateTime skipped(QDate(2024, 3, 31), QTime(2, 30), Qt::LocalTime);
        // An empty text means Qt treats the time as invalid, which is the case under test. Where
        // Qt moves such a time to a valid one, there is nothing to check.
        if (!skipped.toString(Qt::ISODate).isEmpty())
            QSKIP("Qt keeps this skipped local time valid");
        auto ruler = CreateRuler();
        ruler->SetTimeZoneInfor(Zone(-60, -60, true, Utc(2024, 3, 31, 1), Utc(2024, 10, 27, 1)));
        ruler->SetCurrentDateTime(skipped, false, 0, Ruler::AnimationInDuration);
        QCOMPARE(ruler->m_listTexts.last(), QStringLiteral("2024-03-31T03:30:00+1:00"));
    }

    // Times outside the range are moved to the nearest limit instead of being refused, and the
    // stop signal reports the limit, not the requested time.
    void shouldClampTheSettersIntoTheRange()
    {
        auto ruler = CreateRuler();
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        ruler->SetPlayBackTime(0u, false, 0, Ruler::AnimationInDuration);
        const long long first = QDateTime(QDate(1971, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        QCOMPARE(ruler->GetCurrentUTCTime(), first);
        QCOMPARE(stops.last().at(0).toDateTime(), QDateTime::fromSecsSinceEpoch(first, Qt::UTC));
        ruler->SetCurrentDateTime(QDateTime(QDate(2200, 1, 1), QTime(0, 0)), false, 0, Ruler::AnimationInDuration);
        QCOMPARE(ruler->GetCurrentUTCTime(), QDateTime(QDate(2105, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
    }

    // Only the sign of the step counts: -3 goes out by one level, and zero counts as zooming in.
    // At the first and last level a step outwards or inwards does nothing.
    void shouldZoomByOneLevelPerStep_data()
    {
        QTest::addColumn<int>("startLevel");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("endLevel");
        QTest::newRow("in from 0") << 0 << 1 << 1;
        QTest::newRow("zero step zooms in") << 2 << 0 << 3;
        QTest::newRow("out from 4") << 4 << -3 << 3;
        QTest::newRow("out at 0") << 0 << -1 << 0;
        QTest::newRow("in at 5") << 5 << 1 << 5;
    }
    void shouldZoomByOneLevelPerStep()
    {
        QFETCH(int, startLevel);
        QFETCH(int, step);
        QFETCH(int, endLevel);
        auto ruler = CreateRuler();
        ruler->SetCurrentLevel(static_cast<Ruler::TotalValue>(startLevel));
        QSignalSpy started(ruler.get(), &Ruler::SignalScalingStarted);
        QSignalSpy ended(ruler.get(), &Ruler::SignalScalingEnded);
        QSignalSpy levels(ruler.get(), &Ruler::SignalLevelChanged);

        ruler->ScaleByStep(step);
        const bool zooms = startLevel != endLevel;
        QCOMPARE(ruler->isScaling(), zooms);
        QCOMPARE(started.count(), zooms ? 1 : 0);
        // The level stays at the coarser of the two while a zoom runs. Zooming in from 2 to 3
        // still reports 2 until the end, but zooming out from 4 to 3 reports 3 at once.
        QCOMPARE(int(ruler->GetCurrentLevel()), qMin(startLevel, endLevel));
        ruler->Step("OnScaleAnimationTimeOut", 800 / kTick + 1);

        QVERIFY(!ruler->isScaling());
        QCOMPARE(int(ruler->GetCurrentLevel()), endLevel);
        QCOMPARE(ended.count(), zooms ? 1 : 0);
        QCOMPARE(levels.count(), zooms ? 1 : 0);
        // Once the zoom ends, the unit is back at 100 px and the change of scale lies in the
        // unit's seconds alone.
        QCOMPARE(ruler->UnitScaleLength(), kWidth / 12.f);
        QCOMPARE(ruler->UnitTimeLength(), kLevelSeconds[endLevel]);
    }

    // During a zoom the seconds in a unit stay fixed and its pixel length changes linearly from 1
    // to the ratio of the two levels.
    void shouldGrowTheUnitWhileZoomingIn()
    {
        auto ruler = CreateRuler();
        ruler->SetCurrentLevel(Ruler::Level6Hours); // ratio 3 to the next level
        QSignalSpy ticks(ruler.get(), &Ruler::SignalScaling);
        ruler->ScaleByStep(1);
        ruler->Step("OnScaleAnimationTimeOut", 12); // 360 ms of 800
        QCOMPARE(ticks.count(), 12);
        QCOMPARE(ruler->UnitTimeLength(), 1800.f);
        // The ratio is 1800 / 600 = 3, so at 360 of 800 ms the factor is 2 * 0.45 + 1 = 1.9 and
        // the unit is 190 px. At the end it would be 300 px for 1800 s, the same scale as 100 px
        // for 600 s.
        QCOMPARE(ruler->UnitScaleLength(), kWidth / 12.f * (2 * 360 / 800.f + 1));
    }

    void shouldRunAReversedZoomBackToItsStart()
    {
        // Given a zoom in from level 1, 300 ms along
        auto ruler = CreateRuler();
        ruler->SetCurrentLevel(Ruler::Level12Hours);
        QSignalSpy levels(ruler.get(), &Ruler::SignalLevelChanged);
        ruler->ScaleByStep(1);
        ruler->Step("OnScaleAnimationTimeOut", 10);
        // Ratio 2 at 300 of 800 ms gives 100 * (0.375 + 1) = 137.5 px, the length that the first
        // step after the reversal must fall below.
        const float unit = ruler->UnitScaleLength();
        // When the user turns the other way
        ruler->ScaleByStep(-1);
        // Then the animation runs back from where it was
        ruler->Step("OnScaleAnimationTimeOut");
        QVERIFY(ruler->UnitScaleLength() < unit);
        // With the step before, this makes 11 steps back against 10 forward, enough to pass the
        // start. A reversal that began a fresh 800 ms zoom would still be running here.
        ruler->Step("OnScaleAnimationTimeOut", 10);
        QVERIFY(!ruler->isScaling());
        QCOMPARE(ruler->GetCurrentLevel(), Ruler::Level12Hours);
        // Returning to the starting level still counts as a finished zoom, so the level signal is
        // sent once, carrying the old level.
        QCOMPARE(levels.count(), 1);
        QCOMPARE(levels.at(0).at(0).value<Ruler::TotalValue>(), Ruler::Level12Hours);
        // A step in the running direction is ignored
        ruler->ScaleByStep(1);
        ruler->ScaleByStep(1);
        // These 27 steps cover one complete zoom. Had the second request been queued or added, the
        // ruler would not rest exactly one level further in.
        ruler->Step("OnScaleAnimationTimeOut", 27);
        QCOMPARE(ruler->GetCurrentLevel(), Ruler::Level6Hours);
    }

    // A zoom needs a delta of exactly 120 either way. Other amounts leave the level at 2, but the
    // event is accepted all the same, so it does not pass on to a parent.
    void shouldZoomOnOneWheelNotch_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("zooms");
        QTest::addColumn<int>("toLevel");
        QTest::newRow("one notch in") << 120 << true << 3;
        QTest::newRow("one notch out") << -120 << true << 1;
        QTest::newRow("two notches at once") << 240 << false << 2;
        QTest::newRow("less than a notch") << 60 << false << 2;
    }
    void shouldZoomOnOneWheelNotch()
    {
        QFETCH(int, delta);
        QFETCH(bool, zooms);
        QFETCH(int, toLevel);
        auto ruler = CreateRuler();
        ruler->SetCurrentLevel(Ruler::Level6Hours);
        bool accepted = false;
        Wheel(ruler.get(), delta, &accepted);
        QVERIFY(accepted);
        QCOMPARE(ruler->isScaling(), zooms);
        // The steps run in the rows without a zoom too, which shows that a timeout with no zoom
        // under way leaves the level alone.
        ruler->Step("OnScaleAnimationTimeOut", 27);
        QCOMPARE(int(ruler->GetCurrentLevel()), toLevel);
    }

    // While a slide is running the ruler leaves the wheel event unaccepted and starts no zoom.
    void shouldIgnoreTheWheelWhileSliding()
    {
        auto ruler = CreateRuler();
        ruler->SetPlayBackTime(kStart + 3600, true, 1000, Ruler::AnimationInDuration);
        // Starts as true, so the check below passes only if Wheel has written the refusal into it.
        bool accepted = true;
        Wheel(ruler.get(), 120, &accepted);
        QVERIFY(!accepted);
        QVERIFY(!ruler->isScaling());
    }

    // An animated move of whole days jumps first and leaves one day to slide: three days ahead
    // jumps two. A request for the current second jumps a day ahead and slides back, so the user
    // still sees movement. Two hours is slid in full, without a jump.
    void shouldSlideWholeDaysByJumpingAllButOne_data()
    {
        QTest::addColumn<long long>("distance");
        QTest::addColumn<long long>("afterJump"); // current time right after the setter
        QTest::newRow("same second") << 0LL << kStart + 86400;
        QTest::newRow("three days ahead") << 3 * 86400LL << kStart + 2 * 86400;
        QTest::newRow("two days back") << -2 * 86400LL << kStart - 86400;
        QTest::newRow("two hours ahead") << 7200LL << kStart;
    }
    void shouldSlideWholeDaysByJumpingAllButOne()
    {
        QFETCH(long long, distance);
        QFETCH(long long, afterJump);
        auto ruler = CreateRuler();
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        const long long target = kStart + distance;
        ruler->SetPlayBackTime(static_cast<unsigned>(target), true, 1000, Ruler::AnimationInDuration);
        QCOMPARE(ruler->GetCurrentUTCTime(), afterJump);
        // The travel is linear: each tick covers its share of what is left.
        ruler->Step("OnSlideTimeOut", 10);
        // After k ticks (970 - 30 k) / 970 of the travel is left.
        const long long expected = afterJump + (target - afterJump) * 300 / 970;
        QVERIFY2(qAbs(ruler->GetCurrentUTCTime() - expected) <= 2, qPrintable(QString::number(ruler->GetCurrentUTCTime() - expected)));
        // Only 33 steps are needed for the 970 ms, so the surplus also shows that timeouts after
        // the landing do not move the time.
        ruler->Step("OnSlideTimeOut", 40);
        QCOMPARE(ruler->GetCurrentUTCTime(), target);
        QCOMPARE(stops.last().at(0).toDateTime(), QDateTime::fromSecsSinceEpoch(target, Qt::UTC));
    }

    void shouldSlideAtTheMinimumSpeedWhenTheDurationIsTooShortForIt()
    {
        // 10 s at 24 h across is 0.14 px: at 0.02 px/ms that takes 7 ms, less than one tick
        auto ruler = CreateRuler();
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        // Spreading this distance over 60000 ms would be far slower than the minimum speed, so the
        // speed floor decides and the long duration has no effect.
        ruler->SetPlayBackTime(static_cast<unsigned>(kStart + 10), true, 60000, Ruler::AnimationAtMinimumSpeed);
        ruler->Step("OnSlideTimeOut");
        QCOMPARE(ruler->GetCurrentUTCTime(), kStart + 10);
        QCOMPARE(stops.count(), 2); // the setter's and the landing
    }

    // A click away from the centre slides the clicked time to the centre. The speed rises and then
    // falls in fixed shares, and the click signal is sent at the start, not again at the landing.
    void shouldClickToSlideSlowFastSlow()
    {
        // Given a ruler at 24 h across, 100 px a unit
        auto ruler = CreateRuler();
        QSignalSpy clicked(ruler.get(), &Ruler::SignalClickedAtTime);
        const long long target = kStart + 3 * 7200;
        // When the user clicks 3 units right of the centre
        const QPoint pos(kWidth / 2 + 300, kHeight / 2);
        Press(ruler.get(), pos);
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, pos);
        // Then the slide starts with one click signal carrying the target
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<time_t>(), time_t(target));
        // The weights add up to 56, so a share is 21600 / 56, about 385.7 s. The first step moves
        // nothing, and the two steps of weight 7 in the middle cover about 2700 s each.
        const double fiftySixth = 3 * 7200 / 56.0;
        const int weights[] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1};
        double expected = kStart;
        for (int weight : weights) {
            ruler->Step("OnNolinearSlideTimeOut");
            expected += weight * fiftySixth;
            QVERIFY2(qAbs(ruler->GetCurrentUTCTime() - expected) <= 2,
                qPrintable(QStringLiteral("%1 vs %2").arg(ruler->GetCurrentUTCTime()).arg(qint64(expected))));
        }
        // The sixteenth step sets the exact target, removing what rounding left over, which is why
        // the check after it has no tolerance.
        ruler->Step("OnNolinearSlideTimeOut");
        QCOMPARE(ruler->GetCurrentUTCTime(), target);
        QCOMPARE(clicked.count(), 1);
    }

    // While the button is down the user controls the time, so both setters are dropped whole: the
    // time stays and no text is recorded.
    void shouldIgnoreTheSettersWhilePressed()
    {
        auto ruler = CreateRuler();
        Press(ruler.get(), QPoint(100, 10));
        ruler->SetPlayBackTime(static_cast<unsigned>(kStart + 500), false, 0, Ruler::AnimationInDuration);
        ruler->SetCurrentDateTime(QDateTime::currentDateTime(), false, 0, Ruler::AnimationInDuration);
        QCOMPARE(ruler->GetCurrentUTCTime(), kStart);
        QVERIFY(ruler->m_listTexts.isEmpty());
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    }

    // Dragging right pulls earlier times to the centre: 50 px at 72 s a pixel is 3600 s back.
    void shouldDragTheTimeBack()
    {
        auto ruler = CreateRuler();
        QSignalSpy drags(ruler.get(), &Ruler::SignalDragAtTime);
        QSignalSpy clicked(ruler.get(), &Ruler::SignalClickedAtTime);
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        Press(ruler.get(), QPoint(400, 10));
        MoveTo(ruler.get(), QPoint(450, 10));
        QCOMPARE(ruler->cursor().shape(), Qt::OpenHandCursor);
        QCOMPARE(ruler->GetCurrentUTCTime(), kStart - 50 * 72);
        QCOMPARE(drags.count(), 1);
        QCOMPARE(drags.at(0).at(0).toUInt(), uint(kStart - 50 * 72));
        // The wait is longer than the 70 ms after which a release no longer continues the
        // movement, so the drag ends right at the release with its click and stop signals.
        AdvanceMonotonicClock(100); // held still: no inertia
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 10));
        QCOMPARE(ruler->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(clicked.count(), 1);
        // After a drag the click signal carries the time at the centre, not the time under the
        // released pointer, and no slide follows.
        QCOMPARE(clicked.at(0).at(0).value<time_t>(), time_t(kStart - 50 * 72));
        QCOMPARE(stops.count(), 1);
        QCOMPARE(stops.at(0).at(0).toDateTime(), ruler->GetCurrentDateTime());
    }

    // Inertia starts when the release comes at most 70 ms after the last move. The rows at 70 and
    // 71 ms fix that bound.
    void shouldContinueAFlickOnlyRightAfterTheLastMove_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("inertia");
        QTest::newRow("released at once") << 0 << true;
        QTest::newRow("70 ms after the move") << 70 << true;
        QTest::newRow("71 ms after the move") << 71 << false;
    }
    void shouldContinueAFlickOnlyRightAfterTheLastMove()
    {
        QFETCH(int, age);
        QFETCH(bool, inertia);
        auto ruler = CreateRuler();
        QSignalSpy moving(ruler.get(), &Ruler::SignalMovingAtAtTime);
        QSignalSpy clicked(ruler.get(), &Ruler::SignalClickedAtTime);
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        // A flick of 60 px in 20 ms (the first move starts the measurement)
        Press(ruler.get(), QPoint(400, 10));
        MoveTo(ruler.get(), QPoint(401, 10));
        AdvanceMonotonicClock(20);
        MoveTo(ruler.get(), QPoint(461, 10));
        AdvanceMonotonicClock(age);
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(461, 10));
        // With inertia the click signal is held back until the run ends; without it, the signal
        // comes at the release.
        QCOMPARE(clicked.count(), inertia ? 0 : 1);
        if (!inertia)
            return;
        const long long released = ruler->GetCurrentUTCTime();
        ruler->Step("OnInertiaTimeOut");
        QCOMPARE(moving.count(), 1);
        // The run keeps the direction of the drag: the pointer went right, so the time goes on
        // falling.
        QVERIFY(ruler->GetCurrentUTCTime() < released);
        // Then the run slows down and ends with its two signals
        ruler->Step("OnInertiaTimeOut", 2000);
        QCOMPARE(stops.count(), 1);
        QCOMPARE(clicked.count(), 1);
        const int ticks = moving.count();
        // Extra timeouts after the end must not move the ruler or send more moving signals.
        ruler->Step("OnInertiaTimeOut", 5);
        QCOMPARE(moving.count(), ticks);
    }

    void shouldStopADragAtTheRangeLimit()
    {
        auto ruler = CreateRuler();
        const long long first = QDateTime(QDate(1971, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
        // One pixel is 72 s at this level, so with 60 s to the lower limit the first move already
        // reaches it and the long second one must be held there.
        ruler->SetPlayBackTime(static_cast<unsigned>(first + 60), false, 0, Ruler::AnimationInDuration);
        Press(ruler.get(), QPoint(100, 10));
        MoveTo(ruler.get(), QPoint(101, 10));
        MoveTo(ruler.get(), QPoint(900, 10));
        QCOMPARE(ruler->GetCurrentUTCTime(), first);
        QCOMPARE(ruler->m_listTexts.size(), 0);
        // And the flick's inertia ends at the limit, with its two signals
        QSignalSpy clicked(ruler.get(), &Ruler::SignalClickedAtTime);
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        // The pinned clock has not advanced since the last move, so the release counts as
        // immediate and inertia starts even though the ruler is already at the limit.
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(900, 10));
        QCOMPARE(clicked.count(), 0);
        ruler->Step("OnInertiaTimeOut", 3);
        QCOMPARE(stops.count(), 1);
        QCOMPARE(ruler->GetCurrentUTCTime(), first);
        QCOMPARE(clicked.count(), 1);
    }

    // A press during inertia halts the run at the time reached. Its release then sends a stop but
    // no click signal, unlike an ordinary press and release, which would start a slide.
    void shouldStopInertiaOnPressAndReportTheStop()
    {
        auto ruler = CreateRuler();
        Press(ruler.get(), QPoint(400, 10));
        MoveTo(ruler.get(), QPoint(401, 10));
        AdvanceMonotonicClock(20);
        MoveTo(ruler.get(), QPoint(460, 10));
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(460, 10));
        // The spies start after the flick's own release, so they count just what the second press
        // and release cause.
        QSignalSpy stops(ruler.get(), &Ruler::SignalStopAtTime);
        QSignalSpy clicked(ruler.get(), &Ruler::SignalClickedAtTime);
        ruler->Step("OnInertiaTimeOut");
        // The press stops the run; its release reports the stop and slides nowhere
        Press(ruler.get(), QPoint(460, 10));
        const long long stopped = ruler->GetCurrentUTCTime();
        // A late timeout after the press must not move the time.
        ruler->Step("OnInertiaTimeOut");
        QCOMPARE(ruler->GetCurrentUTCTime(), stopped);
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(460, 10));
        QCOMPARE(stops.count(), 1);
        QCOMPARE(clicked.count(), 0);
    }

    // With dragging enabled, each phase reports its kind: 0 for the press, 1 for a move, 2 for
    // hovering and 3 for the release. Moves that follow too closely are dropped.
    void shouldReportDragData()
    {
        auto ruler = CreateRuler();
        ruler->SetDragEnable(true);
        QSignalSpy data(ruler.get(), &Ruler::SignalDragData);
        Press(ruler.get(), QPoint(400, 10));
        MoveTo(ruler.get(), QPoint(410, 10)); // reported at once
        MoveTo(ruler.get(), QPoint(420, 10)); // throttled
        AdvanceMonotonicClock(200);
        MoveTo(ruler.get(), QPoint(430, 10));
        // The press and two moves are counted; the move to 420 came with no time passed since the
        // previous report, and the one to 430 came 200 ms later.
        QCOMPARE(data.count(), 3);
        ruler->Step("OnHoverTimeOut");
        // Lets the flick limit pass, so the release ends the drag without inertia and the last
        // report matches the final time.
        AdvanceMonotonicClock(100);
        QTest::mouseRelease(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(430, 10));
        QList<int> kinds;
        QList<bool> hovers;
        for (const QList<QVariant>& arguments : std::as_const(data)) {
            kinds.append(arguments.at(0).value<Ruler::DragData>().kind);
            hovers.append(arguments.at(1).toBool());
        }
        QCOMPARE(kinds, (QList<int>{0, 1, 1, 2, 3}));
        QCOMPARE(hovers, (QList<bool>{false, false, false, true, false}));
        QCOMPARE(data.last().at(0).value<Ruler::DragData>().time, ruler->GetCurrentUTCTime());
        // The press reports the time at the centre, not the time under the pointer at x = 400.
        QCOMPARE(data.at(0).at(0).value<Ruler::DragData>().time, kStart);
    }

    // A time handed over with the hover flag is kept for the next hover timeout and used once. The
    // three reports are the call itself, the timeout with 1234 and a timeout that falls back to
    // the current time.
    void shouldReportAStoredHoverTime()
    {
        auto ruler = CreateRuler();
        QSignalSpy data(ruler.get(), &Ruler::SignalDragData);
        ruler->EmitDragInMove(1234, true);
        ruler->Step("OnHoverTimeOut");
        ruler->Step("OnHoverTimeOut");
        QCOMPARE(data.count(), 3);
        QCOMPARE(data.at(1).at(0).value<Ruler::DragData>().time, 1234LL);
        QCOMPARE(data.at(2).at(0).value<Ruler::DragData>().time, kStart);
    }

    // Delegates are asked in list order, and the first whose hit test succeeds takes the mouse
    // event: the ruler then reports no drag data and no click, and later delegates are not asked.
    void shouldLetADelegateTakeThePress()
    {
        auto ruler = CreateRuler();
        ruler->SetDragEnable(true);
        auto* delegate = new CScriptedDelegate;
        delegate->m_hitTest = [](QPoint pos) { return pos.x() < 200; };
        auto* second = new CScriptedDelegate;
        ruler->InsertDelegate(delegate, 0);
        // An index past the end appends, so this delegate comes second in the order of questions.
        ruler->InsertDelegate(second, 5);
        QSignalSpy data(ruler.get(), &Ruler::SignalDragData);
        QSignalSpy clicked(ruler.get(), &Ruler::SignalClickedAtTime);

        QTest::mouseClick(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QCOMPARE(data.count(), 0);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(second->m_listHits.isEmpty()); // the first delegate took it
        // Two hits for one click: the hit test is asked at the press and again at the release.
        QCOMPARE(delegate->m_listHits, (QList<QPoint>{QPoint(100, 10), QPoint(100, 10)}));

        QTest::mouseClick(ruler.get(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 10));
        QCOMPARE(clicked.count(), 1);
        // Right of x = 200 the first delegate declines, so the second is asked at both press and
        // release; it declines too, and the ruler handles the click itself.
        QCOMPARE(second->m_listHits.size(), 2);
    }

    // Inserting ignores null and delegates already listed, and limits a negative index to the
    // front. The ruler becomes the parent of an inserted delegate, so it also owns its lifetime.
    void shouldKeepTheDelegateListSound()
    {
        auto ruler = CreateRuler();
        auto* a = new CScriptedDelegate;
        auto* b = new CScriptedDelegate;
        ruler->InsertDelegate(nullptr, 0);
        ruler->InsertDelegate(a, -4);
        ruler->InsertDelegate(a, 0); // already listed
        ruler->InsertDelegate(b, 0);
        QCOMPARE(ruler->Delegate(), (QVector<CAbstractDelegate*>{b, a}));
        QCOMPARE(a->AnimationProgressBar(), ruler.get());
        QCOMPARE(a->parent(), ruler.get());
        // A delegate the host deletes leaves the list
        delete b;
        QCOMPARE(ruler->Delegate(), (QVector<CAbstractDelegate*>{a}));
        ruler->RemoveDelegate(nullptr);
        QPointer<CAbstractDelegate> guard(a);
        ruler->RemoveDelegate(a);
        // RemoveDelegate destroys the delegate at once, not through the event loop, so a caller
        // must not use the pointer afterwards.
        QVERIFY(!guard);
        QVERIFY(ruler->Delegate().isEmpty());
        ruler->InsertDelegate(new CScriptedDelegate, 0);
        ruler->RemoveAllDelegate();
        QVERIFY(ruler->Delegate().isEmpty());
    }

    // Reads single pixels of a grabbed image, so the colours and positions below follow the
    // painting code. Image coordinates are device pixels and equal widget coordinates at a pixel
    // ratio of 1.
    void shouldPaintTheScaleTheDelegatesAndTheMiddleLine()
    {
        auto ruler = CreateRuler();
        auto* band = new CScriptedDelegate;
        band->m_rcBand = QRect(0, 30, kWidth, 5);
        band->m_colorBand = QColor(0, 200, 0);
        ruler->InsertDelegate(band, 0);
        const QImage image = ruler->grab().toImage();
        QCOMPARE(image.pixelColor(10, 20), QColor(QStringLiteral("#1F1F1F")));
        // The band covers y from 30 to 34, so this pixel shows the delegate's colour over the
        // ruler's background.
        QCOMPARE(image.pixelColor(10, 32), QColor(0, 200, 0));
        // The red half of the middle line stands 3 px left of the centre
        const QColor red = image.pixelColor(kWidth / 2 - 3, 20);
        QVERIFY2(red.red() > 200 && red.green() < 100, qPrintable(red.name()));
        // Main ticks stand on the zone's whole units: at 24 h, every 2 h of UTC here
        const long long rem = kStart % 7200;
        // kStart is 800 s past a whole two hours, so the nearest main tick on the left stands 800
        // * 100 / 7200, about 11.1 px, before the centre, at x = 588 after truncation.
        const int tickX = int(kWidth / 2 - rem * 100.0 / 7200);
        QCOMPARE(image.pixelColor(tickX, 2), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(tickX, 7), QColor(128, 128, 128)); // 8 px high
        QCOMPARE(image.pixelColor(tickX, 9), QColor(QStringLiteral("#1F1F1F")));
        // Mid-zoom the fine ticks fade in; in simplify mode fewer labels
        ruler->SetSimplifyMode(true);
        ruler->ScaleByStep(1);
        ruler->Step("OnScaleAnimationTimeOut", 12);
        QVERIFY(!ruler->grab().isNull());
        // Stopping ends a zoom at once, without the remaining steps.
        ruler->StopAllAnimation();
        QVERIFY(!ruler->isScaling());
        ruler->SetDrawMiddleLine(false);
        QCOMPARE(ruler->grab().toImage().pixelColor(kWidth / 2 - 3, 20), QColor(QStringLiteral("#1F1F1F")));
        QVERIFY(band->m_nPaints >= 2);
    }

    // At 24 hours across, 100 px right of the centre is one unit of two hours, so 08:00 in the
    // zone becomes 10:00 there.
    void shouldLabelTicksWithTheZonesTime()
    {
        auto ruler = CreateRuler();
        ruler->SetTimeZoneInfor(Zone(-480));
        ruler->SetCurrentUTCTime(Utc(2024, 1, 15, 0)); // 08:00 in the zone
        const QTime time = ruler->TimeTConvertToDateTime(kWidth / 2 + 100).time();
        QCOMPARE(time, QTime(10, 0));
    }

    // The tip shows the time under the cursor, not the time at the centre, and goes away when the
    // pointer leaves.
    void shouldShowTheTimeTipWhileThePointerIsOver()
    {
        auto ruler = CreateRuler();
        auto* tip = ruler->findChild<QLabel*>(QStringLiteral("ptr_time_tip_lb_"));
        // The window system's own crossings of the cursor move are over before the spies listen.
        QCursor::setPos(ruler->mapToGlobal(QPoint(700, 30)));
        QTest::qWait(20);
        QSignalSpy entered(ruler.get(), &Ruler::SignalEnter);
        QSignalSpy left(ruler.get(), &Ruler::SignalLeave);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(ruler.get(), &enter);
        QCOMPARE(entered.count(), 0); // queued
        // The enter signal arrives through the event loop, so the check must keep processing
        // events until it comes; the same holds for the leave signal below.
        QTRY_COMPARE(entered.count(), 1);
        // Called directly to refresh the tip without waiting for it to be triggered.
        ruler->OnUpdateTimeTip();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), ruler->TimeTConvertToDateTime(700).toString(QStringLiteral("hh:mm:ss")));
        // The tip stands 15 px right of the cursor at x = 700, with its top one tip height above
        // the ruler's last row of pixels.
        QCOMPARE(tip->pos(), QPoint(715, ruler->rect().bottom() - tip->height()));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(ruler.get(), &leave);
        QTRY_COMPARE(left.count(), 1);
        QVERIFY(!tip->isVisible());
    }

private:
    // Holds the machine zone for the whole run; releasing it earlier would let later tests run in
    // another zone.
    std::unique_ptr<ScopedTimeZone> m_zone;
};

// Supplies main with an application object for the widgets. The test class has Q_OBJECT inside a
// .cpp file, so the generated moc code must be included after the class for the slots and the link
// to work.
QTEST_MAIN(tst_AnimationProgressBar)

#include "tst_AnimationProgressBar.moc"
