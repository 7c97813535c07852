#ifndef TALVO_TESTS_CHECKTREETEXT_H
#define TALVO_TESTS_CHECKTREETEXT_H

// Check-box trees as text for the tree views' check propagation, and the table of propagation
// cases that every such view answers alike.

#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

namespace CheckTreeText {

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
inline QStandardItem* ParseItem(const QString& text, int& at)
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
inline void Fill(QStandardItemModel& model, const QString& text)
{
    int at = 0;
    while (at < text.size()) {
        if (text.at(at) == QLatin1Char(' '))
            ++at;
        else
            model.appendRow(ParseItem(text, at));
    }
}

inline QString Dump(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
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

inline QModelIndex Find(const QStandardItemModel& model, const QString& name)
{
    const QList<QStandardItem*> items = model.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? QModelIndex() : items.constFirst()->index();
}

// A tree view over a checked model under the tester, filled from text after the model is set.
template <class View>
struct CheckTree
{
    explicit CheckTree(const QString& text)
    {
        view.setModel(&model);
        Fill(model, text);
    }

    RefusingModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    View view;
};

enum class Action { Check, Uncheck, Partial, RemoveChildren, RemoveRow, AppendUncheckedChild };

} // namespace CheckTreeText

Q_DECLARE_METATYPE(CheckTreeText::Action)

namespace CheckTreeText {

// The columns "tree", "action", "target", "autoChange", "refused" and "expected": a tree, one change
// by the host, and the tree the view leaves.
inline void AddPropagationRows()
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

// One row of AddPropagationRows on a fresh View.
template <class View>
void RunPropagationRow()
{
    QFETCH(QString, tree);
    QFETCH(Action, action);
    QFETCH(QString, target);
    QFETCH(bool, autoChange);
    QFETCH(QString, refused);
    QFETCH(QString, expected);

    // Given a tree view over the tree
    CheckTree<View> fixture(tree);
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

} // namespace CheckTreeText

#endif // TALVO_TESTS_CHECKTREETEXT_H
