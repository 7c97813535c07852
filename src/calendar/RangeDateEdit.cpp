/*
 * Holds a begin and an end day and shows them as the field's text. Ranges from the caller and from
 * the pop-up both pass through OnDateChanged, which writes the text, stores the days and then
 * signals. The pop-up is created on first need and loaded from the stored range and first weekday.
 */
#include "calendar/RangeDateEdit.h"

#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarFields_p.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CRangeDateEdit::CRangeDateEdit(QWidget* parent)
    : CFancyLineEdit(parent)
{
    m_beginDate = CCalendarClock::Today();
    m_endDate = m_beginDate;
    CalendarFields::SetUpRangeField(this, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &CRangeDateEdit::OnShowCalendar);
}

CRangeDateEdit::~CRangeDateEdit() = default;

void CRangeDateEdit::GetDateRange(QDate& begin, QDate& end)
{
    begin = m_beginDate;
    end = m_endDate;
}

void CRangeDateEdit::SetDateRange(const QDate& begin, const QDate& end)
{
    OnDateChanged(begin, end);
}

void CRangeDateEdit::SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags flags)
{
    // Flags are kept in the pop-up, not in the field, so it has to exist before they can be set.
    CreatePopup();
    m_pPopup->SetCalendarFlag(flags);
}

void CRangeDateEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    // Values outside 1 (Monday) to 7 (Sunday) are ignored and the former day stays.
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CRangeDateEdit::SetCustom(const QString& text)
{
    if (text == m_strCustom)
        return;
    // Stored before setText, after which no member is touched, since a slot on textChanged may
    // delete the field.
    m_strCustom = text;
    setText(CalendarFields::CustomOrRangeText(text, m_beginDate, m_endDate));
}

void CRangeDateEdit::OnShowCalendar()
{
    CalendarFields::ToggleRangePopup(
        this, m_pPopup, [this] { CreatePopup(); },
        [this] {
            m_pPopup->SetDate(m_beginDate, m_endDate);
            m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
        },
        CalendarFields::PopupAlignment::Left);
}

void CRangeDateEdit::OnDateChanged(const QDate& begin, const QDate& end)
{
    // textChanged reaches the host: a slot may delete the field.
    QPointer<CRangeDateEdit> self(this);
    setText(CalendarFields::CustomOrRangeText(m_strCustom, begin, end));
    // The text is written even for an unchanged range: setting today to today on a new field fills
    // its empty text without a SignalDateChanged.
    if (!self || (begin == m_beginDate && end == m_endDate))
        return;
    m_beginDate = begin;
    m_endDate = end;
    emit SignalDateChanged(begin, end);
}

void CRangeDateEdit::CreatePopup()
{
    if (m_pPopup)
        return;
    m_pPopup = new CBeginEndCalendarTimePopup(false, this);
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalDateChanged, this, &CRangeDateEdit::OnDateChanged);
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this, &CRangeDateEdit::SignalDateSelFinished);
}

} // namespace TalvoGUIToolkit
