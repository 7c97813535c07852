#ifndef TALVOGUITOOLKIT_ITEMVIEWS_SORTFILTERMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_SORTFILTERMODEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QSortFilterProxyModel>

#include <functional>

namespace TalvoGUIToolkit {

// A sort and filter proxy that keeps either the rows whose text in the filter role contains the
// filter pattern or those whose text does not; a row whose key cell has no value passes either
// way. Sorting is case-insensitive. The pattern is read
// whichever of QSortFilterProxyModel's setters set it (QRegExp or QRegularExpression).
class TALVOGUITOOLKIT_EXPORT CSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Any other value accepts every row.
    enum FilterMode : int { Contains = 0, NotContains = 1 };
    Q_ENUM(FilterMode)

    explicit CSortFilterModel(QObject* parent = nullptr);

    // Applied at the next filter change or invalidate, not at once. Default Contains.
    void SetFilterMode(CSortFilterModel::FilterMode mode);
    // Whether RefreshUI processes events. Default false.
    void SetRefreshMode(bool refresh);

protected:
    // For derived classes working at length: processes pending events except user input when the
    // refresh mode is on, so the model must be consistent whenever it is called.
    virtual void RefreshUI() const;

    // An empty pattern accepts every row.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

    // Whether the source row passes a filter of the given mode on its text in role: with key
    // column -1 over all its columns, else over that column (a missing cell or value accepts).
    // matches tells whether a text contains the pattern.
    static bool AcceptsRow(const QAbstractItemModel* source, int sourceRow, const QModelIndex& sourceParent,
                           const std::function<bool(const QString&)>& matches, int keyColumn, int role,
                           CSortFilterModel::FilterMode mode);

private:
    FilterMode m_eFilterMode = Contains;
    bool m_bRefreshMode = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_SORTFILTERMODEL_H
