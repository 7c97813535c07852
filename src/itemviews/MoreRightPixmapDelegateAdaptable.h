#ifndef TALVOGUITOOLKIT_ITEMVIEWS_MORERIGHTPIXMAPDELEGATEADAPTABLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_MORERIGHTPIXMAPDELEGATEADAPTABLE_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableDelegateAdaptable.h"

namespace TalvoGUIToolkit {

// The Adaptable table delegate with two more pixmaps (MoreRightPixmap1Role and 2) after the
// right-hand ones, drawn centred in their places, hit and tipped unless hidden; the delegate of the
// Adaptable table view.
class TALVOGUITOOLKIT_EXPORT CMoreRightPixmapDelegateAdaptable : public CTableDelegateAdaptable
{
    Q_OBJECT

public:
    explicit CMoreRightPixmapDelegateAdaptable(CAbstractItemViewAdaptable* view);
    ~CMoreRightPixmapDelegateAdaptable() override;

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

#endif // TALVOGUITOOLKIT_ITEMVIEWS_MORERIGHTPIXMAPDELEGATEADAPTABLE_H
