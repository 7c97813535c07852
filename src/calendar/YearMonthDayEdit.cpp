#include "calendar/YearMonthDayEdit.h"

#include "calendar/CalendarFields_p.h"
#include "calendar/CalendarTimePopup.h"
#include "calendar/CalendarWidget.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

namespace {

const QTime kHiddenTime(12, 0);

} // namespace

CYearMonthDayEdit::CYearMonthDayEdit(QWidget* parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setTime(kHiddenTime);
}

CYearMonthDayEdit::CYearMonthDayEdit(const QDate& date, QWidget* parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    // Noon first: set on its own, a day whose midnight is skipped would fall back to 1752.
    setTime(kHiddenTime);
    setDate(date);
}

CYearMonthDayEdit::~CYearMonthDayEdit() = default;

void CYearMonthDayEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CYearMonthDayEdit::mousePressEvent(QMouseEvent*)
{
    if (isReadOnly())
        return;
    if (!m_pPopup) {
        m_pPopup = new CCalendarTimePopup(this);
        connect(m_pPopup, &CCalendarTimePopup::newDateSelected, this, &QDateTimeEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::hidingCalendar, this, &QDateTimeEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, this, &QDateTimeEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // By name: _q_resetButton() is a private slot of Qt's date edit, with no member to point at.
        connect(m_pPopup, SIGNAL(resetButton()), this, SLOT(_q_resetButton()));
    }
    QPointer<CYearMonthDayEdit> self(this);
    emit SignalUpdateFirstDayOfWeek();
    if (!self)
        return;
    // The host may have deleted the calendar it handed to the pop-up. Each call on the calendar may move
    // its selection: the pop-up stays quiet meanwhile, so that the day it showed last is not written into
    // the field. A host's slot on the calendar may still delete the field.
    const QDate shown = date();
    m_pPopup->m_oldDate = shown;
    if (CCalendarWidget* calendar = m_pPopup->m_pCalendar) {
        const QPointer<CCalendarTimePopup> popup(m_pPopup);
        const bool wasQuiet = popup->blockSignals(true);
        calendar->SetMinimumDate(minimumDate());
        if (self)
            calendar->SetMaximumDate(maximumDate());
        if (self)
            calendar->SetSelectedDate(shown);
        if (self)
            calendar->SetFirstDayOfWeek(m_nFirstDayOfWeek);
        if (popup)
            popup->blockSignals(wasQuiet);
        if (!self)
            return;
    }
    m_pPopup->move(CalendarFields::PopupPosition(this, m_pPopup, CalendarFields::PopupAlignment::Left));
    m_pPopup->show();
}

} // namespace TalvoGUIToolkit
