#include "itemviews/TreeView.h"

#include "CheckTreeText.h"
#include "ItemModelFill.h"
#include "PlatformNoise.h"
#include "itemviews/MoreRightPixmapDelegate.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;
using namespace CheckTreeText;

namespace {

using Tree = CheckTree<CTreeView>;

// The tree's expansion as text: the names of the expanded items that have rows, in tree order.
QString Expanded(const CTreeView& view, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (view.isExpanded(index) && model->rowCount(index) > 0)
            names << index.data().toString();
        const QString below = Expanded(view, index);
        if (!below.isEmpty())
            names << below;
    }
    return names.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(CTreeView::ExpandState)

class tst_TreeView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldStartWithTableDelegateAndNoGridLine();
    void shouldKeepCheckStatesConsistent_data();
    void shouldKeepCheckStatesConsistent();
    void shouldCheckSubtreeWhenUserTogglesParentWithSpace();
    void shouldFollowRowChangesOfCurrentModelOnly();
    void shouldSurviveDeletionDuringPropagation();
    void shouldExpandAndMeasureSubtrees_data();
    void shouldExpandAndMeasureSubtrees();
    void shouldLeaveStateOfLeafUntouched();
    void shouldStopWalkingSubtreesOfADeletedView_data();
    void shouldStopWalkingSubtreesOfADeletedView();
};

void tst_TreeView::initTestCase()
{
    DropPlatformNoise();
}

void tst_TreeView::shouldStartWithTableDelegateAndNoGridLine()
{
    CTreeView view;
    QVERIFY(qobject_cast<CMoreRightPixmapDelegate*>(view.itemDelegate()));
    QCOMPARE(view.itemDelegate()->parent(), &view);
    QCOMPARE(view.property("right_to_left").toBool(), false);
    view.setProperty("right_to_left", true);
    QVERIFY(view.GetRightToLeft());
}

void tst_TreeView::shouldKeepCheckStatesConsistent_data()
{
    CheckTreeText::AddPropagationRows();
}

void tst_TreeView::shouldKeepCheckStatesConsistent()
{
    // Given a tree view over the tree, when the host changes one item, then every node shows the
    // state its subtree gives it
    CheckTreeText::RunPropagationRow<CTreeView>();
}

void tst_TreeView::shouldCheckSubtreeWhenUserTogglesParentWithSpace()
{
    // Given a shown tree whose parent is the current item
    Tree fixture(QStringLiteral("R0(A0(B0 C0) D0)"));
    fixture.view.ExpandAll(QModelIndex());
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    fixture.view.setFocus();
    fixture.view.setCurrentIndex(Find(fixture.model, QStringLiteral("A")));

    // When the user toggles it with the space bar, then toggles D
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Dump(fixture.model), QStringLiteral("R1(A2(B2 C2) D0)"));
    fixture.view.setCurrentIndex(Find(fixture.model, QStringLiteral("D")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // Then the whole tree is checked
    QCOMPARE(Dump(fixture.model), QStringLiteral("R2(A2(B2 C2) D2)"));
}

void tst_TreeView::shouldFollowRowChangesOfCurrentModelOnly()
{
    // Given a view moved from one model to another, and back to the same one twice
    QStandardItemModel first;
    QStandardItemModel second;
    Fill(first, QStringLiteral("A2(B2)"));
    Fill(second, QStringLiteral("A2(B2) C2(D2)"));
    CTreeView view;
    view.setModel(&first);
    view.setModel(&second);
    view.setModel(&second);

    // When all rows under a checked parent go in both models
    first.removeRows(0, 1, Find(first, QStringLiteral("A")));
    second.removeRows(0, 1, Find(second, QStringLiteral("A")));

    // Then only the view's model recomputes its parent
    QCOMPARE(Dump(first), QStringLiteral("A2"));
    QCOMPARE(Dump(second), QStringLiteral("A0 C2(D2)"));

    // And a row inserted later is followed once the model is changed back
    view.setModel(&first);
    auto* row = new QStandardItem(QStringLiteral("E"));
    row->setCheckable(true);
    first.itemFromIndex(Find(first, QStringLiteral("A")))->appendRow(row);
    second.removeRows(0, 1, Find(second, QStringLiteral("C")));
    QCOMPARE(Dump(first), QStringLiteral("A0(E0)"));
    QCOMPARE(Dump(second), QStringLiteral("A0 C2"));
}

void tst_TreeView::shouldSurviveDeletionDuringPropagation()
{
    // Given a host that deletes the view when the first child changes
    QStandardItemModel model;
    Fill(model, QStringLiteral("R0(A0(B0 C0) D0)"));
    QPointer<CTreeView> view(new CTreeView);
    view->setModel(&model);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.data()));
    connect(&model, &QAbstractItemModel::dataChanged, view, [&](const QModelIndex& topLeft) {
        if (topLeft.data().toString() == QLatin1String("B"))
            delete view.data();
    });

    // When the host checks the parent
    model.setData(Find(model, QStringLiteral("A")), Qt::Checked, Qt::CheckStateRole);

    // Then the view is gone and the propagation already under way finished in the model
    QVERIFY(!view);
    QCOMPARE(Dump(model), QStringLiteral("R1(A2(B2 C2) D0)"));
}

void tst_TreeView::shouldExpandAndMeasureSubtrees_data()
{
    QTest::addColumn<QString>("expandAll");
    QTest::addColumn<QString>("collapseAll");
    QTest::addColumn<QString>("expanded");
    QTest::addColumn<CTreeView::ExpandState>("rootState");
    QTest::addColumn<CTreeView::ExpandState>("firstState");

    // The tree: three top-level items 0, 1, 2, each with two children, each with two leaves.
    QTest::newRow("nothing expanded") << "" << "" << "" << CTreeView::Collapsed << CTreeView::Collapsed;
    QTest::newRow("the root expands every subtree but stays partly expanded")
        << "root" << "" << "0 0.0 0.1 1 1.0 1.1 2 2.0 2.1" << CTreeView::PartlyExpanded << CTreeView::Expanded;
    QTest::newRow("one subtree expanded")
        << "0" << "" << "0 0.0 0.1" << CTreeView::PartlyExpanded << CTreeView::Expanded;
    QTest::newRow("one subtree collapsed again")
        << "root" << "1" << "0 0.0 0.1 2 2.0 2.1" << CTreeView::PartlyExpanded << CTreeView::Expanded;
    QTest::newRow("an expanded item over a collapsed child is partly expanded")
        << "0" << "0.1" << "0 0.0" << CTreeView::PartlyExpanded << CTreeView::PartlyExpanded;
    QTest::newRow("the root collapses every subtree")
        << "root" << "root" << "" << CTreeView::Collapsed << CTreeView::Collapsed;
}

void tst_TreeView::shouldExpandAndMeasureSubtrees()
{
    QFETCH(QString, expandAll);
    QFETCH(QString, collapseAll);
    QFETCH(QString, expanded);
    QFETCH(CTreeView::ExpandState, rootState);
    QFETCH(CTreeView::ExpandState, firstState);

    // Given a tree of three levels
    QStandardItemModel model;
    ItemModelFill::Tree(model);
    CTreeView view;
    view.setModel(&model);
    const auto indexOf = [&](const QString& name) {
        return name == QLatin1String("root") ? QModelIndex() : Find(model, name);
    };

    // When subtrees are expanded and collapsed
    if (!expandAll.isEmpty())
        view.ExpandAll(indexOf(expandAll));
    if (!collapseAll.isEmpty())
        view.CollapseAll(indexOf(collapseAll));

    // Then the items are expanded as asked, and their states say so
    QCOMPARE(Expanded(view), expanded);
    CTreeView::ExpandState state = CTreeView::Expanded;
    QVERIFY(view.GetExpandState(state, QModelIndex()));
    QCOMPARE(state, rootState);
    QVERIFY(view.GetExpandState(state, Find(model, QStringLiteral("0"))));
    QCOMPARE(state, firstState);
}

void tst_TreeView::shouldLeaveStateOfLeafUntouched()
{
    QStandardItemModel model;
    ItemModelFill::Tree(model);
    QStandardItemModel other;
    ItemModelFill::Tree(other);
    CTreeView view;
    view.ExpandAll(QModelIndex());
    CTreeView::ExpandState state = CTreeView::PartlyExpanded;
    // Without rows: no answer
    QVERIFY(!view.GetExpandState(state, QModelIndex()));
    view.setModel(&model);
    view.ExpandAll(QModelIndex());
    QVERIFY(!view.GetExpandState(state, Find(model, QStringLiteral("0.0.1"))));
    // An index of another model is no subtree of this view
    QVERIFY(!view.GetExpandState(state, other.index(0, 0)));
    view.CollapseAll(other.index(0, 0));
    QCOMPARE(state, CTreeView::PartlyExpanded);
    QVERIFY(view.isExpanded(model.index(0, 0)));
}

void tst_TreeView::shouldStopWalkingSubtreesOfADeletedView_data()
{
    QTest::addColumn<bool>("expand");
    QTest::newRow("expand all") << true;
    QTest::newRow("collapse all") << false;
}

void tst_TreeView::shouldStopWalkingSubtreesOfADeletedView()
{
    QFETCH(bool, expand);
    // Given a tree of three levels, all expanded when collapsing, and a host that deletes the view
    // on the first item it expands or collapses
    QStandardItemModel model;
    ItemModelFill::Tree(model);
    QPointer<CTreeView> view(new CTreeView);
    view->setModel(&model);
    if (!expand)
        view->ExpandAll(QModelIndex());
    QObject context;
    const auto remove = [&view] { delete view.data(); };
    if (expand)
        connect(view, &QTreeView::expanded, &context, remove);
    else
        connect(view, &QTreeView::collapsed, &context, remove);

    // When the host expands or collapses every subtree
    if (expand)
        view->ExpandAll(QModelIndex());
    else
        view->CollapseAll(QModelIndex());

    // Then the walk stopped with the view
    QVERIFY(!view);
}

QTEST_MAIN(tst_TreeView)
#include "tst_TreeView.moc"
