#include "controls/LineEdit.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/PendingEmits_p.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace TalvoGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this, CPendingEmits::Outside::Queue))
{
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished);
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
    return m_pPendingEmits->Run(event, [this, event] { return QLineEdit::event(event); });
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
    // Qt's focus code goes on with the edit once the event has been handled.
    m_pPendingEmits->Queue([this] { Q_EMIT SignalFocusIn(); });
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Qt's focus code goes on with the edit once the event has been handled (clearFocus(), a
    // window that hides): the editing-finished signal Qt's handler raises comes first, then this.
    if (m_pPendingEmits->RunQueued([this, event] { QLineEdit::focusOutEvent(event); }))
        m_pPendingEmits->Queue([this, shown = text()] { Q_EMIT SignalFousOut(shown); });
}

void CLineEdit::OnEditingFinished()
{
    EmitAfterEvent([this, finished = text()] { Q_EMIT SignalEditingFinished(finished); });
}

} // namespace TalvoGUIToolkit
