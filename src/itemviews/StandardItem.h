#ifndef TALVOGUITOOLKIT_ITEMVIEWS_STANDARDITEM_H
#define TALVOGUITOOLKIT_ITEMVIEWS_STANDARDITEM_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMap>
#include <QtGui/QStandardItem>

namespace TalvoGUIToolkit {

// A QStandardItem with alternative display and decoration roles (CItemDataRole::DisplayExRole,
// DecorationExRole), an enabled flag kept in CItemDataRole::ItemFlagsRole, a sort priority
// (CItemDataRole::SortPriorityRole) and natural string order. Locale-aware sorting is on from
// every constructor but the copy constructor, which copies the flag.
class TALVOGUITOOLKIT_EXPORT CStandardItem : public QStandardItem
{
public:
    CStandardItem();
    explicit CStandardItem(const QString& text);
    CStandardItem(const QIcon& icon, const QString& text);
    CStandardItem(const CStandardItem& other) = default;
    CStandardItem& operator=(const CStandardItem& other) = default;
    ~CStandardItem() override;

    // The display role answers DisplayExRole when that is set, the decoration role
    // DecorationExRole when that is set; the foreground is the disabled window-text brush when
    // ItemFlagsRole is set without Qt::ItemIsEnabled.
    QVariant data(int role = Qt::UserRole + 1) const override;
    // Sets or clears Qt::ItemIsEnabled in ItemFlagsRole (Qt::ItemIsEnabled alone when unset); the
    // item's own flags stay, so it stays enabled in every model and view and is only greyed.
    void SetEnabled(bool enabled);
    // setData for every entry in ascending role order; always true.
    bool SetItemData(const QMap<int, QVariant>& roles);
    // Off: operator< is QStandardItem's own.
    void SetLocalAware(bool localeAware);
    QStandardItem* clone() const override;
    // Two strings under the sort role: the smaller sort priority first when both items have one,
    // then natural order; texts ranked equal keep their positions (column within a row, else row).
    bool operator<(const QStandardItem& other) const override;

protected:
    // Copies the other item's data and flags.
    explicit CStandardItem(const QStandardItem& other);

private:
    bool m_bLocaleAware = true;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_STANDARDITEM_H
