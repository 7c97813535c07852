/*
 * Times filtering 100,000 rows by a text and clearing the filter again, for a CFilterTreeView and
 * for a QTreeView on a QSortFilterProxyModel. Both sides get their own model with the same rows,
 * and each round runs a text that keeps few rows and one that keeps all. After each step the row
 * counts of the two sides are compared with each other and with the expected number. Wrong counts
 * decide the exit code, while missed time targets are just printed. At the end come single timings
 * with the busy dialog and of a page switch.
 */
#include "itemviews/FilterTreeTask_p.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "Headless.h"
#include "SideBySide.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 3;
constexpr double kBroadTargetMs = 300.0;
constexpr double kNarrowTargetRatio = 1.0;
// Every row holds "cam"; "zone 42" only every hundredth row.
const QString kBroad = QStringLiteral("cam");
// Keeps the 1,000 rows whose number ends in 42. Both texts are lower case while the cells begin
// with a capital, so either filter has to ignore case.
const QString kNarrow = QStringLiteral("zone 42");

// 100,000 rows of four columns.
void Fill(CTreeViewModel& model)
{
    const QStringList headers{QStringLiteral("Camera"), QStringLiteral("Area"), QStringLiteral("Status"),
                              QStringLiteral("Zone")};
    for (int column = 0; column < headers.size(); ++column)
        model.setHeaderData(column, Qt::Horizontal, headers.at(column));
    const QStringList areas{QStringLiteral("Entrance"), QStringLiteral("Lobby"), QStringLiteral("Car park"),
                            QStringLiteral("Warehouse")};
    QList<CTreeViewItem*> items;
    // The items are collected first and inserted with one call, instead of 100,000 separate
    // insertions.
    items.reserve(kRows);
    for (int row = 0; row < kRows; ++row) {
        auto* item = new CTreeViewItem;
        // Row 42 becomes "Camera 000042", "Car park", "Online", "Zone 42". Every ninth row,
        // starting with row 0, is "Offline".
        item->SetText(0, QStringLiteral("Camera %1").arg(row, 6, 10, QLatin1Char('0')));
        item->SetText(1, areas.at(row % areas.size()));
        item->SetText(2, row % 9 ? QStringLiteral("Online") : QStringLiteral("Offline"));
        item->SetText(3, QStringLiteral("Zone %1").arg(row % 100));
        items.append(item);
    }
    model.insertRows(0, items);
}

struct Library
{
    Library()
    {
        Fill(model);
        view.SetSourceModel(&model);
        // With pages of 50 rows the view's model() holds one page, while GetModelNoPageInfo()
        // counts the rows of all pages. The checks in main() rely on this difference.
        view.SetItemsPerPage(false, 50);
        view.resize(600, 500);
        view.show();
        view.EndSearch();
        view.OnCurrentPageChanged(1);
    }

    // Declared before the view so that it is destroyed after it.
    CTreeViewModel model;
    CFilterTreeView view;
};

// Qt's way: a shown QTreeView on a QSortFilterProxyModel filtering every column by the wildcard.
struct Plain
{
    Plain()
    {
        Fill(model);
        proxy.setSourceModel(&model);
        // Column -1 makes the proxy look at all columns, which the narrow text needs because its
        // match is in the last one.
        proxy.setFilterKeyColumn(-1);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        // Spares QTreeView from measuring every row, so the Qt side is timed in its faster setup.
        view.setUniformRowHeights(true);
        view.resize(600, 500);
        view.show();
    }

    // Model, proxy, view: each is declared before the one that uses it and therefore outlives it.
    CTreeViewModel model;
    QSortFilterProxyModel proxy;
    QTreeView view;
};

QString Wildcard(QString text)
{
    // "zone 42" becomes "zone*42", where the star stands for any run of characters; "cam" stays as
    // it is. The text is taken by value, so the caller's string is not changed.
    return text.replace(QLatin1Char(' '), QLatin1Char('*'));
}

} // namespace

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    // Switched on before the first filter, so that the timed rounds measure the filtering and not
    // the dialog.
    SetFilterTreeTasksWithoutDialog(true);

    Library library;
    Plain plain;
    if (!QTest::qWaitForWindowExposed(&library.view) || !QTest::qWaitForWindowExposed(&plain.view))
        return 1;

    std::printf("Filter and clear %d four-column rows (ms, each with the events it posted; library: a shown\n"
                "CFilterTreeView, StartFilterByCustomStr through the runner hook without the busy dialog, then\n"
                "ResetFilterModel; plain Qt: a shown QTreeView on a QSortFilterProxyModel, same wildcard on all\n"
                "columns, then an empty one; targets: narrow (1 %%) library <= %.0f x plain Qt, broad (every row)\n"
                "each <= %.0f ms, one busy-dialog tick)\n",
                kRows, kNarrowTargetRatio, kBroadTargetMs);
    std::printf("%-6s %-7s %10s %10s %7s %10s %10s %7s %s\n", "round", "text", "filter", "plain Qt", "ratio", "clear",
                "plain Qt", "ratio", "");
    bool met = true;
    bool correct = true;
    // Round 0 warms the caches up and is printed, not judged.
    for (int round = 0; round <= kRounds; ++round) {
        for (const QString& text : {kNarrow, kBroad}) {
            const bool narrow = text == kNarrow;
            const double filter = Milliseconds([&] { library.view.StartFilterByCustomStr(text); });
            const int kept = library.view.GetModelNoPageInfo()->rowCount();
            const double plainFilter = Milliseconds([&] { plain.proxy.setFilterWildcard(Wildcard(text)); });
            // The narrow text must keep 100,000 / 100 = 1,000 rows and the broad one all 100,000,
            // on both sides. Once false, the flag stays false.
            correct = correct && kept == plain.proxy.rowCount() && kept == (narrow ? kRows / 100 : kRows);
            const double clear = Milliseconds([&] { library.view.ResetFilterModel(); });
            const double plainClear = Milliseconds([&] { plain.proxy.setFilterWildcard(QString()); });
            correct = correct && library.view.GetModelNoPageInfo()->rowCount() == kRows && plain.proxy.rowCount() == kRows;
            // The narrow text is judged relative to Qt: 40 ms passes against 50 ms for Qt, 60 ms
            // does not. The broad text has a fixed limit of 300 ms for each step, whatever Qt
            // needs.
            const bool ok = narrow ? filter <= kNarrowTargetRatio * plainFilter && clear <= kNarrowTargetRatio * plainClear
                                   : filter <= kBroadTargetMs && clear <= kBroadTargetMs;
            // Round 0 is left out of the time verdict, but its row counts still go into the
            // correctness flag above.
            if (round > 0)
                met = met && ok;
            std::printf("%-6d %-7s %10.1f %10.1f %7.2f %10.1f %10.1f %7.2f %s\n", round, narrow ? "narrow" : "broad",
                        filter, plainFilter, filter / plainFilter, clear, plainClear, clear / plainClear,
                        round == 0 ? "warm-up" : ok ? "ok" : "OVER TARGET");
        }
    }

    // What the user waits for: the busy dialog closes at its first 500 ms check after the task.
    SetFilterTreeTasksWithoutDialog(false);
    const double withDialog = Milliseconds([&] { library.view.StartFilterByCustomStr(kBroad); });
    SetFilterTreeTasksWithoutDialog(true);
    // The broad filter is still set, so there are 2,000 pages and page 2 is a full one; hence the
    // check for exactly 50 rows.
    const double pageSwitch = Milliseconds([&] { library.view.OnCurrentPageChanged(2); });
    correct = correct && library.view.model()->rowCount() == 50;
    // Matches the ten rows from "Camera 000050" to "Camera 000059", thanks to the six-digit
    // numbers.
    const double plainPage = Milliseconds([&] { plain.proxy.setFilterFixedString(QStringLiteral("Camera 00005")); });
    std::printf("broad filter with the busy dialog: %.1f ms wall-clock; one page switch: %.1f ms (plain Qt, one\n"
                "fixed-string filter of the same rows: %.1f ms)\n",
                withDialog, pageSwitch, plainPage);
    std::printf("targets %s; rows %s\n", met ? "ok" : "OVER TARGET", correct ? "as filtered" : "WRONG");
    return correct ? 0 : 1;
}
