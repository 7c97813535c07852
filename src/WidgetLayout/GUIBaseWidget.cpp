/*
 * Implements a layout cell that turns raw Qt events into signals for its host and draws its own
 * border. Events pass through event() first, which emits the press signal, queues the resize
 * signal and picks the resize cursor from the border zone under the pointer, before QFrame
 * dispatches them to the handlers. Drag and drop is only reported through signals; the cell does
 * not read the dropped data. Since a slot may delete the cell during a signal, these handlers hold
 * a QPointer to it and test it before touching the cell again. The animator is created on first
 * request.
 */
#include "WidgetLayout/GUIBaseWidget.h"

#include "WidgetLayout/AnimLayoutItem.h"
#include "WidgetLayout/GUIBaseWidget_p.h"
#include "WidgetLayout/GeometryAnimator.h"

#include <QtCore/QPointer>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragLeaveEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

namespace TalvoGUIToolkit {

namespace {

// Border line insets from each edge: a draggable cell keeps a 2-pixel ring for resizing.
constexpr int kDragDropInset = 2;
constexpr int kPlainInset = 1;
// Width of the ring in which the resize zones lie.
constexpr int kBorderRing = 2;

} // namespace

// The first matching zone wins. Inner comes first and covers all but the 2-pixel ring, so the
// eight others, although they reach far into the cell, only ever decide for points on that ring.
// At 480 x 270 the marks are 70, 410, 40 and 230: (1,10) is TopLeft, (1,100) is Left, (200,1) is
// Top and (200,100) is Inner.
CellBorderZone GetCellBorderZone(const QRect& rect, const QPoint& point)
{
    const int w = rect.width();
    const int h = rect.height();
    const int a = int(ScaledLength(w, 70, 480));
    const int b = int(ScaledLength(w, 410, 480));
    const int c = int(ScaledLength(h, 40, 270));
    const int d = int(ScaledLength(h, 230, 270));

    struct Zone
    {
        CellBorderZone zone;
        int left, top, right, bottom;
    };
    const Zone zones[] = {
        { CellBorderZone::Inner, kBorderRing, kBorderRing, -kBorderRing, -kBorderRing },
        { CellBorderZone::TopLeft, 0, 0, -b, -d },
        { CellBorderZone::TopRight, b, 0, 0, -d },
        { CellBorderZone::BottomRight, b, d, 0, 0 },
        { CellBorderZone::BottomLeft, 0, d, -b, 0 },
        { CellBorderZone::Left, 0, c, -b, -c },
        { CellBorderZone::Top, a, 0, -a, -d },
        { CellBorderZone::Right, b, c, 0, -c },
        { CellBorderZone::Bottom, a, d, -a, 0 },
    };
    for (const Zone& zone : zones) {
        if (rect.adjusted(zone.left, zone.top, zone.right, zone.bottom).contains(point))
            return zone.zone;
    }
    return CellBorderZone::None;
}

Qt::CursorShape GetCellBorderZoneCursor(CellBorderZone zone)
{
    switch (zone) {
    case CellBorderZone::TopLeft:
    // Opposite corners lie on the same diagonal and share a cursor.
    case CellBorderZone::BottomRight:
        return Qt::SizeFDiagCursor;
    case CellBorderZone::TopRight:
    case CellBorderZone::BottomLeft:
        return Qt::SizeBDiagCursor;
    case CellBorderZone::Left:
    case CellBorderZone::Right:
        return Qt::SizeHorCursor;
    case CellBorderZone::Top:
    case CellBorderZone::Bottom:
        return Qt::SizeVerCursor;
    case CellBorderZone::None:
    case CellBorderZone::Inner:
        break;
    }
    return Qt::ArrowCursor;
}

CGUIBaseWidget::CGUIBaseWidget(QWidget* parent, bool allowDragDrop, bool selectable)
    : QFrame(parent)
    , m_bAllowDragDrop(allowDragDrop)
    , m_bSelectable(selectable)
{
    const int inset = allowDragDrop ? kDragDropInset : kPlainInset;
    m_nLeftInset = inset;
    m_nRightInset = inset;
    m_nTopInset = inset;
    m_nBottomInset = inset;
    setAcceptDrops(true);
    // The resize cursor has to follow the pointer with no button held, which needs move events
    // without a press.
    setMouseTracking(true);
    // A press reaches OnMousePressed by way of the signal. Being connected in the constructor, it
    // runs ahead of direct slots connected later.
    connect(this, &CGUIBaseWidget::SignalMousePressed, this, &CGUIBaseWidget::OnMousePressed,
            Qt::UniqueConnection);
}

CGUIBaseWidget::~CGUIBaseWidget()
{
    // The item dies with the cell; a layout must not keep pointing at it.
    if (m_pAnimLayoutItem && parentWidget() && parentWidget()->layout())
        parentWidget()->layout()->removeItem(m_pAnimLayoutItem.data());
}

void CGUIBaseWidget::SetTileNumber(int number)
{
    if (number == m_nTileNumber)
        return;
    // Kept because the signal carries both numbers; setting the current number again emits
    // nothing.
    const int previous = m_nTileNumber;
    m_nTileNumber = number;
    Q_EMIT SignalTileNumberChanged(number, previous);
}

int CGUIBaseWidget::GetTileNumber() const
{
    return m_nTileNumber;
}

void CGUIBaseWidget::NotifyPositionChangedPrivate(int index)
{
    if (index == m_layoutElement.id)
        return;
    // The position is the id of the layout element. It is stored before the signal, so a slot
    // asking for it already gets the new one.
    const int previous = m_layoutElement.id;
    m_layoutElement.id = index;
    Q_EMIT SignalPositionChanged(index, previous);
}

// On an existing animator a null director means "keep the present one"; only a non-null one
// replaces it. The finish handler is connected just once, on creation, so repeated calls do not
// make OnAnimationFinished run several times.
CGeometryAnimator* CGUIBaseWidget::GetAnimator(CBaseItemAnimDirector* director)
{
    if (m_pAnimator) {
        if (director)
            m_pAnimator->SetDirector(director);
        return m_pAnimator.data();
    }
    m_pAnimator = new CGeometryAnimator(this, director);
    connect(m_pAnimator.data(), &CGeometryAnimator::SignalAnimateStateChanged, this, [this](bool animating) {
        if (!animating)
            OnAnimationFinished();
    });
    return m_pAnimator.data();
}

void CGUIBaseWidget::SetAnimLayoutItem(CAnimLayoutItem* item)
{
    // Held through a QPointer, which turns null when the item is deleted elsewhere; the cell does
    // not take care of deleting it here.
    m_pAnimLayoutItem = item;
}

QPointer<CAnimLayoutItem> CGUIBaseWidget::GetAnimLayoutItem() const
{
    return m_pAnimLayoutItem;
}

void CGUIBaseWidget::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void CGUIBaseWidget::SetSelectable(bool selectable)
{
    m_bSelectable = selectable;
    update();
}

void CGUIBaseWidget::SetMaskable(bool maskable)
{
    m_bMaskable = maskable;
}

bool CGUIBaseWidget::IsMaskable() const
{
    return m_bMaskable;
}

void CGUIBaseWidget::SetWndOnWall(bool onWall)
{
    m_bWndOnWall = onWall;
}

void CGUIBaseWidget::SetIsTrackWnd(bool trackWnd)
{
    m_bTrackWnd = trackWnd;
}

QColor CGUIBaseWidget::GetSelectedBorderColor() const
{
    return m_color_selected_border_;
}

// Only stores the color and asks for no repaint, so it shows with the next paint. The setter for
// the unselected color works the same way.
void CGUIBaseWidget::SetSelectedBorderColor(const QColor& color)
{
    m_color_selected_border_ = color;
}

QColor CGUIBaseWidget::GetUnSelectedBorderColor() const
{
    return m_color_unselected_border_;
}

void CGUIBaseWidget::SetUnSelectedBorderColor(const QColor& color)
{
    m_color_unselected_border_ = color;
}

WidgetType CGUIBaseWidget::WidgetTypes()
{
    return WIDGET_TYPE_PLAY;
}

bool CGUIBaseWidget::AllowDragDrop() const
{
    return m_bAllowDragDrop;
}

// Takes effect on the zone cursors at the next move and on the selected border at the next paint.
// The insets keep the value the constructor chose.
void CGUIBaseWidget::SetAllowDragDropEnabled(bool allow)
{
    m_bAllowDragDrop = allow;
}

void CGUIBaseWidget::SetShutdownEnabled(bool)
{
}

void CGUIBaseWidget::DisplayWidgetMask(bool)
{
}

void CGUIBaseWidget::PaintBorder(bool selected)
{
    // Only a draggable cell has the 2-pixel ring that a thicker selected border needs.
    const int borderWidth = (selected && m_bAllowDragDrop) ? 2 : 1;
    const QColor color = selected ? m_color_selected_border_ : m_color_unselected_border_;
    // A 1-pixel line would blur on a high-density screen.
    const int penWidth = (borderWidth == 1 && devicePixelRatioF() > 1.0) ? 2 : borderWidth;
    const int halfPen = penWidth / 2;

    // A line is centred on its coordinates, so half the pen is added to keep it inside the cell. A
    // selected draggable cell 100 wide has inset 2 and pen 2: left is 2 - 2 + 1 = 1, covering 0 to
    // 2, and right is 100 - 2 + 1 = 99, covering 98 to 100. A plain cell with a 1-pixel pen gets 0
    // and 99.
    const int left = m_nLeftInset - borderWidth + halfPen;
    const int top = m_nTopInset - borderWidth + halfPen;
    const int right = width() - m_nRightInset + halfPen;
    const int bottom = height() - m_nBottomInset + halfPen;

    QPainter painter(this);
    painter.save();
    painter.setPen(QPen(QBrush(color), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(left, top, left, bottom);
    painter.drawLine(right, top, right, bottom);
    painter.restore();
}

void CGUIBaseWidget::OnClosePlayWnd(bool remove)
{
    // Closing may delete the cell (an idle cell's slot, or the host's own cell).
    const QPointer<CGUIBaseWidget> self(this);
    ClosePlayWnd();
    if (remove && self)
        Q_EMIT SignalRemoveWidget();
}

void CGUIBaseWidget::OnAnimationFinished()
{
}

void CGUIBaseWidget::OnMousePressed()
{
    // Cells on the wall report the press itself but no selection.
    if (m_bSelectable && !m_bWndOnWall)
        Q_EMIT SignalWndSelected();
}

bool CGUIBaseWidget::event(QEvent* event)
{
    // A slot may delete the cell: the event then ends here, as handled.
    const QPointer<CGUIBaseWidget> self(this);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT SignalMousePressed();
        if (!self)
            return true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::Leave:
        // A resize cursor set on the ring would otherwise remain after the pointer has gone or the
        // button is up.
        setCursor(Qt::ArrowCursor);
        break;
    case QEvent::Resize:
        // Qt goes on with the cell once its resize is handled; dropped when the cell goes first.
        QMetaObject::invokeMethod(this, &CGUIBaseWidget::SignalWndResize, Qt::QueuedConnection);
        break;
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->pos();
        if (m_bAllowDragDrop && rect().contains(point)) {
            // Inner sets the arrow as well, so moving from the ring to the middle resets the
            // cursor; None leaves it as it is.
            const CellBorderZone zone = GetCellBorderZone(rect(), point);
            if (zone != CellBorderZone::None)
                setCursor(GetCellBorderZoneCursor(zone));
        }
        break;
    }
    default:
        break;
    }
    return QFrame::event(event);
}

void CGUIBaseWidget::paintEvent(QPaintEvent* event)
{
    // A selectable cell shows its selection state, a track window that is not selectable gets the
    // unselected border, and other cells get none.
    if (m_bSelectable)
        PaintBorder(m_bSelected);
    else if (m_bTrackWnd)
        PaintBorder(false);
    // QWidget's, not QFrame's: the cell draws no frame of its own.
    QWidget::paintEvent(event);
}

void CGUIBaseWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->dropAction() == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    // Accepted before the signal, while the cell surely exists. Qt sends the later move and drop
    // events only to a widget that accepted the enter.
    event->acceptProposedAction();
    const QPointer<CGUIBaseWidget> self(this);
    Q_EMIT SignalDragEnterPrivate();
    if (self)
        QWidget::dragEnterEvent(event);
}

void CGUIBaseWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const QPointer<CGUIBaseWidget> self(this);
    // Carries no event, so slots learn only that a drag is moving over the cell. If one of them
    // deletes the cell, accepting keeps the event from going on to a parent.
    Q_EMIT SignalDragMovePrivate();
    if (self)
        QWidget::dragMoveEvent(event);
    else
        event->accept();
}

void CGUIBaseWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    const QPointer<CGUIBaseWidget> self(this);
    Q_EMIT SignalDragLeavePrivate();
    if (self)
        QWidget::dragLeaveEvent(event);
}

void CGUIBaseWidget::dropEvent(QDropEvent* event)
{
    const QPointer<CGUIBaseWidget> self(this);
    // The position is given in the parent's coordinates, where the cells are laid out: a drop at
    // (10,20) in a cell at (200,100) arrives as (210,120). The event pointer is valid only during
    // this call, so a slot using it has to be connected directly.
    Q_EMIT SignalDropEventPrivate(event, mapToParent(event->pos()));
    // Deleted meanwhile: the drop ends here, not at a freed parent.
    if (self)
        QWidget::dropEvent(event);
    else
        event->accept();
}

} // namespace TalvoGUIToolkit
