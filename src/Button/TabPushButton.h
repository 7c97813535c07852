#ifndef TALVOGUITOOLKIT_BUTTON_TABPUSHBUTTON_H
#define TALVOGUITOOLKIT_BUTTON_TABPUSHBUTTON_H

#include "TalvoGUIToolkitGlobal.h"
#include <QtWidgets/QPushButton>

namespace TalvoGUIToolkit {

// A plain push button (no reading direction, Qt's tool tip) that style sheets select by class name.
class TALVOGUITOOLKIT_EXPORT CTabPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CTabPushButton(QWidget* parent = nullptr);
    ~CTabPushButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_BUTTON_TABPUSHBUTTON_H
