#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWWITHRIGHTPIXMAPDELEGATE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWWITHRIGHTPIXMAPDELEGATE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableDelegate.h"

namespace TalvoGUIToolkit {

// The table delegate with the right-hand pixmaps at the far side of the cell (the right, or the
// left in a right-to-left option), painted only while the mouse is over the row and hit-tested always.
class TALVOGUITOOLKIT_EXPORT CTreeViewWithRightPixmapDelegate : public CTableDelegate
{
    Q_OBJECT

public:
    explicit CTreeViewWithRightPixmapDelegate(CAbstractItemView* view);
    ~CTreeViewWithRightPixmapDelegate() override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TREEVIEWWITHRIGHTPIXMAPDELEGATE_H
