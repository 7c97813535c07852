#ifndef TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDITEX_H
#define TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDITEX_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/ValidateLineEdit.h"

namespace TalvoGUIToolkit {

// A CValidateLineEdit that refuses the apostrophe as well, and names it first in its tip.
class TALVOGUITOOLKIT_EXPORT CValidateLineEditEx : public CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEditEx(QWidget* parent = nullptr);
    ~CValidateLineEditEx() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDITEX_H
