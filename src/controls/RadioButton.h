#ifndef TALVOGUITOOLKIT_CONTROLS_RADIOBUTTON_H
#define TALVOGUITOOLKIT_CONTROLS_RADIOBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QRadioButton>

namespace TalvoGUIToolkit {

// The library's radio button; its look comes from the host's style sheets.
class TALVOGUITOOLKIT_EXPORT CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit CRadioButton(QWidget* parent = nullptr);
    CRadioButton(const QString& text, QWidget* parent);
    ~CRadioButton() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_RADIOBUTTON_H
