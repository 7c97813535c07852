/*
 * Answers two questions for the table delegate, where the pixmaps sit and in which state they
 * show, with the side taken from the style option through a shared helper.
 */
#include "itemviews/TreeViewWithRightPixmapDelegate.h"

#include "itemviews/TableDelegateParts_p.h"

namespace TalvoGUIToolkit {

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(CAbstractItemView* view)
    : CTableDelegate(view)
{
}

CTreeViewWithRightPixmapDelegate::~CTreeViewWithRightPixmapDelegate() = default;

Qt::Alignment CTreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                                    const QModelIndex& index) const
{
    Q_UNUSED(index)
    return TableDelegateParts::FarSideAlignment(option);
}

// The same flag for every index, so no row can opt out.
QStyle::StateFlag CTreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QStyle::State_MouseOver;
}

} // namespace TalvoGUIToolkit
