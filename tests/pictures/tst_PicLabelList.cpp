/*
 * Drives a CPicLabelList through its public calls, its signals and synthetic mouse events, and
 * compares what it reports, lays out and paints with expected values. Tests of page sizes and
 * bookkeeping work on a list that is not shown, while those that need real cells build a ShownList
 * or show their own window first. ShowPage creates the cells of one page, and their positions
 * count only after the layout has been activated. Serial numbers start at 1 but cell indexes and
 * list positions at 0, so in a fresh list serial 5 is cell 4 of page 1.
 */
#include "pictures/DataItem.h"
#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLayout>

using namespace TalvoGUIToolkit;

namespace {

// The value the list returns where there is no serial: for the first picture of an empty list, the
// successor of the last or an unknown picture, and an insert at a negative position. It is the
// largest 32-bit unsigned number, so it stays clear of the serials, which count up from 1.
constexpr unsigned int kNoLsh = 4294967295u;

// Builds pic0.png, pic1.png and so on without writing any file, which is enough where only counts
// and positions are compared, not pixels.
QStringList Names(int count, const QString& stem = QStringLiteral("pic"))
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1%2.png").arg(stem).arg(i);
    return names;
}

// The cells of the shown page in page order, row by row. The pointers last only while those cells
// do, so tests ask again after a page change or a removal instead of keeping the list.
QList<CPicBaseLabel*> Labels(CPicLabelList& list)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    return labels;
}

// Each page as "columns x rows:count" from the cells it lays out, then the list goes back to page 1.
QString PagesDump(CPicLabelList& list)
{
    QStringList pages;
    // ShowPage returns false past the last page, which ends the loop; a list that cannot page or
    // has no pictures fails at page 1 and gives an empty string.
    for (unsigned int page = 1; list.ShowPage(page); ++page) {
        // Without this the new cells would not have been placed yet, and the distinct x and y
        // values below would not count columns and rows.
        list.layout()->activate();
        QSet<int> xs;
        QSet<int> ys;
        for (CPicBaseLabel* label : Labels(list)) {
            xs << label->x();
            ys << label->y();
        }
        // Distinct x values are columns and distinct y values are rows. A last page of 2 cells
        // side by side has two x values and one y value, so it reads "2x1:2". GetPictureCount
        // counts the cells of the shown page, not the pictures of the whole list.
        pages << QStringLiteral("%1x%2:%3").arg(xs.size()).arg(ys.size()).arg(list.GetPictureCount());
    }
    list.ShowPage(1);
    return pages.join(QLatin1Char(' '));
}

QList<int> SelectedIndexes(CPicLabelList& list)
{
    QList<int> indexes;
    const QList<CPicBaseLabel*> labels = Labels(list);
    for (int i = 0; i < labels.size(); ++i) {
        if (labels.at(i)->IsSelected())
            indexes << i;
    }
    return indexes;
}

// A mouse event delivered as the application would: to the widget under the point, passed on to
// its parents while unaccepted.
void Send(CPicLabelList& list, QEvent::Type type, const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    // childAt finds nothing between the cells, in the margins or outside the list, as at (-50,
    // 500); such events go to the list itself, where mapFrom leaves the point unchanged.
    QWidget* target = list.childAt(pos);
    if (!target)
        target = &list;
    const QPoint local = target->mapFrom(&list, pos);
    // The buttons still held after the event: a release has already let go of the left one, while
    // a press or a move has it down. A move in turn is caused by no button, hence NoButton as its
    // own button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, modifiers);
    QApplication::sendEvent(target, &event);
}

// A stroke of the colour passes within a pixel of the point.
bool StrokeNear(const QImage& image, const QPoint& point, QRgb colour)
{
    // Searches the 3 x 3 pixels around the point, since a pen line may fall a pixel beside its
    // nominal position. The colour must match exactly, so callers convert to RGB32, whose pixels
    // read back as opaque like the values of qRgb.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = point + QPoint(dx, dy);
            // Points outside the image are skipped, as x = -1 is when a line at the left edge is
            // looked for.
            if (image.rect().contains(p) && image.pixel(p) == colour)
                return true;
        }
    }
    return false;
}

QPoint Centre(CPicLabelList& list, int index)
{
    return Labels(list).at(index)->geometry().center();
}

// A list of pictures of 100 x 80 with gap 5, 3 x 3 cells a page, shown on page 1.
struct ShownList
{
    // The size must be set before the pictures are added, as the paging follows from it: 400 / 105
    // gives 3 columns and 300 / 85 gives 3 rows. The files are written before the list is shown,
    // so that the cells of page 1 have something to load.
    explicit ShownList(int count)
        : list(100, 80)
    {
        list.resize(400, 300);
        list.AddPics(files.WriteMany(count));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.ShowPage(1);
        Settle();
    }

    // New cells of a shown list show, and are laid out, from the event loop.
    void Settle()
    {
        QCoreApplication::processEvents();
        // A list without pictures may have no layout, and ShownList(0) comes through here too.
        if (list.layout())
            list.layout()->activate();
    }

    // Declared before the list, so it is destroyed after it and outlives the cells that show its
    // pictures.
    PictureFiles files;
    CPicLabelList list;
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs initTestCase first. A slot
// whose name ends in _data fills the table for the slot of the same name without it, which then
// runs once for each row.
class tst_PicLabelList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldPage_data();
    void shouldPage();
    void shouldRefuseGapsAndSizesThatCannotPage_data();
    void shouldRefuseGapsAndSizesThatCannotPage();
    void shouldLayOutCellsGapApartFromTopLeft();
    void shouldNeverReuseSerials();
    void shouldAddInsertAndFindPictures();
    void shouldKeepModelItemsOfPictures();
    void shouldShowRecordTextsTipsAndUpdates();
    void shouldRemovePictures();
    void shouldSelectByMouse_data();
    void shouldSelectByMouse();
    void shouldDrawBandWhileDragging();
    void shouldSelectByOperations();
    void shouldSurviveHostSlotsThatChangePages();
    void shouldSendPageInfoOfResizeOnceQtHasFinished();
    void shouldGoOnWithoutCellsTheHostDeleted();
};

void tst_PicLabelList::initTestCase()
{
    DropPlatformNoise();
}

void tst_PicLabelList::shouldPage_data()
{
    QTest::addColumn<QSize>("listSize");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mode"); // a negative value: paged, with that gap
    QTest::addColumn<QString>("pages");
    // The arguments of the one expected SignalSetPageInfo, the first being the number of pages. An
    // empty list means that no signal may come at all, unlike {0, 0}, which an emptied list does
    // report.
    QTest::addColumn<QVariantList>("pageInfo");
    QTest::addColumn<int>("height");
    const QSize size(320, 200);
    // Three columns and two rows make 6 cells a page, so 14 pictures need 6 + 6 + 2 and the list
    // reports 3 pages.
    QTest::newRow("14 pictures in 320 x 200") << size << 14 << 0 << "3x2:6 3x2:6 2x1:2" << QVariantList{3u, 1u} << 200;
    QTest::newRow("6 pictures fill one page") << size << 6 << 0 << "3x2:6" << QVariantList{1u, 1u} << 200;
    // Here all pictures share one page: 14 in 3 columns take 5 rows, and 5 x 85 = 425 becomes the
    // height. Three pictures take one row of 85, less than the 200 there are, so the height stays.
    // This mode sends no page information.
    QTest::newRow("show mode 1 grows the list") << size << 14 << 1 << "3x5:14" << QVariantList() << 425;
    QTest::newRow("show mode 1 never shrinks it") << size << 3 << 1 << "3x1:3" << QVariantList() << 200;
    // The smallest sizes that still page: 85 is height 80 plus one gap, and 110 is width 100 plus
    // two gaps. The rows with 84 and 109 are one pixel short of them and give no page.
    QTest::newRow("one row a page") << QSize(320, 85) << 7 << 0 << "3x1:3 3x1:3 1x1:1" << QVariantList{3u, 1u} << 85;
    QTest::newRow("just wide enough for one column") << QSize(110, 200) << 3 << 0 << "1x2:2 1x1:1" << QVariantList{2u, 1u} << 200;
    QTest::newRow("too narrow") << QSize(109, 200) << 3 << 0 << "" << QVariantList() << 200;
    QTest::newRow("too low") << QSize(320, 84) << 3 << 0 << "" << QVariantList() << 84;
    QTest::newRow("no pictures") << size << 0 << 0 << "" << QVariantList{0u, 0u} << 200;
    // Gap -20: 70 pixels pass "picture width + 2 x gap" but hold no column of width + gap.
    QTest::newRow("negative gap, no column") << QSize(70, 200) << 3 << -20 << "" << QVariantList() << 200;
}

void tst_PicLabelList::shouldPage()
{
    QFETCH(QSize, listSize);
    QFETCH(int, count);
    QFETCH(int, mode);
    QFETCH(QString, pages);
    QFETCH(QVariantList, pageInfo);
    QFETCH(int, height);
    CPicLabelList list(100, 80);
    list.resize(listSize);
    if (mode < 0)
        list.SetPicLabelGap(mode);
    else
        list.SetShowMode(CPicLabelList::ShowMode(mode));
    // Watches only from here, so a signal sent while the gap or the show mode was being set does
    // not count.
    QSignalSpy spy(&list, &CPicLabelList::SignalSetPageInfo);

    // Adding no pictures would not bring out the {0, 0} of an empty list; deleting all of them
    // does, even when there are none.
    if (count == 0)
        list.DelAllPics();
    else
        list.AddPics(Names(count));

    QCOMPARE(spy.count(), pageInfo.isEmpty() ? 0 : 1);
    if (!pageInfo.isEmpty())
        QCOMPARE(spy.first(), pageInfo);
    QCOMPARE(list.height(), height);
    QCOMPARE(PagesDump(list), pages);
}

void tst_PicLabelList::shouldRefuseGapsAndSizesThatCannotPage_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("refused");
    // The sum of gap and side decides, for each side on its own: 80 - 80 = 0 is refused though the
    // width leaves 20, and with -100 the width gives 0 while the height leaves 50. With -79 the
    // sums are 21 and 1, which is just enough.
    QTest::newRow("gap cancelling the height") << -80 << QSize(100, 80) << true;
    QTest::newRow("gap cancelling the width") << -100 << QSize(100, 150) << true;
    QTest::newRow("size 0 x 0 with gap 0") << 0 << QSize(0, 0) << true;
    QTest::newRow("negative gap leaving 1") << -79 << QSize(100, 80) << false;
    QTest::newRow("size 0 x 0 with gap 5") << 5 << QSize(0, 0) << false;
}

void tst_PicLabelList::shouldRefuseGapsAndSizesThatCannotPage()
{
    QFETCH(int, gap);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, refused);
    CPicLabelList list(uint(pictureSize.width()), uint(pictureSize.height()));
    list.resize(320, 200);
    list.AddPics(Names(14));
    const QString before = PagesDump(list);

    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^CPicLabelList::Set(PicLabelGap|PictureSize): the picture width and height plus the gap must be at least 1$")));
    // The size is set first with the default gap, then the gap.
    if (gap == 0 && refused) {
        // A second list of a valid size takes gap 0 without complaint, so that the size 0 x 0 is
        // what gets refused. The announced warning is the whole check here.
        CPicLabelList other(100, 80);
        other.SetPicLabelGap(0);
        other.SetPictureSize(uint(pictureSize.width()), uint(pictureSize.height()));
        return;
    }
    list.SetPicLabelGap(gap);
    if (refused)
        QCOMPARE(PagesDump(list), before);
    else
        QVERIFY(!PagesDump(list).isEmpty());
}

void tst_PicLabelList::shouldLayOutCellsGapApartFromTopLeft()
{
    ShownList shown(14);
    const QList<CPicBaseLabel*> labels = Labels(shown.list);
    QCOMPARE(labels.size(), 9);
    const QPoint origin = labels.first()->pos();
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i)->size(), QSize(100, 80));
        // The step is the picture size plus the gap, 105 across and 85 down: cell 4 lies in column
        // 1 and row 1, at (105, 85) from the first cell. The margin before the first cell is left
        // open.
        QCOMPARE(labels.at(i)->pos(), origin + QPoint((i % 3) * 105, (i / 3) * 85));
        QCOMPARE(labels.at(i)->GetLsh(), uint(i + 1));
        QCOMPARE(qobject_cast<CPicLabel*>(labels.at(i))->GetSelColor(), QColor(213, 65, 65));
    }
    // GetPicLabel takes a serial, not an index, and finds only cells of the shown page: serial 10
    // exists but is the first picture of page 2.
    QCOMPARE(shown.list.GetPicLabel(5), labels.at(4));
    QCOMPARE(shown.list.GetPicLabel(10), nullptr);
    // Each cell loads its own file.
    const QImage fifth = qobject_cast<CPicLabel*>(labels.at(4))->GetPixmap().toImage();
    QCOMPARE(fifth.pixel(0, 0), PictureFiles::ColorOf(4).rgb());
    QVERIFY(!shown.list.GetPicLabels(nullptr));

    QVERIFY(shown.list.ShowPage(2));
    QCOMPARE(shown.list.GetPictureCount(), 5);
    QCOMPARE(Labels(shown.list).first()->GetLsh(), 10u);
}

void tst_PicLabelList::shouldNeverReuseSerials()
{
    CPicLabelList list(100, 80);
    QCOMPARE(list.AddPic(QStringLiteral("a.png")), 1u);
    // Unlike AddPic, AddPics does not look for paths already there, so the same path twice gives
    // two pictures with serials of their own.
    QCOMPARE(list.AddPics({QStringLiteral("b.png"), QStringLiteral("b.png")}), (QList<unsigned int>{2, 3}));
    QVERIFY(list.DelPics(3));
    // Serial 3 was the highest and has just been freed, yet the next picture gets 4; hosts may
    // therefore keep a serial without it ever meaning another picture. Clearing the list does not
    // restart the count either.
    QCOMPARE(list.AddPic(QStringLiteral("c.png")), 4u);
    QVERIFY(list.DelAllPics());
    QCOMPARE(list.GetFirstPicLsh(), kNoLsh);
    QCOMPARE(list.AddPics({QStringLiteral("a.png")}), QList<unsigned int>{5});
    QCOMPARE(list.InsertPic(0, QStringLiteral("d.png")), 6u);
    // An empty call uses up no serial, which the 7 on the next line shows.
    QVERIFY(list.AddPics({}).isEmpty());
    QCOMPARE(list.AddPic(QStringLiteral("e.png")), 7u);
}

void tst_PicLabelList::shouldAddInsertAndFindPictures()
{
    CPicLabelList list(100, 80);
    const QList<unsigned int> lshs = list.AddPics({QStringLiteral("a.png"), QStringLiteral("b.png")});

    // An existing path keeps its serial; empty paths are not matched.
    QCOMPARE(list.AddPic(QStringLiteral("b.png")), lshs.at(1));
    const unsigned int empty1 = list.AddPic(QString());
    const unsigned int empty2 = list.AddPic(QString());
    QVERIFY(empty1 != empty2);
    // IsContain gives the position from 0, and -1 for an unknown picture. The order is now a, b
    // and the two empty ones, so the last is at 3.
    QCOMPARE(list.IsContain(empty2), 3);

    QCOMPARE(list.InsertPic(-1, QStringLiteral("x.png")), kNoLsh);
    // The path at exactly that position keeps its serial, elsewhere it is added again.
    QCOMPARE(list.InsertPic(1, QStringLiteral("b.png")), lshs.at(1));
    const unsigned int again = list.InsertPic(0, QStringLiteral("b.png"));
    QVERIFY(again != lshs.at(1));
    QCOMPARE(list.GetFirstPicLsh(), again);
    // The path is now there twice, at 0 and at 2, and the first match wins. Comparison respects
    // upper and lower case.
    QCOMPARE(list.IsContain(QStringLiteral("b.png")), 0);
    QCOMPARE(list.IsContain(QStringLiteral("B.png")), -1);

    // A position past the end appends: with five pictures in the list, 99 becomes position 5.
    const unsigned int last = list.InsertPic(99, QStringLiteral("z.png"));
    QCOMPARE(list.IsContain(last), 5);
    QCOMPARE(list.GetNextPicLsh(empty2), last);
    QCOMPARE(list.GetNextPicLsh(last), kNoLsh);
    QCOMPARE(list.GetNextPicLsh(1000), kNoLsh);
    QCOMPARE(list.GetNextPicLsh(again), lshs.at(0));
    QCOMPARE(list.IsContain(1000u), -1);
}

void tst_PicLabelList::shouldKeepModelItemsOfPictures()
{
    ShownList shown(0);
    CPicLabelList& list = shown.list;
    CPicDataModel model;
    list.SetModel(&model);
    const QList<unsigned int> lshs = list.AddPics(shown.files.WriteMany(5));
    QCOMPARE(model.GetItemNum(), 5);
    QList<CDataItem*> items;
    // Adding pictures also made an item for each serial in the attached model. The pointers are
    // kept here because the test has to free them itself at the end.
    for (unsigned int lsh : lshs)
        items << model.GetItem(lsh);
    QVERIFY(!items.contains(nullptr));

    // The list was empty when first shown, so the page must be built before anything can be
    // selected: selection belongs to the cells of the shown page.
    list.ShowPage(1);
    shown.Settle();
    list.SetPicSelected(lshs.at(1), true);
    list.SetPicSelected(lshs.at(3), true);
    CPicDataModel selected;
    QCOMPARE(list.GetSelectedPics(&selected), (QList<unsigned int>{lshs.at(1), lshs.at(3)}));
    QCOMPARE(selected.GetItemNum(), 2);
    // The output model gets the same item pointers, not copies, so it must not be used after the
    // items are gone.
    QCOMPARE(selected.GetItem(lshs.at(3)), items.at(3));

    // The list's own model as output keeps the items of the selected pictures.
    QCOMPARE(list.GetSelectedPics(&model).size(), 2);
    QCOMPARE(model.GetItem(lshs.at(1)), items.at(1));

    // Removing a picture drops its entry, not the item: the host owns it.
    list.DelPics(lshs.at(1));
    QCOMPARE(model.GetItem(lshs.at(1)), nullptr);
    // Without a model the selection still yields an entry for each serial, but with a null item.
    // The count of 4 also shows that the output is replaced: had the old entry of the removed
    // picture stayed, there would be 5.
    list.SetModel(nullptr);
    list.ShowPage(1);
    list.SelectAllPics();
    list.GetSelectedPics(&selected);
    QCOMPARE(selected.GetItemNum(), 4);
    QCOMPARE(selected.GetItem(lshs.at(0)), nullptr);
    qDeleteAll(items);
}

void tst_PicLabelList::shouldShowRecordTextsTipsAndUpdates()
{
    ShownList shown(4);
    CPicLabelList& list = shown.list;
    const unsigned int first = list.GetFirstPicLsh();
    list.SetPicText(first, QStringLiteral("Gate"));
    // An unknown serial is ignored, as is a tip beyond the last picture.
    list.SetPicText(1000, QStringLiteral("nowhere"));
    list.SetLabelTips({QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3"), QStringLiteral("t4"),
                       QStringLiteral("beyond the pictures")});
    // Tips reach the shown cells at once; texts when the page is shown again.
    QCOMPARE(Labels(list).at(1)->toolTip(), QStringLiteral("t2"));
    QCOMPARE(Labels(list).at(0)->toolTip(), QStringLiteral("t1"));

    const QString blue = shown.files.Write(QStringLiteral("blue.png"), Qt::blue);
    // UpdatePic changes the record only. The shown cell keeps its old path and picture until the
    // page is refreshed.
    QVERIFY(list.UpdatePic(list.GetNextPicLsh(first), blue));
    QVERIFY(!list.UpdatePic(1000, blue));
    QCOMPARE(list.GetPicLabel(list.GetNextPicLsh(first))->GetPicPath(), shown.files.WriteMany(2).at(1));

    list.RefreshCurrentPage();
    // Once the page is built again, a picture's own text takes precedence over its tip: cell 0
    // changes from "t1" to "Gate", while cell 2, which has no text, keeps "t3".
    QCOMPARE(Labels(list).at(0)->toolTip(), QStringLiteral("Gate"));
    QCOMPARE(Labels(list).at(2)->toolTip(), QStringLiteral("t3"));
    auto* second = qobject_cast<CPicLabel*>(Labels(list).at(1));
    QCOMPARE(second->GetPicPath(), blue);
    QCOMPARE(second->GetPixmap().toImage().pixel(0, 0), QColor(Qt::blue).rgb());
}

void tst_PicLabelList::shouldRemovePictures()
{
    ShownList shown(14);
    CPicLabelList& list = shown.list;
    QSignalSpy pageInfo(&list, &CPicLabelList::SignalSetPageInfo);

    // Nothing to remove counts as success and leaves the page and its cells alone. A real removal
    // clears the shown page, and the host has to call ShowPage again.
    QVERIFY(list.DelPics(QList<unsigned int>()));
    QCOMPARE(list.GetPictureCount(), 9);
    QCOMPARE(pageInfo.count(), 0);

    QVERIFY(!list.DelPics(1000));
    QVERIFY(list.DelPics(2));
    QCOMPARE(list.GetPictureCount(), 0);
    QCOMPARE(pageInfo.takeFirst(), (QVariantList{2u, 1u}));

    // The unknown 1000 among known serials is passed over and the call still succeeds. Five of 13
    // pictures go, which leaves 8 and a single page.
    QVERIFY(list.DelPics(QList<unsigned int>{3, 4, 1000, 5, 6, 7}));
    QCOMPARE(pageInfo.takeFirst(), (QVariantList{1u, 1u}));
    QVERIFY(list.ShowPage(1));
    QCOMPARE(list.GetPictureCount(), 8);
    // A page that does not exist is refused before the current one is touched, so its 8 cells
    // stay.
    QVERIFY(!list.ShowPage(2));
    QVERIFY(!list.ShowPage(0));
    QCOMPARE(list.GetPictureCount(), 8);

    QVERIFY(list.DelAllPics());
    QCOMPARE(pageInfo.takeFirst(), (QVariantList{0u, 0u}));
    QCOMPARE(list.GetPictureCount(), 0);
}

void tst_PicLabelList::shouldSelectByMouse_data()
{
    // Cells 0 1 2 / 3 4 5 / 6 7 8 of a page; points are cell indexes or, at -1, -2, -3, the empty top
    // left corner, the empty bottom right corner and the empty area right of cell 2.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QList<int>>("after");
    using L = QList<int>;
    QTest::newRow("click selects one") << L{} << 4 << 4 << false << L{4};
    QTest::newRow("click selects it alone") << L{0, 8} << 4 << 4 << false << L{4};
    QTest::newRow("click on the selected cell") << L{4} << 4 << 4 << false << L{4};
    QTest::newRow("ctrl-click adds") << L{0} << 4 << 4 << true << L{0, 4};
    QTest::newRow("ctrl-click removes") << L{0, 4} << 4 << 4 << true << L{0};
    QTest::newRow("click on empty space") << L{0, 4} << -3 << -3 << false << L{0, 4};
    QTest::newRow("band to bottom right") << L{8} << -1 << 4 << false << L{0, 1, 3, 4};
    QTest::newRow("band to top left") << L{0} << -2 << 4 << false << L{4, 5, 7, 8};
    QTest::newRow("band from a cell") << L{} << 0 << 4 << false << L{0, 1, 3, 4};
    // A band from the bottom right corner to the middle of cell 4 touches 4, 5, 7 and 8. With Ctrl
    // each of them changes state against the selection before the press: 4 and 8 go off, 5 and 7
    // come on.
    QTest::newRow("ctrl band flips the selected") << L{4, 8} << -2 << 4 << true << L{5, 7};
    QTest::newRow("ctrl band keeps the others") << L{0, 8} << -2 << 7 << true << L{0, 7};
    // Cell 8 is both pressed and inside the band, but must flip only once: it ends up unselected,
    // 4, 5 and 7 join, and 0 outside the band stays.
    QTest::newRow("ctrl band to top left from a selected cell") << L{8, 0} << 8 << 4 << true << L{0, 4, 5, 7};
}

void tst_PicLabelList::shouldSelectByMouse()
{
    QFETCH(QList<int>, before);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, after);
    ShownList shown(14);
    CPicLabelList& list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    for (int index : before)
        list.SetPicSelected(Labels(list).at(index)->GetLsh(), true);
    QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);
    QSignalSpy clicked(&list, &CPicLabelList::SignalLabelClicked);

    // The first and last cell together span the whole block of 3 x 3 cells, 310 x 250 pixels, so
    // points just outside this rectangle hit no cell.
    const QRect cells = Labels(list).first()->geometry() | Labels(list).last()->geometry();
    auto point = [&](int index) {
        switch (index) {
        case -1:
            return cells.topLeft() - QPoint(3, 3);
        case -2:
            return cells.bottomRight() + QPoint(3, 3);
        case -3:
            return QPoint(cells.right() + 5, Centre(list, 2).y());
        default:
            return Centre(list, index);
        }
    };
    const Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    Send(list, QEvent::MouseButtonPress, point(from), modifiers);
    if (from != to) {
        // A stop halfway makes the band grow in two steps, so the result must depend on the final
        // band and not on what earlier moves selected.
        Send(list, QEvent::MouseMove, (point(from) + point(to)) / 2, modifiers);
        Send(list, QEvent::MouseMove, point(to), modifiers);
    }
    Send(list, QEvent::MouseButtonRelease, point(to), modifiers);

    QCOMPARE(SelectedIndexes(list), after);
    QCOMPARE(changed.count(), before == after ? 0 : 1);
    QCOMPARE(list.GetSelectedPicCount(), after.size());
    // The click is reported for a press on a cell, even if a band follows, and not for a press on
    // empty space.
    QCOMPARE(clicked.count(), from >= 0 ? 1 : 0);
    // The released selection is committed: a second identical release reports nothing.
    Send(list, QEvent::MouseButtonRelease, point(to), modifiers);
    QCOMPARE(changed.count(), before == after ? 0 : 1);
}

void tst_PicLabelList::shouldDrawBandWhileDragging()
{
    ShownList shown(14);
    CPicLabelList& list = shown.list;
    list.SetBoxSelColor(QColor(0, 0, 255));
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QRect cells = Labels(list).first()->geometry() | Labels(list).last()->geometry();
    // Starts below and to the right of the cells, so that the band dragged down and left from here
    // touches none of them and the selection stays empty.
    const QPoint start = cells.bottomRight() + QPoint(20, 20);

    Send(list, QEvent::MouseButtonPress, start, Qt::NoModifier);
    // Past the edges the band's corner is clamped inside the list.
    Send(list, QEvent::MouseMove, QPoint(-50, 500), Qt::NoModifier);
    QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb blue = qRgb(0, 0, 255);
    // The right, left and bottom sides of the band are looked for in turn, each a few pixels away
    // from the corners. The last point lies inside the band and must stay free of blue: only the
    // outline is drawn.
    QVERIFY(StrokeNear(image, QPoint(start.x(), start.y() + 5), blue));
    QVERIFY(StrokeNear(image, QPoint(0, start.y() + 5), blue));
    QVERIFY(StrokeNear(image, QPoint(start.x() - 5, list.height() - 2), blue));
    QVERIFY(!StrokeNear(image, QPoint(start.x() - 5, start.y() + 5), blue));
    QCOMPARE(SelectedIndexes(list), QList<int>());

    Send(list, QEvent::MouseButtonRelease, QPoint(-50, 500), Qt::NoModifier);
    image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!StrokeNear(image, QPoint(start.x(), start.y() + 5), blue));
}

void tst_PicLabelList::shouldSelectByOperations()
{
    ShownList shown(14);
    CPicLabelList& list = shown.list;
    QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);

    // Selects the shown page only, 9 of the 14 pictures. Calls for serial 12 on page 2 and for the
    // unknown 1000 have no effect, and taking out 3 leaves eight.
    list.SelectAllPics();
    QCOMPARE(list.GetSelectedPicCount(), 9);
    list.SetPicSelected(3, false);
    list.SetPicSelected(12, true); // on another page
    list.SetPicSelected(1000, true);
    QCOMPARE(list.GetSelectedPics(), (QList<unsigned int>{1, 2, 4, 5, 6, 7, 8, 9}));
    list.SetNoSelectedPic();
    QCOMPARE(list.GetSelectedPicCount(), 0);
    // Selection changed by calls is not signalled; the signal is kept for what the user does with
    // the mouse.
    QCOMPARE(changed.count(), 0);

    // A new page starts unselected.
    list.SelectAllPics();
    list.ShowPage(2);
    QCOMPARE(list.GetSelectedPicCount(), 0);
}

void tst_PicLabelList::shouldSurviveHostSlotsThatChangePages()
{
    ShownList shown(14);
    CPicLabelList& list = shown.list;
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // A click whose slot shows another page: the pressed cell goes later, the new page stays.
    connect(&list, &CPicLabelList::SignalLabelClicked, &list, [&list] { list.ShowPage(2); });
    // The slot replaces the page while the pressed cell is still handling its event, and the
    // release then goes to that same cell. Deleting it at once would leave both with a dead
    // object.
    QTest::mouseClick(Labels(list).at(0), Qt::LeftButton);
    QTest::qWait(0);
    QCOMPARE(Labels(list).first()->GetLsh(), 10u);
    // Drops the slot above; otherwise the next click would show page 2 again and replace the cell
    // the double-click is aimed at.
    list.disconnect();

    // A double-click whose slot removes the picture.
    QList<uint> removed;
    connect(&list, &CPicLabelList::SignalLabelDbClicked, &list, [&](uint lsh) {
        removed << lsh;
        list.DelPics(lsh);
    });
    QWidget* cell = Labels(list).at(1);
    QTest::mouseClick(cell, Qt::LeftButton);
    QTest::mouseDClick(cell, Qt::LeftButton);
    QTest::qWait(0);
    QCOMPARE(removed, QList<uint>{11});
    QCOMPARE(list.IsContain(11u), -1);
    QCOMPARE(list.GetPictureCount(), 0);
    // Of the 13 pictures left, 9 fill page 1 and 4 remain for this one.
    QVERIFY(list.ShowPage(2));
    QCOMPARE(list.GetPictureCount(), 4);
}

void tst_PicLabelList::shouldSendPageInfoOfResizeOnceQtHasFinished()
{
    // Given a shown list of 14 pictures, 3 x 3 a page, inside a window (a window's own resizes come
    // from the event loop anyway)
    QWidget window;
    window.resize(500, 400);
    // Declared after its parent, so it is destroyed first and takes itself out of the window; the
    // other way round the window would delete an object that lives on the stack.
    CPicLabelList list(100, 80, &window);
    list.resize(400, 300);
    PictureFiles files;
    list.AddPics(files.WriteMany(14));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pageInfo(&list, &CPicLabelList::SignalSetPageInfo);

    // When it is resized twice: the pages follow at once, the last paging's information once Qt has
    // finished
    list.resize(400, 200);
    list.resize(320, 200);
    QCOMPARE(pageInfo.count(), 0);
    // At 3 x 3 a page there were only two pages, so a third one shows that the new paging is in
    // force although its signal is still pending.
    QVERIFY(list.ShowPage(3));
    QCoreApplication::processEvents();
    QCOMPARE(pageInfo.count(), 1);
    QCOMPARE(pageInfo.takeFirst(), (QVariantList{3u, 1u}));

    // A paging of the host's own before that replaces what the resize held
    list.resize(400, 300);
    // Adding a picture pages again and signals at once, with 15 pictures on two pages. The
    // information held back from the resize is then out of date and must not follow.
    list.AddPic(QString());
    QCOMPARE(pageInfo.takeFirst(), (QVariantList{2u, 2u}));
    QCoreApplication::processEvents();
    QCOMPARE(pageInfo.count(), 0);
}

void tst_PicLabelList::shouldGoOnWithoutCellsTheHostDeleted()
{
    // Given a shown page whose first two cells are selected, and the host deleting one it was handed
    ShownList shown(14);
    CPicLabelList& list = shown.list;
    list.SetPicSelected(1, true);
    list.SetPicSelected(2, true);
    delete list.GetPicLabel(1);

    // Then the list counts, selects and clicks without it
    QCOMPARE(list.GetPicLabel(1), nullptr);
    QCOMPARE(list.GetPictureCount(), 8);
    QCOMPARE(list.GetSelectedPics(), QList<unsigned int>{2});
    list.SelectAllPics();
    QCOMPARE(list.GetSelectedPicCount(), 8);
    QSignalSpy changed(&list, &CPicLabelList::SignalPicSelectChanged);
    // The first cell is now serial 2. It was selected along with seven others, so a plain click
    // leaves it alone selected, and that is one change.
    QTest::mouseClick(Labels(list).at(0), Qt::LeftButton);
    QCOMPARE(list.GetSelectedPics(), QList<unsigned int>{2});
    QCOMPARE(changed.count(), 1);

    // And the next page replaces the page without touching it
    QVERIFY(list.ShowPage(2));
    // Only the cell was deleted, not the picture: page 1 still counts serials 1 to 9, so 10 is
    // found on page 2.
    QCOMPARE(list.GetPicLabel(10)->GetLsh(), 10u);
}

// Supplies main with a QApplication, which the widgets need. As the test class is declared in a
// source file, its moc output has to be included below.
QTEST_MAIN(tst_PicLabelList)
#include "tst_PicLabelList.moc"
