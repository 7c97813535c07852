#include "itemviews/ListWidget.h"

#include "controls/HorScrollBar.h"
#include "controls/VerScrollBar.h"

namespace TalvoGUIToolkit {

CListWidget::CListWidget(QWidget* parent)
    : QListWidget(parent)
{
    // The scroll area takes ownership of the bars it is given.
    setHorizontalScrollBar(new CHorScrollBar());
    setVerticalScrollBar(new CVerScrollBar());
    ensurePolished();
}

CListWidget::~CListWidget() = default;

} // namespace TalvoGUIToolkit
