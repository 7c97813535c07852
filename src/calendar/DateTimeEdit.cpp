#include "calendar/DateTimeEdit.h"

#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarFields_p.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/TimeEdit.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

namespace {

constexpr int kArrowSize = 24;
constexpr int kDropDownMargin = 10;

// Built from a time, Qt pins the field to one day of 2000; this field shows dates as well.
void AllowEveryDate(QDateTimeEdit* field)
{
    field->clearMinimumDateTime();
    field->clearMaximumDateTime();
}

} // namespace

CDateTimeEdit::CDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* parent)
    : QDateTimeEdit(dateTime, parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QDate& date, QWidget* parent)
    : QDateTimeEdit(date, parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QTime& time, QWidget* parent)
    : QDateTimeEdit(time, parent)
{
    AllowEveryDate(this);
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QVariant& value, QVariant::Type type, QWidget* parent)
    // A time parser would drop the date sections of the field's format.
    : QDateTimeEdit(value, type == QVariant::Time ? QVariant::DateTime : type, parent)
{
    if (value.type() == QVariant::Time)
        AllowEveryDate(this);
    Init();
}

CDateTimeEdit::~CDateTimeEdit() = default;

void CDateTimeEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CDateTimeEdit::SetAlignment(Qt::AlignmentFlag alignment)
{
    m_nPopupAlignment = alignment;
}

void CDateTimeEdit::ClearDateTime()
{
    m_bCleared = true;
    if (lineEdit() && !lineEdit()->text().isEmpty()) {
        lineEdit()->clear();
        lineEdit()->setText(QString());
    }
}

void CDateTimeEdit::mousePressEvent(QMouseEvent*)
{
    if (isReadOnly())
        return;
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    if (!m_pPopup) {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CCalendarTimeWidget::SignalDateChanged, this, &CDateTimeEdit::OnSetDateTime);
        if (!displayFormat().contains(QLatin1String("ss"), Qt::CaseInsensitive))
            m_pPopup->GetTimeEdit()->setDisplayFormat(QStringLiteral("hh:mm"));
    }
    QPointer<CDateTimeEdit> self(this);
    emit SignalUpdateFirstDayOfWeek();
    if (!self)
        return;
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
    m_pPopup->move(CalendarFields::PopupPosition(this, m_pPopup,
                                                 m_nPopupAlignment == Qt::AlignRight
                                                     ? CalendarFields::PopupAlignment::RightEdges
                                                     : CalendarFields::PopupAlignment::Left));
    m_pPopup->show();
}

void CDateTimeEdit::paintEvent(QPaintEvent* event)
{
    if (m_bCleared)
        ClearDateTime();
    QDateTimeEdit::paintEvent(event);
}

void CDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        EndBlankState();
        break;
    default:
        break;
    }
    QDateTimeEdit::keyPressEvent(event);
}

#if QT_CONFIG(wheelevent)
void CDateTimeEdit::wheelEvent(QWheelEvent* event)
{
    EndBlankState();
    QDateTimeEdit::wheelEvent(event);
}
#endif

void CDateTimeEdit::OnSetDateTime(const QDateTime& dateTime)
{
    m_bCleared = false;
    // dateTimeChanged reaches the host: a slot may delete the field.
    QPointer<CDateTimeEdit> self(this);
    setDateTime(dateTime);
    // Shown again even when the value is the one held.
    if (self)
        lineEdit()->setText(textFromDateTime(this->dateTime()));
}

void CDateTimeEdit::EndBlankState()
{
    if (!m_bCleared)
        return;
    // The value shows again, and the step acts on it in the section it was in.
    const int section = currentSectionIndex();
    m_bCleared = false;
    QPointer<CDateTimeEdit> self(this);
    lineEdit()->setText(textFromDateTime(dateTime()));
    if (self && section >= 0)
        setCurrentSectionIndex(section);
}

void CDateTimeEdit::Init()
{
    m_pPopup = nullptr;
    m_nFirstDayOfWeek = Qt::Sunday;
    m_bCleared = false;
    m_nPopupAlignment = Qt::AlignLeft;
    setCalendarPopup(true);
    // A time reads in time order in both directions: right to left, Qt would reverse the sections.
    setLayoutDirection(Qt::LeftToRight);
    setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    // Today at the time held; where today skips that time (a midnight a clock change skips), its first instant.
    const QDate today = CCalendarClock::Today();
    const QDateTime atTimeHeld(today, time(), timeSpec());
    setDateTime(atTimeHeld.isValid() ? atTimeHeld : today.startOfDay(timeSpec()));
    setStyleSheet(QStringLiteral("QDateTimeEdit::down-arrow{width: %1px; height: %1px} "
                                 "QDateTimeEdit::drop-down{margin-right: %2px}")
                      .arg(kArrowSize)
                      .arg(kDropDownMargin));
}

} // namespace TalvoGUIToolkit
