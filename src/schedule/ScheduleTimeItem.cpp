#include "schedule/ScheduleTimeItem_p.h"

#include "schedule/ScheduleDayScene_p.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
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

} // namespace

ScheduleTimeItem::ScheduleTimeItem(int moveStep, int resizeStep, ScheduleDayScene* scene)
    : m_rcScene(scene->sceneRect())
    , m_pScene(scene)
    , m_nMoveStep(moveStep < 2 ? 1 : moveStep)
    , m_nResizeStep(resizeStep < 2 ? 1 : resizeStep)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem() = default;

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
    m_nWidth = int(qMax<qint64>(0, end - start));
    prepareGeometryChange();
    setPos(start - 1, m_rcScene.y());
    setPos(start, m_rcScene.y());
}

void ScheduleTimeItem::GetTimes(QTime* start, QTime* end)
{
    const int x = int(this->x());
    if (start)
        *start = PosToTime(x);
    if (end)
        *end = PosToTime(x + m_nWidth);
}

int ScheduleTimeItem::HitTest(QPointF point)
{
    Q_UNUSED(point)
    return Qt::OpenHandCursor;
}

QPointF ScheduleTimeItem::LimitMove(QPointF offset)
{
    return QPointF(offset.x(), 0);
}

QPointF ScheduleTimeItem::LimitResize(QPointF offset)
{
    return QPointF(offset.x(), 0);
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
    QGraphicsObject::hoverEnterEvent(event);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsObject::hoverMoveEvent(event);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsObject::hoverLeaveEvent(event);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mousePressEvent(event);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseReleaseEvent(event);
}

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

} // namespace TalvoGUIToolkit
