/*
 * Sets up a line edit as a filter box: its right button clears the text, and OnTextChanged passes
 * on each text that differs from the last one reported.
 */
#include "controls/FilterLineEdit.h"

#include "controls/FancyLineEdit_p.h"

namespace TalvoGUIToolkit {

namespace {
constexpr char kClearIconPath[] = ":/Brisel/GUIPublic/LineEdit/Images/GuiPublic/LineEdit/search_delete.svg";
}

CFilterLineEdit::CFilterLineEdit(QWidget* parent)
    : CFancyLineEdit(parent)
    , m_lastFilterText(text())
{
    SetButtonPixmap(Right, ThemeButtonPixmap(QStringLiteral("edit-clear"), QString::fromLatin1(kClearIconPath)));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    // Comes after the tool tip, because it empties the tip on the button until there is text to
    // clear.
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

CFilterLineEdit::~CFilterLineEdit() = default;

void CFilterLineEdit::OnTextChanged()
{
    const QString current = text();
    if (current == m_lastFilterText)
        return;
    m_lastFilterText = current;
    // The lambda holds its own copy, so the signal carries the text of this change.
    EmitAfterEvent([this, current] { Q_EMIT SignalFilterChanged(current); });
}

} // namespace TalvoGUIToolkit
