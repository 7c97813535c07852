/*
 * Times a click on the header check box that checks or unchecks 100,000 rows, in a
 * CAbstractItemView and in a CTreeView with child rows, against writing the same states straight
 * into the model of a QTreeView. One Side holds model, view and header of each contestant. After
 * each step every item and the header state are compared with the state that was asked for. Wrong
 * states decide the exit code; the time target is just printed.
 */
#include "itemviews/AbstractItemView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/TreeView.h"

#include "Headless.h"
#include "ItemModelFill.h"
#include "SideBySide.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 5;
constexpr double kTargetMs = 50.0;
// In the tree side, every tenth row has this many checkable children.
constexpr int kChildrenEvery = 10;
constexpr int kChildren = 3;

// A shown tree view of rows of different heights over 100,000 unchecked checkable rows: the
// library's view with its check-box header, or Qt's own; with children, every tenth row has
// three unchecked checkable children.
struct Side {
    // Takes ownership of the view. The cast gives null for a plain QTreeView, and the constructor
    // uses that to tell the sides apart.
    explicit Side(QTreeView* treeView, bool withChildren = false)
        : view(treeView)
        , header(qobject_cast<CHeaderView*>(treeView->header()))
    {
        ItemModelFill::Checkable(model, QVector<Qt::CheckState>(kRows, Qt::Unchecked).toList());
        // Rows 0, 10, 20 and so on up to 99,990 get children, which makes 10,000 parents and
        // 30,000 children. Without children the condition is false from the start.
        for (int row = 0; withChildren && row < kRows; row += kChildrenEvery) {
            for (int child = 0; child < kChildren; ++child) {
                auto* item = new QStandardItem(QStringLiteral("child %1").arg(child));
                item->setCheckable(true);
                model.item(row)->appendRow(item);
            }
        }
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        // Rows may differ in height, so the view cannot measure one and use it for all.
        view->setUniformRowHeights(false);
        if (header) {
            // The header's check box lives in the model's header data: its state under the usual
            // check role, its presence under the library's own role. Both are set before the view
            // gets the model.
            model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
            model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
        }
        view->setModel(&model);
        view->resize(400, 600);
        view->show();
    }

    QStandardItemModel model;
    // Declared after the model, so the view is destroyed first.
    const std::unique_ptr<QTreeView> view;
    // Null on the plain side, so ClickCheckAll() must not be called with that one.
    CHeaderView* const header;
};

// Where the header's style places the check box of section 0.
QPoint CheckBoxCentre(const QHeaderView* header)
{
    // Describes section 0 as an item with check box and text, so the style places the box as it
    // would in an item. The rectangle is in viewport coordinates, which is why the click goes to
    // the viewport and not to the header.
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.rect = QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->viewport()->height());
    return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
}

// The plain-Qt way: the same rows written with the model's signals blocked, then one change.
void CheckAllPlain(QStandardItemModel& model, Qt::CheckState state)
{
    {
        // Lives in its own block because the signals have to be free again before the emit below.
        // Otherwise the view would hear nothing and not repaint.
        const QSignalBlocker blocker(&model);
        for (int row = 0; row < model.rowCount(); ++row)
            model.setData(model.index(row, 0), state, Qt::CheckStateRole);
    }
    // One range from the first to the last row replaces 100,000 single notifications. The model
    // must have at least one row for the range to be valid.
    Q_EMIT model.dataChanged(model.index(0, 0), model.index(model.rowCount() - 1, 0), {Qt::CheckStateRole});
}

// Every row and every child of a row.
bool AllItemsAre(const QStandardItemModel& model, Qt::CheckState state)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem* item = model.item(row);
        if (item->checkState() != state)
            return false;
        for (int child = 0; child < item->rowCount(); ++child) {
            if (item->child(child)->checkState() != state)
                return false;
        }
    }
    return true;
}

double ClickCheckAll(const Side& side)
{
    return Milliseconds(
        [&] { QTest::mouseClick(side.header->viewport(), Qt::LeftButton, {}, CheckBoxCentre(side.header)); });
}

} // namespace

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);

    Side library(new CAbstractItemView);
    Side plain(new QTreeView);
    Side tree(new CTreeView, true);
    for (const Side* side : {&library, &plain, &tree}) {
        if (!QTest::qWaitForWindowExposed(side->view.get()))
            return 1;
    }

    std::printf("Header check-all of %d rows in a shown tree view, uniform row heights off\n"
                "(ms, each with its repaint; target %.0f ms; plain Qt: a QTreeView whose rows are written with the\n"
                "model's signals blocked, then one change; ratio: header / plain Qt; tree: the header of a tree view\n"
                "propagating check states, every %dth row with %d checkable children)\n",
                kRows, kTargetMs, kChildrenEvery, kChildren);
    std::printf("%-6s %-10s %10s %10s %7s %10s %7s\n", "round", "to", "header", "plain Qt", "ratio", "tree", "ratio");
    double worst = 0.0;
    bool correct = true;
    // Round 0 warms the caches of both sides up (fonts, style metrics, the first layout) and is
    // printed, not judged.
    for (int round = 0; round <= kRounds; ++round) {
        // A click toggles, so this order matters: rows and headers start unchecked, the first
        // click checks them and the second returns them to the start for the next round.
        for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked}) {
            const double ours = ClickCheckAll(library);
            const double theirs = Milliseconds([&] { CheckAllPlain(plain.model, state); });
            const double propagating = ClickCheckAll(tree);
            for (const Side* side : {&library, &plain, &tree})
                correct = correct && AllItemsAre(side->model, state);
            // The plain side is left out, as its header has no check state.
            for (const Side* side : {&library, &tree})
                correct = correct && side->model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == state;
            // The slower of the two library views is judged: 30 ms and 55 ms count as 55 ms and
            // miss the 50 ms target.
            const double slowest = std::max(ours, propagating);
            // Round 0 does not count here, though wrong states in it still fail the run.
            if (round > 0)
                worst = std::max(worst, slowest);
            std::printf("%-6d %-10s %10.1f %10.1f %7.2f %10.1f %7.2f %s\n", round,
                        state == Qt::Checked ? "checked" : "unchecked", ours, theirs, ours / theirs, propagating,
                        propagating / theirs,
                        round == 0 ? "warm-up" : slowest <= kTargetMs ? "ok" : "OVER TARGET");
        }
    }
    std::printf("worst %.1f ms against %.0f ms: %s; rows and header state %s\n", worst, kTargetMs,
                worst <= kTargetMs ? "ok" : "OVER TARGET", correct ? "as clicked, children following their rows" : "WRONG");
    return correct ? 0 : 1;
}
