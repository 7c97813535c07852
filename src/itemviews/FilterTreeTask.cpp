/*
 * Filters the rows of a tree model away from the GUI thread in three steps. The caller first
 * copies the rule and the needed cell texts into a snapshot, then wraps it in a job, and
 * RunFilterTreeJob has a pool thread compute one flag per source row. The caller stays in an event
 * loop meanwhile, so its other events can still run before the call returns.
 */
#include "itemviews/FilterTreeTask_p.h"

#include "dialogs/WaitWatcher.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QAbstractItemModel>
#include <QtCore/QEventLoop>
#include <QtCore/QFutureWatcher>
#include <QtCore/QThreadPool>

#include <atomic>

namespace TalvoGUIToolkit {

namespace {

constexpr char kBusyGif[] = ":/Brisel/Public/Gif/Images/Public/Gif/Waiting_M_4.gif";

std::atomic<bool> s_bWithoutDialog{false};

} // namespace

FilterTreeSnapshot TakeFilterTreeSnapshot(const QAbstractItemModel& source, FilterTreeRule rule,
                                          const QString& blank)
{
    FilterTreeSnapshot snapshot;
    snapshot.rowCount = source.rowCount(QModelIndex());
    snapshot.blank = blank;
    for (int column = 0; column < rule.columnNum; ++column) {
        // Custom mode reads each column below columnNum, text-group mode only those with a list
        // and no skip flag. Other modes copy no text, as their rows pass untested.
        const bool tested = rule.mode == CSortFilterProxyModel::FilterByCustomStr
            || (rule.mode == CSortFilterProxyModel::FilterByTextgroup
                && IsTextgroupColumnTested(rule.textGroups, rule.columnSkipped, rule.columnNum, column));
        if (tested)
            snapshot.columns.push_back(column);
    }
    snapshot.texts.reserve(size_t(snapshot.rowCount) * snapshot.columns.size());
    for (int row = 0; row < snapshot.rowCount; ++row) {
        for (const int column : snapshot.columns)
            snapshot.texts.push_back(source.index(row, column, QModelIndex()).data(Qt::DisplayRole).toString());
    }
    // Moved last, because the loops above still read the rule.
    snapshot.rule = std::move(rule);
    return snapshot;
}

std::vector<bool> ComputeAcceptedRows(const FilterTreeSnapshot& snapshot)
{
    const FilterTreeRule& rule = snapshot.rule;
    // Where each tested column sits among a row's texts.
    std::vector<int> slotOfColumn(size_t(qMax(rule.columnNum, 0)), -1);
    for (size_t slot = 0; slot < snapshot.columns.size(); ++slot)
        slotOfColumn[size_t(snapshot.columns[slot])] = int(slot);
    // A copy of its own, since indexIn changes the QRegExp and the snapshot is const.
    QRegExp custom = rule.custom;
    std::vector<bool> accepted(size_t(snapshot.rowCount));
    const size_t width = snapshot.columns.size();
    for (int row = 0; row < snapshot.rowCount; ++row) {
        // With columns {0, 2} the width is 2, so row 3 starts at text 6 and its column 2, slot 1,
        // is text 7.
        const QString* texts = snapshot.texts.data() + size_t(row) * width;
        accepted[size_t(row)] = RowPassesFilter(rule.mode, rule.textGroups, rule.columnSkipped, custom,
                                                rule.columnNum, snapshot.blank,
                                                [&](int column) { return texts[slotOfColumn[size_t(column)]]; });
    }
    return accepted;
}

CFilterTreeJob::CFilterTreeJob(FilterTreeSnapshot snapshot)
    : m_snapshot(std::move(snapshot))
{
}

// Runs on the worker; Accepted() holds the result only once RunFilterTreeJob has returned.
void CFilterTreeJob::Run()
{
    m_vecAccepted = ComputeAcceptedRows(m_snapshot);
}

void RunFilterTreeJob(CFilterTreeJob& job, QWidget* parent, const QString& notice)
{
    if (!s_bWithoutDialog) {
        CUiSingleton<CWaitWatcher>::Instance().RunAndWait(&job, &CFilterTreeJob::Run, parent,
                                                          QString::fromLatin1(kBusyGif), notice);
        return;
    }
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    // Connected before setFuture, so that even a job that ends at once quits the loop.
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &job, &CFilterTreeJob::Run));
    loop.exec();
    // Should the loop end early, this still keeps the caller's job alive until the worker is done
    // with it.
    watcher.waitForFinished();
}

void SetFilterTreeTasksWithoutDialog(bool on)
{
    s_bWithoutDialog = on;
}

} // namespace TalvoGUIToolkit
