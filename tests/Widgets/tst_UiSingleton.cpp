/*
 * Checks that CUiSingleton hands out one object per type: when sixteen threads race for the first
 * call, when a second shared object asks, and on repeated calls. The other tests read and write
 * the settings and the maximize manager through that shared object, so a value written by one test
 * is visible to those after it. Tests that change a value therefore put the default back before
 * they end.
 */
#include "Widgets/ArbaricSetting.h"
#include "Widgets/TemporaryDataManager.h"
#include "Widgets/UiSingleton.h"
#include "Widgets/WidgetMaximizeManager.h"
#include "controls/IconFontLoader.h"

#include <QtCore/QLibrary>

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>

#include <atomic>
#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

// Atomic because a failing singleton could run the constructor on several threads at once, and a
// plain int might then lose counts.
std::atomic<int> g_constructions{0};

// A service of the test's own, built from the public header alone; its first use happens inside
// the test.
class SlowService : public CUiSingleton<SlowService>
{
    // The constructor is private, so the base template can build the object just because of this
    // friendship.
    friend class CUiSingleton<SlowService>;
    SlowService()
    {
        ++g_constructions;
        QThread::msleep(50); // widen the window in which other threads race for the first call
    }
};

} // namespace

// Qt Test runs the slots in the order declared here, so the check of the defaults comes before the
// tests that write settings.
class tst_UiSingleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCreateOneInstanceUnderConcurrentFirstUse();
    void shouldShareTheLibraryServicesWithASecondSharedObject();
    void shouldStartWithDefaultSettings();
    void shouldKeepWhatIsSet();
    void shouldCopySettingsFields();
    void tipPosShouldFollowReadDirection_data();
    void tipPosShouldFollowReadDirection();
};

void tst_UiSingleton::shouldCreateOneInstanceUnderConcurrentFirstUse()
{
    constexpr int kThreads = 16;
    QSemaphore start;
    std::vector<SlowService*> seen(kThreads, nullptr);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The index is captured by value because the loop changes it; the rest is captured by
        // reference and must outlive the threads.
        threads.emplace_back(QThread::create([&, i] {
            start.acquire();
            // Each thread writes its own element of a vector that is already full size, so no lock
            // is needed.
            seen[i] = &SlowService::Instance();
        }));
        threads.back()->start();
    }
    // One permit for each thread; with fewer, some would stay blocked and their wait would time
    // out.
    start.release(kThreads);
    for (auto& thread : threads)
        QVERIFY(thread->wait(10000));

    QCOMPARE(g_constructions.load(), 1);
    // This also catches a thread that left its entry null.
    for (SlowService* service : seen)
        QCOMPARE(service, &SlowService::Instance());
}

void tst_UiSingleton::shouldShareTheLibraryServicesWithASecondSharedObject()
{
    // Given a second shared object of the host, built with hidden visibility
    QLibrary module(QStringLiteral(TALVO_SINGLETON_MODULE));
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    using Address = const void* (*)(int);
    // The signature must match the function exported by the module, since the cast is unchecked.
    const auto address = reinterpret_cast<Address>(module.resolve("TalvoServiceAddress"));
    QVERIFY(address);

    // Then it reaches the very objects this program reaches
    const QVector<const void*> here{&CUiSingleton<ArbaricSetting>::Instance(),
                                    &CUiSingleton<CTemporaryDataManager>::Instance(),
                                    &CUiSingleton<CWidgetMaximizeManager>::Instance(),
                                    &CUiSingleton<CIconFontLoader>::Instance()};
    // The position in the list is the number passed to the module, so both sides must keep the
    // same order.
    for (int service = 0; service < here.size(); ++service)
        QCOMPARE(address(service), here.at(service));
    // Comes after the comparisons, because the resolved function may be gone once the module is
    // unloaded.
    module.unload();
}

void tst_UiSingleton::shouldStartWithDefaultSettings()
{
    ArbaricSetting& setting = CUiSingleton<ArbaricSetting>::Instance();
    QCOMPARE(&setting, &CUiSingleton<ArbaricSetting>::Instance());
    QCOMPARE(setting.GetReadDirection(), ArbaricSetting::LeftToRight);
    QCOMPARE(setting.GetLanguangeType(), 0);
    QCOMPARE(CUiSingleton<CWidgetMaximizeManager>::Instance().GetWidgetMaximizeMode(), MaximizeToAvailableGeometry);
}

void tst_UiSingleton::shouldKeepWhatIsSet()
{
    ArbaricSetting& setting = CUiSingleton<ArbaricSetting>::Instance();
    setting.SetReadDirection(ArbaricSetting::RightToLeft);
    setting.SetLanguageType(7);
    // Reads through a new Instance() call, so the value must live in the shared object.
    QCOMPARE(CUiSingleton<ArbaricSetting>::Instance().GetReadDirection(), ArbaricSetting::RightToLeft);
    QCOMPARE(CUiSingleton<ArbaricSetting>::Instance().GetLanguangeType(), 7);
    setting.SetReadDirection(ArbaricSetting::LeftToRight);
    setting.SetLanguageType(0);

    CWidgetMaximizeManager& manager = CUiSingleton<CWidgetMaximizeManager>::Instance();
    manager.SetWidgetMaximizeMode(MaximizeToFullScreen);
    QCOMPARE(CUiSingleton<CWidgetMaximizeManager>::Instance().GetWidgetMaximizeMode(), MaximizeToFullScreen);
    manager.SetWidgetMaximizeMode(MaximizeToAvailableGeometry);
}

void tst_UiSingleton::shouldCopySettingsFields()
{
    ArbaricSetting& setting = CUiSingleton<ArbaricSetting>::Instance();
    setting.SetReadDirection(ArbaricSetting::RightToLeft);
    setting.SetLanguageType(3);
    // Taken before the original is reset: a copy that shared state with it would then show
    // LeftToRight and 0.
    ArbaricSetting copy(setting);
    setting.SetReadDirection(ArbaricSetting::LeftToRight);
    setting.SetLanguageType(0);

    QCOMPARE(copy.GetReadDirection(), ArbaricSetting::RightToLeft);
    QCOMPARE(copy.GetLanguangeType(), 3);
    copy = setting;
    QCOMPARE(copy.GetReadDirection(), ArbaricSetting::LeftToRight);
    QCOMPARE(copy.GetLanguangeType(), 0);
}

void tst_UiSingleton::tipPosShouldFollowReadDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("measured");

    QTest::newRow("left to right, text") << int(ArbaricSetting::LeftToRight) << QStringLiteral("Channel 01") << false;
    QTest::newRow("left to right, empty") << int(ArbaricSetting::LeftToRight) << QString() << false;
    QTest::newRow("right to left, empty") << int(ArbaricSetting::RightToLeft) << QString() << true;
    QTest::newRow("right to left, text") << int(ArbaricSetting::RightToLeft) << QStringLiteral("Channel 01") << true;
}

void tst_UiSingleton::tipPosShouldFollowReadDirection()
{
    QFETCH(int, direction);
    QFETCH(QString, text);
    QFETCH(bool, measured);

    ArbaricSetting& setting = CUiSingleton<ArbaricSetting>::Instance();
    setting.SetReadDirection(static_cast<ArbaricSetting::ReadDirection>(direction));
    const QPoint pos = setting.ArbaricTipPos(text);
    // Reset before the checks, so a failing comparison does not leave right to left behind for
    // later tests.
    setting.SetReadDirection(ArbaricSetting::LeftToRight);

    // Must describe the same font that ArbaricTipPos measures with. If the family is not
    // installed, both sides get the same substitute.
    QFont font;
    font.setFamily(QStringLiteral("SegoeUI"));
    font.setPointSize(13);
    const int expectedX = measured ? QFontMetrics(font).horizontalAdvance(text) : 0;
    QCOMPARE(pos, QPoint(expectedX, 0));
    // Guards against a match of two zero widths, which would pass the comparison above without any
    // measuring.
    if (measured && !text.isEmpty())
        QVERIFY(pos.x() > 0);
}

QTEST_MAIN(tst_UiSingleton)
#include "tst_UiSingleton.moc"
