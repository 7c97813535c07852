#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MUTILCOLUMNFILTERPROXYMODEL_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MUTILCOLUMNFILTERPROXYMODEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>

namespace TalvoGUIToolkit {

// A proxy for the host that keeps the rows in which the display text of any column contains a
// match of a pattern. The default pattern is empty and matches every text.
class TALVOGUITOOLKIT_EXPORT CMutilColumnFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMutilColumnFilterProxyModel(QObject* parent = nullptr);
    ~CMutilColumnFilterProxyModel() override;

    // Takes effect at the proxy's next filtering.
    void SetCoustomFilter(QRegExp pattern);

protected:
    // False when no column matches or the source has no columns.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QRegExp m_regExp;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MUTILCOLUMNFILTERPROXYMODEL_H
