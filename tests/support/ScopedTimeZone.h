#ifndef TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H
#define TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <ctime>

// Switches the process's local time zone (TZ, then tzset) for its lifetime, so that one data row
// can run in Asia/Shanghai and the next in Europe/Berlin. Needs the tzdata package.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray& zone)
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_oldZone(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_oldZone);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    static constexpr const char* kWithoutDst = "Asia/Shanghai";
    static constexpr const char* kWithDst = "Europe/Berlin";

private:
    bool m_hadZone;
    QByteArray m_oldZone;
};

#endif // TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H
