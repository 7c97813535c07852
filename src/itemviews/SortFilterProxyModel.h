#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SORTFILTERPROXYMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SORTFILTERPROXYMODEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStringList>

#include <vector>

namespace TalvoGUIToolkit {

// The proxy of the filtering tree view: a page test on the page tag in role 5 of column 0, then
// one of three filters (per-column lists of accepted texts, a wildcard pattern, none). The base
// class's filter pattern, role and key column are never consulted; none of the setters makes the
// proxy filter again.
class TALVOGUITOOLKIT_EXPORT CSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Any other value behaves as FilterNone.
    enum FilterMode : int { FilterByTextgroup = 1, FilterByCustomStr = 2, FilterNone = 6 };
    Q_ENUM(FilterMode)

    explicit CSortFilterProxyModel(QObject* parent = nullptr);
    ~CSortFilterProxyModel() override;

    // Switches the page test; an empty tag keeps the previous one.
    void SetPageRole(bool on, QString tag);
    // The pattern is kept only with FilterByCustomStr; another mode keeps the old pattern.
    void SetCoustomFilter(FilterMode mode, QRegExp pattern);
    // The number of columns (0 .. count - 1) that the text-group and custom tests read.
    void SetColumnNum(int count);

protected:
    // The page test first, then the filter of the mode. In text-group mode a column without a
    // list or skip flag is not tested and an empty list fails its column.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    friend class CFilterTreeView;

    std::vector<QStringList> m_vecTextGroups;
    std::vector<bool> m_vecColumnSkipped;
    QRegExp m_regExpCustom;
    bool m_bPageRole = false;
    int m_nColumnNum = 0;
    FilterMode m_eFilterMode = FilterNone;
    QString m_strPageTag;
    // While the view applies a filter computed in the background: per source row, whether it
    // passes the filter, so that the re-filter does not test every row again.
    const std::vector<bool>* m_pKnownResult = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SORTFILTERPROXYMODEL_H
