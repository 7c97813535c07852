#ifndef TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H
#define TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <ctime>

// Sets the machine's zone (TZ) for the scope, restoring the previous one after.
// Zones for the time line tests: Asia/Shanghai has no daylight saving, Europe/Berlin has.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
        : m_bHad(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_bHad)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static constexpr const char* kWithoutDst = "Asia/Shanghai";
    static constexpr const char* kWithDst = "Europe/Berlin";

private:
    bool m_bHad;
    QByteArray m_previous;
};

#endif // TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H
