#include "controls/LineEdit.h"

#include <QtCore/QPointer>

#include "Widgets/ArbaricSetting.h"

#include <QtGui/QKeyEvent>

namespace TalvoGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, SIGNAL(editingFinished()), this, SLOT(OnEditingFinished()));
    const bool rightToLeft = ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
    setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

CLineEdit::~CLineEdit() = default;

void CLineEdit::SetMaxLineEditLength(int length)
{
    setMaxLength(length);
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    Q_EMIT SignalCursorPosition(cursorPosition());
}

void CLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A slot may delete the edit.
        const QPointer<CLineEdit> guard(this);
        Q_EMIT SignalEnterClicked();
        if (!guard)
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT SignalFocusIn();
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Q_EMIT SignalFousOut(text());
}

void CLineEdit::OnEditingFinished()
{
    Q_EMIT SignalEditingFinished(text());
}

} // namespace TalvoGUIToolkit
