#ifndef TALVOGUITOOLKIT_BUTTON_SECONDCOMMANDBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_SECONDCOMMANDBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

namespace TalvoGUIToolkit {

// A cancelling push button; a type of its own so that style sheets can select it by class name.
class TALVOGUITOOLKIT_EXPORT CSecondCommandButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CSecondCommandButton(QWidget* parent = nullptr);
    ~CSecondCommandButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_SECONDCOMMANDBUTTON_H
