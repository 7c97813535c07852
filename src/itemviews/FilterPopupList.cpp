#include "itemviews/FilterPopupList_p.h"

#include "itemviews/ComboBox.h"
#include "itemviews/ListView.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

namespace {

// Room for the list's frame beside its rows.
constexpr int kFrameHeight = 6;

} // namespace

void SetBoxView(CComboBox* box, CListView* view)
{
    box->setView(view);
    // The boxes' own OnModelChanged slots hide the combo box's by name, so the combo box's slot,
    // which keeps its sorting on the model shown, is connected through its own meta-object.
    const QMetaObject& combo = CComboBox::staticMetaObject;
    QObject::connect(view, view->metaObject()->method(view->metaObject()->indexOfSignal("SignalModelChanged()")), box,
                     combo.method(combo.indexOfSlot("OnModelChanged()")));
}

CListView* CreateFilterPopupList(QComboBox* box)
{
    auto* list = new CListView;
    list->setWindowFlags(Qt::Popup);
    list->setAttribute(Qt::WA_SetStyle);
    list->installEventFilter(box);
    return list;
}

void ConnectFilterPopupList(QComboBox* box, CListView* list, QSortFilterProxyModel* filter)
{
    list->setModel(filter);
    // Completion follows the list's own click signal, which comes once Qt has handled the release:
    // a host may delete the box, and the list with it, from SignalActivated.
    QObject::connect(list, SIGNAL(SignalClicked(QModelIndex)), box, SLOT(OnComplete(QModelIndex)));
    QObject::connect(box, SIGNAL(SignalActivated(QModelIndex)), list, SLOT(hide()));
    QObject::connect(box->view(), SIGNAL(SignalModelChanged()), box, SLOT(OnModelChanged()));
    filter->setSourceModel(box->model());
}

QSortFilterProxyModel* CreateFilterModel(QComboBox* box)
{
    auto* filter = new QSortFilterProxyModel(box);
    filter->setFilterKeyColumn(0);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    return filter;
}

QRect FilterListGeometry(const QComboBox& box, const QListView& list, const QSortFilterProxyModel& filter,
                         const QRect& anchor, CComboPopupRequest::Placement placement)
{
    // A host's size hints may be anything: the sum is taken wide and kept to what a widget can be.
    qint64 height = qint64(list.sizeHintForRow(0)) * qMin(box.maxVisibleItems(), filter.rowCount()) + kFrameHeight;
    const QScrollBar* bar = list.horizontalScrollBar();
    if (bar && bar->isVisible())
        height += bar->sizeHint().height();
    CComboPopupRequest request;
    request.anchor = anchor;
    request.height = int(qBound(qint64(0), height, qint64(QWIDGETSIZE_MAX)));
    request.minimumHeight = list.minimumHeight();
    request.placement = placement;
    return ComboPopupGeometry(box, request);
}

QModelIndex FilterImageOfCurrent(const QComboBox& box, const QSortFilterProxyModel& filter)
{
    const QAbstractItemModel* source = filter.sourceModel();
    if (!source)
        return QModelIndex();
    return filter.mapFromSource(source->index(box.currentIndex(), 0, box.rootModelIndex()));
}

QModelIndex CompleteFromFilter(QComboBox& box, const QSortFilterProxyModel& filter, const QModelIndex& index)
{
    if (!index.isValid() || index.model() != &filter)
        return QModelIndex();
    const QPersistentModelIndex source = filter.mapToSource(index);
    box.setCurrentIndex(source.row());
    return source;
}

bool StepFilterListEnd(QListView& list, const QSortFilterProxyModel& filter, const QModelIndex& current, int key)
{
    const int lastRow = filter.rowCount() - 1;
    const bool up = key == Qt::Key_Up;
    if (!current.isValid()) {
        list.setCurrentIndex(filter.index(up ? lastRow : 0, 0));
        return true;
    }
    return current.row() == (up ? 0 : lastRow);
}

} // namespace TalvoGUIToolkit
