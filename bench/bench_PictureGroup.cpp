#include "pictures/PictureGroup.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"
#include "SideBySide.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

#include <algorithm>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kGroupCount = 20;
constexpr int kPicturesPerGroup = 50;
constexpr int kResizeSteps = 50;
constexpr double kStepTargetMs = 50;
constexpr int kRuns = 3;
const QSize kPictureSize(100, 80);
constexpr int kMargin = 8;

// Qt has finished with the resize: cells deleted later are gone and the window is painted.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QSize StepSize(int step)
{
    return QSize(900 - step * 6, 700 - step * 4);
}

} // namespace

// 20 groups of 50 pictures resized in 50 steps, painted: each step pages again and rebuilds the shown
// page. Beside it, an icon-mode list view of the same 1000 thumbnails on the same grid resized the same
// steps, interleaved; each step's figure is its median over the runs.
class bench_PictureGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resizeInSteps();

private:
    PictureFiles m_files;
};

void bench_PictureGroup::initTestCase()
{
    DropPlatformNoise();
    qInfo("target: %.0f ms a resize step once the files are cached, painting included", kStepTargetMs);
}

void bench_PictureGroup::resizeInSteps()
{
    const QStringList paths = m_files.WriteMany(kPicturesPerGroup, kPictureSize);
    CPictureGroup group;
    group.Init(30, uint(kPictureSize.width()), uint(kPictureSize.height()), kMargin);
    group.resize(StepSize(0));
    for (int i = 0; i < kGroupCount; ++i)
        group.AddPicGroup(QStringLiteral("Group %1").arg(i + 1), paths);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));

    QStandardItemModel model;
    for (int i = 0; i < kGroupCount; ++i) {
        for (const QString& path : paths) {
            auto* item = new QStandardItem;
            item->setData(QPixmap(path), Qt::DecorationRole);
            model.appendRow(item);
        }
    }
    QListView view;
    SetThumbnailGrid(view, kPictureSize, kMargin);
    view.setModel(&model);
    view.resize(StepSize(0));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Once round, so that the files are in the system's cache.
    for (QWidget* widget : {static_cast<QWidget*>(&group), static_cast<QWidget*>(&view)}) {
        widget->resize(600, 500);
        Settle();
        widget->resize(StepSize(0));
        Settle();
    }

    QVector<QVector<double>> ours(kResizeSteps);
    QVector<QVector<double>> plain(kResizeSteps);
    for (int run = 0; run < kRuns; ++run) {
        for (int step = 0; step < kResizeSteps; ++step) {
            // Odd runs take the same sizes upwards.
            const int at = run % 2 == 0 ? step : kResizeSteps - 1 - step;
            QElapsedTimer timer;
            timer.start();
            group.resize(StepSize(at));
            Settle();
            ours[at] << timer.nsecsElapsed() / 1e6;
            timer.start();
            view.resize(StepSize(at));
            Settle();
            plain[at] << timer.nsecsElapsed() / 1e6;
        }
    }
    QVector<double> oursSteps;
    QVector<double> plainSteps;
    for (int step = 0; step < kResizeSteps; ++step) {
        oursSteps << Median(ours.at(step));
        plainSteps << Median(plain.at(step));
    }
    const double oursMedian = Median(oursSteps);
    const double plainMedian = Median(plainSteps);
    const double oursMax = *std::max_element(oursSteps.begin(), oursSteps.end());
    const double plainMax = *std::max_element(plainSteps.begin(), plainSteps.end());
    qInfo("%d resize steps, median of %d interleaved runs a step: median %.2f ms (target %.0f ms), QListView %.2f "
          "ms, ratio %.2fx; slowest %.2f ms, QListView %.2f ms, ratio %.2fx; on page %u",
          kResizeSteps, kRuns, oursMedian, kStepTargetMs, plainMedian, oursMedian / plainMedian, oursMax, plainMax,
          oursMax / plainMax, group.GetPageNO());
}

QTEST_MAIN(bench_PictureGroup)
#include "bench_PictureGroup.moc"
