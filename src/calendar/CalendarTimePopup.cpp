/*
 * Hosts a calendar in a pop-up window and turns its signals into those of a date field. A clicked
 * day goes through dateSelected, which reports it and closes the window, while a mere selection
 * change is passed on with the window left open. Both set the changed flag, and hideEvent reads it
 * to decide whether the old date is reported for restoring.
 */
#include "calendar/CalendarTimePopup.h"

#include "Widgets/GuiFunctions.h"
#include "calendar/CalendarView_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/PopupArrow_p.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kCornerRadius = 2;

} // namespace

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    SetCalendarWidget(new CCalendarWidget(this));
    // Comes after SetCalendarWidget, which gives the calendar its place and the window its size.
    setMask(RoundedTopRect(m_pCalendar->rect(), kCornerRadius));
}

CCalendarTimePopup::~CCalendarTimePopup() = default;

void CCalendarTimePopup::SetCalendarWidget(CCalendarWidget* calendar)
{
    if (!calendar || calendar == m_pCalendar)
        return;
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    // Deleting the old calendar also takes it out of the layout and ends its connections, so just
    // the new one has to be added and connected.
    delete m_pCalendar;
    m_pCalendar = calendar;
    box->addWidget(m_pCalendar);
    resize(m_pCalendar->width(), m_pCalendar->height());
    // Only a day clicked in the grid is a pick, not the day 1 that a page move selects.
    if (auto* view = m_pCalendar->findChild<CCalendarView*>(QStringLiteral("m_pView")))
        connect(view, &CCalendarView::SignalClicked, this, &CCalendarTimePopup::dateSelected);
    connect(m_pCalendar, &CCalendarWidget::SignalSelectionChanged, this, &CCalendarTimePopup::dateSelectionChanged);
    m_pCalendar->setFocus();
}

bool CCalendarTimePopup::event(QEvent* event)
{
    // Cleared before the base class handles Escape, so that the hiding it causes already finds the
    // flag unset and reports the old date.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_bDateChanged = false;
    return QWidget::event(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    KeepPressFromReopening(this, event);
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    emit resetButton();
}

void CCalendarTimePopup::hideEvent(QHideEvent*)
{
    // Queued: a slot may delete the pop-up, and Qt goes on hiding it after this handler.
    const bool restore = !m_bDateChanged;
    // Flag and date are copied now, because the owner may change them before the queued call runs.
    const QDate date = m_oldDate;
    QMetaObject::invokeMethod(
        this,
        [this, restore, date] {
            QPointer<CCalendarTimePopup> self(this);
            emit resetButton();
            if (self && restore)
                emit hidingCalendar(date);
        },
        Qt::QueuedConnection);
}

void CCalendarTimePopup::dateSelected(QDate date)
{
    // Set before close, whose hideEvent would otherwise take the pick for a cancelled showing.
    m_bDateChanged = true;
    QPointer<CCalendarTimePopup> self(this);
    emit activated(date);
    if (self)
        close();
}

void CCalendarTimePopup::dateSelectionChanged()
{
    m_bDateChanged = true;
    if (m_pCalendar)
        emit newDateSelected(m_pCalendar->GetSelectedDate());
}

} // namespace TalvoGUIToolkit
