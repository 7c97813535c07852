/*
 * Checks the LayoutXml functions that read layout XML into records and tables, write it back and
 * crop a record to chosen cells. The XML comes from files under data/ or is built here as text.
 * Most results are flattened by Dump, or reduced to split types by Keys, and compared with one
 * expected value. Where a layout must be refused, the exact warning is registered with
 * QTest::ignoreMessage before the call, since Qt Test fails a test whose registered message does
 * not appear. Return values need care: reading a file gives true even when layouts in it are
 * refused, while the string readers give false for a refused layout.
 */
#include "WidgetLayout/LayoutXmlReader_p.h"

#include "Core/GenericDS.h"
#include "WidgetLayout/LayoutConfigTable.h"
#include "WidgetLayout/LayoutElementConfig.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// The largest 32-bit unsigned value, passed to CropLayoutToCells as an index that names no cell.
constexpr unsigned int kNoIndex = 4294967295u;

// "name|type|wndSize|rowStretch|columnStretch|cells", a cell as "type id@row,column rowSpanxcolumnSpan".
QString Dump(CLayoutElementConfig& config)
{
    // Cells stay in the order the record holds them, so a comparison of two dumps also checks that
    // order and not just the set of cells.
    QStringList cells;
    for (const struLayoutElementData& item : qAsConst(*config.GetElementItems())) {
        cells << QStringLiteral("%1 %2@%3,%4 %5x%6")
                     .arg(item.type)
                     .arg(item.id)
                     .arg(item.row)
                     .arg(item.column)
                     .arg(item.rowSpan)
                     .arg(item.columnSpan);
    }
    // The five separators are written even when fields are empty, so a record without texts or
    // cells gives "|0|0|||" and the cells are always section 5 when counting from 0.
    return QStringList{config.GetLayoutName(), QString::number(config.GetLayoutSplitType()),
                       QString::number(config.GetLayoutWndCount()), config.GetLayoutRowstretch(),
                       config.GetLayoutColumnstretch(), cells.join(QStringLiteral("; "))}
        .join(QLatin1Char('|'));
}

// The split types of all held layouts, in the order GetConfigs delivers them. The tests compare
// against ascending lists, so they also depend on that order.
QList<int> Keys(CLayoutConfigTable& table)
{
    QList<CLayoutElementConfig*> configs;
    table.GetConfigs(configs);
    QList<int> keys;
    for (CLayoutElementConfig* config : qAsConst(configs))
        keys << config->GetLayoutSplitType();
    return keys;
}

// An aggregate filled by brace lists, so the order of the fields matters: {2, 1, 0, 1, 1} is the
// cell with id 2 at row 1, column 0, covering one unit.
struct Cell {
    int id;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// A one-layout document as the host would hand it over.
QString LayoutText(int type, const QString& rowStretch, const QString& columnStretch, const QVector<Cell>& cells,
                   const QString& name = QStringLiteral("Test"))
{
    // The elements follow the order of the vector and not the ids, which lets a test put id 1
    // before id 0 and see whether a reader keeps the document order.
    QString items;
    for (const Cell& cell : cells) {
        items += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"%4\" "
                                "columnSpan=\"%5\"/>")
                     .arg(cell.id)
                     .arg(cell.row)
                     .arg(cell.column)
                     .arg(cell.rowSpan)
                     .arg(cell.columnSpan);
    }
    // The grid size is not written as such; it follows from the number of stretch entries, so
    // "1,1" for the rows means two rows. WndSize is the number of cells passed in. Each single arg
    // call fills the lowest marker left, so the calls must stay in the order name, type, size
    // before the last one fills the remaining three together.
    return QStringLiteral("<Config><ElementConfig><Name>%1</Name><Version>1.3</Version><Type>%2</Type>"
                          "<WndSize>%3</WndSize><RowStretch>%4</RowStretch><ColumnStretch>%5</ColumnStretch>"
                          "<ElementItems>%6</ElementItems></ElementConfig></Config>")
        .arg(name)
        .arg(type)
        .arg(cells.size())
        .arg(rowStretch, columnStretch, items);
}

// Ids run row by row, so a cell's id is row * 2 + column: id 2 sits at row 1, column 0. The crop
// cases rely on this numbering.
const QString kTwoByTwo = LayoutText(2, QStringLiteral("1,1"), QStringLiteral("1,1"),
                                     {{0, 0, 0, 1, 1}, {1, 0, 1, 1, 1}, {2, 1, 0, 1, 1}, {3, 1, 1, 1, 1}},
                                     QStringLiteral("Four"));
// The row is the only thing wrong here: one cell, id 0, span 1 x 1, on a grid of one row and one
// column. A refusal therefore has to come from the position check.
const QString kNegativeRow = LayoutText(9, QStringLiteral("1"), QStringLiteral("1"), {{0, -1, 0, 1, 1}},
                                        QStringLiteral("Above the grid"));
// Compared with the printed warning as a whole, so the wording, the Type and the numbers must
// match what the reader prints. The Type is the one in the text, 9, even when the layout is read
// as a custom one or stored under another split type.
const QString kNegativeRowWarning = QStringLiteral("Layout \"Above the grid\" (Type 9) ignored: cell 0 at row -1, "
                                                   "column 0 spanning 1 x 1 is not inside the 1 x 1 grid");

// A record with every field set, to see what a reader keeps and what it resets.
CLayoutElementConfig Filled()
{
    CLayoutElementConfig config;
    config.SetLayoutName(QStringLiteral("Old"));
    config.SetLayoutSplitType(struSplitTypeData::SPLIT_4_16);
    // The count of 7 differs from the single cell added below. It is a stored value of its own and
    // does not follow the number of cells.
    config.SetLayoutWndCount(7);
    config.SetLayoutRowstretch(QStringLiteral("3"));
    config.SetLayoutColumnstretch(QStringLiteral("4"));
    struLayoutElementData item;
    item.type = QStringLiteral("QWidget");
    item.id = 0;
    item.row = 0;
    item.column = 0;
    item.rowSpan = 1;
    item.columnSpan = 1;
    config.AddElementItem(item);
    return config;
}

// SPLIT_4_16 appears as its number, 8. This is what a record looks like when a failed read has
// left it alone.
const QString kFilledDump = QStringLiteral("Old|8|7|3|4|QWidget 0@0,0 1x1");
// What a record looks like when a failed read has reset it. It differs from kFilledDump in every
// field, so the two outcomes cannot be confused.
const QString kDefaultDump = QStringLiteral("|0|0|||");

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is called
// before the slot of the same name, which then runs once for each row it added.
class tst_LayoutXmlReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCountRowsAndColumnsFromTheStretchTexts_data();
    void shouldCountRowsAndColumnsFromTheStretchTexts();
    void shouldReadStretchFactorsAndWriteUnitStretches();

    void shouldReadTheStandardSplits_data();
    void shouldReadTheStandardSplits();
    void shouldReadFieldsAndCellsByTheFormatRules_data();
    void shouldReadFieldsAndCellsByTheFormatRules();
    void shouldLetALaterFileReplaceALayout();
    void shouldSkipInvalidLayoutsWithAWarning();
    void shouldAddNothingFromAFileThatDoesNotParse();
    void shouldFailForAFileThatCannotBeRead();
    void shouldReadTheEncodingTheFileDeclares();

    void shouldRefuseOverlappingCellsAndMoreCellsThanUnits_data();
    void shouldRefuseOverlappingCellsAndMoreCellsThanUnits();
    void shouldRefuseDeeplyNestedLayoutXml();
    void shouldReadOneLayoutStringForThePlainManager_data();
    void shouldReadOneLayoutStringForThePlainManager();
    void shouldReadOneLayoutStringAsACustomLayout_data();
    void shouldReadOneLayoutStringAsACustomLayout();
    void shouldStoreOneLayoutStringUnderAGivenSplitType_data();
    void shouldStoreOneLayoutStringUnderAGivenSplitType();
    void shouldRefuseAnInvalidLayoutStringWithAWarning();

    void shouldWriteTheCellsOnScreenAsACustomLayout();
    void shouldWriteAnEmptyStretchForAnEmptyGrid();
    void shouldWriteNothingWithoutCells();

    void shouldCropACustomLayoutToTheChosenCells_data();
    void shouldCropACustomLayoutToTheChosenCells();
};

void tst_LayoutXmlReader::shouldCountRowsAndColumnsFromTheStretchTexts_data()
{
    QTest::addColumn<QString>("stretch");
    QTest::addColumn<int>("count");

    // The count is the number of commas plus one, whatever stands between them: "1,,1" has two
    // commas and gives 3, and "1," gives 2. Text without a comma gives 1 even when it is empty, so
    // a record never has a grid of zero rows or columns in these cases.
    QTest::newRow("empty text is one entry") << QString() << 1;
    QTest::newRow("one") << QStringLiteral("1") << 1;
    QTest::newRow("three") << QStringLiteral("2,1,1") << 3;
    QTest::newRow("empty entry kept") << QStringLiteral("1,,1") << 3;
    QTest::newRow("trailing comma") << QStringLiteral("1,") << 2;
}

void tst_LayoutXmlReader::shouldCountRowsAndColumnsFromTheStretchTexts()
{
    QFETCH(QString, stretch);
    QFETCH(int, count);

    // The same text goes into both fields, so each row checks the row count and the column count
    // alike.
    CLayoutElementConfig config;
    config.SetLayoutRowstretch(stretch);
    config.SetLayoutColumnstretch(stretch);
    QCOMPARE(LayoutXml::GetLayoutRowCount(config), count);
    QCOMPARE(LayoutXml::GetLayoutColumnCount(config), count);
}

void tst_LayoutXmlReader::shouldReadStretchFactorsAndWriteUnitStretches()
{
    // An entry that is empty or not a number becomes 0 instead of being dropped, so the factors
    // keep their positions: in "2,,x,3" the 3 still belongs to the fourth row or column.
    QCOMPARE(LayoutXml::GetStretchFactors(QStringLiteral("2,,x,3")), (QVector<int>{2, 0, 0, 3}));
    // One factor for empty text agrees with the count of one that the count functions give for it.
    QCOMPARE(LayoutXml::GetStretchFactors(QString()), QVector<int>{0});
    QCOMPARE(LayoutXml::MakeUnitStretch(3), QStringLiteral("1,1,1"));
    QCOMPARE(LayoutXml::MakeUnitStretch(1), QStringLiteral("1"));
    // Zero and negative counts give empty text. This does not survive a round trip, because empty
    // text is counted as one entry when it is read back.
    QCOMPARE(LayoutXml::MakeUnitStretch(0), QString());
    QCOMPARE(LayoutXml::MakeUnitStretch(-2), QString());
}

void tst_LayoutXmlReader::shouldReadTheStandardSplits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("windows");

    QTest::newRow("1") << 1 << QStringLiteral("1 Window") << 1 << 1 << 1;
    QTest::newRow("2") << 2 << QStringLiteral("4 Windows") << 2 << 2 << 4;
    // The windows can be fewer than rows * columns. Six cells that tile a 3 x 3 grid must cover 9
    // units, so at least one of them spans several.
    QTest::newRow("3") << 3 << QStringLiteral("6 Windows") << 3 << 3 << 6;
    QTest::newRow("4") << 4 << QStringLiteral("9 Windows") << 3 << 3 << 9;
    QTest::newRow("5") << 5 << QStringLiteral("8 Windows") << 4 << 4 << 8;
    QTest::newRow("7") << 7 << QStringLiteral("13 Windows") << 4 << 4 << 13;
    QTest::newRow("8") << 8 << QStringLiteral("16 Windows") << 4 << 4 << 16;
    QTest::newRow("15") << 15 << QStringLiteral("25 Windows") << 5 << 5 << 25;
    QTest::newRow("17") << 17 << QStringLiteral("64 Windows") << 8 << 8 << 64;
    QTest::newRow("18") << 18 << QStringLiteral("36 Windows") << 6 << 6 << 36;
}

void tst_LayoutXmlReader::shouldReadTheStandardSplits()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, windows);

    CLayoutConfigTable table;
    // QFINDTESTDATA gives an empty path when it does not find the file, and ReadLayoutFile returns
    // false for that, so a missing data file shows up here.
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/StandardSplits.xml"), &table));
    QCOMPARE(Keys(table), (QList<int>{1, 2, 3, 4, 5, 7, 8, 15, 17, 18}));

    CLayoutElementConfig* config = table.GetConfig(type);
    QVERIFY(config);
    QCOMPARE(config->GetLayoutName(), name);
    QCOMPARE(config->GetLayoutWndCount(), windows);
    // The declared window count and the number of stored cells come from different places in the
    // record. They have to agree for these layouts, though other tests accept layouts where they
    // differ.
    QCOMPARE(config->Size(), windows);
    QCOMPARE(LayoutXml::GetLayoutRowCount(*config), rows);
    QCOMPARE(LayoutXml::GetLayoutColumnCount(*config), columns);
    // The cells tile the grid and are numbered 0 to n - 1.
    QCOMPARE(config->GetLayoutVirtualWndCount(), rows * columns);
    // Size was found equal to the window count above, so finding every id from 0 to windows - 1
    // also rules out duplicates and ids beyond that range.
    for (int id = 0; id < windows; ++id)
        QVERIFY2(config->GetElementItem(id), qPrintable(QStringLiteral("no cell %1").arg(id)));
}

void tst_LayoutXmlReader::shouldReadFieldsAndCellsByTheFormatRules_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("layout");

    // The file holds two layouts of this Type and the table keeps one per split type, so the later
    // one in the file wins.
    QTest::newRow("the second of two layouts of Type 4")
        << 4
        << QStringLiteral("Second nine|4|9|2,1,1|1,1,1|QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@0,2 1x1; "
                          "QWidget 3@1,0 1x1; QWidget 4@1,1 1x1; QWidget 5@1,2 1x1; QWidget 6@2,0 1x1; "
                          "QWidget 7@2,1 1x1; QWidget 8@2,2 1x1");
    QTest::newRow("no Type is split type 0") << 0 << QStringLiteral("No type|0|1|1|1|QWidget 0@0,0 1x1");
    // The spacer is a cell like the others: it has its own id, takes a unit of the grid and is
    // included in the count of 3.
    QTest::newRow("cells of any tag, comments skipped")
        << 201 << QStringLiteral("Spacer in the middle|201|3|1|2,1,2|QWidget 0@0,0 1x1; QSpacerItem 1@0,1 1x1; "
                                 "QWidget 2@0,2 1x1");
    // An id that is not a number and a missing row both read as 0. That makes cell 0 at row 0,
    // column 0, which is valid, so the layout is stored and not refused.
    QTest::newRow("id not a number, no row") << 202 << QStringLiteral("Odd cell|202|1|1|1|QWidget 0@0,0 1x1");
    // A layout without cells is valid and is stored. Its missing name and stretches stay empty and
    // its missing window count reads as 0.
    QTest::newRow("missing fields read empty") << 203 << QStringLiteral("|203|0|||");
    // Id 1 comes first in the file and stays first in the record; reading does not sort the cells
    // by id.
    QTest::newRow("comment and white space around numbers, cells in file order")
        << 204 << QStringLiteral("Spaced fields|204|2|1|1,1|QWidget 1@0,1 1x1; QWidget 0@0,0 1x1");
}

void tst_LayoutXmlReader::shouldReadFieldsAndCellsByTheFormatRules()
{
    QFETCH(int, type);
    QFETCH(QString, layout);

    CLayoutConfigTable table;
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/CustomLayouts.xml"), &table));
    // The root's other elements are not layouts.
    QCOMPARE(Keys(table), (QList<int>{0, 4, 201, 202, 203, 204}));
    // QVERIFY leaves the test when the pointer is null, before the next line dereferences it.
    QVERIFY(table.GetConfig(type));
    QCOMPARE(Dump(*table.GetConfig(type)), layout);
}

void tst_LayoutXmlReader::shouldLetALaterFileReplaceALayout()
{
    // Given the standard splits read into a table
    CLayoutConfigTable table;
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/StandardSplits.xml"), &table));

    // When a second file with another layout of Type 4 is read into it
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/CustomLayouts.xml"), &table));

    // Then that one replaces the standard one and the others stay
    QCOMPARE(table.GetConfig(4)->GetLayoutName(), QStringLiteral("Second nine"));
    // Reading adds to what the table holds and does not clear it first. Ten standard types and six
    // from the second file, with Type 4 in both, leave 15 keys.
    QCOMPARE(Keys(table), (QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 15, 17, 18, 201, 202, 203, 204}));
}

void tst_LayoutXmlReader::shouldSkipInvalidLayoutsWithAWarning()
{
    // One warning for each refused layout, giving the first rule it breaks: the nine by nine grid
    // is reported for its rows alone, so rows are checked before columns. A cell must end inside
    // the grid, so row 1 with a span of 2 reaches row 3 of 2 and is refused. For the huge span,
    // row 1 + 2147483647 does not fit a signed 32-bit int, and the layout must still be refused.
    const QStringList warnings = {
        QStringLiteral("Layout \"Bad replacement\" (Type 1) ignored: cell 0 at row 0, column -1 spanning 1 x 1 is not "
                       "inside the 1 x 1 grid"),
        QStringLiteral("Layout \"Nine rows\" (Type 60) ignored: 9 rows, at most 8 allowed"),
        QStringLiteral("Layout \"Nine columns\" (Type 61) ignored: 9 columns, at most 8 allowed"),
        QStringLiteral("Layout \"Nine by nine\" (Type 56) ignored: 9 rows, at most 8 allowed"),
        QStringLiteral("Layout \"Negative row\" (Type 50) ignored: cell 0 at row -1, column 0 spanning 1 x 1 is not "
                       "inside the 2 x 2 grid"),
        QStringLiteral("Layout \"Zero span\" (Type 51) ignored: cell 0 at row 0, column 0 spanning 0 x 1 is not inside "
                       "the 2 x 2 grid"),
        QStringLiteral("Layout \"Outside\" (Type 52) ignored: cell 1 at row 1, column 1 spanning 2 x 1 is not inside "
                       "the 2 x 2 grid"),
        QStringLiteral("Layout \"Duplicate ids\" (Type 53) ignored: cell 1 has the id 0; the ids must be 0 to 1, each "
                       "once"),
        QStringLiteral("Layout \"Id gap\" (Type 54) ignored: cell 1 has the id 2; the ids must be 0 to 1, each once"),
        QStringLiteral("Layout \"Huge span\" (Type 55) ignored: cell 0 at row 1, column 0 spanning 2147483647 x 1 is "
                       "not inside the 2 x 2 grid"),
        QStringLiteral("Layout \"Missing spans\" (Type 301) ignored: cell 0 at row 0, column 0 spanning 0 x 0 is not "
                       "inside the 1 x 1 grid"),
    };
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    CLayoutConfigTable table;
    // The result is true although most of the file is refused. It tells that the file was read,
    // not that its layouts were stored.
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/InvalidLayouts.xml"), &table));

    // Only the valid layouts are stored; an invalid one does not replace a valid one of its Type.
    QCOMPARE(Keys(table), (QList<int>{1, 2}));
    QCOMPARE(Dump(*table.GetConfig(1)), QStringLiteral("Kept|1|1|1|1|QWidget 0@0,0 1x1"));
    QCOMPARE(Dump(*table.GetConfig(2)),
             QStringLiteral("Also kept|2|3|1,1|1,1|QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@1,0 1x2"));
}

void tst_LayoutXmlReader::shouldAddNothingFromAFileThatDoesNotParse()
{
    // Given a table holding a layout
    CLayoutConfigTable table;
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/StandardSplits.xml"), &table));
    const QList<int> before = Keys(table);
    // The keys alone would not show a layout of Type 1 being replaced by another of the same Type,
    // so its content is kept for comparison too.
    const QString one = Dump(*table.GetConfig(1));

    // When a file cut off in its second layout is read (its first layout is complete)
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/Truncated.xml"), &table));

    // Then the read counts as done and nothing of the file is stored
    QCOMPARE(Keys(table), before);
    QCOMPARE(Dump(*table.GetConfig(1)), one);
}

void tst_LayoutXmlReader::shouldFailForAFileThatCannotBeRead()
{
    // False is kept for a path that cannot be read and for a missing table. A file that is read
    // but does not parse gives true, as the truncated file does.
    CLayoutConfigTable table;
    QVERIFY(!LayoutXml::ReadLayoutFile(QStringLiteral("/nonexistent/layouts.xml"), &table));
    QVERIFY(!LayoutXml::ReadLayoutFile(QString(), &table));
    QVERIFY(!LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/StandardSplits.xml"), nullptr));
    // None of the failed reads leaves anything in the table.
    QCOMPARE(Keys(table), QList<int>());
}

void tst_LayoutXmlReader::shouldReadTheEncodingTheFileDeclares()
{
    CLayoutConfigTable table;
    QVERIFY(LayoutXml::ReadLayoutFile(QFINDTESTDATA("data/Gb2312Layout.xml"), &table));
    QVERIFY(table.GetConfig(205));
    // The expected name is spelled as escaped UTF-8 bytes, so the comparison does not depend on
    // the encoding the compiler assumes for this source.
    QCOMPARE(table.GetConfig(205)->GetLayoutName(), QString::fromUtf8("\xe8\x87\xaa\xe5\xae\x9a\xe4\xb9\x89\xe5\x88\x86\xe5\x89\xb2"));
}

// A layout of Type 205 named "Hostile" on a rows x columns grid with the given cells
// ("row,column,rowSpan,columnSpan" each, ids in order).
QString HostileLayout(int rows, int columns, const QStringList& cells)
{
    QString items;
    for (int i = 0; i < cells.size(); ++i) {
        // Each text needs four numbers, because at() requires a valid position. They go into the
        // XML as they are written, without being converted to int.
        const QStringList c = cells.at(i).split(QLatin1Char(','));
        items += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"%4\" "
                                "columnSpan=\"%5\"/>")
                     .arg(i)
                     .arg(c.at(0), c.at(1), c.at(2), c.at(3));
    }
    // The grid is given as unit stretches, so 2 rows become "1,1". The window count matches the
    // cells passed in, which leaves the cells themselves as the reason for a refusal.
    return QStringLiteral("<Config><ElementConfig><Name>Hostile</Name><Type>205</Type><WndSize>%1</WndSize>"
                          "<RowStretch>%2</RowStretch><ColumnStretch>%3</ColumnStretch><ElementItems>%4"
                          "</ElementItems></ElementConfig></Config>")
        .arg(cells.size())
        .arg(LayoutXml::MakeUnitStretch(rows), LayoutXml::MakeUnitStretch(columns), items);
}

// Every unit of the grid once, row by row, then `extra` more cells on the first unit.
QStringList UnitCells(int rows, int columns, int extra)
{
    QStringList cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells << QStringLiteral("%1,%2,1,1").arg(row).arg(column);
    }
    // The extra cells all repeat row 0, column 0. UnitCells(8, 8, 1) gives 64 + 1 = 65 cells and
    // UnitCells(1, 1, 1999) gives 2000.
    for (int i = 0; i < extra; ++i)
        cells << QStringLiteral("0,0,1,1");
    return cells;
}

void tst_LayoutXmlReader::shouldRefuseOverlappingCellsAndMoreCellsThanUnits_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("reason");

    QTest::newRow("two cells on one unit")
        << HostileLayout(2, 2, {QStringLiteral("0,0,1,1"), QStringLiteral("0,0,1,1")})
        << QStringLiteral("cell 1 overlaps cell 0 at row 0, column 0");
    // Cell 0 sits at row 0, column 1. Cell 1 starts at row 0, column 0 and covers 2 x 2 units, so
    // the shared unit is row 0, column 1. The warning names the later cell first and gives the
    // shared unit, not the position of either cell.
    QTest::newRow("a span over another cell")
        << HostileLayout(2, 2, {QStringLiteral("0,1,1,1"), QStringLiteral("0,0,2,2")})
        << QStringLiteral("cell 1 overlaps cell 0 at row 0, column 1");
    // The 65th cell also overlaps cell 0, yet the reason given is the count. The number of cells
    // is therefore checked before the overlaps.
    QTest::newRow("65 cells on 8 x 8") << HostileLayout(8, 8, UnitCells(8, 8, 1))
                                       << QStringLiteral("65 cells, more than the 64 units of the 8 x 8 grid");
    QTest::newRow("2000 cells on 1 x 1") << HostileLayout(1, 1, UnitCells(1, 1, 1999))
                                         << QStringLiteral("2000 cells, more than the 1 units of the 1 x 1 grid");
}

void tst_LayoutXmlReader::shouldRefuseOverlappingCellsAndMoreCellsThanUnits()
{
    QFETCH(QString, xml);
    QFETCH(QString, reason);
    const QString warning = QStringLiteral("Layout \"Hostile\" (Type 205) ignored: ") + reason;

    // Read as one layout string, stored under a split type, and read from a file
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    CLayoutElementConfig config;
    QVERIFY(!LayoutXml::ReadLayoutString(config, xml));

    CLayoutConfigTable table;
    // One registration covers one message, so it is repeated before each read that must warn.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QVERIFY(!LayoutXml::StoreLayoutString(&table, struSplitTypeData::SplitType(205), xml));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("layouts.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    // Closing writes out what QFile still buffers; the reader opens the file by name and would
    // otherwise find it incomplete.
    file.close();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // True again, since the file itself was read. That the layout was refused shows in the warning
    // and in the table staying empty.
    QVERIFY(LayoutXml::ReadLayoutFile(file.fileName(), &table));
    QCOMPARE(Keys(table), QList<int>());
}

void tst_LayoutXmlReader::shouldRefuseDeeplyNestedLayoutXml()
{
    // Given a layout whose cell list nests 100,000 levels deep
    constexpr int kDepth = 100000;
    // Every opening tag has its closing tag, so the text is well formed and the depth is what gets
    // it refused.
    const QString xml = QStringLiteral("<Config><ElementConfig><Name>Deep</Name><Type>205</Type>")
                        + QStringLiteral("<ElementItems>").repeated(kDepth)
                        + QStringLiteral("</ElementItems>").repeated(kDepth)
                        + QStringLiteral("</ElementConfig></Config>");
    // The warning comes from the XML parser, which sits below all the readers, so the same text is
    // expected from each of them and names no layout.
    const char* warning = "CGenericDS: XML nested deeper than 256 levels refused";

    // Then every reader refuses it with a warning, and nothing is stored
    QTest::ignoreMessage(QtWarningMsg, warning);
    CLayoutElementConfig config;
    QVERIFY(!LayoutXml::ReadLayoutString(config, xml));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!LayoutXml::ReadCustomLayoutString(&config, xml));
    CLayoutConfigTable table;
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!LayoutXml::StoreLayoutString(&table, struSplitTypeData::SplitType(205), xml));

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("deep.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
    file.close();
    QTest::ignoreMessage(QtWarningMsg, warning);
    // A file refused for its depth is treated like one that does not parse: the read counts as
    // done and stores nothing.
    QVERIFY(LayoutXml::ReadLayoutFile(file.fileName(), &table));
    QCOMPARE(Keys(table), QList<int>());
}

void tst_LayoutXmlReader::shouldReadOneLayoutStringForThePlainManager_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("layout");

    QTest::newRow("a layout keeps its Type")
        << kTwoByTwo << true
        << QStringLiteral("Four|2|4|1,1|1,1|QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@1,0 1x1; QWidget 3@1,1 1x1");
    QTest::newRow("empty text") << QString() << false << kDefaultDump;
    QTest::newRow("malformed text") << QStringLiteral("<Config><ElementConfig>") << false << kDefaultDump;
    // The layout must be the first element under the root. A later ElementConfig is not searched
    // for, so the name "Late" does not appear in the record.
    QTest::newRow("another element first")
        << QStringLiteral("<Config><Other/><ElementConfig><Name>Late</Name></ElementConfig></Config>") << false
        << kDefaultDump;
    QTest::newRow("a root without layouts") << QStringLiteral("<Config/>") << false << kDefaultDump;
}

void tst_LayoutXmlReader::shouldReadOneLayoutStringForThePlainManager()
{
    QFETCH(QString, xml);
    QFETCH(bool, read);
    QFETCH(QString, layout);

    // Starting from a filled record shows that a failed read resets it: had the reader left it
    // alone, the dump would be kFilledDump.
    CLayoutElementConfig config = Filled();
    QCOMPARE(LayoutXml::ReadLayoutString(config, xml), read);
    QCOMPARE(Dump(config), layout);
}

void tst_LayoutXmlReader::shouldReadOneLayoutStringAsACustomLayout_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("layout");

    // The custom reader replaces the Type of the text, 4, with 200. The other fields and the order
    // of the cells are taken as they stand.
    QTest::newRow("Type 4 becomes 200")
        << LayoutText(4, QStringLiteral("1"), QStringLiteral("2,1"), {{1, 0, 1, 1, 1}, {0, 0, 0, 1, 1}}) << true
        << QStringLiteral("Test|200|2|1|2,1|QWidget 1@0,1 1x1; QWidget 0@0,0 1x1");
    // This counts as a successful read although no layout was taken. The cells are cleared while
    // the other fields stay, including split type 8, so 200 is set only when a layout is actually
    // read.
    QTest::newRow("another element first keeps the fields, drops the cells")
        << QStringLiteral("<Config><Other/><ElementConfig><Name>Late</Name></ElementConfig></Config>") << true
        << QStringLiteral("Old|8|7|3|4|");
    QTest::newRow("empty text changes nothing") << QString() << false << kFilledDump;
    QTest::newRow("malformed text changes nothing") << QStringLiteral("<Config>") << false << kFilledDump;
}

void tst_LayoutXmlReader::shouldReadOneLayoutStringAsACustomLayout()
{
    QFETCH(QString, xml);
    QFETCH(bool, read);
    QFETCH(QString, layout);

    CLayoutElementConfig config = Filled();
    QCOMPARE(LayoutXml::ReadCustomLayoutString(&config, xml), read);
    QCOMPARE(Dump(config), layout);
    // A null record is refused for every row, including those whose text is valid.
    QVERIFY(!LayoutXml::ReadCustomLayoutString(nullptr, xml));
}

void tst_LayoutXmlReader::shouldStoreOneLayoutStringUnderAGivenSplitType_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("layout");

    // The text says Type 2, but the split type passed by the caller decides where the layout goes
    // and which type the record carries.
    QTest::newRow("Type ignored, held layout replaced")
        << kTwoByTwo << true
        << QStringLiteral("Four|201|4|1,1|1,1|QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@1,0 1x1; QWidget 3@1,1 1x1");
    // The column holds the return value, and here that is true although nothing is stored. True
    // means that the text was parsed and not refused, so a caller cannot take it as proof of a new
    // layout.
    QTest::newRow("another element first stores nothing")
        << QStringLiteral("<Config><Other/><ElementConfig/></Config>") << true << QStringLiteral("Held|201|0|||");
    QTest::newRow("empty text") << QString() << false << QStringLiteral("Held|201|0|||");
    QTest::newRow("malformed text") << QStringLiteral("<Config") << false << QStringLiteral("Held|201|0|||");
}

void tst_LayoutXmlReader::shouldStoreOneLayoutStringUnderAGivenSplitType()
{
    QFETCH(QString, xml);
    QFETCH(bool, stored);
    QFETCH(QString, layout);

    CLayoutConfigTable table;
    // The held record has a name and no cells and dumps as "Held|201|0|||", so it shows whether
    // the call replaced it or left it.
    auto* held = new CLayoutElementConfig;
    held->SetLayoutName(QStringLiteral("Held"));
    held->SetLayoutSplitType(static_cast<struSplitTypeData::SplitType>(201));
    table.AddConfig(held);

    QCOMPARE(LayoutXml::StoreLayoutString(&table, static_cast<struSplitTypeData::SplitType>(201), xml), stored);
    // Still a single key: the new layout takes the place of the held one and is not added beside
    // it.
    QCOMPARE(Keys(table), QList<int>{201});
    QCOMPARE(Dump(*table.GetConfig(201)), layout);
    QVERIFY(!LayoutXml::StoreLayoutString(nullptr, static_cast<struSplitTypeData::SplitType>(201), xml));
}

void tst_LayoutXmlReader::shouldRefuseAnInvalidLayoutStringWithAWarning()
{
    // The plain reader leaves a default record.
    CLayoutElementConfig plain = Filled();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(kNegativeRowWarning));
    QVERIFY(!LayoutXml::ReadLayoutString(plain, kNegativeRow));
    QCOMPARE(Dump(plain), kDefaultDump);

    // The custom reader leaves the record as it was.
    CLayoutElementConfig custom = Filled();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(kNegativeRowWarning));
    QVERIFY(!LayoutXml::ReadCustomLayoutString(&custom, kNegativeRow));
    QCOMPARE(Dump(custom), kFilledDump);

    // Storing keeps the layout held under the split type.
    CLayoutConfigTable table;
    // SPLIT_2_4 is key 2, under which the layout is looked up below.
    QVERIFY(LayoutXml::StoreLayoutString(&table, struSplitTypeData::SPLIT_2_4, kTwoByTwo));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(kNegativeRowWarning));
    // The bad layout carries Type 9 but is aimed at split type 2. It is checked before the held
    // layout is touched, so a refusal loses nothing.
    QVERIFY(!LayoutXml::StoreLayoutString(&table, struSplitTypeData::SPLIT_2_4, kNegativeRow));
    QCOMPARE(table.GetConfig(2)->GetLayoutName(), QStringLiteral("Four"));
}

void tst_LayoutXmlReader::shouldWriteTheCellsOnScreenAsACustomLayout()
{
    // Given three cells on a 2 x 2 grid, one of them not placed
    struLayoutElementData wide;
    wide.id = 0;
    wide.row = 0;
    wide.column = 0;
    wide.rowSpan = 1;
    wide.columnSpan = 2;
    // Left as constructed. The writer takes a cell in this state as not placed and gives it no
    // element.
    struLayoutElementData unplaced;
    struLayoutElementData corner;
    corner.id = 1;
    corner.row = 1;
    corner.column = 1;
    corner.rowSpan = 1;
    corner.columnSpan = 1;

    // When they are written
    const QString xml = LayoutXml::WriteCustomLayoutXml(3, 2, 2, {wide, unplaced, corner});

    // Then the text has one element per line, indented by depth, without a declaration
    const QStringList lines = xml.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Nine lines up to the opening of the cell list, two cells and three closing tags make 14. A
    // third cell element would make it 15.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.mid(0, 9), (QStringList{QStringLiteral("<Config>"), QStringLiteral(" <ElementConfig>"),
                                           QStringLiteral("  <Name>Custom Split</Name>"),
                                           QStringLiteral("  <Version>1.3</Version>"), QStringLiteral("  <Type>200</Type>"),
                                           QStringLiteral("  <WndSize>3</WndSize>"),
                                           QStringLiteral("  <RowStretch>1,1</RowStretch>"),
                                           QStringLiteral("  <ColumnStretch>1,1</ColumnStretch>"),
                                           QStringLiteral("  <ElementItems>")}));
    // Only both ends of the cell lines are compared. The attributes are checked further down by
    // parsing the text, so their order in the line does not matter.
    for (const QString& line : lines.mid(9, 2)) {
        QVERIFY2(line.startsWith(QLatin1String("   <Element ")) && line.endsWith(QLatin1String("/>")), qPrintable(line));
    }
    QCOMPARE(lines.mid(11), (QStringList{QStringLiteral("  </ElementItems>"), QStringLiteral(" </ElementConfig>"),
                                       QStringLiteral("</Config>")}));

    // And, parsed back, it carries every field; the skipped cell still counts in WndSize
    CGenericDS document;
    QVERIFY(document.PhaseXml(xml));
    QCOMPARE(document.GetName(), QStringLiteral("Config"));
    // ElementItems lies inside ElementConfig and not directly under the root, so this relies on
    // GetChildByName searching deeper than the direct children.
    const CGenericDS items = document.GetChildByName(QStringLiteral("ElementItems"));
    QCOMPARE(items.GetChildrenCount(), 2);
    QCOMPARE(items.GetChild(0).GetName(), QStringLiteral("Element"));
    QCOMPARE(items.GetChild(0).GetAttribute(QStringLiteral("type"), QString()), QStringLiteral("QWidget"));
    CLayoutElementConfig read;
    // The text is accepted with WndSize 3 and two cells, because the ids must run from 0 to one
    // less than the number of cells present, here 0 and 1, and not up to WndSize.
    QVERIFY(LayoutXml::ReadLayoutString(read, xml));
    QCOMPARE(Dump(read), QStringLiteral("Custom Split|200|3|1,1|1,1|QWidget 0@0,0 1x2; QWidget 1@1,1 1x1"));
}

void tst_LayoutXmlReader::shouldWriteAnEmptyStretchForAnEmptyGrid()
{
    struLayoutElementData cell;
    cell.id = 0;
    cell.row = 0;
    cell.column = 0;
    cell.rowSpan = 1;
    cell.columnSpan = 1;

    // The arguments after the window count are rows and then columns. Zero rows give an empty
    // RowStretch and one column gives "1", which shows which is which. The writer does not refuse
    // the empty grid.
    const QString xml = LayoutXml::WriteCustomLayoutXml(1, 0, 1, {cell});

    CGenericDS document;
    QVERIFY(document.PhaseXml(xml));
    QCOMPARE(document.GetChildByName(QStringLiteral("RowStretch")).GetValue(), QString());
    QCOMPARE(document.GetChildByName(QStringLiteral("ColumnStretch")).GetValue(), QStringLiteral("1"));
}

void tst_LayoutXmlReader::shouldWriteNothingWithoutCells()
{
    // Without cells the result is empty text and not a document with an empty cell list, although
    // the grid is 2 x 2.
    QCOMPARE(LayoutXml::WriteCustomLayoutXml(0, 2, 2, {}), QString());
}

void tst_LayoutXmlReader::shouldCropACustomLayoutToTheChosenCells_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<uint>("index");
    QTest::addColumn<bool>("cropped");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QVector<int>>("idsAfter");
    QTest::addColumn<uint>("indexAfter");
    QTest::addColumn<QSize>("grid");

    // Three rows and two columns, fully tiled. Column 0 holds cell 0 in rows 0 and 1 and cell 3 in
    // row 2; column 1 holds cell 2 in row 0 and cell 1 in rows 1 and 2.
    const QString tall = LayoutText(200, QStringLiteral("1,1,1"), QStringLiteral("1,1"),
                                    {{0, 0, 0, 2, 1}, {1, 1, 1, 2, 1}, {2, 0, 1, 1, 1}, {3, 2, 0, 1, 1}});

    // The crop keeps the smallest box around the chosen cells and moves it to the origin. Cell 3
    // at row 1, column 1 becomes cell 0 at row 0, column 0.
    QTest::newRow("one corner cell of a 2 x 2")
        << kTwoByTwo << QVector<int>{3} << kNoIndex << true << QStringLiteral("QWidget 0@0,0 1x1") << QVector<int>{0}
        << kNoIndex << QSize(1, 1);
    // Cell 1 is top right and cell 2 bottom left, so their box is the whole grid and the two cells
    // not chosen are kept as well. The index counts as chosen and is added to the ids.
    QTest::newRow("two cells and an index spanning the whole grid")
        << kTwoByTwo << QVector<int>{1} << 2u << true
        << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@1,0 1x1; QWidget 3@1,1 1x1")
        << QVector<int>{1, 2} << 2u << QSize(2, 2);
    // The box is row 1, so old ids 2 and 3 become 0 and 1. The grid is given as columns by rows,
    // hence 2, 1.
    QTest::newRow("the bottom row") << kTwoByTwo << QVector<int>{2, 3} << kNoIndex << true
                                    << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1") << QVector<int>{0, 1}
                                    << kNoIndex << QSize(2, 1);
    // Cell 1 becomes 0 because it is the only one kept. The 9 does not widen the box and is not
    // removed from the list; it turns into 0 as well, so the list can hold duplicates afterwards.
    QTest::newRow("an id naming no cell becomes 0")
        << kTwoByTwo << QVector<int>{1, 9} << kNoIndex << true << QStringLiteral("QWidget 0@0,0 1x1")
        << QVector<int>{0, 0} << kNoIndex << QSize(1, 1);
    QTest::newRow("the index alone") << kTwoByTwo << QVector<int>{} << 3u << true << QStringLiteral("QWidget 0@0,0 1x1")
                                     << QVector<int>{0} << 0u << QSize(1, 1);
    // Cells 0 and 2 give a box of rows 0 and 1 and both columns. Cell 1 starts inside at row 1 but
    // reaches row 2, so its row span is cut from 2 to 1. Cell 3 starts at row 2, outside the box,
    // and is dropped.
    QTest::newRow("a cell reaching past the box is cut")
        << tall << QVector<int>{0, 2} << kNoIndex << true
        << QStringLiteral("QWidget 0@0,0 2x1; QWidget 1@1,1 1x1; QWidget 2@0,1 1x1") << QVector<int>{0, 2} << kNoIndex
        << QSize(2, 2);
    // With nothing chosen there is no box: the result is false, and the record, the ids and the
    // index stay as they were.
    QTest::newRow("no ids and no index") << kTwoByTwo << QVector<int>{} << kNoIndex << false
                                         << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@1,0 1x1; "
                                                           "QWidget 3@1,1 1x1")
                                         << QVector<int>{} << kNoIndex << QSize(-1, -1);
    // When none of the ids names a cell the call fails like an empty choice, and the ids are not
    // turned into 0. That happens only when at least one cell is found.
    QTest::newRow("ids naming no cell")
        << kTwoByTwo << QVector<int>{4, -1} << kNoIndex << false
        << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@1,0 1x1; QWidget 3@1,1 1x1")
        << QVector<int>{4, -1} << kNoIndex << QSize(-1, -1);
}

void tst_LayoutXmlReader::shouldCropACustomLayoutToTheChosenCells()
{
    QFETCH(QString, xml);
    QFETCH(QVector<int>, ids);
    QFETCH(uint, index);
    QFETCH(bool, cropped);
    QFETCH(QString, cells);
    QFETCH(QVector<int>, idsAfter);
    QFETCH(uint, indexAfter);
    QFETCH(QSize, grid);

    // Given a custom layout read from its text
    CLayoutElementConfig config;
    QVERIFY(LayoutXml::ReadCustomLayoutString(&config, xml));

    // When it is cropped to the chosen cells
    int rows = -1;
    // Row and column counts start at -1, which no successful crop here gives, so a grid of -1, -1
    // shows that a failed crop did not write them.
    int columns = -1;
    QCOMPARE(LayoutXml::CropLayoutToCells(config, ids, index, rows, columns), cropped);

    // Then the kept cells are renumbered in the order of their old ids
    QCOMPARE(Dump(config).section(QLatin1Char('|'), 5), cells);
    // The crop changes the ids and the index in place, so a caller that keeps its selection in
    // them has it in the new numbering.
    QCOMPARE(ids, idsAfter);
    QCOMPARE(index, indexAfter);
    // The crop takes rows before columns while QSize takes the width first, so the two are swapped
    // here.
    QCOMPARE(QSize(columns, rows), grid);
}

// Runs the tests without creating an application object. This is enough because "QWidget" is only
// text in these layouts and no widget is created. The include below is needed because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_LayoutXmlReader)
#include "tst_LayoutXmlReader.moc"
