/*
 * Both constructors hand their arguments straight to QRadioButton, which does the checking and
 * painting.
 */
#include "controls/RadioButton.h"

namespace TalvoGUIToolkit {

CRadioButton::CRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
}

CRadioButton::CRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
}

CRadioButton::~CRadioButton() = default;

} // namespace TalvoGUIToolkit
