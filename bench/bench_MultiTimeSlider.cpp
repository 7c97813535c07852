// The multi-row slider fed a day of 64 rows: the AddTime, play-time steps and hover moves with their
// renders, and the thumbnail strip's moves. Targets (Release): one render after the AddTime; each
// step <= 8 ms with its render, never more than one render per pass; OnMove with 10 pictures <= 1 ms.
// Side by side, interleaved, medians of several repetitions: a render against a QPainter loop filling
// the same clipped rectangles into a QImage (<= 1.5x), a one-second play step against a plain widget
// repainting them (<= 1.5x), and the resident growth of one more window against the plain widget
// (<= 3x, one child process per variant; the host hands every segment a brush of its own).

#include "timeline/MultiChartView.h"
#include "timeline/MultiTimeSlider.h"

#include "timeline/ThumbnailWraper_p.h"

#include "Headless.h"
#include "PlatformNoise.h"
#include "ResidentGrowth.h"
#include "SideBySide.h"
#include "ThumbnailHost.h"
#include "TimelineData.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRows = 64;
constexpr int kSegments = 2000;
constexpr int kSteps = 100;
constexpr int kRepeats = 7;
constexpr int kBatch = 20;
constexpr double kRenderRatioTarget = 1.5;
constexpr double kPlayStepRatioTarget = 1.5;
constexpr double kMemoryRatioTarget = 3.0;
const QSize kSize(1920, 400);
const char* const kMemoryOption = "--resident-growth";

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

// The rows' rectangles as a plain widget keeps them: axis x of both ends and the record type.
struct PlainRect
{
    int nX1;
    int nX2;
    int nType;
};
using PlainRows = QVector<QVector<PlainRect>>;

PlainRows ToPlainRows(const QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>>& rows)
{
    PlainRows plain(kRows);
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QVector<PlainRect>& row = plain[int(it.key())];
        row.reserve(it.value().size());
        for (const struTimeSliderData::TimeSegmentParam& segment : it.value())
            row.append({int(segment.nStartTime), int(segment.nEndTime), segment.nRecordType});
    }
    return plain;
}

// Where the slider's view puts the rows: its plot, its time window and its row bands.
struct Placement
{
    QRect rcPlot;
    double dMin = 0;
    double dMax = 1;
    int nFirstRowTop = 0;
    int nRowHeight = 20;
};

// The plain way: fill each row's rectangles that meet the window, clipped to the plot.
void FillRects(QPainter& painter, const PlainRows& rows, const Placement& at, const QColor& background)
{
    painter.fillRect(painter.viewport(), background);
    painter.setClipRect(at.rcPlot);
    const double scale = at.rcPlot.width() / (at.dMax - at.dMin);
    const int bottom = painter.viewport().bottom();
    for (int row = 0; row < rows.size(); ++row) {
        const int top = at.nFirstRowTop + row * at.nRowHeight;
        if (top > bottom)
            break;
        if (top + at.nRowHeight < 0)
            continue;
        for (const PlainRect& rect : rows.at(row)) {
            if (rect.nX1 > at.dMax)
                break;
            if (rect.nX2 < at.dMin)
                continue;
            const int x1 = at.rcPlot.left() + int((qMax<double>(rect.nX1, at.dMin) - at.dMin) * scale);
            const int x2 = at.rcPlot.left() + int((qMin<double>(rect.nX2, at.dMax) - at.dMin) * scale);
            painter.fillRect(x1, top, qMax(1, x2 - x1), at.nRowHeight, TimelineData::TypeColor(rect.nType));
        }
    }
}

Placement PlacementOf(const CBenchSlider& slider)
{
    CMultiChartView* view = slider.View();
    Placement at;
    at.rcPlot = view->m_rcPlot;
    at.dMin = view->m_xAxis.m_dMin;
    at.dMax = view->m_xAxis.m_dMax;
    at.nFirstRowTop = view->m_yAxis.ValueToPixel(24);
    at.nRowHeight = view->m_yAxis.ValueToPixel(44) - at.nFirstRowTop;
    return at;
}

// A plain widget painting the rows' rectangles in its paintEvent.
class PlainRowsWidget : public QWidget
{
public:
    explicit PlainRowsWidget(PlainRows rows)
        : m_rows(std::move(rows))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    Placement m_at;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FillRects(painter, m_rows, m_at, palette().color(backgroundRole()));
    }

private:
    PlainRows m_rows;
};

// A shown slider of kSize with the rows, at a span, centred on noon.
std::unique_ptr<CBenchSlider> ShownSlider(QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>>& rows,
    TimeSliderOneScale span)
{
    auto slider = std::make_unique<CBenchSlider>();
    slider->resize(kSize);
    slider->SetTimeSliderCount(kRows);
    slider->SetSpanType(span);
    slider->show();
    if (!QTest::qWaitForWindowExposed(slider.get()))
        qWarning("the slider was not exposed");
    slider->AddTime(rows);
    slider->OnPlayTime(uint(DayStart() + 43200));
    QCoreApplication::processEvents();
    return slider;
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Run as `bench_MultiTimeSlider --resident-growth slider|plain`: prints the resident growth in kB of
// one more shown window, after a first one. Each window gets rows of its own from the host, which
// drops them once handed over.
int PrintResidentGrowth(const QString& variant)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    auto addWindow = [&]() {
        auto rows = Rows();
        if (variant == QLatin1String("slider")) {
            windows.push_back(ShownSlider(rows, TimeSlider1Hour));
        } else {
            auto plain = std::make_unique<PlainRowsWidget>(ToPlainRows(rows));
            plain->resize(kSize);
            plain->m_at.rcPlot = QRect(QPoint(0, 0), kSize).adjusted(60, 0, -60, -3);
            plain->m_at.dMin = DayStart() + 43200 - 1800;
            plain->m_at.dMax = DayStart() + 43200 + 1800;
            plain->m_at.nFirstRowTop = 24;
            plain->show();
            if (!QTest::qWaitForWindowExposed(plain.get()))
                qWarning("the plain widget was not exposed");
            windows.push_back(std::move(plain));
        }
    };
    addWindow();
    Settle();
    const long before = ResidentKb();
    addWindow();
    Settle();
    std::printf("%ld\n", ResidentKb() - before);
    return 0;
}

// kRepeats rounds of kBatch calls of each side, ours first.
SideBySideFigure Interleaved(const std::function<void(int)>& ours, const std::function<void(int)>& plain)
{
    return InterleavedMs(ours, plain, kBatch, kRepeats, FirstSide::Ours);
}

// The growth the child process run as `--resident-growth variant` prints.
long ResidentGrowthOf(const QString& variant)
{
    return ChildResidentGrowthKb({QString::fromLatin1(kMemoryOption), variant});
}

} // namespace

class bench_MultiTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // After the test library's own message handler.
        DropPlatformNoise();
    }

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
        PrintVerdictRow("renders after the AddTime", renders.count(), "", 1);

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
        PrintVerdictRow("slowest one-second OnPlayTime step, ms", worstStep, "", 8);
        PrintVerdictRow("most renders in one pass (play steps)", worstRenders, "", 1);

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
        PrintVerdictRow("slowest hover move, ms", worstStep, "", 8);
        PrintVerdictRow("most renders in one pass (hover)", worstRenders, "", 1);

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
        PrintVerdictRow("OnMove with the pictures shown, ms", timer.nsecsElapsed() / 1e6 / kMoves, "", 1);
    }

    void sideBySideRender()
    {
        auto rows = Rows();
        const PlainRows plainRows = ToPlainRows(rows);
        std::printf("\nSide by side, %d x %d, %d rows x %d segments, median of %d x %d:\n", kSize.width(),
            kSize.height(), kRows, kSegments, kRepeats, kBatch);
        const struct {
            TimeSliderOneScale span;
            const char* what;
        } spans[] = {{TimeSlider24HoursBy2Hours, "render at 24 h, ms"}, {TimeSlider1Hour, "render at 1 h, ms"},
            {TimeSlider12Minutes, "render at 12 min, ms"}};
        for (const auto& span : spans) {
            auto slider = ShownSlider(rows, span.span);
            const Placement at = PlacementOf(*slider);
            QImage image(slider->View()->size(), QImage::Format_ARGB32_Premultiplied);
            const QColor background = slider->View()->palette().color(slider->View()->backgroundRole());
            const auto times = Interleaved(
                [&](int) {
                    QEvent render(QEvent::User);
                    QCoreApplication::sendEvent(slider->View(), &render);
                },
                [&](int) {
                    QPainter painter(&image);
                    FillRects(painter, plainRows, at, background);
                });
            PrintRatioRow(span.what, times.oursMs, times.plainMs, "ms", kRenderRatioTarget);
        }
    }

    void sideBySidePlayStep()
    {
        auto rows = Rows();
        auto slider = ShownSlider(rows, TimeSlider1Hour);
        PlainRowsWidget plain(ToPlainRows(rows));
        plain.resize(slider->View()->size());
        plain.m_at = PlacementOf(*slider);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        const uint noon = uint(DayStart() + 43200);
        uint t = noon;
        const auto times = Interleaved(
            [&](int) {
                slider->OnPlayTime(++t);
                QCoreApplication::processEvents();
            },
            [&](int) {
                plain.m_at.dMin += 1;
                plain.m_at.dMax += 1;
                plain.repaint();
                QCoreApplication::processEvents();
            });
        PrintRatioRow("one-second play step at 1 h, ms", times.oursMs, times.plainMs, "ms", kPlayStepRatioTarget);
    }

    void sideBySideMemory()
    {
        const long ours = ResidentGrowthOf(QStringLiteral("slider"));
        const long plain = ResidentGrowthOf(QStringLiteral("plain"));
        QVERIFY2(ours >= 0 && plain >= 0, "a measuring process failed");
        PrintRatioRow("one more window, resident growth, kB", ours, plain, "kB", kMemoryRatioTarget);
    }
};

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String(kMemoryOption))
        return PrintResidentGrowth(args.at(2));
    bench_MultiTimeSlider bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_MultiTimeSlider.moc"
