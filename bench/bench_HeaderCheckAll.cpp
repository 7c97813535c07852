#include "itemviews/HeaderView.h"

#include "ItemModelFill.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QElapsedTimer>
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

// A tree view that takes a change of check states alone as one that keeps the row heights. A plain
// tree view of rows of different heights asks the delegate for the height of every changed row
// again, which is where a check-all of many rows spends its time.
class HeightKeepingTreeView : public QTreeView
{
public:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) override
    {
        if (roles == QVector<int>{Qt::CheckStateRole})
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        else
            QTreeView::dataChanged(topLeft, bottomRight, roles);
    }
};

// A shown tree view of rows of different heights over 100,000 unchecked checkable rows, with the
// library's header or Qt's own.
struct Side {
    Side(QTreeView* treeView, CHeaderView* checkBoxHeader)
        : view(treeView)
        , header(checkBoxHeader)
    {
        ItemModelFill::Checkable(model, QVector<Qt::CheckState>(kRows, Qt::Unchecked).toList());
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        view->setUniformRowHeights(false);
        if (header) {
            view->setHeader(header);
            header->setSectionsClickable(true);
            model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
            model.setHeaderData(0, Qt::Horizontal, true, CItemDataRole::HeaderCheckableRole);
        }
        view->setModel(&model);
        view->resize(400, 600);
        view->show();
    }

    QStandardItemModel model;
    const std::unique_ptr<QTreeView> view;
    CHeaderView* const header;
};

// Where the header's style places the check box of section 0.
QPoint CheckBoxCentre(const QHeaderView* header)
{
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.rect = QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->viewport()->height());
    return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
}

// The time of some work and of the repaint it asked for.
template<typename Work>
double Milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

// The plain-Qt way: the same rows written with the model's signals blocked, then one change.
void CheckAllPlain(QStandardItemModel& model, Qt::CheckState state)
{
    {
        const QSignalBlocker blocker(&model);
        for (int row = 0; row < model.rowCount(); ++row)
            model.setData(model.index(row, 0), state, Qt::CheckStateRole);
    }
    Q_EMIT model.dataChanged(model.index(0, 0), model.index(model.rowCount() - 1, 0), {Qt::CheckStateRole});
}

bool AllRowsAre(const QStandardItemModel& model, Qt::CheckState state)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.item(row)->checkState() != state)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Run headless unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Side library(new QTreeView, new CHeaderView(Qt::Horizontal));
    Side plain(new QTreeView, nullptr);
    Side keeping(new HeightKeepingTreeView, new CHeaderView(Qt::Horizontal));
    for (const Side* side : {&library, &plain, &keeping}) {
        if (!QTest::qWaitForWindowExposed(side->view.get()))
            return 1;
    }
    const auto click = [](const Side& side) {
        return Milliseconds([&] { QTest::mouseClick(side.header->viewport(), Qt::LeftButton, {}, CheckBoxCentre(side.header)); });
    };

    std::printf("Header check-all of %d rows in a shown tree view, uniform row heights off\n"
                "(ms, each with its repaint; target %.0f ms; ratio: header / plain Qt; the last column: the header on\n"
                "a tree view that keeps row heights on a change of check states alone)\n",
                kRows, kTargetMs);
    std::printf("%-6s %-10s %10s %10s %7s %-12s %12s\n", "round", "to", "header", "plain Qt", "ratio", "", "kept heights");
    double worst = 0.0;
    double worstKeeping = 0.0;
    bool correct = true;
    for (int round = 1; round <= kRounds; ++round) {
        for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked}) {
            const double ours = click(library);
            const double theirs = Milliseconds([&] { CheckAllPlain(plain.model, state); });
            const double kept = click(keeping);
            for (const Side* side : {&library, &plain, &keeping})
                correct = correct && AllRowsAre(side->model, state);
            for (const Side* side : {&library, &keeping})
                correct = correct && side->model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == state;
            worst = std::max(worst, ours);
            worstKeeping = std::max(worstKeeping, kept);
            std::printf("%-6d %-10s %10.1f %10.1f %7.2f %-12s %12.1f\n", round,
                        state == Qt::Checked ? "checked" : "unchecked", ours, theirs, ours / theirs,
                        ours <= kTargetMs ? "ok" : "OVER TARGET", kept);
        }
    }
    std::printf("worst %.1f ms against %.0f ms: %s; with kept heights %.1f ms: %s; rows and header state %s\n", worst,
                kTargetMs, worst <= kTargetMs ? "ok" : "OVER TARGET", worstKeeping,
                worstKeeping <= kTargetMs ? "ok" : "OVER TARGET", correct ? "as clicked" : "WRONG");
    return correct ? 0 : 1;
}
