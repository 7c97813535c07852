#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SEARCHCOMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SEARCHCOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ComboBox.h"

class QSortFilterProxyModel;

namespace TalvoGUIToolkit {

class CComboBoxLine;
class CListView;
struct CSearchListParts;

// A combo box whose click opens a search list of its items (a pop-up window of its own, under the
// box or above it where there is more room) and lays a search line over itself; typed keys go into
// the line and narrow the list to the items whose text matches the wildcard. A choice makes the
// item current and emits SignalActivated. Closing the list empties the line and the filter.
class TALVOGUITOOLKIT_EXPORT CSearchComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CSearchComboBox(QWidget* parent = nullptr);
    ~CSearchComboBox() override;

    // The search list, a top-level window owned by the box.
    CListView* DropView() const;
    // The search list opens above the box from now on, never shrunk.
    void SetShowUp();
    // True gives the box's own list a horizontal bar as needed, without word wrap; false takes the
    // bar away and wraps the words.
    void SetHorizontalBarVisible(bool visible);

Q_SIGNALS:
    // The user chose an item of the search list (a click, or Return, Enter, Tab or Select), after
    // it became current; the index is the box's model's. The list hides first.
    void SignalActivated(const QModelIndex& index);

public Q_SLOTS:
    // An index of the search list's model; others do nothing.
    void OnComplete(const QModelIndex& index);
    void OnModelChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Places the search list hanging from the rectangle of the box (null: the whole box) and shows
    // it; ShowZeroGeometry gives it no size at that place, keeping the pop-up and its keyboard.
    void ShowGeometry(const QRect& rect = QRect());
    void ShowZeroGeometry(const QRect& rect = QRect());

private:
    CSearchListParts Parts();
    void OnSearchTextEdited(const QString& text);

    CListView* m_pSearchList;
    QSortFilterProxyModel* m_pFilterModel;
    CComboBoxLine* m_pSearchLine;
    bool m_bPressedInLine = false;
    bool m_bShowUp = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SEARCHCOMBOBOX_H
