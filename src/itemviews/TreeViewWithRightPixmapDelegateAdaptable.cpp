/*
 * Gives the Adaptable delegate its pixmap side and show state, using the same FarSideAlignment
 * helper as the plain variant so that both place pixmaps alike.
 */
#include "itemviews/TreeViewWithRightPixmapDelegateAdaptable.h"

#include "itemviews/TableDelegateParts_p.h"

namespace TalvoGUIToolkit {

CTreeViewWithRightPixmapDelegateAdaptable::CTreeViewWithRightPixmapDelegateAdaptable(CAbstractItemViewAdaptable* view)
    : CTableDelegateAdaptable(view)
{
}

CTreeViewWithRightPixmapDelegateAdaptable::~CTreeViewWithRightPixmapDelegateAdaptable() = default;

Qt::Alignment CTreeViewWithRightPixmapDelegateAdaptable::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                                             const QModelIndex& index) const
{
    Q_UNUSED(index)
    return TableDelegateParts::FarSideAlignment(option);
}

// The index plays no part: every cell answers with the same single state flag.
QStyle::StateFlag CTreeViewWithRightPixmapDelegateAdaptable::ItemPixmapShowStateFlag(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QStyle::State_MouseOver;
}

} // namespace TalvoGUIToolkit
