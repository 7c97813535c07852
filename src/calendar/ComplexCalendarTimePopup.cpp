/*
 * Runs the calendar-and-time panel as a Qt::Popup window that hides itself when the panel signals
 * Confirm. Each mouse press goes through KeepPressFromReopening before the panel's own handling
 * sees it.
 */
#include "calendar/ComplexCalendarTimePopup.h"

#include "calendar/PopupArrow_p.h"

namespace TalvoGUIToolkit {

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent)
    : CCalendarTimeWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &CCalendarTimeWidget::SignalClickedConfirmBtn, this, &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

CComplexCalendarTimePopup::~CComplexCalendarTimePopup() = default;

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    KeepPressFromReopening(this, event);
    CCalendarTimeWidget::mousePressEvent(event);
}

} // namespace TalvoGUIToolkit
