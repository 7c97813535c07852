#ifndef TALVOGUITOOLKIT_CONTROLS_PASSWORDLINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_PASSWORDLINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/LineEdit.h"

namespace TalvoGUIToolkit {

// A line edit for passwords: the text is echoed as bullets, there is no context menu, and every key
// binding of Copy, Cut and Paste is dropped, so the text never reaches the clipboard. Its keys skip
// CLineEdit's handling, so it never emits SignalEnterClicked.
class TALVOGUITOOLKIT_EXPORT CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);
    ~CPasswordLineEdit() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PASSWORDLINEEDIT_H
