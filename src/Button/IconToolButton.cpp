/*
 * Passes the parent on to QToolButton and adds nothing else.
 */
#include "Button/IconToolButton.h"

namespace TalvoGUIToolkit {

CIconToolButton::CIconToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

CIconToolButton::~CIconToolButton() = default;

} // namespace TalvoGUIToolkit
