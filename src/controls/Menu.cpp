/*
 * Forwards both constructors to QMenu and adds no other behaviour.
 */
#include "controls/Menu.h"

namespace TalvoGUIToolkit {

CMenu::CMenu(QWidget* parent)
    : QMenu(parent)
{
}

CMenu::CMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
}

} // namespace TalvoGUIToolkit
