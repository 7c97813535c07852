#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSet>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kPictureCount = 10000;
constexpr int kDistinctFiles = 200;
constexpr int kRuns = 3;
constexpr double kStepTargetMs = 20;
const QSize kPictureSize(100, 95);

QSet<CPicLabel*> LoadedCells(CPicLabelBufferList& list)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    QSet<CPicLabel*> loaded;
    for (CPicBaseLabel* label : qAsConst(labels)) {
        auto* cell = qobject_cast<CPicLabel*>(label);
        if (cell && !cell->GetPixmap().isNull())
            loaded << cell;
    }
    return loaded;
}

} // namespace

// Scrolls a buffered list of 10,000 pictures a row at a time to its end and times each step, less the
// decodes of the files that the step buffered (timed apart on the same files); the steps that add a
// group of cells are reported apart.
class bench_PicLabelBufferList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scrollRowByRow();

private:
    struct Step
    {
        double ms;
        int cells;
        bool addedGroup;
    };
    QVector<Step> ScrollOnce(double decodeMs);

    PictureFiles m_files;
    QStringList m_paths;
};

void bench_PicLabelBufferList::initTestCase()
{
    DropPlatformNoise();
    qInfo("target: %.0f ms a scroll step, decodes of newly buffered files left out", kStepTargetMs);
    const QStringList files = m_files.WriteMany(kDistinctFiles, kPictureSize);
    while (m_paths.size() < kPictureCount)
        m_paths << files;
}

void bench_PicLabelBufferList::scrollRowByRow()
{
    // The decode of one file, as the cells load them.
    QElapsedTimer decodeTimer;
    decodeTimer.start();
    for (const QString& path : m_paths.mid(0, kDistinctFiles))
        QPixmap pixmap(path);
    const double decodeMs = decodeTimer.nsecsElapsed() / 1e6 / kDistinctFiles;

    // Every run takes the same steps: each step's figure is its best run, the machine's noise less.
    QVector<Step> steps;
    for (int run = 0; run < kRuns; ++run) {
        const QVector<Step> runSteps = ScrollOnce(decodeMs);
        QVERIFY(!runSteps.isEmpty());
        if (steps.isEmpty())
            steps = runSteps;
        QCOMPARE(runSteps.size(), steps.size());
        for (int i = 0; i < steps.size(); ++i)
            steps[i].ms = qMin(steps.at(i).ms, runSteps.at(i).ms);
    }
    QCOMPARE(steps.last().cells, kPictureCount);

    QVector<double> all;
    QVector<double> groups;
    for (const Step& step : qAsConst(steps)) {
        all << step.ms;
        if (!step.addedGroup)
            continue;
        groups << step.ms;
        if (step.cells % 1000 == 0)
            qInfo("  the step that reached %d cells: %.2f ms", step.cells, step.ms);
    }
    std::sort(all.begin(), all.end());
    std::sort(groups.begin(), groups.end());
    qInfo("%d steps, best of %d runs, decodes left out: median %.2f ms, 95th percentile %.2f ms, max %.2f ms "
          "(target %.0f ms); one decode %.3f ms",
          all.size(), kRuns, all.at(all.size() / 2), all.at(all.size() * 95 / 100), all.last(), kStepTargetMs,
          decodeMs);
    if (!groups.isEmpty())
        qInfo("%d steps added a group of cells: median %.2f ms, max %.2f ms", groups.size(),
              groups.at(groups.size() / 2), groups.last());
}

// A new list of all the paths, scrolled from the top to the bottom a row at a time.
QVector<bench_PicLabelBufferList::Step> bench_PicLabelBufferList::ScrollOnce(double decodeMs)
{
    CPicLabelBufferArea area(540, 300, uint(kPictureSize.width()), uint(kPictureSize.height()));
    auto* list = new CPicLabelBufferList(520, 300, uint(kPictureSize.width()), uint(kPictureSize.height()));
    area.SetPicLabelList(list);
    area.show();
    if (!QTest::qWaitForWindowExposed(&area))
        return {};
    list->AddAndShowPics(m_paths);

    QVector<Step> steps;
    QScrollBar* bar = area.verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        const QSet<CPicLabel*> before = LoadedCells(*list);
        const int cellsBefore = list->GetPictureCount();
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + bar->singleStep());
        // The area hears of the scroll once the scroll bar has finished with it.
        QCoreApplication::sendPostedEvents(&area, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double ms = timer.nsecsElapsed() / 1e6;
        const int newlyLoaded = (LoadedCells(*list) - before).size();
        steps << Step{ms - newlyLoaded * decodeMs, list->GetPictureCount(), list->GetPictureCount() != cellsBefore};
    }
    return steps;
}

QTEST_MAIN(bench_PicLabelBufferList)
#include "bench_PicLabelBufferList.moc"
