#ifndef TALVOGUITOOLKIT_ITEMVIEWS_FILTERTREETASK_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_FILTERTREETASK_P_H

// Internal to the library: the filter test of the filtering tree view's proxies and the work its
// background tasks do. A task computes only from a copy that the GUI thread made before it
// started; no model, proxy or widget is touched off the GUI thread. The runner switch is exported
// only so that the library's own tests can reach it under hidden visibility.

#include "itemviews/SortFilterProxyModel.h"

#include <QtCore/QRegExp>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class QAbstractItemModel;
class QWidget;

namespace TalvoGUIToolkit {

// The settings of a filter.
struct FilterTreeRule
{
    CSortFilterProxyModel::FilterMode mode = CSortFilterProxyModel::FilterNone;
    std::vector<QStringList> textGroups;
    std::vector<bool> columnSkipped;
    QRegExp custom;
    int columnNum = 0;
};

// Whether the text-group test reads the column: a list, a skip flag that is false, and below the
// column count.
inline bool IsTextgroupColumnTested(const std::vector<QStringList>& textGroups,
                                    const std::vector<bool>& columnSkipped, int columnNum, int column)
{
    return column < columnNum && column < int(textGroups.size()) && column < int(columnSkipped.size())
        && !columnSkipped[size_t(column)];
}

// The filter of one row. text(column) gives the display text of a column; it is asked only for
// the columns that the mode tests. blank is the text that an empty cell counts as in text-group
// mode. custom is matched with indexIn, hence not const.
template <typename Text>
bool RowPassesFilter(CSortFilterProxyModel::FilterMode mode, const std::vector<QStringList>& textGroups,
                     const std::vector<bool>& columnSkipped, QRegExp& custom, int columnNum,
                     const QString& blank, Text&& text)
{
    switch (mode) {
    case CSortFilterProxyModel::FilterByTextgroup:
        for (int column = 0; column < columnNum; ++column) {
            if (!IsTextgroupColumnTested(textGroups, columnSkipped, columnNum, column))
                continue;
            const QStringList& accepted = textGroups[size_t(column)];
            if (accepted.isEmpty())
                return false;
            QString cell = text(column);
            if (cell.isEmpty())
                cell = blank;
            const bool passes = column == 0 ? accepted.first().contains(cell, Qt::CaseSensitive)
                                            : accepted.contains(cell, Qt::CaseInsensitive);
            if (!passes)
                return false;
        }
        return true;
    case CSortFilterProxyModel::FilterByCustomStr:
        for (int column = 0; column < columnNum; ++column) {
            if (custom.indexIn(text(column)) != -1)
                return true;
        }
        return false;
    default:
        return true;
    }
}

// What the GUI thread copies for a task: the filter, and per source row the display texts of
// the columns that the filter tests.
struct FilterTreeSnapshot
{
    FilterTreeRule rule;
    QString blank;
    int rowCount = 0;
    // The tested columns; the texts of row r are texts[r * columns.size() ...].
    std::vector<int> columns;
    std::vector<QString> texts;
};

// Copies the top-level rows of the source for the rule.
FilterTreeSnapshot TakeFilterTreeSnapshot(const QAbstractItemModel& source, FilterTreeRule rule,
                                          const QString& blank);

// Per source row, whether it passes the snapshot's filter.
std::vector<bool> ComputeAcceptedRows(const FilterTreeSnapshot& snapshot);

// A background task: its snapshot in, its result out.
class CFilterTreeJob
{
public:
    explicit CFilterTreeJob(FilterTreeSnapshot snapshot);

    // The worker's part.
    void Run();

    const FilterTreeSnapshot& Snapshot() const { return m_snapshot; }
    const std::vector<bool>& Accepted() const { return m_vecAccepted; }

private:
    const FilterTreeSnapshot m_snapshot;
    std::vector<bool> m_vecAccepted;
};

// Runs the job on Qt's global thread pool and returns once it has finished: through
// CWaitWatcher::RunAndWait with the busy dialog over parent, or, while the switch below is on, in
// a plain event loop without the dialog.
void RunFilterTreeJob(CFilterTreeJob& job, QWidget* parent, const QString& notice);

// Process-wide, off by default: background tasks of CFilterTreeView still run on the pool, but
// without the busy dialog.
TALVOGUITOOLKIT_EXPORT void SetFilterTreeTasksWithoutDialog(bool on);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_FILTERTREETASK_P_H
