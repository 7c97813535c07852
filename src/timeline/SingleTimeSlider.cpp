/*
 * Runs a time slider with one row of recorded segments on top of a chart view that it creates and
 * watches. Added times are clipped to the slider's range and stored as rectangles in one series of
 * the view, then a repaint is asked for. Mouse handlers tell a drag from a click by comparing the
 * axis minimum with the one kept for the press, and report the chosen moment by signal. Enter and
 * leave events of the view come in through an event filter, where a short timer smooths out brief
 * exits.
 */
#include "timeline/SingleTimeSlider.h"

#include "Button/ToolButton.h"
#include "timeline/AxisSeries.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/GrooveSeries.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/SingleChartView.h"
#include "timeline/TimeRectSeries.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kGrooveHeight = 11;
constexpr int kGrooveTop = 26;
constexpr int kSegmentTop = 29;
constexpr int kSegmentBottom = 36;
constexpr int kMouseTextY = 10;
// A click seeks only inside the groove band.
constexpr int kGrooveBandTop = 27;
constexpr int kGrooveBandBottom = 35;
constexpr int kHoverInterval = 5000;
constexpr int kLeaveDelay = 500;
// Must match the insertion order in LoadChartView; AddTimeRect casts the series at this index
// without checking its type.
constexpr int kTimeRectSeriesIndex = 1;

} // namespace

CSingleTimeSlider::CSingleTimeSlider(QWidget* parent)
    : CTimeSlider(new CSingleChartView(parent), parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the slider the view's parent. With no margins and a single cell, both share
    // the same coordinates, which the mouse handlers rely on when they compare event positions
    // with the view's plot.
    layout->addWidget(m_pChartView, 0, 0);
    m_pChartView->installEventFilter(this);
    connect(m_pChartView, &CChartView::SignalMoveLeft, this, &CSingleTimeSlider::MoveLeft);
    connect(m_pChartView, &CChartView::SignalMoveRight, this, &CSingleTimeSlider::MoveRight);
    connect(m_pChartView, &CChartView::SignalDelayRelease, this, &CSingleTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CChartView::SignalZoomOut, this, &CSingleTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CChartView::SignalZoomIn, this, &CSingleTimeSlider::OnSlotZoomIn);
    m_pChartView->m_xAxis.m_dMin = 0;
    // The axis starts with one day in seconds, before the series are loaded and the range is set.
    m_pChartView->m_xAxis.m_dMax = 86400;
    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(m_nZoomType);
}

CSingleTimeSlider::~CSingleTimeSlider()
{
    m_leaveTimer.stop();
}

void CSingleTimeSlider::AddTime(const QDateTime& start, const QDateTime& end, const QBrush& brush, const QBrush&, int type)
{
    long long x1 = 0;
    long long x2 = 0;
    // Invalid dates or a failed clip add nothing, but the repaint below still happens.
    if (start.isValid() && end.isValid()
        && ClipToRange(GetRangeSecs(), start.toSecsSinceEpoch(), end.toSecsSinceEpoch(), x1, x2))
        AddTimeRect(x1, x2, brush, type);
    RepaintTimeSlider();
}

void CSingleTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments)
{
    if (segments.isEmpty())
        return;
    // The range is read once and the repaint comes after the loop, so a long list costs one
    // repaint request.
    const RangeSecs range = GetRangeSecs();
    for (const struTimeSliderData::TimeSegmentParam& segment : std::as_const(segments)) {
        long long x1 = 0;
        long long x2 = 0;
        if (ClipToRange(range, segment.nStartTime, segment.nEndTime, x1, x2))
            AddTimeRect(x1, x2, segment.brushFill, segment.nRecordType);
    }
    RepaintTimeSlider();
}

void CSingleTimeSlider::Reset()
{
    // Only the recorded segments are cleared; groove and axis stay. The size check keeps at()
    // within bounds.
    if (m_pChartView->m_vecSeries.size() > kTimeRectSeriesIndex)
        m_pChartView->m_vecSeries.at(kTimeRectSeriesIndex)->Clear();
    RepaintTimeSlider();
}

void CSingleTimeSlider::ShowMaxsize()
{
    CSingleChartView* view = View();
    view->m_nLeftMargin = 24;
    view->m_nRightMargin = 100;
    // Has to follow the margin change, since the button positions are computed from
    // m_nRightMargin. The two buttons and their gap take 67 pixels, which fit into the margin of
    // 100.
    view->LayoutZoomButtons();
    view->m_pZoomInBtn->show();
    view->m_pZoomOutBtn->show();
    if (auto* axis = static_cast<CAxisSeries*>(view->GetSeriesByType(ChartSeriesType::kAxis)))
        axis->m_bCompact = false;
    // Raises a smaller zoom type to 9 and keeps a larger one: 7 becomes 9, 11 stays 11.
    m_nZoomType = qMax(m_nZoomType, 9);
    ShowZoomByType(m_nZoomType);
}

void CSingleTimeSlider::ShowNormalSize()
{
    CSingleChartView* view = View();
    view->m_nLeftMargin = 24;
    view->m_nRightMargin = 8;
    view->LayoutZoomButtons();
    view->m_pZoomInBtn->hide();
    view->m_pZoomOutBtn->hide();
    if (auto* axis = static_cast<CAxisSeries*>(view->GetSeriesByType(ChartSeriesType::kAxis)))
        axis->m_bCompact = true;
    ShowZoomByType(7);
}

bool CSingleTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView) {
        if (event->type() == QEvent::Enter) {
            // Signalled once the view has its Enter: a slot may delete the slider and the view.
            if (m_leaveTimer.isActive())
                m_leaveTimer.stop();
            else
                QMetaObject::invokeMethod(this, &CSingleTimeSlider::SignalMouseEnter, Qt::QueuedConnection);
            // Each entry starts the hover interval anew, and leaving stops it.
            m_pHoverTimer->start(kHoverInterval);
        } else if (event->type() == QEvent::Leave) {
            ClearMouseText();
            m_pHoverTimer->stop();
            // The leave is reported only after 500 ms. If the cursor returns sooner, the Enter
            // branch stops this timer and neither signal is sent, so listeners see one unbroken
            // stay.
            m_leaveTimer.start(kLeaveDelay, this);
            if (m_pChartView->cursor().shape() == Qt::OpenHandCursor)
                m_pChartView->unsetCursor();
            RepaintTimeSlider();
        }
    }
    return CTimeSlider::eventFilter(watched, event);
}

void CSingleTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_leaveTimer.timerId()) {
        // The timer would repeat, so it is stopped before the signal. Returning right after the
        // signal leaves the members untouched, should a slot delete the slider.
        m_leaveTimer.stop();
        Q_EMIT SignalMouseLeave();
        return;
    }
    CTimeSlider::timerEvent(event);
}

void CSingleTimeSlider::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QRect& plot = m_pChartView->m_rcPlot;
    if (event->button() != Qt::LeftButton || !plot.contains(event->pos()))
        return;
    // From here on, moves count as dragging. The open-hand cursor set below is also a condition:
    // mouseMoveEvent calls DragTo only while the view shows it.
    m_bMoving = true;
    m_bPressedInPlot = true;
    if (m_pChartView->underMouse())
        m_pChartView->setCursor(Qt::OpenHandCursor);
    SavePress(event->x());
}

void CSingleTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bMoving = false;
    if (event->button() != Qt::LeftButton)
        return;
    // Reads and clears the flag in one step, so a release without a press inside the plot emits
    // nothing.
    const bool pressed = std::exchange(m_bPressedInPlot, false);
    if (m_pChartView->underMouse() && m_pChartView->cursor().shape() == Qt::OpenHandCursor)
        m_pChartView->unsetCursor();
    ClearMouseText();
    if (!pressed)
        return;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    // A shifted axis means the press became a drag, and the middle of the visible range is
    // reported: an axis of 3600 to 7200 gives 5400. An unshifted axis means a click, which counts
    // only when released on rows 27 to 35.
    if (axis.m_dMin != m_dPressMin) {
        Q_EMIT SignalMouseClick(MomentOf((axis.m_dMin + axis.m_dMax) / 2));
        return;
    }
    if (event->y() < kGrooveBandTop || event->y() > kGrooveBandBottom)
        return;
    Q_EMIT SignalMouseClick(MomentOf(ValueAtX(event->x(), m_dPressMin, m_dPressMax)));
}

void CSingleTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        return;
    }
    // When DragTo returns false, the repaint is skipped.
    if (m_pChartView->cursor().shape() == Qt::OpenHandCursor && !DragTo(event->x()))
        return;
    RepaintTimeSlider();
}

void CSingleTimeSlider::LoadTagSeries()
{
}

void CSingleTimeSlider::LoadChartView()
{
    auto* groove = new CGrooveSeries;
    groove->m_nGrooveHeight = kGrooveHeight;
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), groove);
    groove->AddPoint(0, kGrooveTop);
    // Second after the groove, which gives it the index 1 held in kTimeRectSeriesIndex. A series
    // inserted before it would break AddTimeRect and Reset.
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), new CTimeRectSeries);
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), new CAxisSeries(m_nTimeZoneOffset));
    auto* text = new CMouseTextSeries;
    text->m_nTextY = kMouseTextY;
    m_pChartView->InsertSeries(m_pChartView->m_vecSeries.size(), text);
}

CSingleChartView* CSingleTimeSlider::View() const
{
    // The cast holds because the constructor passes a CSingleChartView to the base class.
    return static_cast<CSingleChartView*>(m_pChartView);
}

void CSingleTimeSlider::AddTimeRect(long long x1, long long x2, const QBrush& brush, int type)
{
    auto* rects = static_cast<CTimeRectSeries*>(m_pChartView->m_vecSeries.at(kTimeRectSeriesIndex));
    rects->AddTimeRect(QPoint(static_cast<int>(x1), kSegmentTop), QPoint(static_cast<int>(x2), kSegmentBottom),
        SharedBrush(brush), type);
}

void CSingleTimeSlider::ClearMouseText()
{
    if (CChartSeries* text = m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText))
        text->Clear();
}

} // namespace TalvoGUIToolkit
