/*
 * Measures and paints one tab and turns presses and drops on it into signals. Orientation and font
 * come from the scene, so the size is worked out anew at each boundingRect call, and SyncGeometry
 * tells Qt when it has changed. The close square is derived from that size before painting and
 * before each hit test. During a drag, moves choose the side for the marker, and the drop reports
 * that side with the dragged tab's index.
 */
#include "tabs/TabItem_p.h"

#include "Widgets/ArbaricSetting.h"
#include "tabs/TabScene.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneHoverEvent>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <QtCore/QMimeData>

namespace TalvoGUIToolkit {

namespace {

// Horizontal tab: icon at 20, text at 54 after an icon (else 20), close zone in the last 20 pixels.
constexpr int kTextLeftWithIcon = 54;
constexpr int kTextLeft = 20;
constexpr int kTextRightMargin = 20;
// The arrow's height: a tab covers it whatever its icon, text and close zone.
constexpr qreal kHorizontalHeight = 41;
constexpr qreal kVerticalHeight = 44;
constexpr int kVerticalFontPixels = 13;
constexpr int kIconSize = 24;
constexpr int kCloseSize = 12;
constexpr qreal kMarkerWidth = 3;
const QColor kMarkColor(250, 50, 57);
const QColor kMarkedFill(58, 62, 65);
const QColor kHoverFill(0x3C, 0x40, 0x42);
const QColor kDropMarkColor(0, 0, 255);

} // namespace

// The test shared by the tabs and the area behind them. It looks for a property on the QMimeData
// object, not for a data format; properties do not cross processes, so drags from other programs
// are ignored.
bool AcceptTabDrag(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* mimeData = event->mimeData();
    if (!mimeData || !mimeData->property("TabItemData").isValid()) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

CTabItem::CTabItem(const QIcon& icon, const QString& text)
    : m_strText(text)
    , m_icon(icon)
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    setToolTip(text);
}

CTabItem::~CTabItem() = default;

bool CTabItem::IsVertical() const
{
    auto* tabScene = qobject_cast<CTabScene*>(scene());
    return tabScene && tabScene->GetLayoutDirect() == CTabScene::LayoutVertical;
}

QRectF CTabItem::boundingRect() const
{
    QGraphicsScene* owner = scene();
    if (IsVertical()) {
        // IsVertical is true only with a scene, so owner is not null here. The size test keeps the
        // scene's font from being set again at each call.
        QFont font = owner->font();
        if (font.pixelSize() != kVerticalFontPixels) {
            font.setPixelSize(kVerticalFontPixels);
            owner->setFont(font);
        }
        return QRectF(0, 0, owner->sceneRect().width(), kVerticalHeight);
    }
    const QFontMetrics metrics(owner ? owner->font() : QApplication::font());
    const int left = m_icon.isNull() ? kTextLeft : kTextLeftWithIcon;
    // A text 60 pixels wide gives a tab of 20 + 60 + 20 = 100 pixels, or 54 + 60 + 20 = 134 with
    // an icon.
    return QRectF(0, 0, left + metrics.horizontalAdvance(m_strText) + kTextRightMargin, kHorizontalHeight);
}

// Call it after something the size depends on has changed, such as the scene's font. It returns
// the new rectangle, so the caller need not measure again.
QRectF CTabItem::SyncGeometry()
{
    const QRectF rect = boundingRect();
    if (rect != m_rectGeometry) {
        prepareGeometryChange();
        m_rectGeometry = rect;
    }
    return rect;
}

QString CTabItem::ElidedText(QPainter* painter, int width)
{
    const QFontMetrics metrics = painter->fontMetrics();
    // In whole pixels this means the text is no wider than the space; a text that fits exactly
    // stays whole.
    if (metrics.horizontalAdvance(m_strText) - width < 1)
        return m_strText;
    return metrics.elidedText(m_strText, Qt::ElideRight, width);
}

// On a tab 134 pixels wide the square runs from x = 117 to 129, leaving 5 pixels at the right. On
// a horizontal right-to-left tab it runs from 3 to 15.
QRectF CTabItem::CloseRect(const QRectF& rect) const
{
    if (!IsVertical() && m_nDirection == Qt::RightToLeft)
        return QRectF(rect.x() + 3, 2, kCloseSize, kCloseSize);
    return QRectF(rect.width() - 17, 2, kCloseSize, kCloseSize);
}

// Computes the square afresh, as the tab may have changed size since it was last painted. While
// the close button is not visible no position counts as inside.
bool CTabItem::IsInCloseZone(const QPointF& pos)
{
    m_rectClose = CloseRect(boundingRect());
    return m_bCloseVisible && m_rectClose.contains(pos);
}

// Paints from back to front: background, icon and text, then the close picture, the separating
// line and the drop marker on top.
void CTabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(widget)
    // Measured once: the size follows the text's width in the scene's font.
    const QRectF rect = boundingRect();
    m_rectClose = CloseRect(rect);
    const QPixmap& state = m_bSelected ? m_pmSel : m_pmUnSel;
    painter->setPen(Qt::NoPen);
    const bool vertical = IsVertical();
    if (vertical)
        PaintVertical(painter, option, state, rect);
    else
        PaintHorizontal(painter, state, rect);

    if (m_bCloseVisible) {
        // An unselected tab shows a close picture only while the mouse is over the square; on a
        // selected one the hover picture goes over the normal one.
        if (m_bSelected && !m_pmClose.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), m_pmClose.scaled(kCloseSize, kCloseSize));
        if (m_bCloseHover && !m_pmCloseHover.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), m_pmCloseHover.scaled(kCloseSize, kCloseSize));
    }
    if (!vertical && !m_pmTabLine.isNull()) {
        const qreal edge = m_nDirection == Qt::LeftToRight ? rect.right() : rect.left();
        painter->fillRect(QRectF(edge - 2, rect.y() + 6, 2, 30), QBrush(m_pmTabLine));
    }
    if (m_bDropMark) {
        // The marker is 3 pixels thick and starts 1.5 before the edge, which centres it there: on
        // a tab 134 wide, the trailing one covers 132.5 to 135.5.
        const qreal w = rect.width();
        const qreal h = rect.height();
        QRectF marker;
        if (vertical)
            marker = QRectF(2, m_bDropBefore ? -1.5 : h - 1.5, w, kMarkerWidth);
        else
            marker = QRectF(m_bDropBefore ? -1.5 : w - 1.5, -6, kMarkerWidth, h);
        painter->fillRect(marker, kDropMarkColor);
    }
}

void CTabItem::PaintVertical(QPainter* painter, const QStyleOptionGraphicsItem* option, const QPixmap& state,
                             const QRectF& rect)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    // Here the state pixmap serves only as a switch: when there is one, a 3-pixel bar and a plain
    // fill are drawn in its place. The bar's side follows the global reading direction, not
    // m_nDirection.
    if (!state.isNull()) {
        if (CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() != ArbaricSetting::RightToLeft) {
            painter->fillRect(QRectF(0, 0, 3, h), kMarkColor);
            painter->fillRect(QRectF(3, 0, w - 3, h), kMarkedFill);
        } else {
            painter->fillRect(QRectF(0, 0, w - 3, h), kMarkedFill);
            painter->fillRect(QRectF(w - 3, 0, 3, h), kMarkColor);
        }
    } else if (option && (option->state & QStyle::State_MouseOver)) {
        painter->fillRect(rect, kHoverFill);
    }
    auto* tabScene = qobject_cast<CTabScene*>(scene());
    const auto setTextLook = [&] {
        if (tabScene)
            painter->setFont(tabScene->TabItemFont());
        painter->setPen(m_bSelected ? m_colorSelText : m_colorText);
    };
    if (!m_icon.isNull()) {
        painter->setBrush(Qt::NoBrush);
        const QPixmap icon = m_icon.pixmap(kIconSize, kIconSize, m_bSelected ? QIcon::Selected : QIcon::Normal);
        painter->drawPixmap(int((w - kIconSize) / 2), 20, icon);
        if (!m_strText.isEmpty()) {
            // Comes before ElidedText, which measures with the font the painter has at that
            // moment.
            setTextLook();
            const QRectF textRect = rect.adjusted(0, 54, 0, 20);
            painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignBaseline,
                              ElidedText(painter, int(textRect.width())));
        }
    } else if (!m_strText.isEmpty()) {
        setTextLook();
        // The 20 pixels at the right keep the text clear of the close square, which begins 17
        // pixels from the edge. A tab 100 wide leaves 65 for the text.
        const QRectF textRect = rect.adjusted(15, 15, -20, 20);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignBaseline, ElidedText(painter, int(textRect.width())));
    }
}

void CTabItem::PaintHorizontal(QPainter* painter, const QPixmap& state, const QRectF& rect)
{
    if (!state.isNull()) {
        // Scaled to the exact size of the tab because a pixmap brush would otherwise repeat.
        painter->fillRect(rect, QBrush(state.scaled(rect.size().toSize(), Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation)));
    }
    // With another direction value, such as Qt::LayoutDirectionAuto, only the background is drawn.
    if (m_nDirection != Qt::LeftToRight && m_nDirection != Qt::RightToLeft)
        return;
    const qreal sceneHeight = scene() ? scene()->sceneRect().height() : rect.height();
    const QPixmap icon = m_icon.pixmap(kIconSize, kIconSize);
    // Centred on the scene's height, not the tab's: 41 with a 24-pixel icon gives 8.5, cut to 8.
    const int iconY = int((sceneHeight - icon.height()) / 2);
    painter->setFont(scene() ? scene()->font() : QApplication::font());
    painter->setPen(m_bSelected ? m_colorSelText : m_colorText);
    if (m_nDirection == Qt::LeftToRight) {
        painter->drawPixmap(kTextLeft, iconY, icon);
        // The point is the start of the baseline, so 25 is where the letters stand, not their top.
        // No eliding is needed, as the tab's width follows its text.
        painter->drawText(QPointF(m_icon.isNull() ? kTextLeft : kTextLeftWithIcon, 25), m_strText);
    } else {
        painter->drawText(QPointF(18, 25), m_strText);
        // Mirrored order, text first. With a 60-pixel text on a tab 134 wide, the text covers 18
        // to 78 and the icon starts at 134 - 18 - 32 = 84.
        painter->drawPixmap(int(rect.x() + rect.width() - 18 - 32), iconY, icon);
    }
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Checked before selecting, so a press on the close square does not select the tab. The
    // handler returns right after the signal and touches no member again.
    if (IsInCloseZone(event->pos())) {
        Q_EMIT SignalCloseTabItem();
        return;
    }
    // Selection happens at the press, not the release. The tab marks only itself; other tabs are
    // not changed here.
    m_bSelected = true;
    update();
    Q_EMIT SignalItemSelected();
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    m_rectClose = CloseRect(boundingRect());
    const bool hover = m_rectClose.contains(event->pos());
    // Repaints only when the mouse crosses the edge of the square, not at every move.
    if (hover != m_bCloseHover) {
        m_bCloseHover = hover;
        update();
    }
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Q_UNUSED(event)
    m_bCloseHover = false;
    update();
}

void CTabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!AcceptTabDrag(event))
        return;
    m_bDropMark = true;
    update();
}

void CTabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!AcceptTabDrag(event))
        return;
    m_bDropMark = false;
    update();
}

void CTabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!AcceptTabDrag(event))
        return;
    // Nothing goes in front of a fixed tab: its marker stays on the trailing edge.
    const qreal half = boundingRect().width() * 0.5;
    const qreal x = event->pos().x();
    // True means the left edge of a horizontal tab. Left to right, with a width of 134, x = 66
    // gives true and 67 false. Right to left the trailing edge is the left one, so a fixed tab
    // gives true there and false otherwise.
    const bool before = m_nDirection == Qt::RightToLeft ? m_bFixed || x <= half : !m_bFixed && half > x;
    if (before != m_bDropBefore) {
        m_bDropBefore = before;
        update();
    }
}

void CTabItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Cleared before the drag is tested, so the marker goes away even if the drop is refused.
    m_bDropMark = false;
    update();
    // The side sent is the one chosen by the last accepted move, the same that the marker showed.
    if (AcceptTabDrag(event))
        Q_EMIT SignalDragDropItem(event->mimeData()->property("TabItemIndex").toInt(), m_bDropBefore);
}

} // namespace TalvoGUIToolkit
