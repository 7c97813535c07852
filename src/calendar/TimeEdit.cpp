#include "calendar/TimeEdit.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

CTimeEdit::CTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    Init();
}

CTimeEdit::CTimeEdit(const QTime& time, QWidget* parent)
    : QTimeEdit(time, parent)
{
    Init();
}

CTimeEdit::~CTimeEdit() = default;

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        // Queued: a slot may delete the field, and the line edit still has the release to handle.
        QTimer::singleShot(0, this, &CTimeEdit::SignalClicked);
    }
    return false;
}

void CTimeEdit::OnChangeTime(int value)
{
    const Section section = sectionAt(currentSectionIndex());
    const QTime time = this->time();
    QPointer<CTimeEdit> self(this);
    if (section == HourSection || section == MinuteSection || section == SecondSection) {
        const QTime changed(section == HourSection ? value : time.hour(), section == MinuteSection ? value : time.minute(),
                            section == SecondSection ? value : time.second(), time.msec());
        // A value outside the section's range changes nothing.
        if (changed.isValid()) {
            // timeChanged reaches the host: a slot may delete the field.
            setTime(changed);
            if (!self)
                return;
            setSelectedSection(section);
        }
    }
    emit SignalTimeChanged(this->time());
    if (self)
        emit SignalPopup(false);
}

void CTimeEdit::Init()
{
    // A time reads in time order in both directions: right to left, Qt would reverse the sections.
    setLayoutDirection(Qt::LeftToRight);
    setDisplayFormat(QStringLiteral("hh:mm:ss"));
    lineEdit()->installEventFilter(this);
}

} // namespace TalvoGUIToolkit
