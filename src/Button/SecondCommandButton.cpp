/*
 * Passes the parent on to the base button and adds nothing.
 */
#include "Button/SecondCommandButton.h"

namespace TalvoGUIToolkit {

CSecondCommandButton::CSecondCommandButton(QWidget* parent)
    : CPushButton(parent)
{
}

CSecondCommandButton::~CSecondCommandButton() = default;

} // namespace TalvoGUIToolkit
