/*
 * Pairs a combo box with the tree in its pop-up: the tree holds the current node, the box only
 * that node's text. A press arrives in OnPressed, which closes the pop-up, takes the text and
 * reports the pick. A change of the current node, by the user or SetCurrentIndex, arrives in
 * OnCurrentSelChanged, which takes the text and passes its signals to m_pPendingEmits. Changing
 * the box's text or closing the pop-up can run host slots that delete the box, so a QPointer is
 * checked before members are used again.
 */
#include "itemviews/MultilevelComboBox.h"

#include "controls/PendingEmits_p.h"
#include "itemviews/FilterViewContainer.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeView.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPersistentModelIndex>

namespace TalvoGUIToolkit {

namespace {

constexpr int kPopupHeight = 300;

QString DisplayText(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString();
}

} // namespace

// Connects the press only; the current node is watched from SetModel on, as the selection model
// comes with the model.
CMultilevelComboBox::CMultilevelComboBox(QWidget* parent)
    : CLocationComboBox(parent, false)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this, CPendingEmits::Outside::Queue))
{
    setEditable(false);
    auto* tree = new CTreeView;
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* container = new CFilterViewContainer(tree, true, this, Qt::Popup);
    SetViewContainer(container);
    SetViewSize(-1, kPopupHeight);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(container, &CFilterViewContainer::SignalPressed, this, &CMultilevelComboBox::OnPressed);
}

CMultilevelComboBox::~CMultilevelComboBox()
{
    // The keywords leave the host's model; the box hears nothing more of the tree.
    WatchCurrent(false);
    ClearFilterText();
}

void CMultilevelComboBox::SetModel(QAbstractItemModel* model)
{
    QAbstractItemView* view = LocationView();
    if (!view)
        return;
    // Before the swap: setModel() gives the view another selection model, and WatchCurrent could
    // then no longer reach the old one to disconnect it.
    WatchCurrent(false);
    ClearFilterText();
    view->setModel(model);
    WatchCurrent(true);
    if (!model) {
        clear();
        return;
    }
    if (auto* tree = qobject_cast<QTreeView*>(view))
        tree->expand(model->index(0, 0));
}

QModelIndex CMultilevelComboBox::GetCurrentIndex()
{
    QAbstractItemView* view = LocationView();
    return view ? view->currentIndex() : QModelIndex();
}

void CMultilevelComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (!index.isValid()) {
        clear();
        return;
    }
    QAbstractItemView* view = LocationView();
    if (!view || index.model() != view->model())
        return;
    // The selection model raises no currentChanged for the node it already has, so the text is set
    // here, without signals. This happens when an invalid index emptied the box, which leaves the
    // tree's current node as it was, and the same node is then set again.
    if (index == view->currentIndex()) {
        ShowNodeText(DisplayText(index));
        return;
    }
    // Persistent, because expanding can run slots or fetch rows that move the node.
    const QPersistentModelIndex node(index);
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
            tree->expand(ancestor);
    }
    // The selection model goes on after its currentChanged: the signals wait until it is done.
    m_pPendingEmits->Run(nullptr, [view, &node] {
        view->setCurrentIndex(node);
        return true;
    });
}

// Counts from the next press or change of the current node; the text already shown is not
// reconsidered.
void CMultilevelComboBox::SetHidePopItemMode(HidePopItemMode mode)
{
    m_nHidePopItemMode = mode;
}

void CMultilevelComboBox::OnPressed(const QModelIndex& index)
{
    if (!index.isValid() || !IsPickable(index))
        return;
    const QPointer<CMultilevelComboBox> guard(this);
    const QPersistentModelIndex node(index);
    hidePopup();
    // The text often matches already, set by the change of the current node; ShowNodeText then
    // returns true and leaves the box alone.
    if (!guard || !node.isValid() || !ShowNodeText(DisplayText(node)))
        return;
    Q_EMIT SignalPressed(node);
}

void CMultilevelComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    Q_UNUSED(bottomRight)
    if (!topLeft.isValid() || topLeft != GetCurrentIndex())
        return;
    const QString text = DisplayText(topLeft);
    // Rewrites the item in place, so the box's current index does not pass through -1 as in
    // ShowNodeText.
    if (text != currentText())
        setItemText(0, text);
}

void CMultilevelComboBox::OnCurrentSelChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The press on a node that cannot be picked made it current: the box keeps its text and stays silent.
    if (current.isValid() && !IsPickable(current))
        return;
    const QPointer<CMultilevelComboBox> guard(this);
    // The signals may go out later, when rows have moved; persistent indexes still name the same
    // nodes.
    const QPersistentModelIndex now(current);
    const QPersistentModelIndex before(previous);
    if (current.isValid())
        ShowNodeText(DisplayText(current));
    else
        clear();
    if (!guard)
        return;
    // Within SetCurrentIndex both wait for the end of Run; after a change by the user they are
    // queued.
    m_pPendingEmits->Emit([this, now, before] { Q_EMIT SignalCurrentChanged(now, before); });
    m_pPendingEmits->Emit([this, now] { Q_EMIT SignalCurrentIndexChanged(now); });
}

bool CMultilevelComboBox::IsPickable(const QModelIndex& index) const
{
    if (m_nHidePopItemMode != 0)
        return true;
    // Only a value that converts to false refuses the node: a missing value, or one with no
    // conversion to bool, leaves it pickable.
    const QVariant selectable = index.data(PopupSelectableRole);
    return !selectable.isValid() || !selectable.canConvert(QMetaType::Bool) || selectable.toBool();
}

bool CMultilevelComboBox::ShowNodeText(const QString& text)
{
    // Two nodes with equal texts cause no rebuild, and an empty text leaves an empty box without
    // an item.
    if (currentText() == text)
        return true;
    const QPointer<CMultilevelComboBox> guard(this);
    clear();
    if (!guard)
        return false;
    // The first item added to an empty, non-editable box becomes current, which makes it the text
    // shown.
    addItem(text);
    return guard;
}

void CMultilevelComboBox::WatchCurrent(bool watch)
{
    QAbstractItemView* view = LocationView();
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!selection)
        return;
    // UniqueConnection keeps a repeated call from delivering each change twice.
    if (watch)
        connect(selection, &QItemSelectionModel::currentChanged, this, &CMultilevelComboBox::OnCurrentSelChanged,
                Qt::UniqueConnection);
    else
        disconnect(selection, &QItemSelectionModel::currentChanged, this, &CMultilevelComboBox::OnCurrentSelChanged);
}

} // namespace TalvoGUIToolkit
