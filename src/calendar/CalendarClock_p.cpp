#include "calendar/CalendarClock_p.h"

namespace TalvoGUIToolkit {

namespace {

constexpr qint64 kLastRepresentableSecond = 4294967294LL;

QDateTime& PinnedNow()
{
    static QDateTime pinned;
    return pinned;
}

} // namespace

QDateTime CCalendarClock::Now()
{
    if (PinnedNow().isValid())
        return PinnedNow();
    // The milliseconds dropped from the count since the epoch: one conversion to local time (with TZ
    // unset, each one reads the zone file again), where dropping them from a local time converts it
    // back and forth.
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 kMSecsPerSecond = 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs - (msecs % kMSecsPerSecond + kMSecsPerSecond) % kMSecsPerSecond);
}

void CCalendarClock::Pin(const QDateTime& now)
{
    PinnedNow() = now.isValid() ? now.toLocalTime() : QDateTime();
}

bool IsRepresentableDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return false;
    const qint64 seconds = dateTime.toSecsSinceEpoch();
    return seconds >= 0 && seconds <= kLastRepresentableSecond;
}

} // namespace TalvoGUIToolkit
