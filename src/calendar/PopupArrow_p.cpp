/*
 * Sets WA_NoMouseReplay on a pop-up for a press on its parent date field's arrow or within its own
 * area; without a QDateTimeEdit parent it does nothing.
 */
#include "calendar/PopupArrow_p.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace TalvoGUIToolkit {

void KeepPressFromReopening(QWidget* popup, QMouseEvent* event)
{
    auto* field = qobject_cast<QDateTimeEdit*>(popup->parentWidget());
    if (!field)
        return;
    QStyleOptionComboBox option;
    option.initFrom(field);
    QRect arrow = field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field);
    // Moved to screen coordinates to match globalPos.
    arrow.moveTopLeft(field->mapToGlobal(arrow.topLeft()));
    if (arrow.contains(event->globalPos()) || popup->rect().contains(event->pos()))
        popup->setAttribute(Qt::WA_NoMouseReplay);
}

} // namespace TalvoGUIToolkit
