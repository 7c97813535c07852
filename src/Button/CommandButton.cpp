/*
 * Passes construction on to the push button base and adds no behaviour.
 */
#include "Button/CommandButton.h"

namespace TalvoGUIToolkit {

CCommandButton::CCommandButton(QWidget* parent)
    : CPushButton(parent)
{
}

CCommandButton::~CCommandButton() = default;

} // namespace TalvoGUIToolkit
