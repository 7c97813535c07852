// Rendering the multi-row chart view and the time ruler. Targets (Release): every view render
// <= 8 ms; at 24 h <= 2x a plain loop filling the same clipped rectangles into a QImage; at 12 min
// and at 1 h <= 1.5x that loop (and <= 1 ms at 12 min); a play step at 1 h (a one-second move, its
// render and the repaint of the shown window) <= 1.5x a plain window repainting the same
// rectangles; a tag hit test with its record lookup over 2,000 tags <= 0.1 ms; a ruler paint at
// 1920 px <= 1 ms, also mid-zoom. The side-by-side figures are medians of interleaved repetitions.

#include "timeline/AxisSeries.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/ChartStyleOption.h"
#include "timeline/MonotonicClock_p.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/MultiChartView.h"
#include "timeline/RectSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/TimeRectSeries.h"

#include "SideBySide.h"
#include "TestRuler.h"
#include "TimeRectReference.h"
#include "TimelineData.h"

#include <QtCore/QCryptographicHash>
#include <QtTest/QtTest>

#include <ctime>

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

void PaintFills(QPainter* painter, const QRect& area, const QVector<TimeRectReference::Fill>& fills)
{
    painter->fillRect(area, Qt::black);
    for (const TimeRectReference::Fill& fill : fills)
        painter->fillRect(fill.rect.intersected(area), fill.brush);
}

void PaintPlain(QImage* image, const QVector<TimeRectReference::Fill>& fills)
{
    QPainter painter(image);
    PaintFills(&painter, image->rect(), fills);
}

// The play-step anchor: a window that paints the background and the rectangles itself.
class PlainRepaint : public QWidget
{
public:
    const QVector<TimeRectReference::Fill>* m_pFills = nullptr;
    int m_nPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_pFills)
            return;
        QPainter painter(this);
        PaintFills(&painter, rect(), *m_pFills);
        ++m_nPaints;
    }
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
};

// Delivers a posted render request and the window update it asks for (paint and flush).
void DeliverPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// Nine rounds of count calls of each side, ours first.
SideBySideFigure Interleaved(int count, const std::function<void(int)>& ours, const std::function<void(int)>& plain)
{
    return InterleavedMs(ours, plain, count, 9, FirstSide::Ours);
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
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QBENCHMARK {
            PaintPlain(&image, fills);
        }
    }

    void playStep_data() { SpanRows(); }
    void playStep()
    {
        QFETCH(int, span);
        auto view = CreateView();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        int pan = 0;
        QBENCHMARK {
            pan ^= 1;
            SetSpan(view.get(), kSpans[span], pan);
            QCoreApplication::postEvent(view.get(), new QEvent(QEvent::User));
            DeliverPosted();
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

    // The figures against their targets, beside the plain loop and the plain window.
    void summary()
    {
        constexpr int kCount = 30;
        auto view = CreateView();
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        std::printf("\nMulti-row chart view %d x %d, %d rows x %d segments, middle rows:\n", kWidth, kHeight, kRows, kSegments);
        for (const Span& span : kSpans) {
            SetSpan(view.get(), span);
            Render(view.get());
            const QVector<TimeRectReference::Fill> fills = ReferenceFills(view.get());
            const auto plain = [&](int) { PaintPlain(&image, fills); };
            const SideBySideFigure zoom = Interleaved(
                kCount,
                [&](int i) {
                    SetSpan(view.get(), span, 0, i % 2);
                    Render(view.get());
                },
                plain);
            const SideBySideFigure pan = Interleaved(
                kCount,
                [&](int i) {
                    SetSpan(view.get(), span, i % 2);
                    Render(view.get());
                },
                plain);
            std::printf(" %s: %d rectangles\n", span.name, int(fills.size()));
            PrintVerdictRow("render after a zoom", zoom.oursMs, "ms", 8);
            PrintVerdictRow("render after a one-second pan", pan.oursMs, "ms", 8);
            const double target = span.seconds == 86400 ? 2 : 1.5;
            PrintRatioRow("render after a zoom / plain loop", zoom.oursMs, zoom.plainMs, "ms", target);
            PrintRatioRow("render after a pan / plain loop", pan.oursMs, pan.plainMs, "ms", target);
            if (span.seconds == 720) {
                PrintVerdictRow("12 min render after a zoom", zoom.oursMs, "ms", 1);
                PrintVerdictRow("12 min render after a pan", pan.oursMs, "ms", 1);
            }
        }

        // Play steps: the shown view moved by a second and rendered on its posted request, then
        // the window repainted; beside a window painting the rectangles of the same two positions.
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PaintCounter viewPaints;
        view->installEventFilter(&viewPaints);
        PlainRepaint plainWindow;
        plainWindow.resize(kWidth, kHeight);
        plainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plainWindow));
        for (const Span& span : kSpans) {
            QVector<TimeRectReference::Fill> fills[2];
            for (int pan : {0, 1}) {
                SetSpan(view.get(), span, pan);
                Render(view.get());
                fills[pan] = ReferenceFills(view.get());
            }
            DeliverPosted();
            viewPaints.m_nPaints = 0;
            plainWindow.m_nPaints = 0;
            const SideBySideFigure step = Interleaved(
                kCount,
                [&](int i) {
                    SetSpan(view.get(), span, i % 2);
                    QCoreApplication::postEvent(view.get(), new QEvent(QEvent::User));
                    DeliverPosted();
                },
                [&](int i) {
                    plainWindow.m_pFills = &fills[i % 2];
                    plainWindow.update();
                    DeliverPosted();
                });
            // Both windows painted once a step.
            QCOMPARE(viewPaints.m_nPaints, plainWindow.m_nPaints);
            const QByteArray what = QByteArray("play step at ") + span.name + " / plain window";
            PrintRatioRow(what.constData(), step.oursMs, step.plainMs, "ms", span.seconds == 3600 ? 1.5 : 0);
        }
        view->hide();

        CTagSeries* tags = nullptr;
        auto tagView = CreateTagView(&tags);
        int key = 0;
        RecordDataTag record;
        const QPoint pos = tags->m_mapIconRects.last().center();
        PrintVerdictRow("HitTestIcon + GetRecordAt, 2,000 tags", MeanMs(1000, [&](int) {
            tags->HitTestIcon(pos, key);
            tags->GetRecordAt(key, record);
        }),
            "ms", 0.1);

        CTestRuler ruler;
        ruler.resize(kWidth, 48);
        ruler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ruler));
        QPixmap rulerPixmap(ruler.size());
        PrintVerdictRow("ruler paint, 1920 px", MeanMs(200, [&](int) { ruler.render(&rulerPixmap); }), "ms", 1);
        ruler.ScaleByStep(1);
        ruler.Step("OnScaleAnimationTimeOut", 12);
        PrintVerdictRow("ruler paint, 1920 px, mid-zoom", MeanMs(200, [&](int) { ruler.render(&rulerPixmap); }), "ms", 1);
    }

    // What a user sees over seeded data, as hashes: renders at every span in three zones, over a
    // change of daylight saving time and in summer time, the painted widget, and a run of play steps
    // with the signals they emit. Run with QT_HASH_SEED=0 and -silent (record types are drawn in
    // hash order, and segments that touch share a pixel); PROBE_STEPS=1 prints each step's hash,
    // PROBE_DUMP=prefix saves its picture.
    void probe()
    {
        const QByteArray oldZone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        // 2023-10-29 01:00 UTC: Berlin's clocks go back.
        const int kDstChange = 1698541200;
        // 2023-07-22 12:00 UTC: summer time, an offset other than today's in Berlin.
        const int kSummer = 1690027200;
        for (const char* zone : {"", "Asia/Shanghai", "Europe/Berlin"}) {
            if (*zone)
                qputenv("TZ", zone);
            else
                qunsetenv("TZ");
            tzset();
            auto view = CreateView();
            view->m_colorLeftChartBackground = QColor(30, 30, 30);
            view->m_colorRightChartBackground = QColor(45, 45, 50);
            for (const Span& span : kSpans) {
                for (int centre : {kCentre, kDstChange, kSummer}) {
                    SetSpan(view.get(), span, centre - kCentre);
                    Render(view.get());
                    std::printf("probe %s %s at %d: render %s grab %s\n", *zone ? zone : "(TZ unset)", span.name, centre,
                        PixelHash(view->m_pixChart.toImage(), QCryptographicHash::Md5).constData(),
                        PixelHash(view->grab().toImage(), QCryptographicHash::Md5).constData());
                }
            }
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view.get()));
            int moves = 0;
            connect(view.get(), &CChartView::SignalMove, this, [&moves] { ++moves; });
            QCryptographicHash steps(QCryptographicHash::Md5);
            for (int step = 0; step < 20; ++step) {
                SetSpan(view.get(), kSpans[1], step);
                QCoreApplication::postEvent(view.get(), new QEvent(QEvent::Type(QEvent::User + step % 3)));
                QCoreApplication::sendPostedEvents(view.get());
                QCOMPARE(moves, step + 1);
                const QImage shot = view->grab().toImage();
                if (qEnvironmentVariableIsSet("PROBE_DUMP"))
                    shot.save(QString::fromLocal8Bit(qgetenv("PROBE_DUMP")) + QString::number(step) + ".png");
                const QByteArray hash = PixelHash(shot, QCryptographicHash::Md5);
                if (qEnvironmentVariableIsSet("PROBE_STEPS"))
                    std::printf("  step %d %s\n", step, hash.constData());
                steps.addData(hash);
            }
            std::printf("probe %s play steps: %d moves, %s\n", *zone ? zone : "(TZ unset)", moves, steps.result().toHex().left(16).constData());
        }
        if (hadZone)
            qputenv("TZ", oldZone);
        else
            qunsetenv("TZ");
        tzset();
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
