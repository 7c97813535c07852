/*
 * Checks an item model and its helpers: redirected reads, alternative display values, keyword
 * highlighting, header widths, sorting, text comparison and signals. Most model tests run on a
 * small table under a model tester, while the comparison and number functions are called directly
 * with table values. The GUI locale is state shared by the whole process and steers the natural
 * order, so it is saved before each test and put back after it. Where a call must leave its output
 * parameters alone, they start at -7 to make that visible.
 */
#include "itemviews/ItemDataRole.h"
#include "itemviews/ModelKeyMapping.h"
#include "itemviews/StandardItem.h"
#include "itemviews/StandardItemModel.h"
#include "Widgets/GuiTextCodec.h"

#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <algorithm>
#include <climits>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// The colour expected for a cell whose shown text contains a header keyword.
const QColor kHighlight(220, 82, 82, 255);

// Records "column role target-column target-role", separated by ';'.
void AddRecords(CModelKeyMapping& mapping, const QString& records)
{
    // Empty parts are skipped, so an empty string adds no record.
    const QStringList list = records.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& record : list) {
        // Skipping empty parts also absorbs the space after a ';'. Each record needs four fields,
        // since at() does not accept an index past the end.
        const QStringList f = record.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        mapping.AddMapping(f.at(0).toInt(), f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt());
    }
}

// The display texts of the top-level rows of column 0, joined by ", ".
QString Texts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts.join(QStringLiteral(", "));
}

// Items "text" or "text:priority", separated by ", ".
QList<QStandardItem*> Items(const QString& spec)
{
    // The items have no owner yet; the caller has to hand them to a model.
    QList<QStandardItem*> items;
    const QStringList list = spec.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (const QString& entry : list) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        auto* item = new CStandardItem(parts.at(0));
        // "a:2" gives the text a with priority 2. Without a colon the role stays unset, which the
        // sort treats differently from a stored number.
        if (parts.size() > 1)
            item->setData(parts.at(1).toInt(), CItemDataRole::SortPriorityRole);
        items << item;
    }
    return items;
}

// Records the roles setData is called with.
class RecordingItem : public CStandardItem
{
public:
    void setData(const QVariant& value, int role) override
    {
        roles << role;
        // Passes the value on, so that the item still stores it and the test can read it back.
        CStandardItem::setData(value, role);
    }

    QList<int> roles;
};

} // namespace

// A model with rows of three columns "r<row>c<column>", checked by the tester from its start.
class ModelFixture
{
public:
    // The tester member already exists when this body runs, so it checks these insertions too.
    // Cell texts follow the position: row 1, column 2 reads r1c2.
    explicit ModelFixture(int rows = 2)
    {
        for (int row = 0; row < rows; ++row) {
            QList<QStandardItem*> items;
            for (int column = 0; column < 3; ++column)
                items << new CStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column));
            model.appendRow(items);
        }
    }

    // Must stay ahead of the tester, which takes its address and has to be destroyed first.
    CStandardItemModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Qt Test calls init() and cleanup() around every run of a test function, once per data row, and
// fills the table from the matching _data slot beforehand.
class tst_StandardItemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keyMappingShouldAnswerFirstExactElseLastWildcard_data();
    void keyMappingShouldAnswerFirstExactElseLastWildcard();
    void keyMappingShouldCopyAsValue();
    void modelDataShouldReadThroughKeyMapping();

    void itemShouldShowAlternativeRolesUntilCleared();
    void clearingARoleShouldSignalWhateverTheResult();
    void setEnabledShouldKeepTheFlagInItsRole_data();
    void setEnabledShouldKeepTheFlagInItsRole();
    void setItemDataShouldSetEveryRoleInAscendingOrder();
    void modelShouldCreateStandardItemsKeepingTheLocaleFlag();

    void foregroundShouldHighlightHeaderKeywords_data();
    void foregroundShouldHighlightHeaderKeywords();
    void headerWidthsShouldBeStoredAsDoubles_data();
    void headerWidthsShouldBeStoredAsDoubles();

    void sortShouldFollowNaturalOrderAndPriorities_data();
    void sortShouldFollowNaturalOrderAndPriorities();
    void naturalOrderShouldFollowTheGuiLocale_data();
    void naturalOrderShouldFollowTheGuiLocale();
    void everyPermutationShouldSortToTheSameOrder_data();
    void everyPermutationShouldSortToTheSameOrder();
    void customStringCompareShouldOrderByPositionFirst_data();
    void customStringCompareShouldOrderByPositionFirst();
    void stringCompareByPosShouldCompareFromThePositions_data();
    void stringCompareByPosShouldCompareFromThePositions();
    void acquireNumberShouldReadTheFirstRunOfDigits_data();
    void acquireNumberShouldReadTheFirstRunOfDigits();

    void removeAllRowsShouldEmptyTheTopLevel();
    void slotShouldDeleteTheModelFromItsSignals_data();
    void slotShouldDeleteTheModelFromItsSignals();

private:
    QLocale m_guiLocale;
};

void tst_StandardItemModel::init()
{
    m_guiLocale = GetGuiLocale();
}

void tst_StandardItemModel::cleanup()
{
    // Also runs after a failed comparison has left the test function early, so a locale set by one
    // test cannot change the order in the next.
    InitGuiLocale(m_guiLocale);
}

void tst_StandardItemModel::keyMappingShouldAnswerFirstExactElseLastWildcard_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("targetColumn");
    QTest::addColumn<int>("targetRole");

    // Column -1 stands for any column. The first record sends role 0 of any column to column 1,
    // role 256; the second sends role 0 of column 2 to column 3.
    const QString records = QStringLiteral("-1 0 1 256; 2 0 3 256");
    // Both records fit column 2, and the exact one wins although it comes later.
    QTest::newRow("exact after wildcard") << records << 2 << 0 << true << 3 << 256;
    QTest::newRow("wildcard for any column") << records << 5 << 0 << true << 1 << 256;
    // Nothing is recorded for role 1, so the call reports false and leaves both outputs at -7.
    QTest::newRow("other role untouched") << records << 2 << 1 << false << -7 << -7;
    // Among wildcards the last one counts, among exact records the first, as "first exact wins"
    // shows.
    QTest::newRow("later wildcard wins") << QStringLiteral("-1 0 1 256; -1 0 4 300") << 3 << 0 << true << 4 << 300;
    QTest::newRow("exact before wildcard") << QStringLiteral("2 0 3 256; -1 0 1 256") << 2 << 0 << true << 3 << 256;
    QTest::newRow("first exact wins") << QStringLiteral("2 0 3 256; 2 0 4 257") << 2 << 0 << true << 3 << 256;
    // The target -1 is handed out as it stands and not replaced by the requested column.
    QTest::newRow("wildcard to column -1") << QStringLiteral("-1 6 -1 7") << 0 << 6 << true << -1 << 7;
    QTest::newRow("no records") << QString() << 0 << 0 << false << -7 << -7;
}

void tst_StandardItemModel::keyMappingShouldAnswerFirstExactElseLastWildcard()
{
    QFETCH(QString, records);
    QFETCH(int, column);
    QFETCH(int, role);

    CModelKeyMapping mapping;
    AddRecords(mapping, records);
    int targetColumn = -7;
    int targetRole = -7;

    // QTEST compares with the column of that name in the current data row, so these values need no
    // QFETCH.
    QTEST(mapping.GetMapping(column, role, targetColumn, targetRole), "found");
    QTEST(targetColumn, "targetColumn");
    QTEST(targetRole, "targetRole");
}

void tst_StandardItemModel::keyMappingShouldCopyAsValue()
{
    // Given a mapping and its copy
    CModelKeyMapping original;
    AddRecords(original, QStringLiteral("-1 0 1 256"));
    // Copied before the exact record is added, so a record list shared between the two would show
    // up in the original.
    CModelKeyMapping copy = original;

    // When the copy gains an exact record
    AddRecords(copy, QStringLiteral("2 0 3 257"));

    // Then only the copy answers it
    int column = 0;
    int role = 0;
    // The original still knows just the wildcard, which answers column 2 with column 1, role 256.
    QVERIFY(original.GetMapping(2, 0, column, role));
    QCOMPARE(column, 1);
    QCOMPARE(role, 256);
    QVERIFY(copy.GetMapping(2, 0, column, role));
    QCOMPARE(column, 3);
    QCOMPARE(role, 257);
}

void tst_StandardItemModel::modelDataShouldReadThroughKeyMapping()
{
    ModelFixture fixture;
    CStandardItemModel& model = fixture.model;
    // Only row 1 gets a tooltip, so that the two rows give different answers through the mapping.
    model.setData(model.index(1, 0), QStringLiteral("tip of r1c0"), Qt::ToolTipRole);
    model.AddMapping(2, Qt::DisplayRole, 0, Qt::ToolTipRole);
    model.AddMapping(-1, Qt::UserRole, -1, Qt::DisplayRole);

    // A mapped request reads the target cell of the same row
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("tip of r1c0"));
    // Row 0 has no tooltip in column 0. The mapped read returns that missing value and does not
    // fall back to the cell's own text r0c2.
    QVERIFY(!model.index(0, 2).data().isValid());
    // Unmapped columns and roles stay
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("r1c1"));
    // A plain QStandardItem answers both roles from one stored text; the mapping redirects just
    // the role it names.
    QCOMPARE(model.index(1, 2).data(Qt::EditRole).toString(), QStringLiteral("r1c2"));
    // A wildcard to column -1 reads an invalid index
    QVERIFY(!model.index(1, 1).data(Qt::UserRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

void tst_StandardItemModel::itemShouldShowAlternativeRolesUntilCleared()
{
    ModelFixture fixture;
    CStandardItemModel& model = fixture.model;
    const QModelIndex index = model.index(0, 1);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    // Records the index and role of each signal; the arguments are compared at the end.
    QSignalSpy removed(&model, &CStandardItemModel::SignalRemoveKeyRole);

    // Given alternative display and decoration values
    QVERIFY(model.setData(index, QStringLiteral("shown"), CItemDataRole::DisplayExRole));
    QVERIFY(model.setData(index, pixmap, CItemDataRole::DecorationExRole));
    QCOMPARE(index.data().toString(), QStringLiteral("shown"));
    QCOMPARE(index.data(Qt::DecorationRole).userType(), int(QMetaType::QPixmap));
    // The alternative text covers the display role alone, so an editor still gets the cell's own
    // text.
    QCOMPARE(index.data(Qt::EditRole).toString(), QStringLiteral("r0c1"));
    // Storing valid values must not report a removed role.
    QCOMPARE(removed.count(), 0);

    // When they are cleared, the own roles show again and each clearing is reported
    model.setData(index, QVariant(), CItemDataRole::DisplayExRole);
    model.setData(index, QVariant(), CItemDataRole::DecorationExRole);
    QCOMPARE(index.data().toString(), QStringLiteral("r0c1"));
    // The cell never had a decoration of its own, so nothing remains once the alternative one is
    // cleared.
    QVERIFY(!index.data(Qt::DecorationRole).isValid());
    QCOMPARE(removed.count(), 2);
    QCOMPARE(removed.at(0).at(0).value<QModelIndex>(), QModelIndex(index));
    QCOMPARE(removed.at(0).at(1).toInt(), int(CItemDataRole::DisplayExRole));
    QCOMPARE(removed.at(1).at(1).toInt(), int(CItemDataRole::DecorationExRole));
}

void tst_StandardItemModel::clearingARoleShouldSignalWhateverTheResult()
{
    ModelFixture fixture;
    QSignalSpy removed(&fixture.model, &CStandardItemModel::SignalRemoveKeyRole);

    // There is no cell behind an invalid index, so the call fails, yet the signal still goes out
    // with that index and role.
    QVERIFY(!fixture.model.setData(QModelIndex(), QVariant(), Qt::UserRole));

    QCOMPARE(removed.count(), 1);
    QVERIFY(!removed.at(0).at(0).value<QModelIndex>().isValid());
    QCOMPARE(removed.at(0).at(1).toInt(), int(Qt::UserRole));
}

void tst_StandardItemModel::setEnabledShouldKeepTheFlagInItsRole_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("flags");

    // Qt::ItemIsEnabled is 32, and an unset role counts as 0. Disabling takes that bit out and
    // keeps the others: 57 - 32 = 25. Enabling puts it back: 25 + 32 = 57.
    QTest::newRow("unset, disabled") << QVariant() << false << 0;
    QTest::newRow("unset, enabled") << QVariant() << true << 32;
    QTest::newRow("57, disabled") << QVariant(57) << false << 25;
    QTest::newRow("25, enabled") << QVariant(25) << true << 57;
}

void tst_StandardItemModel::setEnabledShouldKeepTheFlagInItsRole()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, enabled);
    QFETCH(int, flags);

    ModelFixture fixture;
    // The cast holds because the fixture fills its model with CStandardItem objects.
    auto* item = static_cast<CStandardItem*>(fixture.model.item(0, 0));
    item->setData(stored, CItemDataRole::ItemFlagsRole);
    // Taken before the change to show later that SetEnabled() writes to the role and leaves the
    // item's real flags alone.
    const Qt::ItemFlags ownFlags = item->flags();

    item->SetEnabled(enabled);

    QCOMPARE(item->data(CItemDataRole::ItemFlagsRole).toInt(), flags);
    QCOMPARE(item->flags(), ownFlags);
    // Read through the model: a disabled cell has to show the palette's disabled text brush, an
    // enabled one no colour of its own.
    const QVariant foreground = fixture.model.index(0, 0).data(Qt::ForegroundRole);
    if (enabled)
        QVERIFY(!foreground.isValid());
    else
        QCOMPARE(foreground.value<QBrush>(), QPalette().brush(QPalette::Disabled, QPalette::WindowText));
}

void tst_StandardItemModel::setItemDataShouldSetEveryRoleInAscendingOrder()
{
    RecordingItem item;
    // QMap keeps its keys sorted, so the order written here does not matter: the roles come out as
    // 0, 3 and 261.
    const QMap<int, QVariant> roles{{Qt::UserRole + 5, 5}, {Qt::DisplayRole, QStringLiteral("text")},
                                    {Qt::ToolTipRole, QStringLiteral("tip")}};

    QVERIFY(item.SetItemData(roles));

    // Also shows that SetItemData() goes through the virtual setData(), once per role, which lets
    // subclasses see every value.
    QCOMPARE(item.roles, (QList<int>{Qt::DisplayRole, Qt::ToolTipRole, Qt::UserRole + 5}));
    QCOMPARE(item.data(Qt::ToolTipRole).toString(), QStringLiteral("tip"));
    QCOMPARE(item.data(Qt::UserRole + 5).toInt(), 5);
    // An empty map counts as success.
    QVERIFY(item.SetItemData({}));
}

void tst_StandardItemModel::modelShouldCreateStandardItemsKeepingTheLocaleFlag()
{
    // Items the model creates by itself are standard items of the library
    CStandardItemModel model;
    model.setColumnCount(1);
    // Creates cells without items; the setData() calls below make the model create the items
    // itself.
    model.insertRows(0, 2);
    model.setData(model.index(0, 0), QStringLiteral("a10"));
    model.setData(model.index(1, 0), QStringLiteral("a2"));
    auto* first = dynamic_cast<CStandardItem*>(model.item(0, 0));
    QVERIFY(first);
    QVERIFY(dynamic_cast<CStandardItem*>(model.item(1, 0)));
    // In natural order a10 comes after a2, as 10 is greater than 2.
    QVERIFY(!(*first < *model.item(1, 0)));

    // Without locale awareness the comparison is QStandardItem's own, in clones and copies too
    first->SetLocalAware(false);
    // clone() hands over a new object that belongs to no model, so the pointer has to delete it.
    std::unique_ptr<QStandardItem> clone(first->clone());
    QVERIFY(dynamic_cast<CStandardItem*>(clone.get()));
    QCOMPARE(clone->text(), QStringLiteral("a10"));
    QVERIFY(*first < *model.item(1, 0));
    QVERIFY(*clone < *model.item(1, 0));
    // Starts with locale awareness on, so the comparison after the assignment shows that the flag
    // was copied along with the data.
    CStandardItem assigned(QStringLiteral("a10"));
    assigned = *first;
    QVERIFY(assigned < *model.item(1, 0));
    CStandardItem copied(*first);
    QVERIFY(copied < *model.item(1, 0));

    // Values that are not strings are compared by QStandardItem too
    CStandardItem ten;
    ten.setData(10, Qt::DisplayRole);
    CStandardItem nine;
    nine.setData(9, Qt::DisplayRole);
    // As plain text 10 would come before 9; here the values are compared as numbers.
    QVERIFY(nine < ten);
    QVERIFY(!(ten < nine));
}

void tst_StandardItemModel::foregroundShouldHighlightHeaderKeywords_data()
{
    QTest::addColumn<QVariant>("keywords");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("highlighted");

    QTest::newRow("keyword without regard to case") << QVariant(QStringList{QStringLiteral("cam")})
                                                     << QStringLiteral("Camera 1") << true;
    // One matching keyword is enough, and it may begin inside a word: "RA 1" is found in "Camera
    // 1".
    QTest::newRow("second keyword") << QVariant(QStringList{QStringLiteral("door"), QStringLiteral("RA 1")})
                                    << QStringLiteral("Camera 1") << true;
    QTest::newRow("not contained") << QVariant(QStringList{QStringLiteral("door")}) << QStringLiteral("Camera 1")
                                   << false;
    QTest::newRow("empty keyword matches all") << QVariant(QStringList{QStringLiteral("")})
                                               << QStringLiteral("Camera 1") << true;
    // QString() is a null string, which is passed over and highlights nothing.
    QTest::newRow("null keyword ignored") << QVariant(QStringList{QString()}) << QStringLiteral("Camera 1") << false;
    QTest::newRow("no keywords") << QVariant() << QStringLiteral("Camera 1") << false;
}

void tst_StandardItemModel::foregroundShouldHighlightHeaderKeywords()
{
    QFETCH(QVariant, keywords);
    QFETCH(QString, text);
    QFETCH(bool, highlighted);

    ModelFixture fixture;
    CStandardItemModel& model = fixture.model;
    // The cell's own text is r1c2, so a match shows that the keywords are compared with the
    // alternative text on display.
    model.setData(model.index(1, 2), text, CItemDataRole::DisplayExRole);
    // An own colour makes both outcomes visible: the highlight must override it, and without a
    // match it must come through.
    model.setData(model.index(1, 2), QColor(Qt::blue), Qt::ForegroundRole);
    // The keywords sit in header section 0 while the cell is in column 2, so that section serves
    // other columns as well.
    model.setHeaderData(0, Qt::Horizontal, keywords, CItemDataRole::HeaderKeywordsRole);

    const QVariant foreground = model.index(1, 2).data(Qt::ForegroundRole);

    QCOMPARE(foreground.value<QColor>(), highlighted ? kHighlight : QColor(Qt::blue));
}

void tst_StandardItemModel::headerWidthsShouldBeStoredAsDoubles_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("int width") << int(Qt::Horizontal) << int(CItemDataRole::HeaderWidthRole) << QVariant(120)
                               << QVariant(120.0);
    QTest::newRow("text width") << int(Qt::Horizontal) << int(CItemDataRole::HeaderWidthRole)
                                << QVariant(QStringLiteral("80.5")) << QVariant(80.5);
    // The conversion applies to the width role of the horizontal header; with another orientation
    // or role the int stays an int.
    QTest::newRow("vertical unchanged") << int(Qt::Vertical) << int(CItemDataRole::HeaderWidthRole) << QVariant(120)
                                        << QVariant(120);
    QTest::newRow("other role unchanged") << int(Qt::Horizontal) << int(Qt::UserRole) << QVariant(120)
                                          << QVariant(120);
}

void tst_StandardItemModel::headerWidthsShouldBeStoredAsDoubles()
{
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);

    ModelFixture fixture;
    QVERIFY(fixture.model.setHeaderData(1, Qt::Orientation(orientation), value, role));

    const QVariant read = fixture.model.headerData(1, Qt::Orientation(orientation), role);
    // QVariant treats 120 and 120.0 as equal, so the types need a check of their own.
    QCOMPARE(read.userType(), stored.userType());
    QCOMPARE(read, stored);
}

void tst_StandardItemModel::sortShouldFollowNaturalOrderAndPriorities_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("sorted");

    // Lower priorities come first, but they count only when both items have one: "b:1, a" is
    // sorted by text to a, b. Texts that differ just in case or leading zeros rank equal and keep
    // their input order.
    const struct
    {
        const char* name;
        const char* items;
        const char* sorted;
    } cases[] = {
        {"digits as numbers", "a10, a2, A1", "A1, a2, a10"},
        {"item2 before item10", "item10, item2", "item2, item10"},
        {"case only keeps order", "abc, ABC, Abc", "abc, ABC, Abc"},
        {"case only keeps order reversed", "ABC, abc", "ABC, abc"},
        {"leading zeros keep order", "a1, a01, a001", "a1, a01, a001"},
        {"priorities 2 and 1", "a:2, b:1", "b, a"},
        {"equal priorities by text", "b10:3, b9:3", "b9, b10"},
        {"one without priority by text", "b:1, a", "a, b"},
        {"other without priority by text", "a, b:1", "a, b"},
    };
    // Under "C" the order is English.
    for (const char* locale : {"C", "en_US", "de_DE"}) {
        // The names include the locale, so a failure tells which of the three runs it came from.
        for (const auto& row : cases) {
            QTest::addRow("%s, %s", locale, row.name) << QString::fromLatin1(locale) << QString::fromLatin1(row.items)
                                                      << QString::fromLatin1(row.sorted);
        }
    }
}

void tst_StandardItemModel::sortShouldFollowNaturalOrderAndPriorities()
{
    QFETCH(QString, locale);
    QFETCH(QString, items);

    // Must come before the sort, which compares by the GUI locale in force at that time.
    InitGuiLocale(QLocale(locale));
    CStandardItemModel model;
    // Attached while the model is empty, so it follows the insertions as well as the sort.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (QStandardItem* item : Items(items))
        model.appendRow(item);

    model.sort(0);

    QTEST(Texts(model), "sorted");
}

void tst_StandardItemModel::naturalOrderShouldFollowTheGuiLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("umlautFirst");

    // German sorts ä with a, Swedish after z; the rows alternate so the collator must follow.
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << true;
    QTest::newRow("sv_SE") << QStringLiteral("sv_SE") << false;
    // Goes back to the first locale. A collator kept from the Swedish row would put ä after z and
    // fail here.
    QTest::newRow("de_DE again") << QStringLiteral("de_DE") << true;
    QTest::newRow("C as English") << QStringLiteral("C") << true;
}

void tst_StandardItemModel::naturalOrderShouldFollowTheGuiLocale()
{
    QFETCH(QString, locale);

    InitGuiLocale(QLocale(locale));

    // Equal positions leave the decision to the text.
    QTEST(CStandardItemModel::CustomStringCompare(QStringLiteral("\u00e4"), QStringLiteral("z"), 0, 0), "umlautFirst");
}

void tst_StandardItemModel::everyPermutationShouldSortToTheSameOrder_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("sorted");

    QTest::newRow("no priorities") << QStringLiteral("item10, Item2, b, a1, item1")
                                   << QStringLiteral("a1, b, item1, Item2, item10");
    // Priority 1 comes first as a group in natural order, Item2, item10, z, then priority 2 with
    // a, b. The text alone would put a at the front.
    QTest::newRow("all priorities") << QStringLiteral("z:1, a:2, item10:1, Item2:1, b:2")
                                    << QStringLiteral("Item2, item10, z, a, b");
}

void tst_StandardItemModel::everyPermutationShouldSortToTheSameOrder()
{
    QFETCH(QString, items);
    QFETCH(QString, sorted);

    QStringList order = items.split(QStringLiteral(", "));
    // next_permutation() steps upwards and stops after the last order, so the run covers all
    // orders only if it begins at the smallest.
    std::sort(order.begin(), order.end());
    QStringList reversed = sorted.split(QStringLiteral(", "));
    // No two items rank equal, so the descending order is the exact reverse. Items that rank equal
    // would keep their order instead.
    std::reverse(reversed.begin(), reversed.end());
    int permutations = 0;
    do {
        // A fresh model for each permutation, so no earlier sort can influence the input order.
        CStandardItemModel model;
        for (QStandardItem* item : Items(order.join(QStringLiteral(", "))))
            model.appendRow(item);
        model.sort(0);
        QCOMPARE(Texts(model), sorted);
        model.sort(0, Qt::DescendingOrder);
        QCOMPARE(Texts(model), reversed.join(QStringLiteral(", ")));
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end()));
    // Five different items have 5! = 120 orders; fewer would mean that the loop had skipped some.
    QCOMPARE(permutations, 120);
}

void tst_StandardItemModel::customStringCompareShouldOrderByPositionFirst_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("posA");
    QTest::addColumn<int>("posB");
    QTest::addColumn<bool>("less");

    QTest::newRow("item2 before item10") << QStringLiteral("item2") << QStringLiteral("item10") << 0 << 0 << true;
    QTest::newRow("item10 after item2") << QStringLiteral("item10") << QStringLiteral("item2") << 0 << 0 << false;
    QTest::newRow("no regard to case") << QStringLiteral("B") << QStringLiteral("a") << 0 << 0 << false;
    // Case and leading zeros do not count, so A1 is not less than a01.
    QTest::newRow("ranked equal") << QStringLiteral("A1") << QStringLiteral("a01") << 0 << 0 << false;
    // b would follow a by its text, but position 0 is ahead of 1.
    QTest::newRow("smaller position") << QStringLiteral("b") << QStringLiteral("a") << 0 << 1 << true;
    // The positions have to be compared and not subtracted: INT_MAX - INT_MIN does not fit into an
    // int, and a wrapped result would be negative and look like less.
    QTest::newRow("greater position") << QStringLiteral("a") << QStringLiteral("b") << INT_MAX << INT_MIN << false;
}

void tst_StandardItemModel::customStringCompareShouldOrderByPositionFirst()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, posA);
    QFETCH(int, posB);

    // Fixes the locale, so that the result does not depend on the machine's settings.
    InitGuiLocale(QLocale::c());

    QTEST(CStandardItemModel::CustomStringCompare(a, b, posA, posB), "less");
}

void tst_StandardItemModel::stringCompareByPosShouldCompareFromThePositions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("posA");
    QTest::addColumn<int>("posB");
    // The index at which the comparison stops, or -1 for no limit.
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("less");

    QTest::newRow("shorter at its end") << QStringLiteral("abc") << QStringLiteral("abcd") << 0 << 0 << -1 << true;
    QTest::newRow("longer at the other's end") << QStringLiteral("abcd") << QStringLiteral("abc") << 0 << 0 << -1
                                               << false;
    QTest::newRow("numbers by value") << QStringLiteral("a2") << QStringLiteral("a10") << 0 << 0 << -1 << true;
    QTest::newRow("numbers by value reversed") << QStringLiteral("a10") << QStringLiteral("a2") << 0 << 0 << -1
                                               << false;
    // 007 and 7 have the same value, so the run lengths decide and the longer run comes first.
    QTest::newRow("longer run first") << QStringLiteral("a007") << QStringLiteral("a7") << 0 << 0 << -1 << true;
    QTest::newRow("shorter run after") << QStringLiteral("a7") << QStringLiteral("a007") << 0 << 0 << -1 << false;
    // The numbers agree in value and length, so the comparison goes on behind them with b and c.
    QTest::newRow("on after equal numbers") << QStringLiteral("7b") << QStringLiteral("7c") << 0 << 0 << -1 << true;
    QTest::newRow("characters") << QStringLiteral("ac") << QStringLiteral("ab") << 0 << 0 << -1 << false;
    // Only indexes 0 and 1 are compared. The texts agree there, and neither is less.
    QTest::newRow("stops at end") << QStringLiteral("abX") << QStringLiteral("abY") << 0 << 0 << 2 << false;
    // Starting at 1 skips the x, which leaves a2 against a10.
    QTest::newRow("from other positions") << QStringLiteral("xa2") << QStringLiteral("a10") << 1 << 0 << -1 << true;
    // The number does not fit into an int and counts as 0, which is less than 5.
    QTest::newRow("number too large reads 0") << QStringLiteral("99999999999") << QStringLiteral("5") << 0 << 0 << -1
                                              << true;
    // A negative position starts at the beginning of the text, so a is compared with b.
    QTest::newRow("negative position") << QStringLiteral("a") << QStringLiteral("bc") << INT_MIN << 0 << -1 << true;
    QTest::newRow("position past the end") << QStringLiteral("abc") << QStringLiteral("ab") << INT_MAX << 0 << -1
                                           << false;
}

void tst_StandardItemModel::stringCompareByPosShouldCompareFromThePositions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, posA);
    QFETCH(int, posB);
    QFETCH(int, end);

    QTEST(CStandardItemModel::StringCompareByPos(a, b, posA, posB, end), "less");
}

void tst_StandardItemModel::acquireNumberShouldReadTheFirstRunOfDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("length");

    QTest::newRow("first run") << QStringLiteral("cam12x34") << 0 << 12 << 2;
    // Index 4 is the second digit of 12, so only the 2 is read, with length 1.
    QTest::newRow("inside a run") << QStringLiteral("cam12x34") << 4 << 2 << 1;
    QTest::newRow("later run") << QStringLiteral("cam12x34") << 5 << 34 << 2;
    // The length counts every digit, leading zeros included, and so tells how far to move on in
    // the text.
    QTest::newRow("leading zeros") << QStringLiteral("007") << 0 << 7 << 3;
    // The value does not fit into an int and becomes 0, yet all 11 digits are counted.
    QTest::newRow("too large for int") << QStringLiteral("99999999999") << 0 << 0 << 11;
    QTest::newRow("no digits") << QStringLiteral("camera") << 0 << -7 << -7;
    // A start past the end finds no digits and, as with a text that has none, leaves both outputs
    // alone.
    QTest::newRow("past the end") << QStringLiteral("a12") << INT_MAX << -7 << -7;
    QTest::newRow("negative from the start") << QStringLiteral("a12") << INT_MIN << 12 << 2;
    QTest::newRow("empty") << QString() << 0 << -7 << -7;
}

void tst_StandardItemModel::acquireNumberShouldReadTheFirstRunOfDigits()
{
    QFETCH(QString, text);
    QFETCH(int, pos);

    int number = -7;
    int length = -7;
    CStandardItemModel::AcquireNumber(text, pos, number, length);

    QTEST(number, "number");
    QTEST(length, "length");
}

void tst_StandardItemModel::removeAllRowsShouldEmptyTheTopLevel()
{
    ModelFixture fixture(3);
    // Hangs below a top-level row and has to go together with it.
    fixture.model.item(0, 0)->appendRow(new CStandardItem(QStringLiteral("child")));
    fixture.model.setHeaderData(0, Qt::Horizontal, QStringLiteral("h0"));

    // Called by name, which works only if the function is known to the meta-object. The result is
    // not looked at; a failed call would show as three remaining rows.
    QMetaObject::invokeMethod(&fixture.model, "OnRemoveAllRows");

    QCOMPARE(fixture.model.rowCount(), 0);
    // The headers survive, unlike with QStandardItemModel::clear().
    QCOMPARE(fixture.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("h0"));
    // A second call on the empty model must change nothing.
    fixture.model.OnRemoveAllRows();
    QCOMPARE(fixture.model.rowCount(), 0);
}

void tst_StandardItemModel::slotShouldDeleteTheModelFromItsSignals_data()
{
    QTest::addColumn<QString>("signal");
    // Each row picks the signal whose slot deletes the model while one of its own functions, or
    // one of its item's, is still running.
    QTest::newRow("SignalRemoveKeyRole") << QStringLiteral("SignalRemoveKeyRole");
    QTest::newRow("dataChanged in SetItemData") << QStringLiteral("dataChanged");
    QTest::newRow("dataChanged before SignalRemoveKeyRole") << QStringLiteral("dataChanged clearing");
}

void tst_StandardItemModel::slotShouldDeleteTheModelFromItsSignals()
{
    QFETCH(QString, signal);

    // Allocated on the heap because the slot deletes it; a local object would be destroyed a
    // second time at the end of the test.
    auto* model = new CStandardItemModel;
    auto* item = new CStandardItem(QStringLiteral("a"));
    model->appendRow(item);
    // Turns null when the model is destroyed, and so can be checked safely at the end, unlike the
    // raw pointer.
    QPointer<CStandardItemModel> guard(model);
    const auto deleteModel = [model] { delete model; };
    if (signal == QLatin1String("SignalRemoveKeyRole")) {
        connect(model, &CStandardItemModel::SignalRemoveKeyRole, this, deleteModel);
        model->setData(model->index(0, 0), QVariant(), Qt::DisplayRole);
    } else if (signal == QLatin1String("dataChanged clearing")) {
        connect(model, &QAbstractItemModel::dataChanged, this, deleteModel);
        // Clearing a role sends dataChanged ahead of SignalRemoveKeyRole, so the model is already
        // gone when the second signal would be due, and setData() must notice that.
        model->setData(model->index(0, 0), QVariant(), Qt::DisplayRole);
    } else {
        connect(model, &QAbstractItemModel::dataChanged, this, deleteModel);
        // The model owns the item, so the item dies inside its own function. SetItemData() must
        // then touch neither the item nor the model and still return true.
        QVERIFY(item->SetItemData({{Qt::DisplayRole, QStringLiteral("b")}, {Qt::ToolTipRole, QStringLiteral("t")}}));
    }

    QVERIFY(!guard);
}

// Creates a GUI application, which the pixmap and palette used above need.
QTEST_MAIN(tst_StandardItemModel)
#include "tst_StandardItemModel.moc"
