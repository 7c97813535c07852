#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollBar>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// 500 x 300 view, pictures 100 x 95: 4 columns, 3 rows of 100 pixels in view.
constexpr unsigned int kViewWidth = 500;
constexpr unsigned int kViewHeight = 300;
constexpr unsigned int kPicWidth = 100;
constexpr unsigned int kPicHeight = 95;
constexpr int kRowStep = 100;

// Reaches the list's row tests.
class ProbeList : public CPicLabelBufferList
{
public:
    ProbeList()
        : CPicLabelBufferList(kViewWidth, kViewHeight, kPicWidth, kPicHeight)
    {
    }
    using CPicLabelBufferList::IsInBufferArea;
    using CPicLabelBufferList::IsInViewArea;

    // The rows of the records that lie in the buffer, as "first-last".
    QString BufferRows()
    {
        int first = 0;
        int last = 0;
        for (int i = 0; i < m_listPicInfo.size(); ++i) {
            if (!IsInBufferArea(m_listPicInfo.at(i).nLsh))
                continue;
            const int row = i / 4 + 1;
            first = first == 0 ? row : first;
            last = row;
        }
        return QStringLiteral("%1-%2").arg(first).arg(last);
    }
};

// The scroll bar's new value reaches the area once the scroll bar has finished with it.
void Scroll(CPicLabelBufferArea& area, int value)
{
    area.verticalScrollBar()->setValue(value);
    QCoreApplication::processEvents();
}

CPicLabel* Cell(CPicLabelList& list, int index)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    return qobject_cast<CPicLabel*>(labels.value(index));
}

// The first cell that breaks the rule of the buffer: a picture in each cell of the buffer rows, none in
// an unselected cell outside them; -1 when none does.
int FirstCellAgainstBuffer(ProbeList& list)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    for (int i = 0; i < labels.size(); ++i) {
        auto* cell = qobject_cast<CPicLabel*>(labels.at(i));
        const bool inBuffer = list.IsInBufferArea(cell->GetLsh());
        if (inBuffer ? cell->GetPixmap().isNull() : !cell->IsSelected() && !cell->GetPixmap().isNull())
            return i;
    }
    return -1;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// An area of the view's size holding a probe list.
struct AreaFixture
{
    AreaFixture()
        : area(kViewWidth + 20, kViewHeight, kPicWidth, kPicHeight)
        , list(new ProbeList)
    {
        area.SetPicLabelList(list);
        area.show();
    }

    CPicLabelBufferArea area;
    ProbeList* list;
    PictureFiles files;
};

} // namespace

class tst_PicLabelBufferList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildAreaAndList();
    void shouldCreateCellsInGroupsOfHundred();
    void shouldShowEveryGroupInItsGridPlaces_data();
    void shouldShowEveryGroupInItsGridPlaces();
    void shouldReturnNothingForNoPaths();
    void shouldKeepRowsAroundViewInBuffer_data();
    void shouldKeepRowsAroundViewInBuffer();
    void shouldLoadBufferedFilesEvenWithPlaceholder();
    void shouldReleaseUnselectedPicturesOutsideBuffer();
    void shouldHoldPicturesOnlyAroundViewWhereverItMoves_data();
    void shouldHoldPicturesOnlyAroundViewWhereverItMoves();
    void shouldReleaseWhatALoadKeptWhenTheRowMovesDuringIt();
    void shouldReleasePictureHostPutOutsideBuffer_data();
    void shouldReleasePictureHostPutOutsideBuffer();
    void shouldResetWhatHostSetsInEmptyCellOutsideBuffer_data();
    void shouldResetWhatHostSetsInEmptyCellOutsideBuffer();
    void shouldReportScrollDuringLoadOnceAfterIt();
    void shouldEndLoadWhenSlotEmptiesList();
    void shouldStartAgainOnSecondAddAndShow();
    void areaShouldDeleteOnlyTheListItHolds();
};

void tst_PicLabelBufferList::initTestCase()
{
    DropPlatformNoise();
}

void tst_PicLabelBufferList::shouldBuildAreaAndList()
{
    AreaFixture f;
    QCOMPARE(f.area.objectName(), QStringLiteral("CPicLabelBufferArea"));
    QCOMPARE(f.list->objectName(), QStringLiteral("CPicLabelBufferList"));
    QCOMPARE(f.area.size(), QSize(kViewWidth + 20, kViewHeight + 5));
    QCOMPARE(f.area.viewport()->size(), QSize(kViewWidth, kViewHeight));
    QCOMPARE(f.area.verticalScrollBar()->singleStep(), kRowStep);
    QCOMPARE(f.area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f.area.widget(), f.list);
    QCOMPARE(f.area.GetPicLabelList(), f.list);
    QCOMPARE(f.list->size(), QSize(kViewWidth, kViewHeight));
    QCOMPARE(f.list->GetBufferAreaSize(), 1);

    f.area.SetPicLabelList(nullptr);
    QCOMPARE(f.area.GetPicLabelList(), f.list);
}

void tst_PicLabelBufferList::shouldCreateCellsInGroupsOfHundred()
{
    AreaFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.area));
    QSignalSpy pageInfo(f.list, &CPicLabelList::SignalSetPageInfo);
    QList<unsigned int> expected;
    for (unsigned int lsh = 1; lsh <= 250; ++lsh)
        expected << lsh;

    QCOMPARE(f.list->AddAndShowPics(f.files.WriteMany(250)), expected);
    QCOMPARE(f.list->GetPictureCount(), 100);
    QCOMPARE(f.list->height(), 25 * kRowStep);
    QCOMPARE(pageInfo.count(), 0);

    // The view's bottom at row 22 of 25 is not yet past 90 %.
    Scroll(f.area, 18 * kRowStep);
    QCOMPARE(f.list->GetPictureCount(), 100);
    Scroll(f.area, 19 * kRowStep);
    QCOMPARE(f.list->GetPictureCount(), 200);
    QCOMPARE(Cell(*f.list, 100)->GetLsh(), 101u);
    QCOMPARE(Cell(*f.list, 199)->GetLsh(), 200u);
    QCOMPARE(f.list->height(), 50 * kRowStep);

    Scroll(f.area, 45 * kRowStep);
    QCOMPARE(f.list->GetPictureCount(), 250);
    Scroll(f.area, f.area.verticalScrollBar()->maximum());
    QCOMPARE(f.list->GetPictureCount(), 250);
}

void tst_PicLabelBufferList::shouldShowEveryGroupInItsGridPlaces_data()
{
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("list shown, then filled") << true;
    QTest::newRow("list filled, then shown") << false;
}

void tst_PicLabelBufferList::shouldShowEveryGroupInItsGridPlaces()
{
    // Given a buffered list filled before or after its area is shown
    QFETCH(bool, shownFirst);
    CPicLabelBufferArea area(kViewWidth + 20, kViewHeight, kPicWidth, kPicHeight);
    auto* list = new ProbeList;
    area.SetPicLabelList(list);
    PictureFiles files;
    if (shownFirst)
        area.show();
    list->AddAndShowPics(files.WriteMany(250));
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // When the view nears the end and a second group of cells is added
    Scroll(area, 19 * kRowStep);
    QCOMPARE(list->GetPictureCount(), 200);
    QCoreApplication::processEvents();

    // Then every cell is shown at the top left of its grid cell, the rows in order
    auto* grid = qobject_cast<QGridLayout*>(list->layout());
    QVERIFY(grid);
    int lastRowTop = -1;
    for (int i = 0; i < list->GetPictureCount(); ++i) {
        CPicLabel* cell = Cell(*list, i);
        QVERIFY2(cell->isVisible(), qPrintable(QString::number(i)));
        QCOMPARE(grid->itemAtPosition(i / 4, i % 4)->widget(), cell);
        QCOMPARE(cell->pos(), grid->cellRect(i / 4, i % 4).topLeft());
        QCOMPARE(cell->size(), QSize(kPicWidth, kPicHeight));
        if (i % 4 == 0) {
            QVERIFY(cell->y() > lastRowTop);
            lastRowTop = cell->y();
        }
    }
}

void tst_PicLabelBufferList::shouldReturnNothingForNoPaths()
{
    AreaFixture f;
    QVERIFY(f.list->AddAndShowPics({}).isEmpty());
    QCOMPARE(f.list->GetPictureCount(), 0);
    QCOMPARE(f.list->GetFirstPicLsh(), 4294967295u);
}

void tst_PicLabelBufferList::shouldKeepRowsAroundViewInBuffer_data()
{
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<uint>("firstRow");
    QTest::addColumn<QString>("rows");
    QTest::newRow("size 1, row 10") << 1 << 10u << "7-15";
    QTest::newRow("size 1, row 1") << 1 << 1u << "1-6";
    QTest::newRow("size 1, row 2") << 1 << 2u << "1-7";
    QTest::newRow("size 2, row 10") << 2 << 10u << "4-18";
    QTest::newRow("size 0, row 10") << 0 << 10u << "10-12";
    QTest::newRow("size 1, row 24 of 25") << 1 << 24u << "21-25";
}

void tst_PicLabelBufferList::shouldKeepRowsAroundViewInBuffer()
{
    QFETCH(int, bufferSize);
    QFETCH(uint, firstRow);
    QFETCH(QString, rows);
    PictureFiles files;
    ProbeList list;
    list.SetBufferAreaSize(bufferSize);
    list.AddAndShowPics(files.WriteMany(100));

    list.OnCurrentRowChanged(firstRow);

    QCOMPARE(list.BufferRows(), rows);
    const unsigned int firstInView = (firstRow - 1) * 4 + 1;
    QVERIFY(list.IsInViewArea(firstInView));
    QVERIFY(!list.IsInViewArea(firstInView - 1) || firstRow == 1);
    QVERIFY(!list.IsInViewArea(1000));
    QVERIFY(!list.IsInBufferArea(QStringLiteral("nowhere.png")));
    // Loaded inside the buffer, released outside.
    for (int i = 0; i < 100; ++i) {
        const bool inBuffer = list.IsInBufferArea(Cell(list, i)->GetLsh());
        QCOMPARE(Cell(list, i)->GetPixmap().isNull(), !inBuffer);
    }
}

void tst_PicLabelBufferList::shouldLoadBufferedFilesEvenWithPlaceholder()
{
    const ScopedPlaceholder placeholder(Qt::magenta);
    PictureFiles files;
    ProbeList list;
    list.AddAndShowPics(files.WriteMany(40));

    QCOMPARE(Cell(list, 0)->GetPixmap().toImage().pixel(0, 0), PictureFiles::ColorOf(0).rgb());
    QCOMPARE(Cell(list, 23)->GetPixmap().toImage().pixel(0, 0), PictureFiles::ColorOf(23).rgb());
    // Row 7 is past the buffer: its placeholder is released.
    QVERIFY(Cell(list, 24)->GetPixmap().isNull());
    QCOMPARE(Cell(list, 24)->GetLsh(), 25u);
}

void tst_PicLabelBufferList::shouldReleaseUnselectedPicturesOutsideBuffer()
{
    PictureFiles files;
    ProbeList list;
    list.AddAndShowPics(files.WriteMany(100));
    list.SetPicSelected(Cell(list, 0)->GetLsh(), true);

    list.OnCurrentRowChanged(15);

    QCOMPARE(Cell(list, 0)->GetPixmap().toImage().pixel(0, 0), PictureFiles::ColorOf(0).rgb());
    CPicLabel* released = Cell(list, 4);
    QVERIFY(released->GetPixmap().isNull());
    // The import-stream image with frame 7, as a cell given no picture and state 1 shows it.
    CPicLabel reference;
    reference.PutPicture(QPixmap());
    reference.setFixedSize(released->size());
    reference.SetSelColor(released->GetSelColor());
    reference.SetAnimationState(1);
    QCOMPARE(Grab(released), Grab(&reference));

    // Back in the buffer it loads again.
    list.OnCurrentRowChanged(1);
    QCOMPARE(released->GetPixmap().toImage().pixel(0, 0), PictureFiles::ColorOf(4).rgb());
}

void tst_PicLabelBufferList::shouldHoldPicturesOnlyAroundViewWhereverItMoves_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("bufferSize");
    QTest::newRow("seed 1") << 1u << 1;
    QTest::newRow("seed 2") << 2u << 1;
    QTest::newRow("seed 3, buffer of 2 views") << 3u << 2;
    QTest::newRow("seed 4, no buffer beyond the view") << 4u << 0;
}

// Rows stepped, jumped and stepped back, cells selected and deselected, a picture removed and the page
// shown again, the buffer resized: after every load the cells of the buffer rows hold a picture and no
// unselected cell outside them does, and a cell that gave its picture up waits after a later load.
void tst_PicLabelBufferList::shouldHoldPicturesOnlyAroundViewWhereverItMoves()
{
    QFETCH(quint32, seed);
    QFETCH(int, bufferSize);
    PictureFiles files;
    ProbeList list;
    list.SetBufferAreaSize(bufferSize);
    const QStringList paths = files.WriteMany(20);
    QStringList all;
    while (all.size() < 300)
        all << paths;
    list.AddAndShowPics(all);
    CPicLabel waiting;
    waiting.PutPicture(QPixmap());
    waiting.SetAnimationState(4);

    QRandomGenerator random(seed);
    uint row = 1;
    for (int step = 0; step < 60; ++step) {
        const int rows = (list.GetPictureCount() + 3) / 4;
        const int kind = random.bounded(12);
        if (kind < 5)
            row = uint(qMin(rows, int(row) + 1 + random.bounded(2)));
        else if (kind < 7)
            row = uint(qMax(1, int(row) - 1 - random.bounded(3)));
        else if (kind < 9)
            row = uint(1 + random.bounded(rows));
        else if (kind == 9)
            list.SetPicSelected(Cell(list, random.bounded(list.GetPictureCount()))->GetLsh(), random.bounded(2) == 0);
        else if (kind == 10)
            list.SetBufferAreaSize(random.bounded(3));
        else {
            list.DelPics(Cell(list, random.bounded(list.GetPictureCount()))->GetLsh());
            list.RefreshCurrentPage();
        }
        list.OnCurrentRowChanged(row);
        // A load that changes no row.
        list.OnCurrentRowChanged(row + 1);
        list.OnCurrentRowChanged(row);

        QCOMPARE(FirstCellAgainstBuffer(list), -1);
    }
    // A cell kept while selected gives its picture up at the first load after its deselection, and
    // waits after the next one.
    list.OnCurrentRowChanged(1);
    CPicLabel* kept = Cell(list, 0);
    list.SetPicSelected(kept->GetLsh(), true);
    list.OnCurrentRowChanged(30);
    list.OnCurrentRowChanged(31);
    QVERIFY(!kept->GetPixmap().isNull());
    list.SetPicSelected(kept->GetLsh(), false);
    list.OnCurrentRowChanged(32);
    QVERIFY(kept->GetPixmap().isNull());
    list.OnCurrentRowChanged(33);
    waiting.setFixedSize(kept->size());
    waiting.SetSelColor(kept->GetSelColor());
    QCOMPARE(Grab(kept), Grab(&waiting));
    // Cells far from the view, released long ago or never loaded, wait.
    list.OnCurrentRowChanged(1);
    list.OnCurrentRowChanged(2);
    list.OnCurrentRowChanged(1);
    list.SetNoSelectedPic();
    list.OnCurrentRowChanged(2);
    list.OnCurrentRowChanged(1);
    CPicLabel* far = Cell(list, list.GetPictureCount() - 1);
    waiting.setFixedSize(far->size());
    waiting.SetSelColor(far->GetSelColor());
    QCOMPARE(Grab(far), Grab(&waiting));
}

void tst_PicLabelBufferList::shouldReleaseWhatALoadKeptWhenTheRowMovesDuringIt()
{
    PictureFiles files;
    ProbeList list;
    list.AddAndShowPics(files.WriteMany(200));
    list.OnCurrentRowChanged(10);
    // Runs while the next load lets its first frame show: rows 11 to 15 were kept by then.
    QTimer::singleShot(0, &list, [&list] { list.OnCurrentRowChanged(30); });

    list.OnCurrentRowChanged(11);

    QCOMPARE(list.BufferRows(), QStringLiteral("27-35"));
    QCOMPARE(FirstCellAgainstBuffer(list), -1);
}

enum class HostPut { Pixmap, SerialAndPixmap, File, FromLoadStart, SelectedUntilLoad };
Q_DECLARE_METATYPE(HostPut)

void tst_PicLabelBufferList::shouldReleasePictureHostPutOutsideBuffer_data()
{
    QTest::addColumn<HostPut>("put");
    QTest::newRow("pixmap") << HostPut::Pixmap;
    QTest::newRow("serial and pixmap") << HostPut::SerialAndPixmap;
    QTest::newRow("file") << HostPut::File;
    QTest::newRow("from the load's start") << HostPut::FromLoadStart;
    QTest::newRow("selected until a load") << HostPut::SelectedUntilLoad;
}

// A cell far below the buffer that the host fills through GetPicLabels gives the picture up at the next
// load that lets it go (state 1), and waits after the one after.
void tst_PicLabelBufferList::shouldReleasePictureHostPutOutsideBuffer()
{
    QFETCH(HostPut, put);
    PictureFiles files;
    ProbeList list;
    const QStringList paths = files.WriteMany(100);
    list.AddAndShowPics(paths);
    list.OnCurrentRowChanged(2);
    list.OnCurrentRowChanged(1);
    CPicLabel* far = Cell(list, 80);
    QVERIFY(!list.IsInBufferArea(far->GetLsh()));
    QVERIFY(far->GetPixmap().isNull());
    const QPixmap picture = QPixmap::fromImage(QImage(paths.at(3)));
    switch (put) {
    case HostPut::Pixmap:
        far->PutPicture(picture);
        break;
    case HostPut::SerialAndPixmap:
        far->PutPicture(far->GetLsh(), picture);
        break;
    case HostPut::File:
        far->PutPicture(far->GetLsh(), paths.at(3));
        break;
    case HostPut::FromLoadStart:
        connect(&list, &CPicLabelBufferList::SignalLoadStart, far, [far, picture, done = false]() mutable {
            if (!done)
                far->PutPicture(picture);
            done = true;
        });
        break;
    case HostPut::SelectedUntilLoad:
        far->PutPicture(picture);
        list.SetPicSelected(far->GetLsh(), true);
        list.OnCurrentRowChanged(2);
        QVERIFY(!far->GetPixmap().isNull());
        list.SetPicSelected(far->GetLsh(), false);
        break;
    }

    list.OnCurrentRowChanged(3);

    QVERIFY(far->GetPixmap().isNull());
    CPicLabel reference;
    reference.PutPicture(QPixmap());
    reference.setFixedSize(far->size());
    reference.SetSelColor(far->GetSelColor());
    reference.SetAnimationState(1);
    QCOMPARE(Grab(far), Grab(&reference));
    list.OnCurrentRowChanged(2);
    reference.SetAnimationState(4);
    QCOMPARE(Grab(far), Grab(&reference));
    QCOMPARE(FirstCellAgainstBuffer(list), -1);
}

enum class HostSets { State, StateWhileLoading, PictureWhileLoading, PictureWhileLoadingUpwards };
Q_DECLARE_METATYPE(HostSets)

void tst_PicLabelBufferList::shouldResetWhatHostSetsInEmptyCellOutsideBuffer_data()
{
    QTest::addColumn<HostSets>("sets");
    QTest::addColumn<int>("cell");
    // The state the cell shows after the next load, and after the one after (-1: it still has the picture).
    QTest::addColumn<int>("stateAfterLoad");
    QTest::addColumn<int>("stateAfterNext");
    QTest::newRow("animation state before the load") << HostSets::State << 80 << 4 << 4;
    QTest::newRow("animation state while the load lets events through")
        << HostSets::StateWhileLoading << 80 << 4 << 4;
    QTest::newRow("picture while the load lets events through, below the loading cell")
        << HostSets::PictureWhileLoading << 80 << 1 << 4;
    QTest::newRow("picture while the load lets events through, above the buffer")
        << HostSets::PictureWhileLoading << 0 << 1 << 4;
    // From the view down first: the cells below the buffer were done before the load reached row 7.
    QTest::newRow("picture while an upward load lets events through, already passed")
        << HostSets::PictureWhileLoadingUpwards << 80 << -1 << 1;
}

// An empty cell outside the buffer waits (state 4) after every load, whatever the host set in it before
// the load or while the load let events through, as far as the load had still to reach it then.
void tst_PicLabelBufferList::shouldResetWhatHostSetsInEmptyCellOutsideBuffer()
{
    QFETCH(HostSets, sets);
    QFETCH(int, cell);
    QFETCH(int, stateAfterLoad);
    QFETCH(int, stateAfterNext);
    PictureFiles files;
    ProbeList list;
    const QStringList paths = files.WriteMany(100);
    list.AddAndShowPics(paths);
    // Row 10 again from row 9 loads row 15 again and lets events through there, from row 11 row 7.
    const bool upwards = sets == HostSets::PictureWhileLoadingUpwards;
    const uint to = 10;
    const uint from = upwards ? 11 : 9;
    const uint next = upwards ? 9 : 11;
    list.OnCurrentRowChanged(to);
    list.OnCurrentRowChanged(from);
    CPicLabel* target = Cell(list, cell);
    QVERIFY(!list.IsInBufferArea(target->GetLsh()));
    QVERIFY(target->GetPixmap().isNull());
    CPicLabel* loading = Cell(list, upwards ? 24 : 56);
    QVERIFY(loading->GetPixmap().isNull());

    bool inLoad = false;
    bool setInLoad = false;
    connect(&list, &CPicLabelBufferList::SignalLoadStart, &list, [&inLoad] { inLoad = true; });
    connect(&list, &CPicLabelBufferList::SignalLoadFinished, &list, [&inLoad] { inLoad = false; });
    const QPixmap picture = QPixmap::fromImage(QImage(paths.at(3)));
    const auto set = [&, target] {
        setInLoad = inLoad;
        if (sets == HostSets::State || sets == HostSets::StateWhileLoading)
            target->SetAnimationState(7);
        else
            target->PutPicture(picture);
    };
    if (sets == HostSets::State)
        set();
    else
        QTimer::singleShot(0, target, set);

    list.OnCurrentRowChanged(to);

    QCOMPARE(setInLoad, sets != HostSets::State);
    QVERIFY(!loading->GetPixmap().isNull());
    CPicLabel reference;
    reference.PutPicture(QPixmap());
    reference.setFixedSize(target->size());
    reference.SetSelColor(target->GetSelColor());
    if (stateAfterLoad < 0) {
        QVERIFY(!target->GetPixmap().isNull());
    } else {
        QVERIFY(target->GetPixmap().isNull());
        reference.SetAnimationState(stateAfterLoad);
        QCOMPARE(Grab(target), Grab(&reference));
    }
    list.OnCurrentRowChanged(next);
    QVERIFY(!list.IsInBufferArea(target->GetLsh()));
    QVERIFY(target->GetPixmap().isNull());
    reference.SetAnimationState(stateAfterNext);
    QCOMPARE(Grab(target), Grab(&reference));
    QCOMPARE(FirstCellAgainstBuffer(list), -1);
}

void tst_PicLabelBufferList::shouldReportScrollDuringLoadOnceAfterIt()
{
    AreaFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.area));
    const QStringList paths = f.files.WriteMany(100);
    QSignalSpy rows(&f.area, &CPicLabelBufferArea::SignalViewRowChanged);
    QSignalSpy finished(f.list, &CPicLabelBufferList::SignalLoadFinished);
    // Runs while the first load processes events.
    QTimer::singleShot(0, &f.area, [&f] { f.area.verticalScrollBar()->setValue(5 * kRowStep); });

    f.list->AddAndShowPics(paths);

    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().first().toUInt(), 6u);
    QVERIFY(f.list->IsInViewArea(21));
    QVERIFY(!f.list->IsInViewArea(20));
    QCOMPARE(finished.count(), 2);
    // Row 6 came after the load: its pictures are loaded.
    QVERIFY(!Cell(*f.list, 40)->GetPixmap().isNull());
}

void tst_PicLabelBufferList::shouldEndLoadWhenSlotEmptiesList()
{
    AreaFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.area));
    QSignalSpy finished(f.list, &CPicLabelBufferList::SignalLoadFinished);
    QTimer::singleShot(0, f.list, [&f] { f.list->DelAllPics(); });

    f.list->AddAndShowPics(f.files.WriteMany(100));
    QTest::qWait(0);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.list->GetPictureCount(), 0);
    QCOMPARE(f.list->height(), int(kViewHeight));
}

void tst_PicLabelBufferList::shouldStartAgainOnSecondAddAndShow()
{
    AreaFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.area));
    const QStringList first = f.files.WriteMany(150);
    QCOMPARE(f.list->AddAndShowPics(first).last(), 150u);

    // A second call during the next load replaces the pictures; serials keep growing.
    QList<unsigned int> second;
    QTimer::singleShot(0, f.list, [&] { second = f.list->AddAndShowPics(first.mid(0, 30)); });
    f.list->OnCurrentRowChanged(3);
    QTest::qWait(0);

    QCOMPARE(second.size(), 30);
    QCOMPARE(second.first(), 151u);
    QCOMPARE(f.list->GetPictureCount(), 30);
    QCOMPARE(f.list->GetFirstPicLsh(), 151u);
    QCOMPARE(f.list->height(), 8 * kRowStep);
    // The load that was asked for meanwhile ran for the new cells.
    QCOMPARE(Cell(*f.list, 0)->GetPixmap().toImage().pixel(0, 0), PictureFiles::ColorOf(0).rgb());
    QCOMPARE(f.list->GetNextPicLsh(180), 4294967295u);
}

void tst_PicLabelBufferList::areaShouldDeleteOnlyTheListItHolds()
{
    QPointer<CPicLabelBufferList> list;
    {
        CPicLabelBufferArea area(kViewWidth + 20, kViewHeight, kPicWidth, kPicHeight);
        list = new CPicLabelBufferList(kViewWidth, kViewHeight, kPicWidth, kPicHeight);
        area.SetPicLabelList(list);
        delete area.takeWidget();
        QCOMPARE(area.GetPicLabelList(), nullptr);
    }
    QVERIFY(list.isNull());

    // A list taken back belongs to the host: the area leaves it alone.
    const std::unique_ptr<CPicLabelBufferList> kept(
        new CPicLabelBufferList(kViewWidth, kViewHeight, kPicWidth, kPicHeight));
    list = kept.get();
    {
        CPicLabelBufferArea area(kViewWidth + 20, kViewHeight, kPicWidth, kPicHeight);
        area.SetPicLabelList(kept.get());
        QCOMPARE(area.takeWidget(), kept.get());
    }
    QVERIFY(!list.isNull());
    QCOMPARE(kept->parent(), nullptr);
}

QTEST_MAIN(tst_PicLabelBufferList)
#include "tst_PicLabelBufferList.moc"
