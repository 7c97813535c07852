/*
 * Gives the up and down buttons of a spin box one fixed size through a style sheet set at
 * construction.
 */
#include "controls/SpinBox.h"

namespace TalvoGUIToolkit {

namespace {
constexpr int kButtonWidth = 18;
constexpr int kButtonHeight = 12;
}

CSpinBox::CSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    // Each arg() fills every occurrence of the lowest marker left, so two calls complete all four
    // rules.
    setStyleSheet(QStringLiteral("QSpinBox::up-button{width:%1; height:%2;}"
                                 "QSpinBox::up-button:hover{width:%1; height:%2;}"
                                 "QSpinBox::down-button{width:%1; height:%2;}"
                                 "QSpinBox::down-button:hover{width:%1; height:%2;}")
                      .arg(kButtonWidth)
                      .arg(kButtonHeight));
}

CSpinBox::~CSpinBox() = default;

} // namespace TalvoGUIToolkit
