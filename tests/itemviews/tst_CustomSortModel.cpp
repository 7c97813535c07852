/*
 * Checks how a custom-sort model places batches of items in a head, a middle and an end group,
 * sorts them and refuses bad ones. Most tests build a SortFixture, add batches from
 * comma-separated texts and compare the row texts as one string, so that a failure prints the
 * whole order. Batches that need sort values go straight to the model with items from
 * ItemsWithValues. The groups keep state from one batch to the next, so the order of the Add,
 * Clear and OnRemoveAllRows calls inside a test is part of what it checks.
 */
#include "itemviews/CustomSortModel.h"
#include "itemviews/StandardItem.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace TalvoGUIToolkit;

namespace {

// The display texts of the top-level rows, joined by ", ".
QString Texts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts.join(QStringLiteral(", "));
}

// Splits on the same ", " that Texts joins with, so "B, A" gives B and A. Empty parts drop out: an
// empty string gives an empty list, not one empty name.
QList<QString> Split(const char* texts)
{
    return QString::fromLatin1(texts).split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// Items named by their texts, with the given values in Qt::UserRole (an invalid one left unset).
QList<QStandardItem*> ItemsWithValues(const QStringList& texts, const QVariantList& values)
{
    // The two lists run in parallel, so values needs at least as many entries as texts; a missing
    // value is passed as an invalid QVariant, not left out. The caller owns the items until a
    // model takes them.
    QList<QStandardItem*> items;
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new CStandardItem(texts.at(i));
        if (values.at(i).isValid())
            item->setData(values.at(i), Qt::UserRole);
        items << item;
    }
    return items;
}

} // namespace

// A custom-sort model checked by the tester from its start.
class SortFixture
{
public:
    bool Add(const char* texts, CCustomSortModel::AddItemPos pos, bool sort = true)
    {
        const QList<QStandardItem*> items = model.CreateItemList(Split(texts));
        const bool added = model.AddItemList(items, pos, sort, Qt::DisplayRole);
        // A refused batch still belongs to the caller, so it is deleted here; an accepted one
        // belongs to the model.
        if (!added)
            qDeleteAll(items);
        return added;
    }

    // The tester takes the address of the model, so the model is declared first: it is built
    // before the tester and destroyed after it. Fatal ends the run at the first broken model rule.
    CCustomSortModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

class tst_CustomSortModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupsShouldFollowEachOtherSorted();
    void secondHeadOrMiddleBatchShouldBeRefusedUntilClear();
    void secondEndBatchShouldGoInFrontOfTheEarlierEndRows();
    void sortShouldPutMissingValuesLastAndKeepBatchOrder_data();
    void sortShouldPutMissingValuesLastAndKeepBatchOrder();
    void badBatchesShouldBeRefusedOrSkipped();
    void createItemListShouldMakeLocaleAwareStandardItems();
    void rowsRemovedByTheHostShouldNotPlaceAGroupPastTheEnd();
    void slotShouldDeleteTheModelInTheMiddleOfABatch();
};

void tst_CustomSortModel::groupsShouldFollowEachOtherSorted()
{
    SortFixture fixture;

    QVERIFY(fixture.Add("B, A", CCustomSortModel::Head));
    QVERIFY(fixture.Add("Z", CCustomSortModel::Middle));
    QVERIFY(fixture.Add("M", CCustomSortModel::End));

    QCOMPARE(Texts(fixture.model), QStringLiteral("A, B, Z, M"));

    // Given no sort, a batch keeps its order
    SortFixture unsorted;
    // The groups are filled from back to front, so each batch has to go in above the rows already
    // there.
    QVERIFY(unsorted.Add("Z, Y", CCustomSortModel::End, false));
    QVERIFY(unsorted.Add("B, A", CCustomSortModel::Middle, false));
    QVERIFY(unsorted.Add("N, M", CCustomSortModel::Head, false));
    QCOMPARE(Texts(unsorted.model), QStringLiteral("N, M, B, A, Z, Y"));
}

void tst_CustomSortModel::secondHeadOrMiddleBatchShouldBeRefusedUntilClear()
{
    SortFixture fixture;
    QVERIFY(fixture.Add("B, A", CCustomSortModel::Head));
    QVERIFY(fixture.Add("Z", CCustomSortModel::Middle));

    QVERIFY(!fixture.Add("C", CCustomSortModel::Head));
    QVERIFY(!fixture.Add("Y", CCustomSortModel::Middle));
    // The unchanged texts show that neither refused batch left a row behind.
    QCOMPARE(Texts(fixture.model), QStringLiteral("A, B, Z"));

    // Clear forgets the batch but keeps its rows; the next head batch starts at row 0 again
    fixture.model.Clear(CCustomSortModel::Head);
    QCOMPARE(fixture.model.rowCount(), 3);
    QVERIFY(fixture.Add("C", CCustomSortModel::Head));
    QCOMPARE(Texts(fixture.model), QStringLiteral("C, A, B, Z"));

    // Another position is ignored
    fixture.model.Clear(CCustomSortModel::AddItemPos(3));
    // D is refused because C still counts as the head batch, so clearing position 3 did not touch
    // the head group.
    QVERIFY(!fixture.Add("D", CCustomSortModel::Head));
}

void tst_CustomSortModel::secondEndBatchShouldGoInFrontOfTheEarlierEndRows()
{
    SortFixture fixture;
    QVERIFY(fixture.Add("A", CCustomSortModel::Head));
    QVERIFY(fixture.Add("Z", CCustomSortModel::Middle));
    QVERIFY(fixture.Add("M", CCustomSortModel::End));

    // Only the new batch is sorted: L and N change places, but M is not sorted in among them.
    QVERIFY(fixture.Add("N, L", CCustomSortModel::End));
    QCOMPARE(Texts(fixture.model), QStringLiteral("A, Z, L, N, M"));

    // The end group now holds only the new batch; a later middle batch goes in front of it
    fixture.model.Clear(CCustomSortModel::Middle);
    // The middle group starts right after the one head row, so Y goes to row 1. Z, forgotten by
    // Clear, is pushed down behind it.
    QVERIFY(fixture.Add("Y", CCustomSortModel::Middle));
    QCOMPARE(Texts(fixture.model), QStringLiteral("A, Y, Z, L, N, M"));
}

void tst_CustomSortModel::sortShouldPutMissingValuesLastAndKeepBatchOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("sorted");

    const QVariant none;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // b1 and b2 share the value "b", so only their names show whether the sort is stable.
    QTest::newRow("strings, missing last, equal in batch order")
        << QStringList{"b1", "none1", "a", "b2", "none2"}
        << QVariantList{QStringLiteral("b"), none, QStringLiteral("a"), QStringLiteral("b"), none}
        << QStringLiteral("a, b1, b2, none1, none2");
    // Compared as text, "10" and "100" would come before "9".
    QTest::newRow("numbers by value") << QStringList{"ten", "nine", "none", "hundred", "minus"}
                                      << QVariantList{10, 9, none, 100, -1}
                                      << QStringLiteral("minus, nine, ten, hundred, none");
    // NaN compares false with any number, so it needs a fixed place: behind the numbers, before
    // the missing values. The int 1 sorts among the doubles by value.
    QTest::newRow("NaN after numbers") << QStringList{"nan", "two", "none", "one"}
                                       << QVariantList{nan, 2.0, none, 1}
                                       << QStringLiteral("one, two, nan, none");
    QTest::newRow("all missing") << QStringList{"x", "y"} << QVariantList{none, none} << QStringLiteral("x, y");
}

void tst_CustomSortModel::sortShouldPutMissingValuesLastAndKeepBatchOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QVariantList, values);

    SortFixture fixture;
    QVERIFY(fixture.model.AddItemList(ItemsWithValues(texts, values), CCustomSortModel::Middle, true, Qt::UserRole));

    QTEST(Texts(fixture.model), "sorted");
}

void tst_CustomSortModel::badBatchesShouldBeRefusedOrSkipped()
{
    SortFixture fixture;
    QVERIFY(!fixture.model.AddItemList({}, CCustomSortModel::Head, true, Qt::DisplayRole));
    QVERIFY(!fixture.model.AddItemList({}, CCustomSortModel::End, true, Qt::DisplayRole));
    // A batch of nothing but null entries is refused like an empty one.
    QVERIFY(!fixture.model.AddItemList({nullptr, nullptr}, CCustomSortModel::End, true, Qt::DisplayRole));
    // The casts make positions that are none of Head, Middle and End.
    QVERIFY(!fixture.Add("A", CCustomSortModel::AddItemPos(-1)));
    QVERIFY(!fixture.Add("A", CCustomSortModel::AddItemPos(3)));
    QCOMPARE(fixture.model.rowCount(), 0);

    // Null entries are skipped, and do not count in the group
    const QList<QStandardItem*> items = fixture.model.CreateItemList(Split("B, A"));
    QVERIFY(fixture.model.AddItemList({items.at(0), nullptr, items.at(1)}, CCustomSortModel::Head, true,
                                      Qt::DisplayRole));
    // Were the null entry counted, the head group would be three long and Z would be aimed at row
    // 3 of a model with two rows.
    QVERIFY(fixture.Add("Z", CCustomSortModel::Middle));
    QCOMPARE(Texts(fixture.model), QStringLiteral("A, B, Z"));
}

void tst_CustomSortModel::createItemListShouldMakeLocaleAwareStandardItems()
{
    CCustomSortModel model;
    const QList<QStandardItem*> items = model.CreateItemList(Split("a10, a2"));

    QCOMPARE(items.size(), 2);
    QVERIFY(dynamic_cast<CStandardItem*>(items.at(0)));
    QCOMPARE(items.at(1)->text(), QStringLiteral("a2"));
    // Digits compare as numbers, so a2 comes before a10; a plain text comparison would turn them
    // round.
    QVERIFY(*items.at(1) < *items.at(0));
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.CreateItemList({}).isEmpty());
    // CreateItemList puts nothing in the model, so the items are still the test's to delete.
    qDeleteAll(items);
}

void tst_CustomSortModel::rowsRemovedByTheHostShouldNotPlaceAGroupPastTheEnd()
{
    SortFixture fixture;
    QVERIFY(fixture.Add("A, B, C", CCustomSortModel::Head));
    fixture.model.OnRemoveAllRows();

    // The head batch had three rows, but the model is empty now, so row 3 would lie past its end.
    QVERIFY(fixture.Add("Z", CCustomSortModel::Middle));
    QVERIFY(fixture.Add("M", CCustomSortModel::End));

    QCOMPARE(Texts(fixture.model), QStringLiteral("Z, M"));

    // Rows removed from a slot in the middle of a batch: the rest still lands in the model
    QMetaObject::Connection once;
    // Sorted, the batch is A, B, C. The slot runs once A is in and removes it together with Z and
    // M, so B and C remain. It disconnects first, or it would empty the model again after the
    // later inserts.
    once = connect(&fixture.model, &QAbstractItemModel::rowsInserted, this, [&] {
        disconnect(once);
        fixture.model.OnRemoveAllRows();
    });
    QVERIFY(fixture.Add("C, B, A", CCustomSortModel::End));
    QCOMPARE(Texts(fixture.model), QStringLiteral("B, C"));
}

void tst_CustomSortModel::slotShouldDeleteTheModelInTheMiddleOfABatch()
{
    // The model is on the heap because the slot deletes it during the first insert. AddItemList
    // must still return true, and the QPointer turns null to prove that the model is gone.
    auto* model = new CCustomSortModel;
    QPointer<CCustomSortModel> guard(model);
    connect(model, &QAbstractItemModel::rowsInserted, this, [model] { delete model; });

    QVERIFY(model->AddItemList(model->CreateItemList(Split("B, A, C")), CCustomSortModel::Head, true, Qt::DisplayRole));

    QVERIFY(!guard);
}

QTEST_MAIN(tst_CustomSortModel)
#include "tst_CustomSortModel.moc"
