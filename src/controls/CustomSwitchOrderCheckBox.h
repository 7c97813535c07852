#ifndef TALVOGUITOOLKIT_CONTROLS_CUSTOMSWITCHORDERCHECKBOX_H
#define TALVOGUITOOLKIT_CONTROLS_CUSTOMSWITCHORDERCHECKBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/CheckBox.h"

namespace TalvoGUIToolkit {

// A check box whose click cycles unchecked, checked, partially checked (when tri-state), unchecked,
// where QCheckBox goes through partially checked before checked.
class TALVOGUITOOLKIT_EXPORT CCustomSwitchOrderCheckBox : public CCheckBox
{
    Q_OBJECT

public:
    explicit CCustomSwitchOrderCheckBox(QWidget* parent = nullptr);
    CCustomSwitchOrderCheckBox(const QString& text, QWidget* parent);

protected:
    void nextCheckState() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_CUSTOMSWITCHORDERCHECKBOX_H
