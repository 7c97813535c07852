#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARFIELDS_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARFIELDS_P_H

#include <QtCore/QPoint>
#include <QtCore/QPointer>

class QDate;
class QString;
class QWidget;

namespace TalvoGUIToolkit {

class CFancyLineEdit;

// Where the calendar fields place their pop-ups and what the range fields share.
namespace CalendarFields {

enum class PopupAlignment {
    Left,        // the pop-up's left edge at the field's
    LastColumn,  // the pop-up's last column 174 pixels right of the field's left edge
    RightEdges,  // the pop-up's right edge at the field's
};

// Below the field, or above it when there is no room below, aligned as asked.
QPoint PopupPosition(const QWidget* field, const QWidget* popup, PopupAlignment alignment);
// A read-only range field with its calendar button at the right end.
void SetUpRangeField(CFancyLineEdit* field, bool datePicture);
// "yyyy/MM/dd-yyyy/MM/dd".
QString DayRangeText(const QDate& begin, const QDate& end);
// A field's text: its custom text while that is not empty, else the range.
QString CustomOrRangeText(const QString& custom, const QDate& begin, const QDate& end);

// The range fields' opening: closes the pop-up when it is open; else makes sure it exists (create),
// lets the host set the first day (the field's SignalUpdateFirstDayOfWeek), prepares it, places it
// as asked and shows it. False when a slot deleted the field.
template <typename Field, typename Popup, typename Create, typename Prepare>
bool ToggleRangePopup(Field* field, Popup*& popup, Create create, Prepare prepare, PopupAlignment alignment)
{
    if (popup && popup->isVisible()) {
        popup->hide();
        return true;
    }
    create();
    QPointer<Field> self(field);
    emit field->SignalUpdateFirstDayOfWeek();
    if (!self)
        return false;
    prepare();
    popup->move(PopupPosition(field, popup, alignment));
    popup->show();
    return true;
}

} // namespace CalendarFields

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARFIELDS_P_H
