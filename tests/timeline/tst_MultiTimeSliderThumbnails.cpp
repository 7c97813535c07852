/*
 * Drives the thumbnail strip of CMultiTimeSlider from the first hover to destruction and checks
 * which moments it asks pictures for, where the answers land and when they go away. Tests build a
 * shown slider with CreateSlider and attach a ThumbnailHost, whose m_listRequests records the
 * moments asked for. Apart from the Enter test they call OnHoverTimerOut directly, which opens the
 * strip without waiting for the timer. Answers end up in m_mapThumbnails, keyed by moment. Moments
 * are built from local time on kDay, so initTestCase has to fix the time zone before a slider is
 * made.
 */
#include "timeline/MultiChartView.h"
#include "timeline/MultiTimeSlider.h"
#include "timeline/ThumbnailWraper_p.h"
#include "timeline/TimeSilderPictureLabel_p.h"
#include "Button/PushButton.h"

#include "PlatformNoise.h"
#include "ScopedTimeZone.h"
#include "ThumbnailHost.h"

#include <QtCore/QPropertyAnimation>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;
using Segment = struTimeSliderData::TimeSegmentParam;

namespace {

// The delay of a thumbnail request after a zoom.
constexpr int kRequestDelay = 1000;
const QDate kDay(2024, 5, 10);

class CTestSlider : public CMultiTimeSlider
{
public:
    using CMultiTimeSlider::CMultiTimeSlider;
    using CMultiTimeSlider::m_mapThumbnails;
    using CMultiTimeSlider::m_pThumbnailTimer;
    using CMultiTimeSlider::m_pThumbnailWraper;
    using CMultiTimeSlider::m_setRequested;

    CMultiChartView* View() const { return static_cast<CMultiChartView*>(m_pChartView); }
    int X(long long t) const { return m_pChartView->m_xAxis.ValueToPixel(double(t)); }
};

long long Secs(const QTime& time)
{
    // QDateTime reads the date and time as local time, so the result depends on the zone set in
    // initTestCase.
    return QDateTime(kDay, time).toSecsSinceEpoch();
}

// A shown, active slider at 1 h across, centred on 12:00, with recordings 11:00-11:40 and 12:10-14:00.
std::unique_ptr<CTestSlider> CreateSlider(int thumbnailHeight = 90)
{
    auto slider = std::make_unique<CTestSlider>();
    slider->resize(960, 120);
    slider->SetTimeRange(kDay, kDay);
    slider->SetSpanType(TimeSlider1Hour);
    // One hour centred on 12:00 shows 11:30 to 12:30. The left edge then lies inside the first
    // recording, the gap from 11:40 to 12:10 is in full view, and the second recording runs out
    // past the right edge.
    slider->OnPlayTime(uint(Secs(QTime(12, 0))));
    QVector<Segment> segments(2);
    segments[0].nStartTime = Secs(QTime(11, 0));
    segments[0].nEndTime = Secs(QTime(11, 40));
    segments[1].nStartTime = Secs(QTime(12, 10));
    segments[1].nEndTime = Secs(QTime(14, 0));
    slider->AddTime(segments, 0);
    slider->SetThumbnailHeight(thumbnailHeight);
    slider->show();
    slider->activateWindow();
    if (!QTest::qWaitForWindowActive(slider.get()))
        return nullptr;
    QCoreApplication::processEvents();
    return slider;
}

QList<time_t> Keys(const CTestSlider& slider)
{
    // QMap returns its keys in ascending order, so comparing this list with the requests also
    // checks that they were made from left to right.
    return slider.m_mapThumbnails.keys();
}

} // namespace

class tst_MultiTimeSliderThumbnails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        m_zone = std::make_unique<ScopedTimeZone>(ScopedTimeZone::kWithoutDst);
    }

    void shouldRequestNothingWithoutAHeight()
    {
        auto slider = CreateSlider(0);
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        QVERIFY(host.m_listRequests.isEmpty());
        slider->ShowThumbnail(QPixmap()); // the one-picture form does nothing
    }

    void shouldStartTheStripOnEnter()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(slider.get(), &enter);
        QVERIFY(slider->m_pThumbnailTimer->isActive());
        QTRY_VERIFY(!slider->m_mapThumbnails.isEmpty());
        QVERIFY(slider->m_pThumbnailWraper->isVisible());
        // The strip stands on the slider, its last five rows over the slider's first
        const QRect strip = slider->m_pThumbnailWraper->geometry();
        QCOMPARE(strip.width(), slider->width());
        // bottom() is the last row inside the rectangle, so adding 1 gives the strip's end; taking
        // off the five shared rows lands on the slider's top row.
        QCOMPARE(strip.bottom() + 1 - 5, slider->mapToGlobal(QPoint(0, 0)).y());
        QCOMPARE(strip.left(), slider->mapToGlobal(QPoint(0, 0)).x());
        // Leaving stops a pending start
        slider->ClearThumbnails();
        QCoreApplication::sendEvent(slider.get(), &enter);
        QEvent leave(QEvent::Leave);
        // Sent straight after Enter with no event loop in between, so the timer cannot have fired
        // and is still pending when Leave arrives.
        QCoreApplication::sendEvent(slider.get(), &leave);
        QVERIFY(!slider->m_pThumbnailTimer->isActive());
    }

    void shouldRequestOnePicturePerWidthInsideSegments()
    {
        auto slider = CreateSlider();
        // With no answers coming back, the requests stay open, which is what the repeat check at
        // the end needs.
        ThumbnailHost host(slider.get(), ThumbnailHost::Never);
        slider->OnHoverTimerOut();
        QVERIFY(slider->m_pThumbnailWraper && slider->m_pThumbnailWraper->isVisible());
        // The segment covering the left edge gives the moment at x 0 first
        QVERIFY(!host.m_listRequests.isEmpty());
        const ChartAxis& axis = slider->View()->m_xAxis;
        const QRect plot = slider->View()->m_rcPlot;
        // The inverse of the axis mapping for pixel 0. With a plot that starts at 10 and is 900
        // wide over 3600 s, this gives m_dMin - 40 s, so a left margin moves the first moment
        // before the axis minimum.
        const double atZero = (0 - plot.left()) * (axis.m_dMax - axis.m_dMin) / plot.width() + axis.m_dMin;
        QCOMPARE(qint64(host.m_listRequests.first()), qint64(atZero));
        int previousX = -100000;
        for (time_t t : std::as_const(host.m_listRequests)) {
            const bool inSegment = (t >= Secs(QTime(11, 0)) && t <= Secs(QTime(11, 40))) || (t >= Secs(QTime(12, 10)) && t <= Secs(QTime(14, 0)));
            QVERIFY2(inSegment, qPrintable(QDateTime::fromSecsSinceEpoch(t).toString()));
            // One pixel less is accepted, because moments are whole seconds and converting them
            // back to pixels can lose a fraction.
            QVERIFY(slider->X(t) - previousX >= 120 - 1); // 90 high, 120 wide
            previousX = slider->X(t);
        }
        // Never twice while unanswered
        const int count = host.m_listRequests.size();
        QCOMPARE(QSet<time_t>(host.m_listRequests.cbegin(), host.m_listRequests.cend()).size(), count);
        slider->OnMove();
        QCOMPARE(host.m_listRequests.size(), count);
    }

    void shouldDropUnaskedAndRepeatedAnswers()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get(), ThumbnailHost::Twice);
        slider->OnHoverTimerOut();
        QVERIFY(!host.m_listRequests.isEmpty());
        QCOMPARE(Keys(*slider), host.m_listRequests);
        slider->ShowThumbnail(Secs(QTime(12, 30)) + 7, ThumbnailHost::Picture()); // never asked
        QCOMPARE(Keys(*slider), host.m_listRequests);
        // Each label stands centred on its moment under the strip
        const auto it = slider->m_mapThumbnails.cbegin();
        // The width of 120 puts the left edge 60 before the moment's pixel. The pictures start at
        // row 21 because the strip is 21 rows taller than they are, as shouldResizeByTheStrip
        // checks.
        QCOMPARE(it.value()->geometry(), QRect(slider->X(it.key()) - 60, 21, 120, 90));
        QCOMPARE(it.value()->property("time_t").toLongLong(), qint64(it.key()));
    }

    void shouldDeleteLabelsThatScrollOut()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        const time_t first = Keys(*slider).first();
        // A QPointer turns null when its object is destroyed. The test processes no events before
        // the check, so the label has to be gone when OnMove returns; a deleteLater would come too
        // late.
        QPointer<CTimeSilderPictureLabel> label(slider->m_mapThumbnails.first().data());
        // When the view moves 40 minutes on
        slider->View()->m_xAxis.m_dMin += 2400;
        slider->View()->m_xAxis.m_dMax += 2400;
        // Both ends moved by 2400 s, so the view is still one hour across and now shows 12:10 to
        // 13:10; the first picture, near 11:30, is out of view.
        slider->OnMove();
        QVERIFY(!slider->m_mapThumbnails.contains(first));
        QVERIFY(!label);
    }

    void shouldAskAgainAfterAZoom()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        QVERIFY(!slider->m_mapThumbnails.isEmpty());
        const int asked = host.m_listRequests.size();
        slider->OnSlotZoomIn(); // 2 h across
        QVERIFY(slider->m_mapThumbnails.isEmpty());
        QVERIFY(slider->m_pThumbnailTimer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(host.m_listRequests.size() > asked, kRequestDelay * 3);
        QVERIFY(!slider->m_mapThumbnails.isEmpty());
    }

    void shouldResizeByTheStrip_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("height");
        // The rows show the limits: 150 is taken as it is, 300 stops at 200, 50 rises to 100, and
        // a drag down to 15 gives height 0.
        QTest::newRow("150") << 150 << 150;
        QTest::newRow("300") << 300 << 200;
        QTest::newRow("50") << 50 << 100;
        QTest::newRow("15") << 15 << 0;
    }
    void shouldResizeByTheStrip()
    {
        QFETCH(int, above);
        QFETCH(int, height);
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        CThumbnailWraper* wraper = slider->m_pThumbnailWraper;
        const QPoint grip(100, 5);
        // The real cursor moves along with the synthetic events, so the strip sees one position
        // whether it reads the event or QCursor.
        QCursor::setPos(wraper->mapToGlobal(grip));
        QMouseEvent press(QEvent::MouseButtonPress, grip, wraper->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wraper, &press);
        const QPoint to = slider->mapToGlobal(QPoint(100, -above));
        QCursor::setPos(to);
        QMouseEvent move(QEvent::MouseMove, wraper->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wraper, &move);
        QCOMPARE(slider->GetThumbnailHeight(), height);
        QCOMPARE(wraper->height(), height + 21);
    }

    void shouldKeepAPinnedStripAcrossApplicationStates()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        slider->SetAllwaysShow(true);
        QVERIFY(slider->IsAllwaysShow());
        CThumbnailWraper* wraper = slider->m_pThumbnailWraper;
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QCoreApplication::sendEvent(qApp, &inactive);
        QVERIFY(!wraper->isVisible());
        QApplicationStateChangeEvent active(Qt::ApplicationActive);
        QCoreApplication::sendEvent(qApp, &active);
        QVERIFY(wraper->isVisible());
        // A pinned strip does not fade out
        slider->HideThumbnails();
        QCOMPARE(slider->HideThumbnailAnimation()->state(), QAbstractAnimation::Stopped);
        // Unpinned, an inactive application drops it
        slider->SetAllwaysShow(false);
        QCoreApplication::sendEvent(qApp, &inactive);
        QVERIFY(!slider->m_pThumbnailWraper);
    }

    void shouldEndTheRequestLoopsForTinyHeights_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("-5") << -5;
        QTest::newRow("1") << 1;
    }
    void shouldEndTheRequestLoopsForTinyHeights()
    {
        QFETCH(int, height);
        auto slider = CreateSlider(height);
        ThumbnailHost host(slider.get(), ThumbnailHost::Never);
        QCOMPARE(slider->GetThumbnailHeight(), qMax(0, height));
        slider->OnHoverTimerOut();
        // A height of 1 gives a picture about one pixel wide, so the slider's width of 960 bounds
        // the requests at one per pixel. A step that rounded to 0 would keep the loop from ever
        // ending.
        QVERIFY(host.m_listRequests.size() <= 960);
    }

    void shouldSeekFromAClickedPicture()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        QSignalSpy clicks(slider.get(), qOverload<time_t>(&CMultiTimeSlider::SignalMouseClick));
        CTimeSilderPictureLabel* label = slider->m_mapThumbnails.first().data();
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTRY_COMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).value<time_t>(), slider->m_mapThumbnails.firstKey());
    }

    void shouldDestroyCleanlyWithPicturesShown()
    {
        auto slider = CreateSlider();
        ThumbnailHost host(slider.get());
        slider->OnHoverTimerOut();
        QVERIFY(!slider->m_mapThumbnails.isEmpty());
        // Destroys the slider while the strip and its labels are still on screen.
        slider.reset();
        QCoreApplication::processEvents();
    }

private:
    // Held as a member so that the zone stays set for every test and not just during initTestCase.
    std::unique_ptr<ScopedTimeZone> m_zone;
};

QTEST_MAIN(tst_MultiTimeSliderThumbnails)

#include "tst_MultiTimeSliderThumbnails.moc"
