#ifndef TALVOGUITOOLKIT_ITEMVIEWS_FILTERPOPUPLIST_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_FILTERPOPUPLIST_P_H

// Internal to the library: the pop-up list of matching items that the filter and search combo
// boxes show over a filter model of their items.

#include "itemviews/ComboBoxPopupPlacement_p.h"

#include <QtCore/QModelIndex>
#include <QtCore/QRect>

class QComboBox;
class QListView;
class QSortFilterProxyModel;

namespace TalvoGUIToolkit {

class CComboBox;
class CListView;

// Makes the list the box's own view; the box's sorting follows the models that list shows.
void SetBoxView(CComboBox* box, CListView* view);

// A list without parent, shown as a Qt::Popup window, with the box as its event filter; the box
// deletes it.
CListView* CreateFilterPopupList(QComboBox* box);

// The list shows the filter model over the box's model. A click on an item goes to the box's
// OnComplete slot, the box's SignalActivated hides the list, and the box's OnModelChanged slot
// follows the model of the box's own view.
void ConnectFilterPopupList(QComboBox* box, CListView* list, QSortFilterProxyModel* filter);

// A child of the box filtering column 0 of the box's model by a wildcard, case-insensitive.
QSortFilterProxyModel* CreateFilterModel(QComboBox* box);

// Where the list opens for the filter model's rows: as many rows as the box shows at most (the
// list's minimum height at least) hanging from the anchor (a null rectangle: the whole box).
QRect FilterListGeometry(const QComboBox& box, const QListView& list, const QSortFilterProxyModel& filter,
                         const QRect& anchor, CComboPopupRequest::Placement placement);

// The filter model's image of the box's current item, or an invalid index when it is filtered out.
QModelIndex FilterImageOfCurrent(const QComboBox& box, const QSortFilterProxyModel& filter);

// For an index of the filter model: makes its source row the box's current item and returns the
// source index; an invalid index otherwise. The caller checks that the box still exists.
QModelIndex CompleteFromFilter(QComboBox& box, const QSortFilterProxyModel& filter, const QModelIndex& index);

// Up or Down at an end of the list, as the filter boxes take it: without a current row the key
// makes the last (Up) or the first (Down) row current; on the first (Up) or last (Down) row it
// does nothing, so the list does not wrap. True when the key is used up here; false lets the list
// move its current row.
bool StepFilterListEnd(QListView& list, const QSortFilterProxyModel& filter, const QModelIndex& current, int key);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_FILTERPOPUPLIST_P_H
