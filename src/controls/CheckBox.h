#ifndef TALVOGUITOOLKIT_CONTROLS_CHECKBOX_H
#define TALVOGUITOOLKIT_CONTROLS_CHECKBOX_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QCheckBox>

namespace TalvoGUIToolkit {

// The library's check box: a QCheckBox with a 24 x 24 indicator, set by its own style sheet.
class TALVOGUITOOLKIT_EXPORT CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CCheckBox(QWidget* parent = nullptr);
    CCheckBox(const QString& text, QWidget* parent);
    ~CCheckBox() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_CHECKBOX_H
