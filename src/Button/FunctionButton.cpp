/*
 * Passes construction on to the push button base without adding behaviour.
 */
#include "Button/FunctionButton.h"

namespace TalvoGUIToolkit {

CFunctionButton::CFunctionButton(QWidget* parent)
    : CPushButton(parent)
{
}

CFunctionButton::~CFunctionButton() = default;

} // namespace TalvoGUIToolkit
