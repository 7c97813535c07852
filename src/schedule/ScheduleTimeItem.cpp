/*
 * Draws one time segment of a day row and turns mouse drags on it into new start and end times. A
 * press runs HitTest() to choose between moving and resizing and stores the position and width;
 * each mouse move takes its offset from that press, limits it, snaps it to whole steps and limits
 * it again. Geometry is kept in pixels as x() and m_nWidth, from which PosToTime() derives the
 * times. Signals go through the scene's m_pendingEmits, with guards because a handler may delete
 * the item.
 */
#include "schedule/ScheduleTimeItem_p.h"

#include "schedule/ScheduleDayScene_p.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyleOptionGraphicsItem>

namespace TalvoGUIToolkit {

namespace {

QColor TypeColor(ScheduleData::ScheduleItemType type)
{
    switch (type) {
    case ScheduleData::Continuous:
        return QColor(93, 128, 248);
    case ScheduleData::Command:
        return QColor(142, 212, 99);
    case ScheduleData::IntellRecord:
        return QColor(QStringLiteral("#a0aade"));
    default:
        return QColor(197, 113, 45);
    }
}

// A whole number of steps, rounded away from zero; 64 bits, as a step may be any int.
qint64 RoundAwayFromZero(int offset, int step)
{
    // Division truncates towards zero, so a remainder adds one step outwards: with step 10, 23
    // becomes 30 and -23 becomes -30.
    qint64 steps = offset / step;
    if (offset % step != 0)
        steps += offset < 0 ? -1 : 1;
    return steps * step;
}

// offset held to [low, high]; where the two cross, `lowWins` tells which holds.
int Limit(qint64 offset, int low, int high, bool lowWins)
{
    // The bound applied last holds when the two cross: low -4 and high -7 give -4 here and -7
    // below.
    if (lowWins)
        return int(qMax<qint64>(low, qMin<qint64>(high, offset)));
    return int(qMin<qint64>(high, qMax<qint64>(low, offset)));
}

} // namespace

// Steps below 2, zero and negative ones included, become 1, as both are used as divisors. The item
// is not added to the scene here.
ScheduleTimeItem::ScheduleTimeItem(int moveStep, int resizeStep, ScheduleDayScene* scene)
    : m_rcScene(scene->sceneRect())
    , m_pScene(scene)
    , m_nMoveStep(moveStep < 2 ? 1 : moveStep)
    , m_nResizeStep(resizeStep < 2 ? 1 : resizeStep)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem()
{
    // Otherwise the scene would be left with a dangling pointer.
    if (m_pScene->m_pDrawingItem == this)
        m_pScene->m_pDrawingItem = nullptr;
}

// With a step of 10, x 23 and width 14 cover 23 to 37 and become 20 to 40. A range wholly outside
// the row gets width 0.
void ScheduleTimeItem::SetPosAndWidth(int x, int width)
{
    const int step = m_nResizeStep;
    int start = x;
    if (start % step != 0)
        start = start / step * step;
    // 64 bits: a host may pass any int.
    qint64 end = qint64(x) + width;
    if (end % step != 0)
        end = (end / step + 1) * step;
    start = qMax(start, int(m_rcScene.left()));
    end = qMin(end, qint64(m_rcScene.right()));
    SetGeometry(start, int(qMax<qint64>(0, end - start)));
}

void ScheduleTimeItem::SetGeometry(int x, int width)
{
    // Has to precede the new width, as boundingRect() depends on it.
    prepareGeometryChange();
    m_nWidth = qMax(0, width);
    // setPos() does nothing for an unchanged position, so the detour through x - 1 makes the
    // second call a real change even if the item already stands at x.
    setPos(x - 1, m_rcScene.y());
    setPos(x, m_rcScene.y());
}

void ScheduleTimeItem::GetTimes(QTime* start, QTime* end)
{
    const int x = int(this->x());
    if (start)
        *start = PosToTime(x);
    if (end)
        *end = PosToTime(x + m_nWidth);
}

// The zones include their end points and overlap on narrow segments: with width 3 they are 0 to 2
// and 1 to 3, so a point at 1.5 gives m_nEdge 0. A hit on the body leaves m_nEdge as it was.
int ScheduleTimeItem::HitTest(QPointF point)
{
    qreal leftZone = 2;
    qreal rightZone = 2;
    if (m_nWidth == 1) {
        // A 1-pixel segment at an end of the row grows only away from it.
        const qreal x = scenePos().x();
        leftZone = x == m_rcScene.left() ? 0 : 1;
        rightZone = x == m_rcScene.right() - 1 ? 0 : 1;
    }
    const qreal height = m_rcScene.height();
    const auto inZone = [point, height](qreal left, qreal width) {
        return width > 0 && point.x() >= left && point.x() <= left + width && point.y() >= 0 && point.y() <= height;
    };
    const bool inLeft = inZone(0, leftZone);
    const bool inRight = inZone(m_nWidth - rightZone, rightZone);
    if (inLeft && inRight)
        m_nEdge = 0;
    else if (inLeft)
        m_nEdge = -1;
    else if (inRight)
        m_nEdge = 1;
    else
        return Qt::OpenHandCursor;
    return Qt::SizeHorCursor;
}

QPointF ScheduleTimeItem::LimitMove(QPointF offset)
{
    int low = 0;
    int high = 0;
    MoveLimits(&low, &high);
    return QPointF(Limit(int(offset.x()), low, high, true), 0);
}

QPointF ScheduleTimeItem::LimitResize(QPointF offset)
{
    const int d = int(offset.x());
    if (m_nEdge == 0) {
        // The first move of a press in both zones picks the edge by its direction.
        m_nEdge = d < 0 ? -1 : 1;
        // ResizeLimits() reads m_nEdge, so the edge is picked first. This move then yields 0
        // unless d is already past a limit; a d of 0 picks the right edge.
        int low = 0;
        int high = 0;
        ResizeLimits(&low, &high);
        return QPointF(d < low || d > high ? Limit(d, low, high, m_nEdge < 0) : 0, 0);
    }
    int low = 0;
    int high = 0;
    ResizeLimits(&low, &high);
    // Where the limits cross, the neighbour or row end wins over the minimum width: low for the
    // left edge, high for the right.
    return QPointF(Limit(d, low, high, m_nEdge < 0), 0);
}

QRectF ScheduleTimeItem::boundingRect() const
{
    return QRectF(0, 0, m_nWidth + 1, m_rcScene.height());
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    const qreal height = m_rcScene.height();
    painter->fillRect(QRectF(0, 0, m_nWidth, height), QBrush(TypeColor(m_eType), Qt::SolidPattern));
    if (m_pScene->m_bSelected && (option->state & QStyle::State_Selected)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(0, 0, m_nWidth - 1, height - 1));
    }
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewCursors(m_bEditable ? Qt::CursorShape(HitTest(event->pos())) : Qt::ArrowCursor);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    hoverEnterEvent(event);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    SetViewCursors(Qt::BitmapCursor);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const int shape = m_bEditable ? HitTest(event->pos()) : Qt::ArrowCursor;
    if (shape == Qt::OpenHandCursor) {
        m_bMoving = true;
        SetViewCursors(Qt::ClosedHandCursor);
        m_ptMovePress = event->scenePos();
    } else if (shape == Qt::SizeHorCursor) {
        m_bResizing = true;
        m_ptResizePress = event->scenePos();
    }
    // Later offsets are all measured from these values and not from the previous mouse move, so
    // rounding does not add up.
    if (m_bMoving || m_bResizing) {
        m_ptPressPos = pos();
        m_nPressWidth = m_nWidth;
    }
    GetTimes(&m_timeStart, &m_timeEnd);
    const QPointer<ScheduleTimeItem> guard(this);
    EmitChange(event->screenPos());
    if (guard)
        QGraphicsObject::mousePressEvent(event);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEditable)
        return;
    const int oldX = int(x());
    const int oldWidth = m_nWidth;
    int low = 0;
    int high = 0;
    if (m_bMoving) {
        // With a step of 10 and 37 free pixels, a drag of 33 rounds to 40 and is cut back to 37.
        const int d = int(LimitMove(event->scenePos() - m_ptMovePress).x());
        // Rounded to whole steps, yet flush against a neighbour or a row end off the grid.
        MoveLimits(&low, &high);
        setX(m_ptPressPos.x() + Limit(RoundAwayFromZero(d, m_nMoveStep), low, high, true));
    } else if (m_bResizing) {
        prepareGeometryChange();
        // Has to run before ResizeLimits(), as it may settle m_nEdge from 0 to one side.
        const int d = int(LimitResize(event->scenePos() - m_ptResizePress).x());
        ResizeLimits(&low, &high);
        const int offset = Limit(RoundAwayFromZero(d, m_nResizeStep), low, high, m_nEdge < 0);
        if (m_nEdge < 0) {
            // The right edge stays put: x 100 and width 40 with offset 10 give 110 and 30, both
            // ending at 140.
            setX(m_ptPressPos.x() + offset);
            m_nWidth = m_nPressWidth - offset;
        } else if (m_nEdge > 0) {
            m_nWidth = m_nPressWidth + offset;
            setX(x() + 1);
            setX(x() - 1);
        }
    }
    if (int(x()) == oldX && m_nWidth == oldWidth)
        return;
    GetTimes(&m_timeStart, &m_timeEnd);
    const QPointer<ScheduleTimeItem> guard(this);
    EmitChange(event->screenPos());
    if (guard)
        EmitModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving) {
        SetViewCursors(Qt::OpenHandCursor);
        m_bMoving = false;
        m_ptMovePress = QPointF();
        m_ptPressPos = QPointF();
        m_nPressWidth = 0;
    } else if (m_bResizing) {
        m_bResizing = false;
        m_ptResizePress = QPointF();
        m_ptPressPos = QPointF();
        m_nPressWidth = 0;
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

// In a row 700 pixels wide, x 100 gives 12342 seconds, cut to 12300, or 03:25. The row's end maps
// to 23:59:59 because QTime has no 24:00.
QTime ScheduleTimeItem::PosToTime(int x) const
{
    const int width = int(m_rcScene.width());
    if (x <= 0 || width <= 0)
        return QTime(0, 0);
    if (x >= width)
        return QTime(23, 59, 59);
    const int seconds = x * 86400 / width;
    return QTime(0, 0).addSecs(seconds / 60 * 60);
}

// Relies on the position and width stored at the press. Pressed at x 100 with width 40, between a
// neighbour ending at 60 and one starting at 200, the segment may move by -40 to 60.
void ScheduleTimeItem::MoveLimits(int* low, int* high) const
{
    qreal previousRight = 0;
    qreal nextLeft = 0;
    m_pScene->NeighbourEdges(this, &previousRight, &nextLeft);
    const qreal pressX = m_ptPressPos.x();
    *low = int(qMax(m_rcScene.left(), previousRight) - pressX);
    *high = int(qMin(m_rcScene.right(), nextLeft) - pressX - m_nPressWidth);
}

void ScheduleTimeItem::ResizeLimits(int* low, int* high) const
{
    // Keeps the outward limit and replaces the inward one: with width 40 and step 10, either edge
    // may go 30 pixels inwards.
    MoveLimits(low, high);
    if (m_nEdge < 0)
        *high = m_nPressWidth - m_nResizeStep;
    else
        *low = m_nResizeStep - m_nPressWidth;
}

void ScheduleTimeItem::SetViewCursors(Qt::CursorShape shape)
{
    for (QGraphicsView* view : m_pScene->views()) {
        if (!view->underMouse())
            continue;
        if (shape == Qt::BitmapCursor)
            view->unsetCursor();
        else
            view->setCursor(shape);
    }
}

void ScheduleTimeItem::EmitChange(const QPoint& globalPos)
{
    const QPointer<ScheduleTimeItem> guard(this);
    // The times are captured by value, so a signal sent later still reports the change that caused
    // it.
    m_pScene->m_pendingEmits.Emit([guard, start = m_timeStart, end = m_timeEnd, globalPos] {
        if (guard)
            Q_EMIT guard->SignalTimeItemChange(start, end, globalPos);
    });
}

void ScheduleTimeItem::EmitModify()
{
    const QPointer<ScheduleTimeItem> guard(this);
    m_pScene->m_pendingEmits.Emit([guard] {
        if (guard)
            Q_EMIT guard->SignalTimeItemModify();
    });
}

} // namespace TalvoGUIToolkit
