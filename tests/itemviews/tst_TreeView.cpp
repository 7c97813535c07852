#include "itemviews/TreeView.h"

#include "ItemModelFill.h"
#include "PlatformNoise.h"
#include "itemviews/MoreRightPixmapDelegate.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// A model that refuses check-state writes on the item with a chosen text.
class RefusingModel : public QStandardItemModel
{
public:
    QString refused;

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role == Qt::CheckStateRole && !refused.isEmpty() && index.data().toString() == refused)
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
};

// Trees as text: a one-letter name, its check state (0, 1, 2, or '-' for no check box), then its
// children in brackets, e.g. "A2(B2 C0(D0))".
QStandardItem* ParseItem(const QString& text, int& at)
{
    auto* item = new QStandardItem(text.at(at++));
    const QChar state = text.at(at++);
    if (state != QLatin1Char('-')) {
        item->setCheckable(true);
        item->setCheckState(static_cast<Qt::CheckState>(state.digitValue()));
    }
    if (at < text.size() && text.at(at) == QLatin1Char('(')) {
        ++at;
        while (text.at(at) != QLatin1Char(')')) {
            if (text.at(at) == QLatin1Char(' '))
                ++at;
            else
                item->appendRow(ParseItem(text, at));
        }
        ++at;
    }
    return item;
}

// Each tree is built whole before it enters the model, so no propagation runs while it is filled.
void Fill(QStandardItemModel& model, const QString& text)
{
    int at = 0;
    while (at < text.size()) {
        if (text.at(at) == QLatin1Char(' '))
            ++at;
        else
            model.appendRow(ParseItem(text, at));
    }
}

QString Dump(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList items;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QVariant state = index.data(Qt::CheckStateRole);
        QString item = index.data().toString() + (state.isValid() ? QString::number(state.toInt()) : QStringLiteral("-"));
        if (model.rowCount(index) > 0)
            item += QLatin1Char('(') + Dump(model, index) + QLatin1Char(')');
        items << item;
    }
    return items.join(QLatin1Char(' '));
}

QModelIndex Find(const QStandardItemModel& model, const QString& name)
{
    const QList<QStandardItem*> items = model.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? QModelIndex() : items.constFirst()->index();
}

// A tree view over a checked model under the tester, filled from text.
struct Tree
{
    explicit Tree(const QString& text)
    {
        view.setModel(&model);
        Fill(model, text);
    }

    RefusingModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    CTreeView view;
};

enum class Action { Check, Uncheck, Partial, RemoveChildren, RemoveRow, AppendUncheckedChild };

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

Q_DECLARE_METATYPE(Action)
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
    QTest::addColumn<QString>("tree");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("autoChange");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("expected");

    QTest::newRow("checking a parent checks its subtree")
        << "A0(B0 C0(D0) E0)" << Action::Check << "A" << true << "" << "A2(B2 C2(D2) E2)";
    QTest::newRow("unchecking a parent unchecks its subtree")
        << "A2(B2 C2(D2))" << Action::Uncheck << "A" << true << "" << "A0(B0 C0(D0))";
    QTest::newRow("unchecking a child makes its parent and grandparent partial")
        << "R2(A2(B2 C2 D2) E2)" << Action::Uncheck << "B" << true << "" << "R1(A1(B0 C2 D2) E2)";
    QTest::newRow("unchecking the last checked child unchecks the parent")
        << "R1(A1(B0 C2) D0)" << Action::Uncheck << "C" << true << "" << "R0(A0(B0 C0) D0)";
    QTest::newRow("checking the last unchecked child checks every level")
        << "R1(A1(B2 C0))" << Action::Check << "C" << true << "" << "R2(A2(B2 C2))";
    QTest::newRow("checking a child of an unchecked parent makes it partial")
        << "A0(B0 C0)" << Action::Check << "B" << true << "" << "A1(B2 C0)";
    QTest::newRow("a partial child makes a checked parent partial")
        << "A2(B2 C2(D2 E2))" << Action::Partial << "C" << true << "" << "A1(B2 C1(D2 E2))";
    QTest::newRow("a partial child makes an unchecked parent partial")
        << "A0(B0 C0)" << Action::Partial << "B" << true << "" << "A1(B1 C0)";
    QTest::newRow("removing all rows under a checked parent unchecks it and its parent")
        << "R2(A2(B2 C2))" << Action::RemoveChildren << "A" << true << "" << "R0(A0)";
    QTest::newRow("removing the checked sibling of a partial child keeps the parent partial")
        << "A1(B2 C1(D2 E0))" << Action::RemoveRow << "B" << true << "" << "A1(C1(D2 E0))";
    QTest::newRow("an unchecked row under a checked parent makes it partial")
        << "R2(A2(B2))" << Action::AppendUncheckedChild << "A" << true << "" << "R1(A1(B2 N0))";
    QTest::newRow("a parent without a check box gets none")
        << "A-(B0 C0)" << Action::Partial << "B" << true << "" << "A-(B1 C0)";
    QTest::newRow("a checked child below a parent without a check box")
        << "A-(B0(C0) D0)" << Action::Check << "B" << true << "" << "A-(B2(C2) D0)";
    QTest::newRow("auto change off: a checked parent leaves its children")
        << "A0(B0 C0)" << Action::Check << "A" << false << "" << "A2(B0 C0)";
    QTest::newRow("auto change off: an unchecked child leaves its parent")
        << "A2(B2 C2)" << Action::Uncheck << "B" << false << "" << "A2(B0 C2)";
    QTest::newRow("auto change off: removing all rows leaves the parent")
        << "A2(B2)" << Action::RemoveChildren << "A" << false << "" << "A2";
    QTest::newRow("a refused child leaves its parent as its children are")
        << "R0(A0(B0 C0))" << Action::Check << "A" << true << "C" << "R1(A1(B2 C0))";
    QTest::newRow("a parent whose every child refuses goes back to unchecked")
        << "A0(B0)" << Action::Check << "A" << true << "B" << "A0(B0)";
}

void tst_TreeView::shouldKeepCheckStatesConsistent()
{
    QFETCH(QString, tree);
    QFETCH(Action, action);
    QFETCH(QString, target);
    QFETCH(bool, autoChange);
    QFETCH(QString, refused);
    QFETCH(QString, expected);

    // Given a tree view over the tree
    Tree fixture(tree);
    fixture.model.refused = refused;
    fixture.view.SetAutoChangeCheckbox(autoChange);
    QCOMPARE(Dump(fixture.model), tree);
    const QModelIndex index = Find(fixture.model, target);
    QVERIFY(index.isValid());

    // When the host changes one item
    switch (action) {
    case Action::Check:
    case Action::Uncheck:
    case Action::Partial: {
        const Qt::CheckState state = action == Action::Check     ? Qt::Checked
                                     : action == Action::Uncheck ? Qt::Unchecked
                                                                 : Qt::PartiallyChecked;
        QVERIFY(fixture.model.setData(index, state, Qt::CheckStateRole));
        break;
    }
    case Action::RemoveChildren:
        QVERIFY(fixture.model.removeRows(0, fixture.model.rowCount(index), index));
        break;
    case Action::RemoveRow:
        QVERIFY(fixture.model.removeRow(index.row(), index.parent()));
        break;
    case Action::AppendUncheckedChild: {
        auto* child = new QStandardItem(QStringLiteral("N"));
        child->setCheckable(true);
        fixture.model.itemFromIndex(index)->appendRow(child);
        break;
    }
    }

    // Then every node shows the state its subtree gives it
    QCOMPARE(Dump(fixture.model), expected);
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

QTEST_MAIN(tst_TreeView)
#include "tst_TreeView.moc"
