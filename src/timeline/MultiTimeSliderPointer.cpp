// Pointer handling: presses, drags and releases, crossing and hover, show, hide and resize, hit tests.

#include "timeline/MultiTimeSlider.h"

#include "Button/PushButton.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartView.h"
#include "timeline/LockSeries.h"
#include "timeline/TagLockEditSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/ThumbnailWraper_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>

#include <limits>

namespace TalvoGUIToolkit {

namespace {

// Milliseconds between the mouse entering and the thumbnail timer firing; leaveEvent stops that
// timer, so a crossing shorter than this triggers nothing.
constexpr int kEnterDelay = 300;
constexpr int kPinnedShowDelay = 100;

} // namespace

// Starts a gesture in the plot. The view's cursor shape set here doubles as the gesture's state:
// mouseMoveEvent and mouseReleaseEvent read it back to tell an icon click (arrow), a drag of the
// view (closed hand) and a handle drag (horizontal resize) apart. Changing a shape here means
// changing those tests too.
void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_ptPress = event->pos();
    if (!m_pChartView->m_rcPlot.contains(event->pos()))
        return;
    m_bMoving = true;
    SavePress(event->x());
    m_pChartView->setCursor(IsOverIcon(event->pos()) ? Qt::ArrowCursor : Qt::ClosedHandCursor);
    CTagLockEditSeries* edit = EditSeries();
    // Tested after the icons, so a press where an icon and a handle overlap drags the handle.
    if (edit && (edit->m_rcLeftHandle.contains(event->pos()) || edit->m_rcRightHandle.contains(event->pos()))) {
        m_pChartView->setCursor(Qt::SizeHorCursor);
        // Where the two handles overlap, the left one is taken.
        m_bLeftHandle = edit->m_rcLeftHandle.contains(event->pos());
    }
}

// Ends the gesture according to the cursor shape. An icon click reports its record first and then
// goes on to the seek signals; a drag of the view reports only the seek. A handle drag reports
// nothing here, because mouseMoveEvent has already sent each change.
void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    QPointer<CMultiTimeSlider> self(this);
    // Read once up front, because the cursor is reset below while the later test still needs the
    // shape the gesture ended with.
    const Qt::CursorShape shape = m_pChartView->cursor().shape();
    if (m_bMoving && shape == Qt::ArrowCursor) {
        // A click on an icon whose record is not found emits nothing.
        // GetRecordAt leaves the output alone when nothing matches: start from a point no record has.
        const QPoint none(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
        int key = 0;
        RecordDataTag record;
        record.ptStart = none;
        auto* tags = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
        auto* locks = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
        // The press position is tested, not the release position, and a tag wins over a lock at
        // the same point.
        if (tags && tags->HitTestIcon(m_ptPress, key)) {
            tags->GetRecordAt(key, record);
            if (record.ptStart != none) {
                ClearThumbnails();
                Q_EMIT SignalTagClicked(m_ptPress, size_t(record.nId));
            }
        } else if (locks && locks->HitTestIcon(m_ptPress, key)) {
            locks->GetRecordAt(key, record);
            if (record.ptStart != none) {
                ClearThumbnails();
                Q_EMIT SignalLockClicked(m_ptPress, size_t(record.nId));
            }
        }
        if (!self)
            return;
    }
    if (m_bMoving && (shape == Qt::ClosedHandCursor || shape == Qt::ArrowCursor)) {
        const QDateTime current = m_pChartView->GetCalendarDateTime();
        m_pChartView->setCursor(Qt::ArrowCursor);
        // Cleared before the signals, so a slot called directly already finds the gesture
        // finished.
        m_bMoving = false;
        // Before any play time there is nothing to seek to.
        if (current.isValid()) {
            const time_t t = static_cast<time_t>(current.toSecsSinceEpoch());
            Q_EMIT SignalMouseClick(t);
            if (!self)
                return;
            Q_EMIT SignalMouseClick(0, t);
            if (!self)
                return;
        }
    }
    // Reached by handle drags too, which skip the block above.
    m_bMoving = false;
    if (m_pChartView->m_rcPlot.contains(event->pos())) {
        if (CChartSeries* text = m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText))
            text->Clear();
    }
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_ptMouse = event->pos();
    if (m_bMoving) {
        if (m_pChartView->cursor().shape() == Qt::SizeHorCursor) {
            CTagLockEditSeries* edit = EditSeries();
            const ChartAxis& axis = m_pChartView->m_xAxis;
            // Axis values include the zone shift; taking it off gives seconds since the epoch, the
            // unit of the edit range.
            const double value = ValueAtX(event->x(), axis.m_dMin, axis.m_dMax) - ZoneShift();
            // Clamped before the cast, since converting a double outside the range of quint32 is
            // undefined: -5.0 becomes 0.
            const quint32 moment = static_cast<quint32>(qBound(0.0, value, 4294967295.0));
            bool changed = false;
            // The strict comparisons keep the start below the end. With an end of 1000, dragging
            // the start to 999 is accepted, while 1000 leaves the start at its last value and
            // emits no signal.
            if (edit && m_bLeftHandle && moment < edit->m_nEditEnd) {
                edit->m_nEditStart = moment;
                changed = true;
            } else if (edit && !m_bLeftHandle && moment > edit->m_nEditStart) {
                edit->m_nEditEnd = moment;
                changed = true;
            }
            if (changed) {
                QPointer<CMultiTimeSlider> self(this);
                Q_EMIT SignalTagLockTimeRangeChanged(QDateTime::fromSecsSinceEpoch(moment), m_bLeftHandle);
                if (!self)
                    return;
            }
        } else {
            // Also turns a press on an icon into a drag: once the arrow is gone, the release no
            // longer counts as an icon click.
            m_pChartView->setCursor(Qt::ClosedHandCursor);
            if (!DragTo(event->x()))
                return;
        }
        RepaintTimeSlider();
        return;
    }
    OnUpdateTimeSlider();
    const int left = m_pChartView->m_nLeftMargin;
    const QRect& plot = m_pChartView->m_rcPlot;
    // Both corners belong to the rectangle, hence the -1. With a left margin of 10, a plot from x
    // 10 to 209 and a right margin of 5, it ends at 199 + 10 - 5 = 204; a hint height of 44 gives
    // rows 0 to 43.
    const QRect hint(QPoint(left, 0), QPoint(plot.right() - plot.left() + left - m_pChartView->m_nRightMargin, m_nHintHeight - 1));
    if (IsOverHandle(event->pos()))
        m_pChartView->setCursor(Qt::SizeHorCursor);
    else if (hint.contains(event->pos()))
        m_pChartView->setCursor(Qt::OpenHandCursor);
    // Tested last, so over an icon the arrow replaces a cursor chosen above.
    if (IsOverIcon(event->pos()))
        m_pChartView->setCursor(Qt::ArrowCursor);
}

// Both crossing signals are queued: Qt goes on sending the crossing to the widgets it lists with
// the slider (its view among them), and a slot may delete the slider.
void CMultiTimeSlider::enterEvent(QEvent* event)
{
    CTimeSlider::enterEvent(event);
    // Only an active window starts the timer, and only while no strip exists.
    if (!m_pThumbnailWraper && window()->isActiveWindow())
        m_pThumbnailTimer->start(kEnterDelay);
    QMetaObject::invokeMethod(this, &CTimeSlider::SignalMouseEnter, Qt::QueuedConnection);
}

void CMultiTimeSlider::leaveEvent(QEvent* event)
{
    CTimeSlider::leaveEvent(event);
    if (CChartSeries* text = m_pChartView->GetSeriesByType(ChartSeriesType::kMouseText))
        text->Clear();
    // Both timers stop, so no pending hover or thumbnail request fires after the mouse has left.
    m_pHoverTimer->stop();
    m_pThumbnailTimer->stop();
    m_pChartView->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    RepaintTimeSlider();
    QMetaObject::invokeMethod(this, &CTimeSlider::SignalMouseLeave, Qt::QueuedConnection);
}

void CMultiTimeSlider::resizeEvent(QResizeEvent* event)
{
    CTimeSlider::resizeEvent(event);
    UpdateScrollRange();
    MoveThumbnailWraper();
}

void CMultiTimeSlider::showEvent(QShowEvent* event)
{
    CTimeSlider::showEvent(event);
    // The last window is null on the first show or once that window was deleted, and then nothing
    // is cleared. The clearing must come before the strip is tested below, as it drops the strip
    // but keeps the pin state.
    if (m_pLastWindow && m_pLastWindow != window())
        ClearThumbnails(); // moved to another window
    m_pLastWindow = window();
    if (m_pThumbnailWraper && m_pThumbnailWraper->PinButton()->isChecked()) {
        m_pThumbnailWraper->show();
    } else if (m_bWraperPinned) {
        // With this slider as context, the delayed call is dropped if the slider is deleted first.
        QTimer::singleShot(kPinnedShowDelay, this, &CMultiTimeSlider::ShowThumbnails);
    }
    if (!m_bSimplifyMode)
        MoveThumbnailWraper();
}

// Counterpart of showEvent: a pinned strip is only hidden and keeps its pictures for the next
// show, while an unpinned one is dropped with them.
void CMultiTimeSlider::hideEvent(QHideEvent* event)
{
    CTimeSlider::hideEvent(event);
    if (m_pThumbnailWraper && m_pThumbnailWraper->PinButton()->isChecked())
        m_pThumbnailWraper->hide();
    else
        ClearThumbnails();
}

bool CMultiTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application while the strip is up.
    QPointer<QObject> guard(watched);
    QPointer<CMultiTimeSlider> self(this);
    // Runs before the base class, which sees the event only if it was not consumed. Returning true
    // after a deletion stops Qt from delivering the event to an object that is gone.
    const bool consumed = FilterThumbnailEvent(watched, event);
    // A slot of SignalThumbnail may have deleted the slider, and with it the watched widget.
    if (!self || !guard)
        return true;
    return consumed || CTimeSlider::eventFilter(watched, event);
}

bool CMultiTimeSlider::IsOverIcon(const QPoint& pos) const
{
    // HitTestIcon needs somewhere to put the key of the icon it finds; only the yes or no matters
    // here.
    int key = 0;
    auto* tags = static_cast<CTagSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kTag));
    auto* locks = static_cast<CLockSeries*>(m_pChartView->GetSeriesByType(ChartSeriesType::kLock));
    return (tags && tags->HitTestIcon(pos, key)) || (locks && locks->HitTestIcon(pos, key));
}

bool CMultiTimeSlider::IsOverHandle(const QPoint& pos) const
{
    const CTagLockEditSeries* edit = EditSeries();
    return edit && (edit->m_rcLeftHandle.contains(pos) || edit->m_rcRightHandle.contains(pos));
}

} // namespace TalvoGUIToolkit
