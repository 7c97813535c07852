/*
 * Drives a CSingleTimeSlider through play times, zooming, moves, recorded segments and the mouse,
 * and reads the result from its chart axis, series and signals. CTestSlider opens up the inherited
 * state, and CreateSlider() supplies a slider whose range is the single day kDay. Play times go in
 * through OnPlayTime() and show up as the centre of the axis; mouse events go to the view and come
 * out as the slider's signals. Tests on axis values use a slider that is not shown, while tests on
 * pixels need it shown and rendered first. Expected times are in local time, so initTestCase()
 * fixes the time zone before the others run.
 */
#include "timeline/AxisSeries.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/SingleChartView.h"
#include "timeline/SingleTimeSlider.h"
#include "timeline/TimeRectSeries.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"

#include "PlatformNoise.h"
#include "ScopedTimeZone.h"
#include "TimelineData.h"

#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The axis may run this far past the range. At a span of 86400 seconds half of it is 43200, so the
// centre can still reach the range's first moment.
constexpr int kHalfDay = 43200;
// The delay of the slider's mouse-leave signal.
constexpr int kLeaveDelay = 500;
const QDate kDay(2024, 5, 10);

// Reaches the slider's state.
class CTestSlider : public CSingleTimeSlider
{
public:
    using CSingleTimeSlider::CSingleTimeSlider;
    using CTimeSlider::m_bMoving;
    using CTimeSlider::m_nMaxTime;
    using CTimeSlider::m_nMinTime;
    using CTimeSlider::m_nZoomType;
    using CTimeSlider::SetMinMaxBySpan;
    using CTimeSlider::ShowZoomByType;

    // The casts here are unchecked: they hold as long as the slider creates a view and series of
    // these types.
    CSingleChartView* View() const { return static_cast<CSingleChartView*>(m_pChartView); }
    ChartAxis& Axis() const { return m_pChartView->m_xAxis; }
    double Centre() const { return (Axis().m_dMin + Axis().m_dMax) / 2; }
    double Span() const { return Axis().m_dMax - Axis().m_dMin; }
    // This is a position in the list and depends on the order in which the series were added,
    // whereas GetSeriesByType() below searches by type number.
    CTimeRectSeries* Rects() const { return static_cast<CTimeRectSeries*>(m_pChartView->m_vecSeries.at(1)); }
    CAxisSeries* AxisSeries() const { return static_cast<CAxisSeries*>(m_pChartView->GetSeriesByType(1)); }
    QString ZoomLabel() const { return m_pChartView->m_pZoomLabel->text(); }
    // Stores the type as well as showing it, because the zoom slots step from m_nZoomType: after
    // SetZoom(10), zooming in leads to 9.
    void SetZoom(int type)
    {
        m_nZoomType = type;
        ShowZoomByType(type);
    }
};

// Reads the date and time in the current local zone, so the result changes with the ScopedTimeZone
// in force. Where a day has no 00:00, the tests use startOfDay() instead.
long long Secs(const QDate& date, const QTime& time = QTime(0, 0))
{
    return QDateTime(date, time).toSecsSinceEpoch();
}

// The size matters to the mouse tests, whose positions are pixels in a view made for 800 x 60.
// Without showing, the plot is not laid out and only axis values and series are of use. The result
// is null if the window does not get exposed.
std::unique_ptr<CTestSlider> CreateSlider(bool show = true)
{
    auto slider = std::make_unique<CTestSlider>();
    slider->resize(800, 60);
    slider->SetTimeRange(kDay, kDay);
    if (show) {
        slider->show();
        if (!QTest::qWaitForWindowExposed(slider.get()))
            return nullptr;
        QCoreApplication::processEvents(); // the first render lays out the plot
    }
    return slider;
}

// The pointer over the view, as the window system brings it: the view gets its Enter.
void Hover(QWidget* view, const QPoint& pos)
{
    QCursor::setPos(view->mapToGlobal(pos));
    QCoreApplication::processEvents();
    // On a platform that delivers no Enter for a moved cursor, the event is sent by hand.
    if (!view->underMouse()) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(view, &enter);
        // underMouse() reads this attribute, so from here on the view counts as hovered.
        view->setAttribute(Qt::WA_UnderMouse);
    }
}

void MoveOn(QWidget* view, const QPoint& pos)
{
    QCursor::setPos(view->mapToGlobal(pos));
    // A move names no button as its cause but reports the left one as held, which makes it a drag.
    // The cursor is moved as well, so the event and QCursor::pos() agree.
    QMouseEvent event(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &event);
}

} // namespace

class tst_SingleTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        // Held in a member and not a local, so the zone lasts for all tests. Without daylight
        // saving, a day in the expectations is 86400 seconds.
        m_zone = std::make_unique<ScopedTimeZone>(ScopedTimeZone::kWithoutDst);
    }

    void shouldPlaceTheZoomLabelByTheZoomButtons()
    {
        // Given a slider in its normal size: the label it shows stays off the plot
        auto slider = CreateSlider();
        CSingleChartView* view = slider->View();
        CLabel* label = view->m_pZoomLabel;
        QVERIFY(label->isVisible());
        QVERIFY(label->geometry().left() > view->m_rcPlot.right());
        // When it shows its zoom buttons
        slider->ShowMaxsize();
        // Label and buttons get their places on rendering, so the geometry is read after the
        // events have run.
        QCoreApplication::processEvents();
        // Then the label reads above them, whole, inside the view
        const QRect geometry = label->geometry();
        QVERIFY(view->rect().contains(geometry));
        QVERIFY(!geometry.intersects(view->m_rcPlot));
        for (const char* name : {"ZoomInBtn", "ZoomOutBtn"})
            QVERIFY(!geometry.intersects(view->findChild<CToolButton*>(QLatin1String(name))->geometry()));
        // The ink rectangle is the smallest box around the drawn glyphs. A label smaller than that
        // would cut the text off.
        for (const char* text : {"24h", "12m"}) {
            const QRect ink = label->fontMetrics().tightBoundingRect(QLatin1String(text));
            QVERIFY(geometry.width() >= ink.width());
            QVERIFY(geometry.height() >= ink.height());
        }
    }

    void shouldStartOnTodayAcrossADay()
    {
        // No range is set here: the slider starts on the current day by itself. The axis begins at
        // noon of the day before, which puts today's 00:00 in the centre.
        CTestSlider slider;
        const long long today = Secs(QDate::currentDate());
        QCOMPARE(slider.Axis().m_dMin, double(today - kHalfDay));
        QCOMPARE(slider.Span(), 86400.0);
        QCOMPARE(slider.ZoomLabel(), QStringLiteral("24h"));
        QCOMPARE(slider.AxisSeries()->m_nTickStep, 43200);
        QDateTime begin;
        QDateTime end;
        slider.GetTimeRange(begin, end);
        QCOMPARE(begin, QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(end, QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    }

    void shouldStartTheRangeAtTheFirstMomentOfItsDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("UTC") << QByteArray("UTC") << kDay;
        // On these days the clock jumps from 00:00 to 01:00, so the day starts at 01:00 and a time
        // built from 00:00 would not exist.
        QTest::newRow("Cairo, no 00:00") << QByteArray("Africa/Cairo") << QDate(2024, 4, 26);
        QTest::newRow("Santiago, no 00:00") << QByteArray("America/Santiago") << QDate(2024, 9, 8);
        QTest::newRow("Havana, no 00:00") << QByteArray("America/Havana") << QDate(2024, 3, 10);
    }
    void shouldStartTheRangeAtTheFirstMomentOfItsDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        // Given a slider on that day
        const ScopedTimeZone scoped(zone);
        // Declared after the zone, so the slider lives entirely within it and is gone before the
        // zone is restored.
        CTestSlider slider;
        slider.SetTimeRange(day, day);
        const QDateTime first = day.startOfDay();
        // Then the range runs from the day's first moment to the next day's
        QDateTime begin;
        QDateTime end;
        slider.GetTimeRange(begin, end);
        QCOMPARE(begin, first);
        // Counted back from the next day's first moment, because such a day has 23 hours and
        // adding 86399 seconds to its start would end in the next day.
        QCOMPARE(end, day.addDays(1).startOfDay().addSecs(-1));
        // The margin is elapsed seconds, not clock time, so it is the same half day next to a
        // clock change.
        QCOMPARE(slider.m_nMinTime, first.toSecsSinceEpoch() - kHalfDay);
        // And a play time of the day before stops at that first moment
        slider.OnPlayTime(uint(first.toSecsSinceEpoch() - 3600));
        QCOMPARE(slider.CurrentTime(), first);
        QCOMPARE(slider.Centre(), double(first.toSecsSinceEpoch()));
    }

    void shouldCentreOnThePlayTimeInTheRange_data()
    {
        QTest::addColumn<long long>("t");
        QTest::addColumn<long long>("centre");
        QTest::newRow("inside") << Secs(kDay, QTime(10, 0)) << Secs(kDay, QTime(10, 0));
        // Times before the range stop at its first moment.
        QTest::newRow("previous day") << Secs(kDay.addDays(-1), QTime(22, 0)) << Secs(kDay);
        // Times after it stop at the next day's 00:00, one second past the 23:59:59 that
        // GetTimeRange() reports as the end.
        QTest::newRow("past the range") << Secs(kDay.addDays(3)) << Secs(kDay.addDays(1));
    }
    void shouldCentreOnThePlayTimeInTheRange()
    {
        QFETCH(long long, t);
        QFETCH(long long, centre);
        auto slider = CreateSlider(false);
        QSignalSpy times(slider->View(), &CChartView::SignalCalenderTimeChanged);
        // The cast picks the overload for seconds; the other one takes a QDateTime.
        slider->OnPlayTime(uint(t));
        QCOMPARE(slider->Centre(), double(centre));
        QCOMPARE(slider->Span(), 86400.0);
        QCOMPARE(times.count(), 1);
        QCOMPARE(slider->CurrentTime(), QDateTime::fromSecsSinceEpoch(centre));
        QCOMPARE(slider->View()->m_strHoverText, QDateTime::fromSecsSinceEpoch(centre).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
        // The same time again, an invalid one or an invalid date-time change nothing
        slider->OnPlayTime(uint(t));
        // This is uint(-1), the largest 32-bit value, which is treated as no time at all.
        slider->OnPlayTime(4294967295u);
        slider->OnPlayTime(QDateTime());
        QCOMPARE(times.count(), 1);
    }

    void shouldIgnorePlayTimesWhileMoving()
    {
        auto slider = CreateSlider(false);
        slider->OnPlayTime(uint(Secs(kDay, QTime(10, 0))));
        slider->MoveRight();
        QVERIFY(slider->m_bMoving);
        // A move shifts the axis by half its span: 10:00 plus 12 hours is 22:00.
        QCOMPARE(slider->Centre(), double(Secs(kDay, QTime(22, 0))));
        // While a move is in progress play times are dropped, so playback does not pull the axis
        // away; OnSlotReleaseMove() lets them in again.
        slider->OnPlayTime(uint(Secs(kDay, QTime(6, 0))));
        QCOMPARE(slider->Centre(), double(Secs(kDay, QTime(22, 0))));
        slider->OnSlotReleaseMove();
        slider->OnPlayTime(uint(Secs(kDay, QTime(6, 0))));
        QCOMPARE(slider->Centre(), double(Secs(kDay, QTime(6, 0))));
        // Moves stop at the widened range
        for (int i = 0; i < 5; ++i)
            slider->MoveLeft();
        // With the centre at 6:00 the axis starts at 18:00 of the day before, and its lower bound
        // is noon of that day. Six hours are left, so the first move already hits the bound and
        // the others change nothing.
        QCOMPARE(slider->Axis().m_dMin, double(slider->m_nMinTime));
    }

    void shouldShowTheZoomTypesSpan_data()
    {
        QTest::addColumn<int>("dst");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("tickStep");
        QTest::addColumn<QString>("label");
        for (int dst : {0, 1, 2}) {
            // State 1 is a day of 23 hours and state 2 one of 25: 86400 minus or plus 3600
            // seconds.
            const double day = dst == 1 ? 82800 : (dst == 2 ? 90000 : 86400);
            QTest::addRow("dst %d, type 7", dst) << dst << 7 << day << 43200 << "24h";
            QTest::addRow("dst %d, type 9", dst) << dst << 9 << day << 7200 << "24h";
            // Spans shorter than a day are the same in each state.
            QTest::addRow("dst %d, type 10", dst) << dst << 10 << 43200.0 << 3600 << "12h";
            QTest::addRow("dst %d, type 14", dst) << dst << 14 << 720.0 << 60 << "12m";
            // Type 3 gets the span of a day and a tick step of -1.
            QTest::addRow("dst %d, type 3", dst) << dst << 3 << day << -1 << "24h";
        }
    }
    void shouldShowTheZoomTypesSpan()
    {
        QFETCH(int, dst);
        QFETCH(int, type);
        QFETCH(double, span);
        QFETCH(int, tickStep);
        QFETCH(QString, label);
        auto slider = CreateSlider(false);
        // Centred at noon, so even the 25 hour span stays within the bounds and is not shifted.
        slider->OnPlayTime(uint(Secs(kDay, QTime(12, 0))));
        slider->SetDSTState(CTimeSlider::DSTState(dst));
        slider->ShowZoomByType(type);
        QCOMPARE(slider->Span(), span);
        QCOMPARE(slider->AxisSeries()->m_nTickStep, tickStep);
        QCOMPARE(slider->ZoomLabel(), label);
    }

    void shouldKeepASpanInsideTheWidenedRange()
    {
        auto slider = CreateSlider(false);
        slider->SetZoom(13);
        slider->OnPlayTime(uint(Secs(kDay)));
        // The axis is centred exactly on the lower bound. A span of 3600 around it would begin
        // 1800 seconds too early, so it is shifted to start at the bound.
        slider->Axis().m_dMin = slider->m_nMinTime - 500.0;
        slider->Axis().m_dMax = slider->m_nMinTime + 500.0;
        slider->SetMinMaxBySpan(3600);
        QCOMPARE(slider->Axis().m_dMin, double(slider->m_nMinTime));
        // The same at the other end: here the axis has to finish at the upper bound.
        slider->Axis().m_dMin = slider->m_nMaxTime - 500.0;
        slider->Axis().m_dMax = slider->m_nMaxTime + 500.0;
        slider->SetMinMaxBySpan(3600);
        QCOMPARE(slider->Axis().m_dMax, double(slider->m_nMaxTime));
        // A span wider than the range starts at its lower bound
        slider->SetMinMaxBySpan(10 * 86400);
        QCOMPARE(slider->Axis().m_dMin, double(slider->m_nMinTime));
    }

    void shouldZoomBetweenTypes9And14()
    {
        auto slider = CreateSlider(false);
        slider->SetZoom(10);
        slider->OnSlotZoomIn();
        // Zooming in lowers the type number, and 9 shows 24 hours where 10 shows 12. Type 9 is the
        // lower stop, so the second call changes nothing.
        QCOMPARE(slider->m_nZoomType, 9);
        slider->OnSlotZoomIn();
        QCOMPARE(slider->m_nZoomType, 9);
        slider->SetZoom(13);
        slider->OnSlotZoomOut();
        slider->OnSlotZoomOut();
        // The first step goes from 13 to 14, the second finds 14 as the upper stop.
        QCOMPARE(slider->m_nZoomType, 14);
        QCOMPARE(slider->ZoomLabel(), QStringLiteral("12m"));
        // A wheel turn away from the user zooms in
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // An angle delta of 120 is one notch of a common wheel and moves by one type, from 14 to
        // 13.
        QCoreApplication::sendEvent(slider.get(), &wheel);
        QCOMPARE(slider->m_nZoomType, 13);
    }

    void shouldReturnToTheStoredZoomAtMaximumSize()
    {
        auto slider = CreateSlider();
        slider->ShowMaxsize();
        QVERIFY(slider->View()->m_pZoomInBtn->isVisible());
        // This is the zoom that has to survive the normal size. The normal size shows a full day
        // with 12 hour ticks, whatever is stored.
        slider->SetZoom(12);
        slider->OnPlayTime(uint(Secs(kDay, QTime(12, 0))));
        slider->ShowNormalSize();
        QCOMPARE(slider->Span(), 86400.0);
        QCOMPARE(slider->Centre(), double(Secs(kDay, QTime(12, 0))));
        QCOMPARE(slider->AxisSeries()->m_nTickStep, 43200);
        QVERIFY(slider->AxisSeries()->m_bCompact);
        QVERIFY(!slider->View()->m_pZoomInBtn->isVisible());
        // At normal size the plot reaches almost to the right edge; at maximum size the margin of
        // 100 keeps space beside it.
        QCOMPARE(slider->View()->m_nRightMargin, 8);
        slider->ShowMaxsize();
        // The stored type 12 is back, although the axis showed 24 hours in between.
        QCOMPARE(slider->ZoomLabel(), QStringLiteral("2h"));
        QCOMPARE(slider->View()->m_nRightMargin, 100);
    }

    void shouldClipSegmentsToTheRange()
    {
        auto slider = CreateSlider(false);
        const long long x0 = slider->m_nMinTime + kHalfDay; // the range's first moment on the axis
        // Runs from 20:00 the day before to 02:00 the day after, so both ends are cut and exactly
        // the day remains.
        slider->AddTime(QDateTime(kDay.addDays(-1), QTime(20, 0)), QDateTime(kDay.addDays(1), QTime(2, 0)),
            QBrush(Qt::green), QBrush(Qt::red), 2);
        // Lies wholly before the range and is dropped, so type 2 keeps a single item.
        slider->AddTime(QDateTime(kDay.addDays(-2), QTime(20, 0)), QDateTime(kDay.addDays(-2), QTime(22, 0)),
            QBrush(Qt::green), QBrush(), 2);
        QList<struTimeSliderData::TimeSegmentParam> segments;
        struTimeSliderData::TimeSegmentParam segment;
        segment.nStartTime = Secs(kDay, QTime(8, 0));
        segment.nEndTime = Secs(kDay, QTime(9, 30));
        segment.nRecordType = 3;
        segments << segment;
        // The list took a copy, so the same variable can be filled again. This segment starts a
        // day after the range ends and is dropped too.
        segment.nStartTime = Secs(kDay.addDays(2));
        segment.nEndTime = Secs(kDay.addDays(3));
        segments << segment;
        slider->AddTime(segments);

        const QVector<TimeRectItem> whole = slider->Rects()->m_hashItems.value(2);
        QCOMPARE(whole.size(), 1);
        // Items hold seconds as x and pixels as y. Seconds since 1970 fit the int of a QPoint for
        // this date.
        QCOMPARE(whole.at(0).ptTopLeft, QPoint(int(x0), 29));
        QCOMPARE(whole.at(0).ptBottomRight, QPoint(int(x0 + 86400), 36));
        const QVector<TimeRectItem> morning = slider->Rects()->m_hashItems.value(3);
        QCOMPARE(morning.size(), 1);
        QCOMPARE(morning.at(0).ptTopLeft.x(), int(x0 + 8 * 3600));
        // 9:30 is 9.5 hours, so 34200 seconds after the range's first moment.
        QCOMPARE(morning.at(0).ptBottomRight.x(), int(x0 + 9.5 * 3600));
        slider->Reset();
        QVERIFY(slider->Rects()->m_hashItems.value(2).isEmpty());
    }

    // A brush per segment from the host, through either call: one copy per distinct value.
    void shouldShareOneBrushPerDistinctValue()
    {
        auto slider = CreateSlider(false);
        // The first and third share their colour and differ in pattern, so comparing colours alone
        // would find two values instead of three.
        const QBrush brushes[] = {QBrush(Qt::green), QBrush(QColor(230, 74, 58)), QBrush(Qt::green, Qt::Dense4Pattern)};
        QList<struTimeSliderData::TimeSegmentParam> segments;
        for (int i = 0; i < 12; ++i) {
            const QDateTime start(kDay, QTime(i, 0));
            // Odd hours go through the single call and even hours through the list. Each brush is
            // built anew, so equal ones share nothing until the slider recognises them by value.
            if (i % 2) {
                slider->AddTime(start, start.addSecs(1800), QBrush(brushes[i % 3].color(), brushes[i % 3].style()),
                    QBrush(), 1);
            } else {
                struTimeSliderData::TimeSegmentParam segment;
                segment.nStartTime = start.toSecsSinceEpoch();
                segment.nEndTime = segment.nStartTime + 1800;
                segment.nRecordType = 1;
                segment.brushFill = QBrush(brushes[i % 3].color(), brushes[i % 3].style());
                segments << segment;
            }
        }
        slider->AddTime(segments);
        const QVector<TimeRectItem> items = slider->Rects()->m_hashItems.value(1);
        QCOMPARE(items.size(), 12);
        const long long x0 = slider->m_nMinTime + kHalfDay;
        // The list is added after the single segments, so items are not in order of time. The hour
        // is worked out from x: an item 18000 seconds after x0 is hour 5 and must have brush 5 % 3
        // = 2.
        for (const TimeRectItem& item : items)
            QCOMPARE(item.brush, brushes[int((item.ptTopLeft.x() - x0) / 3600) % 3]);
        QCOMPARE(TimelineData::BrushCopies({slider->Rects()}).size(), 3);
    }

    void shouldRenderOncePerPassOfTheEventLoop()
    {
        auto slider = CreateSlider();
        // SignalMove stands for a render here. The spy comes after CreateSlider() has processed
        // the first one, so counting starts at 0.
        QSignalSpy renders(slider->View(), &CChartView::SignalMove);
        for (int hour = 1; hour < 20; ++hour)
            slider->OnPlayTime(uint(Secs(kDay, QTime(hour, 0))));
        QCoreApplication::processEvents();
        // Nineteen play times in a row lead to one render, with the last of them on the axis.
        QCOMPARE(renders.count(), 1);
        slider->OnPlayTime(uint(Secs(kDay, QTime(21, 0))));
        QCoreApplication::processEvents();
        QCOMPARE(renders.count(), 2);
    }

    void shouldStopADragInsideTheRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("inset"); // how far inside the range's end the centre stops
        QTest::newRow("zoom 14") << 14 << 210;
        QTest::newRow("zoom 13") << 13 << 0;
    }
    void shouldStopADragInsideTheRange()
    {
        QFETCH(int, type);
        QFETCH(int, inset);
        auto slider = CreateSlider();
        slider->SetZoom(type);
        // From 23:50 the range's end is 600 seconds away, close enough for the drag of 570 pixels
        // below to run into the stop.
        slider->OnPlayTime(uint(Secs(kDay, QTime(23, 50))));
        QCoreApplication::processEvents();
        QWidget* view = slider->View();
        QSignalSpy clicks(slider.get(), &CSingleTimeSlider::SignalMouseClick);
        // When the user drags the view far to the left (later in time)
        Hover(view, QPoint(600, 30));
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(600, 30));
        // The open hand is there from the press on and must be gone after the release.
        QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
        MoveOn(view, QPoint(30, 30));
        // Then the centre stops inside the range's end
        const double end = double(Secs(kDay.addDays(1)));
        QCOMPARE(slider->Centre(), end - inset);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        // Letting go after a drag reports the time at the centre through the same signal as a
        // click, not the time under the pointer.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).value<time_t>(), time_t(end - inset));
        QVERIFY(view->cursor().shape() != Qt::OpenHandCursor);
    }

    void shouldSeekOnClicksInTheGroove_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("seeks");
        // The first two points differ only in height, the third only in x, so each miss has a
        // single cause.
        QTest::newRow("in the groove") << QPoint(400, 30) << true;
        QTest::newRow("below the groove") << QPoint(400, 40) << false;
        QTest::newRow("in the margin") << QPoint(10, 30) << false;
    }
    void shouldSeekOnClicksInTheGroove()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, seeks);
        auto slider = CreateSlider();
        slider->OnPlayTime(uint(Secs(kDay, QTime(12, 0))));
        QCoreApplication::processEvents();
        QSignalSpy clicks(slider.get(), &CSingleTimeSlider::SignalMouseClick);
        QWidget* view = slider->View();
        Hover(view, pos);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(clicks.count(), seeks ? 1 : 0);
        if (!seeks)
            return;
        const QRect plot = slider->View()->m_rcPlot;
        // Maps the pixel to a time in proportion to the plot's width. With noon in the centre the
        // axis starts at 00:00, so a point a quarter of the way across would be 6:00. The signal
        // carries whole seconds, hence the cut to time_t.
        const double value = double(pos.x() - plot.left()) * slider->Span() / (plot.width()) + slider->Axis().m_dMin;
        QCOMPARE(clicks.at(0).at(0).value<time_t>(), time_t(value));
    }

    void shouldShowTheTimeUnderTheMouse()
    {
        auto slider = CreateSlider();
        slider->OnPlayTime(uint(Secs(kDay, QTime(12, 0))));
        QCoreApplication::processEvents();
        QWidget* view = slider->View();
        const QRect plot = slider->View()->m_rcPlot;
        // No button is held, so this is hovering and not a drag.
        QMouseEvent move(QEvent::MouseMove, plot.center(), view->mapToGlobal(plot.center()), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        auto* text = static_cast<CMouseTextSeries*>(slider->View()->GetSeriesByType(2));
        // A pixel stands for at least 86400 / 800 = 108 seconds, so the tolerance of 200 is less
        // than two pixels and absorbs the rounding of center().
        QVERIFY(qAbs(text->m_dValue - slider->Centre()) < 200);
        QCOMPARE(text->m_strText, QDateTime::fromSecsSinceEpoch(qint64(text->m_dValue)).toString(QStringLiteral("hh:mm:ss")));
    }

    void shouldDelayTheLeave()
    {
        auto slider = CreateSlider();
        QWidget* view = slider->View();
        QSignalSpy entered(slider.get(), &CTimeSlider::SignalMouseEnter);
        QSignalSpy left(slider.get(), &CTimeSlider::SignalMouseLeave);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &enter);
        // Entering is signalled through the event loop and not within the event itself.
        QCOMPARE(entered.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(entered.count(), 1);
        // Leaving and coming back at once signals nothing
        QCoreApplication::sendEvent(view, &leave);
        QCoreApplication::sendEvent(view, &enter);
        // Waits longer than the delay, so a leave that the second Enter had not cancelled would
        // have been signalled by now.
        QTest::qWait(kLeaveDelay + 100);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 0);
        QCoreApplication::sendEvent(view, &leave);
        QCOMPARE(left.count(), 0);
        // Polls until the signal arrives and gives it up to 1500 ms, so a slow machine does not
        // fail the test.
        QTRY_COMPARE_WITH_TIMEOUT(left.count(), 1, kLeaveDelay * 3);
    }

private:
    // Set in initTestCase() and released with the test object, after the last test.
    std::unique_ptr<ScopedTimeZone> m_zone;
};

// Makes this a test program of its own with its own main(); the moc output below belongs to the
// class declared in this .cpp.
QTEST_MAIN(tst_SingleTimeSlider)

#include "tst_SingleTimeSlider.moc"
