#ifndef TALVOGUITOOLKIT_BUTTON_TOOLPUSHBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_TOOLPUSHBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

// A plain tool button that style sheets select by class name.
class TALVOGUITOOLKIT_EXPORT CToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget* parent = nullptr);
    ~CToolPushButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_TOOLPUSHBUTTON_H
