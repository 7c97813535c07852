/*
 * Passes QToolBox's insertion hook on as a signal, once the base class has handled the new page.
 */
#include "controls/ToolBox.h"

namespace TalvoGUIToolkit {

CToolBox::CToolBox(QWidget* parent)
    : QToolBox(parent, Qt::WindowFlags())
{
}

CToolBox::~CToolBox() = default;

void CToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    Q_EMIT SingnalItemInserted(index);
}

} // namespace TalvoGUIToolkit
