#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kCellsPerPage = 100;
constexpr int kPathCount = 10000;
constexpr qint64 kShowSmallPageTargetMs = 30;
constexpr qint64 kRepaintTargetMs = 16;
constexpr qint64 kAddPicsTargetMs = 50;
const QSize kSmallFile(100, 80);
const QSize kFullHdFile(1920, 1080);

// A list holding exactly 100 cells of 100 x 80 (10 x 10) a page.
std::unique_ptr<CPicLabelList> HundredCellList()
{
    auto list = std::make_unique<CPicLabelList>(100, 80);
    list->resize(10 * 105 + 20, 10 * 85 + 4);
    return list;
}

void DeleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The median of a few timed runs, in milliseconds, for figures too slow to repeat under QBENCHMARK.
double MedianMs(const std::function<void()>& run, int runs = 9)
{
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class bench_PicLabelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showPageOfSmallFiles();
    void showPageOfFullHdJpegFiles();
    void repaintPageOfFullHdPictures();
    void addTenThousandPaths();

private:
    PictureFiles m_files;
    QStringList m_small;
    QStringList m_fullHd;
};

void bench_PicLabelList::initTestCase()
{
    DropPlatformNoise();
    qInfo("targets: ShowPage of 100 small PNG files %lld ms, repaint of 100 1080p cells %lld ms, "
          "AddPics of %d paths %lld ms",
          kShowSmallPageTargetMs, kRepaintTargetMs, kPathCount, kAddPicsTargetMs);
    m_small = m_files.WriteMany(kCellsPerPage, kSmallFile);
    for (int i = 0; i < kCellsPerPage; ++i)
        m_fullHd << m_files.Write(QStringLiteral("hd%1.jpg").arg(i), PictureFiles::ColorOf(i), kFullHdFile);
}

void bench_PicLabelList::showPageOfSmallFiles()
{
    auto list = HundredCellList();
    list->AddPics(m_small);
    QVERIFY(list->ShowPage(1));
    QCOMPARE(list->GetPictureCount(), kCellsPerPage);
    QBENCHMARK {
        list->ShowPage(1);
        DeleteDeferred();
    }
}

void bench_PicLabelList::showPageOfFullHdJpegFiles()
{
    auto list = HundredCellList();
    list->AddPics(m_fullHd);
    const double ms = MedianMs([&] {
        list->ShowPage(1);
        DeleteDeferred();
    }, 3);
    qInfo("ShowPage, 100 1920 x 1080 JPEG files: %.1f ms in all, %.2f ms a cell", ms, ms / kCellsPerPage);
}

void bench_PicLabelList::repaintPageOfFullHdPictures()
{
    auto list = HundredCellList();
    list->AddPics(m_fullHd);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    list->ShowPage(1);
    QCoreApplication::processEvents();
    list->repaint();
    QBENCHMARK {
        list->repaint();
    }
    // The cells keep the pictures as loaded.
    auto* cell = qobject_cast<CPicLabel*>(list->GetPicLabel(list->GetFirstPicLsh()));
    QCOMPARE(cell->GetPixmap().size(), kFullHdFile);
}

void bench_PicLabelList::addTenThousandPaths()
{
    QStringList paths;
    for (int i = 0; i < kPathCount; ++i)
        paths << QStringLiteral("/captures/channel%1/capture%2.jpg").arg(i % 64).arg(i);
    auto list = HundredCellList();
    QBENCHMARK {
        list->DelAllPics();
        list->AddPics(paths);
    }
}

QTEST_MAIN(bench_PicLabelList)
#include "bench_PicLabelList.moc"
