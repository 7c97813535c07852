/*
 * Implements the tree view on which the library's views are built. The constructor wires up the
 * header, the delegate and two overlay scroll bars, and most later work is handed to helpers:
 * Overlay() for the bars, m_pResizeTimer for the delayed column resize, TreeArrows for expand
 * arrows and m_pTouch for touch. Mouse input passes through viewportEvent, which first lets Qt
 * handle it, including mousePressEvent, and then asks the delegate which part was hit and emits
 * the view's own signals. The press leaves m_bArrowPressed and m_pressedIndex behind for the
 * release to use.
 */
#include "itemviews/AbstractItemView.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/OverlayScrollBars_p.h"
#include "controls/QtPrivateData_p.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/DelegateHitTest_p.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ColumnResizeTimer_p.h"
#include "itemviews/TouchScroll_p.h"

#include <QtWidgets/private/qtreeview_p.h>

#include "itemviews/TreeArrows_p.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QScrollBar>

#include <utility>

namespace TalvoGUIToolkit {

namespace {

// The overlays show on a range change only while the cursor is over the view; page steps of a
// tenth of the range from 20 up; only the vertical overlay is checked for a missed Leave.
const COverlayRules kRules{COverlayRules::RangeShow::WhileCursorOver, {20, 10}, {20, 10},
                           COverlayScrollBars::kBarSize, 0, 0, false};

constexpr int kIndentation = 20;

// The cast holds only for the d_ptr of a QTreeView. It rests on Qt's private headers, which carry
// no compatibility promise between Qt versions, so build against the Qt version that is used at
// run time.
TALVO_QT_PRIVATE_DATA_ACCESS QTreeViewPrivate* TreePrivate(QObjectData* data)
{
    return static_cast<QTreeViewPrivate*>(data);
}

} // namespace

CAbstractItemView::CAbstractItemView(QWidget* parent)
    : QTreeView(parent)
    , m_pResizeTimer(new CColumnResizeTimer)
    , m_pTouch(new CTouchScroll)
    , m_eVerticalScrollBarLocation(ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft
                                       ? LocationLeft
                                       : LocationRight)
    , m_pVerticalScrollBar(new QScrollBar(this))
    , m_pHorizontalScrollBar(new QScrollBar(this))
{
    ensurePolished();
    auto* header = new CHeaderView(Qt::Horizontal, this);
    setHeader(header);
    setAllColumnsShowFocus(true);
    // A header created by hand does not react to clicks by default, unlike the one QTreeView makes
    // for itself.
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    connect(header, &CHeaderView::SignalFilterClicked, this, &CAbstractItemView::SignalFilterClicked);
    // By signature, so that a subclass may undo them.
    connect(header, SIGNAL(SignalCheckStateChanged(Qt::CheckState)), this,
            SIGNAL(SignalHeaderCheckStateChanged(Qt::CheckState)));
    // First half of a round trip: the slot emits SignalDoubleClickToResize a little later, and the
    // next connection takes it back to the header with the size to use.
    connect(header, SIGNAL(sectionHandleDoubleClicked(int)), this, SLOT(OnSectionHandleDoubleClicked(int)));
    connect(this, SIGNAL(SignalDoubleClickToResize(int, int)), header, SLOT(OnDoubleClickToResize(int, int)));
    // The view does not take ownership of a delegate; being its child is what gets this one
    // deleted.
    setItemDelegate(new CAbstractItemViewDelegate(this));

    const COverlayScrollBars overlay = Overlay();
    overlay.SetUp();
    overlay.Connect(this, &CAbstractItemView::OnVerticalScrollBarValueChanged,
                    &CAbstractItemView::OnVerticalScrollBarRangeChanged,
                    &CAbstractItemView::OnHorizontalScrollBarValueChanged,
                    &CAbstractItemView::OnHorizontalScrollBarRangeChanged);
    overlay.SetColorType(m_eColorType);
    setIndentation(kIndentation);
}

// Defaulted here because the unique_ptr members need the complete CColumnResizeTimer and
// CTouchScroll, which the header only declares.
CAbstractItemView::~CAbstractItemView() = default;

const QScrollBar* CAbstractItemView::GetVerticalScrollbar()
{
    return m_pVerticalScrollBar;
}

void CAbstractItemView::SetVerticalScrollBarLocation(VerticalScrollBarLocation location)
{
    m_eVerticalScrollBarLocation = location;
}

void CAbstractItemView::SetColorType(ColorType type)
{
    m_eColorType = type;
    Overlay().SetColorType(type);
}

void CAbstractItemView::ShowGridLine(bool show)
{
    m_bShowGridLine = show;
}

void CAbstractItemView::SetGridLineColor(const QColor& color)
{
    m_colorGridLine = color;
}

QColor CAbstractItemView::GetGridLineColor()
{
    return m_colorGridLine;
}

void CAbstractItemView::setColumnWidth(int column, int width)
{
    QTreeView::setColumnWidth(column, width);
}

void CAbstractItemView::setIconSize(const QSize& size)
{
    QAbstractItemView::setIconSize(size);
}

void CAbstractItemView::SetAlwaysShowArrow(bool show, QPair<int, QVariant> data)
{
    m_bAlwaysShowArrow = show;
    m_alwaysShowArrowData = data;
    // A repaint is enough: whether an item shows the arrow is asked anew at each paint and press,
    // and the layout does not depend on it.
    viewport()->update();
}

void CAbstractItemView::SetEmitClickedOnArrowPressed(bool emitClicked)
{
    m_bEmitClickedOnArrowPressed = emitClicked;
}

void CAbstractItemView::SetClickItemRoleEmitItemClick(bool emitClick)
{
    m_bClickItemRoleEmitItemClick = emitClick;
}

void CAbstractItemView::SetSectionFixed(int column)
{
    // The header does not check the section.
    if (column < 0 || column >= header()->count())
        return;
    header()->setSectionResizeMode(column, QHeaderView::Fixed);
}

void CAbstractItemView::SetColumnResizeToContents(int column)
{
    m_pResizeTimer->SetColumn(column, this);
}

void CAbstractItemView::UpdateVerticalScrollbarRange(int min, int max)
{
    OnVerticalScrollBarRangeChanged(min, max);
}

void CAbstractItemView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QVector<int>& roles)
{
    // Only a change of the check state alone takes the short way. An empty list means in Qt that
    // any role may have changed, so it goes to the tree, as does a check state combined with
    // another role.
    if (roles.size() == 1 && roles.constFirst() == Qt::CheckStateRole) {
        // Check states come in runs, one change per row (the header's check-all). Qt's tree measures
        // each changed row again and places it from the top, a cost that grows with the rows; one
        // relayout after the run measures only the rows it shows.
        scheduleDelayedItemsLayout();
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    } else {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
    }
    m_pResizeTimer->Restart(this);
}

void CAbstractItemView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // The empty role list sends this down the full path, as a change of unknown extent.
    dataChanged(topLeft, bottomRight, QVector<int>());
}

void CAbstractItemView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    m_pResizeTimer->Restart(this);
}

void CAbstractItemView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still in the model at this point; the resize runs later from a timer event.
    m_pResizeTimer->Restart(this);
}

void CAbstractItemView::OnVerticalScrollBarValueChanged(int value)
{
    Overlay().SetVerticalValue(value);
}

void CAbstractItemView::OnVerticalScrollBarRangeChanged(int min, int max)
{
    Overlay().SetVerticalRange(min, max);
}

void CAbstractItemView::OnHorizontalScrollBarValueChanged(int value)
{
    Overlay().SetHorizontalValue(value);
}

void CAbstractItemView::OnHorizontalScrollBarRangeChanged(int min, int max)
{
    Overlay().SetHorizontalRange(min, max);
}

void CAbstractItemView::OnResizeColumnToContents()
{
    m_pResizeTimer->Restart(this);
}

void CAbstractItemView::OnSectionHandleDoubleClicked(int section)
{
    // Posting lets the other slots of the double-click finish first, and the size hint is taken
    // only then. With the view as context, the call is dropped if the view is destroyed in the
    // meantime.
    QTimer::singleShot(0, this, [this, section] {
        Q_EMIT SignalDoubleClickToResize(section, sizeHintForColumn(section));
    });
}

bool CAbstractItemView::event(QEvent* event)
{
    if (COverlayScrollBars::IsAreaEvent(event))
        Overlay().FollowAreaEvent(event, m_eVerticalScrollBarLocation == LocationLeft);
    return QTreeView::event(event);
}

bool CAbstractItemView::eventFilter(QObject* watched, QEvent* event)
{
    Overlay().FilterBarEvent(watched, event);
    return QTreeView::eventFilter(watched, event);
}

void CAbstractItemView::timerEvent(QTimerEvent* event)
{
    m_pResizeTimer->Fire(event, this);
    // The base needs the event as well, since Qt's item views run timers of their own.
    QTreeView::timerEvent(event);
}

void CAbstractItemView::mousePressEvent(QMouseEvent* event)
{
    // Both values are taken before the press is handled, because handling it can expand an item
    // and move other rows under the cursor.
    m_bArrowPressed = TreeArrows::ExpandsOnPress(this) && isDecorationRect(event->pos());
    m_pressedIndex = indexAt(event->pos());
    if (!AlwaysShowsArrow(m_pressedIndex)) {
        QTreeView::mousePressEvent(event);
        return;
    }
    // The tree's own arrow handling knows only items with children.
    const bool idle = state() == NoState || state() == EditingState;
    // True means that the arrow used up the press, so no selection or editing follows from it.
    if (TreeArrows::PressEndsOnArrow(this, TreePrivate(d_ptr.data()), event->pos(), idle, m_bEmitClickedOnArrowPressed,
                                     [this] { executeDelayedItemsLayout(); }))
        return;
    // This skips QTreeView's handler on purpose, as its arrow handling has been replaced by the
    // call above.
    QAbstractItemView::mousePressEvent(event);
}

void CAbstractItemView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The lambdas lend the helper protected members that it could not call itself. The first goes
    // through mousePressEvent, so a double-click passed on as a press records the arrow state
    // again.
    TreeArrows::DoubleClick(
        this, TreePrivate(d_ptr.data()), event, state() == NoState,
        [this](QMouseEvent* press) { mousePressEvent(press); },
        [this](const QPersistentModelIndex& index, QMouseEvent* click) {
            // True when the double-click opened an editor or the view is busy with something else.
            return edit(index, DoubleClicked, click) || state() != NoState;
        },
        [this] { executeDelayedItemsLayout(); },
        [this] {
            updateGeometries();
            viewport()->update();
        });
}

void CAbstractItemView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    m_pResizeTimer->Restart(this);
}

bool CAbstractItemView::viewportEvent(QEvent* event)
{
    // Slots and delegates called below may delete the view. The guard is tested after such calls,
    // before a member is touched again.
    const QPointer<CAbstractItemView> guard(this);
    const bool result = QTreeView::viewportEvent(event);
    if (!guard) {
        // The view is gone, so the event is marked as handled and goes no further.
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Looked up after Qt's handling, which may have changed the rows. The index is invalid
        // where there is no item.
        const QModelIndex index = indexAt(mouse->pos());
        const bool selected = selectionModel() && selectionModel()->isSelected(index);
        const CItemDataRole role = CallOnMouseEvent<CAbstractItemViewDelegate>(
            mouse, this, HitTestOption(viewOptions(), this, index, true, selected), index);
        if (!guard)
            break;
        if (event->type() == QEvent::MouseMove) {
            // Moves over an expand arrow are kept quiet unless arrow presses are to be reported as
            // clicks.
            if (TreeArrows::ExpandsOnPress(this) && isDecorationRect(mouse->pos()) && !m_bEmitClickedOnArrowPressed)
                break;
            Q_EMIT SignalMouseMove(index, role);
            break;
        }
        if (event->type() != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton)
            break;
        // Reading and clearing in one step makes an arrow press affect just the next left release.
        const bool arrowPressed = std::exchange(m_bArrowPressed, false);
        if (arrowPressed) {
            // The pressed index is reported instead of the one under the cursor, since expanding
            // may have put another row there.
            if (m_bEmitClickedOnArrowPressed)
                Q_EMIT SignalClicked(QModelIndex(m_pressedIndex));
            break;
        }
        // A release outside painted parts emits the plain signal alone. On a painted part both
        // signals follow by default, the plain one first; with
        // SetClickItemRoleEmitItemClick(false) only the one with the role.
        if (role == NoneRole || m_bClickItemRoleEmitItemClick) {
            Q_EMIT SignalClicked(index);
            if (!guard)
                break;
        }
        if (role != NoneRole)
            Q_EMIT SignalClicked(index, role);
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        auto* hover = static_cast<QHoverEvent*>(event);
        const QModelIndex index = indexAt(hover->pos());
        CallOnHoverEvent<CAbstractItemViewDelegate>(hover, this,
                                                    HitTestOption(viewOptions(), this, index, false, false), index);
        break;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_pTouch->Follow(this, event);
        break;
    default:
        break;
    }
    if (!guard) {
        event->accept();
        return true;
    }
    // Qt's own answer is returned, so the extra signals do not change how the event is passed on.
    return result;
}

void CAbstractItemView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    // Runs after the row is painted, so the grid line lies on top of the row's background.
    CallPaintOther<CAbstractItemViewDelegate>(this, painter, option, index, m_bShowGridLine, m_colorGridLine);
}

void CAbstractItemView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!AlwaysShowsArrow(index)) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    // Qt still draws the branches, through the callback, while the helper works on the tree's
    // private data around that call.
    TreeArrows::PaintBranchesWithArrow(TreePrivate(d_ptr.data()),
                                       [&] { QTreeView::drawBranches(painter, rect, index); });
}

bool CAbstractItemView::isDecorationRect(const QPoint& pos) const
{
    // The arrows lie where the pending layout puts the items.
    const_cast<CAbstractItemView*>(this)->executeDelayedItemsLayout();
    // -1 stands for no arrow at this position.
    return TreeArrows::ArrowAt(this, TreePrivate(d_ptr.data()), pos) != -1;
}

COverlayScrollBars CAbstractItemView::Overlay() const
{
    // A new helper object is made for each call around the view and its two bars; the bars
    // themselves live as long as the view. The cast lets const methods use it.
    return COverlayScrollBars(const_cast<CAbstractItemView*>(this), m_pVerticalScrollBar,
                              m_pHorizontalScrollBar, kRules);
}

bool CAbstractItemView::AlwaysShowsArrow(const QModelIndex& index) const
{
    // Pressing and painting both ask this function, so an arrow that is drawn for an item also
    // reacts to the mouse.
    return TreeArrows::AlwaysShown(m_bAlwaysShowArrow, m_alwaysShowArrowData, index);
}

} // namespace TalvoGUIToolkit
