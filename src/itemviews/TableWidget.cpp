/*
 * Gives row and column access to a flat table whose constructor installs a CTreeViewModel.
 * Cell-based calls resolve their position through Cell, so a missing cell reads as an empty value
 * and ignores writes. Calls that need CTreeViewItem cast the model first and do nothing useful
 * with another class. Model signals can run slots that delete the model, so methods making several
 * writes in a row hold it in a QPointer and test it between steps.
 */
#include "itemviews/TableWidget.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {

// The header check box takes the place of these two leading spaces.
const QString kCheckBoxRoom = QStringLiteral("  ");

// Tool tip first, display text second; a slot on the first write may delete the model.
bool WriteHeaderLabel(QAbstractItemModel* model, int section, const QString& text)
{
    const QPointer<QAbstractItemModel> guard(model);
    model->setHeaderData(section, Qt::Horizontal, text, Qt::ToolTipRole);
    // The result of the tool tip write is dropped; a deleted model or a refused display text gives
    // false.
    return guard && model->setHeaderData(section, Qt::Horizontal, text, Qt::DisplayRole);
}

} // namespace

CTableWidget::CTableWidget(QWidget* parent)
    : CTableView(parent)
{
    setModel(new CTreeViewModel(this));
}

CTableWidget::~CTableWidget() = default;

QModelIndex CTableWidget::Cell(int row, int column) const
{
    const QAbstractItemModel* m = model();
    // hasIndex turns negative or too large positions into an invalid index before index() is
    // asked.
    return m && m->hasIndex(row, column) ? m->index(row, column) : QModelIndex();
}

void CTableWidget::AppendColumnFor(int column)
{
    // Requests one column at most: with 3 columns, column 3 becomes the fourth. Column 5 also asks
    // for a single insertion, so the caller's later Cell lookup decides whether the cell exists.
    if (QAbstractItemModel* m = model(); m && column >= m->columnCount())
        m->insertColumn(column);
}

bool CTableWidget::AddTopLevelItem()
{
    QAbstractItemModel* m = model();
    return m && m->insertRow(0);
}

int CTableWidget::AddBottomLevelItem()
{
    QAbstractItemModel* m = model();
    if (!m)
        return -1;
    // The count before the insertion is the new row's number: with 4 rows, the new one is row 4.
    const int row = m->rowCount();
    return m->insertRow(row) ? row : -1;
}

void CTableWidget::AddTopLevelItems(const QList<CTreeViewItem*>& items)
{
    if (auto* m = qobject_cast<CTreeViewModel*>(model()); m && !items.isEmpty())
        m->insertRows(m->rowCount(), items, QModelIndex());
}

void CTableWidget::TakeBottomLevelRow()
{
    if (QAbstractItemModel* m = model(); m && m->rowCount() > 0)
        m->removeRow(m->rowCount() - 1);
}

int CTableWidget::TopLevelItemCount() const
{
    const QAbstractItemModel* m = model();
    return m ? m->rowCount() : 0;
}

int CTableWidget::InsertItem(int row)
{
    QAbstractItemModel* m = model();
    // An existing row is needed to insert before, so a row equal to the row count does not append;
    // AddBottomLevelItem does that.
    const QModelIndex index = m ? m->index(row, 0) : QModelIndex();
    return index.isValid() && m->insertRow(row, index.parent()) ? row : -1;
}

bool CTableWidget::RemoveItem(int row)
{
    QAbstractItemModel* m = model();
    const QModelIndex index = m ? m->index(row, 0) : QModelIndex();
    return index.isValid() && m->removeRow(row, index.parent());
}

void CTableWidget::Clear()
{
    if (auto* m = qobject_cast<CTreeViewModel*>(model()))
        m->Clear();
}

void CTableWidget::SetText(int row, int column, const QString& text)
{
    // This must precede the lookup, or a cell in a new column would not be found. The row is not
    // checked yet, so a bad row can still add a column.
    AppendColumnFor(column);
    const QModelIndex index = Cell(row, column);
    if (!index.isValid())
        return;
    // A slot run by the first write may delete the model, and the index would then point into
    // freed data.
    const QPointer<QAbstractItemModel> guard(model());
    guard->setData(index, text, Qt::EditRole);
    if (guard)
        guard->setData(index, text, Qt::ToolTipRole);
}

QString CTableWidget::GetText(int row, int column) const
{
    return Cell(row, column).data(Qt::DisplayRole).toString();
}

void CTableWidget::SetMaxLength(int row, int column, int length)
{
    // Only stores the limit with the cell; text already there is not cut here.
    SetUserDefineData(row, column, length, CItemDataRole::MaxLengthRole);
}

bool CTableWidget::SetCheckState(int row, int column, bool checked)
{
    return SetUserDefineData(row, column, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

void CTableWidget::SetButtonState(int row, int column, const QPixmap& pixmap)
{
    SetUserDefineData(row, column, pixmap, CItemDataRole::RightPixmap1Role);
}

void CTableWidget::SetItemWidget(int row, int column, QWidget* widget)
{
    AppendColumnFor(column);
    const QModelIndex index = Cell(row, column);
    // The view takes ownership of the widget here; when the cell is missing, it stays with the
    // caller.
    if (index.isValid())
        setIndexWidget(index, widget);
}

Qt::ItemFlags CTableWidget::GetFlags(int row, int column) const
{
    const auto* m = qobject_cast<CTreeViewModel*>(model());
    const QModelIndex index = Cell(row, column);
    // An empty result stands for a missing cell as well as for a cell with no flags set.
    return m && index.isValid() ? m->GetItem(index)->GetFlags(column) : Qt::ItemFlags();
}

void CTableWidget::SetFlags(int row, int column, Qt::ItemFlags flags)
{
    const auto* m = qobject_cast<CTreeViewModel*>(model());
    const QModelIndex index = Cell(row, column);
    if (m && index.isValid())
        m->GetItem(index)->SetFlags(column, flags);
}

bool CTableWidget::SetUserDefineData(int row, int column, const QVariant& value, int role)
{
    const QModelIndex index = Cell(row, column);
    return index.isValid() && model()->setData(index, value, role);
}

QVariant CTableWidget::GetUserDefineData(int row, int column, int role) const
{
    return Cell(row, column).data(role);
}

QModelIndex CTableWidget::GetIndex(int row, int column, const QModelIndex& parent) const
{
    // Unlike Cell, there is no range check here; the model alone answers for positions outside it.
    const QAbstractItemModel* m = model();
    return m ? m->index(row, column, parent) : QModelIndex();
}

CTreeViewItem* CTableWidget::GetItemFromIndex(const QModelIndex& index) const
{
    const auto* m = qobject_cast<CTreeViewModel*>(model());
    // An index of another model, such as a proxy, is refused because GetItem would read its
    // internal data as this model's.
    return m && index.isValid() && index.model() == m ? m->GetItem(index) : nullptr;
}

// Resizes at the right-hand end, then relabels every section, old ones included. From 2 to 5
// columns it inserts 3 at position 2; from 5 to 3 it removes 2 at position 3. A count below 1, as
// from an empty label list, changes nothing, and a failed insertion leaves the labels as they
// were.
template<typename Label>
void CTableWidget::SetColumns(int count, Label label)
{
    const QPointer<QAbstractItemModel> m(model());
    if (!m || count < 1)
        return;
    const int current = m->columnCount();
    if (count > current && !m->insertColumns(current, count - current))
        return;
    if (m && count < current)
        m->removeColumns(count, current - count);
    // The model is tested before each section, since a slot on the previous label may have deleted
    // it.
    for (int section = 0; m && section < count; ++section)
        WriteHeaderLabel(m, section, label(section));
}

void CTableWidget::SetColumnCount(int count)
{
    SetColumns(count, [](int section) { return QString::number(section); });
}

void CTableWidget::SetHeaderLabels(const QStringList& labels)
{
    SetColumns(labels.size(), [&labels](int section) { return labels.at(section); });
}

bool CTableWidget::SetHeaderLabel(int section, const QString& text)
{
    QAbstractItemModel* m = model();
    return m && section >= 0 && section < m->columnCount() && WriteHeaderLabel(m, section, text);
}

void CTableWidget::SetHeaderCheckable(int section, bool checkable)
{
    if (QAbstractItemModel* m = model())
        m->setHeaderData(section, Qt::Horizontal, checkable, CItemDataRole::HeaderCheckableRole);
}

void CTableWidget::SetHeaderCheckState(int section, bool checked)
{
    const QPointer<QAbstractItemModel> m(model());
    if (!m)
        return;
    m->setHeaderData(section, Qt::Horizontal, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    const QString text = m ? m->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    // One pair of leading spaces goes per call, whether checked or not: "  Name" becomes "Name",
    // and a further call leaves that unchanged.
    if (text.startsWith(kCheckBoxRoom))
        m->setHeaderData(section, Qt::Horizontal, text.mid(kCheckBoxRoom.size()), Qt::DisplayRole);
}

} // namespace TalvoGUIToolkit
