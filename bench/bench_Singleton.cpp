/*
 * Times a million singleton lookups, each with one getter call, and checks that the results add up
 * to zero.
 */
#include "Widgets/ArbaricSetting.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

class bench_Singleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instanceMillionCalls();
};

void bench_Singleton::instanceMillionCalls()
{
    constexpr int kCalls = 1000000;
    int sum = 0;
    // The block may run repeatedly; sum is not reset.
    QBENCHMARK {
        for (int i = 0; i < kCalls; ++i)
            sum += CUiSingleton<ArbaricSetting>::Instance().GetLanguangeType();
    }
    QCOMPARE(sum, 0);
}

QTEST_GUILESS_MAIN(bench_Singleton)
#include "bench_Singleton.moc"
