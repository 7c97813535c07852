/*
 * Times a paged picture list: showing a page of small or Full HD files, repainting it, and taking
 * in 10,000 paths. It also times a picture frame given thousands of text rows. The page change and
 * the row texts are measured beside plain Qt widgets doing the same work. Quick operations run
 * under QBENCHMARK and slow ones through a few hand-timed runs. The targets are printed next to
 * the results and fail no test.
 */
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"
#include "pictures/PictureFrame.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"
#include "SideBySide.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kCellsPerPage = 100;
constexpr int kPathCount = 10000;
constexpr qint64 kShowSmallPageTargetMs = 30;
constexpr qint64 kRepaintTargetMs = 16;
constexpr qint64 kAddPicsTargetMs = 50;
constexpr double kPageChangeRatioTarget = 2.0;
constexpr int kPageChanges = 15;
const QSize kSmallFile(100, 80);
const QSize kFullHdFile(1920, 1080);

// A list holding exactly 100 cells of 100 x 80 (10 x 10) a page.
std::unique_ptr<CPicLabelList> HundredCellList()
{
    auto list = std::make_unique<CPicLabelList>(100, 80);
    // Each cell takes 105 x 85, its 100 x 80 plus a gap of 5, so ten by ten with 20 and 4 pixels
    // to spare makes 1070 x 854. The page must hold kCellsPerPage cells, since the tests write
    // their files and split their paths by that number.
    list->resize(10 * 105 + 20, 10 * 85 + 4);
    return list;
}

// Destroys what was handed to deleteLater. No event loop runs inside a test function, so without
// this call such objects would pile up over the repetitions and their destruction would be missing
// from the times.
void DeleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The median of a few timed runs, in milliseconds, for figures too slow to repeat under QBENCHMARK.
double MedianMs(const std::function<void()>& run, int runs = 9)
{
    // The clock is read after the callable returns, so destroying its local objects counts as
    // well.
    QVector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times << timer.nsecsElapsed() / 1e6;
    }
    return Median(times);
}

} // namespace

class bench_PicLabelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showPageOfSmallFiles();
    void pageChangeBesideListView();
    void showPageOfFullHdJpegFiles();
    void repaintPageOfFullHdPictures();
    void addTenThousandPaths();
    void addRowTexts_data();
    void addRowTexts();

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
    // Each cell gets a file of its own, so a page has to decode 100 separate pictures.
    for (int i = 0; i < kCellsPerPage; ++i)
        m_fullHd << m_files.Write(QStringLiteral("hd%1.jpg").arg(i), PictureFiles::ColorOf(i), kFullHdFile);
}

void bench_PicLabelList::showPageOfSmallFiles()
{
    auto list = HundredCellList();
    list->AddPics(m_small);
    // An untimed showing confirms that the page really holds 100 cells before its time is taken.
    QVERIFY(list->ShowPage(1));
    QCOMPARE(list->GetPictureCount(), kCellsPerPage);
    QBENCHMARK {
        list->ShowPage(1);
        DeleteDeferred();
    }
}

// A shown list changing between two pages of 100 small files, painted, beside an icon-mode list view of
// the same thumbnails on the same grid whose model is given the other page's pictures.
void bench_PicLabelList::pageChangeBesideListView()
{
    PictureFiles files;
    const QStringList paths = files.WriteMany(2 * kCellsPerPage, kSmallFile);
    auto list = HundredCellList();
    list->AddPics(paths);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));

    QStandardItemModel model;
    QListView view;
    SetThumbnailGrid(view, kSmallFile, 5);
    view.setFixedSize(list->size());
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVector<double> ours;
    QVector<double> plain;
    for (int i = 0; i < kPageChanges; ++i) {
        // Pages alternate between the two halves of the 200 files. ShowPage counts from 1 and the
        // path list from 0: round 1 has page 1, which is ShowPage(2) and paths 100 to 199.
        const int page = i % 2;
        QElapsedTimer timer;
        timer.start();
        list->ShowPage(uint(page + 1));
        DeleteDeferred();
        QCoreApplication::processEvents();
        ours << timer.nsecsElapsed() / 1e6;

        timer.start();
        model.clear();
        // Building the items and loading their pixmaps is part of the timed change. The 200
        // pictures take 32,000 bytes each at 32 bits a pixel, 6.4 MB together, which fits
        // QPixmapCache's default limit of 10 MB.
        for (const QString& path : paths.mid(page * kCellsPerPage, kCellsPerPage)) {
            auto* item = new QStandardItem;
            item->setData(QPixmap(path), Qt::DecorationRole);
            model.appendRow(item);
        }
        QCoreApplication::processEvents();
        plain << timer.nsecsElapsed() / 1e6;
    }
    QCOMPARE(list->GetPictureCount(), kCellsPerPage);
    std::sort(ours.begin(), ours.end());
    std::sort(plain.begin(), plain.end());
    // With 15 sorted rounds, index 7 is the middle one; an even count would give the upper of the
    // two middle values.
    const double oursMs = ours.at(ours.size() / 2);
    const double plainMs = plain.at(plain.size() / 2);
    qInfo("page change of 100 small files, painted, median of %d interleaved: %.2f ms, QListView %.2f ms, ratio "
          "%.2fx (target %.1fx)",
          kPageChanges, oursMs, plainMs, oursMs / plainMs, kPageChangeRatioTarget);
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
    // The cells keep the pictures at full size, about 8.3 MB each at 32 bits a pixel, so this page
    // needs some 830 MB. The size check at the end confirms that the timed repaints drew from
    // full-size pictures.
    list->AddPics(m_fullHd);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    list->ShowPage(1);
    QCoreApplication::processEvents();
    // One untimed repaint follows the pending events, so the benchmark starts from a settled page.
    // repaint paints before it returns, so the loop needs no event processing.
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
    // The running capture number keeps all 10,000 paths distinct while the channels repeat:
    // picture 65 is channel1/capture65.
    QStringList paths;
    for (int i = 0; i < kPathCount; ++i)
        paths << QStringLiteral("/captures/channel%1/capture%2.jpg").arg(i % 64).arg(i);
    auto list = HundredCellList();
    // Clearing is part of each iteration, so that every AddPics starts from an empty list and the
    // list does not grow from one iteration to the next.
    QBENCHMARK {
        list->DelAllPics();
        list->AddPics(paths);
    }
}

void bench_PicLabelList::addRowTexts_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("1000 rows") << 1000;
    QTest::newRow("2000 rows") << 2000;
    QTest::newRow("4000 rows") << 4000;
}

// A shown frame given many rows at once, beside the same labels put into a plain grid; a linear cost keeps
// the time a row the same as the rows double.
void bench_PicLabelList::addRowTexts()
{
    QFETCH(int, rows);
    QStringList names;
    QStringList values;
    for (int i = 0; i < rows; ++i) {
        names << QStringLiteral("Name%1").arg(i);
        values << QStringLiteral("Value%1").arg(i);
    }
    const double frameMs = MedianMs([&] {
        CPictureFrame frame;
        frame.show();
        frame.AddRowTexts(names, values);
        // Layout and painting requested by the new rows wait in the event queue; handling them
        // here brings them into the measured time, as on the plain side.
        QCoreApplication::processEvents();
    }, 3);
    const double plainMs = MedianMs([&] {
        QFrame frame;
        auto* grid = new QGridLayout(&frame);
        frame.show();
        for (int i = 0; i < rows; ++i) {
            auto* label = new QLabel(names.at(i) + QLatin1Char(' ') + values.at(i), &frame);
            // Ignored keeps the text's width out of the layout, and the minimum of 80 keeps the
            // labels from collapsing.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            label->setMinimumWidth(80);
            grid->addWidget(label, i + 1, 1);
        }
        QCoreApplication::processEvents();
    }, 3);
    // The time a row shows how the cost grows: 50 ms for 1000 rows is 50 us a row, and a linear
    // cost would take 200 ms for 4000 rows, still 50 us each.
    qInfo("AddRowTexts of %d rows: %.1f ms (%.1f us a row), plain grid of labels %.1f ms, ratio %.2fx", rows,
          frameMs, frameMs * 1000 / rows, plainMs, frameMs / plainMs);
}

QTEST_MAIN(bench_PicLabelList)
#include "bench_PicLabelList.moc"
