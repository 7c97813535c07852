#include "itemviews/AdaptTreeView.h"

#include "controls/QtPrivateData_p.h"
#include "itemviews/AbstractItemViewAdaptable.h"
#include "itemviews/AdaptHeaderView.h"
#include "itemviews/AdaptTreeView_p.h"

#include <QtWidgets/private/qabstractslider_p.h>
#include <QtWidgets/private/qtreeview_p.h>

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <limits>
#include <tuple>
#include <utility>

namespace {

// The single step Qt worked out for the bar at the view's last scroll-bar update in per-pixel mode,
// kept also when a step the application set stopped Qt from applying it.
TALVO_QT_PRIVATE_DATA_ACCESS int ViewSingleStep(const QScrollBar* bar)
{
    return static_cast<const QAbstractSliderPrivate*>(QObjectPrivate::get(bar))->singleStepFromItemView;
}

// What the view's scroll-bar update sets on a bar.
TALVO_QT_PRIVATE_DATA_ACCESS std::tuple<int, int, int, int> UpdatedState(const QScrollBar* bar)
{
    return std::make_tuple(bar->minimum(), bar->maximum(), bar->pageStep(), ViewSingleStep(bar));
}

// Whether both edges of a rectangle from left, width wide, lie in the range of int.
bool FitsHorizontally(qint64 left, qint64 width)
{
    const qint64 right = left + width - 1;
    return qMin(left, right) >= std::numeric_limits<int>::min() && qMax(left, right) <= std::numeric_limits<int>::max();
}

} // namespace

QTreeViewPrivate1::~QTreeViewPrivate1() = default;

TALVO_QT_PRIVATE_DATA_ACCESS QTreeViewPrivate* QTreeViewPrivate1::tree() const
{
    return static_cast<QTreeViewPrivate*>(QObjectPrivate::get(q_ptr));
}

CAdaptTreeView::CAdaptTreeView(QWidget* parent)
    : CAdaptTreeView(*new QTreeViewPrivate1, parent)
{
}

CAdaptTreeView::CAdaptTreeView(QTreeViewPrivate1& dd, QWidget* parent)
    : QTreeView(parent)
    , m_pPrivate(&dd)
{
    dd.q_ptr = this;
    auto* adaptHeader = new CAdaptHeaderView(Qt::Horizontal, this);
    adaptHeader->setSectionsMovable(true);
    adaptHeader->setStretchLastSection(true);
    adaptHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHeader(adaptHeader);
}

CAdaptTreeView::~CAdaptTreeView() = default;

void CAdaptTreeView::setModel(QAbstractItemModel* model)
{
    if (!model)
        return;
    QTreeView::setModel(model);
}

CAdaptHeaderView* CAdaptTreeView::header() const
{
    return qobject_cast<CAdaptHeaderView*>(QTreeView::header());
}

void CAdaptTreeView::setHeader(CAdaptHeaderView* header)
{
    QTreeView::setHeader(header);
}

TALVO_QT_PRIVATE_DATA_ACCESS void CAdaptTreeView::keyboardSearch(const QString& search)
{
    const QAbstractItemModel* itemModel = model();
    const QModelIndex root = rootIndex();
    if (!itemModel || itemModel->rowCount(root) == 0 || itemModel->columnCount(root) == 0)
        return;
    executeDelayedItemsLayout();
    const QTreeViewPrivate* d = m_pPrivate->tree();
    if (d->viewItems.isEmpty())
        return;

    // Keys typed within the application's interval add to the text; anything else starts afresh,
    // one row below the current one.
    QTreeViewPrivate1& own = *m_pPrivate;
    const bool typing = own.keyboardInputTime.isValid()
                        && own.keyboardInputTime.elapsed() <= QApplication::keyboardInputInterval();
    own.keyboardInputTime.start();
    const QModelIndex current = currentIndex();
    bool moveDown = false;
    if (search.isEmpty() || !typing) {
        own.keyboardInput = search;
        moveDown = current.isValid();
    } else {
        own.keyboardInput += search;
    }
    // The same key again and again goes on to the next row starting with it.
    const QString& typed = own.keyboardInput;
    const bool sameKey = typed.size() > 1 && typed.count(typed.back()) == typed.size();
    moveDown = moveDown || sameKey;

    QModelIndex start = current.isValid() ? current : itemModel->index(0, 0, root);
    if (moveDown) {
        const QModelIndex below = indexBelow(start);
        start = below.isValid() ? below : itemModel->index(0, start.column(), root);
    }
    // A start row that is not shown (hidden, or under a collapsed row) ends the search.
    const int first = d->viewIndex(start);
    if (first < 0)
        return;
    const QString text = sameKey ? QString(typed.at(0)) : typed;
    const int count = d->viewItems.size();
    for (int i = 0; i < count; ++i) {
        const QModelIndex row = d->viewItems.at((first + i) % count).index;
        const QModelIndex candidate = row.sibling(row.row(), start.column());
        if (candidate.data(Qt::DisplayRole).toString().startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(candidate);
            return;
        }
    }
}

void CAdaptTreeView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The scroll bars' signals may reach a slot that deletes the view.
    const QPointer<CAdaptTreeView> guard(this);
    QTreeView::scrollTo(index, hint);
    if (guard)
        UpdateScrollBarSteps();
}

void CAdaptTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QVector<int>& roles)
{
    const QPointer<CAdaptTreeView> guard(this);
    const auto before = std::make_pair(UpdatedState(verticalScrollBar()), UpdatedState(horizontalScrollBar()));
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    // Qt updates the bars here only when a row height changed.
    if (guard && std::make_pair(UpdatedState(verticalScrollBar()), UpdatedState(horizontalScrollBar())) != before)
        UpdateScrollBarSteps();
}

QTreeViewPrivate1* CAdaptTreeView::d_func()
{
    return m_pPrivate.get();
}

const QTreeViewPrivate1* CAdaptTreeView::d_func() const
{
    return m_pPrivate.get();
}

TALVO_QT_PRIVATE_DATA_ACCESS void CAdaptTreeView::drawBranches(QPainter* painter, const QRect& rect,
                                                               const QModelIndex& index) const
{
    const QTreeViewPrivate* d = m_pPrivate->tree();
    const int item = d->current;
    if (item < 0 || item >= d->viewItems.size())
        return;
    QStyleOptionViewItem option = viewOptions();
    QStyle::State state = QStyle::State_None;
    state.setFlag(QStyle::State_Enabled, isEnabled());
    state.setFlag(QStyle::State_Active, window()->isActiveWindow());
    state.setFlag(QStyle::State_Selected, selectionModel() && selectionModel()->isSelected(index));
    // A hovered row shows its branches hovered where the selection covers the decoration.
    const bool hoveredRow = selectionBehavior() == SelectRows && option.showDecorationSelected
                            && index.parent() == d->hover.parent() && index.row() == d->hover.row();
    state.setFlag(QStyle::State_MouseOver, hoveredRow || item == d->hoverBranch);
    if (alternatingRowColors())
        option.features.setFlag(QStyleOptionViewItem::Alternate, item & 1);
    const QPoint brushOrigin = painter->brushOrigin();
    if (verticalScrollMode() == ScrollPerPixel)
        painter->setBrushOrigin(QPoint(0, verticalOffset()));

    // The row's own indicator first, then one indentation further out for each ancestor; in 64 bits,
    // since a huge indentation puts the outer ones beyond the range of a rectangle.
    const qint64 indent = indentation();
    const qint64 step = isRightToLeft() ? indent : -indent;
    qint64 left = isRightToLeft() ? qint64(rect.left()) : qint64(rect.right()) + 1 - indent;
    const uint outermost = rootIsDecorated() ? 0 : 1;
    for (int at = item; at >= 0 && at < d->viewItems.size() && d->viewItems.at(at).level >= outermost;
         at = d->viewItems.at(at).parentItem) {
        if (!FitsHorizontally(left, indent))
            break;
        const QTreeViewItem& viewItem = d->viewItems.at(at);
        option.rect = QRect(QPoint(int(left), rect.top()), QPoint(int(left + indent - 1), rect.bottom()));
        option.state = state;
        option.state.setFlag(QStyle::State_Sibling, viewItem.hasMoreSiblings);
        if (at == item) {
            option.state |= QStyle::State_Item;
            option.state.setFlag(QStyle::State_Children, viewItem.hasChildren);
            option.state.setFlag(QStyle::State_Open, viewItem.expanded);
        }
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
        left += step;
    }
    painter->setBrushOrigin(brushOrigin);
}

void CAdaptTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

void CAdaptTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // An editor's commit may reach a slot that deletes the view.
    const QPointer<CAdaptTreeView> guard(this);
    QAbstractItemView::currentChanged(current, previous);
    if (!guard || !allColumnsShowFocus())
        return;
    for (const QModelIndex& index : {previous, current}) {
        if (!index.isValid())
            continue;
        QRect row = visualRect(index);
        row.setLeft(0);
        row.setWidth(viewport()->width());
        viewport()->update(row);
    }
}

void CAdaptTreeView::updateGeometries()
{
    const QPointer<CAdaptTreeView> guard(this);
    QTreeView::updateGeometries();
    if (guard)
        UpdateScrollBarSteps();
}

void CAdaptTreeView::UpdateScrollBarSteps()
{
    const auto set = [](QScrollBar* bar, ScrollMode mode) {
        const int step = mode == ScrollPerItem ? 1 : ViewSingleStep(bar);
        if (step > 0)
            bar->setSingleStep(step);
    };
    set(verticalScrollBar(), verticalScrollMode());
    set(horizontalScrollBar(), horizontalScrollMode());
    // An Adaptable view's overlays follow the bars.
    if (auto* adaptable = qobject_cast<TalvoGUIToolkit::CAbstractItemViewAdaptable*>(viewport()->parentWidget()))
        adaptable->UpdateScrollBars();
}
