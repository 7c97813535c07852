/*
 * Drives a multi-row time slider and checks its rows, tags, locks, filters, scrolling, play time
 * and mouse handling. A test usually gets a shown slider covering the single day kDay from
 * CreateSlider, feeds it segments built by Make, and reads the outcome from signals or from the
 * chart view and series that CTestSlider exposes. Times are seconds since the epoch computed in
 * local time, so initTestCase fixes the time zone before the other tests run. Vertical positions
 * follow one layout: 24 pixels above the rows, then 20 for each row.
 */
#include "timeline/AxisSeries.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/MultiChartView.h"
#include "timeline/MultiTimeSlider.h"
#include "timeline/TagLockEditSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/TimeRectSeries.h"
#include "timeline/TimeSliderFilterPopup_p.h"
#include "controls/CheckBox.h"
#include "controls/ScrollBar.h"
#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"

#include "PlatformNoise.h"
#include "ScopedTimeZone.h"
#include "TimelineData.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include <memory>

using namespace TalvoGUIToolkit;
using Segment = struTimeSliderData::TimeSegmentParam;

namespace {

// Added to m_nMinTime, this gives the x coordinate of midnight at the start of the range's first
// day, in seconds.
constexpr int kHalfDay = 43200;
// Serves as both first and last day of the range, so segments reaching into a neighbouring day
// show how clipping works.
const QDate kDay(2024, 5, 10);

// The using declarations let tests read and set the slider's internals directly. The helpers below
// hide the casts from base types to the concrete view and series.
class CTestSlider : public CMultiTimeSlider
{
public:
    using CMultiTimeSlider::CMultiTimeSlider;
    using CMultiTimeSlider::m_listLevels;
    using CMultiTimeSlider::m_nRowCount;
    using CMultiTimeSlider::m_pFilterPopup;
    using CMultiTimeSlider::m_pScrollBar;
    using CTimeSlider::m_nMinTime;
    using CTimeSlider::m_nZoomType;

    // The cast is unchecked and relies on a multi-row slider having created a CMultiChartView.
    CMultiChartView* View() const { return static_cast<CMultiChartView*>(m_pChartView); }
    // Tests use the index in the returned list as the row number, so the view must hand out its
    // series in row order.
    QVector<CTimeRectSeries*> Rows() const
    {
        QVector<CChartSeries*> list;
        m_pChartView->GetTimeRectSeriesList(list);
        QVector<CTimeRectSeries*> rows;
        for (CChartSeries* series : list)
            rows.append(static_cast<CTimeRectSeries*>(series));
        return rows;
    }
    // Converts with the axis as it is now. After scrolling, zooming or a new play time the pixel
    // for the same moment differs, so call it again instead of keeping the result.
    int X(long long moment) const { return m_pChartView->m_xAxis.ValueToPixel(double(moment)); }
    // Sends the render event instead of posting it, so whatever is computed while drawing, such as
    // the rectangles of the edit handles, is ready on return.
    void Render()
    {
        QEvent render(QEvent::User);
        QCoreApplication::sendEvent(m_pChartView, &render);
    }
};

// QDateTime without a time spec means local time, which is why results depend on the zone set in
// initTestCase.
long long Secs(const QDate& date, const QTime& time = QTime(0, 0))
{
    return QDateTime(date, time).toSecsSinceEpoch();
}

// Defaults suit tests that care only about the times: type 0, id 0 and a solid green brush. Tests
// on types, clicks or brushes override what they need.
Segment Make(long long start, long long end, int type = 0, quint64 id = 0)
{
    Segment segment;
    segment.nId = id;
    segment.nStartTime = start;
    segment.nEndTime = end;
    segment.brushFill = QBrush(Qt::green);
    segment.nRecordType = type;
    return segment;
}

// Sets size and range before showing. Events still queued are processed before returning, so
// renders posted during set-up do not leak into a test's own counts. The result is null if the
// window is not exposed in time.
std::unique_ptr<CTestSlider> CreateSlider(const QSize& size = QSize(800, 120))
{
    auto slider = std::make_unique<CTestSlider>();
    slider->resize(size);
    slider->SetTimeRange(kDay, kDay);
    slider->show();
    if (!QTest::qWaitForWindowExposed(slider.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return slider;
}

// QTest::mouseClick delivers events without moving the system cursor. The cursor is moved as well,
// so code that asks QCursor::pos() sees the same place as code that reads the event.
void Click(QWidget* widget, const QPoint& pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

} // namespace

class tst_MultiTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        // Kept in a member so that the zone outlasts this function. Sums such as x0 + 86400 for
        // the end of a day hold only where no clock change makes a day shorter or longer.
        m_zone = std::make_unique<ScopedTimeZone>(ScopedTimeZone::kWithoutDst);
    }

    // One row gives a height of 24 + 20 = 44, and the vertical axis ends at the same value.
    // Zooming in from type 9 leaves it at 9.
    void shouldStartWithOneRowAtZoom9()
    {
        CTestSlider slider;
        QCOMPARE(slider.m_nZoomType, 9);
        QCOMPARE(slider.Rows().size(), 1);
        QCOMPARE(slider.GetHintHeight(), 44);
        QCOMPARE(slider.View()->m_yAxis.m_dMax, 44.0);
        QVERIFY(slider.View()->m_pCalendarBtn->isHidden());
        QCOMPARE(slider.Rows().at(0)->m_listFilter, QList<int>{-1});
        slider.OnSlotZoomIn();
        QCOMPARE(slider.m_nZoomType, 9);
    }

    void shouldFillOnlyExistingRows()
    {
        auto slider = CreateSlider();
        // Runs from 22:00 the day before to 01:00 the day after. The range is one day, so the
        // stored item must be clipped to exactly that day, from x0 to x0 + 86400.
        QVector<Segment> segments{Make(Secs(kDay.addDays(-1), QTime(22, 0)), Secs(kDay.addDays(1), QTime(1, 0)), 2)};
        slider->AddTime(segments, 1);
        // Row 1 does not exist yet, so the segments are dropped. They neither create the row nor
        // land in row 0.
        QVERIFY(slider->Rows().at(0)->m_hashItems.isEmpty());
        slider->SetTimeSliderCount(2);
        slider->AddTime(segments, 1);
        const QVector<TimeRectItem> items = slider->Rows().at(1)->m_hashItems.value(2);
        QCOMPARE(items.size(), 1);
        const int x0 = int(slider->m_nMinTime + kHalfDay);
        // Row 1 lies one row height below the first: its top is 24 + 20 = 44 and its bottom 24 +
        // 40 = 64.
        QCOMPARE(items.at(0).ptTopLeft, QPoint(x0, 24 + 20));
        QCOMPARE(items.at(0).ptBottomRight, QPoint(x0 + 86400, 24 + 40));
        // A second call replaces the row's segments; unknown types are dropped
        QVector<Segment> second{Make(Secs(kDay, QTime(8, 0)), Secs(kDay, QTime(9, 0)), 1), Make(Secs(kDay), Secs(kDay, QTime(1, 0)), 7)};
        slider->AddTime(second, 1);
        QVERIFY(slider->Rows().at(1)->m_hashItems.value(2).isEmpty());
        QCOMPARE(slider->Rows().at(1)->m_hashItems.value(1).size(), 1);
        QVERIFY(!slider->Rows().at(1)->m_hashItems.contains(7));
    }

    // Tags are appended without looking for duplicates, so the same list added twice gives two
    // records. Tags occupy y 12 to 28 and locks y 30 to 44, the bands that the click test aims at.
    void shouldKeepEveryTagAndSignalEveryLockUpdate()
    {
        auto slider = CreateSlider();
        QVector<Segment> tags{Make(Secs(kDay, QTime(8, 0)), Secs(kDay, QTime(8, 5)), 0, 1)};
        slider->AddTag(tags);
        slider->AddTag(tags);
        QVector<RecordDataTag> records;
        slider->GetTagRecordData(records);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).ptStart.y(), 12);
        QCOMPARE(records.at(0).ptEnd.y(), 28);
        QSignalSpy updates(slider.get(), &CMultiTimeSlider::SignalUpadteLockFile);
        QVector<Segment> none;
        // Even an empty list sends the update signal, so a listener learns of the call when there
        // is nothing to add.
        slider->AddLock(none);
        QCOMPARE(updates.count(), 1);
        QVector<Segment> locks{Make(Secs(kDay, QTime(9, 0)), Secs(kDay, QTime(9, 5)), 0, 2)};
        slider->AddLock(locks);
        // The vector still holds the two tags from before; a size of 1 afterwards shows that the
        // getter replaces its contents instead of appending.
        slider->GetLockRecordData(records);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.at(0).ptStart.y(), 30);
        QCOMPARE(records.at(0).ptEnd.y(), 44);
        slider->ClearTag();
        slider->GetTagRecordData(records);
        QVERIFY(records.isEmpty());
    }

    // The second call with 100 must not add another batch on top of the first. At the cap the axis
    // ends at 24 + 64 * 20 = 1304.
    void shouldCapTheRowsAt64()
    {
        CTestSlider slider;
        slider.SetTimeSliderCount(100);
        slider.SetTimeSliderCount(100);
        QCOMPARE(slider.Rows().size(), 64);
        QCOMPARE(slider.m_nRowCount, 64);
        QCOMPARE(slider.View()->m_yAxis.m_dMax, 1304.0);
        // Lowering removes none
        slider.SetTimeSliderCount(3);
        QCOMPARE(slider.Rows().size(), 64);
        // Although 64 row series remain, the axis follows the requested count: 24 + 3 * 20 = 84.
        QCOMPARE(slider.View()->m_yAxis.m_dMax, 84.0);
    }

    // Six rows need 24 + 6 * 20 = 144 pixels, and a slider 100 high leaves 98 for the plot, so the
    // bar can travel 46. Scrolling shifts both axis limits by the bar's value. With two rows the
    // content is 64 high and fits, so the bar disappears.
    void shouldScrollTheRows()
    {
        auto slider = CreateSlider(QSize(800, 100));
        slider->SetTimeSliderCount(6);
        QVERIFY(slider->m_pScrollBar->isVisible());
        QCOMPARE(slider->m_pScrollBar->minimum(), 0);
        QCOMPARE(slider->m_pScrollBar->maximum(), 46);
        slider->m_pScrollBar->setValue(30);
        QCOMPARE(slider->View()->m_yAxis.m_dMin, 30.0);
        QCOMPARE(slider->View()->m_yAxis.m_dMax, 30.0 + 144);
        slider->SetTimeSliderCount(2);
        QVERIFY(!slider->m_pScrollBar->isVisible());
    }

    void shouldUnscrollWhenTheRowsFit()
    {
        // Given scrolled rows
        auto slider = CreateSlider(QSize(800, 100));
        slider->SetTimeSliderCount(6);
        slider->m_pScrollBar->setValue(30);
        // When the slider grows until they fit
        slider->resize(800, 300);
        QCoreApplication::processEvents();
        // Then the bar hides and the rows start at the top again
        QVERIFY(!slider->m_pScrollBar->isVisible());
        // Hiding the bar alone would not be enough: with its value left at 30 the first rows would
        // stay above the plot, with no bar to bring them back.
        QCOMPARE(slider->m_pScrollBar->value(), 0);
        QCOMPARE(slider->View()->m_yAxis.m_dMin, 0.0);
        QCOMPARE(slider->View()->m_yAxis.m_dMax, 144.0);
    }

    // The view scrolls only when the asked row is out of sight. At 140 it shows about 140 to 238.
    // Row 8, from 184 to 204, is already inside and changes nothing, while row 2, from 64 to 84,
    // lies above and takes the bar back to 0.
    void shouldShowTheAskedRow()
    {
        auto slider = CreateSlider(QSize(800, 100));
        slider->SetTimeSliderCount(20);
        slider->SetShowIndex(10);
        QCOMPARE(slider->m_pScrollBar->value(), 140);
        slider->SetShowIndex(8);
        QCOMPARE(slider->m_pScrollBar->value(), 140);
        slider->SetShowIndex(2);
        QCOMPARE(slider->m_pScrollBar->value(), 0);
    }

    void shouldFilterRecordTypes()
    {
        auto slider = CreateSlider();
        slider->ClearTimeLevel();
        QVERIFY(slider->Rows().at(0)->m_listFilter.isEmpty());
        // AddTimeLevel gives the filter pop-up a box for the level, while AddTimeLevels puts the
        // level numbers into the rows' filter lists.
        slider->AddTimeLevel(QIcon(), QStringLiteral("Normal"), 0);
        slider->AddTimeLevel(QIcon(), QStringLiteral("Motion"), 1);
        slider->AddTimeLevels({0, 1});
        QCOMPARE(slider->Rows().at(0)->m_listFilter, (QList<int>{0, 1}));
        // The argument lists the levels to hide, not those to show. An empty list therefore leaves
        // both levels in the rows' filter.
        slider->SetFilteredLevels({});
        QCOMPARE(slider->Rows().at(0)->m_listFilter, (QList<int>{0, 1}));
        QSignalSpy filters(slider.get(), &CMultiTimeSlider::SignalFilterTriggered);
        slider->SetFilteredLevels({1});
        QCOMPARE(slider->Rows().at(0)->m_listFilter, QList<int>{0});
        // The map goes from check box to level, hence the reverse lookup with key() to find the
        // box of level 1.
        QVERIFY(!slider->m_pFilterPopup->m_mapLevelBoxes.key(1)->isChecked());
        // The pop-up's own apply reaches the host
        QCoreApplication::processEvents();
        // One call gives one signal even after the event loop has run. It carries the hidden
        // levels, not the ones that remain visible.
        QCOMPARE(filters.count(), 1);
        QCOMPARE(filters.last().at(0).value<QList<int>>(), QList<int>{1});
        slider->RemoveTimeByTimeLevel(0, 0);
        QVERIFY(slider->m_listLevels.isEmpty());
    }

    void shouldApplyFilteredLevelsWhenCalled()
    {
        // Given two levels with boxes, both shown
        auto slider = CreateSlider();
        slider->ClearTimeLevel();
        slider->AddTimeLevel(QIcon(), QStringLiteral("Normal"), 0);
        slider->AddTimeLevel(QIcon(), QStringLiteral("Motion"), 1);
        slider->AddTimeLevels({0, 1});
        QSignalSpy filters(slider.get(), &CMultiTimeSlider::SignalFilterTriggered);
        // When the host filters one out and then adds another level
        slider->SetFilteredLevels({1});
        QCOMPARE(filters.count(), 1);
        QCOMPARE(filters.at(0).at(0).value<QList<int>>(), QList<int>{1});
        // One of the two level boxes is now clear, so the box for all of them is neither fully
        // checked nor unchecked.
        QCOMPARE(slider->m_pFilterPopup->m_pAllCheckBox->checkState(), Qt::PartiallyChecked);
        // Added before the event loop runs. Had the filtering been left queued, it would run in
        // processEvents and put the rows back to {0}, losing level 3.
        slider->AddTimeLevels({3});
        QCoreApplication::processEvents();
        // Then nothing applied later overwrites the added level
        QCOMPARE(slider->Rows().at(0)->m_listFilter, (QList<int>{0, 3}));
        QCOMPARE(filters.count(), 1);
    }

    // Without a play time a click has no moment to report and stays silent. Once one is set, a
    // single click sends both overloads of the signal, and the time they carry is the play time
    // just set.
    void shouldNotSeekBeforeAnyPlayTime()
    {
        auto slider = CreateSlider();
        QSignalSpy clicks(slider.get(), qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick));
        Click(slider.get(), QPoint(400, 60));
        QCOMPARE(clicks.count(), 0);
        slider->OnPlayTime(uint(Secs(kDay, QTime(12, 0))));
        QSignalSpy both(slider.get(), qOverload<int, time_t>(&CMultiTimeSlider::SignalMouseClick));
        Click(slider.get(), QPoint(400, 60));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).value<time_t>(), time_t(Secs(kDay, QTime(12, 0))));
        QCOMPARE(both.count(), 1);
        QCOMPARE(both.at(0).at(0).toInt(), 0);
    }

    void shouldReportTagAndLockClicks_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<int>("startHour"); // a negative hour starts the day before
        QTest::newRow("tag") << false << 10;
        QTest::newRow("lock") << true << 10;
        QTest::newRow("tag left of the view") << false << -2;
    }
    void shouldReportTagAndLockClicks()
    {
        QFETCH(bool, lock);
        QFETCH(int, startHour);
        auto slider = CreateSlider();
        slider->SetSpanType(TimeSlider1Hour);
        // Left of the view: the record starts (clipped to the range) at 00:00, the view at 00:30
        slider->OnPlayTime(uint(Secs(kDay, QTime(startHour < 0 ? 1 : startHour, 10))));
        // A startHour of -2 gives 22:00 the evening before, since the hours are subtracted from
        // midnight. That record ends at 01:50, so it crosses the left edge of the view.
        const long long start = startHour < 0 ? Secs(kDay) + startHour * 3600 : Secs(kDay, QTime(startHour, 0));
        QVector<Segment> records{Make(start, Secs(kDay, QTime(startHour < 0 ? 1 : startHour, 50)), 0, 42)};
        if (lock)
            slider->AddLock(records);
        else
            slider->AddTag(records);
        slider->Render();
        const double min = slider->View()->m_xAxis.m_dMin;
        // Aims one pixel inside the visible part of the record: right of its start, or right of
        // the view's left edge when the start lies further left. The y of 35 falls in the lock
        // band and 15 in the tag band.
        const QPoint pos(qMax(slider->X(start), slider->X(qint64(min))) + 1, lock ? 35 : 15);
        QSignalSpy tags(slider.get(), &CMultiTimeSlider::SignalTagClicked);
        QSignalSpy locks(slider.get(), &CMultiTimeSlider::SignalLockClicked);
        QSignalSpy clicks(slider.get(), qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick));
        Click(slider.get(), pos);
        // The spy for the clicked kind must fire once with the position and id 42, and the other
        // must stay at 0. The ordinary click signal is sent as well, so hitting a record does not
        // swallow it.
        QSignalSpy& spy = lock ? locks : tags;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toPoint(), pos);
        QCOMPARE(spy.at(0).at(1).value<size_t>(), size_t(42));
        QCOMPARE((lock ? tags : locks).count(), 0);
        QCOMPARE(clicks.count(), 1);
    }

    void shouldDragTheEditHandlesWithinTheRange()
    {
        auto slider = CreateSlider();
        slider->SetSpanType(TimeSlider2Hours);
        slider->OnPlayTime(uint(Secs(kDay, QTime(12, 0))));
        slider->SetTagLockEditShow(true);
        slider->SetTagLockTimeRange(QDateTime(kDay, QTime(11, 40)), QDateTime(kDay, QTime(12, 20)), true);
        auto* edit = static_cast<CTagLockEditSeries*>(slider->View()->GetSeriesByType(8));
        edit->m_vecX[0] = Secs(kDay, QTime(12, 0));
        slider->Render();
        // The handle has a rectangle only once it has been drawn, so the render above has to come
        // before its centre is used.
        QVERIFY(!edit->m_rcLeftHandle.isNull());
        QSignalSpy changes(slider.get(), &CMultiTimeSlider::SignalTagLockTimeRangeChanged);
        QSignalSpy clicks(slider.get(), qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick));
        const QPoint handle = edit->m_rcLeftHandle.center();
        QCursor::setPos(slider->mapToGlobal(handle));
        QTest::mousePress(slider.get(), Qt::LeftButton, Qt::NoModifier, handle);
        QCOMPARE(slider->View()->cursor().shape(), Qt::SizeHorCursor);
        // Moving the start handle earlier changes the start
        const QPoint earlier(slider->X(Secs(kDay, QTime(11, 30))), handle.y());
        // A move is caused by no button, hence NoButton, while the held left button goes into the
        // button state. That state is what tells a drag from plain hovering.
        QMouseEvent move(QEvent::MouseMove, earlier, slider->mapToGlobal(earlier), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider.get(), &move);
        QCOMPARE(changes.count(), 1);
        QVERIFY(changes.at(0).at(1).toBool());
        // Two hours over some 700 pixels make about 10 seconds a pixel, so the dragged time can
        // only be near 11:30. The limit of 30 seconds allows for that rounding.
        QVERIFY(qAbs(qint64(edit->m_nEditStart) - Secs(kDay, QTime(11, 30))) < 30);
        // Past the end it stops: no change, no signal
        const QPoint past(slider->X(Secs(kDay, QTime(12, 40))), handle.y());
        QMouseEvent far(QEvent::MouseMove, past, slider->mapToGlobal(past), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider.get(), &far);
        QCOMPARE(changes.count(), 1);
        QTest::mouseRelease(slider.get(), Qt::LeftButton, Qt::NoModifier, past);
        QCOMPARE(clicks.count(), 0); // a handle drag does not seek
    }

    void shouldCentreOnAForcedPlayTime()
    {
        auto slider = CreateSlider();
        slider->SetSpanType(TimeSlider1Hour);
        slider->SetPlayTime(0, uint(Secs(kDay, QTime(12, 0))), false);
        // The middle of the axis limits is the moment the view is centred on. It is kept for the
        // comparisons below.
        const double centre = (slider->View()->m_xAxis.m_dMin + slider->View()->m_xAxis.m_dMax) / 2;
        QCOMPARE(centre, double(Secs(kDay, QTime(12, 0))));
        // The user scrolls away; the same play time forced brings the view back
        for (int i = 0; i < 8; ++i)
            slider->MoveRight(); // 2400 s on: 12:00 leaves the view
        slider->OnSlotReleaseMove();
        // Without force, an unchanged play time does not pull the view away from where the user
        // scrolled it. The same call with true does.
        slider->SetPlayTime(0, uint(Secs(kDay, QTime(12, 0))), false);
        QVERIFY((slider->View()->m_xAxis.m_dMin + slider->View()->m_xAxis.m_dMax) / 2 != centre);
        slider->SetPlayTime(0, uint(Secs(kDay, QTime(12, 0))), true);
        QCOMPARE((slider->View()->m_xAxis.m_dMin + slider->View()->m_xAxis.m_dMax) / 2, centre);
        // The largest 32-bit unsigned value is ignored even when forced, so the view stays centred
        // on noon.
        slider->SetPlayTime(0, 4294967295u, true);
        QCOMPARE((slider->View()->m_xAxis.m_dMin + slider->View()->m_xAxis.m_dMax) / 2, centre);
    }

    void shouldRenderOnceForManyRows()
    {
        auto slider = CreateSlider();
        slider->SetTimeSliderCount(64);
        // Handles what creating the rows has queued, so the spy set up next counts only the
        // renders caused by AddTime.
        QCoreApplication::processEvents();
        // The view sends SignalMove once per render, so the spy serves as a render counter.
        QSignalSpy renders(slider->View(), &CChartView::SignalMove);
        QMap<unsigned int, QVector<Segment>> rows;
        for (unsigned int row = 0; row < 64; ++row)
            rows[row] = {Make(Secs(kDay, QTime(1, 0)), Secs(kDay, QTime(2, 0)))};
        // Passing all rows in one map lets the slider ask for a single render at the end, where
        // filling 64 rows separately could ask for one each.
        slider->AddTime(rows);
        QCoreApplication::processEvents();
        QCOMPARE(renders.count(), 1);
    }

    // Hosts make a brush per segment: the rows keep one copy per distinct value, and a row replaced
    // or refilled gets the values it is given.
    void shouldShareOneBrushPerDistinctValue()
    {
        auto slider = CreateSlider();
        slider->SetTimeSliderCount(2);
        // Gives three values in turn: green, a patterned brush and a solid one of the same colour,
        // so comparing colours alone would wrongly merge the last two. In pass 1 blue takes the
        // place of green.
        const auto brushOf = [](int i, int pass) {
            if (pass == 1 && i % 3 == 0)
                return QBrush(Qt::blue);
            return i % 3 == 0 ? QBrush(Qt::green)
                : i % 3 == 1  ? QBrush(QColor(230, 74, 58), Qt::Dense4Pattern)
                              : QBrush(QColor(230, 74, 58));
        };
        const long long start = Secs(kDay, QTime(1, 0));
        // Twelve segments of 300 s, one every 600 s. Their types alternate between 0 and 1, so
        // equal brushes end up in different lists of the row.
        const auto segmentsOf = [&](int pass) {
            QVector<Segment> segments;
            for (int i = 0; i < 12; ++i) {
                Segment segment = Make(start + i * 600, start + i * 600 + 300, i % 2);
                segment.brushFill = brushOf(i, pass);
                segments << segment;
            }
            return segments;
        };
        // Works out from an item's x which segment it came from: an offset of 3000 s gives 3000 /
        // 600 = 5. Its brush can then be compared whatever the hash order, and the count of 12
        // catches items that were lost.
        const auto check = [&](int row, int pass) {
            const long long first = slider->m_nMinTime + kHalfDay + (start - Secs(kDay));
            int count = 0;
            for (const QVector<TimeRectItem>& items : slider->Rows().at(row)->m_hashItems) {
                for (const TimeRectItem& item : items) {
                    const int i = int((item.ptTopLeft.x() - first) / 600);
                    if (item.brush != brushOf(i, pass))
                        return false;
                    ++count;
                }
            }
            return count == 12;
        };

        QVector<Segment> row0 = segmentsOf(0);
        slider->AddTime(row0, 0);
        // Row 1 goes through the overload that takes a map, so the copies must be shared between
        // both ways of adding segments.
        QMap<unsigned int, QVector<Segment>> rows{{1u, segmentsOf(0)}};
        slider->AddTime(rows);
        QVERIFY(check(0, 0));
        QVERIFY(check(1, 0));
        QCOMPARE(TimelineData::BrushCopies(slider->Rows()).size(), 3);

        QVector<Segment> replaced = segmentsOf(1);
        slider->AddTime(replaced, 0);
        QVERIFY(check(0, 1));
        QVERIFY(check(1, 0));
        // Row 0 now holds blue and row 1 still green. With the patterned and the solid brush
        // common to both, four values remain.
        QCOMPARE(TimelineData::BrushCopies(slider->Rows()).size(), 4);

        slider->ClearAllTimeRectSeries();
        slider->AddTime(replaced, 1);
        QVERIFY(check(1, 1));
        // After clearing, only the refilled row counts, and the green that nothing uses any more
        // must be gone.
        QCOMPARE(TimelineData::BrushCopies(slider->Rows()).size(), 3);
    }

    // A colour per segment: the second row shares the first row's copies, however many there are.
    void shouldShareBrushesAcrossRowsOfManyValues()
    {
        auto slider = CreateSlider();
        slider->SetTimeSliderCount(2);
        const long long start = Secs(kDay, QTime(1, 0));
        QVector<Segment> segments;
        for (int i = 0; i < 300; ++i) {
            Segment segment = Make(start + i * 60, start + i * 60 + 30, i % 5);
            // The product i * 97 reaches at most 29003, which fits into the colour bits, so the
            // 300 colours all differ.
            segment.brushFill = QBrush(QColor::fromRgb(QRgb(0xff000000 | uint(i * 97))));
            segments << segment;
        }
        slider->AddTime(segments, 0);
        QVector<Segment> copies = segments;
        // Rebuilds each brush from its colour, because a copied QBrush would share its data
        // already and prove nothing about the slider's own sharing.
        for (Segment& segment : copies)
            segment.brushFill = QBrush(segment.brushFill.color());
        slider->AddTime(copies, 1);
        QCOMPARE(TimelineData::BrushCopies(slider->Rows()).size(), 300);
        // Types repeat every five segments, so type 3 holds the segments 3, 8, 13 and so on, and
        // its item at index 2 is segment 13.
        QCOMPARE(slider->Rows().at(1)->m_hashItems.value(3).at(2).brush, segments.at(13).brushFill);
    }

    void shouldKeepTheBandClearOfItsZoomControls()
    {
        // Given a shown slider with its time axis
        auto slider = CreateSlider();
        CMultiChartView* view = slider->View();
        const QRect zoomIn = view->findChild<CToolButton*>(QStringLiteral("ZoomInBtn"))->geometry();
        const QRect zoomOut = view->findChild<CToolButton*>(QStringLiteral("ZoomOutBtn"))->geometry();
        const QRect label = view->m_pZoomLabel->geometry();
        // Then the buttons leave the zoom label whole
        QVERIFY(!zoomIn.intersects(label));
        QVERIFY(!zoomOut.intersects(label));
        for (const char* text : {"24h", "12m"})
            QVERIFY(label.width() >= view->m_pZoomLabel->fontMetrics().tightBoundingRect(QLatin1String(text)).width());
        // And the text of a tick at the plot's right end, drawn right of its tick, ends left of them
        const auto* axis = static_cast<CAxisSeries*>(view->GetSeriesByType(1));
        // Takes the worst case, a tick on the plot's last pixel: its text starts 2 pixels to the
        // right and runs on for the full width of "00:00" in the axis font.
        const int textRight = view->m_rcPlot.right() + 2 + QFontMetrics(axis->m_fontLabel).horizontalAdvance(QStringLiteral("00:00"));
        QVERIFY(textRight < zoomIn.left());
    }

    // SetChartName inserts instead of replacing: "x" at index 1 pushes "b" to index 2. An index
    // beyond the end, such as 99, appends the name without padding the list.
    void shouldStoreRowNames()
    {
        CTestSlider slider;
        slider.SetChartNames({QStringLiteral("a"), QStringLiteral("b")});
        slider.SetChartName(1, QStringLiteral("x"));
        slider.SetChartName(99, QStringLiteral("z"));
        auto* background = static_cast<CBackGroundSeries*>(slider.View()->GetSeriesByType(0));
        QCOMPARE(background->m_listNames, (QStringList{QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("z")}));
    }

    // Syncing is on from the start. While it is closed a sync time is discarded, not kept for
    // later, so the current time stays invalid until the call is repeated after opening.
    void shouldSyncOnlyWhenAsked()
    {
        CTestSlider slider;
        slider.SetTimeRange(kDay, kDay);
        QVERIFY(slider.IsSyncTime());
        slider.CloseSynTime();
        slider.SetSyncTime(uint(Secs(kDay, QTime(3, 0))));
        QVERIFY(!slider.CurrentTime().isValid());
        slider.OpenSynTime();
        slider.SetSyncTime(uint(Secs(kDay, QTime(3, 0))));
        QCOMPARE(slider.CurrentTime(), QDateTime(kDay, QTime(3, 0)));
    }

private:
    // A pointer, so that the zone is set in initTestCase and not already when the test object is
    // constructed.
    std::unique_ptr<ScopedTimeZone> m_zone;
};

QTEST_MAIN(tst_MultiTimeSlider)

#include "tst_MultiTimeSlider.moc"
