#ifndef TALVOGUITOOLKIT_BUTTON_COMMANDBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_COMMANDBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

namespace TalvoGUIToolkit {

// A confirming push button; a type of its own so that style sheets can select it by class name.
class TALVOGUITOOLKIT_EXPORT CCommandButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CCommandButton(QWidget* parent = nullptr);
    ~CCommandButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_COMMANDBUTTON_H
