#include "controls/LineEdit.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/PendingEmits_p.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace TalvoGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>())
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

bool CLineEdit::event(QEvent* event)
{
    return m_pPendingEmits->Run(this, [this, event] { return QLineEdit::event(event); });
}

void CLineEdit::EmitAfterEvent(std::function<void()> emitSignal)
{
    m_pPendingEmits->Emit(std::move(emitSignal));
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
    // After the editing-finished signal that Qt's handler raised.
    EmitAfterEvent([this, shown = text()] { Q_EMIT SignalFousOut(shown); });
}

void CLineEdit::OnEditingFinished()
{
    EmitAfterEvent([this, finished = text()] { Q_EMIT SignalEditingFinished(finished); });
}

} // namespace TalvoGUIToolkit
