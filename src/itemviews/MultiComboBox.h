#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MULTICOMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MULTICOMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/LineEdit.h"

#include <QtCore/QVector>

#include <memory>

class QModelIndex;
class QStandardItem;

namespace TalvoGUIToolkit {

class CListView;
class CPushButton;
class CStandardItemModel;

// A combo box for picking several items: a read-only line with a drop-down button at its right
// end. The button, or a press on the line, opens a list of checkable items under the line (never
// past the bottom of the screen's available geometry; the rest scrolls); the line shows the texts
// of the checked items joined by a comma. Each item carries a value (role Qt::UserRole + 1). The
// line has a fixed height of 30.
class TALVOGUITOOLKIT_EXPORT CMultiComboBox : public CLineEdit
{
    Q_OBJECT

public:
    explicit CMultiComboBox(QWidget* parent = nullptr);
    ~CMultiComboBox() override;

    // Appends a checkable item; the list becomes as high as all items (28 px each, 4 more).
    void AddItem(const QString& text, bool checked, const QVariant& value);
    // Removes every item; the line's text and the list's height stay until the next update.
    void ClearData();
    // Appends the values of the checked items, in row order, to values.
    void GetSelectItem(QVector<QVariant>& values);

Q_SIGNALS:
    // An item of the list was clicked (a click on its check indicator toggles it first), with its
    // state after the click; OnItemClicked called with an item's index fires it as well.
    void SignalItemClicked(bool checked, const QVariant& value);

public Q_SLOTS:
    // Reports the item at the index, then shows the checked items' texts; an index of no item
    // only refreshes the text.
    void OnItemClicked(const QModelIndex& index);
    // Opens the list directly under the line.
    void OnButtonClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateText();
    // In row order.
    QVector<const QStandardItem*> CheckedItems() const;

    CPushButton* m_pDrawDownBtn;
    CStandardItemModel* m_pItemModel;
    const std::unique_ptr<CListView> m_pListView;
    const QString m_strSeparator;
    // The height AddItem gave the list, before the room under the line cuts it; -1 before the
    // first item.
    int m_nListHeight = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MULTICOMBOBOX_H
