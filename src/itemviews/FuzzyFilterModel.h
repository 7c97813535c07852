#ifndef TALVOGUITOOLKIT_ITEMVIEWS_FUZZYFILTERMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_FUZZYFILTERMODEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QSortFilterProxyModel>

namespace TalvoGUIToolkit {

// A sort and filter proxy that shows a row when it, or any row below it, passes Qt's own filter,
// so that in a tree the path to every match stays visible. Descendants are found under the cell
// of the filter key column, under column 0 when the key column is -1.
class TALVOGUITOOLKIT_EXPORT CFuzzyFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CFuzzyFilterModel(QObject* parent = nullptr);

    // Kept for the host; the filtering does not read it. Default -1.
    void SetAlwaysShowRole(int role);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_nAlwaysShowRole = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_FUZZYFILTERMODEL_H
