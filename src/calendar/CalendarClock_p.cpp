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
    const QDateTime now = QDateTime::currentDateTime();
    return now.addMSecs(-now.time().msec());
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
