#ifndef TALVOGUITOOLKIT_BUTTON_FUNCTIONBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_FUNCTIONBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/PushButton.h"

namespace TalvoGUIToolkit {

// A push button for secondary functions; a type of its own so that style sheets can select it by class name.
class TALVOGUITOOLKIT_EXPORT CFunctionButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CFunctionButton(QWidget* parent = nullptr);
    ~CFunctionButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_FUNCTIONBUTTON_H
