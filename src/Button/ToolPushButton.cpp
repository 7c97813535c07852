/*
 * Hands the parent to QToolButton and adds no behaviour.
 */
#include "Button/ToolPushButton.h"

namespace TalvoGUIToolkit {

CToolPushButton::CToolPushButton(QWidget* parent)
    : QToolButton(parent)
{
}

CToolPushButton::~CToolPushButton() = default;

} // namespace TalvoGUIToolkit
