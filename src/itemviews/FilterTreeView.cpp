/*
 * Shows the top-level rows of a source model page by page, through two proxies over that source:
 * one adds a page test to the filter, the other holds the filtered rows of all pages. A filter,
 * resize or confirm request runs as a task: snapshot, background computation, proxies updated,
 * rows tagged with their page, SignalModelChanged sent, view attached again. Page tags are stored
 * in the source's column 0, so they must be rewritten whenever the filter, the order or the page
 * size changes. Requests that arrive during a task wait in a list until it ends.
 */
#include "itemviews/FilterTreeView.h"

#include "itemviews/FilterTreeTask_p.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/ItemFlagsRole_p.h"
#include "itemviews/PageTag_p.h"
#include "itemviews/SortFilterProxyModel.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

CFilterTreeView::CFilterTreeView(QWidget* parent)
    : CTableView(parent)
{
    // Comes first because it sets and clears the view's model to measure row and header heights,
    // which ItemsPerPage later divides by and subtracts.
    testTreeItemHeight();
    m_pPageModel = new CSortFilterProxyModel(this);
    m_pNoPageModel = new CSortFilterProxyModel(this);
    // Queued, so that the task with its nested event loop starts after the resize event has been
    // handled.
    connect(this, &CFilterTreeView::SignalResizeChanged, this, &CFilterTreeView::OnSignalResizeChanged,
            Qt::QueuedConnection);
    connect(this, &CFilterTreeView::SignalItemPerPageChanged, this, &CFilterTreeView::OnSignalResizeChanged);
    header()->setSortIndicatorShown(true);
    header()->setSectionsClickable(true);
    // Queued: the header goes on with its mouse event after the signal, and a host slot of
    // SignalModelChanged may delete the view.
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &CFilterTreeView::OnSortTable, Qt::QueuedConnection);
}

CFilterTreeView::~CFilterTreeView() = default;

// Puts both proxies over the model and shows the paged one; a null model leaves the present source
// in place. The column count that the filters use is read here.
void CFilterTreeView::SetSourceModel(CTreeViewModel* model)
{
    if (!model)
        return;
    if (m_pSourceModel)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    m_pSourceModel = model;
    // RunTask compares this counter before and after its event loop. Counting the switch itself
    // makes a result computed for the former source count as outdated.
    ++m_nSourceChanges;
    const auto changed = [this] { ++m_nSourceChanges; };
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::rowsMoved, this, changed);
    connect(model, &QAbstractItemModel::columnsInserted, this, changed);
    connect(model, &QAbstractItemModel::columnsRemoved, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    m_pPageModel->setSourceModel(model);
    setModel(m_pPageModel);
    m_pPageModel->SetColumnNum(model->columnCount());
    m_pNoPageModel->setSourceModel(model);
    m_pNoPageModel->SetColumnNum(model->columnCount());
}

void CFilterTreeView::AddTopLevelItems(const QList<CTreeViewItem*>& items)
{
    if (m_pSourceModel && !items.isEmpty())
        m_pSourceModel->insertRows(m_pSourceModel->rowCount(), items, QModelIndex());
}

// Counts the source's rows, whatever the filter or page shows.
int CFilterTreeView::TopLevelItemCount() const
{
    return m_pSourceModel ? m_pSourceModel->rowCount() : 0;
}

void CFilterTreeView::Clear()
{
    if (m_pSourceModel && m_pSourceModel->rowCount() > 0)
        m_pSourceModel->removeRows(0, m_pSourceModel->rowCount(), QModelIndex());
}

// The page test is never turned on for this proxy, so a host can read the filtered rows of all
// pages from it.
QSortFilterProxyModel* CFilterTreeView::GetModelNoPageInfo() const
{
    return m_pNoPageModel;
}

// Only stores the settings; they take effect when ItemsPerPage is next asked, for example through
// SignalItemPerPageChanged.
void CFilterTreeView::SetItemsPerPage(bool automatic, int itemsPerPage)
{
    m_bAutoItemsPerPage = automatic;
    m_nFixedItemsPerPage = itemsPerPage;
}

void CFilterTreeView::StartFilterByTextgroup(const std::vector<QStringList>& textGroups,
                                             const std::vector<bool>& columnSkipped)
{
    // The deferred call holds copies of the arguments, since the caller's references may be gone
    // when it runs.
    if (!m_pSourceModel
        || DeferDuringTask(Task::Textgroup,
                           [this, textGroups, columnSkipped] { StartFilterByTextgroup(textGroups, columnSkipped); })) {
        return;
    }
    // Both proxies get the lists before Rule() is called, because Rule() reads them back from the
    // page proxy.
    for (CSortFilterProxyModel* proxy : {m_pPageModel, m_pNoPageModel}) {
        proxy->m_vecTextGroups = textGroups;
        proxy->m_vecColumnSkipped = columnSkipped;
    }
    RunTask(Task::Textgroup, Rule(CSortFilterProxyModel::FilterByTextgroup, QRegExp()), QString());
}

void CFilterTreeView::StartFilterByCustomStr(QString text)
{
    if (!m_pSourceModel || DeferDuringTask(Task::CustomStr, [this, text] { StartFilterByCustomStr(text); }))
        return;
    m_strCustomFilter = std::move(text);
    RunTask(Task::CustomStr, Rule(CSortFilterProxyModel::FilterByCustomStr, CustomPattern()), tr("Processing..."));
}

// Filters at once on the calling thread with the text groups stored by the last
// StartFilterByTextgroup. It turns the page test off but neither tags pages nor sends
// SignalModelChanged.
void CFilterTreeView::WaitForFilterFinished()
{
    if (m_pSourceModel)
        ApplyFilter(Rule(CSortFilterProxyModel::FilterByTextgroup, QRegExp()), true, nullptr);
}

void CFilterTreeView::WaitForFilterByCustomStrFinished()
{
    if (m_pSourceModel)
        ApplyFilter(Rule(CSortFilterProxyModel::FilterByCustomStr, CustomPattern()), true, nullptr);
}

// Applies the current filter again to the page proxy alone, with the page test off.
void CFilterTreeView::WaitForResize()
{
    if (m_pSourceModel)
        ApplyFilter(Rule(m_pPageModel->m_eFilterMode, m_pPageModel->m_regExpCustom), false, nullptr);
}

// Drops the filter and the page test from both proxies, then pages and shows all rows through
// EndSearch. The stored text groups stay.
void CFilterTreeView::ResetFilterModel()
{
    if (!m_pSourceModel)
        return;
    // Detached first, so the view does not follow each step of the change.
    setModel(nullptr);
    for (CSortFilterProxyModel* proxy : {m_pPageModel, m_pNoPageModel}) {
        proxy->SetCoustomFilter(CSortFilterProxyModel::FilterNone, QRegExp());
        proxy->SetPageRole(false, QString());
        Refilter(proxy, nullptr);
    }
    EndSearch();
}

void CFilterTreeView::SetAscendingOrder(int column)
{
    SortAndPage(column, Qt::AscendingOrder);
}

void CFilterTreeView::SetDescendingOrder(int column)
{
    SortAndPage(column, Qt::DescendingOrder);
}

void CFilterTreeView::SetNotSort()
{
    m_pNoPageModel->setSortRole(-1);
}

void CFilterTreeView::SetOpenMouseState(bool open)
{
    m_bOpenMouseState = open;
}

// Opens a bulk refill: the view is detached and the source emptied. The host then adds its items
// and calls EndSearch, which tags the pages and attaches the view again.
void CFilterTreeView::StartSearch()
{
    if (!m_pSourceModel)
        return;
    setModel(nullptr);
    Clear();
}

void CFilterTreeView::EndSearch()
{
    if (!m_pSourceModel)
        return;
    // A slot of SignalModelChanged, sent by DoPaging, may delete the view.
    const QPointer<CFilterTreeView> guard(this);
    DoPaging(false);
    if (guard)
        ShowPageModel();
}

void CFilterTreeView::OnCurrentPageChanged(int page)
{
    if (!m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    // Set before ChangePage, which builds the page tag from it.
    m_nCurrentPage = page;
    ChangePage();
    scrollTo(m_pPageModel->index(0, 0), QAbstractItemView::EnsureVisible);
}

void CFilterTreeView::OnSignalResizeChanged()
{
    if (!m_pSourceModel || m_pSourceModel->rowCount() == 0
        || DeferDuringTask(Task::Resize, [this] { OnSignalResizeChanged(); })) {
        return;
    }
    // The filter stays as it is; the task runs to page the rows anew for the changed height or
    // page size.
    RunTask(Task::Resize, Rule(m_pPageModel->m_eFilterMode, m_pPageModel->m_regExpCustom), tr("Processing..."));
}

void CFilterTreeView::DoPaging(bool)
{
    if (!m_pSourceModel)
        return;
    m_nItemsPerPage = ItemsPerPage();
    const int count = TagPages(m_nItemsPerPage, nullptr, m_nPageCount);
    Q_EMIT SignalModelChanged(m_nPageCount, count, true);
}

void CFilterTreeView::DoPaging()
{
    DoPaging(false);
}

// Pages the rows again under the filter already set. Its task leaves the proxies' filter settings
// alone and attaches the view without SignalReSetColumnWidth.
void CFilterTreeView::OnSignalOkBtnClick()
{
    if (!m_pSourceModel || DeferDuringTask(Task::Confirm, [this] { OnSignalOkBtnClick(); }))
        return;
    RunTask(Task::Confirm, Rule(m_pPageModel->m_eFilterMode, m_pPageModel->m_regExpCustom), tr("Processing..."));
}

void CFilterTreeView::OnSignalStartFiltering(bool start)
{
    if (start)
        setModel(nullptr);
    else
        ShowPageModel();
}

void CFilterTreeView::OnSortTable(int column, Qt::SortOrder order)
{
    if (order == Qt::AscendingOrder)
        SetAscendingOrder(column);
    else
        SetDescendingOrder(column);
}

void CFilterTreeView::resizeEvent(QResizeEvent* event)
{
    CTableView::resizeEvent(event);
    if (!m_pSourceModel)
        return;
    const QRect current = geometry();
    // The first resize after a source is set only records the geometry, as there is nothing to
    // compare with. Later ones signal when position or size differs.
    const bool changed = m_rectLast.isValid() && m_rectLast != current;
    m_rectLast = current;
    if (changed)
        Q_EMIT SignalResizeChanged();
}

void CFilterTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // Persistent: a slot of Qt's clicked() may remove the row.
    const QPersistentModelIndex index(indexAt(event->pos()));
    const QPointer<CFilterTreeView> guard(this);
    CTableView::mouseReleaseEvent(event);
    // The index is invalid when the release hit no item or the row was removed meanwhile.
    if (guard)
        Q_EMIT SignalClickRelease(index);
}

// True for an item that is editable or carries a right-hand pixmap.
bool CFilterTreeView::CheckMouseValid(const QModelIndex& index)
{
    if (index.data(kItemFlagsRole).toInt() & Qt::ItemIsEditable)
        return true;
    return index.data(CItemDataRole::RightPixmap1Role).isValid();
}

int CFilterTreeView::ItemsPerPage() const
{
    if (!m_bAutoItemsPerPage)
        return qMax(m_nFixedItemsPerPage, 1);
    // With a height of 600, a header of 30, a scroll bar of 20 and rows of 25, 550 / 25 gives 22,
    // less one is 21 rows. The scroll bar's height is taken off even while it is hidden, so the
    // page size does not depend on it.
    const int rowsHigh = height() - m_nHeaderHeight - horizontalScrollBar()->sizeHint().height();
    return qMax(rowsHigh / m_nRowHeight - 1, 1);
}

// Measures with a one-row model that lives only in this call, so the view must let go of it before
// returning. Both heights are at least 1, which keeps the division in ItemsPerPage valid.
void CFilterTreeView::testTreeItemHeight()
{
    QStandardItemModel probe;
    probe.appendRow(new QStandardItem(QStringLiteral("test")));
    setModel(&probe);
    m_nHeaderHeight = qMax(header()->sizeHint().height(), 1);
    m_nRowHeight = qMax(sizeHintForRow(0), 1);
    setModel(nullptr);
}

FilterTreeRule CFilterTreeView::Rule(int mode, const QRegExp& pattern) const
{
    FilterTreeRule rule;
    rule.mode = CSortFilterProxyModel::FilterMode(mode);
    rule.textGroups = m_pPageModel->m_vecTextGroups;
    rule.columnSkipped = m_pPageModel->m_vecColumnSkipped;
    rule.custom = pattern;
    rule.columnNum = m_pPageModel->m_nColumnNum;
    return rule;
}

QRegExp CFilterTreeView::CustomPattern()
{
    // Spaces become wildcards, so "ab cd" matches texts with anything between "ab" and "cd". The
    // changed text is stored back; doing this again alters nothing.
    m_strCustomFilter.replace(QLatin1Char(' '), QLatin1Char('*'));
    return QRegExp(m_strCustomFilter, Qt::CaseInsensitive, QRegExp::Wildcard);
}

// Sets the rule on the page proxy and, with bothProxies, on the other one too. The page test goes
// off, so all matching rows count until a page is chosen. Null accepted means that no computed
// result is at hand.
void CFilterTreeView::ApplyFilter(const FilterTreeRule& rule, bool bothProxies, const std::vector<bool>* accepted)
{
    for (CSortFilterProxyModel* proxy : {m_pPageModel, m_pNoPageModel}) {
        if (proxy == m_pNoPageModel && !bothProxies)
            break;
        proxy->SetPageRole(false, QString());
        proxy->SetCoustomFilter(rule.mode, rule.custom);
        Refilter(proxy, accepted);
    }
}

// Writes a page tag on each row that passes the filter and returns their number; pages becomes the
// page of the last row, or 0 without rows. A page test that was on is restored at the end.
int CFilterTreeView::TagPages(int itemsPerPage, const std::vector<bool>* accepted, int& pages)
{
    // Counted with the page test off, in the order that the page test then keeps.
    const bool pageTest = m_pPageModel->m_bPageRole;
    if (pageTest) {
        m_pPageModel->m_bPageRole = false;
        Refilter(m_pPageModel, accepted);
    }
    const int count = m_pPageModel->rowCount();
    {
        // The tags belong to the view: no proxy re-filters or moves a row for them.
        const QSignalBlocker blocker(m_pSourceModel.data());
        QString tag;
        for (int row = 0; row < count; ++row) {
            // With 10 items per page and 25 rows, a new tag is made at rows 0, 10 and 20 and
            // reused for the rows between.
            if (row % itemsPerPage == 0)
                tag = PageTag(PageOfRow(row, itemsPerPage));
            // Proxy rows follow filter and sorting, so each is mapped back to the source row that
            // carries the tag.
            const int sourceRow = m_pPageModel->mapToSource(m_pPageModel->index(row, 0)).row();
            m_pSourceModel->setData(m_pSourceModel->index(sourceRow, 0), tag, Qt::WhatsThisRole);
        }
    }
    if (pageTest) {
        m_pPageModel->m_bPageRole = true;
        Refilter(m_pPageModel, accepted);
    }
    pages = count > 0 ? PageOfRow(count - 1, itemsPerPage) : 0;
    return count;
}

void CFilterTreeView::Refilter(CSortFilterProxyModel* proxy, const std::vector<bool>* accepted)
{
    // A result of as many rows as the source; the host does not change it during a task.
    if (accepted && m_pSourceModel && accepted->size() == size_t(m_pSourceModel->rowCount()))
        proxy->m_pKnownResult = accepted;
    // A fresh mapping: equal sort keys keep the source's order, whatever the proxy held before.
    proxy->invalidate();
    // The vector belongs to the caller, so the proxy must not keep the pointer beyond this call.
    proxy->m_pKnownResult = nullptr;
}

void CFilterTreeView::ChangePage()
{
    m_pPageModel->SetPageRole(true, PageTag(m_nCurrentPage));
    Refilter(m_pPageModel, nullptr);
}

void CFilterTreeView::SortAndPage(int column, Qt::SortOrder order)
{
    // -1 is Qt's source order; Qt's proxy reads out of bounds for the other missing columns.
    if (!m_pSourceModel || column < -1 || column >= m_pPageModel->columnCount())
        return;
    m_pPageModel->setSortRole(Qt::DisplayRole);
    // The page test goes off so that the sort covers the rows of all pages. They are then tagged
    // in the new order and page 1 is shown.
    m_pPageModel->SetPageRole(false, QString());
    m_pPageModel->sort(column, order);
    Refilter(m_pPageModel, nullptr);
    int pages = 0;
    const int count = TagPages(ItemsPerPage(), nullptr, pages);
    const QPointer<CFilterTreeView> guard(this);
    Q_EMIT SignalModelChanged(pages, count, true);
    if (guard)
        OnCurrentPageChanged(1);
}

// Runs one request from snapshot to shown page. The job lives on this stack, which is sound
// because RunFilterTreeJob returns only after the worker has finished. Events are handled
// meanwhile, so the view, the source and its rows are checked again afterwards.
void CFilterTreeView::RunTask(Task task, const FilterTreeRule& rule, const QString& notice)
{
    // Fixed before the event loop; a resize during the task is deferred and pages again with the
    // new height.
    const int itemsPerPage = ItemsPerPage();
    const quint64 changes = m_nSourceChanges;
    const QString blank = CSortFilterProxyModel::tr("(Blank)");
    CFilterTreeJob job(TakeFilterTreeSnapshot(*m_pSourceModel, rule, blank));
    setModel(nullptr);
    // From here until the flag is cleared, new requests go to the deferred list instead of
    // starting a second task inside this one.
    m_bTaskRunning = true;
    const QPointer<CFilterTreeView> guard(this);
    RunFilterTreeJob(job, this, notice);
    if (!guard)
        return;
    m_bTaskRunning = false;
    if (!m_pSourceModel) {
        setModel(m_pPageModel);
        return;
    }
    // A source changed meanwhile against the rule: computed again here.
    const std::vector<bool> accepted = changes == m_nSourceChanges
        ? job.Accepted()
        : ComputeAcceptedRows(TakeFilterTreeSnapshot(*m_pSourceModel, rule, blank));
    // Confirm keeps the filter already set, and a resize concerns only the paged proxy.
    if (task != Task::Confirm)
        ApplyFilter(rule, task != Task::Resize, &accepted);
    m_nItemsPerPage = itemsPerPage;
    const int count = TagPages(itemsPerPage, &accepted, m_nPageCount);
    Q_EMIT SignalModelChanged(m_nPageCount, count, true);
    if (!guard)
        return;
    if (task == Task::Confirm)
        setModel(m_pPageModel);
    else
        ShowPageModel();
    if (guard)
        RunDeferredTasks();
}

// Returns false when no task runs, and the caller goes on itself. Otherwise it stores the call and
// returns true. A newer request of the same kind replaces the waiting one and goes to the end:
// with Textgroup and Resize waiting, another Textgroup leaves Resize, Textgroup.
bool CFilterTreeView::DeferDuringTask(Task task, std::function<void()> start)
{
    if (!m_bTaskRunning)
        return false;
    for (int i = m_vecDeferredTasks.size() - 1; i >= 0; --i) {
        if (m_vecDeferredTasks.at(i).first == task)
            m_vecDeferredTasks.removeAt(i);
    }
    m_vecDeferredTasks.append(qMakePair(task, std::move(start)));
    return true;
}

void CFilterTreeView::RunDeferredTasks()
{
    const QPointer<CFilterTreeView> guard(this);
    while (guard && !m_bTaskRunning && !m_vecDeferredTasks.isEmpty()) {
        // Taken off the list before the call, since the started task runs the remaining ones
        // itself at its end. The local copy also outlives the view if the call deletes it.
        const std::function<void()> start = m_vecDeferredTasks.takeFirst().second;
        start();
    }
}

// Attaches the paged proxy, then signals, because setting a model can reset the header's column
// widths.
void CFilterTreeView::ShowPageModel()
{
    setModel(m_pPageModel);
    Q_EMIT SignalReSetColumnWidth();
}

} // namespace TalvoGUIToolkit
