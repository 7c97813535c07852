/*
 * Checks the row, column, header and cell calls of a CTableWidget against the model it creates for
 * itself. Most tests build a TableFixture, change its table, then compare the contents as one
 * string and the model's signals as a list from the log. Taking the log also empties it, so each
 * comparison covers just the calls since the last take. Refused calls are expected to leave both
 * contents and log untouched. The last test swaps in another model, then none, and so works
 * without the fixture.
 */
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableWidget.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "ModelSignalLog.h"

#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// What GetFlags() answers for a cell before SetFlags() is called on it. 57 = 32 + 16 + 8 + 1, so
// ItemIsEditable (2) is not among the flags.
constexpr int kDefaultFlags = 57;

} // namespace

// A table widget whose model the tester checks from the start, optionally labelled "h0 h1 h2" and
// filled with rows of "r<row>c<column>".
class TableFixture
{
public:
    // With 0 rows the table stays as constructed, without labels, for tests that set up their own
    // columns. Otherwise the labels come first, so that three columns exist before the cells are
    // written.
    explicit TableFixture(int rows = 0)
    {
        if (rows == 0)
            return;
        table.SetHeaderLabels({"h0", "h1", "h2"});
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(table.AddBottomLevelItem(), row);
            for (int column = 0; column < 3; ++column)
                table.SetText(row, column, QStringLiteral("r%1c%2").arg(row).arg(column));
        }
        // Discards the signals of the filling, so a test sees only what its own calls cause.
        log.Take();
    }

    // Joins the labels with one space. A column with an empty label still adds its separator, so a
    // fourth, unlabelled column gives "h0 h1 h2 " with a trailing space.
    QString Header() const
    {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
        return texts.join(QLatin1Char(' '));
    }

    // Every row's texts, "-" for an empty cell, rows separated by " | ".
    QString Cells() const
    {
        // Counts come from the model but texts from GetText(), so both have to agree on the same
        // cells. Two rows of two columns with one cell empty could read "a b | c -".
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString text = table.GetText(row, column);
                texts << (text.isEmpty() ? QStringLiteral("-") : text);
            }
            rows << texts.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral(" | "));
    }

    // The order of these four members matters. Each is initialised from the one before it, and
    // destruction runs backwards, so the log and the tester are gone before the table destroys its
    // model.
    CTableWidget table;
    QAbstractItemModel* const model = table.model();
    QAbstractItemModelTester tester{model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    ModelSignalLog log{model};
};

class tst_TableWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldComeWithItsOwnModel();
    void shouldAddRowsAtBothEnds();
    void shouldWriteCellsOfExistingRowsOnly_data();
    void shouldWriteCellsOfExistingRowsOnly();
    void shouldLabelColumnsByNumber();
    void shouldKeepCellsOfRemainingColumnsWhenRelabelled();
    void shouldLabelExistingSectionsOnly();
    void shouldCutCheckBoxRoomFromCheckedHeader();
    void shouldAnswerFlagsOfExistingCells();
    void shouldIgnoreRowOperationsOnMissingRows();
    void shouldAppendItemsAndClearRows();
    void shouldIgnoreItemCallsOnAnotherModel();
};

void tst_TableWidget::shouldComeWithItsOwnModel()
{
    const CTableWidget table;
    const auto* model = qobject_cast<CTreeViewModel*>(table.model());
    QVERIFY(model);
    // The qualified call reaches the parent() without arguments, which a model class hides when it
    // overrides parent(index).
    QCOMPARE(model->QObject::parent(), &table);
    QCOMPARE(table.TopLevelItemCount(), 0);
}

void tst_TableWidget::shouldAddRowsAtBothEnds()
{
    TableFixture fixture;
    CTableWidget& table = fixture.table;
    table.SetColumnCount(1);

    QCOMPARE(table.AddBottomLevelItem(), 0);
    for (int row = 1; row < 5; ++row)
        table.AddBottomLevelItem();
    table.SetText(4, 0, QStringLiteral("last"));
    QCOMPARE(table.AddBottomLevelItem(), 5);
    // "Top level" means the front here: the new row becomes row 0 and pushes the others down.
    // "last" moves from row 4 to row 5, and the total is 5 + 1 + 1 = 7.
    QVERIFY(table.AddTopLevelItem());
    table.SetText(0, 0, QStringLiteral("first"));

    QCOMPARE(table.TopLevelItemCount(), 7);
    QCOMPARE(fixture.Cells(), QStringLiteral("first | - | - | - | - | last | -"));
}

void tst_TableWidget::shouldWriteCellsOfExistingRowsOnly_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("written");
    for (const char* operation : {"text", "widget"}) {
        // The fixture has columns 0 to 2, so column 3 is the next one, and writing to it appends a
        // column with an empty label. Column 5 would leave a gap and is refused. Rows are never
        // added this way: row 1 of a one-row table is refused.
        QTest::addRow("%s in the next column", operation) << operation << 0 << 3 << "h0 h1 h2 " << true;
        QTest::addRow("%s past the next column", operation) << operation << 0 << 5 << "h0 h1 h2" << false;
        QTest::addRow("%s in a missing row", operation) << operation << 1 << 1 << "h0 h1 h2" << false;
        QTest::addRow("%s in a negative column", operation) << operation << 0 << -1 << "h0 h1 h2" << false;
        // One more than INT_MAX overflows an int, so this row covers the limit of the range
        // checks.
        QTest::addRow("%s at INT_MAX", operation) << operation << INT_MAX << INT_MAX << "h0 h1 h2" << false;
    }
}

void tst_TableWidget::shouldWriteCellsOfExistingRowsOnly()
{
    QFETCH(QString, operation);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, header);
    QFETCH(bool, written);
    TableFixture fixture(1);
    CTableWidget& table = fixture.table;
    // The QPointer turns null if the label is destroyed elsewhere, so the delete at the end cannot
    // hit a dead object.
    const QPointer<QLabel> widget = new QLabel;

    if (operation == QLatin1String("text"))
        table.SetText(row, column, QStringLiteral("x"));
    else
        table.SetItemWidget(row, column, widget);

    QCOMPARE(fixture.Header(), header);
    const bool placed = written && operation == QLatin1String("widget");
    // For a refused position or a text write the lookup must not find the label. An invalid index
    // simply yields no widget.
    QCOMPARE(table.indexWidget(table.GetIndex(row, column)) == widget, placed);
    if (operation == QLatin1String("text")) {
        QCOMPARE(table.GetText(row, column), written ? QStringLiteral("x") : QString());
        // SetText() stores the text as the tooltip too, so a refused write must leave both empty.
        QCOMPARE(table.GetUserDefineData(row, column, Qt::ToolTipRole).toString(),
                 written ? QStringLiteral("x") : QString());
    }
    // The three original cells take 4 + 1 + 4 + 1 + 4 = 14 characters. The cut leaves out a fourth
    // column that a successful write adds.
    QCOMPARE(fixture.Cells().left(14), QStringLiteral("r0c0 r0c1 r0c2"));
    if (!written)
        QCOMPARE(fixture.log.Take(), QStringList());
    // A placed label belongs to the table, which destroys it. One that was refused still belongs
    // to the test.
    if (!placed)
        delete widget;
}

void tst_TableWidget::shouldLabelColumnsByNumber()
{
    TableFixture fixture;
    CTableWidget& table = fixture.table;

    table.SetColumnCount(3);
    QCOMPARE(fixture.Header(), QStringLiteral("0 1 2"));
    QCOMPARE(fixture.model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("2"));
    // Zero, negative and huge counts and an empty label list are all ignored, not clamped, so the
    // three numbered columns stay.
    table.SetColumnCount(0);
    table.SetColumnCount(INT_MIN);
    table.SetColumnCount(INT_MAX);
    table.SetHeaderLabels({});
    QCOMPARE(fixture.Header(), QStringLiteral("0 1 2"));

    // A label list also sets the column count: two labels cut three columns to two.
    table.SetHeaderLabels({"a", "b"});
    QCOMPARE(fixture.Header(), QStringLiteral("a b"));
}

void tst_TableWidget::shouldKeepCellsOfRemainingColumnsWhenRelabelled()
{
    TableFixture fixture(2);
    CTableWidget& table = fixture.table;

    table.SetHeaderLabels({"a", "b", "c", "d"});

    QCOMPARE(fixture.Header(), QStringLiteral("a b c d"));
    QCOMPARE(fixture.Cells(), QStringLiteral("r0c0 r0c1 r0c2 - | r1c0 r1c1 r1c2 -"));
    // Four labels on three columns insert just column 3, and the cells before it survive. Only the
    // first two entries are compared, which pins the structural change as coming before anything
    // else that relabelling signals.
    QCOMPARE(fixture.log.Take().mid(0, 2), QStringList({"columnsAboutToBeInserted 3 3", "columnsInserted 3 3"}));

    table.SetHeaderLabels({"x", "y"});

    QCOMPARE(fixture.Header(), QStringLiteral("x y"));
    QCOMPARE(fixture.Cells(), QStringLiteral("r0c0 r0c1 | r1c0 r1c1"));
    // Going from four labels to two removes columns 2 to 3 in one step at the end, so columns 0
    // and 1 keep their cells.
    QCOMPARE(fixture.log.Take().mid(0, 2), QStringList({"columnsAboutToBeRemoved 2 3", "columnsRemoved 2 3"}));
}

void tst_TableWidget::shouldLabelExistingSectionsOnly()
{
    TableFixture fixture(1);
    CTableWidget& table = fixture.table;

    QVERIFY(table.SetHeaderLabel(1, QStringLiteral("name")));
    // Column 3 is the next free one, but unlike SetText() this call does not append it.
    QVERIFY(!table.SetHeaderLabel(3, QStringLiteral("new")));
    QVERIFY(!table.SetHeaderLabel(-1, QStringLiteral("new")));

    QCOMPARE(fixture.Header(), QStringLiteral("h0 name h2"));
    QCOMPARE(fixture.model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("name"));
    // The one accepted call accounts for both entries. The two refused calls add none.
    QCOMPARE(fixture.log.Take(), QStringList({"headerDataChanged h 1 1", "headerDataChanged h 1 1"}));
}

void tst_TableWidget::shouldCutCheckBoxRoomFromCheckedHeader()
{
    TableFixture fixture(1);
    CTableWidget& table = fixture.table;
    // The two leading blanks are the room for the check box. They are gone once the section is
    // checked, and unchecking does not bring them back.
    QVERIFY(table.SetHeaderLabel(0, QStringLiteral("  Name")));
    table.SetHeaderCheckable(0, true);

    table.SetHeaderCheckState(0, true);
    QCOMPARE(fixture.Header(), QStringLiteral("Name h1 h2"));
    table.SetHeaderCheckState(0, false);

    QCOMPARE(fixture.Header(), QStringLiteral("Name h1 h2"));
    QCOMPARE(fixture.model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(fixture.model->headerData(0, Qt::Horizontal, CItemDataRole::HeaderCheckableRole), QVariant(true));
    // Section 1 was never made checkable, yet it stores the state. Its label has no leading
    // blanks, so nothing is cut from it.
    table.SetHeaderCheckState(1, true);
    QCOMPARE(fixture.model->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(fixture.Header(), QStringLiteral("Name h1 h2"));
}

void tst_TableWidget::shouldAnswerFlagsOfExistingCells()
{
    TableFixture fixture(1);
    CTableWidget& table = fixture.table;

    QCOMPARE(int(table.GetFlags(0, 1)), kDefaultFlags);
    // A missing cell answers with empty flags, not with the default 57, so callers can tell the
    // two apart.
    QCOMPARE(table.GetFlags(1, 0), Qt::ItemFlags());
    QCOMPARE(table.GetFlags(0, 3), Qt::ItemFlags());
    table.SetFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // Writing flags does not append the next column, which the column count of 3 below confirms.
    table.SetFlags(0, 3, Qt::ItemIsEnabled);
    table.SetFlags(-1, 0, Qt::ItemIsEnabled);

    // The log stays empty even for cell (0, 1), whose flags did change.
    QCOMPARE(fixture.log.Take(), QStringList());
    QCOMPARE(table.GetFlags(0, 1), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(fixture.model->flags(table.GetIndex(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(fixture.model->columnCount(), 3);

    // Cells that exist take the other writes; missing ones refuse them.
    QVERIFY(table.SetCheckState(0, 2, true));
    QVERIFY(!table.SetCheckState(1, 2, true));
    table.SetMaxLength(0, 2, 8);
    table.SetButtonState(0, 2, QPixmap(4, 4));
    QVERIFY(!table.SetUserDefineData(0, 3, 1, Qt::UserRole));
    QCOMPARE(table.GetUserDefineData(0, 2, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(table.GetUserDefineData(0, 2, CItemDataRole::MaxLengthRole), QVariant(8));
    QCOMPARE(table.GetUserDefineData(0, 2, CItemDataRole::RightPixmap1Role).value<QPixmap>().size(), QSize(4, 4));
    QVERIFY(!table.GetUserDefineData(1, 2, Qt::CheckStateRole).isValid());
}

void tst_TableWidget::shouldIgnoreRowOperationsOnMissingRows()
{
    TableFixture fixture(2);
    CTableWidget& table = fixture.table;

    // Row 2 is one past the end of two rows. InsertItem() accepts only an existing row to insert
    // before; appending is left to AddBottomLevelItem().
    QCOMPARE(table.InsertItem(2), -1);
    QCOMPARE(table.InsertItem(-1), -1);
    QVERIFY(!table.RemoveItem(2));
    QVERIFY(!table.RemoveItem(INT_MIN));
    QCOMPARE(fixture.log.Take(), QStringList());

    // Inserting at 1 gives r0, blank, r1. Removing row 0 then leaves the blank row followed by r1.
    QCOMPARE(table.InsertItem(1), 1);
    QVERIFY(table.RemoveItem(0));
    QCOMPARE(fixture.Cells(), QStringLiteral("- - - | r1c0 r1c1 r1c2"));
    table.TakeBottomLevelRow();
    table.TakeBottomLevelRow();
    // Drops the signals of the two real removals, so the next check shows that taking from an
    // empty table is silent.
    fixture.log.Take();
    table.TakeBottomLevelRow();
    QCOMPARE(fixture.log.Take(), QStringList());
    QCOMPARE(table.TopLevelItemCount(), 0);
    QCOMPARE(fixture.Header(), QStringLiteral("h0 h1 h2"));
}

void tst_TableWidget::shouldAppendItemsAndClearRows()
{
    TableFixture fixture(1);
    CTableWidget& table = fixture.table;
    QList<CTreeViewItem*> items;
    for (const char* text : {"a", "b"}) {
        items << new CTreeViewItem(nullptr);
        items.last()->SetText(0, QString::fromLatin1(text));
    }

    table.AddTopLevelItems(items);
    table.AddTopLevelItems({});

    QCOMPARE(fixture.Cells(), QStringLiteral("r0c0 r0c1 r0c2 | a - - | b - -"));
    // The table hands back the very pointer it was given, so items are adopted, not copied. Row 2
    // holds the second one because the fixture's own row comes first.
    QCOMPARE(table.GetItemFromIndex(table.GetIndex(2, 0)), items.at(1));
    QVERIFY(!table.GetItemFromIndex(QModelIndex()));
    QStandardItemModel other(1, 1);
    // The index is valid, but its internal pointer belongs to another model class. Reading it as a
    // CTreeViewItem would be undefined, so the model has to be checked first.
    QVERIFY(!table.GetItemFromIndex(other.index(0, 0)));

    // Clearing removes the rows only. The columns and their labels stay.
    table.Clear();

    QCOMPARE(table.TopLevelItemCount(), 0);
    QCOMPARE(fixture.Header(), QStringLiteral("h0 h1 h2"));
}

void tst_TableWidget::shouldIgnoreItemCallsOnAnotherModel()
{
    CTableWidget table;
    QStandardItemModel other(2, 2);
    table.setModel(&other);
    // The test keeps ownership, because a refused item is not taken over by the table.
    const auto item = std::make_unique<CTreeViewItem>(nullptr);

    table.AddTopLevelItems({item.get()});
    table.SetFlags(0, 0, Qt::NoItemFlags);
    table.Clear();

    QCOMPARE(table.GetFlags(0, 0), Qt::ItemFlags());
    QVERIFY(!table.GetItemFromIndex(other.index(0, 0)));
    QCOMPARE(other.rowCount(), 2);
    // A new item supplies the expected flags, so the comparison shows that SetFlags() left the
    // foreign cell at its defaults.
    QCOMPARE(other.flags(other.index(0, 0)), QStandardItem().flags());

    // Without a model every call is refused.
    table.setModel(nullptr);
    // The calls do not fall back to the widget's own model: adding a row there would have returned
    // 0. Refusals show as -1, false or an empty text, and calls without a result do nothing.
    QCOMPARE(table.AddBottomLevelItem(), -1);
    QVERIFY(!table.AddTopLevelItem());
    table.SetText(0, 0, QStringLiteral("x"));
    table.SetHeaderLabels({"a"});
    table.SetHeaderCheckState(0, true);
    QVERIFY(!table.SetHeaderLabel(0, QStringLiteral("a")));
    QCOMPARE(table.InsertItem(0), -1);
    QCOMPARE(table.GetText(0, 0), QString());
    QCOMPARE(table.TopLevelItemCount(), 0);
}

QTEST_MAIN(tst_TableWidget)
#include "tst_TableWidget.moc"
