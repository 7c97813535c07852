/*
 * Hands the parent to QPushButton and adds no behaviour.
 */
#include "Button/TabPushButton.h"

namespace TalvoGUIToolkit {

CTabPushButton::CTabPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

CTabPushButton::~CTabPushButton() = default;

} // namespace TalvoGUIToolkit
