/*
 * Enforces the byte limit after the fact: Qt's textChanged() leads to OnTextChanged(), which
 * shortens a copy of the text, puts it back if it differs and announces the result. The text and
 * focus signals go through one CPendingEmits, which event() and viewportEvent() also wrap around
 * Qt's handlers, so that slots do not run in the middle of them.
 */
#include "controls/TextEdit.h"

#include "Core/TextFunctions.h"
#include "Widgets/GuiTextCodec.h"
#include "controls/HorScrollBar.h"
#include "controls/PendingEmits_p.h"
#include "controls/TextEdit_p.h"
#include "controls/VerScrollBar.h"

#include <QtGui/QTextCursor>

namespace TalvoGUIToolkit {

CTextEdit::CTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this, CPendingEmits::Outside::Queue))
{
    Init();
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The base constructor sets the text before Init() connects OnTextChanged(), so the initial text
// raises no SignalTextChanged.
CTextEdit::CTextEdit(const QString& text, QWidget* parent)
    : QTextEdit(text, parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this, CPendingEmits::Outside::Queue))
{
    Init();
    setContextMenuPolicy(Qt::NoContextMenu);
}

CTextEdit::~CTextEdit() = default;

void CTextEdit::SetMaxTextLength(int length)
{
    m_maxTextLength = length < 0 ? -1 : length;
}

bool CTextEdit::event(QEvent* event)
{
    return m_pPendingEmits->Run(event, [this, event] { return QTextEdit::event(event); });
}

bool CTextEdit::viewportEvent(QEvent* event)
{
    return m_pPendingEmits->Run(event, [this, event] { return QTextEdit::viewportEvent(event); });
}

void CTextEdit::EmitAfterEvent(std::function<void()> emitSignal)
{
    m_pPendingEmits->Emit(std::move(emitSignal));
}

void CTextEdit::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    Q_EMIT SignalMousePress();
}

void CTextEdit::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Qt's focus code goes on with the edit once the event has been handled.
    m_pPendingEmits->Queue([this] { Q_EMIT SignalFocusIn(); });
}

void CTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // The text is read now, so a slot that runs later still gets what the edit held when it lost
    // the focus.
    m_pPendingEmits->Queue([this, text = toPlainText()] { Q_EMIT SignalFousOut(text); });
}

// With a limit of 5 and a codec that takes two bytes for "é", "ééé" passes CutToLength() with its
// 3 characters but encodes to 6 bytes; the loop then removes one character before the cursor and
// stops at 4 bytes.
void CTextEdit::OnTextChanged()
{
    if (m_maxTextLength < 0) {
        EmitAfterEvent([this, text = toPlainText()] { Q_EMIT SignalTextChanged(text); });
        return;
    }
    int position = textCursor().position();
    QString text = toPlainText();
    // Every character takes at least one byte, so no more characters than bytes can stay.
    TextEditCut::CutToLength(text, position, m_maxTextLength);
    // Ends with an empty text at the latest: a UTF-16 codec encodes even that to a byte-order mark.
    while (!text.isEmpty() && ConvertFromUnicode(text, m_pCodec).size() > m_maxTextLength)
        TextEditCut::RemoveOneCharacter(text, position);
    // On false the edit no longer exists, so no member may be touched after this.
    if (!TextEditCut::PutTextBack(this, &CTextEdit::OnTextChanged, text, position))
        return;
    EmitAfterEvent([this, text] { Q_EMIT SignalTextChanged(text); });
}

void CTextEdit::Init()
{
    setTabChangesFocus(true);
    setVerticalScrollBar(new CVerScrollBar(this));
    setHorizontalScrollBar(new CHorScrollBar(this));
    m_pCodec = GetGuiTextCodec();
    connect(this, &QTextEdit::textChanged, this, &CTextEdit::OnTextChanged);
}

} // namespace TalvoGUIToolkit
