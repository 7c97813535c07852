#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEWIDGET_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableView.h"

namespace TalvoGUIToolkit {

class CTreeViewItem;

// A table view that comes with its own CTreeViewModel and a row-and-column API. Every operation
// works on the view's current model, rows being its top-level rows; the ones that name
// CTreeViewItem need that model to be a CTreeViewModel and do nothing otherwise. Missing rows,
// columns and sections change nothing and give false, -1, an empty text or no flags.
class TALVOGUITOOLKIT_EXPORT CTableWidget : public CTableView
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);
    ~CTableWidget() override;

    // Inserts an empty row at row 0.
    bool AddTopLevelItem();
    // Appends an empty row and returns its row, or -1.
    int AddBottomLevelItem();
    // Appends the items as rows; the model owns them once inserted.
    void AddTopLevelItems(const QList<CTreeViewItem*>& items);
    // Removes the last row.
    void TakeBottomLevelRow();
    int TopLevelItemCount() const;
    // Inserts an empty row before an existing row and returns row, else -1.
    int InsertItem(int row);
    bool RemoveItem(int row);
    // Removes every row inside a model reset; the header stays.
    void Clear();

    // Appends the column when column is the column count; the text is also the cell's tool tip.
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    // In bytes of the GUI text codec, for the line-edit editor.
    void SetMaxLength(int row, int column, int length);
    bool SetCheckState(int row, int column, bool checked);
    // The first right-hand pixmap of the cell.
    void SetButtonState(int row, int column, const QPixmap& pixmap);
    // Appends the column as SetText does; the view takes ownership of the widget.
    void SetItemWidget(int row, int column, QWidget* widget);
    // The row item's flags of the column (57 when never set).
    Qt::ItemFlags GetFlags(int row, int column) const;
    // Written into the row item without dataChanged; the views read them at the next interaction.
    void SetFlags(int row, int column, Qt::ItemFlags flags);
    bool SetUserDefineData(int row, int column, const QVariant& value, int role);
    QVariant GetUserDefineData(int row, int column, int role) const;
    QModelIndex GetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    // Null for an invalid or foreign index.
    CTreeViewItem* GetItemFromIndex(const QModelIndex& index) const;

    // Labels the columns 0 .. count - 1 with their numbers, as SetHeaderLabels.
    void SetColumnCount(int count);
    // Leaves exactly one column per label, appending or removing columns at the end; the cells of
    // the remaining columns stay.
    void SetHeaderLabels(const QStringList& labels);
    // Display text and tool tip of an existing section.
    bool SetHeaderLabel(int section, const QString& text);
    // Lets a click on the header's check box (section 0) toggle it.
    void SetHeaderCheckable(int section, bool checkable);
    // Draws the header check box in its state; a display text that begins with two spaces loses them.
    void SetHeaderCheckState(int section, bool checked);

private:
    QModelIndex Cell(int row, int column) const;
    void AppendColumnFor(int column);
    template<typename Label>
    void SetColumns(int count, Label label);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEWIDGET_H
