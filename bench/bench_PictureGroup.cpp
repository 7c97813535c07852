#include "pictures/PictureGroup.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kGroupCount = 20;
constexpr int kPicturesPerGroup = 50;
constexpr int kResizeSteps = 50;
constexpr double kStepTargetMs = 50;

} // namespace

// 20 groups of 50 pictures resized in 50 steps: each step pages again and rebuilds the shown page.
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
    qInfo("target: %.0f ms a resize step once the files are cached", kStepTargetMs);
}

void bench_PictureGroup::resizeInSteps()
{
    const QStringList paths = m_files.WriteMany(kPicturesPerGroup, QSize(100, 80));
    CPictureGroup group;
    group.Init(30, 100, 80, 8);
    group.resize(900, 700);
    for (int i = 0; i < kGroupCount; ++i)
        group.AddPicGroup(QStringLiteral("Group %1").arg(i + 1), paths);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Once round, so that the files are in the system's cache.
    group.resize(600, 500);
    group.resize(900, 700);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVector<double> steps;
    for (int step = 0; step < kResizeSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        group.resize(900 - step * 6, 700 - step * 4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        steps << timer.nsecsElapsed() / 1e6;
    }
    std::sort(steps.begin(), steps.end());
    qInfo("%d resize steps: median %.2f ms, max %.2f ms (target %.0f ms); on page %u", steps.size(),
          steps.at(steps.size() / 2), steps.last(), kStepTargetMs, group.GetPageNO());
}

QTEST_MAIN(bench_PictureGroup)
#include "bench_PictureGroup.moc"
