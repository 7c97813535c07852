/*
 * Masks the typed text and filters key presses before Qt's line edit acts on them.
 */
#include "controls/PasswordLineEdit.h"

#include <QtGui/QKeyEvent>

namespace TalvoGUIToolkit {

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent)
    : CLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::NoContextMenu);
}

CPasswordLineEdit::~CPasswordLineEdit() = default;

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    // A dropped key leaves the event accepted, so the parent widget does not receive it either.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut))
        return;
    QLineEdit::keyPressEvent(event);
}

} // namespace TalvoGUIToolkit
