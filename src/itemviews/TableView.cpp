#include "itemviews/TableView.h"

#include "itemviews/ItemFlagsRole_p.h"
#include "itemviews/MoreRightPixmapDelegate.h"

#include <QtGui/QMouseEvent>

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
    if (auto* delegate = qobject_cast<CTableDelegate*>(itemDelegate()))
        delegate->SetPixmapMargin(margin);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt's press handling asks with no trigger; a cell the model marks editable opens at once.
    if (trigger == NoEditTriggers && event && event->type() == QEvent::MouseButtonPress
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton
        && (index.data(kItemFlagsRole).toInt() & Qt::ItemIsEditable)) {
        trigger = DoubleClicked;
    }
    return CAbstractItemView::edit(index, trigger, event);
}

} // namespace TalvoGUIToolkit
