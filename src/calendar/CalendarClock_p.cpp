#include "calendar/CalendarClock_p.h"

#include <ctime>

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
    // The milliseconds dropped from the count since the epoch: dropped from a local time, they would
    // convert it back and forth (with TZ unset, each conversion reads the zone file again).
    const qint64 msecs = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 kMSecsPerSecond = 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs - (msecs % kMSecsPerSecond + kMSecsPerSecond) % kMSecsPerSecond);
}

QDate CCalendarClock::Today()
{
    if (PinnedNow().isValid())
        return PinnedNow().date();
    // A local QDateTime would convert the count back to learn its daylight-saving state.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return Now().date();
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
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
