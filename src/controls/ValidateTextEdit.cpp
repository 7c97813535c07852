/*
 * Replaces the base class's handling of text changes and counts the limit in characters, not
 * encoded bytes. The slot shortens a copy of the text, writes it back by the shared TextEditCut
 * rules if it differs, and leaves the signal to EmitAfterEvent().
 */
#include "controls/ValidateTextEdit.h"

#include "Widgets/ToolTip.h"
#include "controls/TextEdit_p.h"

#include <QtCore/QRect>
#include <QtGui/QTextCursor>

namespace TalvoGUIToolkit {

namespace {

// Characters a file name cannot hold, in the order the refusal tip lists them.
constexpr QLatin1String kForbiddenCharacters("/\\:*?\"<>|");

} // namespace

CValidateTextEdit::CValidateTextEdit(QWidget* parent)
    : CTextEdit(parent)
{
    // Takes textChanged() over from the byte limit of the base class.
    disconnect(this, &QTextEdit::textChanged, this, nullptr);
    connect(this, &QTextEdit::textChanged, this, &CValidateTextEdit::OnTextChanged);
}

CValidateTextEdit::~CValidateTextEdit() = default;

void CValidateTextEdit::SetMaxTextLength(int length)
{
    m_maxCharLength = length < 0 ? -1 : length;
}

void CValidateTextEdit::OnTextChanged()
{
    if (m_maxCharLength < 0) {
        EmitAfterEvent([this, text = toPlainText()] { Q_EMIT SignalTextChanged(text); });
        return;
    }
    int position = textCursor().position();
    QString text = toPlainText();
    // With a limit of 5, "abcdefg" with the cursor after "d" becomes "abefg" with the cursor after
    // "b".
    TextEditCut::CutToLength(text, position, m_maxCharLength);
    if (!text.isEmpty() && QString(kForbiddenCharacters).contains(text.back())) {
        text.chop(1);
        position = qMin(position, text.size());
        QString tip = tr("Input cannot contain any of the following characters:") + QLatin1Char('\n');
        for (const char forbidden : kForbiddenCharacters) {
            tip += QLatin1Char(' ');
            tip += QLatin1Char(forbidden);
        }
        CToolTip::ShowText(mapToGlobal(QPoint(0, 0)), tip, nullptr, QRect());
    }
    // Must name the slot the constructor connected: PutTextBack() takes that connection off while
    // writing, or this slot would run again inside itself.
    if (!TextEditCut::PutTextBack(this, &CValidateTextEdit::OnTextChanged, text, position))
        return;
    EmitAfterEvent([this, text] { Q_EMIT SignalTextChanged(text); });
}

} // namespace TalvoGUIToolkit
