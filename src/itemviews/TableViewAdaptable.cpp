/*
 * Configures the Adaptable base as a flat table and passes edit triggers through TableEditTrigger
 * before the base acts on them; the pixmap margin is handed on to the delegate.
 */
#include "itemviews/TableViewAdaptable.h"

#include "itemviews/ItemFlagsRole_p.h"
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"

namespace TalvoGUIToolkit {

CTableViewAdaptable::CTableViewAdaptable(QWidget* parent)
    : CAbstractItemViewAdaptable(parent)
{
    setItemDelegate(new CMoreRightPixmapDelegateAdaptable(this));
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    ShowGridLine(false);
}

CTableViewAdaptable::~CTableViewAdaptable() = default;

void CTableViewAdaptable::SetPixmapMargin(int margin)
{
    if (auto* delegate = qobject_cast<CTableDelegateAdaptable*>(itemDelegate()))
        delegate->SetPixmapMargin(margin);
}

QStyleOptionViewItem CTableViewAdaptable::GetViewOptions()
{
    // viewOptions() is a protected member of Qt's item views, so this public method hands its
    // result to outside callers.
    return viewOptions();
}

bool CTableViewAdaptable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CAbstractItemViewAdaptable::edit(index, TableEditTrigger(index, trigger, event), event);
}

} // namespace TalvoGUIToolkit
