/*
 * Sends each range, whether it comes from a public setter or from the pop-up, through ApplyRange,
 * which checks the limits, writes the text, stores the range and picks the signal. The stored
 * range is also what the pop-up is filled with when it opens. SetOnlyStartTimeAndEndTime goes
 * round that path and touches the stored range alone. The limits count only once SetMinMaxTime has
 * been called.
 */
#include "calendar/RangeDateTimeEdit.h"

#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarNotice_p.h"
#include "calendar/CalendarFields_p.h"

#include <QtCore/QPointer>

namespace TalvoGUIToolkit {

CRangeDateTimeEdit::CRangeDateTimeEdit(QWidget* parent)
    : CFancyLineEdit(parent)
{
    m_begin = CCalendarClock::Now();
    m_end = m_begin;
    CalendarFields::SetUpRangeField(this, false);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &CRangeDateTimeEdit::OnShowCalendar);
}

CRangeDateTimeEdit::~CRangeDateTimeEdit() = default;

void CRangeDateTimeEdit::GetDateTimeRange(QDateTime& begin, QDateTime& end)
{
    begin = m_begin;
    end = m_end;
}

void CRangeDateTimeEdit::SetDateTimeRange(const QDateTime& begin, const QDateTime& end)
{
    ApplyRange(begin, end, Report::None);
}

void CRangeDateTimeEdit::SetDateTimeRangeShow(const QDateTime& begin, const QDateTime& end)
{
    ApplyRange(begin, end, Report::NotByCalendar);
}

void CRangeDateTimeEdit::SetMinMaxTime(QDateTime& min, QDateTime& max)
{
    m_minimum = min;
    m_maximum = max;
    m_bCheckRange = true;
}

void CRangeDateTimeEdit::SetOnlyStartTimeAndEndTime(const QDateTime& begin, const QDateTime& end)
{
    // No limit check and no signal here. If ApplyRange later gets this same range, it writes the
    // text but finds nothing changed and stays silent.
    m_begin = begin;
    m_end = end;
}

void CRangeDateTimeEdit::ShowCalendar()
{
    OnShowCalendar();
}

void CRangeDateTimeEdit::SetAlignment(Qt::AlignmentFlag alignment)
{
    m_nPopupAlignment = alignment;
}

void CRangeDateTimeEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    // Qt counts Monday as 1 to Sunday as 7; a number outside that, such as 0, keeps the former
    // day.
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CRangeDateTimeEdit::mousePressEvent(QMouseEvent*)
{
    OnShowCalendar();
}

void CRangeDateTimeEdit::OnShowCalendar()
{
    CalendarFields::ToggleRangePopup(
        this, m_pPopup, [this] { CreatePopup(); },
        [this] {
            m_pPopup->SetDateTime(m_begin, m_end);
            m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
        },
        m_nPopupAlignment == Qt::AlignLeft ? CalendarFields::PopupAlignment::Left
                                           : CalendarFields::PopupAlignment::RightEdges);
}

void CRangeDateTimeEdit::CreatePopup()
{
    if (m_pPopup)
        return;
    m_pPopup = new CBeginEndCalendarTimePopup(true, this);
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalDateTimeChanged, this, &CRangeDateTimeEdit::OnDateTimeChanged);
    connect(m_pPopup, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this,
            &CRangeDateTimeEdit::SignalDateSelFinished);
}

void CRangeDateTimeEdit::OnDateTimeChanged(const QDateTime& begin, const QDateTime& end)
{
    ApplyRange(begin, end, Report::ByCalendar);
}

void CRangeDateTimeEdit::ApplyRange(const QDateTime& begin, const QDateTime& end, Report report)
{
    // The limits are inclusive: a begin equal to m_minimum passes. A refused range leaves both the
    // text and the stored range as they were.
    if (m_bCheckRange && (begin < m_minimum || end > m_maximum)) {
        ShowCalendarNotice(this, tr("Selected Time Out of Range."));
        return;
    }
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss");
    // textChanged reaches the host: a slot may delete the field.
    QPointer<CRangeDateTimeEdit> self(this);
    setText(begin.toString(format) + QLatin1Char('-') + end.toString(format));
    // Compared only after the text is written, so a range equal to the stored one still fills a
    // field that was empty.
    if (!self || (begin == m_begin && end == m_end))
        return;
    // Stored before the signal, so a slot that calls GetDateTimeRange reads the new range. The
    // signal comes last because its slot may delete the field.
    m_begin = begin;
    m_end = end;
    if (report == Report::ByCalendar)
        emit SignalDateTimeChanged(begin, end);
    else if (report == Report::NotByCalendar)
        emit SignalSetDateTimeNotByCalendar(begin, end);
}

} // namespace TalvoGUIToolkit
