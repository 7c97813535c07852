/*
 * Drives a CConfigurableLayoutWidget the way a user and a caller would, with mouse events sent
 * through its window and calls such as SetParam, MoveBack and Save, and judges the outcome mainly
 * by the XML file it writes. A test copies a fixture into a temporary folder that init() renews,
 * loads one layout by its type, edits it, and compares the saved grid with the compact text built
 * by FileGrid. Signal spies follow the edited state: true after a merge, false after loading,
 * resizing, saving or undoing back to the loaded state. Since a save emits that signal too,
 * emissions are counted before SavedGrid is called.
 */
#include "WidgetLayout/ConfigurableLayoutWidget.h"

#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "WidgetLayout/LayoutXmlReader_p.h"

#include "ScopedFileSizeLimit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtXml/QDomDocument>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// 302 pixels give three cells of 100 and the one-pixel border on each side.
constexpr int kSide = 302;
// These numbers must match the Type values in the fixtures; they are cast to SplitType when a
// layout is loaded.
constexpr int kNineUnits = 201;
constexpr int kWideTopLeft = 202;
constexpr int kBigBottomRight = 203;
constexpr int kSingle = 1;
constexpr int kGb2312Layout = 204;
const QString kLayoutsFixture = QStringLiteral("EditorLayouts.xml");
const QString kGb2312Fixture = QStringLiteral("EditorGb2312.xml");
// Expected grids use the notation of FileGrid, with rows and columns counted from 0.
const QString kNineUnitsGrid = QStringLiteral("0,0 0,1 0,2 1,0 1,1 1,2 2,0 2,1 2,2");
// The block at 1,1 covers (1,1), (1,2), (2,1) and (2,2), so 2,0 is the last item and the grid has
// six items instead of nine.
const QString kBigBottomRightGrid = QStringLiteral("0,0 0,1 0,2 1,0 1,1:2x2 2,0");
// Spelled as UTF-8 bytes, so the name does not depend on the encoding the compiler assumes for
// this source.
const QString kChineseName = QString::fromUtf8("\xe5\xb8\x83\xe5\xb1\x80\xe4\xb8\x80");

// Row comes first, the reverse of the x, y order of QPoint; Merge() does the swap.
struct Cell
{
    int row;
    int column;
};
using Merges = QVector<QPair<Cell, Cell>>;

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The layout as its file holds it, read the way the managers read it: "r,c" for a unit cell,
// "r,c:RSxCS" for a block, in id order.
QString FileGrid(const QString& path, int type)
{
    // Failures come back as texts that match no expected grid, so a QCOMPARE on the result shows
    // the reason in its output.
    CLayoutConfigTable table;
    if (!LayoutXml::ReadLayoutFile(path, &table))
        return QStringLiteral("unreadable");
    CLayoutElementConfig* config = table.GetConfig(type);
    if (!config)
        return QStringLiteral("missing");
    QStringList cells;
    // Ids have to run from 0 to Size() - 1 without a gap; the first one missing ends the text with
    // its number.
    for (int id = 0; id < config->Size(); ++id) {
        const struLayoutElementData* item = config->GetElementItem(static_cast<unsigned int>(id));
        if (!item)
            return QStringLiteral("no id %1").arg(id);
        QString cell = QStringLiteral("%1,%2").arg(item->row).arg(item->column);
        // The suffix is added as soon as one span differs from 1, so a cell two columns wide at
        // the origin reads "0,0:1x2" and a unit cell just "0,0".
        if (item->rowSpan != 1 || item->columnSpan != 1)
            cell += QStringLiteral(":%1x%2").arg(item->rowSpan).arg(item->columnSpan);
        cells << cell;
    }
    return cells.join(QLatin1Char(' '));
}

// The text of the first `tag` of the layout named `name`.
QString FileField(const QString& path, const QString& name, const QString& tag)
{
    QFile file(path);
    QDomDocument document;
    // The document is parsed from the device, not from a decoded string, so the encoding named in
    // the XML declaration is honoured.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QStringLiteral("unreadable");
    for (QDomElement layout = document.documentElement().firstChildElement(QStringLiteral("ElementConfig"));
         !layout.isNull(); layout = layout.nextSiblingElement(QStringLiteral("ElementConfig"))) {
        // The first layout with this name wins. If it lacks the tag, the null element gives an
        // empty text, which differs from the "missing" returned for an unknown name.
        if (layout.firstChildElement(QStringLiteral("Name")).text() == name)
            return layout.firstChildElement(tag).text();
    }
    return QStringLiteral("missing");
}

// A Qt message handler is a plain function without a user pointer, so the collected texts have to
// live outside the test object.
QStringList g_messages;

// Severity and context are dropped; only the text is compared.
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

} // namespace

// QFETCH and addColumn carry the drags in a QVariant, which needs the type known to the meta-type
// system. The macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Merges)

class tst_ConfigurableLayoutWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // a file saved by another.
    void init();
    void initShouldRefuseAnEmptyPathAndKeepTheFile();
    void getLayoutConfigsShouldAppendInSplitTypeOrder();
    void loadShouldBuildTheGridOfTheLayout_data();
    void loadShouldBuildTheGridOfTheLayout();
    void blockShouldBeDrawnRedOverGreyCells();
    void hoverShouldOutlineTheBlockUnderThePointer();
    void releaseInThePressedCellShouldMergeNothing();
    void dragShouldMergeTheRangeIntoOneBlock_data();
    void dragShouldMergeTheRangeIntoOneBlock();
    void releaseInTheMarginShouldUseTheLastPointInside();
    void secondButtonReleaseShouldNotMergeAgain();
    void moveBackAfterLoadingShouldSplitTheBlockSilently();
    void moveBackOfTheOnlyMergeShouldReportTheSavedState();
    void moveBackShouldRestoreTheBlocksTheMergeAbsorbed_data();
    void moveBackShouldRestoreTheBlocksTheMergeAbsorbed();
    void setParamShouldResizeTheGrid_data();
    void setParamShouldResizeTheGrid();
    void setParamShouldForgetTheMergeHistory();
    void saveShouldWriteTheEditedGridAndReloadIt();
    void saveShouldKeepTheEncodingOfTheFile();
    void failedSaveShouldKeepTheFileAndEmitNothing_data();
    void failedSaveShouldKeepTheFileAndEmitNothing();
    void moveTraceShouldBeOffByDefault();

private:
    // A copy of the fixture in a fresh folder, so that saving leaves the original alone.
    QString Fixture(const QString& name, const QString& folder = QString());
    // A shown editor of `size` with the layout `type` of `path` loaded.
    std::unique_ptr<CConfigurableLayoutWidget> ShownEditor(const QString& path, int type,
                                                           const QSize& size = QSize(kSide, kSide));
    // The editor's grid as saving writes it.
    QString SavedGrid(CConfigurableLayoutWidget& editor, const QString& path, int type);
    // Presses in one cell, moves to another and releases there, through the window.
    void Drag(CConfigurableLayoutWidget& editor, const QPoint& from, const QPoint& to);
    // Performs the drags in the given order, so a later merge can take in blocks made by an
    // earlier one.
    void Merge(CConfigurableLayoutWidget& editor, const Merges& merges);

    // Owns the folder of the current test; the folder is removed when the pointer is replaced or
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ConfigurableLayoutWidget::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_ConfigurableLayoutWidget::Fixture(const QString& name, const QString& folder)
{
    const QString source = QFINDTESTDATA(QStringLiteral("data/") + name);
    // With the folder "layouts" the copy lands in layouts/EditorLayouts.xml below the temporary
    // folder. QFile::copy creates no folders, hence the mkpath before it.
    const QString target = QDir(m_dir->path()).filePath(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
    if (!folder.isEmpty())
        QDir(m_dir->path()).mkpath(folder);
    // QFile::copy does not overwrite, so asking for the same name and folder twice in one test
    // ends here. QVERIFY cannot be used because it returns without a value, so a failure stops the
    // program.
    if (source.isEmpty() || !QFile::copy(source, target))
        qFatal("cannot copy the fixture %s", qPrintable(name));
    return target;
}

// Signals emitted while the layout loads are gone before the caller can attach a spy. A test that
// needs them has to load the layout again or set up the editor itself.
std::unique_ptr<CConfigurableLayoutWidget> tst_ConfigurableLayoutWidget::ShownEditor(const QString& path, int type,
                                                                                      const QSize& size)
{
    auto editor = std::make_unique<CConfigurableLayoutWidget>();
    // The fixed size ties pixels to cells, which the coordinates in the tests rely on.
    editor->setFixedSize(size);
    editor->show();
    // The window has to be exposed before events are sent to it, and the file has to be set before
    // a layout can be loaded from it.
    if (!QTest::qWaitForWindowExposed(editor.get()) || !editor->Init(path))
        qFatal("editor not ready");
    editor->LoadLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(type));
    return editor;
}

// Saving is a side effect here: the file at `path` is overwritten, and it must be the file the
// editor was initialised with.
QString tst_ConfigurableLayoutWidget::SavedGrid(CConfigurableLayoutWidget& editor, const QString& path, int type)
{
    if (!editor.Save())
        return QStringLiteral("not saved");
    return FileGrid(path, type);
}

void tst_ConfigurableLayoutWidget::Drag(CConfigurableLayoutWidget& editor, const QPoint& from, const QPoint& to)
{
    // Events go to the native window, which exists only after show(). The editor is the top-level
    // widget, so window coordinates are also its own.
    QWindow* window = editor.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // The move is a separate event because the editor follows the pointer between press and
    // release.
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
}

// Cell centres on a 3 x 3 grid of 100-pixel cells.
void tst_ConfigurableLayoutWidget::Merge(CConfigurableLayoutWidget& editor, const Merges& merges)
{
    // The column gives x and the row gives y: cell (2, 1) becomes the point (151, 251), which is
    // the border of 1 plus whole cells plus half a cell. Other grid sizes need their own points.
    const auto centre = [](const Cell& cell) { return QPoint(cell.column * 100 + 51, cell.row * 100 + 51); };
    for (const auto& merge : merges)
        Drag(editor, centre(merge.first), centre(merge.second));
}

void tst_ConfigurableLayoutWidget::initShouldRefuseAnEmptyPathAndKeepTheFile()
{
    const QString path = Fixture(kLayoutsFixture);
    CConfigurableLayoutWidget editor;
    // A missing file is refused as well, and that failure does not stop the next Init from
    // succeeding.
    QVERIFY(!editor.Init(QDir(m_dir->path()).filePath(QStringLiteral("absent.xml"))));
    QVERIFY(editor.Init(path));

    // When: an empty path
    QVERIFY(!editor.Init(QString()));

    // Then: the layouts still come from the file given before
    QSignalSpy selected(&editor, &CConfigurableLayoutWidget::SignalSelectIndex);
    editor.LoadLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(kWideTopLeft));
    // The wide layout has two rows and three columns, and the signal carries the last index of
    // each: 1 and 2. Its arrival shows that the layout was found in the earlier file.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0), (QVariantList{1, 2}));
}

void tst_ConfigurableLayoutWidget::getLayoutConfigsShouldAppendInSplitTypeOrder()
{
    CConfigurableLayoutWidget editor;
    // The entry already present checks that the list is appended to and not cleared, both before a
    // file is set, when nothing is added, and after.
    QVector<LayoutConfigStruct> configs{{QStringLiteral("kept"), 7}};
    editor.GetLayoutConfigs(configs);
    QCOMPARE(configs.size(), 1);

    QVERIFY(editor.Init(Fixture(kLayoutsFixture)));
    editor.GetLayoutConfigs(configs);
    QStringList listed;
    for (const LayoutConfigStruct& config : qAsConst(configs))
        listed << QStringLiteral("%1 %2").arg(config.type).arg(config.name);
    // The kept entry stays in front although its type 7 is greater than 1: only the appended part
    // is ordered by type.
    QCOMPARE(listed, (QStringList{QStringLiteral("7 kept"), QStringLiteral("1 Single"),
                                  QStringLiteral("201 Nine units"), QStringLiteral("202 Wide top left"),
                                  QStringLiteral("203 Big bottom right")}));
}

void tst_ConfigurableLayoutWidget::loadShouldBuildTheGridOfTheLayout_data()
{
    QTest::addColumn<int>("type");
    // The expected arguments are rows minus one and columns minus one, so a 3 x 3 grid gives 2, 2
    // and a single cell 0, 0.
    QTest::addColumn<QVariantList>("selectIndex");
    QTest::addColumn<QString>("grid");

    QTest::newRow("three by three units") << kNineUnits << QVariantList{2, 2} << kNineUnitsGrid;
    QTest::newRow("two by three with a wide cell")
        << kWideTopLeft << QVariantList{1, 2} << QStringLiteral("0,0:1x2 0,2 1,0 1,1 1,2");
    QTest::newRow("cells stored out of id order") << kBigBottomRight << QVariantList{2, 2} << kBigBottomRightGrid;
    QTest::newRow("one cell") << kSingle << QVariantList{0, 0} << QStringLiteral("0,0");
}

void tst_ConfigurableLayoutWidget::loadShouldBuildTheGridOfTheLayout()
{
    QFETCH(int, type);
    QFETCH(QVariantList, selectIndex);
    QFETCH(QString, grid);

    const QString path = Fixture(kLayoutsFixture);
    CConfigurableLayoutWidget editor;
    editor.setFixedSize(kSide, kSide);
    QVERIFY(editor.Init(path));
    // Both spies are attached before loading, since the load itself emits the signals.
    QSignalSpy selected(&editor, &CConfigurableLayoutWidget::SignalSelectIndex);
    QSignalSpy state(&editor, &CConfigurableLayoutWidget::SignalStateChanged);

    editor.LoadLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(type));

    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0), selectIndex);
    // The number of state signals is left open; at least one must come, and none may report an
    // edit.
    QVERIFY(!state.isEmpty());
    for (const QVariantList& emitted : qAsConst(state))
        QCOMPARE(emitted.at(0).toBool(), false);
    // Saving right after loading must give back the same grid, so this covers reading and writing
    // together.
    QCOMPARE(SavedGrid(editor, path, type), grid);
}

void tst_ConfigurableLayoutWidget::blockShouldBeDrawnRedOverGreyCells()
{
    // Given: cells of 100 x 100, the block covering (0, 0) and (0, 1)
    const auto editor = ShownEditor(Fixture(kLayoutsFixture), kWideTopLeft, QSize(kSide, 202));
    // A height of 202 is two rows of 100 plus the border on both sides, which keeps the cells
    // square for this layout of two rows.
    const QImage image = editor->grab().toImage();

    // Then: its outline is red and the line between its cells grey
    QCOMPARE(image.pixelColor(150, 1), QColor(255, 0, 0));
    // The point (150, 1) lies on the top edge of the block and (1, 50) on its left edge.
    QCOMPARE(image.pixelColor(1, 50), QColor(255, 0, 0));
    bool grey = false;
    // The line at x = 101 separates the two cells inside the block. The scan leaves out its ends,
    // where it meets the red outline at y = 1 and y = 101.
    for (int y = 5; y < 95; ++y) {
        const QColor color = image.pixelColor(101, y);
        QVERIFY2(color != QColor(255, 0, 0), qPrintable(QStringLiteral("red at y %1").arg(y)));
        grey = grey || color == QColor(Qt::darkGray);
    }
    // One grey pixel is enough; it shows that the inner line is drawn and not just free of red.
    QVERIFY(grey);
    // and a unit cell has no red outline
    QCOMPARE(image.pixelColor(250, 101) == QColor(255, 0, 0), false);
}

void tst_ConfigurableLayoutWidget::hoverShouldOutlineTheBlockUnderThePointer()
{
    const auto editor = ShownEditor(Fixture(kLayoutsFixture), kBigBottomRight);
    // The block starts at cell (1, 1), so its top edge runs along y = 101 and x = 200 is about its
    // middle.
    const QPoint blockEdge(200, 101);
    QCOMPARE(editor->grab().toImage().pixelColor(blockEdge), QColor(255, 0, 0));

    // The pointer is in cell (2, 2), not in the top left cell of the block, so the whole block has
    // to react to a cell it covers.
    QTest::mouseMove(editor->windowHandle(), QPoint(250, 250));
    QCOMPARE(editor->grab().toImage().pixelColor(blockEdge), QColor(0, 0, 255));

    // Over a unit cell nothing is outlined
    QTest::mouseMove(editor->windowHandle(), QPoint(51, 51));
    QCOMPARE(editor->grab().toImage().pixelColor(blockEdge), QColor(255, 0, 0));

    // The outline is brought back first, so that the leave event has something to clear.
    QTest::mouseMove(editor->windowHandle(), QPoint(250, 250));
    QEvent leave(QEvent::Leave);
    // sendEvent delivers the event before it returns, so the next grab already shows its effect.
    QCoreApplication::sendEvent(editor.get(), &leave);
    QCOMPARE(editor->grab().toImage().pixelColor(blockEdge), QColor(255, 0, 0));
}

void tst_ConfigurableLayoutWidget::releaseInThePressedCellShouldMergeNothing()
{
    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kNineUnits);
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    // Both points lie between 1 and 100 on each axis, so the pointer moves but stays in cell (0,
    // 0).
    Drag(*editor, QPoint(30, 30), QPoint(80, 90));

    QCOMPARE(state.count(), 0);
    QCOMPARE(SavedGrid(*editor, path, kNineUnits), kNineUnitsGrid);
}

void tst_ConfigurableLayoutWidget::dragShouldMergeTheRangeIntoOneBlock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Merges>("merges");
    QTest::addColumn<QString>("grid");

    // Four of the nine cells become one item, leaving 9 - 4 + 1 = 6. Ids follow the top left
    // corners row by row.
    QTest::newRow("top left two by two")
        << kNineUnits << Merges{{{0, 0}, {1, 1}}} << QStringLiteral("0,0:2x2 0,2 1,2 2,0 2,1 2,2");
    QTest::newRow("dragged backwards")
        << kNineUnits << Merges{{{1, 1}, {0, 0}}} << QStringLiteral("0,0:2x2 0,2 1,2 2,0 2,1 2,2");
    QTest::newRow("along the last row") << kNineUnits << Merges{{{2, 0}, {2, 2}}}
                                        << QStringLiteral("0,0 0,1 0,2 1,0 1,1 1,2 2,0:1x3");
    // The block is split; its cells outside the range stay as unit cells.
    QTest::newRow("over part of a block") << kBigBottomRight << Merges{{{0, 0}, {1, 1}}}
                                          << QStringLiteral("0,0:2x2 0,2 1,2 2,0 2,1 2,2");
    // The block is split by a drag that starts in it: (1,1) and (1,2) return as unit cells while
    // row 2 becomes one block of three.
    QTest::newRow("from inside a block") << kBigBottomRight << Merges{{{2, 2}, {2, 0}}}
                                         << QStringLiteral("0,0 0,1 0,2 1,0 1,1 1,2 2,0:1x3");
}

void tst_ConfigurableLayoutWidget::dragShouldMergeTheRangeIntoOneBlock()
{
    QFETCH(int, type);
    QFETCH(Merges, merges);
    QFETCH(QString, grid);

    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, type);
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    Merge(*editor, merges);

    // One merge reports exactly once, even when it also splits an existing block.
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QCOMPARE(SavedGrid(*editor, path, type), grid);
}

void tst_ConfigurableLayoutWidget::releaseInTheMarginShouldUseTheLastPointInside()
{
    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kNineUnits);
    QWindow* window = editor->windowHandle();

    // When: the pointer goes on from cell (1, 1) into the last 20 pixels, over cell (2, 2)
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(51, 51));
    QTest::mouseMove(window, QPoint(151, 151));
    // The point (292, 292) is still inside the cell at (2, 2), which ends at 301, but beyond 282,
    // where the last 20 pixels begin. The editor therefore keeps (151, 151) as the end of the
    // drag.
    QTest::mouseMove(window, QPoint(kSide - 10, kSide - 10));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(kSide - 10, kSide - 10));

    // Then: the merge ends at (1, 1)
    QCOMPARE(SavedGrid(*editor, path, kNineUnits), QStringLiteral("0,0:2x2 0,2 1,2 2,0 2,1 2,2"));
}

void tst_ConfigurableLayoutWidget::secondButtonReleaseShouldNotMergeAgain()
{
    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kNineUnits);
    QWindow* window = editor->windowHandle();
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    // When: both buttons go down in (0, 0) and come up after a move to (1, 1)
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(51, 51));
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, QPoint(51, 51));
    QTest::mouseMove(window, QPoint(151, 151));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(151, 151));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(151, 151));

    // Then: one merge, which one undo takes back
    QCOMPARE(state.count(), 1);
    // A second history entry would show up here, because one step back would then not be enough to
    // reach the unit cells.
    editor->MoveBack();
    QCOMPARE(SavedGrid(*editor, path, kNineUnits), kNineUnitsGrid);
}

void tst_ConfigurableLayoutWidget::moveBackAfterLoadingShouldSplitTheBlockSilently()
{
    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kBigBottomRight);
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    // A block read from the file counts as a history entry, so it can be undone although nobody
    // merged it in this session.
    editor->MoveBack();

    // The history is now shorter than when loaded: not the saved state, so nothing is reported.
    QCOMPARE(state.count(), 0);
    QCOMPARE(SavedGrid(*editor, path, kBigBottomRight), kNineUnitsGrid);
}

void tst_ConfigurableLayoutWidget::moveBackOfTheOnlyMergeShouldReportTheSavedState()
{
    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kNineUnits);
    Merge(*editor, Merges{{{0, 1}, {2, 2}}});
    // The spy is attached after the merge, so it sees only what the undo emits.
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    // The history returns to the length it had after loading, which counts as the saved state and
    // is reported as false.
    editor->MoveBack();

    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), false);
    // Saving emits the state signal too, which is why the spy is cleared before the next count.
    QCOMPARE(SavedGrid(*editor, path, kNineUnits), kNineUnitsGrid);

    // An empty history has nothing to undo.
    state.clear();
    editor->MoveBack();
    QCOMPARE(state.count(), 0);
}

void tst_ConfigurableLayoutWidget::moveBackShouldRestoreTheBlocksTheMergeAbsorbed_data()
{
    QTest::addColumn<Merges>("merges");
    QTest::addColumn<QString>("grid");

    // The second merge splits the first block; undoing it brings that block back in place of
    // its unit cells.
    QTest::newRow("block the undone merge took in")
        << Merges{{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}} << QStringLiteral("0,0:1x2 0,2 1,0 1,1 1,2 2,0 2,1 2,2");
    // The first block went into the second, which the undone third took in: only the second
    // comes back, the first stays absorbed.
    QTest::newRow("block a merge still standing took in")
        << Merges{{{0, 0}, {0, 1}}, {{0, 1}, {1, 1}}, {{1, 0}, {1, 1}}}
        << QStringLiteral("0,0 0,1:2x1 0,2 1,0 1,2 2,0 2,1 2,2");
}

void tst_ConfigurableLayoutWidget::moveBackShouldRestoreTheBlocksTheMergeAbsorbed()
{
    QFETCH(Merges, merges);
    QFETCH(QString, grid);

    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kNineUnits);
    Merge(*editor, merges);

    // However many merges a row makes, only the last is undone. In the second row that returns the
    // block of (0,1) and (1,1), while (0,0) remains a unit cell.
    editor->MoveBack();

    QCOMPARE(SavedGrid(*editor, path, kNineUnits), grid);
}

void tst_ConfigurableLayoutWidget::setParamShouldResizeTheGrid_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("grid");

    // A refused size leaves the grid as it was and emits nothing.
    QTest::newRow("no rows") << kNineUnits << 0 << 3 << false << kNineUnitsGrid;
    QTest::newRow("more columns than a layout holds") << kNineUnits << 3 << 9 << false << kNineUnitsGrid;
    // The size already in use is accepted too: it reports once and keeps the block.
    QTest::newRow("same size") << kBigBottomRight << 3 << 3 << true << kBigBottomRightGrid;
    // The block spans rows 1 and 2; with only rows 0 and 1 left its row span drops to 1, giving
    // 1x2.
    QTest::newRow("fewer rows cut the block")
        << kBigBottomRight << 2 << 3 << true << QStringLiteral("0,0 0,1 0,2 1,0 1,1:1x2");
    // Cut in both directions, the block shrinks to one cell and is written without a span.
    QTest::newRow("fewer rows and columns cut both spans")
        << kBigBottomRight << 2 << 2 << true << QStringLiteral("0,0 0,1 1,0 1,1");
    // Twelve cells with one block of two make eleven items; the added row and column are filled
    // with unit cells.
    QTest::newRow("more rows and columns fill the corner")
        << kWideTopLeft << 3 << 4 << true << QStringLiteral("0,0:1x2 0,2 0,3 1,0 1,1 1,2 1,3 2,0 2,1 2,2 2,3");
    // The wide cell needs columns 0 and 1 only, so it survives the loss of column 2.
    QTest::newRow("more rows, fewer columns")
        << kWideTopLeft << 3 << 2 << true << QStringLiteral("0,0:1x2 1,0 1,1 2,0 2,1");
    // The block starts in row 1, which no longer exists, so it disappears whole, while 0,3 is
    // added.
    QTest::newRow("fewer rows, more columns")
        << kBigBottomRight << 1 << 4 << true << QStringLiteral("0,0 0,1 0,2 0,3");
}

void tst_ConfigurableLayoutWidget::setParamShouldResizeTheGrid()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, applied);
    QFETCH(QString, grid);

    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, type);
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    editor->SetParam(rows, columns);

    QCOMPARE(state.count(), applied ? 1 : 0);
    if (applied)
        QCOMPARE(state.at(0).at(0).toBool(), false);
    QCOMPARE(SavedGrid(*editor, path, type), grid);
}

void tst_ConfigurableLayoutWidget::setParamShouldForgetTheMergeHistory()
{
    const QString path = Fixture(kLayoutsFixture);
    const auto editor = ShownEditor(path, kNineUnits);
    Merge(*editor, Merges{{{0, 0}, {1, 1}}});

    // The size does not change, yet the call empties the history. The following MoveBack has
    // nothing to undo and the block stays.
    editor->SetParam(3, 3);
    editor->MoveBack();

    QCOMPARE(SavedGrid(*editor, path, kNineUnits), QStringLiteral("0,0:2x2 0,2 1,2 2,0 2,1 2,2"));
}

void tst_ConfigurableLayoutWidget::saveShouldWriteTheEditedGridAndReloadIt()
{
    const QString path = Fixture(kLayoutsFixture);
    const QString nine = QStringLiteral("Nine units");
    const auto editor = ShownEditor(path, kNineUnits);
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    // Given: a 4 x 4 grid of unit cells
    editor->SetParam(4, 4);
    // Resizing has already emitted once; clearing leaves only the signal of the save to count.
    state.clear();
    QVERIFY(editor->Save());
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), false);
    // WndSize holds the number of items, not of cells: 16 for the unit grid and 16 - 4 + 1 = 13
    // after the merge below.
    QCOMPARE(FileField(path, nine, QStringLiteral("WndSize")), QStringLiteral("16"));
    QCOMPARE(FileField(path, nine, QStringLiteral("RowStretch")), QStringLiteral("1,1,1,1"));
    QCOMPARE(FileField(path, nine, QStringLiteral("ColumnStretch")), QStringLiteral("1,1,1,1"));

    // When: a block is merged and the grid saved
    const QPoint firstCell(38, 38);
    // Four cells share 300 pixels, so each is 75 wide: the first centre is near 1 + 37 = 38 and
    // the next at 38 + 75 = 113.
    const QPoint secondCell(113, 113);
    Drag(*editor, firstCell, secondCell);
    QVERIFY(editor->Save());

    // Then: the file holds the grid, and the rest of the file is as it was
    const QString grid = QStringLiteral("0,0:2x2 0,2 0,3 1,2 1,3 2,0 2,1 2,2 2,3 3,0 3,1 3,2 3,3");
    QCOMPARE(FileGrid(path, kNineUnits), grid);
    QCOMPARE(FileField(path, nine, QStringLiteral("WndSize")), QStringLiteral("13"));
    QCOMPARE(FileField(path, nine, QStringLiteral("Type")), QStringLiteral("201"));
    QCOMPARE(FileField(path, nine, QStringLiteral("Version")), QStringLiteral("1.3"));
    const QString original = QFINDTESTDATA(QStringLiteral("data/") + kLayoutsFixture);
    // The other layouts are compared with the untouched fixture, since saving rewrites the whole
    // file.
    for (int other : {kSingle, kWideTopLeft, kBigBottomRight})
        QCOMPARE(FileGrid(path, other), FileGrid(original, other));
    QVERIFY(ReadAll(path).contains("<!-- Layouts of the custom-layout editor test -->"));

    // and a new editor shows it with the block as a block
    const auto reloaded = ShownEditor(path, kNineUnits);
    QSignalSpy selected(reloaded.get(), &CConfigurableLayoutWidget::SignalSelectIndex);
    // ShownEditor loaded the layout before the spy existed, so it is loaded once more to catch the
    // indexes, 3 and 3 for a 4 x 4 grid.
    reloaded->LoadLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(kNineUnits));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0), (QVariantList{3, 3}));
    QCOMPARE(SavedGrid(*reloaded, path, kNineUnits), grid);
    reloaded->MoveBack();
    // Undoing the loaded block leaves 16 unit cells, which are joined by 15 spaces.
    QCOMPARE(SavedGrid(*reloaded, path, kNineUnits).count(QLatin1Char(' ')), 15);
}

void tst_ConfigurableLayoutWidget::saveShouldKeepTheEncodingOfTheFile()
{
    const QString path = Fixture(kGb2312Fixture);
    const auto editor = ShownEditor(path, kGb2312Layout);
    editor->SetParam(2, 3);

    QVERIFY(editor->Save());

    // The raw bytes are examined because a parser would hide the encoding. In the pattern below,
    // the dots around the values accept either kind of quote.
    const QByteArray bytes = ReadAll(path);
    // The declaration stays; the DOM writes it with single quotes.
    QVERIFY(QRegularExpression(QStringLiteral("^<\\?xml version=.1\\.0. encoding=.GB2312.\\?>"))
                .match(QString::fromLatin1(bytes.left(64)))
                .hasMatch());
    QTextCodec* gb2312 = QTextCodec::codecForName("GB2312");
    // codecForName returns null when the codec is not available, so this is checked before its
    // use.
    QVERIFY(gb2312);
    QVERIFY(bytes.contains(gb2312->fromUnicode(kChineseName)));
    // UTF-8 text under a GB2312 declaration would be misread later, so the name must not occur in
    // that form.
    QVERIFY(!bytes.contains(kChineseName.toUtf8()));
    QCOMPARE(FileGrid(path, kGb2312Layout), QStringLiteral("0,0 0,1 0,2 1,0 1,1 1,2"));
    QVector<LayoutConfigStruct> configs;
    editor->GetLayoutConfigs(configs);
    QCOMPARE(configs.size(), 1);
    QCOMPARE(configs.at(0).name, kChineseName);
}

void tst_ConfigurableLayoutWidget::failedSaveShouldKeepTheFileAndEmitNothing_data()
{
    QTest::addColumn<QString>("failure");
    // The text is both the row name and the switch in the test. Any value other than the first two
    // falls into the last branch, so a new failure needs a branch of its own.
    QTest::newRow("disk full") << QStringLiteral("disk full");
    QTest::newRow("folder replaced by a file") << QStringLiteral("folder replaced by a file");
    QTest::newRow("layout renamed in the file") << QStringLiteral("layout renamed in the file");
}

void tst_ConfigurableLayoutWidget::failedSaveShouldKeepTheFileAndEmitNothing()
{
    QFETCH(QString, failure);

    const QString folder = QStringLiteral("layouts");
    // Not const, because one of the failures moves the file. The subfolder exists so that it can
    // be renamed without touching the temporary folder itself.
    QString path = Fixture(kLayoutsFixture, folder);
    const auto editor = ShownEditor(path, kNineUnits);
    Merge(*editor, Merges{{{0, 0}, {1, 1}}});
    QSignalSpy state(editor.get(), &CConfigurableLayoutWidget::SignalStateChanged);

    std::unique_ptr<ScopedFileSizeLimit> limit;
    if (failure == QLatin1String("disk full")) {
        // The limit is set only after the fixture has been copied. It is held by a pointer so that
        // it can outlast this branch and still be lifted right after the save.
        limit = std::make_unique<ScopedFileSizeLimit>(64);
    } else if (failure == QLatin1String("folder replaced by a file")) {
        QDir dir(m_dir->path());
        // A plain file takes the name of the folder, so the path the editor knows no longer leads
        // anywhere, even for a process that ignores permissions.
        QVERIFY(dir.rename(folder, folder + QStringLiteral(".moved")));
        QFile blocker(dir.filePath(folder));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The checks below follow the file to its new place.
        path = dir.filePath(folder + QStringLiteral(".moved/") + kLayoutsFixture);
    } else {
        // The editor still knows the layout as "Nine units" and can no longer find it in the file.
        QByteArray renamed = ReadAll(path).replace("<Name>Nine units</Name>", "<Name>Renamed</Name>");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(renamed);
        file.close();
        // ignoreMessage also makes the test fail if this exact warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Layout \"Nine units\" is no longer in %1; "
                                                                     "nothing saved")
                                                          .arg(path)));
    }
    // Taken after the failure is set up, since the renaming branch changes the content itself.
    const QByteArray before = ReadAll(path);

    QVERIFY(!editor->Save());
    limit.reset();

    QCOMPARE(state.count(), 0);
    QCOMPARE(ReadAll(path), before);
    // The fixture must be the only file left in its folder, so a partly written or temporary file
    // would be noticed.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{kLayoutsFixture});
}

void tst_ConfigurableLayoutWidget::moveTraceShouldBeOffByDefault()
{
    const auto editor = ShownEditor(Fixture(kLayoutsFixture), kNineUnits);
    g_messages.clear();
    // The handler applies to the whole process. It is put back before the comparisons, because a
    // failing QCOMPARE returns at once.
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);

    Drag(*editor, QPoint(51, 51), QPoint(151, 151));
    // Kept as a copy, because the second drag goes on filling the same list.
    const QStringList byDefault = g_messages;
    QLoggingCategory::setFilterRules(QStringLiteral("talvo.widgetlayout.editor.debug=true"));
    // The end point differs from that of the first drag, so the one expected text can only come
    // from this move; press and release add none.
    Drag(*editor, QPoint(51, 251), QPoint(151, 252));
    // Filter rules are global too and would otherwise stay in force for whatever runs later.
    QLoggingCategory::setFilterRules(QString());

    qInstallMessageHandler(previous);
    QCOMPARE(byDefault, QStringList());
    QCOMPARE(g_messages, QStringList{QStringLiteral("151, 252\n")});
}

// Supplies main() with the application object that widgets need and runs the private slots as
// tests.
QTEST_MAIN(tst_ConfigurableLayoutWidget)
#include "tst_ConfigurableLayoutWidget.moc"
