// Thumbnails: the strip above the slider, its pictures, their requests and the strip's animations.

#include "timeline/MultiTimeSlider.h"

#include "Button/PushButton.h"
#include "Widgets/GuiFunctions_p.h"
#include "timeline/ChartView.h"
#include "timeline/ThumbnailWraper_p.h"
#include "timeline/TimeRectSeries.h"
#include "timeline/TimeSilderPictureLabel_p.h"
#include "timeline/TimeSliderFilterPopup_p.h"

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <limits>

namespace TalvoGUIToolkit {

namespace {

constexpr int kStripHeight = 21;
constexpr int kWraperOverlap = 5; // the window's last rows cover the slider's first ones
constexpr int kStripGripTop = 13;
constexpr int kRequestDelay = 1000;
constexpr int kShowDuration = 300;
constexpr int kHideDuration = 2000;
constexpr int kMaxThumbnailHeight = 200;
constexpr int kMinThumbnailHeight = 100;

} // namespace

void CMultiTimeSlider::ShowThumbnail(const QPixmap&)
{
}

// Builds the window on first use and again after ClearThumbnails, so callers need no null check.
// It starts hidden and fully transparent, with the pin state kept in m_bWraperPinned.
CThumbnailWraper* CMultiTimeSlider::ThumbnailWraper()
{
    if (m_pThumbnailWraper)
        return m_pThumbnailWraper;
    m_pThumbnailWraper = new CThumbnailWraper(this);
    // A host may delete the window: its pictures are its children, so they go first, and its
    // animations with it.
    connect(m_pThumbnailWraper, &QObject::destroyed, this, &CMultiTimeSlider::DropThumbnails);
    m_pThumbnailWraper->setFixedHeight(BoundedExtent(m_nThumbnailHeight + kStripHeight));
    m_pThumbnailWraper->setWindowOpacity(0);
    m_pThumbnailWraper->hide();
    m_pThumbnailWraper->SetPinned(m_bWraperPinned);
    if (!m_bThumbnailSupport)
        m_pThumbnailWraper->ptr_wraper_background_->setText(tr("The camera not support thumbnail!"));
    // Both calls come back into this method, so m_pThumbnailWraper has to be set before them or
    // the recursion would not end.
    ShowThumbnailAnimation();
    HideThumbnailAnimation();
    return m_pThumbnailWraper;
}

QPropertyAnimation* CMultiTimeSlider::ShowThumbnailAnimation()
{
    if (!m_pShowAnimation) {
        m_pShowAnimation = new QPropertyAnimation(ThumbnailWraper(), "windowOpacity", this);
        m_pShowAnimation->setEasingCurve(QEasingCurve::Linear);
        m_pShowAnimation->setDuration(kShowDuration);
        m_pShowAnimation->setStartValue(0.0);
        m_pShowAnimation->setEndValue(1.0);
    }
    return m_pShowAnimation;
}

// Over 2000 ms the window fades to 0.7 by 200 ms, holds there until 1800 ms and then goes to 0. At
// the end finished() takes the window down; a stop() halfway does not emit it.
QPropertyAnimation* CMultiTimeSlider::HideThumbnailAnimation()
{
    if (!m_pHideAnimation) {
        m_pHideAnimation = new QPropertyAnimation(ThumbnailWraper(), "windowOpacity", this);
        m_pHideAnimation->setEasingCurve(QEasingCurve::Linear);
        m_pHideAnimation->setDuration(kHideDuration);
        m_pHideAnimation->setStartValue(1.0);
        m_pHideAnimation->setKeyValueAt(0.1, 0.7);
        m_pHideAnimation->setKeyValueAt(0.9, 0.7);
        m_pHideAnimation->setEndValue(0.0);
        connect(m_pHideAnimation, &QPropertyAnimation::finished, this, &CMultiTimeSlider::OnThumbnailsHided);
    }
    return m_pHideAnimation;
}

// Starting a running timer restarts it, so a burst of calls ends in one timeout, 1000 ms after the
// last.
void CMultiTimeSlider::RequestThumbnailLater()
{
    if (ThumbnailsEnabled())
        m_pThumbnailTimer->start(kRequestDelay);
}

void CMultiTimeSlider::ClearThumbnails()
{
    DropThumbnails();
    m_bThumbnailSupport = true;
    if (m_pThumbnailWraper) {
        m_bWraperPinned = m_pThumbnailWraper->PinButton()->isChecked();
        // The old window dies later, from the event loop. Still connected, its destroyed() would
        // then drop the pictures and animations of a window built in the meantime.
        disconnect(m_pThumbnailWraper, &QObject::destroyed, this, nullptr);
        m_pThumbnailWraper->hide();
        m_pThumbnailWraper->deleteLater();
        m_pThumbnailWraper = nullptr;
    }
}

void CMultiTimeSlider::DropThumbnails()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    qApp->removeEventFilter(this);
    for (QPointer<QPropertyAnimation>* animation : {&m_pShowAnimation, &m_pHideAnimation}) {
        // deleteLater() because this can run inside the hide animation's own finished() signal, by
        // way of OnThumbnailsHided.
        if (*animation) {
            (*animation)->stop();
            (*animation)->deleteLater();
            *animation = nullptr;
        }
    }
}

// Takes the answer to a request made by RequestThumbnail. A pending time is used up by its first
// answer, even when the window is hidden or the time has moved out of view; repeated and
// unrequested answers are dropped.
void CMultiTimeSlider::ShowThumbnail(time_t t, const QPixmap& pixmap)
{
    if (!m_setRequested.remove(t))
        return;
    int x = 0;
    if (!m_pThumbnailWraper || m_pThumbnailWraper->isHidden() || m_nThumbnailHeight == 0 || !GetValidePosX(x, t))
        return;
    auto it = m_mapThumbnails.find(t);
    if (it == m_mapThumbnails.end()) {
        auto* label = new CTimeSilderPictureLabel(0, 0, 0, 0, m_pThumbnailWraper);
        label->stackUnder(m_pThumbnailWraper->PinButton());
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CMultiTimeSlider::OnThumbnailClicked);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setFocusProxy(m_pThumbnailWraper);
        label->setFixedSize(m_nThumbnailWidth, m_nThumbnailHeight);
        label->setProperty("time_t", QVariant::fromValue<qint64>(t));
        it = m_mapThumbnails.insert(t, QSharedPointer<CTimeSilderPictureLabel>(label));
    }
    it.value()->PutPicture(pixmap);
    MoveThumbnail(it);
}

void CMultiTimeSlider::SetThumbnailSurpot(bool on)
{
    m_bThumbnailSupport = on;
    if (m_pThumbnailWraper)
        m_pThumbnailWraper->ptr_wraper_background_->setText(on ? QString() : tr("The camera not support thumbnail!"));
}

void CMultiTimeSlider::SetThumbnailHeight(int height)
{
    // A widget size, and so is the width, 4/3 of it.
    m_nThumbnailHeight = BoundedExtent(height);
    // Whole-number division rounds down: a height of 150 gives 200, and 100 gives 133.
    m_nThumbnailWidth = int(qMin<qint64>(qint64(m_nThumbnailHeight) * 4 / 3, QWIDGETSIZE_MAX));
}

int CMultiTimeSlider::GetThumbnailHeight()
{
    return m_nThumbnailHeight;
}

void CMultiTimeSlider::SetAllwaysShow(bool pinned)
{
    ThumbnailWraper()->SetPinned(pinned);
}

bool CMultiTimeSlider::IsAllwaysShow()
{
    return ThumbnailWraper()->PinButton()->isChecked();
}

void CMultiTimeSlider::ShowThumbnails()
{
    if (m_bSimplifyMode || (!m_bHasTime && !m_bWraperPinned))
        return;
    CThumbnailWraper* wraper = ThumbnailWraper();
    MoveThumbnailWraper();
    // Both animations drive windowOpacity, so the fade-out is stopped first; left running, it
    // would also end in ClearThumbnails.
    HideThumbnailAnimation()->stop();
    QPropertyAnimation* show = ShowThumbnailAnimation();
    show->stop();
    // Starting from the present opacity keeps the window from jumping when a fade-out is turned
    // round at 0.7.
    show->setStartValue(wraper->windowOpacity());
    show->start();
    if (wraper->isHidden() && window()->isActiveWindow()) {
        wraper->show();
        qApp->installEventFilter(this);
    }
}

void CMultiTimeSlider::HideThumbnails()
{
    if (!m_pThumbnailWraper || m_pThumbnailWraper->PinButton()->isChecked())
        return;
    ShowThumbnailAnimation()->stop();
    QPropertyAnimation* hide = HideThumbnailAnimation();
    // Mouse moves can call this again and again; a restart each time would keep the fade from
    // finishing.
    if (hide->state() == QAbstractAnimation::Running)
        return;
    hide->setStartValue(m_pThumbnailWraper->windowOpacity());
    hide->start();
}

// Starts over: old pictures and pending requests are forgotten and the whole width is asked for
// from x 0. The request comes last because its slots may delete the slider.
void CMultiTimeSlider::OnHoverTimerOut()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    ShowThumbnails();
    TryRequestThumbnailsAfter(0);
}

// Pictures that exist are moved. With none, a round is scheduled unless one is pending or the
// timer already runs: restarting it on each move would put the request off for as long as the
// moves go on.
void CMultiTimeSlider::OnMove()
{
    if (!m_pThumbnailWraper || m_pThumbnailWraper->isHidden())
        return;
    if (!m_mapThumbnails.isEmpty())
        MoveThumbnails();
    else if (m_setRequested.isEmpty() && !m_pThumbnailTimer->isActive())
        RequestThumbnailLater();
}

void CMultiTimeSlider::OnThumbnailsHided()
{
    ClearThumbnails();
}

void CMultiTimeSlider::OnThumbnailClicked()
{
    auto* label = qobject_cast<CTimeSilderPictureLabel*>(sender());
    if (!label)
        return;
    // Read now, as the label may be gone by the time the queued call runs.
    const time_t t = static_cast<time_t>(label->property("time_t").toULongLong());
    // Signalled once the label has finished with its press: a slot may delete the slider.
    QMetaObject::invokeMethod(
        this,
        [this, t] {
            // A slot of the first signal may delete the slider, and the second must then not be
            // emitted.
            QPointer<CMultiTimeSlider> self(this);
            Q_EMIT SignalMouseClick(t);
            if (self)
                Q_EMIT SignalMouseClick(0, t);
        },
        Qt::QueuedConnection);
}

bool CMultiTimeSlider::ThumbnailsEnabled() const
{
    return !m_bSimplifyMode && m_bThumbnailSupport && m_nThumbnailHeight != 0;
}

void CMultiTimeSlider::RefreshThumbnails()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    RequestThumbnailLater();
}

// Asks for pictures from x to the right edge, a picture width apart. With width 600, pictures 200
// wide and valid time from x 50 on, it asks at about 50, 250 and 450 and stops at 650. False means
// that a slot deleted the slider, so the caller must not touch it again.
bool CMultiTimeSlider::TryRequestThumbnailsAfter(int x)
{
    const int width = m_pChartView->width();
    if (m_nThumbnailHeight == 0 || !m_bThumbnailSupport || x > width)
        return true;
    do {
        const int from = x;
        if (const time_t t = GetFirstValideTimeAfter(x)) {
            if (!RequestThumbnail(t))
                return false;
            x = GetXByTime(t);
        }
        // At least a pixel on, whatever the picture width.
        x = qMax(x + m_nThumbnailWidth, from + 1);
    } while (x < width);
    return true;
}

bool CMultiTimeSlider::TryRequestThumbnailsBefore(int x)
{
    if (m_nThumbnailHeight == 0 || !m_bThumbnailSupport || x < 0 || x > m_pChartView->width())
        return true;
    do {
        const int from = x;
        if (const time_t t = GetFirstValideTimeBefore(x)) {
            if (!RequestThumbnail(t))
                return false;
            x = GetXByTime(t);
        }
        x = qMin(x - m_nThumbnailWidth, from - 1);
    } while (x > 0);
    return true;
}

bool CMultiTimeSlider::RequestThumbnail(time_t t)
{
    if (m_setRequested.contains(t))
        return true;
    // Entered before the signal, so that a slot answering at once through ShowThumbnail finds its
    // request.
    m_setRequested.insert(t);
    QPointer<CMultiTimeSlider> self(this);
    Q_EMIT SignalThumbnail(true, t);
    // The guard is null if a slot deleted the slider; false tells the callers to stop.
    return self;
}

// Pictures are centred on x, so up to half a width may lie outside: one 200 wide over a plot of
// 800 passes from -100 to 900. x is written in either case.
bool CMultiTimeSlider::GetValidePosX(int& x, time_t t)
{
    x = GetXByTime(t);
    const int half = m_nThumbnailWidth / 2;
    return -half <= x && x <= half + m_pChartView->m_rcPlot.width();
}

int CMultiTimeSlider::GetXByTime(time_t t)
{
    return m_pChartView->m_xAxis.ValueToPixel(double(t));
}

// Earliest valid moment from x on over all rows, or 0 when there is none before the right end of
// the axis.
time_t CMultiTimeSlider::GetFirstValideTimeAfter(int x)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (rows.isEmpty())
        return 0;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    const long long moment = MomentAtX(x);
    // The bound keeps the value inside the range of long long, about 9.2e18, beyond which the cast
    // would be undefined.
    const long long limit = static_cast<long long>(qBound(-4.0e18, axis.m_dMax, 4.0e18));
    long long first = std::numeric_limits<long long>::max();
    for (CTimeRectSeries* row : rows)
        first = qMin(first, row->FirstValidTimeAfter(moment, limit));
    return first < axis.m_dMax ? static_cast<time_t>(first) : 0;
}

time_t CMultiTimeSlider::GetFirstValideTimeBefore(int x)
{
    const QVector<CTimeRectSeries*> rows = Rows();
    if (rows.isEmpty())
        return 0;
    const ChartAxis& axis = m_pChartView->m_xAxis;
    const long long moment = MomentAtX(x);
    const long long limit = static_cast<long long>(qBound(-4.0e18, axis.m_dMin, 4.0e18));
    long long last = std::numeric_limits<long long>::min();
    for (CTimeRectSeries* row : rows)
        last = qMax(last, row->LastValidTimeBefore(moment, limit));
    return last > axis.m_dMin ? static_cast<time_t>(last) : 0;
}

long long CMultiTimeSlider::MomentAtX(int x) const
{
    const ChartAxis& axis = m_pChartView->m_xAxis;
    return static_cast<long long>(qBound(-4.0e18, ValueAtX(x, axis.m_dMin, axis.m_dMax) - ZoneShift(), 4.0e18));
}

void CMultiTimeSlider::MoveThumbnailWraper()
{
    if (!m_pThumbnailWraper)
        return;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The lower edge goes 5 rows into the slider: with the slider's top at 500 and a window 171
    // high, the window moves to 334 and covers rows 334 to 504.
    m_pThumbnailWraper->move(topLeft.x(), topLeft.y() + kWraperOverlap - m_pThumbnailWraper->height());
    m_pThumbnailWraper->setFixedWidth(width());
}

// Returns the iterator unchanged when the picture stays, and the entry after it when the picture
// is out of view and erased. MoveThumbnails tells the two apart by comparing them.
CMultiTimeSlider::ThumbnailIterator CMultiTimeSlider::MoveThumbnail(ThumbnailIterator it)
{
    int x = 0;
    if (!GetValidePosX(x, it.key()))
        return m_mapThumbnails.erase(it);
    CTimeSilderPictureLabel* label = it.value().data();
    label->setFixedSize(m_nThumbnailWidth, m_nThumbnailHeight);
    label->move(x - label->width() / 2, kStripHeight);
    label->show();
    return it;
}

bool CMultiTimeSlider::MoveThumbnails()
{
    if (m_nThumbnailHeight == 0 || !m_bThumbnailSupport)
        return true;
    for (auto it = m_mapThumbnails.begin(); it != m_mapThumbnails.end();) {
        const auto next = MoveThumbnail(it);
        it = next == it ? std::next(it) : next;
    }
    // New requests wait until the pending ones are answered or forgotten.
    if (!m_setRequested.isEmpty())
        return true;
    if (m_mapThumbnails.isEmpty())
        return TryRequestThumbnailsAfter(0);
    const CTimeSilderPictureLabel* first = m_mapThumbnails.first().data();
    const CTimeSilderPictureLabel* last = m_mapThumbnails.last().data();
    // One and a half widths from the left edge is one width past the centre, where the next
    // picture belongs: a last picture 200 wide at x 300 gives 600. The map is sorted by time, so
    // its first and last entries are the outermost pictures.
    const int after = int(last->x() + 1.5 * last->width());
    return TryRequestThumbnailsBefore(first->x() - first->width() / 2) && TryRequestThumbnailsAfter(after);
}

// On qApp the filter sees events of many widgets, so positions come from the global cursor. True
// is returned in one case, for a press that begins a resize.
bool CMultiTimeSlider::FilterThumbnailEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == this && (type == QEvent::WindowDeactivate || type == QEvent::ActivationChange))
        m_bMoving = false;
    if (watched == this && type == QEvent::Resize) {
        // A new width gives the times new positions and room for a different number of pictures,
        // so they are fetched again once the resizing pauses.
        RefreshThumbnails();
        return false;
    }
    if (type == QEvent::ApplicationStateChange) {
        const Qt::ApplicationState state = static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
        const bool pinned = m_pThumbnailWraper && m_pThumbnailWraper->PinButton()->isChecked();
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationInactive) {
            // A pinned window is merely hidden, so its pictures survive and it can come back when
            // the application is activated.
            if (pinned)
                m_pThumbnailWraper->hide();
            else
                ClearThumbnails();
        } else if (state == Qt::ApplicationActive && pinned && isVisible() && window()->isVisible()) {
            m_pThumbnailWraper->show();
        }
        return false;
    }
    const bool handled = type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::Leave || type == QEvent::Move;
    // A window being deleted sends child events before its destroyed(): they are not looked at.
    if (!handled || !m_pThumbnailWraper)
        return false;
    CThumbnailWraper* wraper = m_pThumbnailWraper;
    const QPoint cursor = QCursor::pos();
    const QPoint p = wraper->mapFromGlobal(cursor);
    const bool overPopup = m_pFilterPopup->isVisible() && m_pFilterPopup->geometry().contains(cursor);
    switch (type) {
    case QEvent::MouseMove: {
        if (overPopup) {
            wraper->setCursor(Qt::ArrowCursor);
            return false;
        }
        const bool inGrip = p.y() >= kStripGripTop && p.y() <= kStripHeight;
        wraper->setCursor(inGrip || m_bResizingWraper ? Qt::SplitVCursor : Qt::ArrowCursor);
        // Reaches from the grip down over the slider. Leaving it starts the fade-out, unless the
        // strip is being dragged or m_ptPress is set; moving inside it during a fade-out brings
        // the window back.
        const QRect watch(0, kStripGripTop, wraper->width(), wraper->height() - kStripGripTop + height());
        if (watch.contains(p)) {
            if (m_pHideAnimation && m_pHideAnimation->state() == QAbstractAnimation::Running)
                ShowThumbnails();
        } else if (!m_bResizingWraper && m_ptPress.isNull()) {
            HideThumbnails();
        }
        if (m_bResizingWraper) {
            // The height asked for, from the cursor down to the slider's top: 250 becomes 200, 60
            // becomes 100, and 21 or less becomes 0, which leaves just the strip, ready to be
            // dragged open again.
            int h = mapToGlobal(QPoint(0, 0)).y() - cursor.y();
            if (h > kMaxThumbnailHeight)
                h = kMaxThumbnailHeight;
            else if (h < kMinThumbnailHeight)
                h = h > kStripHeight ? kMinThumbnailHeight : 0;
            wraper->setFixedHeight(h + kStripHeight);
            SetThumbnailHeight(h);
            // The position depends on the window's height, so this follows setFixedHeight().
            MoveThumbnailWraper();
            MoveThumbnails();
        }
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != wraper || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton
            || overPopup)
            return false;
        if (p.y() >= 0 && p.y() <= kStripHeight) {
            m_bResizingWraper = true;
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_bResizingWraper) {
            m_bResizingWraper = false;
            if (p.y() < 0 || p.y() > kStripHeight)
                wraper->setCursor(Qt::ArrowCursor);
            OnHoverTimerOut();
        }
        return false;
    case QEvent::Leave: {
        QRect watch = wraper->rect();
        watch.setBottom(watch.bottom() + height());
        // While the strip is dragged the cursor may leave the window sideways, but not past its
        // top or the slider's bottom.
        if (!((m_bResizingWraper || watch.contains(p)) && p.y() > 0 && p.y() - kWraperOverlap < watch.height()))
            HideThumbnails();
        return false;
    }
    case QEvent::Move:
        // The thumbnail window is a window of its own and has to be moved along with the slider's
        // window.
        if (watched == window() && wraper->isVisible())
            MoveThumbnailWraper();
        return false;
    default:
        return false;
    }
}

} // namespace TalvoGUIToolkit
