#include "itemviews/TableView.h"

#include "itemviews/MoreRightPixmapDelegate.h"

namespace TalvoGUIToolkit {

CTableView::CTableView(QWidget* parent)
    : CAbstractItemView(parent)
{
    setItemDelegate(new CMoreRightPixmapDelegate(this));
}

CTableView::~CTableView() = default;

void CTableView::SetPixmapMargin(int margin)
{
    Q_UNUSED(margin)
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CAbstractItemView::edit(index, trigger, event);
}

} // namespace TalvoGUIToolkit
