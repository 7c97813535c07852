/*
 * Tests a row item that stores values per column and role, and a flat table model that keeps its
 * header and rows in such items. The first tests use items alone, for column growth, ownership of
 * children and copying. The later ones go through a fixture that fills a model, watches it with
 * Qt's model tester and logs its signals as text lines. Taking the log empties it, so each
 * comparison covers just the signals since the last one. Refused calls are expected to return
 * false and to leave both the data and the log unchanged.
 */
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "ModelSignalLog.h"

#include <QtGui/QColor>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kDefaultFlags = 57;
// Foreground of columns that come into being because a write went past the count. The header
// section that is written itself gets the darker grey below instead.
const QColor kCellGrey(102, 102, 102, 255);
const QColor kHeaderGrey(51, 51, 51, 255);

// The texts of a row item's columns, "-" for an empty one.
QString Texts(const CTreeViewItem& item)
{
    QStringList texts;
    for (int column = 0; column < item.ColumnCount(); ++column) {
        // Validity decides, not length: a stored empty string would show up as nothing between two
        // spaces, and not as a dash.
        const QVariant text = item.data(column, Qt::DisplayRole);
        texts << (text.isValid() ? text.toString() : QStringLiteral("-"));
    }
    return texts.join(QLatin1Char(' '));
}

// An item with one text per column, "a b c" giving three columns.
void Fill(CTreeViewItem& item, const QString& texts)
{
    // Repeated spaces yield no column, so this helper cannot produce an empty one. The loop writes
    // from column 0 upwards and so grows an empty item by one column at a time.
    const QStringList list = texts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int column = 0; column < list.size(); ++column)
        item.SetText(column, list.at(column));
}

} // namespace

// A model with three labelled columns and two rows "r0c0 r0c1 r0c2", "r1c0 …", checked by the
// tester from before it is filled.
class ModelFixture
{
public:
    ModelFixture()
    {
        // The header has to come first because its writes create the model's columns. Without them
        // the cell indexes below would be invalid, and setData refuses an invalid index.
        for (int column = 0; column < 3; ++column)
            model.setHeaderData(column, Qt::Horizontal, QStringLiteral("h%1").arg(column));
        model.insertRows(0, 2);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                model.setData(model.index(row, column), QStringLiteral("r%1c%2").arg(row).arg(column));
        }
        // Discards the signals of the filling, so that a test's first Take returns just what the
        // test itself caused.
        log.Take();
    }

    QString Header() const
    {
        QStringList texts;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant text = model.headerData(column, Qt::Horizontal);
            texts << (text.isValid() ? text.toString() : QStringLiteral("-"));
        }
        return texts.join(QLatin1Char(' '));
    }

    // Shows the columns the item really stores, which can be fewer than the model's columnCount:
    // after the header grows to six sections, a row here still gives three texts.
    QString Row(int row) const { return Texts(*model.GetItem(model.index(row, 0))); }

    // The model must stay declared before the tester and the log. Both take its address when they
    // are constructed, and members are destroyed in reverse order, so the model outlives them.
    CTreeViewModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    ModelSignalLog log{&model};
};

// QtTest runs each private slot as a test. A slot ending in _data is no test itself: it fills a
// table, and the slot of the same name without the ending runs once per table row.
class tst_TreeViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldAnswerMissingColumnsWithDefaults();
    void shouldGrowColumnsWithGreyForegroundOnWrite();
    void shouldKeepOnePairPerRole();
    void shouldInsertEmptyColumnsAndDropTheRest_data();
    void shouldInsertEmptyColumnsAndDropTheRest();
    void shouldRemoveColumnsInEveryRow();
    void shouldRefuseChildrenThatWouldBeOwnedTwice();
    void shouldInsertChildrenInListOrder();
    void shouldCopyTheSubtreeWithoutSharingIt();

    void shouldBeFlat();
    void shouldAnnounceEveryDataWrite();
    void shouldAnswerHeaderAlignmentAndNoVerticalData();
    void shouldStoreHeaderWidthAsDoubleInGrey();
    void shouldAnnounceHeaderColumnsBeforeStoringPastTheCount_data();
    void shouldAnnounceHeaderColumnsBeforeStoringPastTheCount();
    void shouldAnnounceDroppedColumnsBeforeTheInsertion();
    void shouldRemoveEveryRowWithTheLastColumn();
    void shouldRefuseBadRangesSilently_data();
    void shouldRefuseBadRangesSilently();
    void shouldTakeOwnershipOfInsertedItems();
    void shouldLeaveRefusedItemsToTheCaller();
    void shouldClearRowsAndKeepHeader();
    void shouldAnswerFlagsOfTheRowItem();
};

void tst_TreeViewModel::shouldAnswerMissingColumnsWithDefaults()
{
    // The item is const, so these reads cannot create the columns they ask for; they have to
    // answer from defaults.
    const CTreeViewItem item(nullptr);
    QVERIFY(!item.data(0, Qt::DisplayRole).isValid());
    QVERIFY(!item.data(-1, Qt::DisplayRole).isValid());
    QCOMPARE(int(item.GetFlags(0)), kDefaultFlags);
    QCOMPARE(item.ChildNumber(), 0);
    QVERIFY(!item.Child(0));
    QVERIFY(!item.Child(-1));

    // Given an item whose parent link was set but which no one holds
    CTreeViewItem parent(nullptr);
    const CTreeViewItem loose(&parent);
    // The -1 tells this case apart from an item without a parent, which answers 0 like a first
    // child.
    QCOMPARE(loose.ChildNumber(), -1);
}

void tst_TreeViewModel::shouldGrowColumnsWithGreyForegroundOnWrite()
{
    CTreeViewItem item(nullptr);
    QVERIFY(item.InsertColumns(0, 1));

    // The item has one column, so writing to column 3 adds columns 1 to 3. The skipped columns 1
    // and 2 get the grey foreground as well as the written one.
    QVERIFY(item.SetData(3, Qt::EditRole, QStringLiteral("x")));

    QCOMPARE(item.ColumnCount(), 4);
    QCOMPARE(item.data(3, Qt::DisplayRole).toString(), QStringLiteral("x"));
    QCOMPARE(item.data(2, Qt::ForegroundRole).value<QColor>(), kCellGrey);
    QCOMPARE(item.TextColor(1), kCellGrey);
    // The inserted column starts empty.
    QVERIFY(!item.data(0, Qt::ForegroundRole).isValid());
    QVERIFY(!item.SetData(-1, Qt::DisplayRole, 1));
    // Column INT_MAX would need a count of INT_MAX + 1, which an int cannot hold, so the write has
    // to be refused before anything grows.
    QVERIFY(!item.SetData(INT_MAX, Qt::DisplayRole, 1));
    QCOMPARE(item.ColumnCount(), 4);
}

void tst_TreeViewModel::shouldKeepOnePairPerRole()
{
    CTreeViewItem item(nullptr);
    QVERIFY(item.SetData(0, Qt::DisplayRole, QStringLiteral("a")));
    // Writing an equal value again still counts as success; the return value does not tell whether
    // anything changed.
    QVERIFY(item.SetData(0, Qt::DisplayRole, QStringLiteral("a")));
    // Edit and display role share one stored value, so this write replaces "a" for both of them.
    QVERIFY(item.SetData(0, Qt::EditRole, QStringLiteral("b")));
    item.SetCheckBoxState(0, true);
    item.SetEnabled(0, false);

    QCOMPARE(item.data(0, Qt::EditRole).toString(), QStringLiteral("b"));
    QCOMPARE(item.data(0, Qt::DisplayRole).toString(), QStringLiteral("b"));
    QCOMPARE(item.checkState(0), Qt::Checked);
    // Disabling clears a single bit and keeps the others: 57 without the enabled bit, 32, is 25.
    // Enabling again must give exactly 57.
    QCOMPARE(int(item.GetFlags(0)), kDefaultFlags & ~int(Qt::ItemIsEnabled));
    item.SetEnabled(0, true);
    QCOMPARE(int(item.GetFlags(0)), kDefaultFlags);
}

void tst_TreeViewModel::shouldInsertEmptyColumnsAndDropTheRest_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("texts");
    // Inserting drops what stood at and after the position instead of shifting it. With one column
    // at 1, "a b c" loses b and c, keeps a and gains one empty column, which gives "a -".
    QTest::newRow("below the count") << 1 << 1 << true << "a -";
    QTest::newRow("at 0") << 0 << 2 << true << "- -";
    QTest::newRow("appended") << 3 << 2 << true << "a b c - -";
    QTest::newRow("past the count") << 4 << 1 << false << "a b c";
    QTest::newRow("negative position") << -1 << 1 << false << "a b c";
    QTest::newRow("no columns") << 1 << 0 << false << "a b c";
    // The position is valid, but 3 + INT_MAX overflows an int, so the check must not rely on that
    // sum.
    QTest::newRow("too many") << 3 << INT_MAX << false << "a b c";
}

void tst_TreeViewModel::shouldInsertEmptyColumnsAndDropTheRest()
{
    QFETCH(int, position);
    QFETCH(int, columns);
    QFETCH(bool, result);
    QFETCH(QString, texts);
    CTreeViewItem item(nullptr);
    Fill(item, QStringLiteral("a b c"));
    // Both children start with no columns. Only the first is filled, so the second shows what
    // happens to a child shorter than its parent.
    QVERIFY(item.InsertChildren(0, 2, 0));
    Fill(*item.Child(0), QStringLiteral("a b c"));

    // The result speaks for the item itself. At position 1 the second child, having no columns,
    // refuses its part and the call still returns true.
    QCOMPARE(item.InsertColumns(position, columns), result);

    QCOMPARE(Texts(item), texts);
    QCOMPARE(Texts(*item.Child(0)), texts);
    // A child without columns refuses positions past its own count.
    QCOMPARE(item.Child(1)->ColumnCount(), position == 0 && result ? columns : 0);
}

void tst_TreeViewModel::shouldRemoveColumnsInEveryRow()
{
    CTreeViewItem item(nullptr);
    Fill(item, QStringLiteral("a b c d"));
    QVERIFY(item.InsertChildren(0, 2, 0));
    Fill(*item.Child(0), QStringLiteral("a b c d"));
    Fill(*item.Child(1), QStringLiteral("a b"));

    // Columns 2 to 4 would be needed but the last one is 3. The range is refused as a whole, not
    // cut down to what exists.
    QVERIFY(!item.RemoveColumns(2, 3));
    QVERIFY(!item.RemoveColumns(-1, 1));
    QVERIFY(!item.RemoveColumns(0, 0));
    // Takes out b and c here and in the first child. The second child has only "a b", so it loses
    // b alone: below the item, the range is limited to the columns a child has.
    QVERIFY(item.RemoveColumns(1, 2));

    QCOMPARE(Texts(item), QStringLiteral("a d"));
    QCOMPARE(Texts(*item.Child(0)), QStringLiteral("a d"));
    QCOMPARE(Texts(*item.Child(1)), QStringLiteral("a"));
}

void tst_TreeViewModel::shouldRefuseChildrenThatWouldBeOwnedTwice()
{
    CTreeViewItem root(nullptr);
    auto* child = new CTreeViewItem(&root);
    QVERIFY(root.InsertChild(0, child));
    QCOMPARE(child->ChildNumber(), 0);
    // Names the child as its parent but stays owned by this pointer. Every insertion below must be
    // refused, or the item would be deleted both by the tree and here.
    const auto loose = std::make_unique<CTreeViewItem>(child);

    QVERIFY(!root.InsertChild(0, nullptr));
    QVERIFY(!root.InsertChild(1, child));
    // Putting the root under its own child would close a cycle of ownership; the next line tries
    // the shortest such cycle, an item under itself.
    QVERIFY(!child->InsertChild(0, &root));
    QVERIFY(!child->InsertChild(0, child));
    // One bad entry refuses the whole list. If the valid item before the null were already taken,
    // the caller could not know that it no longer owns it.
    QVERIFY(!child->InsertChilds(0, {loose.get(), nullptr}));
    QVERIFY(!child->InsertChilds(0, {loose.get(), loose.get()}));
    // With one child, 0 and 1 are the positions that can be inserted at; 2 would leave a gap.
    QVERIFY(!root.InsertChild(2, loose.get()));
    QVERIFY(!root.InsertChild(-1, loose.get()));

    QCOMPARE(root.ChildCount(), 1);
    QCOMPARE(child->ChildCount(), 0);
    // An empty list at a valid position is a success that changes nothing, unlike a list with a
    // null in it.
    QVERIFY(root.InsertChilds(1, {}));
    QCOMPARE(root.ChildCount(), 1);
}

void tst_TreeViewModel::shouldInsertChildrenInListOrder()
{
    CTreeViewItem root(nullptr);
    QVERIFY(root.InsertChildren(0, 2, 5));
    root.Child(0)->SetText(0, QStringLiteral("first"));
    root.Child(1)->SetText(0, QStringLiteral("last"));
    QList<CTreeViewItem*> items;
    for (const char* text : {"a", "b", "c"}) {
        // Created without a parent and released to the root by the insertion below, so nothing
        // here deletes them.
        items << new CTreeViewItem(nullptr);
        items.last()->SetText(0, QString::fromLatin1(text));
    }

    QVERIFY(root.InsertChilds(1, items));
    // Five children exist now, so 5 is the end and still a valid position, here for adding none.
    // Position 6 is past the end.
    QVERIFY(root.InsertChildren(5, 0, 0));
    QVERIFY(!root.InsertChildren(6, 1, 0));

    QStringList texts;
    for (int row = 0; row < root.ChildCount(); ++row) {
        texts << root.Child(row)->data(0, Qt::DisplayRole).toString();
        // An item without a parent answers 0, so the numbers 1 to 3 for a, b and c show that the
        // insertion also linked them to the root.
        QCOMPARE(root.Child(row)->ChildNumber(), row);
    }
    QCOMPARE(texts, QStringList({"first", "a", "b", "c", "last"}));
    // Children 4 and 5 are asked for but 4 is the last, so nothing is removed, not even the one
    // that exists.
    QVERIFY(!root.RemoveChildren(4, 2));
    QVERIFY(!root.RemoveChildren(-1, 1));
    QVERIFY(root.RemoveChildren(1, 3));
    QCOMPARE(root.ChildCount(), 2);
    QCOMPARE(root.Child(1)->data(0, Qt::DisplayRole).toString(), QStringLiteral("last"));
}

void tst_TreeViewModel::shouldCopyTheSubtreeWithoutSharingIt()
{
    CTreeViewItem original(nullptr);
    original.SetText(0, QStringLiteral("top"));
    QVERIFY(original.InsertChildren(0, 1, 0));
    original.Child(0)->SetText(0, QStringLiteral("child"));

    auto copy = std::make_unique<CTreeViewItem>(original);
    copy->Child(0)->SetText(0, QStringLiteral("changed"));
    CTreeViewItem assigned(nullptr);
    assigned = *copy;
    // Frees the source of the assignment. The checks on the assigned item below then read its own
    // nodes, which would be gone if it shared them with the copy.
    copy.reset();
    // Assigning a child of the item to the item replaces the subtree by the child's copy.
    original = *original.Child(0);

    QCOMPARE(assigned.Child(0)->data(0, Qt::DisplayRole).toString(), QStringLiteral("changed"));
    QCOMPARE(assigned.Child(0)->ChildNumber(), 0);
    // The source was part of the subtree being replaced, so its content must be copied before the
    // old children are freed. "top" with one child becomes "child" with none.
    QCOMPARE(Texts(original), QStringLiteral("child"));
    QCOMPARE(original.ChildCount(), 0);
}

void tst_TreeViewModel::shouldBeFlat()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    CTreeViewItem* row = model.GetItem(model.index(0, 0));
    // Goes to the item directly and past the model, so the row really has two children that the
    // model must not show.
    QVERIFY(row->InsertChildren(0, 2, 0));

    const QModelIndex index = model.index(0, 0);
    QVERIFY(!model.index(0, 0, index).isValid());
    QCOMPARE(model.rowCount(index), 0);
    QVERIFY(!model.hasChildren(index));
    QVERIFY(!model.parent(index).isValid());
    // The count is the same for a row as for the root, even though a row offers no child indexes.
    QCOMPARE(model.columnCount(index), 3);
    // Row 5 does not exist, so index() gives an invalid index, and GetItem answers the root item
    // for that instead of null.
    QCOMPARE(model.GetItem(QModelIndex()), model.GetItem(model.index(5, 0)));
    QCOMPARE(model.GetItem(QModelIndex())->ChildNumber(), 0);
}

void tst_TreeViewModel::shouldAnnounceEveryDataWrite()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;

    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("x")));
    QVERIFY(model.setData(model.index(1, 2), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x")));

    // Two equal lines: the second write stored the same text and was announced all the same. The
    // refused write on the invalid index left no line.
    QCOMPARE(fixture.log.Take(), QStringList({"dataChanged 1,2 1,2", "dataChanged 1,2 1,2"}));
    QCOMPARE(model.data(model.index(1, 2), Qt::EditRole).toString(), QStringLiteral("x"));
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void tst_TreeViewModel::shouldAnswerHeaderAlignmentAndNoVerticalData()
{
    ModelFixture fixture;
    const CTreeViewModel& model = fixture.model;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        // Sections 7 and -1 do not exist; the alignment is answered without looking at the section
        // at all.
        for (const int section : {0, 7, -1})
            QCOMPARE(model.headerData(section, orientation, Qt::TextAlignmentRole).toInt(), 129);
    }
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("h0"));
}

void tst_TreeViewModel::shouldStoreHeaderWidthAsDoubleInGrey()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;

    QVERIFY(model.setHeaderData(0, Qt::Horizontal, 120, CItemDataRole::HeaderWidthRole));
    // Text is converted as well, so a width read from a string is stored as the number 80.0.
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("80"), CItemDataRole::HeaderWidthRole));
    QVERIFY(model.setHeaderData(2, Qt::Vertical, 90, CItemDataRole::HeaderWidthRole));

    const QVariant width = model.headerData(0, Qt::Horizontal, CItemDataRole::HeaderWidthRole);
    QCOMPARE(width.userType(), int(QMetaType::Double));
    QCOMPARE(width.toDouble(), 120.0);
    QCOMPARE(model.headerData(1, Qt::Horizontal, CItemDataRole::HeaderWidthRole), QVariant(80.0));
    // A vertical write reaches the same column, unconverted.
    QCOMPARE(model.headerData(2, Qt::Horizontal, CItemDataRole::HeaderWidthRole), QVariant(90));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), kHeaderGrey);
    // The vertical write returned true but has no line here: the model has two rows, so there is
    // no vertical section 2 to announce.
    QCOMPARE(fixture.log.Take(),
             QStringList({"headerDataChanged h 0 0", "headerDataChanged h 1 1"}));
}

void tst_TreeViewModel::shouldAnnounceHeaderColumnsBeforeStoringPastTheCount_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QStringList>("lines");
    // Three columns exist and section 5 is written, so 3, 4 and 5 are announced as one insertion.
    // The header change follows once the section exists.
    QTest::newRow("horizontal") << Qt::Horizontal
                                << QStringList({"columnsAboutToBeInserted 3 5", "columnsInserted 3 5",
                                                "headerDataChanged h 5 5"});
    // No vertical section 5: two rows.
    QTest::newRow("vertical") << Qt::Vertical
                              << QStringList({"columnsAboutToBeInserted 3 5", "columnsInserted 3 5"});
}

void tst_TreeViewModel::shouldAnnounceHeaderColumnsBeforeStoringPastTheCount()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QStringList, lines);
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    // Starts as a valid value, so the check further down also fails if the signal never comes. The
    // slot must find section 5 still unset, because the signal has to be sent before anything is
    // stored.
    QVariant seenBeforeInsertion = QStringLiteral("not called");
    connect(&model, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [&] { seenBeforeInsertion = model.headerData(5, Qt::Horizontal); });

    QVERIFY(model.setHeaderData(5, orientation, QStringLiteral("h5")));

    QCOMPARE(fixture.log.Take(), lines);
    QVERIFY(!seenBeforeInsertion.isValid());
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(fixture.Header(), QStringLiteral("h0 h1 h2 - - h5"));
    QCOMPARE(model.headerData(5, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), kHeaderGrey);
    // Section 4 was only skipped over and has the grey of a grown column; just the written section
    // 5 gets the header's grey.
    QCOMPARE(model.headerData(4, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), kCellGrey);
    // Growing the header leaves the row items at three columns; reads past those fall back to
    // defaults.
    QCOMPARE(fixture.Row(0), QStringLiteral("r0c0 r0c1 r0c2"));
}

void tst_TreeViewModel::shouldAnnounceDroppedColumnsBeforeTheInsertion()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    // No column count can be -1, so this value left over would show that the signal never came.
    int columnsSeenAfterRemoval = -1;
    connect(&model, &QAbstractItemModel::columnsRemoved, this,
            [&] { columnsSeenAfterRemoval = model.columnCount(); });

    QVERIFY(model.insertColumns(1, 1));

    // The count goes from 3 to 1 and then to 2. Listeners have to hear of both steps, since an
    // insertion alone would let them expect 4 columns.
    QCOMPARE(fixture.log.Take(), QStringList({"columnsAboutToBeRemoved 1 2", "columnsRemoved 1 2",
                                              "columnsAboutToBeInserted 1 1", "columnsInserted 1 1"}));
    QCOMPARE(columnsSeenAfterRemoval, 1);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(fixture.Header(), QStringLiteral("h0 -"));
    QCOMPARE(fixture.Row(0), QStringLiteral("r0c0 -"));
    QCOMPARE(fixture.Row(1), QStringLiteral("r1c0 -"));

    // Position 2 is the current count, so nothing is dropped and the removal signals stay away.
    QVERIFY(model.insertColumns(2, 2));
    QCOMPARE(fixture.log.Take(), QStringList({"columnsAboutToBeInserted 2 3", "columnsInserted 2 3"}));
    QCOMPARE(fixture.Row(0), QStringLiteral("r0c0 - - -"));
}

void tst_TreeViewModel::shouldRemoveEveryRowWithTheLastColumn()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;

    QVERIFY(model.removeColumns(1, 1));
    QCOMPARE(fixture.log.Take(), QStringList({"columnsAboutToBeRemoved 1 1", "columnsRemoved 1 1"}));
    QCOMPARE(fixture.Row(0), QStringLiteral("r0c0 r0c2"));
    QVERIFY(model.removeColumns(0, 2));

    // Removing the last columns takes the rows with them, as a second step that is announced after
    // the columns are gone.
    QCOMPARE(fixture.log.Take(), QStringList({"columnsAboutToBeRemoved 0 1", "columnsRemoved 0 1",
                                              "rowsAboutToBeRemoved 0 1", "rowsRemoved 0 1"}));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
}

void tst_TreeViewModel::shouldRefuseBadRangesSilently_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    // For setHeaderData the position is the section and the count is not used. Several rows hold
    // values whose sum with the position or the present count exceeds an int, such as 1 + INT_MAX.
    const struct {
        const char* operation;
        int position;
        int count;
    } rows[] = {
        {"insertColumns", 4, 1},       {"insertColumns", -1, 1},       {"insertColumns", 1, 0},
        {"insertColumns", 3, INT_MAX}, {"insertColumns", INT_MIN, 1},  {"removeColumns", 2, 2},
        {"removeColumns", -1, 1},      {"removeColumns", 0, 0},        {"removeColumns", 1, INT_MAX},
        {"insertRows", 3, 1},          {"insertRows", -1, 1},          {"insertRows", 0, INT_MAX},
        {"insertRows under a row", 0, 1}, {"removeRows", 1, 2},        {"removeRows", -1, 1},
        {"removeRows", 0, 0},          {"removeRows", INT_MAX, INT_MAX}, {"removeRows under a row", 0, 1},
        {"setHeaderData", -1, 0},      {"setHeaderData", INT_MAX, 0},  {"setHeaderData", INT_MAX - 3, 0},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s(%d, %d)", row.operation, row.position, row.count)
            << QString::fromLatin1(row.operation) << row.position << row.count;
    }
}

void tst_TreeViewModel::shouldRefuseBadRangesSilently()
{
    QFETCH(QString, operation);
    QFETCH(int, position);
    QFETCH(int, count);
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    const QModelIndex row = model.index(0, 0);
    // Gives the row a real child. Without it, removing row 0 under this row would fail for lack of
    // a child and would not show that the model refuses any parent but the root.
    QVERIFY(model.GetItem(row)->InsertChildren(0, 1, 0));

    bool result = true;
    // A name that matches none of the branches ends up in setHeaderData, so a new operation in the
    // table needs its own branch here.
    if (operation == QLatin1String("insertColumns"))
        result = model.insertColumns(position, count);
    else if (operation == QLatin1String("removeColumns"))
        result = model.removeColumns(position, count);
    else if (operation == QLatin1String("insertRows"))
        result = model.insertRows(position, count);
    else if (operation == QLatin1String("insertRows under a row"))
        result = model.insertRows(position, count, row);
    else if (operation == QLatin1String("removeRows"))
        result = model.removeRows(position, count);
    else if (operation == QLatin1String("removeRows under a row"))
        result = model.removeRows(position, count, row);
    else
        result = model.setHeaderData(position, Qt::Horizontal, QStringLiteral("x"));

    QVERIFY(!result);
    // A refusal has to come before the first "about to" signal, because a begun change cannot be
    // taken back for the listeners.
    QCOMPARE(fixture.log.Take(), QStringList());
    QCOMPARE(fixture.Header(), QStringLiteral("h0 h1 h2"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.GetItem(row)->ChildCount(), 1);
    QCOMPARE(fixture.Row(1), QStringLiteral("r1c0 r1c1 r1c2"));
}

void tst_TreeViewModel::shouldTakeOwnershipOfInsertedItems()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    auto* single = new CTreeViewItem(nullptr);
    single->SetText(0, QStringLiteral("single"));
    QList<CTreeViewItem*> items;
    for (const char* text : {"a", "b"}) {
        // These items already name the root as their parent, while the single one above names
        // none. Both kinds are accepted, as long as no parent holds them yet.
        items << new CTreeViewItem(model.GetItem(QModelIndex()));
        items.last()->SetText(0, QString::fromLatin1(text));
    }

    // The item comes first and the row second here, the other way round than in insertRows. The
    // model has three rows afterwards, so position 3 below appends.
    QVERIFY(model.insertRow(single, 1));
    QVERIFY(model.insertRows(3, items));
    // The list type is written out to choose the overload for items. Adding nothing succeeds in
    // both overloads and sends no signals.
    QVERIFY(model.insertRows(0, QList<CTreeViewItem*>()));
    QVERIFY(model.insertRows(0, 0));

    QCOMPARE(fixture.log.Take(), QStringList({"rowsAboutToBeInserted 1 1", "rowsInserted 1 1",
                                              "rowsAboutToBeInserted 3 4", "rowsInserted 3 4"}));
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    QCOMPARE(texts, QStringList({"r0c0", "single", "r1c0", "a", "b"}));
}

void tst_TreeViewModel::shouldLeaveRefusedItemsToTheCaller()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    // Keeps ownership throughout. If one of the calls below took the item, it would be deleted
    // twice.
    const auto item = std::make_unique<CTreeViewItem>(nullptr);
    const QModelIndex row = model.index(0, 0);

    QVERIFY(!model.insertRow(item.get(), 3));
    QVERIFY(!model.insertRow(item.get(), -1));
    QVERIFY(!model.insertRow(nullptr, 0));
    // Row 0 would be valid under the root; it is the parent, a row of this flat model, that makes
    // the call fail.
    QVERIFY(!model.insertRow(item.get(), 0, row));
    QVERIFY(!model.insertRows(3, {item.get()}));
    QVERIFY(!model.insertRows(0, {item.get(), nullptr}));
    // This item is already a row of the model, and inserting it again would give it two places in
    // the tree.
    QVERIFY(!model.insertRows(0, {model.GetItem(row)}));

    QCOMPARE(fixture.log.Take(), QStringList());
    QCOMPARE(model.rowCount(), 2);
}

void tst_TreeViewModel::shouldClearRowsAndKeepHeader()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;

    model.Clear();

    // The row removal is announced inside the reset, so a listener sees both kinds of signal for a
    // single call.
    QCOMPARE(fixture.log.Take(), QStringList({"modelAboutToBeReset", "rowsAboutToBeRemoved 0 1", "rowsRemoved 0 1",
                                              "modelReset"}));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(fixture.Header(), QStringLiteral("h0 h1 h2"));
    // On an empty model the reset is still sent, but no row removal, since there is no range of
    // rows to name.
    model.Clear();
    QCOMPARE(fixture.log.Take(), QStringList({"modelAboutToBeReset", "modelReset"}));
}

void tst_TreeViewModel::shouldAnswerFlagsOfTheRowItem()
{
    ModelFixture fixture;
    CTreeViewModel& model = fixture.model;
    // Flags belong to one column of one row: only row 1, column 2 changes, and row 0 must keep the
    // defaults.
    model.GetItem(model.index(1, 0))->SetFlags(2, Qt::ItemIsEnabled | Qt::ItemIsEditable);

    QCOMPARE(int(model.flags(model.index(0, 0))), kDefaultFlags);
    QCOMPARE(model.flags(model.index(1, 2)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // The root takes drops; Qt allows no other flag on the invalid index.
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
}

// A core application is enough, because the test creates no widgets or windows and QColor is a
// plain value.
QTEST_GUILESS_MAIN(tst_TreeViewModel)
#include "tst_TreeViewModel.moc"
