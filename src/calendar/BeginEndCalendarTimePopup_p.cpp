/*
 * Turns the begin/end calendar into a pop-up that closes itself on Confirm and on outside presses,
 * passing presses on to the base class.
 */
#include "calendar/BeginEndCalendarTimePopup_p.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

namespace TalvoGUIToolkit {

CBeginEndCalendarTimePopup::CBeginEndCalendarTimePopup(bool dateTime, QWidget* parent)
    : CBeginEndCalendarWidget(parent, dateTime, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, &CBeginEndCalendarWidget::SignalClickedConfirmBtn, this,
            &CBeginEndCalendarTimePopup::OnClickedConfirmBtn);
}

CBeginEndCalendarTimePopup::~CBeginEndCalendarTimePopup() = default;

void CBeginEndCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (!geometry().contains(event->globalPos())) {
        // The closing click does not reach the widget below.
        setAttribute(Qt::WA_NoMouseReplay);
        // Code reacting to the hide may delete the pop-up, so the pointer is checked before the
        // base class is called.
        QPointer<CBeginEndCalendarTimePopup> self(this);
        hide();
        if (!self)
            return;
    }
    CBeginEndCalendarWidget::mousePressEvent(event);
}

// Runs on the base class's confirm signal.
void CBeginEndCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

} // namespace TalvoGUIToolkit
