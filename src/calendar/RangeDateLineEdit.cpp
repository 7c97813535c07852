/*
 * Turns one chosen moment into the seven-day week around it and shows that week as the field's
 * text. OnDateChanged is the common path for the caller's values and the pop-up's, and it stores
 * both the moment and the week's two ends. The moment is what the pop-up is given on opening,
 * while GetDateRange hands out the ends.
 */
#include "calendar/RangeDateLineEdit.h"

#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarWidget.h"
#include "calendar/CalendarFields_p.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

namespace {

constexpr int kDaysPerWeek = 7;

} // namespace

CRangeDateLineEdit::CRangeDateLineEdit(QWidget* parent)
    : CFancyLineEdit(parent)
{
    m_begin = CCalendarClock::Now();
    m_chosen = m_begin;
    CalendarFields::SetUpRangeField(this, false);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &CRangeDateLineEdit::OnShowCalendar);
}

CRangeDateLineEdit::~CRangeDateLineEdit() = default;

void CRangeDateLineEdit::GetDateRange(QDateTime& begin, QDateTime& end)
{
    begin = m_begin;
    end = m_end;
}

void CRangeDateLineEdit::SetDateRange(const QDateTime& dateTime)
{
    OnDateChanged(dateTime);
}

void CRangeDateLineEdit::FisrtInitRangeTime()
{
    OnDateChanged(CCalendarClock::Now());
}

void CRangeDateLineEdit::SetAlignment(Qt::AlignmentFlag alignment)
{
    // Only Qt::AlignLeft is told apart later; other values place the pop-up by its last column.
    m_nPopupAlignment = alignment;
}

void CRangeDateLineEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    // The week already held is not recomputed; a new first day counts from the next OnDateChanged.
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CRangeDateLineEdit::SetCustom(const QString& text)
{
    if (text == m_strCustom)
        return;
    m_strCustom = text;
    setText(CalendarFields::CustomOrRangeText(text, m_begin.date(), m_end.date()));
}

void CRangeDateLineEdit::mousePressEvent(QMouseEvent*)
{
    // A press anywhere on the field acts like its button. The base handler is not called, so the
    // press neither moves the cursor nor starts a selection.
    OnShowCalendar();
}

void CRangeDateLineEdit::OnShowCalendar()
{
    CalendarFields::ToggleRangePopup(
        this, m_pPopup, [this] { CreatePopup(); },
        [this] {
            // The grid takes the first day before the week is shaded, so that the week is the grid's.
            m_pPopup->GetCalendarWidget()->SetFirstDayOfWeek(m_nFirstDayOfWeek);
            m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
            // Given the chosen moment rather than m_begin, so a Wednesday pick comes back as
            // Wednesday and not as the week's first day.
            m_pPopup->SetDateTime(m_chosen);
        },
        m_nPopupAlignment == Qt::AlignLeft ? CalendarFields::PopupAlignment::Left
                                           : CalendarFields::PopupAlignment::LastColumn);
}

void CRangeDateLineEdit::CreatePopup()
{
    if (m_pPopup)
        return;
    m_pPopup = new CCalendarDatePopup(this);
    connect(m_pPopup, &CCalendarDateWidget::SignalClickedConfirmBtn, this, &CRangeDateLineEdit::SignalDateSelFinished);
    connect(m_pPopup, &CCalendarDateWidget::SignalDateTimeChanged, this, &CRangeDateLineEdit::OnDateChanged);
    m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
    m_pPopup->SetDateTime(CCalendarClock::Now());
}

void CRangeDateLineEdit::OnDateChanged(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    // An invalid date leaves the text and the stored week as they are, and nothing is signalled.
    if (!date.isValid())
        return;
    // Days to step back to the week's start. For a Monday (1) with Sunday (7) first, 1 - 7 + 7 is
    // 1, so one day back. Adding 7 keeps the remainder from going negative.
    const int offset = (date.dayOfWeek() - m_nFirstDayOfWeek + kDaysPerWeek) % kDaysPerWeek;
    const QDate first = date.addDays(-offset);
    const QDate last = first.addDays(kDaysPerWeek - 1);
    // textChanged reaches the host: a slot may delete the field.
    QPointer<CRangeDateLineEdit> self(this);
    setText(CalendarFields::CustomOrRangeText(m_strCustom, first, last));
    if (!self)
        return;
    // Stored after setText, so a slot on textChanged still gets the former week from GetDateRange.
    m_chosen = dateTime;
    m_begin.setDate(first);
    // The end is always its day's first instant, which is not midnight where a clock change skips it.
    m_end = last.startOfDay();
    // Sent even when the week is the same, for example after picking another day in it.
    emit SignalDateChanged(first, last);
}

} // namespace TalvoGUIToolkit
