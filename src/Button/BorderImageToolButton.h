#ifndef TALVOGUITOOLKIT_BUTTON_BORDERIMAGETOOLBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_BORDERIMAGETOOLBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include "Button/ToolButton.h"

namespace TalvoGUIToolkit {

// A tool button that pads itself so that a box of a given size sits centred in it.
class TALVOGUITOOLKIT_EXPORT CBorderImageToolButton : public CToolButton
{
    Q_OBJECT

public:
    explicit CBorderImageToolButton(QWidget* parent = nullptr);

    // Pads for the button's current size; a later resize keeps the padding.
    void SetBorderImageSize(const QSize& size);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_BORDERIMAGETOOLBUTTON_H
