#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOX_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOX_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QComboBox>

class QStandardItem;
class QStandardItemModel;

namespace TalvoGUIToolkit {

// The library's combo box: a style sheet of its own (height 30, icons 24; a host's setStyleSheet
// on the box replaces it), a CListView as pop-up whose delegate paints
// the current item red with white text, and an optional locale-aware sort by the model's sort role
// that runs again after every insertion (items without a sort value last, the current item kept).
// Item data it keeps: role Qt::UserRole + 7 (bool) marks the current item, Qt::UserRole + 8 (bool)
// an item pressed in the pop-up since the current index last changed.
class TALVOGUITOOLKIT_EXPORT CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);
    ~CComboBox() override;

    // Sorts at once when switched on (default off). In a `QStandardItemModel` only the column-0
    // items move, the other columns stay in their rows; another model is asked to sort column 0.
    void SetSortProperty(bool enabled);
    // Appends an item with the text, the tool tip and the user data (Qt::UserRole), marked current
    // when it is the only item.
    void AddItem(const QString& text, const QString& toolTip = QString(),
                 const QVariant& userData = QVariant());

private Q_SLOTS:
    void OnModelChanged();
    // With no rows given, or when more than the given rows may be out of place, sorts all rows.
    void OnSortModel(const QModelIndex& parent = QModelIndex(), int first = -1, int last = -1);
    void OnCurrentIndexChanged(int index);

private:
    void SortAll(QStandardItemModel* model);
    bool PlaceInsertedRow(QStandardItemModel* model, int row);
    void MoveItem(QStandardItemModel* model, int from, int to);
    void KeepCurrent(QStandardItem* current);
    void WatchSortOrder(QAbstractItemModel* model);

    bool m_bSortEnabled = false;
    // The sort role by which the model's rows are in order since the last sort, with no change
    // but insertions since (an insertion then needs only its row placed); kUnordered otherwise.
    static constexpr int kUnordered = -1;
    int m_nOrderedRole = kUnordered;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOX_H
