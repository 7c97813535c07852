/*
 * Turns a one-finger drag over an item view into scroll bar positions and, when the finger lifts,
 * into one further jump for the inertia. Each update applies the finger's whole way since its
 * start point to the bar values saved at the first followed update, so rounding does not add up
 * over a drag. The end event applies its own position first, then hands the distances and the
 * elapsed time to InertiaSliding. The saved values hold only while m_bTouching is set.
 */
#include "itemviews/TouchScroll_p.h"

#include "controls/Flick_p.h"
#include "timeline/MonotonicClock_p.h"

#include <QtCore/QPointer>
#include <QtGui/QTouchEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace TalvoGUIToolkit {

void CTouchScroll::Follow(QAbstractItemView* view, const QEvent* event)
{
    // A slot on a bar's valueChanged may delete the view, and this with it.
    const QPointer<QAbstractItemView> guard(view);
    int dx = 0;
    int rows = 0;
    switch (event->type()) {
    case QEvent::TouchUpdate:
        FollowFinger(view, event, dx, rows);
        break;
    case QEvent::TouchEnd: {
        // An end without a followed update has nothing to finish.
        const bool ended = m_bTouching && FollowFinger(view, event, dx, rows);
        if (!guard)
            return;
        m_bTouching = false;
        // The time runs from the first followed update, so the speed is the mean of the whole
        // touch: holding still before lifting weakens the flick.
        if (ended)
            InertiaSliding(view, dx, rows * m_nTouchRowHeight, MonotonicMSecs() - m_touchTime);
        break;
    }
    case QEvent::TouchCancel:
        // The next touch starts afresh.
        m_bTouching = false;
        break;
    default:
        break;
    }
}

bool CTouchScroll::FollowFinger(QAbstractItemView* view, const QEvent* event, int& dx, int& rows)
{
    const QList<QTouchEvent::TouchPoint>& points = static_cast<const QTouchEvent*>(event)->touchPoints();
    if (points.size() != 1)
        return false;
    if (!m_bTouching) {
        // With a negative hint there is no row to measure; m_bTouching stays false and the next
        // update tries again.
        m_nTouchRowHeight = view->sizeHintForRow(0);
        if (m_nTouchRowHeight < 0)
            return false;
        m_nTouchStartVertical = view->verticalScrollBar()->value();
        m_nTouchStartHorizontal = view->horizontalScrollBar()->value();
        m_bTouching = true;
        m_touchTime = MonotonicMSecs();
    }
    const QPointF delta = points.constFirst().pos() - points.constFirst().startPos();
    dx = SaturatedInt(delta.x());
    // Rows of no height give no vertical movement.
    rows = m_nTouchRowHeight > 0 ? SaturatedInt(delta.y() / m_nTouchRowHeight) : 0;
    const QPointer<QAbstractItemView> guard(view);
    // Content follows the finger: from bar value 10, three rows downwards give 7.
    if (m_nTouchRowHeight > 0)
        view->verticalScrollBar()->setValue(SaturatedInt(double(m_nTouchStartVertical) - rows));
    if (!guard)
        return true;
    view->horizontalScrollBar()->setValue(SaturatedInt(double(m_nTouchStartHorizontal) - dx));
    return true;
}

void CTouchScroll::InertiaSliding(QAbstractItemView* view, int dx, int dy, qint64 ms) const
{
    if (ms <= 0)
        return;
    const QPointer<QAbstractItemView> guard(view);
    // Pixels per millisecond: 300 pixels in 200 ms are 1.5.
    const double vy = std::abs(double(dy)) / double(ms);
    if (m_nTouchRowHeight > 0 && vy > kMinFlickSpeed) {
        QScrollBar* bar = view->verticalScrollBar();
        // The vertical bar counts rows, so its range is turned into pixels: 50 rows of 30 pixels
        // allow 1500.
        const double limit = (double(bar->maximum()) - bar->minimum()) * m_nTouchRowHeight;
        const int rows = ComputeFlick(vy, m_dAcceleration, limit).distance / m_nTouchRowHeight;
        bar->setValue(MoveAgainstFinger(bar->value(), dy, rows));
    }
    const double vx = std::abs(double(dx)) / double(ms);
    if (guard && vx > kMinFlickSpeed) {
        QScrollBar* bar = view->horizontalScrollBar();
        const int distance = ComputeFlick(vx, m_dAcceleration, double(bar->maximum()) - bar->minimum()).distance;
        bar->setValue(MoveAgainstFinger(bar->value(), dx, distance));
    }
}

} // namespace TalvoGUIToolkit
