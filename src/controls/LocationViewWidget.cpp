/*
 * Searches one column of a view's model for keywords and makes a matching item current. A changed
 * filter starts over from the first match, while a search request steps to the next one and wraps
 * at the end. Both collect their candidates afresh through MatchNext, so no match list has to be
 * kept in step with the model, and both do nothing without a view and a model.
 */
#include "controls/LocationViewWidget.h"

#include "itemviews/ItemDataRole.h"

#include <QtWidgets/QAbstractItemView>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {

QStringList Keywords(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// One keyword is enough, in any letter case. An empty list matches nothing, so an empty filter
// finds no item.
bool ContainsAny(const QString& text, const QStringList& keywords)
{
    return std::any_of(keywords.cbegin(), keywords.cend(),
                       [&text](const QString& keyword) { return text.contains(keyword, Qt::CaseInsensitive); });
}

} // namespace

CLocationViewWidget::CLocationViewWidget(QWidget* parent)
    : CSearchLine(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLine::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLine::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

CLocationViewWidget::~CLocationViewWidget() = default;

void CLocationViewWidget::SetView(QAbstractItemView* view)
{
    m_pView = view;
}

// Items with any valid data under this role are passed over as targets; even a value of false
// excludes them.
void CLocationViewWidget::SetNotLocationKey(int role)
{
    m_notLocationKey = role;
}

void CLocationViewWidget::SetFilterColumn(int column)
{
    m_filterColumn = column;
}

void CLocationViewWidget::SetCurrentFilterText(const QString& text)
{
    // The search has moved on when this returns.
    SetTextAndSignal(text);
}

QString CLocationViewWidget::GetCurrentFilterText() const
{
    return text();
}

void CLocationViewWidget::ClearFilterText()
{
    SetTextAndSignal(QString());
}

void CLocationViewWidget::OnFilterChanged(const QString& text)
{
    if (!m_pView || !m_pView->model())
        return;
    QAbstractItemModel* model = m_pView->model();
    const QStringList keywords = Keywords(text);
    // An empty list is passed on too, so clearing the filter also replaces the earlier keywords.
    model->setHeaderData(0, Qt::Horizontal, keywords, HeaderKeywordsRole);

    const QModelIndexList matches = MatchNext(QModelIndex(), keywords, false);
    const auto first = std::find_if(matches.cbegin(), matches.cend(), [this](const QModelIndex& index) {
        return !index.data(m_notLocationKey).isValid();
    });
    // Cleared before locating, so that no old item stays current when nothing matches.
    m_pView->setCurrentIndex(QModelIndex());
    if (first != matches.cend())
        Locate(*first);
}

void CLocationViewWidget::OnSearchNext()
{
    if (!m_pView || !m_pView->model())
        return;
    // The current index is collected even if it does not match, to mark the place to go on from.
    // With matches in rows 2 and 9 and row 6 current, the list is 2, 6, 9 and the search goes to
    // 9.
    QModelIndexList matches = MatchNext(QModelIndex(), Keywords(text()), true);
    const QModelIndex current = m_pView->currentIndex();
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [this, &current](const QModelIndex& index) {
                                     // The current index is kept even when its role data excludes
                                     // it, or the position would be lost.
                                     return index != current && index.data(m_notLocationKey).isValid();
                                 }),
                  matches.end());
    if (matches.isEmpty())
        return;
    if (!current.isValid()) {
        Locate(matches.first());
        return;
    }
    // A current index outside the list (another column, say) stays where it is.
    const int position = matches.indexOf(current);
    if (position < 0)
        return;
    // The last entry wraps to the first; a list holding only the current index locates it again.
    Locate(position == matches.size() - 1 ? matches.first() : matches.at(position + 1));
}

// Collects depth first, each row before its children, so the list follows the order of a fully
// expanded tree.
QModelIndexList CLocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords,
                                               bool includeCurrent) const
{
    QModelIndexList matches;
    if (!m_pView || !m_pView->model())
        return matches;
    const QAbstractItemModel* model = m_pView->model();
    const QModelIndex current = includeCurrent ? m_pView->currentIndex() : QModelIndex();
    // Rows under some parents may have fewer columns than the filter column.
    const bool hasFilterColumn = m_filterColumn >= 0 && m_filterColumn < model->columnCount(parent);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        // Children hang under column 0, whichever column is searched.
        const QModelIndex first = model->index(row, 0, parent);
        if (!first.isValid())
            continue;
        // Without the column, this level adds no matches, but its children are still searched.
        if (hasFilterColumn) {
            const QModelIndex index = model->index(row, m_filterColumn, parent);
            if (index.isValid()
                && (ContainsAny(index.data(Qt::DisplayRole).toString(), keywords)
                    || (includeCurrent && index == current)))
                matches.append(index);
        }
        if (model->hasChildren(first))
            matches.append(MatchNext(first, keywords, includeCurrent));
    }
    return matches;
}

// Needs a view; both callers have checked m_pView before they get here.
void CLocationViewWidget::Locate(const QModelIndex& index)
{
    m_pView->scrollTo(index, QAbstractItemView::EnsureVisible);
    m_pView->setCurrentIndex(index);
}

} // namespace TalvoGUIToolkit
