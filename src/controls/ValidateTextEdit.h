#ifndef TALVOGUITOOLKIT_CONTROLS_VALIDATETEXTEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_VALIDATETEXTEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/TextEdit.h"

namespace TalvoGUIToolkit {

// A text edit for names: while a limit is set, the text keeps at most that many characters and a
// slash, backslash, colon, asterisk, question mark, double quote, less-than or greater-than sign or
// vertical bar that ends up last is removed again, with a tip saying why. Such a character typed
// before the end of the text is not caught.
class TALVOGUITOOLKIT_EXPORT CValidateTextEdit : public CTextEdit
{
    Q_OBJECT

public:
    explicit CValidateTextEdit(QWidget* parent = nullptr);
    ~CValidateTextEdit() override;

    // Characters the text may hold; -1 (or any negative value) for no limit and no character check,
    // the default. Hides CTextEdit::SetMaxTextLength: this edit never counts bytes.
    void SetMaxTextLength(int length);

public Q_SLOTS:
    // Applies the limit and the character check to the current text; connected to textChanged().
    void OnTextChanged();

private:
    int m_maxCharLength = -1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_VALIDATETEXTEDIT_H
