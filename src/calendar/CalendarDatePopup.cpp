/*
 * Wraps the week panel in a Qt::Popup window, which also receives presses outside itself and hides
 * on those as it does on Confirm.
 */
#include "calendar/CalendarDatePopup.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

CCalendarDatePopup::CCalendarDatePopup(QWidget* parent)
    : CCalendarDateWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &CCalendarDateWidget::SignalClickedConfirmBtn, this, &CCalendarDatePopup::OnClickedConfirmBtn);
}

CCalendarDatePopup::~CCalendarDatePopup() = default;

void CCalendarDatePopup::OnClickedConfirmBtn()
{
    hide();
}

void CCalendarDatePopup::mousePressEvent(QMouseEvent* event)
{
    if (!geometry().contains(event->globalPos())) {
        setAttribute(Qt::WA_NoMouseReplay);
        // Hiding can run slots that delete the pop-up, so the guard is checked before the base
        // class handles the press.
        QPointer<CCalendarDatePopup> self(this);
        hide();
        if (!self)
            return;
    }
    CCalendarDateWidget::mousePressEvent(event);
}

} // namespace TalvoGUIToolkit
