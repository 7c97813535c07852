/*
 * Checks how a picture group spreads its groups over pages and how its pager, title bars and cells
 * change what is shown. Most tests build a GroupFixture, which owns the picture files, the shown
 * group and a spy on the pager's page signal. They change the group through its public calls or
 * simulated mouse clicks, then compare the visible bars, lists or selected cells with what the
 * fixture's sizes lead to. A test that clicks first waits until the window is exposed, and one
 * that counts the page shows of a single step clears the spy before it.
 */
#include "pictures/PageInfo.h"
#include "pictures/PicBaseLabel.h"
#include "pictures/PicLabelList.h"
#include "pictures/PictureGroup.h"

#include "Button/SelfDrawnButton.h"

#include "PagerStrip.h"
#include "PictureFiles.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace TalvoGUIToolkit;

namespace {

// The height the group keeps for its pager, compared with GetPageCtrlHeiht() in
// shouldHidePagerWithoutGroups(). The tests add it to the box they want, so that the box is the
// room left for pictures.
constexpr int kPagerHeight = 34;

// Init(30, 100, 80, 8): cells of 102 x 82, rows 87 pixels apart.
struct GroupFixture
{
    // The box leaves the pager out. The expected layouts use 16 pixels less than its height: in
    // 400 pixels, 384 remain for titles of 35 and rows of 87, so a title and 4 rows (383) just
    // fit.
    explicit GroupFixture(const QSize& box = QSize(600, 400))
        : pager(group.findChild<CPageInfo*>())
        , shown(pager, &CPageInfo::SignalShowPage)
    {
        group.Init(30, 100, 80, 8);
        group.resize(box.width(), box.height() + kPagerHeight);
        group.show();
        // Forgets what Init(), the resize and the first show may have emitted, so that a test
        // counts from zero.
        shown.clear();
    }

    // The title bars in view, in child order, so that first() is the bar of the first group shown.
    QList<QWidget*> Bars() const
    {
        QList<QWidget*> bars;
        // A replaced bar is hidden at once but deleted later, so it can still be among the
        // children. Without the check for hidden frames the tests would see old and new bars side
        // by side.
        for (QFrame* frame : group.findChildren<QFrame*>(QStringLiteral("CTitleBar"))) {
            if (!frame->isHidden())
                bars << frame;
        }
        return bars;
    }

    // What the page shows: each title bar and each group list with its geometry.
    QString Dump() const
    {
        QStringList items;
        for (QWidget* bar : Bars()) {
            const QRect r = bar->geometry();
            items << QStringLiteral("bar %1 %2,%3 %4x%5")
                         .arg(bar->findChild<QLabel*>(QStringLiteral("label"))->text())
                         .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        // Looks at ids 1 to 5, which covers the groups of the tests here. The list of a sixth
        // group would be missing from the text.
        for (unsigned int id = 1; id <= 5; ++id) {
            CPicLabelList* list = nullptr;
            // The cast is needed because GetPicListbyLsh() is not const. It returns false for a
            // group without a list on the current page, such as an empty, folded or finished one,
            // and that group adds no entry.
            if (!const_cast<CPictureGroup&>(group).GetPicListbyLsh(id, &list))
                continue;
            const QRect r = list->geometry();
            items << QStringLiteral("list %1 %2,%3 %4x%5 n%6")
                         .arg(id).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(list->GetPictureCount());
        }
        return items.join(QStringLiteral("; "));
    }

    // Returns an empty list when the group has nothing on the current page, so callers that use
    // at() must know that the cell is there. The tests fetch the cells anew after a page has been
    // shown rather than keep pointers to them.
    QList<CPicBaseLabel*> Cells(unsigned int id)
    {
        CPicLabelList* list = nullptr;
        QList<CPicBaseLabel*> cells;
        if (group.GetPicListbyLsh(id, &list))
            list->GetPicLabels(&cells);
        return cells;
    }

    QStringList Paths(int count) { return files.WriteMany(count); }

    // The order of these members matters: the pager is looked up in the group and the spy watches
    // the pager. Destruction runs backwards, so the spy goes first and the group goes before the
    // files.
    PictureFiles files;
    CPictureGroup group;
    CPageInfo* pager;
    QSignalSpy shown;
};

// Finds the one button that folds or expands a group. Its object name tells the state,
// m_pExpandButton while the pictures show and m_pFoldButton while they are hidden, so both names
// have to be tried.
QPushButton* ExpandButton(QWidget* bar)
{
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        if (button->objectName() == QLatin1String("m_pExpandButton")
            || button->objectName() == QLatin1String("m_pFoldButton"))
            return button;
    }
    return nullptr;
}

} // namespace

class tst_PictureGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldLayOutGroupsOverPages_data();
    void shouldLayOutGroupsOverPages();
    void shouldShowEveryPictureOnSomePage_data();
    void shouldShowEveryPictureOnSomePage();
    void shouldHandOutIdsAfterTheLast();
    void shouldShowOneGroup();
    void shouldFoldFromTitleBar();
    void plainClickShouldClearOtherGroups();
    void shouldCountSelectionFromEarlierPages();
    void shouldMoveSelectionToNextCell();
    void shouldHidePagerWithoutGroups();
    void pagerShouldReachPagesAddedByLaterGroups();
    void shouldKeepPagingWhenBoxCannotHoldContinuation();
    void shouldGiveTitleBarsTheirButtons();
    void titleBarDoubleClickShouldSelectGroup();
    void slotsMayChangeGroupsFromTheirSignals();
};

void tst_PictureGroup::initTestCase()
{
    DropPlatformNoise();
}

void tst_PictureGroup::shouldLayOutGroupsOverPages_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<uint>("pageCount");
    // 10 pictures in 5 columns make 2 rows, and a finished list is 87 pixels per row plus 5 high:
    // 2 * 87 + 5 = 179.
    QTest::newRow("one group of 10") << QList<int>{10}
                                     << QStringList{"bar A 5,10 592x30; list 1 5,40 592x179 n10"} << 1u;
    // Group A uses 35 + 2 * 87 = 209 of the 384 pixels. The title and first row of B bring that to
    // 331, and another row would need 418, so 5 pictures move on. A list that continues reaches
    // down to y 389, here 249 + 140, whatever rows it holds.
    QTest::newRow("second group continues at y 8 without title")
        << QList<int>{10, 10}
        << QStringList{"bar A 5,10 592x30; bar B 5,219 592x30; list 1 5,40 592x179 n10; list 2 5,249 592x140 n5",
                       "list 2 5,8 592x92 n5"}
        << 2u;
    // The empty group has a bar but no list. Its title takes 35 pixels, 30 for the bar and 5 below
    // it, which puts bar B at 10 + 35 = 45.
    QTest::newRow("an empty group takes its title") << QList<int>{0, 5}
                                                    << QStringList{"bar A 5,10 592x30; bar B 5,45 592x30; list 2 5,75 592x92 n5"}
                                                    << 1u;
    // Each full page holds 4 rows of 5, so 45 pictures split into 20, 20 and 5. Page 1 has less
    // height for its list because of the title: 40 + 349 ends at 389, the end of a continued list.
    QTest::newRow("a long group over three pages")
        << QList<int>{45}
        << QStringList{"bar A 5,10 592x30; list 1 5,40 592x349 n20", "list 1 5,8 592x353 n20", "list 1 5,8 592x92 n5"}
        << 3u;
}

void tst_PictureGroup::shouldLayOutGroupsOverPages()
{
    QFETCH(QList<int>, groups);
    QFETCH(QStringList, pages);
    QFETCH(uint, pageCount);
    GroupFixture f;
    QChar title('A');
    for (int count : groups) {
        f.group.AddPicGroup(title, f.Paths(count));
        title = QChar(title.unicode() + 1);
    }
    // Every change shows the current page once.
    QCOMPARE(f.shown.count(), groups.size());

    for (int page = 1; page <= pages.size(); ++page) {
        f.shown.clear();
        // The page is shown on purpose even when it is the current one already, so page 1 is laid
        // out a second time here and must come out the same.
        f.group.OnShowPage(uint(page));
        QCOMPARE(f.Dump(), pages.at(page - 1));
    }
    QCOMPARE(f.group.GetPageNO(), uint(pages.size()));
    // ShowGroupPage() returns whether another page follows the one asked for. It is therefore
    // false for the last page, for a page past the end and for page 0.
    QVERIFY(!f.group.ShowGroupPage(pageCount + 1));
    QVERIFY(!f.group.ShowGroupPage(0));
    QCOMPARE(f.group.ShowGroupPage(1), pageCount > 1);
}

void tst_PictureGroup::shouldShowEveryPictureOnSomePage_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<uint>("margin");
    QTest::addColumn<QList<int>>("groups");
    QTest::newRow("48 x 48 in 600 x 400") << QSize(48, 48) << QSize(600, 400) << 8u << QList<int>{22};
    QTest::newRow("48 x 48 over pages") << QSize(48, 48) << QSize(600, 400) << 8u << QList<int>{22, 75, 3};
    QTest::newRow("100 x 80") << QSize(100, 80) << QSize(600, 400) << 8u << QList<int>{10, 45};
    QTest::newRow("wide margin, odd sizes") << QSize(37, 29) << QSize(517, 301) << 40u << QList<int>{33, 5, 80};
    QTest::newRow("one column") << QSize(60, 40) << QSize(90, 300) << 8u << QList<int>{7, 2};
}

// Checks a sum instead of coordinates: whatever the cell size, margin and box, the cells of a
// group counted over the pages must equal the number of pictures it was given. A picture lost or
// shown twice at a page break changes the sum.
void tst_PictureGroup::shouldShowEveryPictureOnSomePage()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(uint, margin);
    QFETCH(QList<int>, groups);
    PictureFiles files;
    CPictureGroup group;
    group.Init(30, uint(picture.width()), uint(picture.height()), margin);
    group.resize(box.width(), box.height() + kPagerHeight);
    group.show();
    for (int count : groups)
        group.AddPicGroup(QStringLiteral("group"), files.WriteMany(count));

    // Each group's pictures, counted over the cells its lists show page by page.
    QList<int> shown;
    for (int i = 0; i < groups.size(); ++i)
        shown << 0;
    bool later = true;
    // The result is stored before the cells are counted, so the last page, for which
    // ShowGroupPage() returns false, is still counted before the loop ends.
    for (uint page = 1; later; ++page) {
        later = group.ShowGroupPage(page);
        for (int i = 0; i < groups.size(); ++i) {
            CPicLabelList* list = nullptr;
            // Ids are handed out from 1 in the order of adding, so entry i of the row belongs to
            // id i + 1.
            if (!group.GetPicListbyLsh(uint(i + 1), &list))
                continue;
            QList<CPicBaseLabel*> cells;
            list->GetPicLabels(&cells);
            shown[i] += cells.size();
        }
    }
    QCOMPARE(shown, groups);
}

void tst_PictureGroup::shouldHandOutIdsAfterTheLast()
{
    GroupFixture f;
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("A"), f.Paths(1)), 1u);
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("B"), f.Paths(1)), 2u);
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("C"), f.Paths(1)), 3u);
    QVERIFY(f.group.DelPicGroup(3));
    QVERIFY(!f.group.DelPicGroup(3));
    // The new id is one more than the last group's. With 3 deleted the last is 2, so D receives 3
    // again.
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("D"), f.Paths(2)), 3u);
    QVERIFY(!f.group.ModifyPicGroup(9, QStringLiteral("X"), {}));
    QVERIFY(f.group.ModifyPicGroup(2, QStringLiteral("E"), f.Paths(3)));
    // Id 9 does not exist, and the call leaves no trace in the layout below. The next call
    // replaces the pictures of group 1 instead of appending: A had 1 and then shows 4, not 5.
    f.group.AddPicList(9, f.Paths(1));
    f.group.AddPicList(1, f.Paths(4));
    // A row takes 87 pixels of the page, a title 35.
    QCOMPARE(f.Dump(), QStringLiteral("bar A 5,10 592x30; bar E 5,132 592x30; bar D 5,254 592x30; "
                                      "list 1 5,40 592x92 n4; list 2 5,162 592x92 n3; list 3 5,284 592x92 n2"));
}

void tst_PictureGroup::shouldShowOneGroup()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(3));
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(3));
    f.shown.clear();

    QVERIFY(!f.group.ShowCurGroup(7));
    QCOMPARE(f.shown.count(), 0);
    QVERIFY(f.group.ShowCurGroup(2));
    QCOMPARE(f.Dump(), QStringLiteral("bar B 5,10 592x30; list 2 5,40 592x92 n3"));
    // Asking again for the group already shown succeeds without another page show, so the count
    // stays at 1. Id 0 then brings all groups back and raises it to 2.
    QVERIFY(f.group.ShowCurGroup(2));
    QCOMPARE(f.shown.count(), 1);
    QVERIFY(f.group.ShowCurGroup(0));
    QCOMPARE(f.Bars().size(), 2);
    QCOMPARE(f.shown.count(), 2);
}

void tst_PictureGroup::shouldFoldFromTitleBar()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(10));
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(3));
    QVERIFY(QTest::qWaitForWindowExposed(&f.group));
    f.shown.clear();

    // The bar's own button folds its group: the bar goes later, a new one shows.
    QTest::mouseClick(ExpandButton(f.Bars().first()), Qt::LeftButton);
    // Runs pending events and deferred deletions, so that the bar whose button was clicked is
    // really gone before the new one is examined.
    QTest::qWait(0);

    QCOMPARE(f.shown.count(), 1);
    // A folded group takes the same room as an empty one, its title alone, so bar B moves up to y
    // 45.
    QCOMPARE(f.Dump(), QStringLiteral("bar A 5,10 592x30; bar B 5,45 592x30; list 2 5,75 592x92 n3"));
    QPushButton* folded = ExpandButton(f.Bars().first());
    QCOMPARE(folded->objectName(), QStringLiteral("m_pFoldButton"));
    QCOMPARE(folded->toolTip(), QStringLiteral("Expand"));
    QCOMPARE(ExpandButton(f.Bars().at(1))->toolTip(), QStringLiteral("Shrink"));

    f.group.FoldAllPicList();
    QCOMPARE(f.Dump(), QStringLiteral("bar A 5,10 592x30; bar B 5,45 592x30"));
    f.group.ExpandAllPicList();
    QCOMPARE(f.Cells(1).size(), 10);
    // Expanding when nothing is folded changes nothing and must not show the page again.
    f.shown.clear();
    f.group.ExpandAllPicList();
    QCOMPARE(f.shown.count(), 0);
}

void tst_PictureGroup::plainClickShouldClearOtherGroups()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(3));
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(3));
    QVERIFY(QTest::qWaitForWindowExposed(&f.group));
    // The cells get their places in the grid while events are processed. Clicks sent earlier could
    // miss them.
    QCoreApplication::processEvents();
    QSignalSpy clicked(&f.group, &CPictureGroup::SignalPicClicked);

    QTest::mouseClick(f.Cells(1).at(0), Qt::LeftButton);
    // Control keeps the selection of the other group, so one cell of each group is selected. The
    // plain click that follows drops both and leaves its own cell.
    QTest::mouseClick(f.Cells(2).at(1), Qt::LeftButton, Qt::ControlModifier);
    QList<CPicBaseLabel*> selected;
    QVERIFY(f.group.GetSelectedPics(&selected));
    QCOMPARE(selected, (QList<CPicBaseLabel*>{f.Cells(1).at(0), f.Cells(2).at(1)}));

    QTest::mouseClick(f.Cells(2).at(2), Qt::LeftButton);
    selected.clear();
    f.group.GetSelectedPics(&selected);
    QCOMPARE(selected, QList<CPicBaseLabel*>{f.Cells(2).at(2)});
    QCOMPARE(clicked.count(), 3);
    // The cast picks the overload, since a bare nullptr would fit both the list and the map
    // version.
    QVERIFY(!f.group.GetSelectedPics(static_cast<QList<CPicBaseLabel*>*>(nullptr)));
}

void tst_PictureGroup::shouldCountSelectionFromEarlierPages()
{
    // 4 columns: group B places 8 pictures on page 1 and continues on page 2.
    GroupFixture f(QSize(500, 400));
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(4));
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(12));
    QCOMPARE(f.Cells(2).size(), 8);
    f.group.OnShowPage(2);
    QCOMPARE(f.Cells(2).size(), 4);
    // Showing the same page twice must not count the earlier pictures twice: the positions below
    // still start after 8.
    f.group.OnShowPage(2);

    CPicLabelList* list = nullptr;
    QVERIFY(f.group.GetPicListbyLsh(2, &list));
    list->SetPicSelected(1, true);
    list->SetPicSelected(3, true);
    QMap<unsigned int, QList<unsigned int>> positions;
    QVERIFY(f.group.GetSelectedPics(&positions));
    // Positions count through the whole group, not the page. 8 pictures of B stand on page 1, so
    // cells 1 and 3 of page 2 are 9 and 11.
    QCOMPARE(positions.value(2), (QList<unsigned int>{9, 11}));
    QVERIFY(!positions.contains(1));
    QVERIFY(!f.group.GetPicListbyLsh(1, &list));
    QVERIFY(!f.group.GetPicListbyLsh(2, nullptr));
}

// The selection goes through group A, crosses into the first cell of B and stops at the last cell:
// four moves from A1 give A2, B1, B2 and B2 again.
void tst_PictureGroup::shouldMoveSelectionToNextCell()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(2));
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(2));
    const auto selectedCells = [&] {
        QList<CPicBaseLabel*> selected;
        f.group.GetSelectedPics(&selected);
        return selected;
    };
    f.Cells(1).at(0)->SetSelected(true);
    f.group.OnMoveToNext();
    QCOMPARE(selectedCells(), QList<CPicBaseLabel*>{f.Cells(1).at(1)});
    f.group.OnMoveToNext();
    QCOMPARE(selectedCells(), QList<CPicBaseLabel*>{f.Cells(2).at(0)});
    f.group.OnMoveToNext();
    f.group.OnMoveToNext();
    QCOMPARE(selectedCells(), QList<CPicBaseLabel*>{f.Cells(2).at(1)});
}

void tst_PictureGroup::shouldHidePagerWithoutGroups()
{
    GroupFixture f;
    auto* strip = f.pager->findChild<CSelfDrawnButton*>();
    QCOMPARE(f.group.GetPageCtrlHeiht(), uint(kPagerHeight));
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(2));
    QVERIFY(strip->isVisible());
    f.group.DelPicGroup(1);
    QVERIFY(!strip->isVisible());
    QVERIFY(f.Bars().isEmpty());
}

void tst_PictureGroup::pagerShouldReachPagesAddedByLaterGroups()
{
    // Given three groups that fill a page each, added one by one.
    GroupFixture f;
    auto* strip = f.pager->findChild<CSelfDrawnButton*>();
    QVERIFY(QTest::qWaitForWindowExposed(&f.group));
    // A title and 4 rows take 383 of 384 pixels, so 20 pictures fill a page and the page count
    // grows from 1 to 3 while the pager is in view. The strip has to widen with it, or a click on
    // the third number would fall outside.
    for (const QString& title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        f.group.AddPicGroup(title, f.Paths(20));
    QCOMPARE(PagerStrip::Texts(strip, 3), (QStringList{"1", "2", "3"}));
    QCOMPARE(strip->width(), PagerStrip::Width(strip, 3));
    f.shown.clear();

    // When the user clicks the last page's number, then the group shows that page.
    PagerStrip::Click(strip, 2);
    QCOMPARE(f.shown.count(), 1);
    QCOMPARE(f.group.GetPageNO(), 3u);
    QCOMPARE(f.Dump(), QStringLiteral("bar C 5,10 592x30; list 3 5,40 592x353 n20"));
}

void tst_PictureGroup::shouldKeepPagingWhenBoxCannotHoldContinuation()
{
    // Usable height 90: a cell fits, a row below a continuation's top does not.
    GroupFixture f(QSize(600, 106));
    // 106 - 16 leaves 90 pixels, while a title with one row needs 35 + 87 = 122. The group is kept
    // and gets its id although nothing shows, and the later resize brings it into view.
    QCOMPARE(f.group.AddPicGroup(QStringLiteral("A"), f.Paths(20)), 1u);
    QCOMPARE(f.shown.count(), 0);
    QVERIFY(f.Bars().isEmpty());

    f.group.resize(600, 400 + kPagerHeight);
    QCOMPARE(f.Dump(), QStringLiteral("bar A 5,10 592x30; list 1 5,40 592x353 n20"));
}

void tst_PictureGroup::shouldGiveTitleBarsTheirButtons()
{
    GroupFixture f;
    QList<tagTitleBtnInfo> buttons{{1, QStringLiteral("Play"), QStringLiteral("Play all"), QIcon(), true},
                                   {2, QStringLiteral("Save"), QString(), QIcon(), true}};
    f.group.AddButtoninTitle(&buttons);
    // A null list must leave the buttons set before as they are.
    f.group.AddButtoninTitle(nullptr);
    // Group 0 stands for all groups, including those added later: the bar of A, created
    // afterwards, has Save disabled.
    f.group.UpdateTitleBtn(2, false, 0);
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(1));
    f.group.UpdateTitleBtn(1, false, 2); // no group 2 yet
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(1));
    f.group.UpdateTitleBtn(1, false, 2);
    // A repeated update and one for the unknown group 9 must do no harm. Showing the page
    // afterwards gives bars with the final states.
    f.group.UpdateTitleBtn(1, false, 2);
    f.group.UpdateTitleBtn(1, false, 9);
    f.group.OnShowPage(1);
    QVERIFY(QTest::qWaitForWindowExposed(&f.group));

    auto button = [&](int bar, const QString& text) {
        for (QPushButton* b : f.Bars().at(bar)->findChildren<QPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        // Cast so that both return statements of the lambda deduce the same type.
        return static_cast<QPushButton*>(nullptr);
    };
    QVERIFY(button(0, QStringLiteral("Play"))->isEnabled());
    QCOMPARE(button(0, QStringLiteral("Play"))->toolTip(), QStringLiteral("Play all"));
    QVERIFY(!button(0, QStringLiteral("Save"))->isEnabled());
    QVERIFY(!button(1, QStringLiteral("Play"))->isEnabled());

    QSignalSpy clicked(&f.group, &CPictureGroup::SignalTitleBtnClicked);
    QTest::mouseClick(button(0, QStringLiteral("Play")), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the id of the button first and then that of the group.
    QCOMPARE(clicked.first(), (QVariantList{1, 1u}));

    f.group.UpdateTitleBtn(1, true, 2);
    f.group.OnShowPage(1);
    QVERIFY(button(1, QStringLiteral("Play"))->isEnabled());
}

void tst_PictureGroup::titleBarDoubleClickShouldSelectGroup()
{
    GroupFixture f;
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(3));
    QVERIFY(QTest::qWaitForWindowExposed(&f.group));
    QTest::mouseDClick(f.Bars().first(), Qt::LeftButton);
    QList<CPicBaseLabel*> selected;
    f.group.GetSelectedPics(&selected);
    QCOMPARE(selected.size(), 3);
}

void tst_PictureGroup::slotsMayChangeGroupsFromTheirSignals()
{
    GroupFixture f;
    QList<tagTitleBtnInfo> buttons{{1, QStringLiteral("Delete"), QString(), QIcon(), true}};
    f.group.AddButtoninTitle(&buttons);
    f.group.AddPicGroup(QStringLiteral("A"), f.Paths(3));
    f.group.AddPicGroup(QStringLiteral("B"), f.Paths(3));
    QVERIFY(QTest::qWaitForWindowExposed(&f.group));
    QCoreApplication::processEvents();
    // The slot deletes the group whose title button is still inside its click, so the bar and the
    // button must outlive the signal. The second slot lays the page out anew while a cell handles
    // its press.
    connect(&f.group, &CPictureGroup::SignalTitleBtnClicked, &f.group,
            [&f](int, uint groupId) { f.group.DelPicGroup(groupId); });
    connect(&f.group, &CPictureGroup::SignalPicClicked, &f.group, [&f] { f.group.ShowCurGroup(2); });

    QPushButton* remove = nullptr;
    for (QPushButton* b : f.Bars().first()->findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String("Delete"))
            remove = b;
    }
    f.shown.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    QTest::qWait(0);
    // The deletion shows the page once. After it the button belongs to a group that is gone and
    // must not be used again.
    QCOMPARE(f.shown.count(), 1);
    QCOMPARE(f.Dump(), QStringLiteral("bar B 5,10 592x30; list 2 5,40 592x92 n3"));

    QTest::mouseClick(f.Cells(2).at(0), Qt::LeftButton);
    QTest::qWait(0);
    QCOMPARE(f.Cells(2).size(), 3);
}

QTEST_MAIN(tst_PictureGroup)
#include "tst_PictureGroup.moc"
