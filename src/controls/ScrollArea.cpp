#include "controls/ScrollArea.h"

#include "controls/Flick_p.h"

#include <QtCore/QPointer>

#include <QtGui/QTouchEvent>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace TalvoGUIToolkit {

namespace {

constexpr double kDefaultAcceleration = -0.004;
// SignalDistance reports the speed in pixels per 10 ms.
constexpr double kSpeedScale = 10.0;

// The scroll bar's range as a distance, without int overflow.
double ScrollRange(const QScrollBar* bar)
{
    return double(bar->maximum()) - double(bar->minimum());
}

} // namespace

CScrollArea::CScrollArea(QWidget* parent)
    : QScrollArea(parent)
    , m_dAcceleration(kDefaultAcceleration)
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // The touch handling below does the scrolling; the base's pan gesture would scroll a second
    // time, and with two fingers.
    viewport()->ungrabGesture(Qt::PanGesture);
    verticalScrollBar()->installEventFilter(this);
}

CScrollArea::~CScrollArea() = default;

void CScrollArea::SetAcceleration(double acceleration)
{
    m_dAcceleration = acceleration;
}

bool CScrollArea::event(QEvent* event)
{
    // A slot may delete the area.
    const QPointer<CScrollArea> guard(this);
    Q_EMIT SignalEvent(event);
    return guard ? QScrollArea::event(event) : true;
}

bool CScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    const bool shown = event->type() == QEvent::Show;
    if (watched == verticalScrollBar() && (shown || event->type() == QEvent::Hide)) {
        const QPointer<CScrollArea> guard(this);
        Q_EMIT SignalVerticalScrollBarVisible(shown);
        if (!guard)
            return false;
    }
    return QScrollArea::eventFilter(watched, event);
}

bool CScrollArea::viewportEvent(QEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->type()) {
    case QEvent::TouchBegin: {
        m_touchTimer.start();
        m_nStartHorizontalValue = horizontalScrollBar()->value();
        m_nStartVerticalValue = verticalScrollBar()->value();
        const QPointer<CScrollArea> guard(this);
        Q_EMIT SignalStart(m_nStartVerticalValue);
        if (!guard)
            return true;
        const bool result = QAbstractScrollArea::viewportEvent(event);
        // Only a widget that accepts the begin receives the rest of the touch.
        event->accept();
        return result;
    }
    case QEvent::TouchUpdate:
        FollowFinger(event, dx, dy);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        if (FollowFinger(event, dx, dy)) {
            // An end without a begin has no duration and does not flick.
            const double elapsed = m_touchTimer.isValid() ? double(m_touchTimer.elapsed()) : 0.0;
            InertiaSliding(dx, dy, SaturatedInt(elapsed));
        }
        event->accept();
        return true;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void CScrollArea::InertiaSliding(int dx, int dy, int ms)
{
    // Only a finite deceleration stops a flick.
    if (ms <= 0 || !(m_dAcceleration < 0.0) || !std::isfinite(m_dAcceleration))
        return;
    const double vx = double(dx) / ms;
    const double vy = double(dy) / ms;

    if (std::abs(vy) > kMinFlickSpeed) {
        QScrollBar* bar = verticalScrollBar();
        const Flick flick = ComputeFlick(std::abs(vy), m_dAcceleration, ScrollRange(bar));
        const QPointer<CScrollArea> guard(this);
        Q_EMIT SignalDistance(flick.distance, SaturatedInt(std::abs(vy) * kSpeedScale), flick.steps);
        if (!guard)
            return;
        bar->setValue(MoveAgainstFinger(bar->value(), dy, flick.distance));
    }
    if (std::abs(vx) > kMinFlickSpeed) {
        QScrollBar* bar = horizontalScrollBar();
        const Flick flick = ComputeFlick(std::abs(vx), m_dAcceleration, ScrollRange(bar));
        bar->setValue(MoveAgainstFinger(bar->value(), dx, flick.distance));
    }
}

bool CScrollArea::FollowFinger(const QEvent* event, int& dx, int& dy)
{
    const QList<QTouchEvent::TouchPoint>& points = static_cast<const QTouchEvent*>(event)->touchPoints();
    if (points.size() != 1)
        return false;
    const QPointF delta = points.constFirst().pos() - points.constFirst().startPos();
    dx = int(delta.x());
    dy = int(delta.y());
    // The content follows the finger.
    verticalScrollBar()->setValue(SaturatedInt(double(m_nStartVerticalValue) - dy));
    horizontalScrollBar()->setValue(SaturatedInt(double(m_nStartHorizontalValue) - dx));
    return true;
}

} // namespace TalvoGUIToolkit
