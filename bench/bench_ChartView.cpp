// Rendering the multi-row chart view and the time ruler. Targets (Release): every view render
// <= 8 ms; at 24 h <= 2x a plain loop filling the same rectangles; at 12 min <= 1 ms; a tag hit test
// with its record lookup over 2,000 tags <= 0.1 ms; a ruler paint at 1920 px <= 1 ms, also mid-zoom.

#include "timeline/AxisSeries.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/ChartStyleOption.h"
#include "timeline/MonotonicClock_p.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/MultiChartView.h"
#include "timeline/RectSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/TimeRectSeries.h"

#include "TestRuler.h"
#include "TimeRectReference.h"
#include "TimelineData.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 400;
constexpr int kRows = 64;
constexpr int kSegments = 2000;
constexpr int kDay = 1700006400;
// The multi-row slider's rows: a 24 px top band, then 20 px a row.
constexpr int kBandHeight = 24;
constexpr int kRowHeight = 20;
constexpr int kCentre = kDay + 43200;

struct Span
{
    const char* name;
    int seconds;
    int tickStep;
};
const Span kSpans[] = {{"24 h", 86400, 3600}, {"1 h", 3600, 300}, {"12 min", 720, 60}};

// A CMultiChartView as the multi-row slider fills it, scrolled to the middle rows.
std::unique_ptr<CMultiChartView> CreateView()
{
    auto view = std::make_unique<CMultiChartView>();
    view->resize(kWidth, kHeight);
    view->InsertSeries(0, new CBackGroundSeries);
    auto* band = new CRectSeries;
    band->m_nBandHeight = kBandHeight;
    view->InsertSeries(1, band);
    for (int row = 0; row < kRows; ++row) {
        auto* rects = new CTimeRectSeries;
        rects->m_bYInAxisUnits = true;
        const int top = kBandHeight + row * kRowHeight;
        TimelineData::AddRow(rects, TimelineData::SegmentDay(quint32(row + 1), kDay, kSegments), top, kRowHeight - 4);
        view->InsertSeries(view->m_vecSeries.size(), rects);
    }
    view->InsertSeries(view->m_vecSeries.size(), new CAxisSeries(0));
    view->InsertSeries(view->m_vecSeries.size(), new CMouseTextSeries);
    // The vertical axis in pixels, starting at the scroll offset of the middle rows.
    const int rowsHeight = kRows * kRowHeight + kBandHeight;
    const int scroll = (rowsHeight - kHeight) / 2;
    view->m_yAxis.m_bReversed = false;
    view->m_yAxis.m_bScaled = false;
    view->m_yAxis.m_dMin = scroll;
    view->m_yAxis.m_dMax = scroll + rowsHeight;
    return view;
}

void SetSpan(CMultiChartView* view, const Span& span, int pan = 0, int stretch = 0)
{
    view->m_xAxis.m_dMin = kCentre - span.seconds / 2 + pan;
    view->m_xAxis.m_dMax = kCentre + span.seconds / 2 + pan + stretch;
    if (auto* axis = static_cast<CAxisSeries*>(view->GetSeriesByType(1)))
        axis->m_nTickStep = span.tickStep;
}

void Render(CMultiChartView* view)
{
    QEvent render(QEvent::User);
    QCoreApplication::sendEvent(view, &render);
}

// Mean milliseconds of one call over count calls.
template<typename Function>
double MeanMs(int count, Function function)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        function(i);
    return timer.nsecsElapsed() / 1e6 / count;
}

// The plain loop's rectangles: those of the reference walk that touch the pixmap, for a view just
// laid out.
QVector<TimeRectReference::Fill> ReferenceFills(CMultiChartView* view)
{
    QVector<CChartSeries*> rows;
    view->GetTimeRectSeriesList(rows);
    QVector<TimeRectReference::Fill> fills;
    for (CChartSeries* row : std::as_const(rows)) {
        for (const TimeRectReference::Fill& fill : TimeRectReference::Walk(*static_cast<CTimeRectSeries*>(row), view->m_xAxis)) {
            if (fill.rect.intersects(view->rect()))
                fills.append(fill);
        }
    }
    return fills;
}

void PaintPlain(QPixmap* pixmap, const QVector<TimeRectReference::Fill>& fills)
{
    QPainter painter(pixmap);
    painter.fillRect(pixmap->rect(), Qt::black);
    for (const TimeRectReference::Fill& fill : fills)
        painter.fillRect(fill.rect, fill.brush);
}

void Verdict(const char* what, double value, double limit)
{
    std::printf("  %-44s %8.3f ms  (target %.3f) %s\n", what, value, limit, value <= limit ? "ok" : "OVER");
}

} // namespace

class bench_ChartView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void renderAfterZoom_data() { SpanRows(); }
    void renderAfterZoom()
    {
        QFETCH(int, span);
        auto view = CreateView();
        int stretch = 0;
        QBENCHMARK {
            stretch ^= 1; // a change of scale: every row lays out again
            SetSpan(view.get(), kSpans[span], 0, stretch);
            Render(view.get());
        }
    }

    void renderAfterPan_data() { SpanRows(); }
    void renderAfterPan()
    {
        QFETCH(int, span);
        auto view = CreateView();
        SetSpan(view.get(), kSpans[span]);
        Render(view.get());
        int pan = 0;
        QBENCHMARK {
            pan ^= 1;
            SetSpan(view.get(), kSpans[span], pan);
            Render(view.get());
        }
    }

    void plainLoop_data() { SpanRows(); }
    void plainLoop()
    {
        QFETCH(int, span);
        auto view = CreateView();
        SetSpan(view.get(), kSpans[span]);
        Render(view.get());
        const QVector<TimeRectReference::Fill> fills = ReferenceFills(view.get());
        QPixmap pixmap(kWidth, kHeight);
        QBENCHMARK {
            PaintPlain(&pixmap, fills);
        }
    }

    void tagHitTest()
    {
        CTagSeries* tags = nullptr;
        auto view = CreateTagView(&tags);
        int key = 0;
        RecordDataTag record;
        const QPoint pos = tags->m_mapIconRects.last().center();
        QBENCHMARK {
            tags->HitTestIcon(pos, key);
            tags->GetRecordAt(key, record);
        }
    }

    void rulerPaint_data()
    {
        QTest::addColumn<bool>("zooming");
        QTest::newRow("at rest") << false;
        QTest::newRow("mid-zoom") << true;
    }
    void rulerPaint()
    {
        QFETCH(bool, zooming);
        CTestRuler ruler;
        ruler.resize(kWidth, 48);
        ruler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ruler));
        if (zooming) {
            ruler.ScaleByStep(1);
            ruler.Step("OnScaleAnimationTimeOut", 12);
        }
        QPixmap pixmap(ruler.size());
        QBENCHMARK {
            ruler.render(&pixmap);
        }
    }

    // The figures against their targets, and the ratio to the plain loop.
    void summary()
    {
        constexpr int kCount = 30;
        auto view = CreateView();
        QPixmap pixmap(kWidth, kHeight);
        std::printf("\nMulti-row chart view %d x %d, %d rows x %d segments, middle rows:\n", kWidth, kHeight, kRows, kSegments);
        for (const Span& span : kSpans) {
            const double zoom = MeanMs(kCount, [&](int i) {
                SetSpan(view.get(), span, 0, i % 2);
                Render(view.get());
            });
            const double pan = MeanMs(kCount, [&](int i) {
                SetSpan(view.get(), span, i % 2);
                Render(view.get());
            });
            SetSpan(view.get(), span);
            Render(view.get());
            const QVector<TimeRectReference::Fill> fills = ReferenceFills(view.get());
            const double plain = MeanMs(kCount, [&](int) { PaintPlain(&pixmap, fills); });
            std::printf(" %s: %d rectangles; after a zoom %.3f ms, after a pan %.3f ms, plain loop %.3f ms, ratio %.2f / %.2f\n",
                span.name, int(fills.size()), zoom, pan, plain, zoom / plain, pan / plain);
            Verdict("render after a zoom", zoom, 8);
            Verdict("render after a one-second pan", pan, 8);
            if (span.seconds == 86400) {
                Verdict("24 h render after a zoom, 2x plain", zoom, 2 * plain);
                Verdict("24 h render after a pan, 2x plain", pan, 2 * plain);
            }
            if (span.seconds == 720) {
                Verdict("12 min render after a zoom", zoom, 1);
                Verdict("12 min render after a pan", pan, 1);
            }
        }

        CTagSeries* tags = nullptr;
        auto tagView = CreateTagView(&tags);
        int key = 0;
        RecordDataTag record;
        const QPoint pos = tags->m_mapIconRects.last().center();
        Verdict("HitTestIcon + GetRecordAt, 2,000 tags", MeanMs(1000, [&](int) {
            tags->HitTestIcon(pos, key);
            tags->GetRecordAt(key, record);
        }),
            0.1);

        CTestRuler ruler;
        ruler.resize(kWidth, 48);
        ruler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ruler));
        QPixmap rulerPixmap(ruler.size());
        Verdict("ruler paint, 1920 px", MeanMs(200, [&](int) { ruler.render(&rulerPixmap); }), 1);
        ruler.ScaleByStep(1);
        ruler.Step("OnScaleAnimationTimeOut", 12);
        Verdict("ruler paint, 1920 px, mid-zoom", MeanMs(200, [&](int) { ruler.render(&rulerPixmap); }), 1);
    }

private:
    static void SpanRows()
    {
        QTest::addColumn<int>("span");
        for (int i = 0; i < int(std::size(kSpans)); ++i)
            QTest::newRow(kSpans[i].name) << i;
    }

    // A view at 24 h with 2,000 tags over the day, drawn once so their icons are known.
    static std::unique_ptr<CMultiChartView> CreateTagView(CTagSeries** tags)
    {
        auto view = std::make_unique<CMultiChartView>();
        view->resize(kWidth, kHeight);
        *tags = new CTagSeries;
        for (const TimelineData::Segment& segment : TimelineData::SegmentDay(99, kDay - 43200, kSegments)) {
            RecordDataTag record;
            record.ptStart = QPoint(segment.nStart, 30);
            record.ptEnd = QPoint(segment.nEnd, 46);
            (*tags)->m_vecRecords.append(record);
        }
        view->InsertSeries(0, *tags);
        SetSpan(view.get(), kSpans[0]);
        Render(view.get());
        return view;
    }
};

QTEST_MAIN(bench_ChartView)

#include "bench_ChartView.moc"
