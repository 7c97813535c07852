/*
 * Checks the class that describes one layout: its name, split type, window count, stretch strings
 * and a list of items with id, place and span. Cell builds one item, LayoutWithIds a row of them,
 * and Dump turns the items into text that a case can compare in one go. Where a function has a
 * twin ending in _data, Qt Test runs the twin first and then calls the function once per row, with
 * QFETCH reading the columns by name. Several cases count on GetElementItems pointing at the items
 * held, not at a copy.
 */
#include "WidgetLayout/LayoutElementConfig.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// Spans default to 1 and the type to QWidget, so a case names only the numbers it is about.
struLayoutElementData Cell(int id, int row, int column, int rowSpan = 1, int columnSpan = 1,
                           const QString& type = QStringLiteral("QWidget"))
{
    struLayoutElementData item;
    item.type = type;
    item.id = id;
    item.row = row;
    item.column = column;
    item.rowSpan = rowSpan;
    item.columnSpan = columnSpan;
    return item;
}

// "type id@row,column rowSpanxcolumnSpan" per item, so one QCOMPARE shows the whole layout.
QString Dump(CLayoutElementConfig& config)
{
    QStringList items;
    // qAsConst keeps the loop from detaching the list, which could copy items just to read them.
    for (const struLayoutElementData& item : qAsConst(*config.GetElementItems())) {
        // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order %1
        // to %6. An item with id 0 at the origin that spans 2 by 2 reads "QWidget 0@0,0 2x2".
        items << QStringLiteral("%1 %2@%3,%4 %5x%6")
                     .arg(item.type)
                     .arg(item.id)
                     .arg(item.row)
                     .arg(item.column)
                     .arg(item.rowSpan)
                     .arg(item.columnSpan);
    }
    return items.join(QStringLiteral("; "));
}

// The items lie side by side in row 0 and the column equals the position in the list: ids {2, 0,
// 1} give 2@0,0, then 0@0,1, then 1@0,2. Id and position can therefore be told apart.
CLayoutElementConfig LayoutWithIds(const QVector<int>& ids)
{
    CLayoutElementConfig config;
    int column = 0;
    for (int id : ids)
        config.AddElementItem(Cell(id, 0, column++));
    return config;
}

} // namespace

class tst_LayoutElementConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartEmptyAndUnplaced();
    void shouldKeepEveryFieldThroughCopies();
    void shouldFindAnItemByIdOnlyBelowTheItemCount_data();
    void shouldFindAnItemByIdOnlyBelowTheItemCount();
    void shouldRemoveTheItemAtAnIndex_data();
    void shouldRemoveTheItemAtAnIndex();
    void shouldCompareItemsWithoutTheirType_data();
    void shouldCompareItemsWithoutTheirType();
    void shouldCountTheUnitCellsCovered_data();
    void shouldCountTheUnitCellsCovered();
    void shouldClearOnlyTheItems();
};

void tst_LayoutElementConfig::shouldStartEmptyAndUnplaced()
{
    // A const object without an initialiser compiles only while the struct provides its own
    // starting values.
    const struLayoutElementData item;
    QVERIFY(item.type.isEmpty());
    QCOMPARE(item.id, -1);
    QCOMPARE(item.row, -1);
    QCOMPARE(item.column, -1);
    QCOMPARE(item.rowSpan, -1);
    QCOMPARE(item.columnSpan, -1);

    CLayoutElementConfig config;
    QVERIFY(config.GetLayoutName().isEmpty());
    QCOMPARE(int(config.GetLayoutSplitType()), 0);
    QCOMPARE(config.GetLayoutWndCount(), 0);
    QVERIFY(config.GetLayoutRowstretch().isEmpty());
    QVERIFY(config.GetLayoutColumnstretch().isEmpty());
    QCOMPARE(config.Size(), 0);
    QVERIFY(config.GetElementItems()->isEmpty());
    QCOMPARE(config.GetLayoutVirtualWndCount(), 0);
}

void tst_LayoutElementConfig::shouldKeepEveryFieldThroughCopies()
{
    // Given a layout with every field set
    CLayoutElementConfig config;
    config.SetLayoutName(QStringLiteral("Six"));
    config.SetLayoutSplitType(struSplitTypeData::SPLIT_3_6);
    config.SetLayoutWndCount(6);
    config.SetLayoutRowstretch(QStringLiteral("1,1,1"));
    config.SetLayoutColumnstretch(QStringLiteral("2,1,1"));
    config.AddElementItem(Cell(0, 0, 0, 2, 2));
    config.AddElementItem(Cell(1, 0, 2, 1, 1, QStringLiteral("QSpacerItem")));

    // When it is copied and assigned
    CLayoutElementConfig copy(config);
    // The target already has a name and an item at 5,5, so an assignment that appended to the old
    // items or kept them would show up in Dump.
    CLayoutElementConfig assigned;
    assigned.SetLayoutName(QStringLiteral("Old"));
    assigned.AddElementItem(Cell(5, 5, 5));
    assigned = config;

    // Then both carry every field, and changing the copy leaves the original alone
    for (CLayoutElementConfig* other : {&copy, &assigned}) {
        QCOMPARE(other->GetLayoutName(), QStringLiteral("Six"));
        QCOMPARE(int(other->GetLayoutSplitType()), 3);
        QCOMPARE(other->GetLayoutWndCount(), 6);
        QCOMPARE(other->GetLayoutRowstretch(), QStringLiteral("1,1,1"));
        QCOMPARE(other->GetLayoutColumnstretch(), QStringLiteral("2,1,1"));
        QCOMPARE(Dump(*other), QStringLiteral("QWidget 0@0,0 2x2; QSpacerItem 1@0,2 1x1"));
    }
    // If the copy shared its items with the original, the row in the original would turn to 7 as
    // well.
    copy.GetElementItems()->first().row = 7;
    QCOMPARE(config.GetElementItems()->first().row, 0);
}

void tst_LayoutElementConfig::shouldFindAnItemByIdOnlyBelowTheItemCount_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<uint>("id");
    // The position in ids where the item is expected, or -1 when the lookup has to give null.
    QTest::addColumn<int>("foundAt");

    QTest::newRow("id of the first item") << QVector<int>{0, 1, 2} << 0u << 0;
    // 0 is below the count of 3 and is stored at position 1: the search goes by the stored id, not
    // by the index.
    QTest::newRow("id stored out of order") << QVector<int>{2, 0, 1} << 0u << 1;
    QTest::newRow("first of two equal ids") << QVector<int>{1, 1, 0} << 1u << 0;
    // An item with id 3 exists at position 0, but 3 is not below the count of 3, so the result is
    // null.
    QTest::newRow("id not below the item count") << QVector<int>{3, 4, 5} << 3u << -1;
    QTest::newRow("id below the count without an item") << QVector<int>{3, 4, 5} << 1u << -1;
    // 4294967295 is what -1 becomes as an unsigned int. The bound of two items has to stop it
    // before it is compared with the stored -1, which would match.
    QTest::newRow("a negative id is not found as a large one") << QVector<int>{-1, 0} << 4294967295u << -1;
    QTest::newRow("no items") << QVector<int>{} << 0u << -1;
}

void tst_LayoutElementConfig::shouldFindAnItemByIdOnlyBelowTheItemCount()
{
    QFETCH(QVector<int>, ids);
    QFETCH(uint, id);
    QFETCH(int, foundAt);

    CLayoutElementConfig config = LayoutWithIds(ids);
    struLayoutElementData* item = config.GetElementItem(id);
    if (foundAt < 0) {
        QCOMPARE(item, nullptr);
        return;
    }
    // The pointer is into the items: a change through it is kept.
    QCOMPARE(item, &(*config.GetElementItems())[foundAt]);
    item->rowSpan = 3;
    QCOMPARE(config.GetElementItems()->at(foundAt).rowSpan, 3);
}

void tst_LayoutElementConfig::shouldRemoveTheItemAtAnIndex_data()
{
    QTest::addColumn<uint>("index");
    QTest::addColumn<QString>("left");

    // The items left keep their ids and columns: a removal neither renumbers nor moves them.
    QTest::newRow("first") << 0u << QStringLiteral("QWidget 1@0,1 1x1; QWidget 2@0,2 1x1");
    QTest::newRow("last") << 2u << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1");
    QTest::newRow("index equal to the count") << 3u << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@0,2 1x1");
    // Taken as a signed int this is -1, which a test against the count alone would let through.
    QTest::newRow("largest index") << 4294967295u
                                   << QStringLiteral("QWidget 0@0,0 1x1; QWidget 1@0,1 1x1; QWidget 2@0,2 1x1");
}

void tst_LayoutElementConfig::shouldRemoveTheItemAtAnIndex()
{
    QFETCH(uint, index);
    QFETCH(QString, left);

    CLayoutElementConfig config = LayoutWithIds({0, 1, 2});
    config.RemoveElementItem(index);
    QCOMPARE(Dump(config), left);
}

void tst_LayoutElementConfig::shouldCompareItemsWithoutTheirType_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<int>("columnSpan");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("contained");

    // These are the numbers of the second item in the layout. Each row below changes one value of
    // it.
    QTest::newRow("same numbers") << 1 << 0 << 1 << 2 << 1 << QStringLiteral("QWidget") << true;
    QTest::newRow("other type") << 1 << 0 << 1 << 2 << 1 << QStringLiteral("QSpacerItem") << true;
    // Id 0 does exist, in the first item, but with column 0 and a row span of 1: the numbers have
    // to match within one item.
    QTest::newRow("other id") << 0 << 0 << 1 << 2 << 1 << QStringLiteral("QWidget") << false;
    QTest::newRow("other row") << 1 << 1 << 1 << 2 << 1 << QStringLiteral("QWidget") << false;
    QTest::newRow("other column") << 1 << 0 << 0 << 2 << 1 << QStringLiteral("QWidget") << false;
    QTest::newRow("other row span") << 1 << 0 << 1 << 1 << 1 << QStringLiteral("QWidget") << false;
    QTest::newRow("other column span") << 1 << 0 << 1 << 2 << 2 << QStringLiteral("QWidget") << false;
}

void tst_LayoutElementConfig::shouldCompareItemsWithoutTheirType()
{
    QFETCH(int, id);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, rowSpan);
    QFETCH(int, columnSpan);
    QFETCH(QString, type);
    QFETCH(bool, contained);

    CLayoutElementConfig config;
    config.AddElementItem(Cell(0, 0, 0));
    config.AddElementItem(Cell(1, 0, 1, 2, 1));
    QCOMPARE(config.Contains(Cell(id, row, column, rowSpan, columnSpan, type)), contained);
}

void tst_LayoutElementConfig::shouldCountTheUnitCellsCovered_data()
{
    QTest::addColumn<QVector<QPoint>>("spans");
    QTest::addColumn<int>("units");

    QTest::newRow("no items") << QVector<QPoint>{} << 0;
    // QPoint serves as a pair, x being the row span and y the column span: 2*2 + 1*1 + 1*3 = 8.
    QTest::newRow("2x2, 1x1 and 1x3") << QVector<QPoint>{{2, 2}, {1, 1}, {1, 3}} << 8;
    // INT_MAX * 2 is past the int range by itself, so the result has to stay at INT_MAX instead of
    // wrapping round.
    QTest::newRow("spans beyond int saturate") << QVector<QPoint>{{INT_MAX, 2}, {INT_MAX, INT_MAX}} << INT_MAX;
}

void tst_LayoutElementConfig::shouldCountTheUnitCellsCovered()
{
    QFETCH(QVector<QPoint>, spans);
    QFETCH(int, units);

    CLayoutElementConfig config;
    // The items all start at 0,0 and overlap, yet each counts in full. The 2x2, 1x1 and 1x3 items
    // cover only 5 different cells, but the expected sum is 8.
    for (int i = 0; i < spans.size(); ++i)
        config.AddElementItem(Cell(i, 0, 0, spans.at(i).x(), spans.at(i).y()));
    QCOMPARE(config.GetLayoutVirtualWndCount(), units);
}

void tst_LayoutElementConfig::shouldClearOnlyTheItems()
{
    CLayoutElementConfig config;
    config.SetLayoutName(QStringLiteral("Four"));
    config.SetLayoutSplitType(struSplitTypeData::SPLIT_2_4);
    config.SetLayoutWndCount(4);
    config.SetLayoutRowstretch(QStringLiteral("1,1"));
    config.SetLayoutColumnstretch(QStringLiteral("1,1"));
    config.AddElementItem(Cell(0, 0, 0));

    config.Clear();

    QCOMPARE(config.Size(), 0);
    QCOMPARE(config.GetLayoutName(), QStringLiteral("Four"));
    QCOMPARE(int(config.GetLayoutSplitType()), 2);
    // The window count is a stored number of its own, so it stays 4 with no items left.
    QCOMPARE(config.GetLayoutWndCount(), 4);
    QCOMPARE(config.GetLayoutRowstretch(), QStringLiteral("1,1"));
    QCOMPARE(config.GetLayoutColumnstretch(), QStringLiteral("1,1"));
}

QTEST_APPLESS_MAIN(tst_LayoutElementConfig)
#include "tst_LayoutElementConfig.moc"
