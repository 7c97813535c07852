#ifndef TALVOGUITOOLKIT_CALENDAR_POPUPPLACEMENT_P_H
#define TALVOGUITOOLKIT_CALENDAR_POPUPPLACEMENT_P_H

#include <QtCore/QPoint>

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

} // namespace CalendarFields

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_POPUPPLACEMENT_P_H
