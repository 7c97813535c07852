#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SEARCHPOPUPLIST_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SEARCHPOPUPLIST_P_H

// Internal to the library: the search list of CSearchComboBox and CSearchLineComboBox, which
// differ only in who owns the search line laid over the box.

#include <QtCore/QModelIndex>
#include <QtCore/QRect>

#include <functional>

class QEvent;
class QLineEdit;
class QObject;
class QSortFilterProxyModel;

namespace TalvoGUIToolkit {

class CComboBox;
class CListView;

// The members of a search combo box that its search list works with.
struct CSearchListParts
{
    CComboBox* box;
    CListView* list;
    QSortFilterProxyModel* filter;
    // Null when the box has none (a host's line that is gone).
    QLineEdit* line;
    // Whether the box sizes, shows and hides the line and clears its text.
    bool lineManaged;
    bool* pressedInLine;
    bool showUp;
    // The box's OnComplete.
    std::function<void(const QModelIndex&)> complete;
};

// Steps common to both boxes' constructors: the box's own view and the search list, the filter
// model and the connections that do not involve the line.
void InitSearchList(CComboBox* box, CListView* list, QSortFilterProxyModel* filter);

// A horizontal bar as needed for the box's own list, without word wrap, or no bar and wrapped words.
void SetViewHorizontalBar(CComboBox* box, bool visible);

// Places the list for the filter model's rows and shows it; zero gives it no size at that place,
// so that the open pop-up keeps the keyboard without covering anything.
void ShowSearchList(const CSearchListParts& parts, const QRect& rect, bool zero);

// The boxes' event filter on themselves, their own view and the search list; whether the event
// is consumed.
bool FilterSearchListEvent(const CSearchListParts& parts, QObject* watched, QEvent* event);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SEARCHPOPUPLIST_P_H
