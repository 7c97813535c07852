/*
 * Drives GetCheckCount and CopyModelData over small trees taken from data tables. A data row names
 * its cells by path, which Find turns into indexes, and copied trees are read back as one string
 * from ModelTreeText::Dump, so structure, order and empty cells are compared in one go. Apart from
 * the deletion test, the models live in a CheckedModel, whose tester aborts the run when a model
 * breaks its own rules. The copy tests also cover a model copied into itself, parents from another
 * model, and a model deleted while rows arrive.
 */
#include "itemviews/ItemModelFunctions.h"

#include "ModelTreeText.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <climits>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kTagRole = Qt::UserRole + 1;
// Qt::CheckState runs from 0 to 2, so -1 cannot be mistaken for a state.
constexpr int kNoCheckState = -1;
constexpr int kTaggedType = QStandardItem::UserType + 1;
// What int -1 becomes when it is passed as an unsigned row.
constexpr unsigned int kAppend = UINT_MAX;

QStandardItem* CheckItem(const char* text, int state, const QVariant& tag = QVariant())
{
    auto* item = new QStandardItem(QString::fromLatin1(text));
    // Without a state the check role stays unset, so the item has no check box at all, which is
    // not the same as being unchecked.
    if (state != kNoCheckState)
        item->setCheckState(Qt::CheckState(state));
    item->setData(tag, kTagRole);
    return item;
}

// A / B / C / D with checked, partly checked and unchecked branches; D has a checked second
// column, which does not count.
void FillChecks(QStandardItemModel& model)
{
    QStandardItem* a = CheckItem("A", Qt::Checked, "cam");
    QStandardItem* a1 = CheckItem("A1", Qt::Checked, "cam");
    a1->appendRow(CheckItem("A1a", Qt::Checked, "door"));
    QStandardItem* a2 = CheckItem("A2", Qt::Unchecked, "cam");
    a2->appendRow(CheckItem("A2a", Qt::Checked, "cam"));
    a->appendRow(a1);
    a->appendRow(a2);
    QStandardItem* b = CheckItem("B", Qt::PartiallyChecked, "door");
    b->appendRow(CheckItem("B1", Qt::Checked));
    QStandardItem* c = CheckItem("C", Qt::Unchecked);
    c->appendRow(CheckItem("C1", Qt::Checked, "cam"));
    model.appendRow(a);
    model.appendRow(b);
    model.appendRow(c);
    model.appendRow({CheckItem("D", kNoCheckState, "cam"), CheckItem("D2", Qt::Checked)});
}

// a|A(a.0(a.0.0)) b|B
void FillCopySource(QStandardItemModel& model)
{
    auto* a = new QStandardItem(QStringLiteral("a"));
    auto* a0 = new QStandardItem(QStringLiteral("a.0"));
    a0->appendRow(new QStandardItem(QStringLiteral("a.0.0")));
    a->appendRow(a0);
    model.appendRow({a, new QStandardItem(QStringLiteral("A"))});
    model.appendRow({new QStandardItem(QStringLiteral("b")), new QStandardItem(QStringLiteral("B"))});
}

// The cell whose display text is each '/'-separated text in turn, one level down each time; the
// empty path is the top level.
QModelIndex Find(const QAbstractItemModel& model, const QString& path)
{
    // The invalid index stands for the top level. SkipEmptyParts gives no parts for the empty
    // path, so the loop does not run and the top level is returned.
    QModelIndex index;
    for (const QString& text : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QModelIndex found;
        // Searches row by row and, within a row, column by column; the first match ends both
        // loops. The comparison is case-sensitive: in FillCopySource's tree "a" is row 0, column 0
        // and "A" is row 0, column 1.
        for (int row = 0; row < model.rowCount(index) && !found.isValid(); ++row) {
            for (int column = 0; column < model.columnCount(index) && !found.isValid(); ++column) {
                if (model.index(row, column, index).data().toString() == text)
                    found = model.index(row, column, index);
            }
        }
        // A misspelt path must stop the run, since returning an invalid index would silently mean
        // the top level.
        if (!found.isValid())
            qFatal("No cell %s in the path %s", qPrintable(text), qPrintable(path));
        index = found;
    }
    return index;
}

// Its clone is of its own type.
class TaggedItem : public QStandardItem
{
public:
    explicit TaggedItem(const QString& text)
        : QStandardItem(text)
    {
    }

    int type() const override { return kTaggedType; }
    // QStandardItem's copy constructor takes data and flags but not children, so copying a subtree
    // needs one clone per item.
    QStandardItem* clone() const override { return new TaggedItem(*this); }

private:
    TaggedItem(const TaggedItem& other) = default;
};

// A model under the tester from before it is filled.
class CheckedModel
{
public:
    explicit CheckedModel(void (*fill)(QStandardItemModel&) = nullptr)
    {
        // Runs once both members exist, so the tester also watches the filling.
        if (fill)
            fill(model);
    }

    // Has to stay above the tester, which is built on its address and must be destroyed before it.
    QStandardItemModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

class tst_ItemModelFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldCountTheCheckedBranches_data();
    void shouldCountTheCheckedBranches();
    void shouldCountNothingForAMissingOrForeignModel();

    void shouldInsertFromTheGivenRow_data();
    void shouldInsertFromTheGivenRow();
    void shouldCopyEachRowOnceWithinItsOwnModel_data();
    void shouldCopyEachRowOnceWithinItsOwnModel();
    void shouldNotCopyIntoACopiedRow_data();
    void shouldNotCopyIntoACopiedRow();
    void shouldCloneThroughTheItemsOwnClone();
    void shouldCloseUpCellsWithoutItems();
    void shouldIgnoreMissingOrForeignModels_data();
    void shouldIgnoreMissingOrForeignModels();
    void shouldStopCopyingOnceAModelIsDeletedFromRowsInserted_data();
    void shouldStopCopyingOnceAModelIsDeletedFromRowsInserted();
};

void tst_ItemModelFunctions::shouldCountTheCheckedBranches_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("count");
    // Counts A, A1, A1a, B and B1. A2 and C are unchecked, which also cuts off the checked A2a and
    // C1 below them, and D has no check state.
    QTest::newRow("role -1, no value") << "" << -1 << QVariant() << 5;
    QTest::newRow("role -1, a value") << "" << -1 << QVariant("cam") << 0;
    // A and A1. The tag is on A2, A2a, C1 and D as well, but those are unchecked, below an
    // unchecked item or without a state.
    QTest::newRow("tag cam") << "" << kTagRole << QVariant("cam") << 2;
    QTest::newRow("tag door") << "" << kTagRole << QVariant("door") << 2;
    // B1 is reached and has no tag, yet an invalid value given with a real role matches nothing.
    QTest::newRow("tag without a value") << "" << kTagRole << QVariant() << 0;
    QTest::newRow("text under a partly checked item") << "" << int(Qt::DisplayRole) << QVariant("B1") << 1;
    QTest::newRow("text under an unchecked item") << "" << int(Qt::DisplayRole) << QVariant("C1") << 0;
    QTest::newRow("below a checked item") << "A" << -1 << QVariant() << 2;
    // The given parent's own state is not asked for: A2 is unchecked, but its checked child A2a
    // counts.
    QTest::newRow("below an unchecked parent given") << "A/A2" << -1 << QVariant() << 1;
    QTest::newRow("parent without rows") << "D" << -1 << QVariant() << 0;
}

void tst_ItemModelFunctions::shouldCountTheCheckedBranches()
{
    QFETCH(QString, parent);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(int, count);
    CheckedModel fixture(FillChecks);

    QCOMPARE(GetCheckCount(&fixture.model, Find(fixture.model, parent), role, value), count);
}

void tst_ItemModelFunctions::shouldCountNothingForAMissingOrForeignModel()
{
    CheckedModel fixture(FillChecks);
    CheckedModel other(FillChecks);

    QCOMPARE(GetCheckCount(nullptr, QModelIndex(), -1, QVariant()), 0);
    // The same position in the first model has two counted items below it, so 0 shows that the
    // index was refused because of its model.
    QCOMPARE(GetCheckCount(&fixture.model, other.model.index(0, 0), -1, QVariant()), 0);
}

void tst_ItemModelFunctions::shouldInsertFromTheGivenRow_data()
{
    QTest::addColumn<unsigned int>("row");
    QTest::addColumn<QString>("tree");
    // In the dump '|' separates the cells of a row, a space separates rows, brackets hold a row's
    // children and '-' is a cell without an item. The row p.0 gains such a cell because the copied
    // rows are two columns wide.
    const QString appended = QStringLiteral("p(p.0|- a|A(a.0(a.0.0)) b|B)");
    QTest::newRow("row 0") << 0u << "p(a|A(a.0(a.0.0)) b|B p.0|-)";
    QTest::newRow("row 1") << 1u << appended;
    QTest::newRow("row 2 of one") << 2u << appended;
    QTest::newRow("-1 appends") << kAppend << appended;
    // Converted to int, this row and the next would be -2 and INT_MIN; they have to append like
    // any other row past the end.
    QTest::newRow("UINT_MAX - 1") << kAppend - 1 << appended;
    QTest::newRow("INT_MAX + 1") << unsigned(INT_MAX) + 1 << appended;
}

void tst_ItemModelFunctions::shouldInsertFromTheGivenRow()
{
    QFETCH(unsigned int, row);
    QFETCH(QString, tree);
    CheckedModel source(FillCopySource);
    // Given a target parent p with one row
    CheckedModel target([](QStandardItemModel& model) {
        auto* parent = new QStandardItem(QStringLiteral("p"));
        parent->appendRow(new QStandardItem(QStringLiteral("p.0")));
        model.appendRow(parent);
    });

    CopyModelData(&source.model, QModelIndex(), &target.model, target.model.index(0, 0), row);

    QCOMPARE(ModelTreeText::Dump(target.model), tree);
    QCOMPARE(ModelTreeText::Dump(source.model), QStringLiteral("a|A(a.0(a.0.0)) b|B"));
}

void tst_ItemModelFunctions::shouldCopyEachRowOnceWithinItsOwnModel_data()
{
    QTest::addColumn<QString>("sourceParent");
    QTest::addColumn<QString>("targetParent");
    QTest::addColumn<unsigned int>("row");
    QTest::addColumn<QString>("tree");
    // Each insertion at the top pushes the source rows down. After a has been copied to row 0, row
    // 1 holds a again, so a copy going by the old row numbers would take a twice and miss b.
    QTest::newRow("top level at row 0") << "" << "" << 0u << "a|A(a.0(a.0.0)) b|B a|A(a.0(a.0.0)) b|B";
    // The copies go between the two source rows: a, copy of a, copy of b, b.
    QTest::newRow("top level at row 1") << "" << "" << 1u << "a|A(a.0(a.0.0)) a|A(a.0(a.0.0)) b|B b|B";
    QTest::newRow("top level appended") << "" << "" << kAppend << "a|A(a.0(a.0.0)) b|B a|A(a.0(a.0.0)) b|B";
    QTest::newRow("children at row 0") << "a" << "a" << 0u << "a|A(a.0(a.0.0) a.0(a.0.0)) b|B";
    // The copies shift the source parent down.
    QTest::newRow("children to the top level") << "a" << "" << 0u << "a.0|-(a.0.0) a|A(a.0(a.0.0)) b|B";
    QTest::newRow("children into a sibling") << "a" << "b" << kAppend << "a|A(a.0(a.0.0)) b|B(a.0(a.0.0))";
}

void tst_ItemModelFunctions::shouldCopyEachRowOnceWithinItsOwnModel()
{
    QFETCH(QString, sourceParent);
    QFETCH(QString, targetParent);
    QFETCH(unsigned int, row);
    QFETCH(QString, tree);
    CheckedModel fixture(FillCopySource);
    QStandardItemModel& model = fixture.model;

    CopyModelData(&model, Find(model, sourceParent), &model, Find(model, targetParent), row);

    QCOMPARE(ModelTreeText::Dump(model), tree);
}

void tst_ItemModelFunctions::shouldNotCopyIntoACopiedRow_data()
{
    QTest::addColumn<QString>("sourceParent");
    QTest::addColumn<QString>("targetParent");
    // A target inside a copied row would make the source grow while it is being read, so such a
    // call must leave the model as it was.
    QTest::newRow("top level into a row") << "" << "a";
    QTest::newRow("top level into a grandchild") << "" << "a/a.0/a.0.0";
    // B is the second cell of row b, and row b is among the copied ones, so a parent in any column
    // counts as inside the row.
    QTest::newRow("top level into a second column") << "" << "B";
    QTest::newRow("children into a child") << "a" << "a/a.0";
    QTest::newRow("children into a grandchild") << "a" << "a/a.0/a.0.0";
}

void tst_ItemModelFunctions::shouldNotCopyIntoACopiedRow()
{
    QFETCH(QString, sourceParent);
    QFETCH(QString, targetParent);
    CheckedModel fixture(FillCopySource);
    QStandardItemModel& model = fixture.model;
    const QString before = ModelTreeText::Dump(model);
    // The dump alone would miss rows that are inserted and then taken out again.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    CopyModelData(&model, Find(model, sourceParent), &model, Find(model, targetParent), kAppend);

    QCOMPARE(ModelTreeText::Dump(model), before);
    QCOMPARE(inserted.count(), 0);
}

void tst_ItemModelFunctions::shouldCloneThroughTheItemsOwnClone()
{
    // Given tagged items with a tagged child beside a plain, checked second column
    CheckedModel source([](QStandardItemModel& model) {
        auto* item = new TaggedItem(QStringLiteral("cam"));
        item->setData(7, kTagRole);
        item->setFlags(Qt::ItemIsEnabled);
        item->appendRow(new TaggedItem(QStringLiteral("lens")));
        auto* plain = new QStandardItem(QStringLiteral("on"));
        plain->setCheckState(Qt::Checked);
        model.appendRow({item, plain});
    });
    CheckedModel target;

    CopyModelData(&source.model, QModelIndex(), &target.model, QModelIndex(), kAppend);

    QCOMPARE(ModelTreeText::Dump(target.model), QStringLiteral("cam|on(lens)"));
    const QStandardItem* copy = target.model.item(0, 0);
    QVERIFY(copy != source.model.item(0, 0));
    QCOMPARE(copy->type(), kTaggedType);
    // The child's type shows that clone() is used below the top level too.
    QCOMPARE(copy->child(0)->type(), kTaggedType);
    QCOMPARE(copy->data(kTagRole).toInt(), 7);
    QCOMPARE(copy->flags(), Qt::ItemIsEnabled);
    QCOMPARE(target.model.item(0, 1)->type(), int(QStandardItem::Type));
    QCOMPARE(target.model.item(0, 1)->checkState(), Qt::Checked);
}

void tst_ItemModelFunctions::shouldCloseUpCellsWithoutItems()
{
    // Given rows with empty cells: "- y z", one without any item, "x"
    CheckedModel source([](QStandardItemModel& model) {
        // Three columns are declared, but the fullest row holds two items. Its cells move left to
        // y, z, so the target becomes two columns wide, and the row without items is still copied
        // as an empty row.
        model.setColumnCount(3);
        model.setItem(0, 1, new QStandardItem(QStringLiteral("y")));
        model.setItem(0, 2, new QStandardItem(QStringLiteral("z")));
        model.insertRow(1);
        model.setItem(2, 0, new QStandardItem(QStringLiteral("x")));
    });
    CheckedModel target;

    CopyModelData(&source.model, QModelIndex(), &target.model, QModelIndex(), kAppend);

    QCOMPARE(ModelTreeText::Dump(target.model), QStringLiteral("y|z -|- x|-"));
    QCOMPARE(ModelTreeText::Dump(source.model), QStringLiteral("-|y|z -|-|- x|-|-"));
}

void tst_ItemModelFunctions::shouldIgnoreMissingOrForeignModels_data()
{
    QTest::addColumn<QString>("call");
    QTest::newRow("no source") << "no source";
    QTest::newRow("no target") << "no target";
    QTest::newRow("foreign source parent") << "foreign source parent";
    QTest::newRow("foreign target parent") << "foreign target parent";
    QTest::newRow("source parent without rows") << "source parent without rows";
}

void tst_ItemModelFunctions::shouldIgnoreMissingOrForeignModels()
{
    QFETCH(QString, call);
    // The three models are filled alike, so a foreign index has the same row and column as a
    // proper one and differs only in its model.
    CheckedModel source(FillCopySource);
    CheckedModel target(FillCopySource);
    CheckedModel other(FillCopySource);
    const QString before = ModelTreeText::Dump(target.model);
    QSignalSpy inserted(&target.model, &QAbstractItemModel::rowsInserted);

    if (call == QLatin1String("no source"))
        CopyModelData(nullptr, QModelIndex(), &target.model, QModelIndex(), kAppend);
    else if (call == QLatin1String("no target"))
        CopyModelData(&source.model, QModelIndex(), nullptr, QModelIndex(), kAppend);
    else if (call == QLatin1String("foreign source parent"))
        CopyModelData(&source.model, other.model.index(0, 0), &target.model, QModelIndex(), kAppend);
    else if (call == QLatin1String("foreign target parent"))
        CopyModelData(&source.model, QModelIndex(), &target.model, other.model.index(0, 0), kAppend);
    else
        CopyModelData(&source.model, Find(source.model, "b"), &target.model, QModelIndex(), kAppend);

    QCOMPARE(ModelTreeText::Dump(target.model), before);
    QCOMPARE(inserted.count(), 0);
}

void tst_ItemModelFunctions::shouldStopCopyingOnceAModelIsDeletedFromRowsInserted_data()
{
    QTest::addColumn<bool>("deleteSource");
    QTest::addColumn<int>("insertions");
    // The first insertion is row a and the second its child a.0, because a parent row enters the
    // target before its children.
    QTest::newRow("target deleted at the first row") << false << 1;
    QTest::newRow("target deleted at a child row") << false << 2;
    QTest::newRow("source deleted at the first row") << true << 1;
    QTest::newRow("source deleted at a child row") << true << 2;
}

void tst_ItemModelFunctions::shouldStopCopyingOnceAModelIsDeletedFromRowsInserted()
{
    QFETCH(bool, deleteSource);
    QFETCH(int, insertions);

    // Given a copy whose host deletes one of the models after some rows have arrived
    auto* source = new QStandardItemModel;
    FillCopySource(*source);
    auto* target = new QStandardItemModel;
    // The models are on the heap, not in a CheckedModel, because one of them is deleted during the
    // copy. The guards then tell which one is gone.
    const QPointer<QStandardItemModel> sourceGuard(source);
    const QPointer<QStandardItemModel> targetGuard(target);
    int inserted = 0;
    // Counting goes on after the deletion when the source was the one deleted, so a copy that
    // carried on would push the count past the expected number.
    connect(target, &QAbstractItemModel::rowsInserted, this, [&] {
        if (++inserted == insertions)
            delete (deleteSource ? source : target);
    });

    // When the rows are copied
    CopyModelData(source, QModelIndex(), target, QModelIndex(), 0);

    // Then the copy stopped there
    QCOMPARE(inserted, insertions);
    QCOMPARE(sourceGuard.isNull(), deleteSource);
    QCOMPARE(targetGuard.isNull(), !deleteSource);
    // Frees the model that is left. The other guard is null, and deleting null does nothing.
    delete sourceGuard;
    delete targetGuard;
}

// Standard items need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_ItemModelFunctions)
#include "tst_ItemModelFunctions.moc"
