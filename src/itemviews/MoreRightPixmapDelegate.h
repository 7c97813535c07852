#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MORERIGHTPIXMAPDELEGATE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MORERIGHTPIXMAPDELEGATE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableDelegate.h"

namespace TalvoGUIToolkit {

// The table delegate with three more pixmaps after the right-hand ones (the third only under the
// mouse); the delegate of the library's table and tree views. With the first more pixmap, the first
// right-hand pixmap of a cell 161 px wide or more is drawn, hit and tipped in a fixed 24 x 24 square.
class TALVOGUITOOLKIT_EXPORT CMoreRightPixmapDelegate : public CTableDelegate
{
    Q_OBJECT

public:
    explicit CMoreRightPixmapDelegate(CAbstractItemView* view);
    ~CMoreRightPixmapDelegate() override;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                             Qt::Alignment alignment) const override;
    CItemDataRole CheckMousePos(const QPoint& pos, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const override;
    QRect GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index,
                            Qt::Alignment alignment) const override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MORERIGHTPIXMAPDELEGATE_H
