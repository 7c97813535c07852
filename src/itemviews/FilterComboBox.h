#ifndef TALVOGUITOOLKIT_ITEMVIEWS_FILTERCOMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_FILTERCOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ComboBox.h"

class QSortFilterProxyModel;

namespace TalvoGUIToolkit {

class CListView;

// An editable combo box whose typing narrows its items into a filter list (a pop-up window of its
// own under the box, or above it where there is more room): the items whose text matches the typed
// wildcard, case-insensitive. Up and Down walk the list, Return, Enter, Tab or a click choose an item;
// Escape, Backtab and Alt+F4 close the list.
class TALVOGUITOOLKIT_EXPORT CFilterComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* parent = nullptr);
    ~CFilterComboBox() override;

Q_SIGNALS:
    // The user chose an item of the filter list, after it became current; the index is the box's
    // model's. The list hides first.
    void SignalActivated(const QModelIndex& index);

public Q_SLOTS:
    void OnShowFilterCompletion();
    // An index of the filter list's model; others do nothing.
    void OnComplete(const QModelIndex& index);
    void OnModelChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Places the filter list hanging from the rectangle of the box (null: the whole box) and shows
    // it; nothing while no item matches.
    void ShowGeometry(const QRect& rect = QRect());

private:
    bool FilterListKeyPress(QKeyEvent* event);

    CListView* m_pFilterList;
    QSortFilterProxyModel* m_pFilterModel;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_FILTERCOMBOBOX_H
