#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWWITHRIGHTPIXMAPDELEGATEADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWWITHRIGHTPIXMAPDELEGATEADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableDelegateAdaptable.h"

namespace TalvoGUIToolkit {

// The Adaptable table delegate with the right-hand pixmaps at the far side of the cell, painted
// only while the mouse is over the row.
class TALVOGUITOOLKIT_EXPORT CTreeViewWithRightPixmapDelegateAdaptable : public CTableDelegateAdaptable
{
    Q_OBJECT

public:
    explicit CTreeViewWithRightPixmapDelegateAdaptable(CAbstractItemViewAdaptable* view);
    ~CTreeViewWithRightPixmapDelegateAdaptable() override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWWITHRIGHTPIXMAPDELEGATEADAPTABLE_H
