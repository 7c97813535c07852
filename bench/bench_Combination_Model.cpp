/*
 * Times how a CCombination_Model takes in several QStandardItemModel trees and how fast it is then
 * walked row by row, beside plain Qt doing comparable work. main builds the source trees and one
 * reference model with the same rows once, and the rounds share them. Each round adds the sources
 * to a new combination and to a new Qt proxy, then walks the combination and the reference in
 * turn. The walks also count rows and characters, and these totals must agree between both sides.
 */
#include "itemviews/Combination_Model.h"

#include "Headless.h"

#include <QtCore/QConcatenateTablesProxyModel>
#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kSources = 10;
constexpr int kTopRows = 1000;
constexpr int kChildren = 9;
constexpr int kColumns = 2;
// Rounds that are judged; the loop in main starts at 0 and includes this number, so six rounds
// run.
constexpr int kRounds = 5;
constexpr int kWalksPerRound = 3;
constexpr double kAddTargetMs = 100.0;
constexpr double kWalkTargetRatio = 3.0;

// kTopRows top-level rows "<s>:<row>", each with kChildren children, two columns.
void Fill(QStandardItemModel& model, int source)
{
    model.setColumnCount(kColumns);
    for (int top = 0; top < kTopRows; ++top) {
        // Source 2, row 5 gives "2:5" and "2:5/1"; its child 3 gives "2:5.3" and "2:5.3/1".
        const QString text = QStringLiteral("%1:%2").arg(source).arg(top);
        QList<QStandardItem*> row{new QStandardItem(text), new QStandardItem(text + QStringLiteral("/1"))};
        for (int child = 0; child < kChildren; ++child) {
            const QString childText = QStringLiteral("%1.%2").arg(text).arg(child);
            // Children hang on the item in column 0, the column Walk descends through. The items
            // belong to their parent and, after appendRow, to the model.
            row.first()->appendRow({new QStandardItem(childText), new QStandardItem(childText + QStringLiteral("/1"))});
        }
        model.appendRow(row);
    }
}

double Milliseconds(qint64 ns)
{
    return ns / 1e6;
}

// index, parent, rowCount and data of every row below parent; counts the rows and their text length.
void Walk(const QAbstractItemModel& model, const QModelIndex& parent, int& rows, qint64& characters)
{
    // Descends depth first. A wrong parent ends the program, so a broken tree yields no timing.
    // The text length is added up so that two models with equal row counts but different texts can
    // still be told apart.
    const int count = model.rowCount(parent);
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (model.parent(index) != parent)
            qFatal("wrong parent in the walk");
        characters += model.data(index).toString().size();
        ++rows;
        if (model.rowCount(index) > 0)
            Walk(model, index, rows, characters);
    }
}

qint64 WalkNs(const QAbstractItemModel& model, int& rows, qint64& characters)
{
    // Each walk counts from zero, so repeated walks into the same variables do not add up.
    rows = 0;
    characters = 0;
    QElapsedTimer timer;
    timer.start();
    Walk(model, QModelIndex(), rows, characters);
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the application object, because Qt chooses its platform plugin when that object
    // is constructed.
    RunHeadlessUnlessAsked();
    QGuiApplication app(argc, argv);

    // Declared before the combination, so the sources outlive it on return from main.
    std::vector<std::unique_ptr<QStandardItemModel>> sources;
    QStandardItemModel single;
    single.setColumnCount(kColumns);
    for (int source = 0; source < kSources; ++source) {
        sources.push_back(std::make_unique<QStandardItemModel>());
        Fill(*sources.back(), source);
        // The same tree in one model, for the plain walk.
        QStandardItemModel copy;
        // An item can belong to one model only, so the rows are built a second time. takeRow gives
        // up ownership and appendRow passes it to the reference; taking row 0 until none is left
        // keeps the order.
        Fill(copy, source);
        while (copy.rowCount() > 0)
            single.appendRow(copy.takeRow(0));
    }

    std::printf("Combination model over %d QStandardItemModel sources of %d rows each (%d top-level rows with %d "
                "children, %d columns)\n",
                kSources, kTopRows * (kChildren + 1), kTopRows, kChildren, kColumns);
    std::printf("add: the %d AddModel calls (target <= %.0f ms); plain Qt: QConcatenateTablesProxyModel::addSourceModel "
                "of the same sources (top-level rows only)\n",
                kSources, kAddTargetMs);
    std::printf("walk: index, parent, rowCount and data of every row, the faster of %d walks (target <= %.0fx plain Qt: the same walk over one "
                "QStandardItemModel holding the same tree)\n",
                kWalksPerRound, kWalkTargetRatio);
    std::printf("%-6s %10s %10s %10s %10s %7s\n", "round", "add ms", "plain ms", "walk ms", "plain ms", "ratio");

    double worstAdd = 0.0;
    double worstRatio = 0.0;
    bool correct = true;
    std::unique_ptr<CCombination_Model> combination;
    // Round 0 warms caches up and is printed, not judged.
    for (int round = 0; round <= kRounds; ++round) {
        // A new combination each round, built before the timer starts, so that the add is measured
        // from an empty model.
        combination = std::make_unique<CCombination_Model>();
        combination->SetColumnCount(kColumns);
        QElapsedTimer timer;
        timer.start();
        // The AddModel call stands left of &&, so every source is still added after an earlier
        // failure.
        for (const auto& source : sources)
            correct = combination->AddModel(source.get()) && correct;
        const double addMs = Milliseconds(timer.nsecsElapsed());

        QConcatenateTablesProxyModel concatenation;
        timer.start();
        for (const auto& source : sources)
            concatenation.addSourceModel(source.get());
        const double plainAddMs = Milliseconds(timer.nsecsElapsed());

        int combinedRows = 0;
        int singleRows = 0;
        qint64 combinedCharacters = 0;
        qint64 singleCharacters = 0;
        // The faster of a few walks of each side, taken in turn, so that a burst of load on the
        // machine does not land on one side only.
        qint64 walkNs = std::numeric_limits<qint64>::max();
        qint64 plainWalkNs = std::numeric_limits<qint64>::max();
        for (int walk = 0; walk < kWalksPerRound; ++walk) {
            walkNs = std::min(walkNs, WalkNs(*combination, combinedRows, combinedCharacters));
            plainWalkNs = std::min(plainWalkNs, WalkNs(single, singleRows, singleCharacters));
        }
        const double walkMs = Milliseconds(walkNs);
        const double plainWalkMs = Milliseconds(plainWalkNs);
        // Expects 10 * 1000 * (9 + 1) = 100,000 rows. The counts are those of the round's last
        // walks, and round 0 is checked as well.
        correct = correct && combinedRows == kSources * kTopRows * (kChildren + 1) && combinedRows == singleRows
            && combinedCharacters == singleCharacters;
        // The floor of 1e-6 ms keeps a plain walk timed at zero from dividing by zero.
        const double ratio = walkMs / std::max(plainWalkMs, 1e-6);
        if (round > 0) {
            worstAdd = std::max(worstAdd, addMs);
            worstRatio = std::max(worstRatio, ratio);
        }
        std::printf("%-6d %10.1f %10.1f %10.1f %10.1f %7.2f %s\n", round, addMs, plainAddMs, walkMs, plainWalkMs,
                    ratio,
                    round == 0 ? "warm-up"
                               : addMs <= kAddTargetMs && ratio <= kWalkTargetRatio ? "ok" : "OVER TARGET");
        // Without this, the next round would build its combination while the old one still existed
        // over the same sources.
        combination.reset();
    }
    std::printf("worst add %.1f ms against %.0f ms: %s; worst walk ratio %.2f against %.1f: %s; rows %s\n", worstAdd,
                kAddTargetMs, worstAdd <= kAddTargetMs ? "ok" : "OVER TARGET", worstRatio, kWalkTargetRatio,
                worstRatio <= kWalkTargetRatio ? "ok" : "OVER TARGET", correct ? "as in the sources" : "WRONG");
    // The exit code tells only whether the rows were right; a missed target is printed and still
    // returns 0.
    return correct ? 0 : 1;
}
