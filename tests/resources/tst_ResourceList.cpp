// The list of host resources in docs/resources.md against the paths the library's sources load, and the
// placeholders in resources/ against that list.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTextStream>
#include <QtGui/QFontDatabase>
#include <QtGui/QImageReader>
#include <QtSvg/QSvgRenderer>
#include <QtTest/QtTest>

#include <utility>

// No regular expressions, not even QDirIterator's name filters: Qt compiles them to machine code that valgrind
// reports as reading uninitialised memory.

namespace {

// The loading animation composes its frame paths from "%1" and the frame number.
constexpr int kAnimationFrames = 8;

const QString kSourceDir = QStringLiteral(TALVO_SOURCE_DIR);
const QString kListFile = QStringLiteral("docs/resources.md");

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QTextStream(&file).readAll();
}

bool IsPathCharacter(QChar c)
{
    return c.isLetterOrNumber() || QStringLiteral("_./%-").contains(c);
}

// The resource paths in a text: ":/" and a letter, up to the first character that no path holds.
QStringList ResourcePathsIn(const QString& text)
{
    QStringList paths;
    for (int at = text.indexOf(QLatin1String(":/")); at >= 0; at = text.indexOf(QLatin1String(":/"), at + 2)) {
        if (at + 2 >= text.size() || !text.at(at + 2).isLetter())
            continue;
        int end = at + 2;
        while (end < text.size() && IsPathCharacter(text.at(end)))
            ++end;
        paths.append(text.mid(at, end - at));
    }
    return paths;
}

// Every resource path written in src/ (string literals, style sheets, forms), each with a file that names it.
QMap<QString, QString> SourcePaths()
{
    QMap<QString, QString> paths;
    static const QStringList sources = {QStringLiteral("cpp"), QStringLiteral("h"), QStringLiteral("ui")};
    QDirIterator files(kSourceDir + QStringLiteral("/src"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!sources.contains(files.fileInfo().suffix()))
            continue;
        const QString shown = QDir(kSourceDir).relativeFilePath(file);
        for (const QString& path : ResourcePathsIn(ReadText(file))) {
            if (!path.contains(QLatin1String("%1"))) {
                paths.insert(path, shown);
                continue;
            }
            for (int frame = 1; frame <= kAnimationFrames; ++frame)
                paths.insert(path.arg(frame), shown);
        }
    }
    return paths;
}

// The paths quoted in the first column of the list's table, in their order (a row may name several).
QStringList ListedPaths()
{
    QStringList paths;
    const QStringList lines = ReadText(kSourceDir + QLatin1Char('/') + kListFile).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('|')))
            continue;
        // Between backticks: every second piece.
        const QStringList pieces = line.section(QLatin1Char('|'), 1, 1).split(QLatin1Char('`'));
        for (int i = 1; i < pieces.size(); i += 2) {
            if (pieces.at(i).startsWith(QLatin1String(":/")))
                paths.append(pieces.at(i));
        }
    }
    return paths;
}

} // namespace

class TestResourceList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldListEveryPathTheSourcesLoad_data();
    void shouldListEveryPathTheSourcesLoad();
    void shouldListOnlyPathsTheSourcesLoad_data();
    void shouldListOnlyPathsTheSourcesLoad();
    void shouldHoldAReadablePlaceholderForEveryListedPath_data();
    void shouldHoldAReadablePlaceholderForEveryListedPath();

private:
    QMap<QString, QString> m_sourcePaths;
    QStringList m_listedPaths;
};

void TestResourceList::initTestCase()
{
    // A wrong source folder or an unreadable table would leave both sides empty and every row absent.
    m_sourcePaths = SourcePaths();
    m_listedPaths = ListedPaths();
    QVERIFY2(!m_sourcePaths.isEmpty(), qPrintable(kSourceDir + QStringLiteral("/src names no resource path")));
    QVERIFY2(!m_listedPaths.isEmpty(), qPrintable(kListFile + QStringLiteral(" lists no resource path")));
    QStringList twice;
    for (const QString& path : std::as_const(m_listedPaths)) {
        if (m_listedPaths.count(path) > 1 && !twice.contains(path))
            twice.append(path);
    }
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("listed more than once: ") + twice.join(QLatin1String(", "))));
}

void TestResourceList::shouldListEveryPathTheSourcesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    for (auto it = m_sourcePaths.cbegin(); it != m_sourcePaths.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestResourceList::shouldListEveryPathTheSourcesLoad()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    QVERIFY2(m_listedPaths.contains(path),
        qPrintable(QStringLiteral("%1 loads %2, which %3 does not list").arg(source, path, kListFile)));
}

void TestResourceList::shouldListOnlyPathsTheSourcesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : std::as_const(m_listedPaths))
        QTest::newRow(qPrintable(path)) << path;
}

void TestResourceList::shouldListOnlyPathsTheSourcesLoad()
{
    QFETCH(QString, path);
    QVERIFY2(m_sourcePaths.contains(path),
        qPrintable(QStringLiteral("%1 lists %2, which no file in src/ loads").arg(kListFile, path)));
}

void TestResourceList::shouldHoldAReadablePlaceholderForEveryListedPath_data()
{
    shouldListOnlyPathsTheSourcesLoad_data();
}

void TestResourceList::shouldHoldAReadablePlaceholderForEveryListedPath()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is not in resources/resources.qrc")));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        QVERIFY2(QSvgRenderer(path).isValid(), qPrintable(path + QStringLiteral(" is no valid SVG")));
    } else if (suffix == QLatin1String("png") || suffix == QLatin1String("gif")) {
        QImageReader reader(path);
        QVERIFY2(!reader.read().isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    } else if (suffix == QLatin1String("ttf")) {
        const int font = QFontDatabase::addApplicationFont(path);
        QVERIFY2(font != -1, qPrintable(path + QStringLiteral(" is no font")));
        QVERIFY(!QFontDatabase::applicationFontFamilies(font).isEmpty());
        QFontDatabase::removeApplicationFont(font);
    } else {
        QFAIL(qPrintable(path + QStringLiteral(": no reader checks a .") + suffix + QStringLiteral(" file")));
    }
}

QTEST_MAIN(TestResourceList)
#include "tst_ResourceList.moc"
