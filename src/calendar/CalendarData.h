#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARDATA_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARDATA_H

namespace TalvoGUIToolkit {

// Values shared by the calendar classes.
struct struCalendarData
{
    // The header row of the month grid. Any other value keeps the row with empty texts.
    enum HorizontalHeaderFormat : int { NoHorizontalHeader = 0, NarrowDayNames = 1 };
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARDATA_H
