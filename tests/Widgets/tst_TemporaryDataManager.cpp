#include "Widgets/TemporaryDataManager.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>

#include <cstdio>
#include <cstdlib>

using namespace TalvoGUIToolkit;

namespace {

// Runs the program as a host would: main() plays the scenario named after the switch instead of the tests.
constexpr const char* kScenarioSwitch = "--store-scenario";
constexpr int kChildTimeoutMs = 60000;

const QString kOrganization = QStringLiteral("_Talvo_TemporaryData_");
const QString kAnswerKey = QStringLiteral("answer");
constexpr int kAnswer = 42;

CTemporaryDataManager& Store()
{
    return CUiSingleton<CTemporaryDataManager>::Instance();
}

// Every key of the organisation, whichever run wrote it.
QStringList StoreKeys()
{
    return QSettings(kOrganization, QString()).allKeys();
}

QDir LockFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                + QStringLiteral("/_Talvo_TemporaryData_.locks"));
}

QStringList LockFiles()
{
    return LockFolder().entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Makes every lock look as if its run had started long ago.
void AgeLockFiles()
{
    const QDir folder = LockFolder();
    for (const QString& name : LockFiles()) {
        QFile lock(folder.filePath(name));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
}

// The scenarios a child run plays; the exit code tells the parent whether it saw what it expected.
int PlayScenario(const QString& scenario, const QString& argument)
{
    if (scenario == QLatin1String("write")) {
        Store().SetValue(kAnswerKey, kAnswer);
        return Store().GetValue(kAnswerKey, 0).toInt() == kAnswer ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (scenario == QLatin1String("write-and-vanish")) {
        // Ends like a killed host: no application destructor, no static destructors.
        Store().SetValue(kAnswerKey, kAnswer);
        std::_Exit(EXIT_SUCCESS);
    }
    if (scenario == QLatin1String("expect-empty"))
        return Store().GetValue(kAnswerKey, 0).toInt() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (scenario == QLatin1String("hold")) {
        // Writes its value, says so, and reads it back once the parent sends a line.
        Store().SetValue(QStringLiteral("value"), argument);
        std::puts("ready");
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin))
            return EXIT_FAILURE;
        const QString seen = Store().GetValue(QStringLiteral("value"), QString()).toString();
        std::printf("%s\n", qPrintable(seen));
        std::fflush(stdout);
        return seen == argument ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return EXIT_FAILURE;
}

struct ChildRun
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QByteArray errors;
};

void StartScenario(QProcess& process, const QStringList& scenario)
{
    process.start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(kScenarioSwitch)} + scenario);
    QVERIFY2(process.waitForStarted(kChildTimeoutMs), qPrintable(process.errorString()));
}

ChildRun FinishScenario(QProcess& process)
{
    ChildRun run;
    if (process.waitForFinished(kChildTimeoutMs)) {
        run.exitCode = process.exitCode();
        run.exitStatus = process.exitStatus();
    }
    run.errors = process.readAllStandardError();
    return run;
}

ChildRun RunScenario(const QStringList& scenario)
{
    QProcess process;
    StartScenario(process, scenario);
    return FinishScenario(process);
}

QByteArray ReadLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kChildTimeoutMs))
            return QByteArray();
    }
    return process.readLine().trimmed();
}

} // namespace

#define QVERIFY_CLEAN_EXIT(run)                                                                                        \
    do {                                                                                                               \
        const ChildRun& childRun = (run);                                                                              \
        QCOMPARE(childRun.errors, QByteArray());                                                                       \
        QCOMPARE(childRun.exitStatus, QProcess::NormalExit);                                                           \
        QCOMPARE(childRun.exitCode, EXIT_SUCCESS);                                                                     \
    } while (false)

class tst_TemporaryDataManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void shouldBeOneStorePerProcess();
    void valuesShouldRoundTrip_data();
    void valuesShouldRoundTrip();
    void getValueShouldGiveDefaultForAbsentKey();
    void removeKeyShouldRemoveKeyOrGroup();
    void emptyKeysShouldBeIgnored_data();
    void emptyKeysShouldBeIgnored();
    void copyShouldShareValuesAndNotClearThem();
    void keysShouldStayInsideTheRunsScope();

    void cleanExitShouldLeaveStoreEmpty();
    void nextRunShouldStartEmptyAfterRunThatLeftValues_data();
    void nextRunShouldStartEmptyAfterRunThatLeftValues();
    void concurrentRunsShouldKeepTheirOwnValues();
};

void tst_TemporaryDataManager::cleanup()
{
    Store().RemoveKey(QStringLiteral("test"));
    QCOMPARE(StoreKeys(), QStringList());
}

void tst_TemporaryDataManager::shouldBeOneStorePerProcess()
{
    QCOMPARE(&Store(), &CUiSingleton<CTemporaryDataManager>::Instance());
}

void tst_TemporaryDataManager::valuesShouldRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("int") << QStringLiteral("test/int") << QVariant(1);
    QTest::newRow("text") << QStringLiteral("test/text") << QVariant(QStringLiteral("x = \"y\"; é"));
    QTest::newRow("list") << QStringLiteral("test/list") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QTest::newRow("nested key") << QStringLiteral("test/group/sub/key") << QVariant(QStringLiteral("deep"));
    QTest::newRow("leading slash") << QStringLiteral("/test/slash") << QVariant(QStringLiteral("kept"));
}

void tst_TemporaryDataManager::valuesShouldRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    Store().SetValue(key, value);

    QCOMPARE(Store().GetValue(key, QVariant()), value);
    // Another store object of the process reads what the first wrote
    QCOMPARE(CTemporaryDataManager(Store()).GetValue(key, QVariant()), value);
}

void tst_TemporaryDataManager::getValueShouldGiveDefaultForAbsentKey()
{
    QCOMPARE(Store().GetValue(QStringLiteral("test/absent"), 7), QVariant(7));
    QCOMPARE(Store().GetValue(QStringLiteral("test/absent"), QVariant()), QVariant());
}

void tst_TemporaryDataManager::removeKeyShouldRemoveKeyOrGroup()
{
    // Given a group of two keys and a key beside it
    Store().SetValue(QStringLiteral("test/group/a"), 1);
    Store().SetValue(QStringLiteral("test/group/b"), 2);
    Store().SetValue(QStringLiteral("test/other"), 3);

    // When an absent key is removed, Then nothing changes
    Store().RemoveKey(QStringLiteral("test/absent"));
    QCOMPARE(Store().GetValue(QStringLiteral("test/group/a"), 0).toInt(), 1);
    QCOMPARE(Store().GetValue(QStringLiteral("test/other"), 0).toInt(), 3);

    // When a key is removed, Then only it is gone
    Store().RemoveKey(QStringLiteral("test/group/a"));
    QCOMPARE(Store().GetValue(QStringLiteral("test/group/a"), 0).toInt(), 0);
    QCOMPARE(Store().GetValue(QStringLiteral("test/group/b"), 0).toInt(), 2);

    // When the group is removed, Then all its keys are gone and the key beside it stays
    Store().SetValue(QStringLiteral("test/group/a"), 1);
    Store().RemoveKey(QStringLiteral("test/group"));
    QCOMPARE(Store().GetValue(QStringLiteral("test/group/a"), 0).toInt(), 0);
    QCOMPARE(Store().GetValue(QStringLiteral("test/group/b"), 0).toInt(), 0);
    QCOMPARE(Store().GetValue(QStringLiteral("test/other"), 0).toInt(), 3);
}

void tst_TemporaryDataManager::emptyKeysShouldBeIgnored_data()
{
    QTest::addColumn<QString>("key");

    QTest::newRow("null") << QString();
    QTest::newRow("empty") << QStringLiteral("");
    QTest::newRow("slash") << QStringLiteral("/");
    QTest::newRow("slashes") << QStringLiteral("//");
}

void tst_TemporaryDataManager::emptyKeysShouldBeIgnored()
{
    QFETCH(QString, key);
    Store().SetValue(QStringLiteral("test/kept"), 1);

    Store().SetValue(key, 2);
    QCOMPARE(Store().GetValue(key, 5), QVariant(5));
    // An empty key must not stand for "every key of the run"
    Store().RemoveKey(key);

    QCOMPARE(Store().GetValue(QStringLiteral("test/kept"), 0).toInt(), 1);
}

void tst_TemporaryDataManager::copyShouldShareValuesAndNotClearThem()
{
    {
        CTemporaryDataManager copy(Store());
        copy.SetValue(QStringLiteral("test/fromCopy"), 1);
        CTemporaryDataManager assigned = copy;
        assigned = Store();
        QCOMPARE(assigned.GetValue(QStringLiteral("test/fromCopy"), 0).toInt(), 1);
    }
    QCOMPARE(Store().GetValue(QStringLiteral("test/fromCopy"), 0).toInt(), 1);
}

void tst_TemporaryDataManager::keysShouldStayInsideTheRunsScope()
{
    Store().SetValue(QStringLiteral("/test/a"), 1);

    // The host's key sits in one group of the organisation, never at its top
    QSettings raw(kOrganization, QString());
    QCOMPARE(raw.childKeys(), QStringList());
    const QStringList scopes = raw.childGroups();
    QCOMPARE(scopes.size(), 1);
    QCOMPARE(raw.allKeys(), QStringList{scopes.constFirst() + QStringLiteral("/test/a")});
}

void tst_TemporaryDataManager::cleanExitShouldLeaveStoreEmpty()
{
    const QStringList locksBefore = LockFiles();

    QVERIFY_CLEAN_EXIT(RunScenario({QStringLiteral("write")}));

    QCOMPARE(StoreKeys(), QStringList());
    QCOMPARE(LockFiles(), locksBefore);
    // The next run of the host starts empty
    QVERIFY_CLEAN_EXIT(RunScenario({QStringLiteral("expect-empty")}));
}

void tst_TemporaryDataManager::nextRunShouldStartEmptyAfterRunThatLeftValues_data()
{
    QTest::addColumn<QString>("scenario");

    QTest::newRow("killed") << QStringLiteral("write-and-vanish");
    QTest::newRow("no application object") << QStringLiteral("write-without-application");
}

void tst_TemporaryDataManager::nextRunShouldStartEmptyAfterRunThatLeftValues()
{
    QFETCH(QString, scenario);
    const QStringList locksBefore = LockFiles();

    // Given a run that ended without clearing its values
    QVERIFY_CLEAN_EXIT(RunScenario({scenario}));
    QCOMPARE(StoreKeys().size(), 1);

    // When the next run starts, Then it sees none of them, and nothing of the ended run is left
    QVERIFY_CLEAN_EXIT(RunScenario({QStringLiteral("expect-empty")}));
    QCOMPARE(StoreKeys(), QStringList());
    QCOMPARE(LockFiles(), locksBefore);
}

void tst_TemporaryDataManager::concurrentRunsShouldKeepTheirOwnValues()
{
    // Given a first run holding its value for an hour, When a second run starts and writes its own
    QProcess first;
    StartScenario(first, {QStringLiteral("hold"), QStringLiteral("first")});
    QCOMPARE(ReadLine(first), QByteArray("ready"));
    AgeLockFiles();
    QProcess second;
    StartScenario(second, {QStringLiteral("hold"), QStringLiteral("second")});
    QCOMPARE(ReadLine(second), QByteArray("ready"));
    QCOMPARE(StoreKeys().size(), 2);

    // Then the first still reads its value, and its exit leaves the second's in place
    first.write("\n");
    QCOMPARE(ReadLine(first), QByteArray("first"));
    QVERIFY_CLEAN_EXIT(FinishScenario(first));
    QCOMPARE(StoreKeys().size(), 1);

    second.write("\n");
    QCOMPARE(ReadLine(second), QByteArray("second"));
    QVERIFY_CLEAN_EXIT(FinishScenario(second));
    QCOMPARE(StoreKeys(), QStringList());
}

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], kScenarioSwitch) == 0) {
        const QString scenario = QString::fromLocal8Bit(argv[2]);
        const QString argument = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
        // A host without an application object: the store goes only with the static destructors.
        if (scenario == QLatin1String("write-without-application")) {
            Store().SetValue(kAnswerKey, kAnswer);
            return EXIT_SUCCESS;
        }
        QCoreApplication app(argc, argv);
        return PlayScenario(scenario, argument);
    }
    QCoreApplication app(argc, argv);
    tst_TemporaryDataManager test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TemporaryDataManager.moc"
