/*
 * Decides for each source row whether the filtering tree view shows it. The setters only store the
 * page tag, mode, pattern and column count; filterAcceptsRow reads them when Qt next filters, and
 * leaves the verdict on the cell texts to RowPassesFilter.
 */
#include "itemviews/SortFilterProxyModel.h"

#include "itemviews/FilterTreeTask_p.h"

namespace TalvoGUIToolkit {

CSortFilterProxyModel::CSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

CSortFilterProxyModel::~CSortFilterProxyModel() = default;

void CSortFilterProxyModel::SetPageRole(bool on, QString tag)
{
    m_bPageRole = on;
    if (!tag.isEmpty())
        m_strPageTag = std::move(tag);
}

void CSortFilterProxyModel::SetCoustomFilter(FilterMode mode, QRegExp pattern)
{
    m_eFilterMode = mode;
    if (mode == FilterByCustomStr)
        m_regExpCustom = std::move(pattern);
}

void CSortFilterProxyModel::SetColumnNum(int count)
{
    m_nColumnNum = count;
}

bool CSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    // While no tag has been stored, a switched-on page test lets every row through.
    if (m_bPageRole && !m_strPageTag.isEmpty()
        && source->index(sourceRow, 0, sourceParent).data(Qt::WhatsThisRole).toString() != m_strPageTag) {
        return false;
    }
    // The known results are indexed by top-level source row; child rows and rows past the end are
    // tested below.
    if (m_pKnownResult && !sourceParent.isValid() && sourceRow >= 0 && size_t(sourceRow) < m_pKnownResult->size())
        return (*m_pKnownResult)[size_t(sourceRow)];
    QRegExp custom = m_eFilterMode == FilterByCustomStr ? m_regExpCustom : QRegExp();
    const QString blank = m_eFilterMode == FilterByTextgroup ? tr("(Blank)") : QString();
    // A cell's text is read only when the callback is asked for its column.
    return RowPassesFilter(m_eFilterMode, m_vecTextGroups, m_vecColumnSkipped, custom, m_nColumnNum, blank,
                           [&](int column) {
                               return source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
                           });
}

} // namespace TalvoGUIToolkit
