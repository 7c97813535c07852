/*
 * Keeps a range and its text in step, whether the range comes from SetDateRange or from the
 * pop-up. OnDateChanged takes date-times and keeps their times, while OnDayChanged takes bare days
 * and widens them to full days; both write the text, store the range and then signal. The pop-up
 * is created once, by the first opening or by SetCalendarFlag, whichever comes first, and that
 * decides whether its time rows are hidden.
 */
#include "calendar/YearMonthDayDoubleCalendarEdit.h"

#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarFields_p.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

namespace {

constexpr int kPopupHeight = 297;
// The last whole second, with zero milliseconds.
const QTime kDayEnd(23, 59, 59);

} // namespace

CYearMonthDayDoubleCalendarEdit::CYearMonthDayDoubleCalendarEdit(QWidget* parent)
    : CFancyLineEdit(parent)
{
    const QDateTime now = CCalendarClock::Now();
    m_begin = now;
    m_end = QDateTime(now.date(), kDayEnd);
    CalendarFields::SetUpRangeField(this, false);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &CYearMonthDayDoubleCalendarEdit::OnShowCalendar);
    setText(CalendarFields::DayRangeText(m_begin.date(), m_end.date()));
}

CYearMonthDayDoubleCalendarEdit::~CYearMonthDayDoubleCalendarEdit() = default;

void CYearMonthDayDoubleCalendarEdit::GetDateRange(QDateTime& begin, QDateTime& end)
{
    begin = m_begin;
    end = m_end;
}

void CYearMonthDayDoubleCalendarEdit::SetDateRange(const QDateTime& begin, const QDateTime& end)
{
    // The times are stored as given although the text is built from the days alone: a begin at
    // 08:00 comes back from GetDateRange as 08:00.
    OnDateChanged(begin, end);
}

void CYearMonthDayDoubleCalendarEdit::SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags flags)
{
    // The flags live in the pop-up, so it has to exist now. CreatePopup does nothing the second
    // time, so a later opening does not hide the time rows either.
    CreatePopup(false);
    m_pPopup->SetCalendarFlag(flags);
}

void CYearMonthDayDoubleCalendarEdit::SetAlignment(Qt::AlignmentFlag alignment)
{
    m_nPopupAlignment = alignment;
}

void CYearMonthDayDoubleCalendarEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CYearMonthDayDoubleCalendarEdit::SetCustom(const QString& text)
{
    if (text == m_strCustom)
        return;
    // Kept, so that later range changes build their text with it too.
    m_strCustom = text;
    setText(CalendarFields::CustomOrRangeText(text, m_begin.date(), m_end.date()));
}

void CYearMonthDayDoubleCalendarEdit::mousePressEvent(QMouseEvent* event)
{
    // The press goes on to the line edit only if the field survived the toggling.
    if (TogglePopup())
        CLineEdit::mousePressEvent(event);
}

void CYearMonthDayDoubleCalendarEdit::OnShowCalendar()
{
    TogglePopup();
}

void CYearMonthDayDoubleCalendarEdit::OnDateChanged(const QDateTime& begin, const QDateTime& end)
{
    // textChanged reaches the host: a slot may delete the field.
    QPointer<CYearMonthDayDoubleCalendarEdit> self(this);
    setText(CalendarFields::CustomOrRangeText(m_strCustom, begin.date(), end.date()));
    if (!self)
        return;
    m_begin = begin;
    m_end = end;
    emit SignalDateChanged(begin.date(), end.date());
}

void CYearMonthDayDoubleCalendarEdit::OnDayChanged(const QDate& begin, const QDate& end)
{
    QPointer<CYearMonthDayDoubleCalendarEdit> self(this);
    setText(CalendarFields::CustomOrRangeText(m_strCustom, begin, end));
    if (!self)
        return;
    // startOfDay gives the first moment that exists, so where a clock change skips midnight the
    // range may begin at 01:00. Picking the 5th to the 7th normally gives the 5th 00:00:00 to the
    // 7th 23:59:59.
    m_begin = begin.startOfDay();
    m_end = QDateTime(end, kDayEnd);
    emit SignalDateChanged(begin, end);
}

void CYearMonthDayDoubleCalendarEdit::CreatePopup(bool hideTimeRows)
{
    if (m_pPopup)
        return;
    m_pPopup = new CBeginEndCalendarTimePopup(false, this);
    if (hideTimeRows)
        m_pPopup->SetTimeWidgetHide();
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this,
            &CYearMonthDayDoubleCalendarEdit::SignalDateSelFinished);
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalDateTimeChanged, this,
            &CYearMonthDayDoubleCalendarEdit::OnDateChanged);
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalDateChanged, this,
            &CYearMonthDayDoubleCalendarEdit::OnDayChanged);
}

bool CYearMonthDayDoubleCalendarEdit::TogglePopup()
{
    return CalendarFields::ToggleRangePopup(
        this, m_pPopup, [this] { CreatePopup(true); },
        [this] {
            // The stored range, first day and height are handed over anew, so changes made through
            // the setters since the last opening reach the pop-up. The height also applies to a
            // pop-up that kept its time rows.
            m_pPopup->SetDateTime(m_begin, m_end);
            m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
            m_pPopup->setFixedHeight(kPopupHeight);
        },
        m_nPopupAlignment == Qt::AlignLeft ? CalendarFields::PopupAlignment::Left
                                           : CalendarFields::PopupAlignment::LastColumn);
}

} // namespace TalvoGUIToolkit
