#include "Widgets/TemporaryDataManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLockFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QVariant>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace {

constexpr const char* kOrganizationName = "_Talvo_TemporaryData_";
constexpr const char* kLockDirectorySuffix = ".locks";
constexpr const char* kLockSuffix = ".lock";

// A run's scope is a top-level group "<pid>-<8 hex digits>": the pid tells runs apart, the random
// part keeps a reused pid from meeting the scope of an earlier run.
QString NewRunScope()
{
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

bool IsRunScope(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d+-[0-9a-f]{8}$"));
    return pattern.match(name).hasMatch();
}

// QSettings treats a key of slashes only as "everything in the group".
bool IsEmptyKey(const QString& key)
{
    return std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c == QLatin1Char('/'); });
}

// The settings of one run's scope, opened for one operation and written back when it ends.
class RunSettings : public QSettings
{
public:
    RunSettings(const QString& organization, const QString& scope)
        : QSettings(organization, QString())
    {
        beginGroup(scope);
    }
};

} // namespace

CTemporaryDataManager::CTemporaryDataManager()
    : m_strOrganizationName(QLatin1String(kOrganizationName))
    , m_strRunScope(NewRunScope())
{
    // The lock comes before the first value, so no other run ever takes this scope for an ended one.
    const QString lockDirectory = LockDirectory();
    QDir().mkpath(lockDirectory);
    m_pRunLock = std::make_unique<QLockFile>(lockDirectory + QLatin1Char('/') + m_strRunScope + QLatin1String(kLockSuffix));
    // The name is the run's own; it fails only in a folder no run can lock in, where no run sweeps either.
    m_pRunLock->tryLock(0);
    Clear();
    RemoveEndedRuns();
    qAddPostRoutine(&ClearRunAtExit);
}

CTemporaryDataManager::CTemporaryDataManager(const CTemporaryDataManager& other)
    : CUiSingleton<CTemporaryDataManager>(other)
    , m_strOrganizationName(other.m_strOrganizationName)
    , m_strRunScope(other.m_strRunScope)
{
}

CTemporaryDataManager::~CTemporaryDataManager()
{
    // Still registered when the process ends without an application object having been destroyed:
    // the routine must not reach this instance after it is gone.
    if (m_pRunLock)
        qRemovePostRoutine(&ClearRunAtExit);
}

CTemporaryDataManager& CTemporaryDataManager::operator=(const CTemporaryDataManager& other)
{
    m_strOrganizationName = other.m_strOrganizationName;
    m_strRunScope = other.m_strRunScope;
    return *this;
}

void CTemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    if (IsEmptyKey(key))
        return;
    RunSettings(m_strOrganizationName, m_strRunScope).setValue(key, value);
}

QVariant CTemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    if (IsEmptyKey(key))
        return defaultValue;
    return RunSettings(m_strOrganizationName, m_strRunScope).value(key, defaultValue);
}

void CTemporaryDataManager::RemoveKey(const QString& key)
{
    if (IsEmptyKey(key))
        return;
    RunSettings(m_strOrganizationName, m_strRunScope).remove(key);
}

void CTemporaryDataManager::Clear()
{
    // QSettings::clear() would wipe the scopes of the other runs as well.
    RunSettings(m_strOrganizationName, m_strRunScope).remove(QString());
}

void CTemporaryDataManager::SetOrganizationName(const QString& name)
{
    m_strOrganizationName = name;
}

void CTemporaryDataManager::RemoveEndedRuns() const
{
    QSettings store(m_strOrganizationName, QString());
    const QDir lockDirectory(LockDirectory());
    // A run that ended may have left its values, its lock file or both.
    QStringList scopes = store.childGroups();
    const QString lockPattern = QLatin1Char('*') + QLatin1String(kLockSuffix);
    const QStringList lockFiles = lockDirectory.entryList({lockPattern}, QDir::Files);
    for (const QString& lockFile : lockFiles)
        scopes.append(lockFile.chopped(int(qstrlen(kLockSuffix))));
    scopes.removeDuplicates();

    for (const QString& scope : qAsConst(scopes)) {
        if (scope == m_strRunScope || !IsRunScope(scope))
            continue;
        QLockFile lock(lockDirectory.filePath(scope + QLatin1String(kLockSuffix)));
        // A live run holds its lock however long it has been running: never judge by age.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            store.remove(scope);
    }
}

QString CTemporaryDataManager::LockDirectory() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + m_strOrganizationName + QLatin1String(kLockDirectorySuffix);
}

void CTemporaryDataManager::ClearRunAtExit()
{
    CTemporaryDataManager& store = Instance();
    store.Clear();
    store.m_pRunLock.reset();
}

} // namespace TalvoGUIToolkit
