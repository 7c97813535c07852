#ifndef TALVOGUITOOLKIT_CONTROLS_TEXTEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_TEXTEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QTextEdit>

#include <functional>
#include <memory>

class QTextCodec;

namespace TalvoGUIToolkit {

class CPendingEmits;

// A multi-line plain-text field with the library's scroll bars: Tab moves the focus, there is no
// context menu, and an optional limit on the text's length in bytes, as encoded by the GUI text codec
// current when the edit was created. A change that passes the limit loses the characters just before
// the cursor (what was just typed or pasted), then, once the cursor is at the start, characters from
// the end.
class TALVOGUITOOLKIT_EXPORT CTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEdit(QWidget* parent = nullptr);
    // The text is taken as QTextEdit takes it (rich text when it looks like rich text).
    explicit CTextEdit(const QString& text, QWidget* parent = nullptr);
    ~CTextEdit() override;

    // Bytes the text may take; -1 (or any negative value) for no limit, the default. Applies from
    // the next change of the text on.
    void SetMaxTextLength(int length);

Q_SIGNALS:
    // After every change of the text, by the user or the host, with the plain text as it stands
    // once the limit has been applied; queued after a Qt setter such as setPlainText.
    void SignalTextChanged(const QString& text);
    // After a mouse press has been handled.
    void SignalMousePress();
    // After the edit has taken the focus, once Qt's focus change is done (queued).
    void SignalFocusIn();
    // After the edit has lost the focus, with the plain text, once Qt's focus change is done (queued).
    void SignalFousOut(const QString& text);

protected:
    // Handle the event, then the signals raised while Qt's handler was still running.
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Emits once the event being handled has been handled, or, outside an event (a Qt setter such
    // as setPlainText still running), queued: Qt's text edit still reads itself after a text
    // change, and a slot may delete the edit.
    void EmitAfterEvent(std::function<void()> emitSignal);
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private Q_SLOTS:
    void OnTextChanged();

private:
    void Init();

    int m_maxTextLength = -1;
    QTextCodec* m_pCodec = nullptr;
    const std::unique_ptr<CPendingEmits> m_pPendingEmits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_TEXTEDIT_H
