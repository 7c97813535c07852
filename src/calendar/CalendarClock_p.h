#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARCLOCK_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARCLOCK_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDateTime>

namespace TalvoGUIToolkit {

// The one source of "now" of the calendars, in whole seconds of local time, so that what a clock
// button emits is what a field shows. Exported for tests, which pin it.
class TALVOGUITOOLKIT_EXPORT CCalendarClock
{
public:
    static QDateTime Now();
    // Now().date(), for the painters that ask it per cell: one conversion to local time.
    static QDate Today();
    // Pins Now() to a local date-time; an invalid one lets the clock run again.
    static void Pin(const QDateTime& now);
};

// True for a date-time that fits a 32-bit count of seconds since 1970 UTC (0 to 4294967294).
TALVOGUITOOLKIT_EXPORT bool IsRepresentableDateTime(const QDateTime& dateTime);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARCLOCK_P_H
