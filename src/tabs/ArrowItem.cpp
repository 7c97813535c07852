/*
 * Draws the overflow arrow and decides at each mouse release whether to ask for the menu. A
 * release after a press emits SignalArrowClicked and sets m_bMenuOpen; OnMenuHide later sets
 * m_bMenuHidden. With both set, the next release only resets the flags, so the click that closed
 * the menu does not reopen it. ForgetMenu clears both.
 */
#include "tabs/ArrowItem_p.h"

#include "tabs/TabScene.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneMouseEvent>

namespace TalvoGUIToolkit {

namespace {

constexpr qreal kThickness = 17;
constexpr qreal kLength = 41;

} // namespace

CArrowItem::CArrowItem()
{
    setAcceptHoverEvents(true);
}

CArrowItem::~CArrowItem() = default;

QRectF CArrowItem::boundingRect() const
{
    // Outside a CTabScene the cast gives null and the row shape is used.
    auto* tabScene = qobject_cast<CTabScene*>(scene());
    if (tabScene && tabScene->GetLayoutDirect() == CTabScene::LayoutVertical)
        return QRectF(0, 0, kLength, kThickness);
    return QRectF(0, 0, kThickness, kLength);
}

void CArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(Qt::NoPen);
    // A shown menu outranks hovering.
    const QPixmap& pixmap = m_bMenuShown ? m_pmSelArrowItem : m_bHover ? m_pmHoverArrowItem : m_pmUnSelArrowItem;
    if (pixmap.isNull())
        return;
    const QRectF rect = boundingRect();
    painter->fillRect(rect, QBrush(pixmap.scaled(rect.size().toSize(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation)));
}

void CArrowItem::ForgetMenu()
{
    m_bMenuOpen = false;
    m_bMenuHidden = false;
}

void CArrowItem::OnMenuHide()
{
    m_bMenuShown = false;
    m_bMenuHidden = true;
    update();
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An accepted press makes the item the mouse grabber, so the release arrives here.
    event->accept();
    m_bPressed = true;
    update();
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Q_UNUSED(event)
    if (m_bMenuHidden && m_bMenuOpen) {
        m_bPressed = false;
        m_bMenuShown = false;
        m_bMenuOpen = false;
        m_bMenuHidden = false;
    } else if (m_bMenuOpen) {
        m_bPressed = false;
        m_bMenuShown = false;
    } else if (m_bPressed) {
        // A directly connected slot runs to its end before the flags below are set. If the menu
        // hides during that time, m_bMenuHidden is already true and the next release just resets.
        Q_EMIT SignalArrowClicked();
        m_bMenuShown = false;
        m_bMenuOpen = true;
        m_bPressed = false;
    } else {
        m_bPressed = false;
        m_bMenuShown = false;
    }
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_bHover = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_bHover = false;
    update();
}

} // namespace TalvoGUIToolkit
