/*
 * Tests a model that shows the rows of one or more source models and lets them be checked. A state
 * set through it under Qt::CheckStateRole is stored in the source item under a separate role, so
 * the source's own check state stays untouched; while nothing is stored there, reading falls back
 * to that own state. The tests write through the model, then compare its lists of checked and
 * unchecked indexes with the source items. The model's destructor writes to the sources as well,
 * so each test keeps them alive longer than the model. The last test covers CComboBoxModel, which
 * puts a row of its own before the source rows.
 */
#include "itemviews/CheckableModel.h"
#include "itemviews/ComboBoxModel.h"
#include "itemviews/ItemDataRole.h"

#include "ItemModelFill.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>

#include <memory>
#include <utility>

using namespace TalvoGUIToolkit;

namespace {

// The role of the source item that holds the state set through the model. Reading it directly from
// the source tells a kept state from the source's own Qt::CheckStateRole.
constexpr int kKept = CItemDataRole::CheckStateExRole;

// The index must be one of the model's and belong to this source: itemFromIndex gives null for an
// index of another model.
QStandardItem* SourceItem(QStandardItemModel& source, const QModelIndex& index, const CCombination_Model& model)
{
    return source.itemFromIndex(model.MapToSource(index));
}

// Column-0 texts of the indexes, in order.
QStringList Texts(const QList<QModelIndex>& indexes)
{
    QStringList texts;
    for (const QModelIndex& index : indexes)
        texts << index.data().toString();
    return texts;
}

} // namespace

// A checkable model over a three-level tree ("0", "0.0", "0.0.0", ...) of a QStandardItemModel,
// checked by the model tester for its whole life.
class CheckableFixture
{
public:
    CheckableFixture()
    {
        // The tester is attached while the model is still empty, so it also watches the source
        // rows arrive in SetSourceModel.
        ItemModelFill::Tree(source);
        model = std::make_unique<CCheckableModel>();
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->SetSourceModel(&source);
    }

    // The model's index of the source item with the text.
    QModelIndex Find(const QString& text) const
    {
        // The search starts at the first top-level row and descends, stopping at one hit. The
        // match is exact, so "0" does not find "0.0"; a text that is not there gives an invalid
        // index.
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                                                   Qt::MatchRecursive | Qt::MatchExactly);
        return found.value(0);
    }

    // Members are destroyed in reverse order: the tester, then the model, then the source. The
    // source must stay first, because the model's destructor still writes Unchecked into its
    // items.
    QStandardItemModel source;
    std::unique_ptr<CCheckableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Qt Test runs each private slot as one test. As the class is declared in a source file, its moc
// output has to be included at the end.
class tst_CheckableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepCheckStatesApartFromTheSource();
    void shouldShowTheSourceStateUntilOneIsKept();
    void shouldCheckByClickingTheIndicator();
    void shouldListKeptStatesOfEveryLevel();
    void shouldUncheckBranches();
    void shouldStopUncheckingOnceDeletedFromDataChanged();
    void shouldUncheckOnlyTheFirstRowForAll();
    void shouldUncheckWhatItShowsWhenDestroyed();
    void shouldAppendSourceModels();
    void shouldStartComboBoxModelWithAll();
};

void tst_CheckableModel::shouldKeepCheckStatesApartFromTheSource()
{
    CheckableFixture fixture;
    // This item has an own state, Unchecked, to show that checking it through the model leaves
    // that state alone.
    QStandardItem* item = fixture.source.item(1);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    const QModelIndex index = fixture.model->index(1, 0);
    QSignalSpy changed(fixture.model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(fixture.model->setData(index, Qt::Checked, Qt::CheckStateRole));

    QCOMPARE(item->checkState(), Qt::Unchecked);
    QCOMPARE(item->data(kKept).toInt(), int(Qt::Checked));
    QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The value is written to the source item, yet listeners of the model must hear of it once
    // only.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), index);
    QCOMPARE(fixture.model->GetCheckedIndexs(), QList<QModelIndex>{index});
    QVERIFY(fixture.model->flags(index) & Qt::ItemIsUserCheckable);
    // Row 0 was never made checkable in the source, so the flag seen through the model on the next
    // line is added by the model.
    QVERIFY(!(fixture.source.flags(fixture.source.index(0, 0)) & Qt::ItemIsUserCheckable));
    QVERIFY(fixture.model->flags(fixture.model->index(0, 0)) & Qt::ItemIsUserCheckable);
}

void tst_CheckableModel::shouldShowTheSourceStateUntilOneIsKept()
{
    CheckableFixture fixture;
    fixture.source.item(0)->setCheckState(Qt::Checked);
    const QModelIndex index = fixture.model->index(0, 0);

    QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The lists look at kept states only, so an item that merely shows its source's Checked is not
    // listed.
    QVERIFY(fixture.model->GetCheckedIndexs().isEmpty());
    QVERIFY(!index.data(Qt::CheckStateRole).isNull());

    // A kept Unchecked is not the same as no kept state: it hides the source's Checked and puts
    // the index in the unchecked list.
    fixture.model->setData(index, Qt::Unchecked, Qt::CheckStateRole);

    QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(fixture.source.item(0)->checkState(), Qt::Checked);
    QCOMPARE(fixture.model->GetUncheckedIndexs(), QList<QModelIndex>{index});
}

void tst_CheckableModel::shouldCheckByClickingTheIndicator()
{
    CheckableFixture fixture;
    // The delegate shows and toggles an indicator only where the check state is valid. Writing
    // Unchecked under the kept role gives each top-level row one without touching the source's own
    // role.
    for (int row = 0; row < fixture.source.rowCount(); ++row)
        fixture.source.item(row)->setData(int(Qt::Unchecked), kKept);
    QListView view;
    view.setModel(fixture.model.get());
    view.resize(200, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex index = fixture.model->index(2, 0);
    // The indicator's place depends on the style, so it is asked for with an option like the
    // view's own. Without HasCheckIndicator the style would reserve no room for it.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect indicator = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, indicator.center());

    QCOMPARE(fixture.source.item(2)->data(kKept).toInt(), int(Qt::Checked));
    // The click went through setData of the model, so the source's own role is still unset.
    QVERIFY(!fixture.source.item(2)->data(Qt::CheckStateRole).isValid());
    QCOMPARE(Texts(fixture.model->GetCheckedIndexs()), QStringList{QStringLiteral("2")});
}

void tst_CheckableModel::shouldListKeptStatesOfEveryLevel()
{
    CheckableFixture fixture;
    CCheckableModel& model = *fixture.model;
    model.setData(fixture.Find(QStringLiteral("0")), Qt::Checked, Qt::CheckStateRole);
    model.setData(fixture.Find(QStringLiteral("1.1.0")), Qt::Checked, Qt::CheckStateRole);
    model.setData(fixture.Find(QStringLiteral("2.0")), Qt::Unchecked, Qt::CheckStateRole);
    // A partly checked item and one with the source's own state only are in neither list.
    model.setData(fixture.Find(QStringLiteral("2.1")), Qt::PartiallyChecked, Qt::CheckStateRole);
    fixture.source.item(1)->setCheckState(Qt::Checked);

    QCOMPARE(Texts(model.GetCheckedIndexs()), (QStringList{QStringLiteral("0"), QStringLiteral("1.1.0")}));
    QCOMPARE(Texts(model.GetUncheckedIndexs()), QStringList{QStringLiteral("2.0")});

    CCheckableModel empty;
    QVERIFY(empty.GetCheckedIndexs().isEmpty());
    QVERIFY(empty.GetUncheckedIndexs().isEmpty());
}

void tst_CheckableModel::shouldUncheckBranches()
{
    CheckableFixture fixture;
    CCheckableModel& model = *fixture.model;
    const QStringList all{QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.0.1"),
                          QStringLiteral("1"), QStringLiteral("1.1.0")};
    for (const QString& text : all)
        model.setData(fixture.Find(text), Qt::Checked, Qt::CheckStateRole);
    // A source's own state counts as a check state: it is unchecked into the kept role.
    fixture.source.item(2)->child(0)->setCheckState(Qt::Checked);

    // The item itself and all levels below it are unchecked: of the five checked items, "0", "0.0"
    // and "0.0.1" change, while "1" and "1.1.0" lie in another branch and stay.
    model.SetUnChecked(fixture.Find(QStringLiteral("0")));
    QCOMPARE(Texts(model.GetCheckedIndexs()), (QStringList{QStringLiteral("1"), QStringLiteral("1.1.0")}));
    // Only items with a state were written.
    QCOMPARE(Texts(model.GetUncheckedIndexs()),
             (QStringList{QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.0.1")}));

    // An invalid index stands for the whole model. Item "2.0", checked only by its source, gets a
    // kept Unchecked and keeps its own Checked; item "2" has no state and gets none.
    model.SetUnChecked(QModelIndex());
    QVERIFY(model.GetCheckedIndexs().isEmpty());
    QCOMPARE(fixture.source.item(2)->child(0)->data(kKept).toInt(), int(Qt::Unchecked));
    QCOMPARE(fixture.source.item(2)->child(0)->checkState(), Qt::Checked);
    QVERIFY(!fixture.source.item(2)->data(kKept).isValid());
}

void tst_CheckableModel::shouldStopUncheckingOnceDeletedFromDataChanged()
{
    // Given checked items on every level and a host slot that deletes the model on its first change
    QStandardItemModel source;
    ItemModelFill::Tree(source);
    auto* model = new CCheckableModel;
    model->SetSourceModel(&source);
    for (const QModelIndex& index : model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("*"), -1,
                                                 Qt::MatchRecursive | Qt::MatchWildcard))
        model->setData(index, Qt::Checked, Qt::CheckStateRole);
    const QPointer<CCheckableModel> guard(model);
    // The destructor unchecks too: only the first change deletes.
    bool deleted = false;
    // Connected only after the items are checked, so the first change heard comes from
    // SetUnChecked. The exchange sets the flag before the delete runs; changes sent by the
    // destructor then find it true and do not delete again.
    connect(model, &QAbstractItemModel::dataChanged, this, [model, &deleted] {
        if (!std::exchange(deleted, true))
            delete model;
    });

    // When a branch is unchecked
    model->SetUnChecked(model->index(0, 0));

    // Then the model is gone, having cleared on its way out what it had checked
    QVERIFY(!guard);
    QCOMPARE(source.match(source.index(0, 0), kKept, int(Qt::Checked), -1, Qt::MatchRecursive), QModelIndexList());
    // The tree has 3 top-level rows, 6 children and 12 grandchildren, 21 items in all. Each holds
    // a kept Unchecked, also those outside the branch that was being unchecked.
    QCOMPARE(source.match(source.index(0, 0), kKept, int(Qt::Unchecked), -1, Qt::MatchRecursive).size(), 21);
}

void tst_CheckableModel::shouldUncheckOnlyTheFirstRowForAll()
{
    QStandardItemModel source;
    ItemModelFill::Flat(source, 3);
    CCheckableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetSourceModel(&source);
    for (int row = 0; row < 3; ++row)
        model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole);

    // The call reaches row 0 alone: of three checked rows, r1c0 and r2c0 stay checked. Without any
    // source it does nothing.
    model.SetAllUnChecked();

    QCOMPARE(Texts(model.GetCheckedIndexs()), (QStringList{QStringLiteral("r1c0"), QStringLiteral("r2c0")}));
    QCOMPARE(Texts(model.GetUncheckedIndexs()), QStringList{QStringLiteral("r0c0")});

    CCheckableModel empty;
    empty.SetAllUnChecked();
    QCOMPARE(empty.rowCount(), 0);
}

void tst_CheckableModel::shouldUncheckWhatItShowsWhenDestroyed()
{
    QStandardItemModel source;
    ItemModelFill::Tree(source);
    {
        // The inner block ends the model's life before the source is examined.
        CCheckableModel model;
        model.SetSourceModel(&source);
        model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // Row 1 below row 2 is item "2.1", so the destructor has to reach nested items too.
        model.setData(model.index(1, 0, model.index(2, 0)), Qt::Checked, Qt::CheckStateRole);
    }
    QCOMPARE(source.item(0)->data(kKept).toInt(), int(Qt::Unchecked));
    QCOMPARE(source.item(2)->child(1)->data(kKept).toInt(), int(Qt::Unchecked));
    QVERIFY(!source.item(1)->data(kKept).isValid());
    // The sources outlive the model and stop talking to it.
    source.item(0)->setData(int(Qt::Checked), kKept);
    QCOMPARE(source.item(0)->data(kKept).toInt(), int(Qt::Checked));
}

void tst_CheckableModel::shouldAppendSourceModels()
{
    QStandardItemModel first;
    QStandardItemModel second;
    ItemModelFill::Flat(first, 2);
    ItemModelFill::Flat(second, 1);
    CCheckableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.SetSourceModel(&first);
    model.SetSourceModel(&second);
    // Adding a source a second time changes nothing: two models remain, with 2 + 1 = 3 rows.
    model.SetSourceModel(&first);

    QCOMPARE(model.GetModelCount(), 2);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.rowCount(), 3);
    // Rows follow the order in which the sources were added, so row 2 comes after the two rows of
    // the first source and is row 0 of the second.
    model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(second.item(0)->data(kKept).toInt(), int(Qt::Checked));
    QCOMPARE(SourceItem(second, model.index(2, 0), model), second.item(0));
}

void tst_CheckableModel::shouldStartComboBoxModelWithAll()
{
    QStandardItemModel cameras;
    ItemModelFill::Flat(cameras, 2);
    CComboBoxModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex all = model.index(0, 0);
    QCOMPARE(all.data().toString(), QStringLiteral("All"));
    QCOMPARE(all.data(Qt::ToolTipRole).toString(), QStringLiteral("All"));
    // The row has a kept state from the start, so it can be shown with a check box before anything
    // is set.
    QCOMPARE(all.data(kKept), QVariant(int(Qt::Unchecked)));
    QVERIFY(!(model.flags(all) & Qt::ItemIsEditable));
    QVERIFY(model.flags(all) & Qt::ItemIsEnabled);

    QVERIFY(model.AddModel(&cameras));
    // The model's own row stays first and shifts the source rows by one: 1 + 2 = 3 rows, with
    // source row 1 at row 2.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("All"));
    QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("r1c0"));
    QCOMPARE(model.GetModelByProxyIndex(model.index(1, 0)), &cameras);
}

QTEST_MAIN(tst_CheckableModel)
#include "tst_CheckableModel.moc"
