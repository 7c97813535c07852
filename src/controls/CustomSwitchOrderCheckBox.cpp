/*
 * Replaces the step QCheckBox takes on a click: the next state is chosen from the current one
 * alone.
 */
#include "controls/CustomSwitchOrderCheckBox.h"

namespace TalvoGUIToolkit {

CCustomSwitchOrderCheckBox::CCustomSwitchOrderCheckBox(QWidget* parent)
    : CCheckBox(parent)
{
}

CCustomSwitchOrderCheckBox::CCustomSwitchOrderCheckBox(const QString& text, QWidget* parent)
    : CCheckBox(text, parent)
{
}

void CCustomSwitchOrderCheckBox::nextCheckState()
{
    switch (checkState()) {
    case Qt::Unchecked:
        setCheckState(Qt::Checked);
        break;
    case Qt::Checked:
        // Without tri-state this is a plain toggle; a box that is already partially checked still
        // moves on to unchecked.
        setCheckState(isTristate() ? Qt::PartiallyChecked : Qt::Unchecked);
        break;
    case Qt::PartiallyChecked:
        setCheckState(Qt::Unchecked);
        break;
    }
}

} // namespace TalvoGUIToolkit
