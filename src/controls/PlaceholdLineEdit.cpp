/*
 * Swaps the tool tip as the focus comes and goes, each time before CLineEdit handles the event.
 */
#include "controls/PlaceholdLineEdit.h"

namespace TalvoGUIToolkit {

CPlaceholdLineEdit::CPlaceholdLineEdit(QWidget* parent)
    : CLineEdit(parent)
{
}

CPlaceholdLineEdit::~CPlaceholdLineEdit() = default;

void CPlaceholdLineEdit::setPlaceholderText(const QString& text)
{
    setToolTip(text);
    QLineEdit::setPlaceholderText(text);
}

void CPlaceholdLineEdit::SetToolTips(const QString& text)
{
    m_focusToolTip = text;
}

void CPlaceholdLineEdit::focusInEvent(QFocusEvent* event)
{
    setToolTip(m_focusToolTip);
    CLineEdit::focusInEvent(event);
}

void CPlaceholdLineEdit::focusOutEvent(QFocusEvent* event)
{
    // With text in the line, or without a placeholder, the tool tip of the focused state stays
    // after the focus has left.
    if (text().isEmpty() && !placeholderText().isEmpty())
        setToolTip(placeholderText());
    CLineEdit::focusOutEvent(event);
}

} // namespace TalvoGUIToolkit
