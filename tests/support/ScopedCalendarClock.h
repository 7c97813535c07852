#ifndef TALVO_TESTS_SUPPORT_SCOPEDCALENDARCLOCK_H
#define TALVO_TESTS_SUPPORT_SCOPEDCALENDARCLOCK_H

#include "calendar/CalendarClock_p.h"

// Pins the calendars' "now" for its lifetime; Set moves it while pinned.
class ScopedCalendarClock
{
public:
    explicit ScopedCalendarClock(const QDateTime& now) { Set(now); }
    ~ScopedCalendarClock() { TalvoGUIToolkit::CCalendarClock::Pin(QDateTime()); }
    ScopedCalendarClock(const ScopedCalendarClock&) = delete;
    ScopedCalendarClock& operator=(const ScopedCalendarClock&) = delete;

    void Set(const QDateTime& now) { TalvoGUIToolkit::CCalendarClock::Pin(now); }
};

#endif // TALVO_TESTS_SUPPORT_SCOPEDCALENDARCLOCK_H
