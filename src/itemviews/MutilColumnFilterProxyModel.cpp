/*
 * Accepts a row as soon as one of its cells matches the pattern, searching the columns from left
 * to right.
 */
#include "itemviews/MutilColumnFilterProxyModel.h"

namespace TalvoGUIToolkit {

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

CMutilColumnFilterProxyModel::~CMutilColumnFilterProxyModel() = default;

void CMutilColumnFilterProxyModel::SetCoustomFilter(QRegExp pattern)
{
    m_regExp = std::move(pattern);
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    // A search stores its captures in the QRegExp, so each call works on a copy and leaves the
    // member alone.
    QRegExp pattern = m_regExp;
    const int columns = source->columnCount(QModelIndex());
    for (int column = 0; column < columns; ++column) {
        // Unanchored: the pattern bc accepts a cell with abcd.
        if (pattern.indexIn(source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString()) != -1)
            return true;
    }
    return false;
}

} // namespace TalvoGUIToolkit
