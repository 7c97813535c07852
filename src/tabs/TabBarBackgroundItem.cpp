/*
 * Receives tab drags over the strip where no tab lies and turns them into signals. Moves and drops
 * first pass the check for the refused lead, then AcceptTabDrag, which requires the drag's
 * "TabItemData"; entering checks the data alone.
 */
#include "tabs/TabBarBackgroundItem_p.h"

#include "tabs/TabItem_p.h"
#include "tabs/TabScene.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QGraphicsSceneDragDropEvent>

namespace TalvoGUIToolkit {

namespace {

// Before the first tab: a drop there would land in front of it.
constexpr qreal kRefusedLead = 20;

} // namespace

CTabBarBackgroundItem::CTabBarBackgroundItem(qreal width, qreal height)
    : m_size(width, height)
{
    setAcceptDrops(true);
}

CTabBarBackgroundItem::~CTabBarBackgroundItem() = default;

QRectF CTabBarBackgroundItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void CTabBarBackgroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}

void CTabBarBackgroundItem::SetWidth(qreal width)
{
    if (width == m_size.width())
        return;
    // Has to precede the change, so that the scene still sees the old rectangle.
    prepareGeometryChange();
    m_size.setWidth(width);
}

void CTabBarBackgroundItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    AcceptTabDrag(event);
}

bool CTabBarBackgroundItem::IsInRefusedLead(QGraphicsSceneDragDropEvent* event)
{
    auto* tabScene = qobject_cast<CTabScene*>(scene());
    if (!tabScene)
        return false;
    const bool vertical = tabScene->GetLayoutDirect() == CTabScene::LayoutVertical;
    // Measured along the strip: 19.5 is refused, 20 is let through.
    if ((vertical ? event->pos().y() : event->pos().x()) >= kRefusedLead)
        return false;
    event->ignore();
    return true;
}

void CTabBarBackgroundItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // The order matters: AcceptTabDrag would accept again an event that the lead check has just
    // ignored.
    if (!IsInRefusedLead(event) && AcceptTabDrag(event))
        Q_EMIT SignalDragEnter();
}

// A drop where the last move was refused: Qt's own drags never deliver it, synthetic ones may.
void CTabBarBackgroundItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Without a "TabItemIndex" property toInt gives 0, so index 0 is reported.
    if (!IsInRefusedLead(event) && AcceptTabDrag(event))
        Q_EMIT SignalDrop(event->mimeData()->property("TabItemIndex").toInt());
}

} // namespace TalvoGUIToolkit
