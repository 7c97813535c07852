#include "itemviews/AdaptView.h"

// Declarations only: the view base is being written.

namespace TalvoGUIToolkit {

CAdaptView::CAdaptView(QWidget* parent)
    : CAdaptTreeView(parent)
{
}

CAdaptView::~CAdaptView() = default;

void CAdaptView::SetSectionMaxSize(int, int)
{
}

void CAdaptView::SetSectionMinSize(int, int)
{
}

void CAdaptView::SetSectionFixed(int)
{
}

void CAdaptView::resizeEvent(QResizeEvent* event)
{
    CAdaptTreeView::resizeEvent(event);
}

} // namespace TalvoGUIToolkit
