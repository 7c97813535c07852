/*
 * Puts a second filter behind that of the base class, running the shared AcceptsRow on the same
 * source row with the second set of settings. The setters of role, column and pattern filter again
 * at once, while the mode is just stored, so set it before them.
 */
#include "itemviews/SecondarySortFilterModel.h"

namespace TalvoGUIToolkit {

CSecondarySortFilterModel::CSecondarySortFilterModel(QObject* parent)
    : CSortFilterModel(parent)
{
}

void CSecondarySortFilterModel::SetSecondaryFilterRole(int role)
{
    m_nSecondaryFilterRole = role;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterKeyColumn(int column)
{
    m_nSecondaryFilterKeyColumn = column;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QString& pattern)
{
    m_secondaryFilterRegExp = QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterMode(CSortFilterModel::FilterMode mode)
{
    m_eSecondaryFilterMode = mode;
}

bool CSecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!CSortFilterModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    // An empty pattern matches any text, so in NotContains mode it would reject each row that has
    // a value.
    if (m_secondaryFilterRegExp.isEmpty())
        return true;
    const auto matches = [this](const QString& text) { return text.contains(m_secondaryFilterRegExp); };
    return AcceptsRow(sourceModel(), sourceRow, sourceParent, matches, m_nSecondaryFilterKeyColumn,
                      m_nSecondaryFilterRole, m_eSecondaryFilterMode);
}

} // namespace TalvoGUIToolkit
