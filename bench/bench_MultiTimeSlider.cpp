// The multi-row slider fed a day of 64 rows: the AddTime, play-time steps and hover moves with their
// renders, and the thumbnail strip's moves. Targets (Release): one render after the AddTime; each
// step <= 8 ms with its render, never more than one render per pass; OnMove with 10 pictures <= 1 ms.

#include "timeline/MultiChartView.h"
#include "timeline/MultiTimeSlider.h"

#include "timeline/ThumbnailWraper_p.h"

#include "ThumbnailHost.h"
#include "TimelineData.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRows = 64;
constexpr int kSegments = 2000;
constexpr int kSteps = 100;

class CBenchSlider : public CMultiTimeSlider
{
public:
    using CMultiTimeSlider::CMultiTimeSlider;
    using CMultiTimeSlider::m_mapThumbnails;
    CMultiChartView* View() const { return static_cast<CMultiChartView*>(m_pChartView); }
};

long long DayStart()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
}

QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>> Rows()
{
    QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>> rows;
    for (unsigned int row = 0; row < kRows; ++row) {
        QVector<struTimeSliderData::TimeSegmentParam>& segments = rows[row];
        for (const TimelineData::Segment& item : TimelineData::SegmentDay(row + 1, int(DayStart()), kSegments)) {
            struTimeSliderData::TimeSegmentParam segment;
            segment.nStartTime = item.nStart;
            segment.nEndTime = item.nEnd;
            segment.nRecordType = item.nType;
            segment.brushFill = QBrush(TimelineData::TypeColor(item.nType));
            segments.append(segment);
        }
    }
    return rows;
}

void Verdict(const char* what, double value, double limit)
{
    std::printf("  %-46s %8.3f  (target %.3f) %s\n", what, value, limit, value <= limit ? "ok" : "OVER");
}

} // namespace

class bench_MultiTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summary()
    {
        CBenchSlider slider;
        slider.resize(1920, 400);
        slider.SetTimeSliderCount(kRows);
        slider.SetSpanType(TimeSlider1Hour);
        slider.show();
        slider.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&slider));
        QCoreApplication::processEvents();
        QSignalSpy renders(slider.View(), &CChartView::SignalMove);

        auto rows = Rows();
        QElapsedTimer timer;
        timer.start();
        slider.AddTime(rows);
        QCoreApplication::processEvents();
        const double addMs = timer.nsecsElapsed() / 1e6;
        std::printf("\nMulti-row slider 1920 x 400, %d rows x %d segments:\n", kRows, kSegments);
        std::printf("  AddTime(QMap) with its render               %8.3f ms\n", addMs);
        Verdict("renders after the AddTime", renders.count(), 1);

        const long long noon = DayStart() + 43200;
        double worstStep = 0;
        int worstRenders = 0;
        for (int i = 0; i < kSteps; ++i) {
            renders.clear();
            timer.restart();
            slider.OnPlayTime(uint(noon + i));
            QCoreApplication::processEvents();
            worstStep = qMax(worstStep, timer.nsecsElapsed() / 1e6);
            worstRenders = qMax(worstRenders, int(renders.count()));
        }
        Verdict("slowest one-second OnPlayTime step, ms", worstStep, 8);
        Verdict("most renders in one pass (play steps)", worstRenders, 1);

        worstStep = 0;
        worstRenders = 0;
        for (int i = 0; i < kSteps; ++i) {
            renders.clear();
            const QPoint pos(100 + 17 * i, 60);
            QMouseEvent move(QEvent::MouseMove, pos, slider.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            timer.restart();
            QCoreApplication::sendEvent(&slider, &move);
            QCoreApplication::processEvents();
            worstStep = qMax(worstStep, timer.nsecsElapsed() / 1e6);
            worstRenders = qMax(worstRenders, int(renders.count()));
        }
        Verdict("slowest hover move, ms", worstStep, 8);
        Verdict("most renders in one pass (hover)", worstRenders, 1);

        slider.SetThumbnailHeight(144); // 192 px wide: ten across
        ThumbnailHost host(&slider);
        slider.OnHoverTimerOut();
        std::printf("  thumbnails shown                            %8d (strip %s)\n", int(slider.m_mapThumbnails.size()),
            slider.findChild<CThumbnailWraper*>() && slider.findChild<CThumbnailWraper*>()->isVisible() ? "visible" : "hidden");
        timer.restart();
        constexpr int kMoves = 200;
        for (int i = 0; i < kMoves; ++i) {
            // Each move follows a one-second pan, as while playing.
            slider.View()->m_xAxis.m_dMin += 1;
            slider.View()->m_xAxis.m_dMax += 1;
            slider.OnMove();
        }
        Verdict("OnMove with the pictures shown, ms", timer.nsecsElapsed() / 1e6 / kMoves, 1);
    }
};

QTEST_MAIN(bench_MultiTimeSlider)

#include "bench_MultiTimeSlider.moc"
