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

// Scrolls a buffered list of 10,000 pictures a row at a time and times each step, less the decodes
// of the files that the step buffered (timed apart on the same files).
class bench_PicLabelBufferList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scrollRowByRow();

private:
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

    CPicLabelBufferArea area(540, 300, uint(kPictureSize.width()), uint(kPictureSize.height()));
    auto* list = new CPicLabelBufferList(520, 300, uint(kPictureSize.width()), uint(kPictureSize.height()));
    area.SetPicLabelList(list);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    list->AddAndShowPics(m_paths);

    // Steps that add a group of cells apart from the others, with the cell count they reached.
    QVector<double> steps;
    QVector<double> groupSteps;
    QVector<int> groupCells;
    QScrollBar* bar = area.verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        const QSet<CPicLabel*> before = LoadedCells(*list);
        const int cellsBefore = list->GetPictureCount();
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + bar->singleStep());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double ms = timer.nsecsElapsed() / 1e6;
        const int newlyLoaded = (LoadedCells(*list) - before).size();
        const double withoutDecodes = ms - newlyLoaded * decodeMs;
        steps << withoutDecodes;
        if (list->GetPictureCount() != cellsBefore) {
            groupSteps << withoutDecodes;
            groupCells << list->GetPictureCount();
        }
    }
    QVERIFY(!steps.isEmpty());
    QCOMPARE(list->GetPictureCount(), kPictureCount);
    for (int i = 0; i < groupSteps.size(); ++i) {
        if (groupCells.at(i) % 1000 == 0)
            qInfo("  the step that reached %d cells: %.2f ms", groupCells.at(i), groupSteps.at(i));
    }
    std::sort(steps.begin(), steps.end());
    std::sort(groupSteps.begin(), groupSteps.end());
    qInfo("%d steps, %d cells made; a step without decodes: median %.2f ms, 95th percentile %.2f ms, "
          "max %.2f ms (target %.0f ms); one decode %.3f ms",
          steps.size(), list->GetPictureCount(), steps.at(steps.size() / 2), steps.at(steps.size() * 95 / 100),
          steps.last(), kStepTargetMs, decodeMs);
    if (!groupSteps.isEmpty())
        qInfo("%d steps added a group of cells: median %.2f ms, max %.2f ms", groupSteps.size(),
              groupSteps.at(groupSteps.size() / 2), groupSteps.last());
}

QTEST_MAIN(bench_PicLabelBufferList)
#include "bench_PicLabelBufferList.moc"
