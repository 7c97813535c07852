#ifndef TALVOGUITOOLKIT_CONTROLS_SPINBOX_H
#define TALVOGUITOOLKIT_CONTROLS_SPINBOX_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QSpinBox>

namespace TalvoGUIToolkit {

// A spin box whose up and down buttons keep a fixed size, hovered or not.
class TALVOGUITOOLKIT_EXPORT CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CSpinBox(QWidget* parent = nullptr);
    ~CSpinBox() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SPINBOX_H
