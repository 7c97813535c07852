/*
 * Sets up a flat table once in the constructor, then sends each edit request through
 * TableEditTrigger before the base view decides whether an editor opens.
 */
#include "itemviews/TableView.h"

#include "itemviews/ItemFlagsRole_p.h"
#include "itemviews/MoreRightPixmapDelegate.h"


namespace TalvoGUIToolkit {

CTableView::CTableView(QWidget* parent)
    : CAbstractItemView(parent)
{
    setItemDelegate(new CMoreRightPixmapDelegate(this));
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    ShowGridLine(false);
}

CTableView::~CTableView() = default;

void CTableView::SetPixmapMargin(int margin)
{
    // The delegate may have been replaced since construction; the cast gives null for another
    // class or for none.
    if (auto* delegate = qobject_cast<CTableDelegate*>(itemDelegate()))
        delegate->SetPixmapMargin(margin);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CAbstractItemView::edit(index, TableEditTrigger(index, trigger, event), event);
}

} // namespace TalvoGUIToolkit
