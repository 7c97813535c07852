#ifndef TALVOGUITOOLKIT_CONTROLS_PLACEHOLDLINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_PLACEHOLDLINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/LineEdit.h"

namespace TalvoGUIToolkit {

// A line edit whose placeholder text doubles as its tool tip while it is empty and unfocused, and
// which shows a tool tip of its own while it has the focus.
class TALVOGUITOOLKIT_EXPORT CPlaceholdLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPlaceholdLineEdit(QWidget* parent = nullptr);
    ~CPlaceholdLineEdit() override;

    // Sets the text as placeholder and as tool tip. Hides QLineEdit::setPlaceholderText (not
    // virtual): calls through a QLineEdit pointer leave the tool tip alone.
    void setPlaceholderText(const QString& text);
    // The tool tip while focused; takes effect at the next focus-in. Empty means no tool tip.
    void SetToolTips(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_focusToolTip;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PLACEHOLDLINEEDIT_H
