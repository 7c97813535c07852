#ifndef TALVOGUITOOLKIT_BUTTON_ICONTOOLBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_ICONTOOLBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

// A plain tool button for the library's own forms; not exported.
class CIconToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CIconToolButton(QWidget* parent = nullptr);
    ~CIconToolButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_ICONTOOLBUTTON_H
