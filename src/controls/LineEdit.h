#ifndef TALVOGUITOOLKIT_CONTROLS_LINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_LINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

// The library's single-line text field and the base of all its line edits. It aligns its text by
// the reading direction read at construction (the layout direction is left alone) and reports
// editing, cursor, focus and Enter events through its own signals.
class TALVOGUITOOLKIT_EXPORT CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);
    ~CLineEdit() override;

    // Same as setMaxLength().
    void SetMaxLineEditLength(int length);

Q_SIGNALS:
    // Qt's editingFinished() with the text: Return, Enter or losing the focus, by the user only.
    void SignalEditingFinished(const QString& text);
    // After a mouse press, with the cursor position the press has set.
    void SignalCursorPosition(int position);
    // After the edit has taken the focus.
    void SignalFocusIn();
    // After the edit has lost the focus, with the text; comes after SignalEditingFinished.
    void SignalFousOut(const QString& text);
    // Return or Enter pressed, before the edit handles the key (so before returnPressed()).
    void SignalEnterClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private Q_SLOTS:
    void OnEditingFinished();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_LINEEDIT_H
