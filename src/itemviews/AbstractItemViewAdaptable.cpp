/*
 * Runs a tree view that shows overlay scroll bars in place of its own and reports clicks on the
 * release, together with the part of the cell that was hit. A mouse event goes through the tree's
 * own handlers first; viewportEvent then asks the delegate for the role under the cursor, and
 * ReportRelease turns a left release into signals. Changes of data, rows or size restart a resize
 * timer, whose timeout comes back through timerEvent. Slots and delegates may delete the view, so
 * paths that go on after such calls hold a QPointer and test it before they touch a member.
 */
#include "itemviews/AbstractItemViewAdaptable.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/OverlayScrollBars_p.h"
#include "itemviews/AbstractItemViewDelegateAdaptable.h"
#include "itemviews/AdaptTreeView_p.h"
#include "itemviews/DelegateHitTest_p.h"
#include "itemviews/HeaderViewAdaptable.h"
#include "itemviews/TableDelegateAdaptable.h"
#include "itemviews/ColumnResizeTimer_p.h"
#include "itemviews/TouchScroll_p.h"

#include <QtWidgets/private/qtreeview_p.h>

#include "itemviews/TreeArrows_p.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

namespace {

// The overlays follow the real bars only at the tree's scroll-bar updates, shown while the cursor
// is over the view and hidden otherwise, with the real bars' page steps; the vertical one starts
// below the header's 35 pixels, the horizontal one at the left edge; each keeps clear of the
// other, and both are checked for a missed Leave.
const COverlayRules kRules{COverlayRules::RangeShow::WhileCursorOverElseHide,
                           {0, 0},
                           {0, 0},
                           COverlayScrollBars::kBarSize,
                           0,
                           0,
                           true,
                           35,
                           0,
                           true};


} // namespace

// The two bars are children of the view and go with it, while the timer and touch helpers belong
// to their unique_ptr members. The bars are made in the initialiser list because the body hands
// both pointers to Overlay().
CAbstractItemViewAdaptable::CAbstractItemViewAdaptable(QWidget* parent)
    : CAdaptView(parent)
    , m_pResizeTimer(new CColumnResizeTimer)
    , m_pTouch(new CTouchScroll)
    , m_eVerticalScrollBarLocation(ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft
                                       ? LocationLeft
                                       : LocationRight)
    , m_pVerticalScrollBar(new QScrollBar(this))
    , m_pHorizontalScrollBar(new QScrollBar(this))
{
    ensurePolished();
    auto* header = new CHeaderViewAdaptable(Qt::Horizontal, this);
    setHeader(header);
    setAllColumnsShowFocus(true);
    // A QHeaderView starts with clickable sections off. Moving stays off, so the user cannot drag
    // columns into another visual order.
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    // By signature, so that a subclass may undo them.
    connect(header, SIGNAL(SignalCheckStateChanged(Qt::CheckState)), this,
            SIGNAL(SignalHeaderCheckStateChanged(Qt::CheckState)));
    connect(header, &CHeaderViewAdaptable::SignalFilterClicked, this, &CAbstractItemViewAdaptable::SignalFilterClicked);
    connect(header, SIGNAL(sectionHandleDoubleClicked(int)), this, SLOT(OnSectionHandleDoubleClicked(int)));
    // Closes a chain: the header reports the double-clicked handle, OnSectionHandleDoubleClicked
    // measures the column and raises this signal, and the header applies the size. Outside
    // listeners get the same section and size as the header.
    connect(this, SIGNAL(SignalDoubleClickToResize(int, int)), header, SLOT(OnDoubleClickToResize(int, int)));
    // A view does not take ownership of its delegate; the parent given here is what gets it
    // deleted.
    setItemDelegate(new CAbstractItemViewDelegateAdaptable(this));

    const COverlayScrollBars overlay = Overlay();
    overlay.SetUp();
    // No range connections: the tree's scroll-bar updates bring the ranges (UpdateScrollBars).
    for (QScrollBar* bar : {m_pVerticalScrollBar, verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &CAbstractItemViewAdaptable::OnVerticalScrollBarValueChanged);
    // In each direction the overlay and the real bar feed one slot, so a move of either takes the
    // same path. A slider emits valueChanged only when its value differs, so the echo between two
    // bars ends once they agree.
    for (QScrollBar* bar : {m_pHorizontalScrollBar, horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &CAbstractItemViewAdaptable::OnHorizontalScrollBarValueChanged);
    // Applies the member's default, so that the overlays carry their colour names before any
    // caller picks a type.
    SetColorType(m_eColorType);
}

// Defaulted here and not in the header, where the types behind the unique_ptr members are only
// forward declared and could not be deleted.
CAbstractItemViewAdaptable::~CAbstractItemViewAdaptable() = default;

QScrollBar* CAbstractItemViewAdaptable::GetVerticalScrollBar()
{
    return m_pVerticalScrollBar;
}

// Just stores the side: event() passes it to the overlays with the next area event, so no geometry
// changes during this call.
void CAbstractItemViewAdaptable::SetVerticalScrollBarLocation(VerticalScrollBarLocation location)
{
    m_eVerticalScrollBarLocation = location;
}

void CAbstractItemViewAdaptable::SetColorType(ColorType type)
{
    m_eColorType = type;
    Overlay().SetColorType(type);
    // Style sheet rules that select by object name take hold on a renamed widget only when it is
    // polished again.
    style()->polish(m_pHorizontalScrollBar);
}

void CAbstractItemViewAdaptable::ShowGridLine(bool show)
{
    m_bShowGridLine = show;
}

// Also the writer of the m_colorGridLine property, so a style sheet can set the colour through
// qproperty-m_colorGridLine.
void CAbstractItemViewAdaptable::SetGridLineColor(const QColor& color)
{
    m_colorGridLine = color;
}

QColor CAbstractItemViewAdaptable::GetGridLineColor()
{
    return m_colorGridLine;
}

void CAbstractItemViewAdaptable::setColumnWidth(int column, int width)
{
    // A header set through QTreeView is no adapted one.
    if (CAdaptHeaderView* head = header())
        head->resizeSection(column, width);
}

void CAbstractItemViewAdaptable::setIconSize(const QSize& size)
{
    QAbstractItemView::setIconSize(size);
}

void CAbstractItemViewAdaptable::SetAlwaysShowArrow(bool show, QPair<int, QVariant> data)
{
    m_bAlwaysShowArrow = show;
    m_alwaysShowArrowData = data;
    // Items and branches are painted on the viewport, so that is the widget to repaint.
    viewport()->update();
}

void CAbstractItemViewAdaptable::SetEmitClickedOnArrowPressed(bool emitClicked)
{
    m_bEmitClickedOnArrowPressed = emitClicked;
}

void CAbstractItemViewAdaptable::SetEmitClickedOnCheckboxPressed(bool emitClicked)
{
    m_bEmitClickedOnCheckboxPressed = emitClicked;
}

void CAbstractItemViewAdaptable::SetColumnResizeToContents(int column)
{
    m_pResizeTimer->SetColumn(column, this);
}

void CAbstractItemViewAdaptable::UpdateScrollBars()
{
    Overlay().FollowRealBars();
}

void CAbstractItemViewAdaptable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                             const QVector<int>& roles)
{
    // The base may run editor or slot code that deletes the view. The timer is a member, so it may
    // be reached only while the guard still holds.
    const QPointer<CAbstractItemViewAdaptable> guard(this);
    CAdaptTreeView::dataChanged(topLeft, bottomRight, roles);
    if (guard)
        m_pResizeTimer->Restart(this);
}

void CAbstractItemViewAdaptable::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // An empty role list is Qt's way of saying that any role may have changed. The call is
    // virtual, so a subclass that overrides the three-argument form is reached from here too.
    dataChanged(topLeft, bottomRight, QVector<int>());
}

void CAbstractItemViewAdaptable::rowsInserted(const QModelIndex& parent, int start, int end)
{
    CAdaptTreeView::rowsInserted(parent, start, end);
    m_pResizeTimer->Restart(this);
    // Both row numbers are inclusive: three rows inserted at row 5 print "====: 5 7".
    qDebug().nospace() << "====: " << start << " " << end;
}

void CAbstractItemViewAdaptable::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The tree forgets its laid-out rows too.
    CAdaptTreeView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still in the model at this point. Measuring is left to the timer, which fires
    // later from the event loop.
    m_pResizeTimer->Restart(this);
}

void CAbstractItemViewAdaptable::OnResizeColumnToContents()
{
    m_pResizeTimer->Restart(this);
}

void CAbstractItemViewAdaptable::OnSectionHandleDoubleClicked(int section)
{
    // Waits for the next pass of the event loop, so the header has finished its own double-click
    // handling before its section is resized, and the size hint is taken at that later time. With
    // the view as context object, the call is dropped if the view is deleted first.
    QTimer::singleShot(0, this, [this, section] {
        Q_EMIT SignalDoubleClickToResize(section, sizeHintForColumn(section));
    });
}

void CAbstractItemViewAdaptable::OnVerticalScrollBarValueChanged(int value)
{
    Overlay().SetVerticalValue(value);
}

void CAbstractItemViewAdaptable::OnHorizontalScrollBarValueChanged(int value)
{
    Overlay().SetHorizontalValue(value);
}

bool CAbstractItemViewAdaptable::event(QEvent* event)
{
    // The overlays react first, and the base still gets the event, so nothing is swallowed here.
    if (COverlayScrollBars::IsAreaEvent(event))
        Overlay().FollowAreaEvent(event, m_eVerticalScrollBarLocation == LocationLeft);
    return CAdaptTreeView::event(event);
}

bool CAbstractItemViewAdaptable::eventFilter(QObject* watched, QEvent* event)
{
    // What the overlays do with the event has no say in the result; the base filter alone decides
    // whether it is stopped.
    Overlay().FilterBarEvent(watched, event);
    return CAdaptTreeView::eventFilter(watched, event);
}

void CAbstractItemViewAdaptable::timerEvent(QTimerEvent* event)
{
    // The base must see the event as well, since QAbstractItemView runs timers of its own, such as
    // the one for delayed layouts.
    m_pResizeTimer->Fire(event, this);
    CAdaptTreeView::timerEvent(event);
}

// Splits presses by item: those without a forced arrow go to the tree unchanged, the others try
// the arrow first and then fall back to plain item handling.
void CAbstractItemViewAdaptable::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!AlwaysShowsArrow(index)) {
        CAdaptTreeView::mousePressEvent(event);
        return;
    }
    // The tree's own arrow handling knows only items with children.
    const bool idle = state() == NoState || state() == EditingState;
    if (TreeArrows::PressEndsOnArrow(this, d_func()->tree(), event->pos(), idle, m_bEmitClickedOnArrowPressed,
                                     [this] { executeDelayedItemsLayout(); }))
        return;
    // Passes over QTreeView's handler, which would do its own arrow handling; selection, current
    // item and edit triggers come from QAbstractItemView.
    QAbstractItemView::mousePressEvent(event);
}

void CAbstractItemViewAdaptable::mouseDoubleClickEvent(QMouseEvent* event)
{
    // TreeArrows stands outside the class, so the protected calls it needs are handed in as
    // lambdas.
    TreeArrows::DoubleClick(
        this, d_func()->tree(), event, state() == NoState, [this](QMouseEvent* press) { mousePressEvent(press); },
        [this](const QPersistentModelIndex& index, QMouseEvent* click) {
            // The state is read again after edit(): a double-click that moved the view out of
            // NoState counts as used up even when edit() returns false.
            return edit(index, DoubleClicked, click) || state() != NoState;
        },
        [this] { executeDelayedItemsLayout(); },
        [this] {
            // The number of laid-out rows may have changed, so the scroll ranges are brought up to
            // date before the repaint.
            updateGeometries();
            viewport()->update();
        });
}

void CAbstractItemViewAdaptable::resizeEvent(QResizeEvent* event)
{
    const QPointer<CAbstractItemViewAdaptable> guard(this);
    // The columns are fitted to the new width first; the timer comes after, so the later resize to
    // contents has the last word on its column.
    CAdaptView::resizeEvent(event);
    if (guard)
        m_pResizeTimer->Restart(this);
}

bool CAbstractItemViewAdaptable::viewportEvent(QEvent* event)
{
    // Guards two stretches: the base call, which runs the mouse handlers, and the switch below,
    // where delegates, slots of the release signals and the touch helper run.
    const QPointer<CAbstractItemViewAdaptable> guard(this);
    const bool result = CAdaptTreeView::viewportEvent(event);
    if (!guard) {
        // Without the view no member may be read. Accepting the event and returning true ends its
        // delivery here.
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Looked up after the base has handled the event, so it names the cell now under the
        // cursor, for example after a press that collapsed a branch.
        const QModelIndex index = indexAt(mouse->pos());
        const QStyleOptionViewItem option = HitTestOption(viewOptions(), this, index, false, false);
        // The delegate is asked on press, release and double-click alike, but its answer is used
        // only for a left release.
        const CItemDataRole role = CallOnMouseEvent<CAbstractItemViewDelegateAdaptable>(mouse, this, option, index);
        if (guard && event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            ReportRelease(index, mouse->pos(), role, option);
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        auto* hover = static_cast<QHoverEvent*>(event);
        // Over empty space this is an invalid index, and it is passed on as such.
        const QModelIndex index = indexAt(hover->pos());
        CallOnHoverEvent<CAbstractItemViewDelegateAdaptable>(
            hover, this, HitTestOption(viewOptions(), this, index, false, false), index);
        break;
    }
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // TouchBegin is left to the base; the helper is handed the later phases.
        m_pTouch->Follow(this, event);
        break;
    default:
        break;
    }
    if (!guard) {
        event->accept();
        return true;
    }
    return result;
}

void CAbstractItemViewAdaptable::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // The row comes first, since cell backgrounds painted afterwards would cover the grid line.
    CAdaptTreeView::drawRow(painter, option, index);
    CallPaintOther<CAbstractItemViewDelegateAdaptable>(this, painter, option, index, m_bShowGridLine, m_colorGridLine);
}

void CAbstractItemViewAdaptable::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!AlwaysShowsArrow(index)) {
        CAdaptTreeView::drawBranches(painter, rect, index);
        return;
    }
    // The base painting is handed over as a callback, so the helper can work on the tree's private
    // data around it.
    TreeArrows::PaintBranchesWithArrow(d_func()->tree(), [&] { CAdaptTreeView::drawBranches(painter, rect, index); });
}

bool CAbstractItemViewAdaptable::isDecorationRect(const QPoint& pos) const
{
    // The arrows lie where the pending layout puts the items.
    const_cast<CAbstractItemViewAdaptable*>(this)->executeDelayedItemsLayout();
    // Any answer but -1 is a hit, 0 included.
    return TreeArrows::ArrowAt(this, d_func()->tree(), pos) != -1;
}

// Narrows pos down to one cell, takes the delegate for it and compares pos with the indicator
// rectangle the style gives. A missing header, model or Adaptable delegate answers false.
TALVO_QT_PRIVATE_DATA_ACCESS bool CAbstractItemViewAdaptable::IsCheckBoxRect(const QPoint& pos) const
{
    const CAdaptHeaderView* head = header();
    if (!head || !model())
        return false;
    // itemAtCoordinate reads the laid-out rows, which are out of date while a layout is pending.
    const_cast<CAbstractItemViewAdaptable*>(this)->executeDelayedItemsLayout();
    const QTreeViewPrivate* d = d_func()->tree();
    const int column = head->count() > 0 ? d->logicalIndexForTree() : -1;
    // Only the tree column counts: if that is column 0 and pos.x() falls into section 1, the
    // answer is false even when the cell there has a check box.
    if (column < 0 || head->logicalIndexAt(pos.x()) != column)
        return false;
    // The cell of the tree column in the row under pos.
    const int item = d->itemAtCoordinate(pos.y());
    const QModelIndex index = item < 0 ? QModelIndex() : d->modelIndex(item, column);
    // The model may redirect a cell to another one; by default the buddy is the cell itself. The
    // delegate is chosen by the cell under pos, while state and rectangle are taken for the buddy.
    const QModelIndex buddy = model()->buddy(index);
    auto* delegate = qobject_cast<CAbstractItemViewDelegateAdaptable*>(itemDelegate(index));
    if (!delegate)
        return false;
    QStyleOptionViewItem option =
        HitTestOption(viewOptions(), const_cast<CAbstractItemViewAdaptable*>(this), buddy, false, false);
    // Gives the option the focus state of the current cell, as a style may take it into account
    // when it places the parts.
    if (buddy == currentIndex())
        option.state |= QStyle::State_HasFocus;
    return delegate->GetDecotRect(QStyle::SE_ItemViewItemCheckIndicator, option, buddy).contains(pos);
}

// Built anew at each call from the two bar pointers and the shared rules, so the view stores no
// overlay object.
COverlayScrollBars CAbstractItemViewAdaptable::Overlay() const
{
    return COverlayScrollBars(const_cast<CAbstractItemViewAdaptable*>(this), m_pVerticalScrollBar,
                              m_pHorizontalScrollBar, kRules);
}

// The one test behind both drawBranches and mousePressEvent, so painting and pressing agree on
// which items have a forced arrow. With the stored pair {256, true}, an item whose data under role
// 256 is true qualifies.
bool CAbstractItemViewAdaptable::AlwaysShowsArrow(const QModelIndex& index) const
{
    return TreeArrows::AlwaysShown(m_bAlwaysShowArrow, m_alwaysShowArrowData, index);
}

// Sends between zero and four signals. A release with NoneRole on plain cell space gives
// SignalClicked(index) and SignalPressed; one with RightPixmap3Role on a table delegate adds
// SignalClickedPos and then SignalClicked with the role. Each later signal depends on the view
// having survived the one before.
void CAbstractItemViewAdaptable::ReportRelease(const QModelIndex& index, const QPoint& pos, CItemDataRole role,
                                               const QStyleOptionViewItem& option)
{
    // The slots may change the model or delete the view.
    const QPointer<CAbstractItemViewAdaptable> guard(this);
    // Follows the item when a slot inserts or moves rows, and turns invalid when the row is
    // removed, so later signals do not carry a stale index.
    const QPersistentModelIndex released(index);
    if (TreeArrows::ExpandsOnPress(this)) {
        const bool onCheckBox = IsCheckBoxRect(pos);
        if (onCheckBox || isDecorationRect(pos)) {
            // The check box is tested first and wins where both match. With only the arrow switch
            // on, a release on an arrow is reported and one on a check box ends here silently.
            // SignalPressed is left out on this branch in either case.
            if (!(onCheckBox ? m_bEmitClickedOnCheckboxPressed : m_bEmitClickedOnArrowPressed))
                return;
            Q_EMIT SignalClicked(QModelIndex(released));
            if (guard && role != NoneRole)
                Q_EMIT SignalClicked(QModelIndex(released), role);
            return;
        }
    }
    Q_EMIT SignalClicked(QModelIndex(released));
    if (!guard)
        return;
    Q_EMIT SignalPressed(QModelIndex(released), pos);
    if (!guard || role == NoneRole)
        return;
    if (role == RightPixmap3Role) {
        // Asks the view's general delegate, not one set for a row or column. With another kind of
        // delegate the position signal is skipped, and the role signal still follows.
        if (auto* delegate = qobject_cast<CTableDelegateAdaptable*>(itemDelegate())) {
            const QRect pixmap = delegate->GetItemPixmapRectPublic(RightPixmap3Role, option, released);
            Q_EMIT SignalClickedPos(mapToGlobal(pixmap.topLeft()));
            if (!guard)
                return;
        }
    }
    Q_EMIT SignalClicked(QModelIndex(released), role);
}

} // namespace TalvoGUIToolkit
