/*
 * Turns play times, move steps, wheel zooms and drags into the window of time that a chart view's
 * x axis shows. Play times and move steps write the axis, publish a moment through
 * ShowCalendarTime and then post a render event; a zoom skips the publishing, and DragTo leaves
 * the repaint to its caller. SetTimeRange supplies the limits these steps keep to. The moving
 * state holds play times off until OnSlotReleaseMove, and SavePress has to run before DragTo,
 * which works from the axis saved there.
 */
#include "timeline/TimeSlider.h"

#include "Label/Label.h"
#include "Widgets/GuiFunctions_p.h"
#include "timeline/AxisSeries.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartView.h"
#include "timeline/MouseTextSeries.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>

#include <cmath>
#include <iterator>
#include <limits>

namespace TalvoGUIToolkit {

namespace {

constexpr int kRenderEvent = QEvent::User; // 1000
constexpr int kHalfDay = 43200;
constexpr int kFirstZoomType = 7;
constexpr int kWidestZoomType = 9;
constexpr int kNarrowestZoomType = 14;
// Brushes kept before the first sweep of the pool.
constexpr int kBrushSweepSize = 64;

// One zoom type. nStep is both the tick distance and the distance of one MoveRight or MoveLeft;
// nLeftSpace is the margin DragTo applies at the range's ends. All values are in seconds.
struct ZoomRow
{
    int nSpan; // 0: the day's span
    int nStep;
    int nLeftSpace;
    const char* pLabel;
};
// Types 7 to 14.
constexpr ZoomRow kZoomRows[] = {{0, 43200, 43200, "24h"}, {0, 21600, 43200, "24h"}, {0, 7200, 43200, "24h"},
    {43200, 3600, 21600, "12h"}, {21600, 1800, 10800, "6h"}, {7200, 600, 3600, "2h"}, {3600, 300, 1800, "1h"},
    {720, 60, 150, "12m"}};

// The row index is the type minus 7, so type 12 finds the sixth row, "2h". Other types give null,
// and each caller has its own fallback.
const ZoomRow* ZoomRowOf(int type)
{
    return type >= kFirstZoomType && type <= kNarrowestZoomType ? &kZoomRows[type - kFirstZoomType] : nullptr;
}

} // namespace

CTimeSlider::CTimeSlider(CChartView* view, QWidget* parent)
    : QFrame(parent)
    , m_pChartView(view)
    , m_nTimeZoneOffset(GetTimeZoneOffset())
    , m_pHoverTimer(new QTimer(this))
{
    qRegisterMetaType<DSTTimeData>();
    qRegisterMetaType<time_t>("time_t");
    // A day starts at its first moment: some zones skip 00:00.
    const QDate today = QDate::currentDate();
    // Until SetTimeRange is called the limits are today's bare day, without the half-day padding,
    // and m_dtBegin and m_dtEnd stay invalid.
    m_nMinTime = today.startOfDay().toSecsSinceEpoch();
    m_nMaxTime = today.addDays(1).startOfDay().toSecsSinceEpoch();
    setMouseTracking(true);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimeSlider::OnUpdateTimeSlider);
    connect(this, &CTimeSlider::SignalMouseEnter, this, &CTimeSlider::OnUpdateTimeSlider);
    // SignalMove is what ends a pending render request; without it RepaintTimeSlider would post
    // one event and then no more.
    if (m_pChartView)
        connect(m_pChartView, &CChartView::SignalMove, this, [this] { m_bRenderPending = false; });
}

CTimeSlider::~CTimeSlider()
{
    // The series are reached through the view, so it must still exist. A child view does: QWidget
    // deletes its children after this body has run.
    Clear();
}

void CTimeSlider::SetTimeRange(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return;
    const QDateTime begin = from.startOfDay();
    const QDateTime end = to.addDays(1).startOfDay();
    if (begin == m_dtBegin && end == m_dtEnd)
        return;
    m_dtBegin = begin;
    m_dtEnd = end;
    // A negative shift wraps around as quint32, and the unsigned addition below wraps it back to
    // the intended second.
    const quint32 shift = static_cast<quint32>(ZoneShift());
    // Half a day of padding on both sides lets a 24-hour window centre on the first or last
    // moment. One day from B to B + 86400 gives limits B - 43200 and B + 129600, plus the shift.
    m_nMinTime = static_cast<quint32>(begin.toSecsSinceEpoch()) + shift - kHalfDay;
    m_nMaxTime = static_cast<quint32>(end.toSecsSinceEpoch()) + shift + kHalfDay;
}

void CTimeSlider::GetTimeRange(QDateTime& begin, QDateTime& end)
{
    begin = m_dtBegin;
    end = m_dtEnd.addSecs(-1);
}

QDateTime CTimeSlider::CurrentTime() const
{
    return m_pChartView ? m_pChartView->GetCalendarDateTime() : QDateTime();
}

void CTimeSlider::Reset()
{
}

void CTimeSlider::OnPlayTime(const QDateTime& dt)
{
    if (dt.isValid())
        OnPlayTime(static_cast<uint>(dt.toLocalTime().toSecsSinceEpoch()));
}

void CTimeSlider::OnPlayTime(uint t)
{
    if (t == kInvalidSliderTime || m_bMoving || !m_pChartView)
        return;
    // Clamped before the comparison, so successive times past the end become the same value and
    // cost no further repaint.
    t = ClampToRange(t);
    if (t == m_nPlayTime)
        return;
    m_nPlayTime = t;
    ChartAxis& axis = m_pChartView->m_xAxis;
    const double half = (axis.m_dMax - axis.m_dMin) / 2;
    // The window keeps its width and only its centre moves. With t = 1000000, a shift of 3600 and
    // a 7200 s window, the axis runs from 1000000 to 1007200.
    const double centre = double(t) + ZoneShift();
    axis.m_dMin = centre - half;
    axis.m_dMax = centre + half;
    // False means this object is gone, so no member may be touched after it.
    if (ShowCalendarTime(QDateTime::fromSecsSinceEpoch(t)))
        RepaintTimeSlider();
}

void CTimeSlider::OnSlotZoomIn()
{
    ZoomIn();
}

void CTimeSlider::OnSlotZoomOut()
{
    ZoomOut();
}

void CTimeSlider::MoveRight()
{
    if (!m_pChartView)
        return;
    m_bMoving = true;
    ChartAxis& axis = m_pChartView->m_xAxis;
    const double span = axis.m_dMax - axis.m_dMin;
    // The right edge stops at the limit and the span is kept. At type 12 (step 600), a window 0 to
    // 7200 with the limit at 7500 becomes 300 to 7500, not 600 to 7800.
    const double max = qMin(double(m_nMaxTime), axis.m_dMax + GetOneStepSpan(m_nZoomType));
    axis.m_dMin = max - span;
    axis.m_dMax = max;
    const quint32 centre = static_cast<quint32>(qBound(0.0, (axis.m_dMin + axis.m_dMax) / 2, 4294967295.0));
    if (ShowCalendarTime(QDateTime::fromSecsSinceEpoch(centre)))
        RepaintTimeSlider();
}

void CTimeSlider::MoveLeft()
{
    if (!m_pChartView)
        return;
    m_bMoving = true;
    ChartAxis& axis = m_pChartView->m_xAxis;
    const double span = axis.m_dMax - axis.m_dMin;
    // Mirror of MoveRight: here the left edge is held at the lower limit and the right edge
    // follows from the span.
    const double min = qMax(double(m_nMinTime), axis.m_dMin - GetOneStepSpan(m_nZoomType));
    axis.m_dMin = min;
    axis.m_dMax = min + span;
    const quint32 centre = static_cast<quint32>(qBound(0.0, (axis.m_dMin + axis.m_dMax) / 2, 4294967295.0));
    if (ShowCalendarTime(QDateTime::fromSecsSinceEpoch(centre)))
        RepaintTimeSlider();
}

void CTimeSlider::OnSlotReleaseMove()
{
    m_bMoving = false;
}

void CTimeSlider::OnUpdateTimeSlider()
{
    if (!m_pChartView)
        return;
    if (auto* text = static_cast<CMouseTextSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText))) {
        const QRect& plot = m_pChartView->m_rcPlot;
        // With the mouse outside the plot the text is cleared, so no stale time stays on the
        // chart.
        if (plot.contains(m_ptMouse)) {
            const ChartAxis& axis = m_pChartView->m_xAxis;
            const double value = ValueAtX(m_ptMouse.x(), axis.m_dMin, axis.m_dMax);
            text->m_dValue = value;
            text->m_strText = QDateTime::fromSecsSinceEpoch(MomentOf(value)).toString(QStringLiteral("hh:mm:ss"));
        } else {
            text->Clear();
        }
    }
    RepaintTimeSlider();
}

void CTimeSlider::SetDST(DSTTimeData data)
{
    m_stDSTData = data;
}

void CTimeSlider::SetDSTState(DSTState state)
{
    m_eDSTState = state;
}

void CTimeSlider::ZoomIn()
{
    // Types 7 and 8 are not stepped from here: from the initial 7 only ZoomOut has an effect. At
    // the widest type nothing changes and no repaint is asked for.
    if (m_nZoomType > kWidestZoomType) {
        --m_nZoomType;
        ShowZoomByType(m_nZoomType);
    }
}

void CTimeSlider::ZoomOut()
{
    // A host's type beyond the narrowest stays where it is.
    if (m_nZoomType < kNarrowestZoomType) {
        ++m_nZoomType;
        ShowZoomByType(m_nZoomType);
    }
}

void CTimeSlider::wheelEvent(QWheelEvent* event)
{
    // Accepted so that the wheel event does not go on to a parent, which might scroll.
    event->accept();
    if (event->angleDelta().y() > 0)
        ZoomIn();
    else
        ZoomOut();
}

// Applies a type without storing it; the callers change m_nZoomType first. A type outside the
// table shows the day's span with a tick step of -1.
void CTimeSlider::ShowZoomByType(int type)
{
    if (!m_pChartView)
        return;
    int span = m_eDSTState == DSTStart ? 82800 : (m_eDSTState == DSTEnd ? 90000 : 86400);
    int step = -1;
    const char* label = "24h";
    if (const ZoomRow* row = ZoomRowOf(type)) {
        step = row->nStep;
        // Types 7 to 9 have span 0 and keep the day's length and the "24h" label: type 9 in state
        // DSTStart shows 82800 s with ticks every 7200 s.
        if (row->nSpan != 0) {
            span = row->nSpan;
            label = row->pLabel;
        }
    }
    SetMinMaxBySpan(span);
    if (auto* axis = static_cast<CAxisSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kAxis)))
        axis->m_nTickStep = step;
    m_pChartView->m_pZoomLabel->show();
    m_pChartView->m_pZoomLabel->setText(QString::fromLatin1(label));
    RepaintTimeSlider();
}

// Needs a view: the callers check for it. The centre is kept unless an edge passes a limit, in
// which case the window slides. With an upper limit of 100000, centre 95000 and span 20000, it
// becomes 80000 to 100000.
void CTimeSlider::SetMinMaxBySpan(double span)
{
    ChartAxis& axis = m_pChartView->m_xAxis;
    const double centre = (axis.m_dMin + axis.m_dMax) / 2;
    double min = centre - span / 2;
    if (m_nMinTime > min)
        min = m_nMinTime;
    else if (centre + span / 2 > m_nMaxTime)
        min = m_nMaxTime - span;
    axis.m_dMin = min;
    axis.m_dMax = min + span;
}

int CTimeSlider::GetOneStepSpan(int type)
{
    const ZoomRow* row = ZoomRowOf(type);
    // A type outside the table steps by 0, so the move buttons add nothing.
    return row ? row->nStep : 0;
}

int CTimeSlider::GetLeftSpace(int type)
{
    const ZoomRow* row = ZoomRowOf(type);
    return row ? row->nLeftSpace : 0;
}

void CTimeSlider::RepaintTimeSlider()
{
    if (!m_pChartView || m_bRenderPending)
        return;
    // Set before posting, so that several changes in one pass of the event loop share one render.
    // The event must be on the heap, as postEvent takes ownership.
    m_bRenderPending = true;
    QCoreApplication::postEvent(m_pChartView, new QEvent(QEvent::Type(kRenderEvent)));
}

void CTimeSlider::Clear()
{
    if (!m_pChartView)
        return;
    for (CChartSeries* series : std::as_const(m_pChartView->m_vecSeries))
        series->Clear();
}

QRect CTimeSlider::GetCameraNameRect()
{
    return m_pChartView ? m_pChartView->m_pCameraNameLabel->geometry() : QRect();
}

int CTimeSlider::ZoneShift() const
{
    return GetTimeZoneOffset() - m_nTimeZoneOffset;
}

bool CTimeSlider::ShowCalendarTime(const QDateTime& dt)
{
    // SetCalendarDateTime emits signals whose slots may delete this slider. The guarded pointer
    // then turns null, which becomes the false result.
    QPointer<CTimeSlider> self(this);
    m_pChartView->m_strHoverText = dt.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    m_pChartView->SetCalendarDateTime(dt);
    return self;
}

double CTimeSlider::ValueAtX(int x, double min, double max) const
{
    const QRect& plot = m_pChartView->m_rcPlot;
    // QRect::right() is left + width - 1, hence the + 1. For a plot from 10 to 109 and an axis 0
    // to 7200, x = 60 gives 50 * 7200 / 100 = 3600. An x outside the plot extrapolates.
    return double(x - plot.left()) * (max - min) / (plot.right() - plot.left() + 1) + min;
}

void CTimeSlider::SavePress(int x)
{
    const ChartAxis& axis = m_pChartView->m_xAxis;
    m_dPressMin = axis.m_dMin;
    m_dPressMax = axis.m_dMax;
    // Bounded because an x far outside the plot could give a value that does not fit an int.
    m_nDragOffset = static_cast<int>(qBound(-2.0e9, ValueAtX(x, axis.m_dMin, axis.m_dMax) - axis.m_dMin, 2.0e9));
}

bool CTimeSlider::DragTo(int x)
{
    ChartAxis& axis = m_pChartView->m_xAxis;
    const double span = m_dPressMax - m_dPressMin;
    // The distance depends on x and the span but not on where the window now stands, so repeated
    // calls do not add up. In a 7200 s window 100 pixels wide, a press at pixel 50 and a move to
    // pixel 40 give 2880 - 3600 = -720: the window ends up 720 s later than at the press.
    const double delta = std::trunc(qBound(-4.0e9, ValueAtX(x, axis.m_dMin, axis.m_dMax) - axis.m_dMin - m_nDragOffset, 4.0e9));
    const int margin = GetLeftSpace(m_nZoomType);
    if (delta < 0) {
        // After SetTimeRange this is the range's end plus the margin. At type 12 the margin of
        // 3600 is half the span, so the centre can reach the end but not pass it.
        const double limit = double(m_nMaxTime) - kHalfDay + margin;
        axis.m_dMax = limit >= m_dPressMax - delta ? m_dPressMax - delta : limit;
        axis.m_dMin = axis.m_dMax - span;
    } else {
        const double limit = double(m_nMinTime) + kHalfDay - margin;
        axis.m_dMin = m_dPressMin - delta >= limit ? m_dPressMin - delta : limit;
        axis.m_dMax = axis.m_dMin + span;
    }
    // The shift is taken off to get from axis value to UTC, and the bounds keep the conversion
    // from double within what quint32 can hold.
    const quint32 centre = static_cast<quint32>(qBound(0.0, (axis.m_dMin + axis.m_dMax) / 2 - ZoneShift(), 4294967295.0));
    return ShowCalendarTime(QDateTime::fromSecsSinceEpoch(centre));
}

time_t CTimeSlider::MomentOf(double value) const
{
    // The reverse of the shift OnPlayTime adds; the bounds keep the conversion from double defined
    // for extreme axis values.
    return static_cast<time_t>(qBound(-1.0e12, value - ZoneShift(), 1.0e12));
}

uint CTimeSlider::ClampToRange(uint t) const
{
    const quint32 begin = static_cast<quint32>(m_dtBegin.toSecsSinceEpoch());
    const quint32 end = static_cast<quint32>(m_dtEnd.toSecsSinceEpoch());
    // A range not yet set is invalid and does not clamp, so the time passes unchanged.
    if (m_dtBegin.isValid() && t < begin)
        return begin;
    if (m_dtEnd.isValid() && t > end)
        return end;
    return t;
}

CTimeSlider::RangeSecs CTimeSlider::GetRangeSecs() const
{
    return RangeSecs{m_dtBegin.toSecsSinceEpoch(), m_dtEnd.toSecsSinceEpoch()};
}

bool CTimeSlider::ClipToRange(const RangeSecs& range, long long start, long long end, long long& x1, long long& x2) const
{
    // A segment that only touches an end still passes, with x1 equal to x2. On false, x1 and x2
    // are left as they were.
    if (start > range.llEnd || end < range.llBegin)
        return false;
    const long long from = qMax(start, range.llBegin);
    const long long to = qMin(end, range.llEnd);
    // Relies on SetTimeRange having set m_nMinTime to begin + shift - 43200. With begin 100000 and
    // shift 3600 that is 60400, so a segment 90000 to 110000 is cut to start at 100000 and maps to
    // 103600 and 113600.
    x1 = from + kHalfDay + (m_nMinTime - range.llBegin); // the start plus the zone shift
    x2 = x1 + (to - from);
    return true;
}

const QBrush& CTimeSlider::SharedBrush(const QBrush& brush)
{
    const QRgb key = brush.color().rgba();
    for (auto it = m_hashBrushes.find(key); it != m_hashBrushes.end() && it.key() == key; ++it) {
        // The key is the colour alone, and brushes of one colour can differ in style or texture,
        // so the whole brush is compared.
        if (*it == brush)
            return *it;
    }
    // The limit starts at 0, so the first insertion sweeps an empty pool and sets it to 64. A
    // detached brush has no holder but the pool and is dropped; if 50 of 64 remain, the next sweep
    // comes at 100. A sweep or an insertion can invalidate the reference returned earlier.
    if (m_hashBrushes.size() >= m_nBrushSweepSize) {
        for (auto it = m_hashBrushes.begin(); it != m_hashBrushes.end();)
            it = it->isDetached() ? m_hashBrushes.erase(it) : std::next(it);
        m_nBrushSweepSize = qMax(kBrushSweepSize, 2 * int(m_hashBrushes.size()));
    }
    return *m_hashBrushes.insert(key, brush);
}

} // namespace TalvoGUIToolkit
