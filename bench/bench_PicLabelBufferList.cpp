/*
 * Scrolls a buffered picture list and an icon-mode QListView from top to end, a row at a time, and
 * reports step times and memory growth as ratios. BufferSide and ListViewSide offer the same
 * constructor, Bar and Step, so the scrolling templates drive either one. Times are taken in this
 * process with the two sides interleaved. For memory the program runs itself again for each side,
 * and main sends such a run to PrintResidentGrowth instead of the tests. Missing a ratio target
 * fails no test, as the ratios are just printed.
 */
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include "Headless.h"
#include "PictureFiles.h"
#include "PlatformNoise.h"
#include "ResidentGrowth.h"
#include "SideBySide.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// At 32 bits a pixel a 100 x 95 picture takes 38,000 bytes, so 200 of them take 7.6 MB and fit
// QPixmapCache's default limit of 10 MB. With many more distinct files, entries would be evicted
// and the steps would time file decoding as well.
constexpr int kDistinctFiles = 200;
constexpr int kRuns = 3;
constexpr double kMedianStepRatioTarget = 2.0;
constexpr double kSlowestStepRatioTarget = 5.0;
constexpr double kWholeScrollRatioTarget = 2.0;
constexpr double kMemoryRatioTarget = 2.0;
const QSize kPictureSize(100, 95);
const QSize kAreaSize(540, 300);
constexpr int kGap = 5;
const char kMemoryOption[] = "--resident-growth";

// The scroll reaches the area, which loads and paints, as after a user's step.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A buffered list in its area: a step is the scroll bar's single step, a row.
class BufferSide
{
public:
    // ScrollToEnd, ScrollBack and PrintResidentGrowth need this shape of any side: built from the
    // paths, shown and settled on return, with a scroll bar and a step above zero.
    explicit BufferSide(const QStringList& paths)
        : m_area(uint(kAreaSize.width()), uint(kAreaSize.height()), uint(kPictureSize.width()),
                 uint(kPictureSize.height()))
    {
        auto* list = new CPicLabelBufferList(uint(kAreaSize.width() - 20), uint(kAreaSize.height()),
                                             uint(kPictureSize.width()), uint(kPictureSize.height()));
        m_area.SetPicLabelList(list);
        m_area.show();
        if (!QTest::qWaitForWindowExposed(&m_area))
            qWarning("window not exposed");
        list->AddAndShowPics(paths);
        Settle();
    }
    QScrollBar* Bar() { return m_area.verticalScrollBar(); }
    int Step() { return Bar()->singleStep(); }

private:
    CPicLabelBufferArea m_area;
};

// The plain way: an icon-mode list view of the same thumbnails on the same grid, scrolled by the same rows.
class ListViewSide
{
public:
    explicit ListViewSide(const QStringList& paths)
    {
        // Every pixmap is loaded before the scroll begins, so the timed steps of this side hold no
        // loading. Repeated paths found in QPixmapCache share their pixel data.
        for (const QString& path : paths) {
            auto* item = new QStandardItem;
            item->setData(QPixmap(path), Qt::DecorationRole);
            m_model.appendRow(item);
        }
        SetThumbnailGrid(m_view, kPictureSize, kGap);
        // Per-pixel mode makes the bar's value count pixels, which Step relies on when it returns
        // 95 + 5 = 100 for one row.
        m_view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view.setFixedSize(kAreaSize + QSize(0, kGap));
        m_view.setModel(&m_model);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view))
            qWarning("window not exposed");
        Settle();
    }
    QScrollBar* Bar() { return m_view.verticalScrollBar(); }
    int Step() { return kPictureSize.height() + kGap; }

private:
    // Declared before the view so that it is destroyed after it; the view does not own its model.
    QStandardItemModel m_model;
    QListView m_view;
};

// Scrolls from the top to the end a step at a time: each step's time in ms, painting included.
template <typename Side>
QVector<double> ScrollToEnd(Side& side)
{
    QVector<double> steps;
    QScrollBar* bar = side.Bar();
    // The maximum is read again at each step, so a range that changes while scrolling is followed.
    // setValue clamps to it: with a maximum of 950 and a step of 100 the bar stops at 100, 200 and
    // so on to 900, then 950, giving ten steps. A bar with no range gives an empty result.
    while (bar->value() < bar->maximum()) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(bar->value() + side.Step());
        Settle();
        steps << timer.nsecsElapsed() / 1e6;
    }
    return steps;
}

// Goes up untimed until the bar is at 0, settling after each step so that the rows on the way are
// handled too. The last step is clamped: from 950 in steps of 100 the bar reaches 50 and then 0.
template <typename Side>
void ScrollBack(Side& side)
{
    QScrollBar* bar = side.Bar();
    while (bar->value() > 0) {
        bar->setValue(bar->value() - side.Step());
        Settle();
    }
}

// Repeats the files in turn until there are count paths: with 200 files, picture 200 is file 0
// again, and 1000 pictures use each file five times. The file list must not be empty when count is
// above zero.
QStringList Paths(const QStringList& files, int count)
{
    QStringList paths;
    while (paths.size() < count)
        paths << files.at(paths.size() % files.size());
    return paths;
}

// The median over the runs of each step.
QVector<double> StepMedians(const QVector<QVector<double>>& runs)
{
    // Takes the number of steps from the first run, so there must be one. Times of 4.0, 9.0 and
    // 4.2 ms for the same step give 4.2, which drops a hitch seen in one run. A run that lacks the
    // step counts as 0.0.
    QVector<double> steps;
    for (int i = 0; i < runs.first().size(); ++i) {
        QVector<double> ofStep;
        for (const QVector<double>& run : runs)
            ofStep << run.value(i);
        steps << Median(ofStep);
    }
    return steps;
}

double Sum(const QVector<double>& values)
{
    // The start value must be a double: accumulate sums in its type, and an int 0 would cut off
    // the fractions.
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// In a child process: the growth once scrolled to the end, and after going back to the top and to the
// end again, in kB over a shown bare window.
template <typename Side>
int PrintResidentGrowth(int count)
{
    // Loading each distinct file once and showing a bare window first puts the picture cache and
    // the cost of a first window into the base figure, leaving the side's own growth.
    PictureFiles files;
    const QStringList paths = Paths(files.WriteMany(kDistinctFiles, kPictureSize), count);
    for (const QString& path : paths.mid(0, kDistinctFiles))
        QPixmap pixmap(path);
    {
        QWidget bare;
        bare.resize(kAreaSize);
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare))
            qWarning("window not exposed");
        Settle();
    }
    Settle();
    const long base = ResidentKb();
    Side side(paths);
    ScrollToEnd(side);
    const long atEnd = ResidentKb();
    ScrollBack(side);
    ScrollToEnd(side);
    const long again = ResidentKb();
    // Both figures are measured from the same base, so a second one well above the first means
    // that memory piles up with each pass. ResidentGrowthOf reads the two numbers in this order.
    std::printf("%ld %ld\n", atEnd - base, again - base);
    return 0;
}

QPair<long, long> ResidentGrowthOf(const QString& variant, int count)
{
    const QVector<long> kb = ChildResidentGrowthsKb(
        {QString::fromLatin1(kMemoryOption), variant, QString::number(count)}, 2, 600000);
    return qMakePair(kb.at(0), kb.at(1));
}

} // namespace

// A buffered list scrolled row by row to its end beside an icon-mode QListView of the same thumbnails
// on the same grid; both load their files through QPixmapCache, as 200 files serve all pictures.
class bench_PicLabelBufferList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scrollRowByRow_data();
    void scrollRowByRow();
    void residentGrowth_data();
    void residentGrowth();

private:
    PictureFiles m_files;
    QStringList m_distinct;
};

void bench_PicLabelBufferList::initTestCase()
{
    DropPlatformNoise();
    qInfo("targets against the list view: median step %.1fx, slowest step %.1fx, whole scroll %.1fx, resident "
          "growth %.1fx",
          kMedianStepRatioTarget, kSlowestStepRatioTarget, kWholeScrollRatioTarget, kMemoryRatioTarget);
    m_distinct = m_files.WriteMany(kDistinctFiles, kPictureSize);
}

void bench_PicLabelBufferList::scrollRowByRow_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("1000 pictures") << 1000;
    QTest::newRow("10000 pictures") << 10000;
}

void bench_PicLabelBufferList::scrollRowByRow()
{
    QFETCH(int, count);
    const QStringList paths = Paths(m_distinct, count);
    QVector<QVector<double>> oursRuns;
    QVector<QVector<double>> plainRuns;
    for (int run = 0; run < kRuns; ++run) {
        {
            // The inner scope closes this window before the list view is built, so the two sides
            // do not exist at the same time.
            BufferSide ours(paths);
            oursRuns << ScrollToEnd(ours);
        }
        // Deferred deletions have to be asked for by type, as processEvents leaves them pending
        // when no event loop runs. Sent here, they fall outside the timings of both sides.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            ListViewSide plain(paths);
            plainRuns << ScrollToEnd(plain);
        }
        // Steps are compared by index across the runs, so each run of the buffered list must take
        // as many as the first. The checks for empty runs also protect the max_element calls
        // below.
        QVERIFY(!oursRuns.last().isEmpty() && oursRuns.last().size() == oursRuns.first().size());
        QVERIFY(!plainRuns.last().isEmpty());
    }
    const QVector<double> ours = StepMedians(oursRuns);
    const QVector<double> plain = StepMedians(plainRuns);
    const double oursMedian = Median(ours);
    const double plainMedian = Median(plain);
    // The slowest step is sought among the per-step medians, so a stall in a single run does not
    // decide it. The whole scroll is likewise the sum of those medians, not the time of one run.
    const double oursMax = *std::max_element(ours.begin(), ours.end());
    const double plainMax = *std::max_element(plain.begin(), plain.end());
    const double oursWhole = Sum(ours);
    const double plainWhole = Sum(plain);
    qInfo("%d pictures, %d / %d steps, median of %d interleaved runs a step: median step %.3f ms, QListView "
          "%.3f ms, ratio %.2fx (target %.1fx); slowest step %.2f ms, QListView %.2f ms, ratio %.2fx (target %.1fx); "
          "whole scroll %.0f ms, QListView %.0f ms, ratio %.2fx (target %.1fx)",
          count, ours.size(), plain.size(), kRuns, oursMedian, plainMedian, oursMedian / plainMedian,
          kMedianStepRatioTarget, oursMax, plainMax, oursMax / plainMax, kSlowestStepRatioTarget, oursWhole,
          plainWhole, oursWhole / plainWhole, kWholeScrollRatioTarget);
}

void bench_PicLabelBufferList::residentGrowth_data()
{
    // The memory test reads the same count column, so both tests cover the same sizes.
    scrollRowByRow_data();
}

void bench_PicLabelBufferList::residentGrowth()
{
    QFETCH(int, count);
    const QPair<long, long> ours = ResidentGrowthOf(QStringLiteral("buffer"), count);
    const QPair<long, long> plain = ResidentGrowthOf(QStringLiteral("listview"), count);
    QVERIFY2(ours.first >= 0 && plain.first >= 0, "a measuring process failed");
    // The divisor is raised to at least 1 kB, as the plain side may show no growth at all.
    qInfo("%d pictures, resident growth scrolled to the end (one process each): buffered list %ld kB, QListView "
          "%ld kB, ratio %.2fx (target %.1fx); back to the top and to the end again: %ld kB, QListView %ld kB",
          count, ours.first, plain.first, double(ours.first) / qMax(1L, plain.first), kMemoryRatioTarget,
          ours.second, plain.second);
}

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // A measuring run has exactly four arguments: the program, the option, the side and the
    // picture count. Other command lines go to the test library.
    if (args.size() == 4 && args.at(1) == QLatin1String(kMemoryOption)) {
        // initTestCase does not run in a measuring process, so the message filter is set here.
        DropPlatformNoise();
        const int count = args.at(3).toInt();
        return args.at(2) == QLatin1String("buffer") ? PrintResidentGrowth<BufferSide>(count)
                                                     : PrintResidentGrowth<ListViewSide>(count);
    }
    bench_PicLabelBufferList bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_PicLabelBufferList.moc"
