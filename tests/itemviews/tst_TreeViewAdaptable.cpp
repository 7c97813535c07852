/*
 * Runs a tree view widget against small item models and compares the outcome as text or as an
 * expansion state. Check propagation is tested through shared rows and a template that is given
 * the view class. The remaining tests build their own models, hand them to a view and then change
 * the model or call the view. The digit after a name in the model text is its check state, so A2
 * is a checked A and A0 an unchecked one.
 */
#include "itemviews/TreeViewAdaptable.h"

#include "CheckTreeText.h"
#include "ItemModelFill.h"
#include "PlatformNoise.h"
#include "itemviews/MoreRightPixmapDelegateAdaptable.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;
using namespace CheckTreeText;

class tst_TreeViewAdaptable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void shouldStartWithTableDelegateAndNoGridLine();
    void shouldKeepCheckStatesConsistent_data();
    void shouldKeepCheckStatesConsistent();
    void shouldFollowChangesOfCurrentModelOnly();
    void shouldExpandAndMeasureSubtrees();
};

void tst_TreeViewAdaptable::initTestCase()
{
    DropPlatformNoise();
}

void tst_TreeViewAdaptable::shouldStartWithTableDelegateAndNoGridLine()
{
    CTreeViewAdaptable view;
    QVERIFY(qobject_cast<CMoreRightPixmapDelegateAdaptable*>(view.itemDelegate()));
    QCOMPARE(view.itemDelegate()->parent(), &view);
    QCOMPARE(view.property("right_to_left").toBool(), false);
    view.setProperty("right_to_left", true);
    QVERIFY(view.GetRightToLeft());
}

void tst_TreeViewAdaptable::shouldKeepCheckStatesConsistent_data()
{
    AddPropagationRows();
}

void tst_TreeViewAdaptable::shouldKeepCheckStatesConsistent()
{
    // Given a tree view over the tree, when the host changes one item, then every node shows the
    // state its subtree gives it
    RunPropagationRow<CTreeViewAdaptable>();
}

void tst_TreeViewAdaptable::shouldFollowChangesOfCurrentModelOnly()
{
    // Given a view moved from one model to another, and a null model that changes nothing
    QStandardItemModel first;
    QStandardItemModel second;
    Fill(first, QStringLiteral("A0(B0)"));
    Fill(second, QStringLiteral("A0(B0)"));
    CTreeViewAdaptable view;
    view.setModel(&first);
    view.setModel(&second);
    view.setModel(nullptr);
    // The null call has to leave the second model in place, since the steps below rely on the view
    // still following it.
    QCOMPARE(view.model(), &second);

    // When both change, then only the current one propagates
    first.setData(Find(first, QStringLiteral("A")), Qt::Checked, Qt::CheckStateRole);
    second.setData(Find(second, QStringLiteral("A")), Qt::Checked, Qt::CheckStateRole);
    // B stays at 0 because no view follows the first model any more, while in the second model the
    // same write reaches B.
    QCOMPARE(Dump(first), QStringLiteral("A2(B0)"));
    QCOMPARE(Dump(second), QStringLiteral("A2(B2)"));
    first.removeRows(0, 1, Find(first, QStringLiteral("A")));
    second.removeRows(0, 1, Find(second, QStringLiteral("A")));
    QCOMPARE(Dump(first), QStringLiteral("A2"));
    // Losing its last child resets A to 0 in the followed model, although A was checked just
    // before; the first model keeps its 2.
    QCOMPARE(Dump(second), QStringLiteral("A0"));
}

void tst_TreeViewAdaptable::shouldExpandAndMeasureSubtrees()
{
    QStandardItemModel model;
    Fill(model, QStringLiteral("A-(B-(C-) D-) E-(F-)"));
    CTreeViewAdaptable view;
    view.setModel(&model);
    const QModelIndex a = Find(model, QStringLiteral("A"));
    // Preset to a value that the refused call below must leave as it is.
    CTreeViewAdaptable::ExpandState state = CTreeViewAdaptable::PartlyExpanded;

    // A leaf answers nothing
    QVERIFY(!view.GetExpandState(state, Find(model, QStringLiteral("C"))));
    QCOMPARE(state, CTreeViewAdaptable::PartlyExpanded);

    view.ExpandAll(a);
    QVERIFY(view.isExpanded(Find(model, QStringLiteral("B"))));
    QVERIFY(view.GetExpandState(state, a));
    QCOMPARE(state, CTreeViewAdaptable::Expanded);
    // The root is never expanded itself
    QVERIFY(view.GetExpandState(state, QModelIndex()));
    // E was not expanded either, so here the root has one open and one closed subtree.
    QCOMPARE(state, CTreeViewAdaptable::PartlyExpanded);

    view.CollapseAll(QModelIndex());
    QVERIFY(view.GetExpandState(state, QModelIndex()));
    QCOMPARE(state, CTreeViewAdaptable::Collapsed);
}

// The views are widgets, so the test needs a full application object and not just an event loop.
QTEST_MAIN(tst_TreeViewAdaptable)
#include "tst_TreeViewAdaptable.moc"
