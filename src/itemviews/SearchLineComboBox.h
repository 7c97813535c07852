#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SEARCHLINECOMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SEARCHLINECOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/ComboBox.h"

#include <QtCore/QPointer>

class QLineEdit;
class QSortFilterProxyModel;

namespace TalvoGUIToolkit {

class CLineEdit;
class CListView;
struct CSearchListParts;

// CSearchComboBox with the host's line edit as its search line: the host connects the line's text
// changes to OnTextEditChange. The box forwards the keys and presses of its open search list to the
// line; while the line is managed it also sizes the line to the box, shows it with the list and hides
// and empties it when the list closes. The line is not owned: once it is gone nothing is forwarded,
// sized or shown.
class TALVOGUITOOLKIT_EXPORT CSearchLineComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CSearchLineComboBox(CLineEdit* line = nullptr, bool lineNotManaged = false, QWidget* parent = nullptr);
    ~CSearchLineComboBox() override;

    // Replaces the line and whether the box leaves it to the host.
    void SearchLineIsHide(bool lineNotManaged, QLineEdit* line);
    QSortFilterProxyModel* GetFiterModel() const;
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
    // Filters by the wildcard text; shows the search list while something matches, else hides it.
    void OnTextEditChange(const QString& text);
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

    CListView* m_pSearchList;
    QSortFilterProxyModel* m_pFilterModel;
    QPointer<QLineEdit> m_pSearchLine;
    bool m_bPressedInLine = false;
    bool m_bShowUp = false;
    bool m_bLineNotManaged;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SEARCHLINECOMBOBOX_H
