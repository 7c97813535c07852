#include "itemviews/SortFilterModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegExp>
#include <QtCore/QRegularExpression>

namespace TalvoGUIToolkit {

CSortFilterModel::CSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void CSortFilterModel::SetFilterMode(CSortFilterModel::FilterMode mode)
{
    m_eFilterMode = mode;
}

void CSortFilterModel::SetRefreshMode(bool refresh)
{
    m_bRefreshMode = refresh;
}

void CSortFilterModel::RefreshUI() const
{
    if (m_bRefreshMode)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool CSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Qt keeps one pattern: a QRegExp from setFilterRegExp, setFilterFixedString and
    // setFilterWildcard, or a QRegularExpression from setFilterRegularExpression; the getter of
    // the other kind then answers an empty pattern.
    const QRegExp regExp = filterRegExp();
    const QRegularExpression expression = filterRegularExpression();
    if (regExp.isEmpty() && expression.pattern().isEmpty())
        return true;
    const auto matches = [&regExp, &expression](const QString& text) {
        return regExp.isEmpty() ? text.contains(expression) : text.contains(regExp);
    };
    return AcceptsRow(sourceModel(), sourceRow, sourceParent, matches, filterKeyColumn(), filterRole(), m_eFilterMode);
}

bool CSortFilterModel::AcceptsRow(const QAbstractItemModel* source, int sourceRow, const QModelIndex& sourceParent,
                                  const std::function<bool(const QString&)>& matches, int keyColumn, int role,
                                  CSortFilterModel::FilterMode mode)
{
    if (!source || (mode != Contains && mode != NotContains))
        return true;
    bool found = false;
    if (keyColumn != -1) {
        const QVariant value = source->index(sourceRow, keyColumn, sourceParent).data(role);
        if (!value.isValid())
            return true;
        found = matches(value.toString());
    } else {
        // A row without any value counts as not matching, even for a pattern that matches the
        // empty text of its missing values.
        bool anyValue = false;
        bool anyMatch = false;
        const int columns = source->columnCount(sourceParent);
        for (int column = 0; column < columns && !(anyValue && anyMatch); ++column) {
            const QVariant value = source->index(sourceRow, column, sourceParent).data(role);
            anyValue = anyValue || value.isValid();
            anyMatch = anyMatch || matches(value.toString());
        }
        found = anyValue && anyMatch;
    }
    return found == (mode == Contains);
}

} // namespace TalvoGUIToolkit
