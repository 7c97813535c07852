#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SECONDARYSORTFILTERMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SECONDARYSORTFILTERMODEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/SortFilterModel.h"

#include <QtCore/QRegExp>

namespace TalvoGUIToolkit {

// A CSortFilterModel with a second filter of its own role, pattern, key column and mode: a row
// is shown when it passes both. An empty second pattern lets every row through the second filter.
class TALVOGUITOOLKIT_EXPORT CSecondarySortFilterModel : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CSecondarySortFilterModel(QObject* parent = nullptr);

    // Filters again at once. Default Qt::DisplayRole.
    void SetSecondaryFilterRole(int role);
    // Filters again at once; -1 (the default) tests every column.
    void SetSecondaryFilterKeyColumn(int column);
    // A case-sensitive regular expression; filters again at once.
    void SetSecondaryFilterRegExp(const QString& pattern);
    // Applied at the next filter change or invalidate, not at once. Default Contains.
    void SetSecondaryFilterMode(CSortFilterModel::FilterMode mode);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_nSecondaryFilterRole = Qt::DisplayRole;
    QRegExp m_secondaryFilterRegExp;
    int m_nSecondaryFilterKeyColumn = -1;
    FilterMode m_eSecondaryFilterMode = Contains;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SECONDARYSORTFILTERMODEL_H
