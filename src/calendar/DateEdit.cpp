/*
 * Lets a date field open one calendar pop-up, which is created on the first opening and then
 * reused. Presses on the text arrive through an event filter on the line edit, presses elsewhere
 * on the field through mousePressEvent, and both end in OpenPopup. That method hands the field's
 * range, value and first weekday to the pop-up before placing it. Picks come back through
 * OnPopupDateTime.
 */
#include "calendar/DateEdit.h"

#include "Widgets/ArbaricSetting.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarFields_p.h"
#include "calendar/ComplexCalendarTimePopup.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>

namespace TalvoGUIToolkit {

namespace {

constexpr int kPopupHeight = 297;
const QTime kHiddenTime(12, 0);

} // namespace

CDateEdit::CDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
    Init();
}

CDateEdit::~CDateEdit() = default;

void CDateEdit::setTimeEditShow(bool show)
{
    m_bShowTimeEdit = show;
}

void CDateEdit::SetAlignment(Qt::AlignmentFlag alignment)
{
    m_nPopupAlignment = alignment;
}

void CDateEdit::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    // A value outside Monday (1) to Sunday (7) is ignored and the previous day stays.
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

bool CDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        OpenPopup(true);
        // Returning true ends the press here, so the line edit neither moves its cursor nor starts
        // a selection.
        return true;
    }
    return event->type() == QEvent::MouseMove;
}

void CDateEdit::mousePressEvent(QMouseEvent*)
{
    OpenPopup(false);
}

void CDateEdit::OnPopupDateTime(const QDateTime& dateTime)
{
    // setDate leaves the field's own time in place, so the noon set in Init survives a pick.
    setDate(dateTime.date());
}

void CDateEdit::Init()
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    setTime(kHiddenTime);
    setDate(CCalendarClock::Today());
    if (CUiSingleton<ArbaricSetting>::Instance().GetReadDirection() == ArbaricSetting::RightToLeft)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineEdit()->installEventFilter(this);
}

void CDateEdit::OpenPopup(bool fromLineEdit)
{
    if (isReadOnly())
        return;
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    // Created and connected once only: connecting again at each opening would run the slot several
    // times for one pick.
    if (!m_pPopup) {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CCalendarTimeWidget::SignalDateChanged, this, &CDateEdit::OnPopupDateTime);
        connect(m_pPopup, &CCalendarTimeWidget::SignalDatetimeChange, this, &CDateEdit::OnPopupDateTime);
        m_pPopup->InitDayCalendard();
    }
    if (fromLineEdit) {
        // A slot may delete this field, and the pop-up with it as its child, so no member may be
        // touched before the check.
        QPointer<CDateEdit> self(this);
        emit SignalUpdateFirstDayOfWeek();
        if (!self)
            return;
    }
    // Repeated at each call, because the field's range and value may have changed since the last
    // one.
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    m_pPopup->SetFirstDayOfWeek(m_nFirstDayOfWeek);
    const bool leftAligned = m_nPopupAlignment == Qt::AlignLeft;
    m_pPopup->move(CalendarFields::PopupPosition(this, m_pPopup,
                                                 leftAligned ? CalendarFields::PopupAlignment::Left
                                                             : CalendarFields::PopupAlignment::LastColumn));
    if (!leftAligned)
        m_pPopup->SetAlignRightPopUp();
    m_pPopup->setFixedHeight(kPopupHeight);
    // With left alignment, a first press on the text finds the flag false, shows the pop-up and
    // sets the flag; the second finds it true, hides and clears it. A press elsewhere on the field
    // shows the pop-up and leaves the flag alone.
    if (!fromLineEdit || !m_bPopupShown)
        m_pPopup->show();
    else
        m_pPopup->hide();
    if (fromLineEdit && leftAligned)
        m_bPopupShown = !m_bPopupShown;
}

} // namespace TalvoGUIToolkit
