#ifndef TALVOGUITOOLKIT_ITEMVIEWS_FILTERTREEVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_FILTERTREEVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableView.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <vector>

class QRegExp;
class QSortFilterProxyModel;

namespace TalvoGUIToolkit {

class CSortFilterProxyModel;
struct FilterTreeRule;
class CTreeViewItem;
class CTreeViewModel;

// A flat table for long result lists, shown one page at a time through a filtering proxy of the
// host's CTreeViewModel. The view writes each row's page tag into role 5 of column 0 (that role
// belongs to it) and filters by per-column lists of accepted texts or by a wildcard text. Filtering
// and re-paging on resize run on Qt's global thread pool behind a modal busy dialog; the worker
// computes only from a copy of the texts made before, and the GUI thread applies its result. A task
// started while another runs waits for it (the latest per kind). Every operation but the setters
// does nothing before SetSourceModel. The view has no pager: hosts wire SignalModelChanged and
// OnCurrentPageChanged to one. The source model must outlive the view and must not change while
// a task runs. A task detaches the model and sets the proxy again, which gives the view a new
// selection model: connections to selectionModel() are to be made again on SignalReSetColumnWidth,
// or when OnSignalOkBtnClick, which sends none, returns.
class TALVOGUITOOLKIT_EXPORT CFilterTreeView : public CTableView
{
    Q_OBJECT

public:
    explicit CFilterTreeView(QWidget* parent = nullptr);
    ~CFilterTreeView() override;

    // Shows the model through the page proxy; null is ignored.
    void SetSourceModel(CTreeViewModel* model);
    // Appends the rows (the model takes them); an empty list does nothing.
    void AddTopLevelItems(const QList<CTreeViewItem*>& items);
    int TopLevelItemCount() const;
    // Removes every top-level row of the source.
    void Clear();
    // The proxy with the same filter and no page test.
    QSortFilterProxyModel* GetModelNoPageInfo() const;
    // Automatic (from the height) or a fixed number of items per page, at least 1. Nothing else:
    // re-paging follows SignalItemPerPageChanged, which the view never emits itself.
    void SetItemsPerPage(bool automatic, int itemsPerPage);
    // In the background: keeps the rows whose tested columns hold an accepted text; one list and
    // one skip flag per source column. An empty cell counts as "(Blank)"; column 0 passes when the
    // first text of its list contains the cell's text, another column when its list holds the text
    // ignoring case; a column without a list or flag is not tested, an empty list fails its column.
    // The busy dialog shows no notice. Returns once the task is done; the dialog's modal loop runs
    // events, timers and host slots meanwhile, as do the other task starts.
    void StartFilterByTextgroup(const std::vector<QStringList>& textGroups, const std::vector<bool>& columnSkipped);
    // In the background: keeps the rows in which a cell matches the text as a wildcard, its spaces
    // meaning anything, ignoring case.
    void StartFilterByCustomStr(QString text);
    // The task bodies; called directly they compute and apply on the calling thread, without paging.
    void WaitForFilterFinished();
    void WaitForFilterByCustomStrFinished();
    void WaitForResize();
    // Drops the filter and the page test and pages every row.
    void ResetFilterModel();
    // Sort the displayed proxy by the column's display text (-1: the source's order), re-page and
    // show page 1. A column that does not exist is ignored.
    void SetAscendingOrder(int column);
    void SetDescendingOrder(int column);
    // Sets the sort role of the page-less proxy to -1.
    void SetNotSort();
    void SetOpenMouseState(bool open);

public Q_SLOTS:
    // Detaches the model and clears the source.
    void StartSearch();
    // Pages, shows the page proxy and emits SignalReSetColumnWidth.
    void EndSearch();
    // Shows the page's rows; nothing on an empty source.
    void OnCurrentPageChanged(int page);
    // Re-pages in the background; nothing without rows.
    void OnSignalResizeChanged();
    // Numbers every row that passes the filter, in the displayed order, and emits
    // SignalModelChanged; the page test stays as it is. The argument has no effect.
    void DoPaging(bool unused);
    void DoPaging();
    // Re-pages in the background with the current items per page.
    void OnSignalOkBtnClick();
    // True detaches the model; false shows it again and emits SignalReSetColumnWidth.
    void OnSignalStartFiltering(bool start);
    // Ascending order sorts ascending, any other descending.
    void OnSortTable(int column, Qt::SortOrder order);

Q_SIGNALS:
    // After every mouse release on the view, with the index under the cursor.
    void SignalClickRelease(const QModelIndex& index);
    // Page count, item count and true, after each paging and sorting.
    void SignalModelChanged(int pageCount, int itemCount, bool changed);
    // From resizeEvent, when the geometry changed; queued to OnSignalResizeChanged. Qt goes on with
    // the view after it: delete with `deleteLater()` from this signal.
    void SignalResizeChanged();
    // Connected to OnSignalResizeChanged; never emitted by the view.
    void SignalItemPerPageChanged();
    // For the host; never emitted by the view.
    void SignalSetPageFirstNum(int first, int second);
    // Each time the view shows the page proxy again after a detach, but for OnSignalOkBtnClick's.
    void SignalReSetColumnWidth();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Whether the index's item flags (role 255) mark it editable or it has a first right pixmap.
    virtual bool CheckMouseValid(const QModelIndex& index);

private:
    enum class Task { Textgroup, CustomStr, Resize, Confirm };

    // The items per page of the current size or the fixed count, at least 1.
    int ItemsPerPage() const;
    // Measures the header and row heights on a temporary model.
    void testTreeItemHeight();
    // The filter of the given mode and pattern with the page proxy's lists and column count.
    FilterTreeRule Rule(int mode, const QRegExp& pattern) const;
    // The wildcard pattern of m_strCustomFilter, whose spaces become "*".
    QRegExp CustomPattern();
    // Sets the rule's mode and pattern on the page proxy (page test off) and, for a filter, on
    // the page-less proxy too, each re-filtered once. accepted, when set, holds the computed
    // result per source row; otherwise each proxy tests the rows itself.
    void ApplyFilter(const FilterTreeRule& rule, bool bothProxies, const std::vector<bool>* accepted);
    // Writes the page tags of the rows that pass the filter, in the page proxy's order with the
    // page test off, under the source's blocked signals; the page test is restored. Returns the
    // number of rows and sets pages to the last page (0 without rows).
    int TagPages(int itemsPerPage, const std::vector<bool>* accepted, int& pages);
    // Makes the proxy filter and sort all rows again, from the computed result when one is given.
    void Refilter(CSortFilterProxyModel* proxy, const std::vector<bool>* accepted);
    // Shows the rows of m_nCurrentPage.
    void ChangePage();
    // Sort and re-page: see SetAscendingOrder.
    void SortAndPage(int column, Qt::SortOrder order);
    // Runs a task: a copy of the rows, the detach, the worker behind the busy dialog, then the
    // result applied, the paging, the page proxy shown again and the signals.
    void RunTask(Task task, const FilterTreeRule& rule, const QString& notice);
    // During a task, keeps start as the latest of its kind and returns true.
    bool DeferDuringTask(Task task, std::function<void()> start);
    void RunDeferredTasks();
    // Shows the page proxy again and emits SignalReSetColumnWidth.
    void ShowPageModel();

    QPointer<CTreeViewModel> m_pSourceModel;
    CSortFilterProxyModel* m_pPageModel;
    CSortFilterProxyModel* m_pNoPageModel;
    QString m_strCustomFilter;
    int m_nCurrentPage = 1;
    int m_nRowHeight = 1;
    int m_nHeaderHeight = 1;
    bool m_bAutoItemsPerPage = true;
    int m_nFixedItemsPerPage = 1;
    int m_nItemsPerPage = 1;
    int m_nPageCount = 0;
    QRect m_rectLast;
    bool m_bOpenMouseState = false;
    // Bumped by every change of the source, so a task's copy can be known to be stale.
    quint64 m_nSourceChanges = 0;
    bool m_bTaskRunning = false;
    QVector<QPair<Task, std::function<void()>>> m_vecDeferredTasks;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_FILTERTREEVIEW_H
