/*
 * Times a held-button band selection and a selection-region query on a pie chart view, with a
 * table view on equal data measured beside it. Each side fills a model of its own and shows it;
 * main then presses the left button once per view, moves between two points through all rounds and
 * releases at the end. A round yields the mean cost of a move, without and with the posted events,
 * and the cost of one region query. A missed target is only printed, while a lost selection or an
 * unexpected region makes the exit code 1.
 */
#include "charts/PieChartView.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "Headless.h"
#include "InputGestures.h"
#include "SideBySide.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

#include <cmath>
#include <cstdio>

using namespace TalvoGUIToolkit;
using InputGestures::MoveHeld;

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 5;
constexpr int kCharted = 30;
// The warm-up comes on top: six rounds run and five are judged.
constexpr int kRounds = 5;
constexpr int kMovesPerRound = 20;
constexpr double kMoveTargetMs = 2.0;
constexpr double kRegionTargetMs = 5.0;
constexpr int kColorRole = Qt::UserRole + 1;
constexpr double kPi = 3.141592653589793;

// 10,000 rows of five columns: values 1 to 5, colours by column.
void Fill(CTreeViewModel& model)
{
    for (int column = 0; column < kColumns; ++column)
        model.setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
    const QStringList colors{QStringLiteral("#e04040"), QStringLiteral("#30a050"), QStringLiteral("#3050d0"),
                             QStringLiteral("#d0a020"), QStringLiteral("#a040c0")};
    QList<CTreeViewItem*> items;
    items.reserve(kRows);
    for (int row = 0; row < kRows; ++row) {
        auto* item = new CTreeViewItem;
        for (int column = 0; column < kColumns; ++column) {
            // Row 333, column 1 gets 1 + 334 % 5 = 5. Five neighbouring columns give five
            // different remainders, so a row holds each value once.
            item->SetData(column, Qt::DisplayRole, double(1 + (row + column) % 5));
            item->SetData(column, kColorRole, colors.at(column));
        }
        items.append(item);
    }
    // The finished list goes in with one call instead of 10,000 single insertions.
    model.insertRows(0, items);
}

// A 700 x 400 view of the filled model, extended selection, shown.
template <typename View>
void ShowFilled(View& view, CTreeViewModel& model)
{
    // The model is filled before it is attached, so the view does not have to follow the
    // insertion.
    Fill(model);
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(700, 400);
    view.show();
}

// Makes the protected region query callable from main. Nothing is overridden, so the view's own
// version is what gets timed.
template <typename View>
class Exposed : public View
{
public:
    using View::visualRegionForSelection;
};

// 30 indexes spread over the rows and columns, charted in a shown pie view.
struct Library
{
    Library()
    {
        ShowFilled(view, model);
        // The rows lie 10000 / 30 = 333 apart, so the last one is 29 * 333 = 9657. With the column
        // moving along too, the charted values repeat as 1, 5, 4, 3, 2 and add up to 90.
        for (int i = 0; i < kCharted; ++i)
            charted.append(model.index(i * (kRows / kCharted), i % kColumns));
        view.ReDrawChart(charted, false);
    }

    // The point halfway out at the middle angle of charted slice i.
    QPoint SlicePoint(int i) const
    {
        double total = 0;
        for (const QModelIndex& index : charted)
            total += index.data().toDouble();
        double start = 0;
        for (int j = 0; j < i; ++j)
            start += charted.at(j).data().toDouble() * 360 / total;
        // Half the slice's own angle is added to its start. With a total of 90, slice 1 (value 5)
        // starts at 4 degrees, spans 20 and has its middle at 14.
        const double middle = (start + charted.at(i).data().toDouble() * 180 / total) * kPi / 180;
        // Serves as x and y alike, so the pie is taken to sit in a square at the left end of the
        // view. A height of 400 gives centre 200 and radius 95.
        const int centre = view.height() / 2;
        const double radius = (view.height() - 20) / 4.0;
        // Widget y grows downwards, so subtracting the sine makes the angles run
        // counter-clockwise. Slice 0, middle angle 2 degrees, gives (295, 197).
        return QPoint(qRound(centre + radius * std::cos(middle)), qRound(centre - radius * std::sin(middle)));
    }

    // Declared before the view, so it is destroyed after it. The indexes in charted are not
    // persistent and hold only while the model's rows stay as they are.
    CTreeViewModel model;
    Exposed<CPieChartView> view;
    QList<QModelIndex> charted;
};

// Qt's way: a shown QTableView on the same rows, a band from one cell over others.
struct Plain
{
    Plain() { ShowFilled(view, model); }

    QPoint CellPoint(int row, int column) const { return view.visualRect(model.index(row, column)).center(); }

    CTreeViewModel model;
    Exposed<QTableView> view;
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed.
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);

    Library library;
    Plain plain;
    if (!QTest::qWaitForWindowExposed(&library.view) || !QTest::qWaitForWindowExposed(&plain.view))
        return 1;

    std::printf("Rubber band and selection region on %d x %d rows with %d charted indexes (ms; library: a shown\n"
                "700 x 400 CPieChartView, one held move between slices, per move, handled (the event alone) and\n"
                "with the repaint it posts (informative: the whole pie repaints); plain Qt: a shown QTableView on\n"
                "the same model, one held move between cells; region: visualRegionForSelection of select-all;\n"
                "targets: move handled <= %.0f ms, region <= %.0f ms; ratio: ours against the target)\n",
                kRows, kColumns, kCharted, kMoveTargetMs, kRegionTargetMs);
    std::printf("%-6s %8s %8s %6s %9s %9s %8s %8s %6s %s\n", "round", "move", "plain Qt", "ratio", "+repaint",
                "plain Qt", "region", "plain Qt", "ratio", "");

    // The bands start in the largest slice and end in one of two others, so that every move
    // changes the selection.
    const QPoint pieFrom = library.SlicePoint(kCharted - 1);
    const QPoint pieEnds[] = {library.SlicePoint(kCharted - 6), library.SlicePoint(kCharted / 2)};
    const QPoint cellFrom = plain.CellPoint(0, 0);
    const QPoint cellEnds[] = {plain.CellPoint(8, 3), plain.CellPoint(4, 1)};
    // Both buttons stay down until the releases after the last round; every timed move relies on
    // that.
    QTest::mousePress(library.view.viewport(), Qt::LeftButton, {}, pieFrom);
    QTest::mousePress(plain.view.viewport(), Qt::LeftButton, {}, cellFrom);

    bool met = true;
    bool correct = true;
    // Round 0 warms the caches up and is printed, not judged.
    for (int round = 0; round <= kRounds; ++round) {
        double move = 0;
        double plainMove = 0;
        double painted = 0;
        double plainPainted = 0;
        for (int i = 0; i < 2 * kMovesPerRound; ++i) {
            // Moves 0 to 19 are timed alone and 20 to 39 with their events. Each half is divided
            // by 20, so the sums end up as means.
            const bool withEvents = i >= kMovesPerRound;
            const double pie = Milliseconds([&] { MoveHeld(library.view.viewport(), pieEnds[i % 2]); }, withEvents);
            const double cells = Milliseconds([&] { MoveHeld(plain.view.viewport(), cellEnds[i % 2]); }, withEvents);
            // Runs what the untimed half has left posted, so that the next move does not pay for
            // it.
            QApplication::processEvents();
            (withEvents ? painted : move) += pie / kMovesPerRound;
            (withEvents ? plainPainted : plainMove) += cells / kMovesPerRound;
            correct = correct && library.view.selectionModel()->hasSelection() &&
                      plain.view.selectionModel()->hasSelection();
        }

        const QItemSelection all(library.model.index(0, 0), library.model.index(kRows - 1, kColumns - 1));
        const QItemSelection plainAll(plain.model.index(0, 0), plain.model.index(kRows - 1, kColumns - 1));
        QRegion region;
        QRegion plainRegion;
        const double regionMs = Milliseconds([&] { region = library.view.visualRegionForSelection(all); });
        const double plainRegionMs = Milliseconds([&] { plainRegion = plain.view.visualRegionForSelection(plainAll); });
        // Select-all must cover the pie's whole viewport exactly; for the table a non-empty region
        // is enough.
        correct = correct && region == QRegion(library.view.viewport()->rect()) && !plainRegion.isEmpty();

        const bool ok = move <= kMoveTargetMs && regionMs <= kRegionTargetMs;
        if (round > 0)
            met = met && ok;
        std::printf("%-6d %8.3f %8.3f %6.2f %9.3f %9.3f %8.3f %8.3f %6.2f %s\n", round, move, plainMove,
                    move / kMoveTargetMs, painted, plainPainted, regionMs, plainRegionMs, regionMs / kRegionTargetMs,
                    round == 0 ? "warm-up" : ok ? "ok" : "OVER TARGET");
    }
    QTest::mouseRelease(library.view.viewport(), Qt::LeftButton, {}, pieEnds[0]);
    QTest::mouseRelease(plain.view.viewport(), Qt::LeftButton, {}, cellEnds[0]);

    std::printf("targets %s; selections %s\n", met ? "ok" : "OVER TARGET", correct ? "as expected" : "WRONG");
    return correct ? 0 : 1;
}
