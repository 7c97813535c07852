/*
 * Checks that a model which stacks the rows of several source models one after another, if wished
 * below the first row of a root model, keeps showing exactly what those sources hold while they
 * change, move, leave or die. Most tests build a Fixture, act on a source, the root or the list of
 * models, then compare a text dump of the combined tree with one put together from the sources
 * themselves. The fixture's order list says which sources should show, so an action that adds or
 * drops a source has to update it too. Later tests remove or delete models from inside signals,
 * with SignalHook running the deed once. A warning that a step will print has to be announced to
 * QtTest before that step.
 */
#include "itemviews/Combination_Model.h"
#include "itemviews/ItemDataRole.h"

#include "ModelSignalLog.h"

#include <QtCore/QStringListModel>
#include <QtGui/QColor>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

// QTest::ignoreMessage compares the whole text, so these have to match the printed warnings to the
// last dash: this one ends in two dashes, the next in three. An announced message that does not
// turn up fails the test, so each use also proves that the warning was printed.
const char kDestroyedWarning[] = "---CCombination_ModelPrivate::OnSourceModelDestroyed--";
const char kRootDestroyedWarning[] = "---CCombination_ModelPrivate::OnRootModelDestroyed---";
const char kInvalidRowsWarning[] = "CCombinationModel: invalid inserted rows reported by source model";

// Makes heap items without an owner, meant to go straight into an appendRow, insertRow or
// insertColumn call, which takes them over. A result is therefore good for one insertion.
// Row("b0") gives "b0" and "b0/1"; the column number in the text shows up a column read from the
// wrong place.
QList<QStandardItem*> Row(const QString& text, int columns = 2)
{
    QList<QStandardItem*> items;
    for (int column = 0; column < columns; ++column)
        items << new QStandardItem(column == 0 ? text : QStringLiteral("%1/%2").arg(text).arg(column));
    return items;
}

// Three top-level rows "<p>0" .. "<p>2", each with two children "<p>0.0", "<p>0.1", each of which
// has two children "<p>0.0.0", "<p>0.0.1"; two columns, the second "<text>/1".
void FillTree(QStandardItemModel& model, const QString& prefix, int tops = 3)
{
    // clear() drops the columns as well as the rows, so the column count is set after it. With the
    // default of three top rows the tree has 3 + 6 + 12 = 21 rows.
    model.clear();
    model.setColumnCount(2);
    for (int top = 0; top < tops; ++top) {
        const QString topText = prefix + QString::number(top);
        const QList<QStandardItem*> topRow = Row(topText);
        // The whole subtree is hung on the top row before that row joins the model. Items outside
        // a model emit nothing, so a listener would see one insertion per top row, with its
        // descendants already in place.
        for (int child = 0; child < 2; ++child) {
            const QString childText = QStringLiteral("%1.%2").arg(topText).arg(child);
            const QList<QStandardItem*> childRow = Row(childText);
            for (int leaf = 0; leaf < 2; ++leaf)
                childRow.first()->appendRow(Row(QStringLiteral("%1.%2").arg(childText).arg(leaf)));
            topRow.first()->appendRow(childRow);
        }
        model.appendRow(topRow);
    }
}

// A column that the model lacks gives an invalid index, whose data is an invalid QVariant, and a
// place without an item reads the same way. Both turn into "-". This lets a combination model of
// three columns be compared with a source of two: each side then gives "a0|a0/1|-".
QString Cell(const QAbstractItemModel& model, int row, int column, const QModelIndex& parent)
{
    const QVariant value = model.index(row, column, parent).data();
    return value.isValid() ? value.toString() : QStringLiteral("-");
}

// One line per row, "<indent><column 0>|<column 1>|...", columns as many as the combination model
// has; the walk checks that every child's parent is the index it was reached from.
void Walk(const QAbstractItemModel& model, const QModelIndex& parent, int columns, int depth, QStringList& lines)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        // The width comes from the caller and not from the model being walked, so that a source
        // with fewer or more columns is dumped as wide as the combination model.
        for (int column = 0; column < columns; ++column)
            cells << Cell(model, row, column, parent);
        lines << QString(depth * 2, QLatin1Char(' ')) + cells.join(QLatin1Char('|'));
        // Children hang below column 0, so the walk goes down through that column alone. A wrong
        // parent becomes an extra line in the dump, which makes the comparison fail and shows in
        // the output where it happened.
        const QModelIndex child = model.index(row, 0, parent);
        if (model.parent(child) != parent)
            lines << QStringLiteral("wrong parent");
        Walk(model, child, columns, depth + 1, lines);
    }
}

// The starting depth only shifts the indent: sources that belong below a root row are dumped with
// depth 1 and so line up with the same rows in the combined tree.
QStringList Dump(const QAbstractItemModel& model, int columns, int depth = 0)
{
    QStringList lines;
    Walk(model, QModelIndex(), columns, depth, lines);
    return lines;
}

// The root row (showing the root model's first item in every column), then the sources one after
// another, below the root row when there is one.
QStringList Expected(const CCombination_Model& combination, const QVector<QAbstractItemModel*>& sources)
{
    // Taken from the combination model and not from the fixture, because without a root of the
    // test's own there is still an internal root model, and that one can gain a row during a test.
    const QAbstractItemModel* root = combination.GetRootModel();
    const int columns = combination.columnCount();
    QStringList lines;
    // hasChildren() needs both a row and a column, so a root model that has columns but no rows
    // adds no line and the sources stand at the top level.
    const bool rootRow = root->hasChildren();
    if (rootRow) {
        const QString text = root->index(0, 0).data().toString();
        // Repeats the one text over the full width: for a root item "root" and two columns the
        // line is "root|root". Further rows of the root model add nothing here.
        lines << QStringList(QVector<QString>(columns, text).toList()).join(QLatin1Char('|'));
    }
    for (const QAbstractItemModel* source : sources)
        lines << Dump(*source, columns, rootRow ? 1 : 0);
    return lines;
}

// Every index of the combination model maps to its source and back.
bool MapsBack(const CCombination_Model& combination, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < combination.rowCount(parent); ++row) {
        const QModelIndex index = combination.index(row, 0, parent);
        // The root row belongs to no source, so GetModelByProxyIndex gives null and the round trip
        // is skipped for it. Its children are still visited by the recursion below.
        if (combination.GetModelByProxyIndex(index)
            && combination.MapFromSource(combination.MapToSource(index)) != index)
            return false;
        if (!MapsBack(combination, index))
            return false;
    }
    return true;
}

// A combination model over trees "a", "b", "c", ... (by default three of three top-level rows),
// optionally below the first row of a root model, checked by the tester from before any source
// arrives.
struct Fixture
{
    // The order of the steps matters. The root model is accepted only while the combination model
    // is still empty, and models are refused while it has no columns, so the root comes first,
    // then the column count, then the sources.
    explicit Fixture(bool withRoot = false, int columns = 2, const QVector<int>& tops = {3, 3, 3})
    {
        if (withRoot) {
            root->setColumnCount(columns);
            root->appendRow(Row(QStringLiteral("root"), columns));
            combination.SetRootModel(root.get());
        }
        combination.SetColumnCount(columns);
        for (int i = 0; i < tops.size(); ++i) {
            auto source = std::make_unique<QStandardItemModel>();
            FillTree(*source, QString(QChar('a' + i)), tops.at(i));
            combination.AddModel(source.get());
            order << source.get();
            sources.push_back(std::move(source));
        }
        // Throws away the signals of the setting up, so that the first Take() in a test returns
        // just what the test itself caused.
        log.Take();
    }

    QStandardItemModel& Source(int i) { return *sources.at(i); }
    QStringList Shown() const { return Dump(combination, combination.columnCount()); }
    QStringList Wanted() const { return Expected(combination, order); }

    // Members are destroyed in reverse order of declaration. The tester and the log, which watch
    // the combination model, go before it, and the combination model goes before the sources, the
    // extras and the root. Moving it above them would make every fixture end with models dying
    // while in use, and with the warnings that brings.
    std::unique_ptr<QStandardItemModel> root = std::make_unique<QStandardItemModel>();
    std::vector<std::unique_ptr<QAbstractItemModel>> extras;
    std::vector<std::unique_ptr<QStandardItemModel>> sources;
    CCombination_Model combination;
    QAbstractItemModelTester tester{&combination, QAbstractItemModelTester::FailureReportingMode::Fatal};
    ModelSignalLog log{&combination};
    // The sources that should show, in order.
    QVector<QAbstractItemModel*> order;
};

using Operation = std::function<void(Fixture&)>;

// A source that reports rows it does not have.
class LyingModel : public QStandardItemModel
{
public:
    // The signals of QAbstractItemModel carry a private argument and cannot be emitted from a
    // subclass, so this one is called by name through the meta-object. No rowsAboutToBeInserted
    // goes before it and no row is added, so the listener gets a report that the model's contents
    // contradict.
    void ReportInserted(const QModelIndex& parent, int first, int last)
    {
        QMetaObject::invokeMethod(this, "rowsInserted", Q_ARG(QModelIndex, parent), Q_ARG(int, first),
                                  Q_ARG(int, last));
    }
};

// Runs its action once, from whatever signal it is connected to.
class SignalHook : public QObject
{
    Q_OBJECT

public:
    std::function<void()> action;

public Q_SLOTS:
    void Fire()
    {
        // The action is moved out before it runs. If it sets off the same signal again, the nested
        // call finds nothing to do, and the running function stays alive in the local copy. Tests
        // also read an empty action as proof that the signal came.
        if (const std::function<void()> once = std::exchange(action, {}))
            once();
    }
};

} // namespace

// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type declared to the
// meta-type system. The macro specialises a template and so has to stand outside any namespace,
// below the alias it names.
Q_DECLARE_METATYPE(Operation)
using SelfOperation = std::function<void(TalvoGUIToolkit::CCombination_Model&, QStandardItemModel& first)>;
// A different signature from Operation and hence a type of its own, so the two declarations do not
// collide.
Q_DECLARE_METATYPE(SelfOperation)

class tst_Combination_Model : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds the data for a test by its name: the slot with the same name plus _data runs
    // first and fills the table. Renaming one of a pair without the other cuts the test off from
    // its rows.
    void shouldShowConcatenatedSourcesAfterSourceOperation_data();
    void shouldShowConcatenatedSourcesAfterSourceOperation();
    void shouldMapRowsOfLaterSourcesToTheirSource();
    void shouldPutSourcesBelowTheRootRow();
    void shouldRefuseModelsItCannotAdd();
    void shouldGiveIndexesPastTheColumnsWithoutData();
    void shouldReadFlagsAndDataThroughKeyMapping();
    void shouldHighlightKeywordsAndStoreWidthsAsDoubles();
    void shouldAnnounceInsertedRowsAtTheirCombinedPlace();
    void shouldAskSourceAgainAfterLastNestedRowLeft();
    void shouldWarnAndDropInvalidInsertedRows_data();
    void shouldWarnAndDropInvalidInsertedRows();
    void shouldMapBackParentsFarDownTheSource();
    void shouldAnnounceDataChangesToTheLastColumn();
    void shouldAnnounceResetsLayoutsAndColumnChanges();
    void shouldKeepPersistentIndexesThroughSortAndMove();
    void shouldAnnounceRowsOfDeletedSourceAsRemoved();
    void shouldDropEverySourceWhenRootRowIsRemoved();
    void shouldSurviveRootModelDeletion_data();
    void shouldSurviveRootModelDeletion();
    void shouldSurviveSourceRemovedFromItsOwnSignal_data();
    void shouldSurviveSourceRemovedFromItsOwnSignal();
    void shouldSurviveDeletionFromItsOwnSignals_data();
    void shouldSurviveDeletionFromItsOwnSignals();
    void shouldLetSourcesLiveOnAfterDeletion();
    void shouldSurviveBeingDeletedFromItsOwnSignals_data();
    void shouldSurviveBeingDeletedFromItsOwnSignals();
};

void tst_Combination_Model::shouldShowConcatenatedSourcesAfterSourceOperation_data()
{
    QTest::addColumn<bool>("withRoot");
    QTest::addColumn<Operation>("operation");

    // Follows row numbers down column 0, beginning at the top level: {2, 0, 1} in source "b" leads
    // to "b2", then "b2.0", then "b2.0.1". An empty path gives null, and so does a row that is not
    // there, so callers pass paths that FillTree has filled.
    const auto item = [](QStandardItemModel& model, std::initializer_list<int> path) {
        QStandardItem* found = nullptr;
        for (const int row : path)
            found = found ? found->child(row) : model.item(row);
        return found;
    };
    // Goes through the combination model, because without a root row the fixture's own root was
    // not handed over and the change has to reach the internal one. The operations use the result
    // unchecked, so they count on that model being a QStandardItemModel too.
    const auto rootModel = [](Fixture& f) { return qobject_cast<QStandardItemModel*>(f.combination.GetRootModel()); };
    // Looks the source up by its pointer and so has to run before that pointer is reset or
    // released. Afterwards the lookup gives null and the dead source would stay among those
    // expected.
    const auto removeSource = [](Fixture& f, int i) { f.order.removeAll(f.sources.at(i).get()); };

    // An operation that changes only the contents of a source leaves f.order alone, since the
    // expected dump reads the sources afresh. One that changes which sources are shown has to
    // bring f.order into line itself.
    const QVector<QPair<const char*, Operation>> operations = {
        {"top rows inserted", [](Fixture& f) { f.Source(1).insertRow(0, Row("b new")); }},
        {"top rows appended", [](Fixture& f) { f.Source(2).appendRow(Row("c new")); }},
        {"child inserted", [item](Fixture& f) { item(f.Source(0), {1})->insertRow(1, Row("a1 new")); }},
        {"grandchild inserted", [item](Fixture& f) { item(f.Source(2), {0, 1})->appendRow(Row("c0.1 new")); }},
        {"child added to a leaf", [item](Fixture& f) { item(f.Source(1), {2, 0, 1})->appendRow(Row("deep")); }},
        {"top rows removed", [](Fixture& f) { f.Source(1).removeRows(0, 2); }},
        {"all top rows removed", [](Fixture& f) { f.Source(0).removeRows(0, 3); }},
        {"child removed", [item](Fixture& f) { item(f.Source(0), {1})->removeRow(0); }},
        {"grandchild removed", [item](Fixture& f) { item(f.Source(2), {0, 0})->removeRow(1); }},
        {"last children removed", [item](Fixture& f) { item(f.Source(0), {0, 0})->removeRows(0, 2); }},
        {"data changed", [item](Fixture& f) { item(f.Source(1), {2, 1})->setText("changed"); }},
        {"source column inserted", [](Fixture& f) { f.Source(0).insertColumn(0, Row("x", 3)); }},
        {"source column removed", [](Fixture& f) { f.Source(2).removeColumn(0); }},
        {"source cleared", [](Fixture& f) { f.Source(1).clear(); }},
        {"source sorted", [](Fixture& f) { f.Source(0).sort(0, Qt::DescendingOrder); }},
        {"string rows moved",
         [](Fixture& f) {
             // The destination of moveRows counts in the numbering before the move. Moving two
             // rows from 0 to 4 gives s2, s3, s0, s1; moving row 3 to 0 then gives s1, s2, s3, s0.
             // The first move goes down and the second up, which shift the rows in between in
             // opposite directions.
             auto* strings = new QStringListModel({"s0", "s1", "s2", "s3"});
             // The fixture owns the model from here on, which keeps it alive until the combination
             // model has gone.
             f.extras.emplace_back(strings);
             f.combination.InsertModel(1, strings);
             f.order.insert(1, strings);
             strings->moveRows(QModelIndex(), 0, 2, QModelIndex(), 4);
             strings->moveRows(QModelIndex(), 3, 1, QModelIndex(), 0);
         }},
        {"source deleted",
         [removeSource](Fixture& f) {
             removeSource(f, 1);
             // Announced before the reset because the warning is printed while the source is being
             // destroyed.
             QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
             f.sources.at(1).reset();
         }},
        {"root row added",
         [rootModel](Fixture& f) { rootModel(f)->insertRow(0, Row("new root", rootModel(f)->columnCount())); }},
        {"root row added and removed",
         [rootModel](Fixture& f) {
             // With a root row this appends a second root item and takes away the first; the
             // sources leave with it, although "extra root" moves up and is shown as the root row.
             // Without one, the append puts the sources below a new root row and the removal drops
             // them. The list of expected sources ends up empty in both cases.
             QStandardItemModel* root = rootModel(f);
             root->appendRow(Row("extra root", root->columnCount()));
             root->removeRow(0);
             f.order.clear();
         }},
        {"model added",
         [](Fixture& f) {
             auto* source = new QStandardItemModel;
             FillTree(*source, "d", 2);
             f.extras.emplace_back(source);
             QVERIFY(f.combination.AddModel(source));
             f.order << source;
         }},
        {"model inserted",
         [](Fixture& f) {
             auto* source = new QStandardItemModel;
             FillTree(*source, "d", 1);
             f.extras.emplace_back(source);
             QVERIFY(f.combination.InsertModel(1, source));
             f.order.insert(1, source);
         }},
        {"model removed",
         [removeSource](Fixture& f) {
             QVERIFY(f.combination.RemoveModel(&f.Source(0)));
             removeSource(f, 0);
         }},
        {"model deleted",
         [removeSource](Fixture& f) {
             removeSource(f, 2);
             // release() and not get(), because DeleteModel disposes of the source. If the fixture
             // kept its pointer, the source would be deleted a second time.
             QVERIFY(f.combination.DeleteModel(f.sources.at(2).release()));
         }},
        {"all models removed",
         [](Fixture& f) {
             f.combination.RemoveAllModels();
             f.order.clear();
         }},
        {"column count raised", [](Fixture& f) { f.combination.SetColumnCount(3); }},
        {"column count lowered", [](Fixture& f) { f.combination.SetColumnCount(1); }},
        {"mapping cleared",
         [](Fixture& f) {
             // Called by name, so the compiler does not notice if the slot is renamed. The call
             // would then do nothing, and the test would fail because the sources still show.
             QMetaObject::invokeMethod(&f.combination, "OnClearMapping");
             f.order.clear();
         }},
    };
    // Runs each operation with the sources at the top level and again below a root row, where the
    // same rows have another parent.
    for (const bool withRoot : {false, true}) {
        for (const auto& operation : operations) {
            QTest::newRow(qPrintable(QString::fromLatin1(operation.first) + (withRoot ? " under root" : "")))
                << withRoot << operation.second;
        }
    }
}

void tst_Combination_Model::shouldShowConcatenatedSourcesAfterSourceOperation()
{
    QFETCH(bool, withRoot);
    QFETCH(Operation, operation);

    // Given three trees stacked in the combination model
    Fixture f(withRoot);
    QCOMPARE(f.Shown(), f.Wanted());

    // When a source, the root model or the list of models changes
    operation(f);

    // Then the combination model shows the sources one after another, as the sources are now
    QCOMPARE(f.Shown(), f.Wanted());
    // The count is checked apart from the dump, since a source without rows leaves no line there:
    // after "all top rows removed" the first source is still one of three.
    QCOMPARE(f.combination.GetModelCount(), f.order.size());
    QVERIFY(MapsBack(f.combination));
    QVERIFY(!f.Shown().contains(QStringLiteral("wrong parent")));
}

void tst_Combination_Model::shouldMapRowsOfLaterSourcesToTheirSource()
{
    // Sources of three and two rows, one column each. Combined rows 0 to 2 belong to the first and
    // rows 3 and 4 to the second, so row 3 is the second source's row 3 - 3 = 0.
    Fixture f(false, 1, {3, 2});
    CCombination_Model& combination = f.combination;
    const QStandardItemModel& first = f.Source(0);
    const QStandardItemModel& second = f.Source(1);

    QCOMPARE(combination.rowCount(), 5);
    QCOMPARE(combination.MapToSource(combination.index(3, 0)), second.index(0, 0));
    QCOMPARE(combination.GetModelByProxyIndex(combination.index(4, 0)), &second);
    QCOMPARE(combination.GetModelByProxyIndex(combination.index(2, 0)), &first);
    QCOMPARE(combination.GetModelByProxyIndex(QModelIndex()), nullptr);
    // Read from the inside out: top row 1 is "b1", its child 0 is "b1.0", and that one's child 1
    // is "b1.0.1".
    const QModelIndex nested = second.index(1, 0, second.index(0, 0, second.index(1, 0)));
    QCOMPARE(combination.MapFromSource(nested).data().toString(), QStringLiteral("b1.0.1"));
    QCOMPARE(combination.MapToSource(combination.MapFromSource(nested)), nested);
    QCOMPARE(combination.GetModel(1), &second);
    QCOMPARE(combination.GetModel(2), nullptr);
    // Starts with the second source already in it. The result has to equal the list in order, so
    // GetAllModels replaces what the vector held; appending would leave a wrong order or an entry
    // too many.
    QVector<QAbstractItemModel*> all{&f.Source(1)};
    combination.GetAllModels(all);
    QCOMPARE(all, f.order);

    // A foreign index is refused with the warning.
    QTest::ignoreMessage(QtWarningMsg, "CCombinationModel: index from wrong model passed to ProxyToSource");
    QCOMPARE(combination.MapToSource(first.index(0, 0)), QModelIndex());
}

void tst_Combination_Model::shouldPutSourcesBelowTheRootRow()
{
    Fixture f(true, 2, {3, 2});
    CCombination_Model& combination = f.combination;
    const QStandardItemModel& root = *f.root;
    QStandardItemModel& first = f.Source(0);
    const QStandardItemModel& second = f.Source(1);

    QCOMPARE(combination.rowCount(), 1);
    const QModelIndex rootRow = combination.index(0, 0);
    QCOMPARE(combination.rowCount(rootRow), 5);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(combination.parent(combination.index(row, 1, rootRow)), rootRow);
    QCOMPARE(combination.index(0, 1).data().toString(), QStringLiteral("root"));
    QCOMPARE(combination.MapToSource(rootRow), root.index(0, 0));
    // The invalid index is the parent of a source's top rows. In the combined tree their parent is
    // the root row, so that is what it maps to.
    QCOMPARE(combination.MapFromSource(QModelIndex()), rootRow);
    QCOMPARE(combination.GetModelByProxyIndex(rootRow), nullptr);
    // Rows below the root row are counted as they would be at the top level: row 3 is the first
    // one after the three rows of "a".
    QCOMPARE(combination.GetModelByProxyIndex(combination.index(3, 0, rootRow)), &second);
    QCOMPARE(combination.index(1, 0), QModelIndex());

    // Writing to the root row writes the root model's first item.
    QVERIFY(combination.setData(combination.index(0, 1), QStringLiteral("renamed")));
    QCOMPARE(root.item(0)->text(), QStringLiteral("renamed"));
    QVERIFY(combination.setData(combination.index(0, 0, rootRow), QStringLiteral("a0!")));
    QCOMPARE(first.item(0)->text(), QStringLiteral("a0!"));
}

void tst_Combination_Model::shouldRefuseModelsItCannotAdd()
{
    // Declared before the combination model, so that both sources outlive it when the test ends.
    QStandardItemModel first;
    QStandardItemModel second;
    CCombination_Model combination;
    QAbstractItemModelTester tester(&combination, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FillTree(first, "a", 1);
    FillTree(second, "b", 1);

    // No columns yet: nothing can be added.
    QVERIFY(!combination.InsertModel(0, &first));
    combination.SetColumnCount(1);
    QVERIFY(combination.AddModel(&first));
    QVERIFY(!combination.AddModel(&first));
    QVERIFY(!combination.AddModel(nullptr));
    QVERIFY(!combination.InsertModel(-1, &second));
    // With one model in place the positions 0 and 1 are open, before and after it, which makes 2
    // the first one refused.
    QVERIFY(!combination.InsertModel(2, &second));
    QVERIFY(combination.InsertModel(0, &second));
    QCOMPARE(combination.index(0, 0).data().toString(), QStringLiteral("b0"));
    QCOMPARE(combination.index(1, 0).data().toString(), QStringLiteral("a0"));
    QVERIFY(!combination.RemoveModel(nullptr));
    // A model that is not among the sources is refused, and refusing means that it is not deleted
    // either.
    QVERIFY(!combination.DeleteModel(&combination));
    QVERIFY(combination.RemoveModel(&second));
    QVERIFY(!combination.RemoveModel(&second));
    QVERIFY(!combination.insertRows(0, 1));
    QVERIFY(!combination.removeRows(0, 1));
    QVERIFY(!combination.removeColumns(0, 5));
    QVERIFY(!combination.insertColumns(4, 1));

    // The root model is set only before anything fills the combination model.
    QStandardItemModel root;
    // SetRootModel reports no result here, so the refusal shows in GetRootModel still returning
    // something else.
    combination.SetRootModel(&root);
    QVERIFY(combination.GetRootModel() != &root);
}

void tst_Combination_Model::shouldGiveIndexesPastTheColumnsWithoutData()
{
    Fixture f(false, 1);
    // The row exists but the column lies past the single one there is. Such an index is valid and
    // carries no data, whereas a negative row or column, or a row past the end, gives an invalid
    // index. The fixture has 3 x 3 = 9 rows, so row 9 below is the first that is missing.
    const QModelIndex beyond = f.combination.index(0, 7, QModelIndex());
    QVERIFY(beyond.isValid());
    QCOMPARE(beyond.data(), QVariant());
    QCOMPARE(f.combination.index(-1, 0), QModelIndex());
    QCOMPARE(f.combination.index(0, -1), QModelIndex());
    QCOMPARE(f.combination.index(9, 0), QModelIndex());
}

void tst_Combination_Model::shouldReadFlagsAndDataThroughKeyMapping()
{
    Fixture f;
    QStandardItem* first = f.Source(1).item(1, 0);
    QStandardItem* second = f.Source(1).item(1, 1);
    first->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    second->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Rows 0 to 2 are those of "a" and row 3 is "b0", so row 4 is "b1", whose two items were just
    // given different flags.
    const QModelIndex row = f.combination.index(4, 0);
    QCOMPARE(f.combination.flags(row), Qt::ItemIsEnabled | Qt::ItemIsEditable);

    // Given the records of the key mapping
    f.combination.AddMapping(-1, CItemDataRole::ItemFlagsRole, 1, 0);
    // Column 0's tool tip is read from the display role of column 1. The record covers that role
    // alone, which is why column 0 goes on showing its own text "b1" below.
    f.combination.AddMapping(0, Qt::ToolTipRole, 1, Qt::DisplayRole);

    // Then the flags of column 0 are those of column 1, and the tool tip is column 1's text
    QCOMPARE(f.combination.flags(row), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), QStringLiteral("b1/1"));
    QCOMPARE(row.data(Qt::DisplayRole).toString(), QStringLiteral("b1"));
}

void tst_Combination_Model::shouldHighlightKeywordsAndStoreWidthsAsDoubles()
{
    Fixture f;
    // The keyword is "B1" and the cell reads "b1", so the match ignores case. Row 3, "b0", does
    // not contain it and gets no colour.
    QVERIFY(f.combination.setHeaderData(0, Qt::Horizontal, QStringList{QStringLiteral("B1")},
                                        CItemDataRole::HeaderKeywordsRole));
    QCOMPARE(f.combination.index(4, 0).data(Qt::ForegroundRole), QVariant(QColor(220, 82, 82, 255)));
    QCOMPARE(f.combination.index(3, 0).data(Qt::ForegroundRole), QVariant());

    // The width goes in as an int and has to come back as a double, from the combination model as
    // well as from the source.
    QVERIFY(f.combination.setHeaderData(1, Qt::Horizontal, 120, CItemDataRole::HeaderWidthRole));
    const QVariant width = f.combination.headerData(1, Qt::Horizontal, CItemDataRole::HeaderWidthRole);
    QCOMPARE(width.userType(), int(QMetaType::Double));
    QCOMPARE(width.toDouble(), 120.0);
    // The sources are told the same.
    QCOMPARE(f.Source(2).headerData(1, Qt::Horizontal, CItemDataRole::HeaderWidthRole).userType(),
             int(QMetaType::Double));
    // One signal for each of the two calls, although both were also passed on to the sources: a
    // source's own header signal must not show up here as a second one.
    QCOMPARE(f.log.Take(), (QStringList{"headerDataChanged h 0 0", "headerDataChanged h 1 1"}));
    QVERIFY(!f.combination.setHeaderData(5, Qt::Horizontal, 1));
}

void tst_Combination_Model::shouldAnnounceInsertedRowsAtTheirCombinedPlace()
{
    Fixture f(false, 1, {2, 3, 1});
    CCombination_Model& combination = f.combination;
    QStandardItemModel& second = f.Source(1);
    const QStandardItemModel& third = f.Source(2);
    ModelSignalLog& log = f.log;

    // The second source begins at combined row 2, so its new rows 0 and 1 are announced as 2 and
    // 3. Its old first row moves to 2 + 2 = 4, and the third source now begins at 2 + 5 = 7.
    second.insertRows(0, 2);

    QCOMPARE(log.Take(), (QStringList{"rowsAboutToBeInserted 2 3", "rowsInserted 2 3"}));
    QCOMPARE(combination.MapToSource(combination.index(7, 0)), third.index(0, 0));
    QCOMPARE(combination.MapToSource(combination.index(4, 0)), second.index(2, 0));
}

void tst_Combination_Model::shouldAskSourceAgainAfterLastNestedRowLeft()
{
    Fixture f;
    // Row 1 below "a0" is "a0.1". The index stays usable through the test because the rows come
    // and go below it and not beside or above it.
    const QModelIndex parent = f.combination.index(1, 0, f.combination.index(0, 0));
    QVERIFY(f.combination.hasChildren(parent));

    // Takes out both children. The logged numbers count from the parent and not from the top of
    // the tree, hence 0 to 1. The parent has to lose its children here and find new ones after the
    // append below, so an empty answer must not stick.
    f.Source(0).item(0)->child(1)->removeRows(0, 2);
    QCOMPARE(f.log.Take(), (QStringList{"rowsAboutToBeRemoved 0 1", "rowsRemoved 0 1"}));
    QVERIFY(!f.combination.hasChildren(parent));

    f.Source(0).item(0)->child(1)->appendRow(Row("again"));
    QCOMPARE(f.log.Take(), (QStringList{"rowsAboutToBeInserted 0 0", "rowsInserted 0 0"}));
    QCOMPARE(f.combination.index(0, 0, parent).data().toString(), QStringLiteral("again"));
}

void tst_Combination_Model::shouldWarnAndDropInvalidInsertedRows_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("top level") << false;
    QTest::newRow("nested") << true;
}

void tst_Combination_Model::shouldWarnAndDropInvalidInsertedRows()
{
    QFETCH(bool, nested);

    // Given a source that reports rows beyond those it has
    LyingModel source;
    CCombination_Model combination;
    QAbstractItemModelTester tester(&combination, QAbstractItemModelTester::FailureReportingMode::Fatal);
    combination.SetColumnCount(2);
    FillTree(source, "a");
    combination.AddModel(&source);
    ModelSignalLog log(&combination);
    // The tree has three top rows, and "a1" has two children, so rows 7 and 8 do not exist under
    // either parent.
    const QModelIndex parent = nested ? source.index(1, 0) : QModelIndex();

    // When it reports them
    QTest::ignoreMessage(QtWarningMsg, kInvalidRowsWarning);
    source.ReportInserted(parent, 7, 8);

    // Then nothing is announced and the combination model still shows the source as it is
    QCOMPARE(log.Take(), QStringList());
    QCOMPARE(Dump(combination, 2), Dump(source, 2));
    QVERIFY(MapsBack(combination));
}

void tst_Combination_Model::shouldMapBackParentsFarDownTheSource()
{
    // The items are set before the model is added, so the combination model has to work out these
    // places from an existing source and not from insertion signals.
    QStandardItemModel source(100002, 1);
    CCombination_Model combination;
    QAbstractItemModelTester tester(&combination, QAbstractItemModelTester::FailureReportingMode::Fatal);
    combination.SetColumnCount(1);
    for (const int row : {100000, 100001}) {
        source.setItem(row, new QStandardItem(QString::number(row)));
        source.item(row)->appendRow(new QStandardItem(QStringLiteral("child of %1").arg(row)));
    }
    combination.AddModel(&source);

    // Two neighbouring parents with different children show that a child leads back to its own row
    // and not merely to one close by.
    for (const int row : {100000, 100001}) {
        const QModelIndex parent = combination.index(row, 0);
        const QModelIndex child = combination.index(0, 0, parent);
        QCOMPARE(child.data().toString(), QStringLiteral("child of %1").arg(row));
        QCOMPARE(combination.parent(child), parent);
    }
}

void tst_Combination_Model::shouldAnnounceDataChangesToTheLastColumn()
{
    // Three columns over sources that have two, so the last column, 2, lies past the end of the
    // source.
    Fixture f(false, 3);
    // The source reports a change of column 0 alone. The combination model announces it from that
    // column to its last one, so "0,0 0,2"; a change in column 1 below becomes "2,1 2,2". The row
    // is counted below the parent, which is why "b1.0" appears as row 0.
    f.Source(1).item(1)->child(0)->setText("changed");
    QCOMPARE(f.log.Take(), QStringList{"dataChanged 0,0 0,2"});
    f.Source(0).item(2, 1)->setText("changed");
    QCOMPARE(f.log.Take(), QStringList{"dataChanged 2,1 2,2"});
    QCOMPARE(f.Shown(), f.Wanted());
}

void tst_Combination_Model::shouldAnnounceResetsLayoutsAndColumnChanges()
{
    Fixture f;
    f.Source(1).clear();
    QCOMPARE(f.log.Take(), (QStringList{"modelAboutToBeReset", "modelReset"}));
    f.combination.SetColumnCount(4);
    QCOMPARE(f.log.Take(), (QStringList{"modelAboutToBeReset", "modelReset"}));
    QCOMPARE(f.combination.columnCount(f.combination.index(0, 0)), 4);
    // Setting the same count again must not reset the model, as a reset would invalidate every
    // persistent index.
    f.combination.SetColumnCount(4);
    QCOMPARE(f.log.Take(), QStringList());
    // Counted by hand because the log does not record layout signals, as the empty Take() after
    // the sort shows.
    int layouts = 0;
    QObject::connect(&f.combination, &QAbstractItemModel::layoutChanged, &f.combination, [&layouts] { ++layouts; });
    f.Source(2).sort(0, Qt::DescendingOrder);
    QCOMPARE(layouts, 1);
    QCOMPARE(f.log.Take(), QStringList());
    QCOMPARE(f.Shown(), f.Wanted());
}

void tst_Combination_Model::shouldKeepPersistentIndexesThroughSortAndMove()
{
    Fixture f;
    QStringListModel strings({"s0", "s1", "s2"});
    f.combination.InsertModel(1, &strings);
    // Rows of a0 (3 rows of a, then the strings, then b).
    const QPersistentModelIndex child(f.combination.index(1, 0, f.combination.index(0, 0)));
    const QPersistentModelIndex string(f.combination.index(3, 0));
    // Three rows of "a" and three strings come first, so "b0" is row 6 and "b1" is row 7.
    const QPersistentModelIndex later(f.combination.index(7, 0));
    QCOMPARE(later.data().toString(), QStringLiteral("b1"));

    // The sort runs through all levels: "a0" goes from row 0 to 2, and its child "a0.1" from row 1
    // to 0. The move turns the strings into s1, s2, s0, so "s0" ends at 3 + 2 = 5. The number of
    // rows ahead of "b1" does not change, and it stays at 7.
    f.Source(0).sort(0, Qt::DescendingOrder);
    strings.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3);

    QCOMPARE(child.data().toString(), QStringLiteral("a0.1"));
    QCOMPARE(child.parent().data().toString(), QStringLiteral("a0"));
    QCOMPARE(child.parent().row(), 2);
    QCOMPARE(child.row(), 0);
    QCOMPARE(string.data().toString(), QStringLiteral("s0"));
    QCOMPARE(string.row(), 5);
    QCOMPARE(later.row(), 7);
    QCOMPARE(later.data().toString(), QStringLiteral("b1"));
    // The string model was declared after the fixture and so dies first. Taking it out here keeps
    // it from being destroyed while it is still a source.
    f.combination.RemoveModel(&strings);
}

void tst_Combination_Model::shouldAnnounceRowsOfDeletedSourceAsRemoved()
{
    Fixture f(true);
    // Below the root row, row 4 is "b1", and its child 0 is "b1.0". Being nested, it tests that
    // the removal of the top rows also invalidates indexes deeper down.
    const QPersistentModelIndex nested(f.combination.index(0, 0, f.combination.index(4, 0, f.combination.index(0, 0))));
    QCOMPARE(nested.data().toString(), QStringLiteral("b1.0"));

    QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
    f.sources.at(1).reset();

    QCOMPARE(f.log.Take(), (QStringList{"rowsAboutToBeRemoved 3 5", "rowsRemoved 3 5"}));
    QVERIFY(!nested.isValid());
    QCOMPARE(f.combination.GetModelCount(), 2);
    // Removed by position, as the source has already gone and its pointer can no longer be looked
    // up.
    f.order.removeAt(1);
    QCOMPARE(f.Shown(), f.Wanted());
}

void tst_Combination_Model::shouldDropEverySourceWhenRootRowIsRemoved()
{
    Fixture f(true);
    // The sources hang below the root row and so leave the combination model together with it.
    // They are let go and not emptied: the first still has its three rows.
    f.root->removeRow(0);

    QCOMPARE(f.combination.GetModelCount(), 0);
    QCOMPARE(f.combination.rowCount(), 0);
    QCOMPARE(f.Source(0).rowCount(), 3);
    f.log.Take();
    // The sources no longer reach the combination model.
    f.Source(0).item(0)->setText("changed");
    f.Source(0).appendRow(Row("new"));
    QCOMPARE(f.log.Take(), QStringList());
}

void tst_Combination_Model::shouldSurviveRootModelDeletion_data()
{
    QTest::addColumn<bool>("withRootRow");
    QTest::newRow("root row") << true;
    QTest::newRow("no root row") << false;
}

void tst_Combination_Model::shouldSurviveRootModelDeletion()
{
    QFETCH(bool, withRootRow);

    // No SetColumnCount call follows, so the two columns of this root model are what lets AddModel
    // accept the source further down.
    auto root = std::make_unique<QStandardItemModel>(0, 2);
    if (withRootRow)
        root->appendRow(Row("root"));
    QStandardItemModel source;
    CCombination_Model combination;
    QAbstractItemModelTester tester(&combination, QAbstractItemModelTester::FailureReportingMode::Fatal);
    combination.SetRootModel(root.get());
    FillTree(source, "a");
    combination.AddModel(&source);

    QTest::ignoreMessage(QtWarningMsg, kRootDestroyedWarning);
    root.reset();

    // With a root row the sources went with it; the internal root model has no columns.
    QCOMPARE(combination.GetModelCount(), withRootRow ? 0 : 1);
    QVERIFY(combination.GetRootModel());
    QCOMPARE(combination.columnCount(), 0);
    // The internal root model that takes over starts without columns, so the count has to be set
    // again before anything shows or can be added.
    combination.SetColumnCount(2);
    // Without a root row the source was never dropped, and this row arrives by signal. With one,
    // the row is already there when the source is added again. Both ways have to end in the same
    // dump.
    source.appendRow(Row("new"));
    if (withRootRow)
        QVERIFY(combination.AddModel(&source));
    QCOMPARE(Dump(combination, 2), Dump(source, 2));
}

void tst_Combination_Model::shouldSurviveSourceRemovedFromItsOwnSignal_data()
{
    // Signals are kept as SIGNAL() strings so that ones with different arguments fit into one
    // column. The slot takes no arguments, which a string-based connection allows.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("beforeCombination");
    QTest::addColumn<Operation>("change");

    // Each change has to make the second source emit the signal it is paired with; otherwise the
    // hook does not fire and the test fails on its action still being set.
    const Operation insertNested = [](Fixture& f) { f.Source(1).item(0)->child(1)->appendRow(Row("new")); };
    const Operation removeTop = [](Fixture& f) { f.Source(1).removeRow(1); };
    const Operation setText = [](Fixture& f) { f.Source(1).item(2)->setText("changed"); };
    const Operation sort = [](Fixture& f) { f.Source(1).sort(0, Qt::DescendingOrder); };
    const Operation clear = [](Fixture& f) { f.Source(1).clear(); };
    const Operation insertColumn = [](Fixture& f) { f.Source(1).insertColumn(0); };
    const QVector<std::tuple<const char*, QByteArray, Operation>> rows = {
        {"rowsAboutToBeInserted", SIGNAL(rowsAboutToBeInserted(QModelIndex,int,int)), insertNested},
        {"rowsInserted", SIGNAL(rowsInserted(QModelIndex,int,int)), insertNested},
        {"rowsAboutToBeRemoved", SIGNAL(rowsAboutToBeRemoved(QModelIndex,int,int)), removeTop},
        {"rowsRemoved", SIGNAL(rowsRemoved(QModelIndex,int,int)), removeTop},
        {"dataChanged", SIGNAL(dataChanged(QModelIndex,QModelIndex)), setText},
        {"layoutAboutToBeChanged", SIGNAL(layoutAboutToBeChanged()), sort},
        {"layoutChanged", SIGNAL(layoutChanged()), sort},
        {"modelAboutToBeReset", SIGNAL(modelAboutToBeReset()), clear},
        {"modelReset", SIGNAL(modelReset()), clear},
        {"columnsInserted", SIGNAL(columnsInserted(QModelIndex,int,int)), insertColumn},
    };
    for (const bool before : {true, false}) {
        for (const auto& row : rows) {
            QTest::newRow(qPrintable(QString::fromLatin1(std::get<0>(row)) + (before ? " before" : " after")))
                << std::get<1>(row) << before << std::get<2>(row);
        }
    }
}

void tst_Combination_Model::shouldSurviveSourceRemovedFromItsOwnSignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(bool, beforeCombination);
    QFETCH(Operation, change);

    // Given a host slot that takes the second source out from one of its signals, run before or
    // after the combination model's own
    Fixture f;
    QStandardItemModel* source = &f.Source(1);
    SignalHook hook;
    hook.action = [&] { f.combination.RemoveModel(source); };
    if (beforeCombination) {
        // Qt calls slots in the order in which they were connected. Taking the source out,
        // connecting the hook and putting the source back at place 1 makes the combination model
        // connect again, now behind the hook. The hook is not connected yet during this removal,
        // so its action is not used up.
        f.combination.RemoveModel(source);
        QObject::connect(source, signal.constData(), &hook, SLOT(Fire()));
        f.combination.InsertModel(1, source);
    } else {
        QObject::connect(source, signal.constData(), &hook, SLOT(Fire()));
    }
    f.log.Take();

    // When the source changes
    change(f);

    // Then it has left the combination model, which shows the other two
    QVERIFY(!hook.action);
    QCOMPARE(f.combination.GetModelCount(), 2);
    f.order.removeAt(1);
    QCOMPARE(f.Shown(), f.Wanted());
    QVERIFY(MapsBack(f.combination));
}

void tst_Combination_Model::shouldSurviveDeletionFromItsOwnSignals_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Operation>("change");
    QTest::addColumn<bool>("deleteRoot");

    const Operation insert = [](Fixture& f) { f.Source(0).item(1)->appendRow(Row("new")); };
    const Operation remove = [](Fixture& f) { f.Source(0).removeRow(0); };
    const Operation setText = [](Fixture& f) { f.Source(0).item(1)->setText("changed"); };
    const Operation sort = [](Fixture& f) { f.Source(0).sort(0, Qt::DescendingOrder); };
    const Operation clear = [](Fixture& f) { f.Source(0).clear(); };
    const QVector<std::tuple<const char*, QByteArray, Operation>> rows = {
        {"rowsInserted", SIGNAL(rowsInserted(QModelIndex,int,int)), insert},
        {"rowsRemoved", SIGNAL(rowsRemoved(QModelIndex,int,int)), remove},
        {"dataChanged", SIGNAL(dataChanged(QModelIndex,QModelIndex)), setText},
        {"layoutChanged", SIGNAL(layoutChanged()), sort},
        {"modelReset", SIGNAL(modelReset()), clear},
    };
    // The first source changes while the victim is the third source or the root, so the model that
    // is emitting stays alive in both cases.
    for (const bool deleteRoot : {false, true}) {
        for (const auto& row : rows) {
            QTest::newRow(qPrintable(QString::fromLatin1(std::get<0>(row)) + (deleteRoot ? " deletes root" : " deletes source")))
                << std::get<1>(row) << std::get<2>(row) << deleteRoot;
        }
    }
}

void tst_Combination_Model::shouldSurviveDeletionFromItsOwnSignals()
{
    QFETCH(QByteArray, signal);
    QFETCH(Operation, change);
    QFETCH(bool, deleteRoot);

    // Given a view's slot on a signal of the combination model that deletes the root model or a
    // source other than the one changing
    Fixture f(true);
    SignalHook hook;
    hook.action = [&] {
        if (deleteRoot) {
            QTest::ignoreMessage(QtWarningMsg, kRootDestroyedWarning);
            f.root.reset();
            // The root row takes the sources with it, so none are expected, although the fixture
            // still owns them and they live on.
            f.order.clear();
        } else {
            QTest::ignoreMessage(QtWarningMsg, kDestroyedWarning);
            // The pointer is read for the lookup first, as the reset on the next line clears it.
            f.order.removeAll(f.sources.at(2).get());
            f.sources.at(2).reset();
        }
    };
    // The hook hangs on the combination model and not on the source, so the deletion happens while
    // the combination model is still in the middle of handling the source's change.
    QObject::connect(&f.combination, signal.constData(), &hook, SLOT(Fire()));

    // When a source changes
    change(f);

    // Then the victim is gone and the combination model shows what is left
    QVERIFY(!hook.action);
    QCOMPARE(f.combination.GetModelCount(), f.order.size());
    QCOMPARE(f.Shown(), f.Wanted());
}

void tst_Combination_Model::shouldLetSourcesLiveOnAfterDeletion()
{
    auto source = std::make_unique<QStandardItemModel>();
    FillTree(*source, "a");
    auto root = std::make_unique<QStandardItemModel>(1, 1);
    {
        // The inner scope ends the combination model while its source and root live on. The
        // changes after it cover rows, layout and reset on the source and rows on the root; a
        // connection left behind would call into a destroyed object.
        CCombination_Model combination;
        combination.SetRootModel(root.get());
        combination.AddModel(source.get());
        QVERIFY(combination.hasChildren(combination.index(0, 0)));
    }
    // No slot of the deleted model runs.
    source->item(0)->child(0)->appendRow(Row("new"));
    source->removeRow(1);
    source->sort(0);
    source->clear();
    root->appendRow(Row("root"));
    root->removeRow(0);
    root.reset();
    // Confirms that the source was really cleared; the main result is that the steps above ran
    // through without a crash.
    QCOMPARE(source->rowCount(), 0);
}

void tst_Combination_Model::shouldSurviveBeingDeletedFromItsOwnSignals_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("fromSource");
    // Takes the combination model itself and not a Fixture, since a fixture holds it as a plain
    // member, which a hook could not delete.
    QTest::addColumn<SelfOperation>("change");

    // The model is gone by the time the call returns, and it still has to report success. A
    // failing QVERIFY inside a lambda leaves the lambda alone; the test is marked as failed but
    // runs on.
    const SelfOperation writeHeader = [](CCombination_Model& model, QStandardItemModel&) {
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("title")));
    };
    const QByteArray header = SIGNAL(headerDataChanged(Qt::Orientation,int,int));
    const QByteArray removed = SIGNAL(rowsRemoved(QModelIndex,int,int));
    QTest::newRow("headerDataChanged relayed from the root model") << header << false << writeHeader;
    // Here the source emits, because header data set on the combination model is passed on to the
    // sources. The deletion thus strikes while that passing on is under way.
    QTest::newRow("headerDataChanged of a source") << header << true << writeHeader;
    QTest::newRow("rowsRemoved in RemoveModel")
        << removed << false
        << SelfOperation([](CCombination_Model& model, QStandardItemModel& first) {
               QVERIFY(model.RemoveModel(&first));
           });
    QTest::newRow("rowsRemoved in RemoveAllModels")
        << removed << false
        << SelfOperation([](CCombination_Model& model, QStandardItemModel&) { model.RemoveAllModels(); });
    QTest::newRow("rowsRemoved in DeleteAllModels")
        << removed << false
        << SelfOperation([](CCombination_Model& model, QStandardItemModel&) { model.DeleteAllModels(); });
    QTest::newRow("layoutAboutToBeChanged")
        << QByteArray(SIGNAL(layoutAboutToBeChanged())) << false
        << SelfOperation([](CCombination_Model&, QStandardItemModel& first) { first.sort(0, Qt::DescendingOrder); });
}

void tst_Combination_Model::shouldSurviveBeingDeletedFromItsOwnSignals()
{
    QFETCH(QByteArray, signal);
    QFETCH(bool, fromSource);
    QFETCH(SelfOperation, change);

    // Given a combination model over two sources and a host slot that deletes it from a signal of
    // its own or of a source
    QObject owner;
    // The sources belong to a QObject and not to smart pointers, since DeleteAllModels may delete
    // them. A deleted child takes itself off its parent's list, so nothing is deleted twice when
    // the owner goes.
    auto* first = new QStandardItemModel(&owner);
    auto* second = new QStandardItemModel(&owner);
    FillTree(*first, "a");
    FillTree(*second, "b");
    // A bare pointer, as the hook is what deletes it. The QPointer below turns null when that
    // happens and can be tested without touching the dead object.
    auto* combination = new CCombination_Model;
    combination->SetColumnCount(2);
    QVERIFY(combination->AddModel(first));
    QVERIFY(combination->AddModel(second));
    const QPointer<CCombination_Model> guard(combination);
    SignalHook hook;
    hook.action = [combination] { delete combination; };
    // The cast gives both branches of the conditional a common type; the two model classes do not
    // convert to each other.
    QObject* const emitter = fromSource ? static_cast<QObject*>(first) : combination;
    // A string-based connection is matched at run time, so a misspelt signal would show up only as
    // a false result here.
    QVERIFY(QObject::connect(emitter, signal.constData(), &hook, SLOT(Fire())));

    // When it changes
    change(*combination, *first);

    // Then it is gone, and the sources it did not delete live on
    QVERIFY(!guard);
    QVERIFY(!hook.action);
    // Visits the sources that are left, so a source deleted along the way is skipped. Sorting and
    // header writes do not change the number of rows, and a removed source keeps its contents, so
    // three is right in every case.
    for (QObject* child : owner.children())
        QCOMPARE(qobject_cast<QStandardItemModel*>(child)->rowCount(), 3);
}

// The moc output is included below because this source file itself declares classes with Q_OBJECT,
// and the generated code needs their full definitions in view.
QTEST_MAIN(tst_Combination_Model)
#include "tst_Combination_Model.moc"
