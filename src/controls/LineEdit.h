#ifndef TALVOGUITOOLKIT_CONTROLS_LINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_LINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>

namespace TalvoGUIToolkit {

class CPendingEmits;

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
    // After the edit has taken the focus, once Qt's focus change is done (queued).
    void SignalFocusIn();
    // After the edit has lost the focus, with the text, once Qt's focus change is done (queued);
    // comes after SignalEditingFinished, which a focus loss queues as well.
    void SignalFousOut(const QString& text);
    // Return or Enter pressed, before the edit handles the key (so before returnPressed()).
    void SignalEnterClicked();

protected:
    // Handles the event, then the signals raised while Qt's handler was still running.
    bool event(QEvent* event) override;
    // Emits once the event being handled has been handled, or, outside an event (a Qt setter such
    // as setText still running), queued: Qt's line edit still reads itself after a text change,
    // and a slot may delete the edit.
    void EmitAfterEvent(std::function<void()> emitSignal);
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private Q_SLOTS:
    void OnEditingFinished();

private:
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_LINEEDIT_H
