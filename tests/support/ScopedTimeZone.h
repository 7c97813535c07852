#ifndef TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H
#define TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtCore/QtGlobal>
#include <QtTest/QTest>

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

// The columns "zone", "today" and "firstInstant": a day in UTC beside three days whose clocks skip
// from 00:00 to 01:00.
inline void AddSkippedMidnightRows()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QTime>("firstInstant");

    QTest::newRow("UTC") << QByteArray("UTC") << QDate(2024, 5, 15) << QTime(0, 0);
    QTest::newRow("Cairo") << QByteArray("Africa/Cairo") << QDate(2024, 4, 26) << QTime(1, 0);
    QTest::newRow("Santiago") << QByteArray("America/Santiago") << QDate(2024, 9, 8) << QTime(1, 0);
    QTest::newRow("Havana") << QByteArray("America/Havana") << QDate(2024, 3, 10) << QTime(1, 0);
}

#endif // TALVO_TESTS_SUPPORT_SCOPEDTIMEZONE_H
