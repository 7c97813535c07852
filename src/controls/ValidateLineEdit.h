#ifndef TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDIT_H
#define TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/LineEdit.h"

#include <QtCore/QRegExp>

namespace TalvoGUIToolkit {

// A line edit that refuses characters not allowed in file names (\ / : * ? " < > |). A change
// that brings in a refused character, typed, pasted or set by the program, is undone as a whole:
// the text goes back to the last accepted one and a tip at the edit's top-left says why.
class TALVOGUITOOLKIT_EXPORT CValidateLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr);
    ~CValidateLineEdit() override;

    // Replaces the pattern of refused text and the tip shown on a refusal; the tip is used even
    // when empty (then none shows). An empty pattern, or one that matches only empty text,
    // refuses nothing.
    void SetRegExp(const QRegExp& regExp, const QString& tip);

public Q_SLOTS:
    // Checks every change of the text, the user's and the program's alike.
    void OnTextChanged(const QString& text);

Q_SIGNALS:
    // A new text was accepted, by the user or by setText() (then queued); not emitted for a refused
    // change nor when the accepted text is the same as before.
    void SignalTextChanged(const QString& text);

private:
    QRegExp m_forbiddenRegExp;
    QString m_lastText;
    QString m_tipText;
    bool m_customTip = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_VALIDATELINEEDIT_H
