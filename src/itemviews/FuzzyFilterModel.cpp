/*
 * Accepts a row when Qt's own filter accepts it or one of its descendants, searching the source
 * model depth first and stopping at the first match.
 */
#include "itemviews/FuzzyFilterModel.h"

namespace TalvoGUIToolkit {

CFuzzyFilterModel::CFuzzyFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void CFuzzyFilterModel::SetAlwaysShowRole(int role)
{
    m_nAlwaysShowRole = role;
}

bool CFuzzyFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const int keyColumn = filterKeyColumn();
    // An invalid index would stand for the top level and the search would never end.
    const QModelIndex index = source->index(sourceRow, keyColumn == -1 ? 0 : keyColumn, sourceParent);
    if (!index.isValid())
        return false;
    // Only rows the source already reports count: fetchMore is not called, so children not loaded
    // yet cannot keep their parent visible.
    const int rows = source->rowCount(index);
    for (int row = 0; row < rows; ++row) {
        if (filterAcceptsRow(row, index))
            return true;
    }
    return false;
}

} // namespace TalvoGUIToolkit
