#include "itemviews/MultiPageTreeView.h"

#include "itemviews/PageTag_p.h"
#include "pictures/PagerCtrl.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QVector>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHeaderView>

#include "ui_MultiPageTreeView.h"

namespace TalvoGUIToolkit {

namespace {
// Column 0 of the host's rows carries the page tag in this role.
constexpr int kPageTagRole = Qt::UserRole + 1;

// The tag as a whole: a plain substring test would let Page100 admit Page1000 to Page1009.
QRegularExpression PagePattern(unsigned int page)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(PageTag(int(page)))),
                              QRegularExpression::CaseInsensitiveOption);
}

// The header's height as the tree lays it out, also before it has done so for a new model.
int HeaderHeight(const QTreeView* tree)
{
    const QHeaderView* header = tree->header();
    return header->isHidden() ? 0 : qMax(header->minimumHeight(), header->sizeHint().height());
}
} // namespace

CMultiPageTreeView::CMultiPageTreeView(QWidget* parent)
    : QFrame(parent)
    , ui(new ::Ui::CMultiPageTreeView)
{
    ui->setupUi(this);
    ui->m_pTreeView->installEventFilter(this);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSortRole(-1);
    connect(ui->m_pPageCtrl, &CPagerCtrl::SignalShowPage, this, &CMultiPageTreeView::OnGotoPage);
    // Go and Return in the pager's page field; the echo of the view's own paging names the current page.
    connect(ui->m_pPageCtrl, &CPagerCtrl::SignalForceChangePage, this, [this](int page) {
        if (page > 0)
            OnGotoPage(unsigned(page));
    });
}

CMultiPageTreeView::~CMultiPageTreeView()
{
    // The tree outlives the form's pointers while QWidget deletes the children.
    ui->m_pTreeView->removeEventFilter(this);
    delete ui;
}

void CMultiPageTreeView::SetModel(QAbstractItemModel* model)
{
    if (m_pModel)
        disconnect(m_pModel, nullptr, this, nullptr);
    m_pModel = model;
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CMultiPageTreeView::OnModelChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CMultiPageTreeView::OnModelChanged);
    }
    m_pProxyModel->setSourceModel(model);
    m_pProxyModel->setFilterKeyColumn(0);
    m_pProxyModel->setFilterRole(kPageTagRole);
    // Until it is paged, a model shows all its rows.
    m_pProxyModel->setFilterRegularExpression(QRegularExpression());
    ui->m_pTreeView->setModel(m_pProxyModel);
    if (model && ui->m_pTreeView->isSortingEnabled()) {
        const QPointer<CMultiPageTreeView> guard(this);
        model->sort(0, ui->m_pTreeView->header()->sortIndicatorOrder());
        if (!guard || !DoPaging())
            return;
    }
    ShowTotal();
}

void CMultiPageTreeView::SetSortingEnabled(bool enable, int role)
{
    ui->m_pTreeView->setSortingEnabled(enable);
    if (!enable)
        return;
    m_pProxyModel->setSortRole(role);
    // Queued: Qt's header goes on with itself after sectionClicked(), and a slot may delete the view.
    connect(ui->m_pTreeView->header(), &QHeaderView::sectionClicked, this, &CMultiPageTreeView::OnSortTable,
            Qt::QueuedConnection);
}

void CMultiPageTreeView::OnGotoPage(unsigned int page)
{
    if (page == m_nCurPage || page == 0 || page > m_nPageCount)
        return;
    m_nCurPage = page;
    ShowPage(page);
}

void CMultiPageTreeView::OnModelChanged()
{
    // Once per burst of changes, after the model has finished the current one.
    if (m_bModelChangePending)
        return;
    m_bModelChangePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bModelChangePending = false;
            if (DoPaging())
                ShowTotal();
        },
        Qt::QueuedConnection);
}

void CMultiPageTreeView::OnSortTable(int column)
{
    const auto* header = qobject_cast<const QHeaderView*>(sender());
    if (!header)
        return;
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const QPointer<CMultiPageTreeView> guard(this);
    Q_EMIT SignalTableHeaderClicked(column);
    if (!guard || !m_pModel)
        return;
    m_pModel->sort(column, order);
    if (guard)
        DoPaging();
}

void CMultiPageTreeView::resizeEvent(QResizeEvent* event)
{
    m_szResized = event->size();
    if (m_pModel && !DoPaging())
        return;
    QFrame::resizeEvent(event);
}

bool CMultiPageTreeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->m_pTreeView && IsPagingEvent(event) && !DoPaging())
        return true;
    return QFrame::eventFilter(watched, event);
}

// A style change of the tree, or a new height of the tree while the view keeps its size (the bar
// underneath laid out anew); a resize of the view pages in resizeEvent().
bool CMultiPageTreeView::IsPagingEvent(const QEvent* event) const
{
    if (event->type() == QEvent::StyleChange)
        return true;
    if (event->type() != QEvent::Resize || size() != m_szResized)
        return false;
    const auto* resize = static_cast<const QResizeEvent*>(event);
    return resize->size().height() != resize->oldSize().height();
}

// Numbers every row in the order shown, the page test off while counting, then shows the current
// page (kept within the pages). Whether the view still exists: the host's model signals each tag.
bool CMultiPageTreeView::DoPaging()
{
    if (!m_pModel)
        return true;
    // Every row counts, the page test off (rows come back in sorted place while the filter is
    // dynamic); rows of equal sort keys then follow the model's order, not the page shown before.
    const QRegularExpression shown = m_pProxyModel->filterRegularExpression();
    m_pProxyModel->setFilterRegularExpression(QRegularExpression());
    if (m_pProxyModel->sortColumn() >= 0)
        m_pProxyModel->invalidate();
    QTreeView* tree = ui->m_pTreeView;
    const int rowsPerPage = (tree->height() - HeaderHeight(tree)) / qMax(tree->sizeHintForRow(0), 1);
    if (rowsPerPage <= 0) {
        m_pProxyModel->setFilterRegularExpression(shown);
        return true;
    }
    QVector<int> order(m_pProxyModel->rowCount());
    for (int row = 0; row < order.size(); ++row)
        order[row] = m_pProxyModel->mapToSource(m_pProxyModel->index(row, 0)).row();

    // The view's own tags move no row; the page's filter below is the one re-filter.
    const bool dynamic = m_pProxyModel->dynamicSortFilter();
    m_pProxyModel->setDynamicSortFilter(false);
    const QPointer<CMultiPageTreeView> guard(this);
    for (int i = 0; i < order.size(); ++i) {
        m_pModel->setData(m_pModel->index(order[i], 0), PageTag(PageOfRow(i, rowsPerPage)), kPageTagRole);
        if (!guard)
            return false;
        if (!m_pModel)
            break;
    }
    m_nPageCount = order.isEmpty() ? 0 : unsigned(PageOfRow(order.size() - 1, rowsPerPage));
    m_nCurPage = m_nPageCount == 0 ? 1 : qBound(1u, m_nCurPage, m_nPageCount);
    ShowPage(m_nCurPage);
    m_pProxyModel->setDynamicSortFilter(dynamic);
    ui->m_pPageCtrl->SetPageCount(m_nPageCount);
    ui->m_pPageCtrl->ShowSelectedPage(m_nCurPage, true);
    return true;
}

void CMultiPageTreeView::ShowPage(unsigned int page)
{
    m_pProxyModel->setFilterRegularExpression(PagePattern(page));
    ui->m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(page).arg(m_nPageCount));
}

void CMultiPageTreeView::ShowTotal()
{
    ui->m_pLabelTotalItem->setText(QString::number(m_pModel ? m_pModel->rowCount() : 0));
}

} // namespace TalvoGUIToolkit
