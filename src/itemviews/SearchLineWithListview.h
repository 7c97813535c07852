#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SEARCHLINEWITHLISTVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SEARCHLINEWITHLISTVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/SearchLine.h"

#include <QtCore/QPointer>

class QStandardItemModel;
class QStyledItemDelegate;

namespace TalvoGUIToolkit {

class CListView;

// A search line with a list of suggestions that shows under the line while it holds text, in place
// of the search button. The list is a child of the line until the host moves it into another parent
// (where it is not clipped by the line). Up and Down move through the suggestions, wrapping; a click
// on one closes the list and signals a search, the host reading GetCurrentIndex(). While the line is
// shown it watches the presses of the whole application: on the line or in the list the list opens,
// elsewhere it closes.
class TALVOGUITOOLKIT_EXPORT CSearchLineWithListview : public CSearchLine
{
    Q_OBJECT

public:
    explicit CSearchLineWithListview(QWidget* parent = nullptr);
    ~CSearchLineWithListview() override;

    // Nothing once the list is gone (deleted by the parent it was moved into).
    void SetListViewParent(QWidget* parent);
    // With a model the first suggestion becomes current.
    void SetListViewModel(QStandardItemModel* model);
    void SetListViewDelegate(QStyledItemDelegate* delegate);
    // The list's height from the next resize of the line (60).
    void SetListViewHeight(int height);
    QStandardItemModel* GetListviewModel() const;
    // An index of the list's model, or an invalid index; others do nothing.
    void SetListViewCurrentIndex(const QModelIndex& index);
    QModelIndex GetCurrentIndex() const;
    // Shows or hides the list at once, whatever the text.
    void SetSearchListViewVisible(bool visible);
    // True keeps the list closed and the search button shown.
    void HideSearchListView(bool hide);

Q_SIGNALS:
    // A press or double click on the line itself (seen by the application-wide watch).
    void SignalSearchLineEditClicked();

public Q_SLOTS:
    // Opens the list for a non-empty text, closes it for an empty one; only a change does anything.
    void OnShowListview(const QString& text);
    // Closes the list, then SignalSearchButtonClicked.
    void OnClickedListView(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Return and Enter close the list and signal a search; Up and Down move through the suggestions.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetNextIndexAsCurrentIndex();
    void SetPreIndexAsCurrentIndex();
    // The list's current index when the list is not hidden and has a model, else an invalid index.
    QModelIndex CurrentForStep() const;

    QPointer<CListView> m_pListView;
    bool m_bListShown = false;
    int m_nListHeight = 60;
    bool m_bListDisabled = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SEARCHLINEWITHLISTVIEW_H
