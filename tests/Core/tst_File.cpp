/*
 * Tests reading whole files as text and creating directories, against real files in a temporary
 * folder. Before a test function or data row runs, init() replaces that folder, so cases cannot
 * see each other's files. Reading tests capture the log, because a file that fails to open is
 * reported there while the caller just gets empty text. Directory tests compare the returned flag
 * with what is on disk afterwards. The umask and the current directory belong to the whole
 * process, so guards restore them when a test ends.
 */
#include "Core/Dir.h"
#include "Core/File.h"

#include "LogCapture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/stat.h>

using namespace TalvoGUIToolkit;

namespace {

// The check macros return from this helper alone. A failure marks the test as failed, but the
// calling test goes on. The file is closed on return, so the bytes are on disk before the reader
// opens it.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The line the reader logs for a file that does not open, with the error text Qt gives for it.
QString OpenErrorLine(const QString& path)
{
    // Repeats the failing open to obtain the system's own error text, so no wording is fixed here.
    // The file must still be absent when this is called.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    // Passing both values in one arg() call substitutes them together, so a "%2" inside the path
    // would not be replaced.
    return QStringLiteral("[TalvoGUIToolkit::CFile::ReadAll]read error: Unable to open %1: %2[Core\\File(35)]")
        .arg(path, file.errorString());
}

// Makes the process umask known for the life of the guard.
class ScopedUmask
{
public:
    // umask() can be read only by setting it: the call installs the new mask and returns the old
    // one, which is kept for the destructor.
    explicit ScopedUmask(mode_t mask)
        : m_previous(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// Changes the current directory for the life of the guard.
class ScopedCurrentDir
{
public:
    // The old directory is stored by the initialiser, before setCurrent() changes it.
    explicit ScopedCurrentDir(const QString& path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    // Leaves the temporary folder before the next init() deletes it.
    ~ScopedCurrentDir() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// QFile::permissions also reports bits for the current user. This mask drops them, leaving the
// nine rwx bits to compare.
constexpr QFileDevice::Permissions kOwnerGroupOtherBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

} // namespace

class tst_File : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row.
    void init();

    void readAllShouldGiveBytesAsLatin1UpToZero_data();
    void readAllShouldGiveBytesAsLatin1UpToZero();
    void readAllShouldLogAndGiveEmptyForMissingFile();
    void readAllOfListShouldJoinFilesOfFolder_data();
    void readAllOfListShouldJoinFilesOfFolder();
    void readAllOfListShouldSkipAndLogMissingFile();

    void mkDirShouldCreateOneLevelOnly_data();
    void mkDirShouldCreateOneLevelOnly();
    void mkDirShouldKeepUmaskPermissions();
    void mkDirShouldResolveRelativePathFromCurrentDir();
    void mkPathShouldCreateMissingParents_data();
    void mkPathShouldCreateMissingParents();
    void shouldRefuseEmptyPath();

private:
    // Assigning a new folder destroys the previous one together with its contents.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

void tst_File::init()
{
    // A fresh folder holding a directory "existing" and a file "file"
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
    QVERIFY(QDir(m_pDir->path()).mkdir(QStringLiteral("existing")));
    WriteFile(m_pDir->filePath(QStringLiteral("file")), "x");
}

void tst_File::readAllShouldGiveBytesAsLatin1UpToZero_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("line ends kept") << QByteArray("one\r\ntwo\nthree") << QStringLiteral("one\r\ntwo\nthree");
    // The length is given because a plain literal would end at the zero byte. Five bytes go in and
    // "ab" comes out.
    QTest::newRow("stops at zero byte") << QByteArray("ab\0cd", 5) << QStringLiteral("ab");
    QTest::newRow("zero byte first") << QByteArray("\0ab", 3) << QString();
    // Each byte becomes a character: C3 and A9 give two characters, so the result has five instead
    // of the four that UTF-8 decoding would give.
    QTest::newRow("utf-8 not decoded") << QByteArray("caf\xc3\xa9") << QString::fromLatin1("caf\xc3\xa9");
    QTest::newRow("high bytes") << QByteArray("\x80\xff") << QString(QChar(0x80)) + QChar(0xff);
}

void tst_File::readAllShouldGiveBytesAsLatin1UpToZero()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    // Given a file holding the bytes
    const QString path = m_pDir->filePath(QStringLiteral("data.txt"));
    WriteFile(path, bytes);
    // Started after the file is written, so it covers the read alone.
    LogCapture log;

    // When it is read, Then each byte is one character up to the first zero byte, and nothing is logged
    QCOMPARE(CFile::ReadAll(path), expected);
    QCOMPARE(log.Texts(), QStringList());
}

void tst_File::readAllShouldLogAndGiveEmptyForMissingFile()
{
    const QString path = m_pDir->filePath(QStringLiteral("missing.txt"));
    LogCapture log;

    QCOMPARE(CFile::ReadAll(path), QString());

    // Exactly one line is required first, since constFirst() must not be called on an empty list.
    QCOMPARE(log.Lines().size(), 1);
    const LogCapture::Line line = log.Lines().constFirst();
    QCOMPARE(line.level, 3);
    QCOMPARE(line.module, QStringLiteral("Zorvel"));
    QCOMPARE(line.text, OpenErrorLine(path));
}

void tst_File::readAllOfListShouldJoinFilesOfFolder_data()
{
    QTest::addColumn<QString>("folderSuffix");

    QTest::newRow("without trailing slash") << QString();
    QTest::newRow("with trailing slash") << QStringLiteral("/");
}

void tst_File::readAllOfListShouldJoinFilesOfFolder()
{
    QFETCH(QString, folderSuffix);

    // Given three files of one folder
    WriteFile(m_pDir->filePath(QStringLiteral("a.txt")), "A\n");
    WriteFile(m_pDir->filePath(QStringLiteral("b.txt")), "B\n");
    WriteFile(m_pDir->filePath(QStringLiteral("c.txt")), "C\n");
    LogCapture log;

    // When two of them are read, Then their texts are joined in list order
    const QStringList names{QStringLiteral("c.txt"), QStringLiteral("a.txt")};
    // The list decides both order and choice: c comes before a, and b is left out although it
    // exists. Nothing is inserted between the texts; the line ends come from the files.
    QCOMPARE(CFile::ReadAll(names, m_pDir->path() + folderSuffix), QStringLiteral("C\nA\n"));
    // An empty list reads nothing; it does not stand for the whole folder.
    QCOMPARE(CFile::ReadAll(QStringList(), m_pDir->path() + folderSuffix), QString());
    QCOMPARE(log.Texts(), QStringList());
}

void tst_File::readAllOfListShouldSkipAndLogMissingFile()
{
    WriteFile(m_pDir->filePath(QStringLiteral("a.txt")), "A");
    WriteFile(m_pDir->filePath(QStringLiteral("b.txt")), "B");
    LogCapture log;

    const QStringList names{QStringLiteral("a.txt"), QStringLiteral("gone.txt"), QStringLiteral("b.txt")};
    // The missing name is in the middle to show that reading continues after a failure: b is still
    // appended.
    QCOMPARE(CFile::ReadAll(names, m_pDir->path() + QLatin1Char('/')), QStringLiteral("AB"));

    // The logged path is the folder joined to the name with one slash
    QCOMPARE(log.Texts(), QStringList{OpenErrorLine(m_pDir->path() + QStringLiteral("/gone.txt"))});
}

void tst_File::mkDirShouldCreateOneLevelOnly_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("isDirAfter");

    QTest::newRow("new directory") << QStringLiteral("new") << true << true;
    // False here means that nothing was created, not that the directory is absent. MkPath answers
    // true for the same case.
    QTest::newRow("existing directory") << QStringLiteral("existing") << false << true;
    QTest::newRow("missing parent") << QStringLiteral("missing/child") << false << false;
    QTest::newRow("existing file") << QStringLiteral("file") << false << false;
}

void tst_File::mkDirShouldCreateOneLevelOnly()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, expected);
    QFETCH(bool, isDirAfter);

    const QString path = m_pDir->filePath(relativePath);

    QCOMPARE(CDir::MkDir(path), expected);

    QCOMPARE(QFileInfo(path).isDir(), isDirAfter);
    // Holds for all rows, and for "missing/child" it shows that the parent was not created on the
    // way.
    QVERIFY(!QFileInfo::exists(m_pDir->filePath(QStringLiteral("missing"))));
}

void tst_File::shouldRefuseEmptyPath()
{
    QCOMPARE(CDir::MkDir(QString()), false);
    QCOMPARE(CDir::MkPath(QString()), false);
}

void tst_File::mkDirShouldKeepUmaskPermissions()
{
    // Given the usual umask 022
    ScopedUmask umask(022);
    const QString path = m_pDir->filePath(QStringLiteral("created"));

    // Full permissions 0777 with the bits of 022 removed leave 0755.
    QVERIFY(CDir::MkDir(path));

    // Then the directory is rwxr-xr-x: nobody but the owner may write into it
    QCOMPARE(QFile::permissions(path) & kOwnerGroupOtherBits,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                 | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

void tst_File::mkDirShouldResolveRelativePathFromCurrentDir()
{
    ScopedCurrentDir current(m_pDir->path());

    QVERIFY(CDir::MkDir(QStringLiteral("relative")));
    QVERIFY(CDir::MkPath(QStringLiteral("deep/er")));

    // Checked through the temporary folder's own path, so a directory created elsewhere would not
    // pass.
    QVERIFY(QFileInfo(m_pDir->filePath(QStringLiteral("relative"))).isDir());
    QVERIFY(QFileInfo(m_pDir->filePath(QStringLiteral("deep/er"))).isDir());
}

void tst_File::mkPathShouldCreateMissingParents_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("expected");

    QTest::newRow("missing parents") << QStringLiteral("one/two/three") << true;
    QTest::newRow("existing directory") << QStringLiteral("existing") << true;
    QTest::newRow("existing file") << QStringLiteral("file") << false;
    // A path component that is a regular file cannot become a parent, so the call fails.
    QTest::newRow("under a file") << QStringLiteral("file/child") << false;
}

void tst_File::mkPathShouldCreateMissingParents()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, expected);

    const QString path = m_pDir->filePath(relativePath);

    QCOMPARE(CDir::MkPath(path), expected);
    // One column serves both checks: MkPath returns true exactly when the path is a directory
    // afterwards.
    QCOMPARE(QFileInfo(path).isDir(), expected);
}

QTEST_GUILESS_MAIN(tst_File)

#include "tst_File.moc"
