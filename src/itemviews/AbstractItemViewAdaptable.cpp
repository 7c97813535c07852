#include "itemviews/AbstractItemViewAdaptable.h"

#include "itemviews/AbstractItemViewDelegateAdaptable.h"
#include "itemviews/HeaderViewAdaptable.h"

// Declarations only: the view base is being written.

namespace TalvoGUIToolkit {

CAbstractItemViewAdaptable::CAbstractItemViewAdaptable(QWidget* parent)
    : CAdaptView(parent)
{
    setHeader(new CHeaderViewAdaptable(Qt::Horizontal, this));
    setItemDelegate(new CAbstractItemViewDelegateAdaptable(this));
}

CAbstractItemViewAdaptable::~CAbstractItemViewAdaptable() = default;

} // namespace TalvoGUIToolkit
