/*
 * Drives a CPageInfo pager through its child widgets and checks what it draws and reports. Pages
 * come in blocks of ten: the strip shows the block that holds the selected page, and Previous and
 * Next move to a neighbouring block. The tests set the page count, show a page, and compare the
 * strip's numbers, the selected index, the visible buttons and the pages sent by SignalShowPage.
 * Reading the reported pages empties the spy, so a later check sees just what came after the
 * earlier one.
 */
#include "pictures/PageInfo.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"

#include "PagerStrip.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// Members are initialised in declaration order: info has to stay first because the child lookups
// and the spy take it, and it is destroyed last, after the spy that watches it.
struct PageInfoFixture
{
    PageInfoFixture()
        : strip(info.findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn")))
        , prior(info.findChild<CPushButton*>(QStringLiteral("m_pBtnPrior")))
        , next(info.findChild<CPushButton*>(QStringLiteral("m_pBtnNext")))
        , spy(&info, &CPageInfo::SignalShowPage)
    {
        // A child is visible only while its window is shown; without this the checks for hidden
        // buttons would pass for the wrong reason.
        info.show();
    }

    QString Texts() const
    {
        // Asks for ten segments whatever the block holds and drops the blank ones, so the block of
        // 21 to 25 reads as five numbers.
        QStringList texts = PagerStrip::Texts(strip, 10);
        texts.removeAll(QString());
        return texts.join(QLatin1Char(' '));
    }
    // Hands over the pages reported since the last call and clears the spy; tests also call it
    // just to discard what their setup reported.
    QList<uint> Reported()
    {
        QList<uint> pages;
        for (const QList<QVariant>& arguments : qAsConst(spy))
            pages << arguments.first().toUInt();
        spy.clear();
        return pages;
    }

    CPageInfo info;
    CSelfDrawnButton* strip;
    CPushButton* prior;
    CPushButton* next;
    QSignalSpy spy;
};

} // namespace

class tst_PageInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldStartHidden();
    void shouldShowBlockOfPage_data();
    void shouldShowBlockOfPage();
    void shouldReportEveryAcceptedPageOnce();
    void shouldIgnorePagesOutsideCount();
    void shouldReportClickedSegmentOnce();
    void shouldDrawAndAcceptEveryPageOfBlock_data();
    void shouldDrawAndAcceptEveryPageOfBlock();
    void shouldJumpWholeBlocks();
};

void tst_PageInfo::initTestCase()
{
    DropPlatformNoise();
}

void tst_PageInfo::shouldStartHidden()
{
    PageInfoFixture f;
    QCOMPARE(f.info.size(), QSize(464, 34));
    QVERIFY(!f.strip->isVisible());
    QVERIFY(!f.prior->isVisible());
    QVERIFY(!f.next->isVisible());
    QCOMPARE(f.prior->text(), QStringLiteral("Previous"));
    QCOMPARE(f.next->text(), QStringLiteral("Next"));
    QCOMPARE(f.prior->height(), 20);
    QCOMPARE(f.strip->height(), 22);
    QCOMPARE(f.Texts(), QStringLiteral("0 1 2 3 4 5 6 7 8 9"));
}

// The selected index is (page - 1) % 10, so page 13 is at index 2. Previous is shown past page 10,
// and Next while the block ends below the count: 11 to 20 of 25 has one, 21 to 25 does not.
void tst_PageInfo::shouldShowBlockOfPage_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("priorShown");
    QTest::addColumn<bool>("nextShown");
    QTest::newRow("13 of 25") << 25u << 13u << "11 12 13 14 15 16 17 18 19 20" << 2 << true << true;
    QTest::newRow("25 of 25") << 25u << 25u << "21 22 23 24 25" << 4 << true << false;
    QTest::newRow("1 of 25") << 25u << 1u << "1 2 3 4 5 6 7 8 9 10" << 0 << false << true;
    QTest::newRow("10 of 10") << 10u << 10u << "1 2 3 4 5 6 7 8 9 10" << 9 << false << false;
    QTest::newRow("3 of 3") << 3u << 3u << "1 2 3" << 2 << false << false;
}

void tst_PageInfo::shouldShowBlockOfPage()
{
    QFETCH(uint, count);
    QFETCH(uint, page);
    QFETCH(QString, texts);
    QFETCH(int, selected);
    QFETCH(bool, priorShown);
    QFETCH(bool, nextShown);
    PageInfoFixture f;
    f.info.SetPageInfo(count);

    f.info.ShowSelectedPage(page);

    QCOMPARE(f.Texts(), texts);
    QCOMPARE(f.strip->GetCurIndex(), selected);
    QVERIFY(f.strip->isVisible());
    QCOMPARE(f.prior->isVisible(), priorShown);
    QCOMPARE(f.next->isVisible(), nextShown);
    QCOMPARE(f.Reported(), QList<uint>{page});
}

void tst_PageInfo::shouldReportEveryAcceptedPageOnce()
{
    PageInfoFixture f;
    f.info.SetPageInfo(25);
    f.info.ShowSelectedPage(13);
    // A repeated call reports its page again, unlike a repeated click on the selected segment.
    f.info.ShowSelectedPage(13);
    f.info.ShowSelectedPage(2);
    QCOMPARE(f.Reported(), (QList<uint>{13, 13, 2}));
}

void tst_PageInfo::shouldIgnorePagesOutsideCount()
{
    PageInfoFixture f;
    f.info.SetPageInfo(25);
    f.info.ShowSelectedPage(13);
    f.Reported();

    // Page 26 is past the count and leaves the block of 13 in place, while page 0 below hides the
    // strip and both buttons. The last check covers both calls, as the spy is not read in between.
    f.info.ShowSelectedPage(26);
    QCOMPARE(f.Texts(), QStringLiteral("11 12 13 14 15 16 17 18 19 20"));
    QVERIFY(f.strip->isVisible());

    f.info.ShowSelectedPage(0);
    QVERIFY(!f.strip->isVisible());
    QVERIFY(!f.prior->isVisible());
    QVERIFY(!f.next->isVisible());
    QVERIFY(f.Reported().isEmpty());
}

void tst_PageInfo::shouldReportClickedSegmentOnce()
{
    PageInfoFixture f;
    f.info.SetPageInfo(25);
    f.info.ShowSelectedPage(13);
    QVERIFY(QTest::qWaitForWindowExposed(&f.info));
    f.Reported();

    // Index 4 of the block 11 to 20 is page 15; clicking it again finds it selected and reports
    // nothing.
    PagerStrip::Click(f.strip, 4);
    QCOMPARE(f.Reported(), QList<uint>{15});
    QCOMPARE(f.strip->GetCurIndex(), 4);
    PagerStrip::Click(f.strip, 4);
    QVERIFY(f.Reported().isEmpty());
}

void tst_PageInfo::shouldDrawAndAcceptEveryPageOfBlock_data()
{
    // Each step sets the count, then shows the page.
    QTest::addColumn<QList<uint>>("counts");
    QTest::addColumn<QList<uint>>("pages");
    QTest::addColumn<QString>("texts");
    QTest::newRow("back from a short last block") << QList<uint>{25, 25} << QList<uint>{21, 11}
                                                  << "11 12 13 14 15 16 17 18 19 20";
    QTest::newRow("count grows within the block") << QList<uint>{3, 7} << QList<uint>{2, 2} << "1 2 3 4 5 6 7";
    QTest::newRow("count grows past the block") << QList<uint>{3, 25} << QList<uint>{1, 1}
                                                << "1 2 3 4 5 6 7 8 9 10";
    QTest::newRow("count shrinks") << QList<uint>{25, 3} << QList<uint>{13, 2} << "1 2 3";
}

void tst_PageInfo::shouldDrawAndAcceptEveryPageOfBlock()
{
    QFETCH(QList<uint>, counts);
    QFETCH(QList<uint>, pages);
    QFETCH(QString, texts);
    PageInfoFixture f;
    // Exposed before the steps, so a change of count or block has to resize a strip that is
    // already on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f.info));
    for (int i = 0; i < counts.size(); ++i) {
        f.info.SetPageInfo(counts.at(i));
        f.info.ShowSelectedPage(pages.at(i));
    }
    f.Reported();

    // Then every number of the block is drawn and answers a click with its page.
    const QStringList numbers = texts.split(QLatin1Char(' '));
    QCOMPARE(f.Texts(), texts);
    QCOMPARE(f.strip->width(), PagerStrip::Width(f.strip, numbers.size()));
    for (int i = 0; i < numbers.size(); ++i) {
        // Read before the click, because the click moves the selection and a segment that is
        // already current must report nothing. With page 2 of 7 shown, index 0 reports 1, and
        // index 1 then reports 2 since the selection has moved away.
        const bool current = f.strip->GetCurIndex() == i;
        PagerStrip::Click(f.strip, i);
        QCOMPARE(f.Reported(), current ? QList<uint>{} : QList<uint>{numbers.at(i).toUInt()});
        QCOMPARE(f.strip->GetCurIndex(), i);
    }
}

void tst_PageInfo::shouldJumpWholeBlocks()
{
    PageInfoFixture f;
    f.info.SetPageInfo(25);
    f.info.ShowSelectedPage(13);
    QVERIFY(QTest::qWaitForWindowExposed(&f.info));
    f.Reported();

    // Next lands on the first page of the next block, 21 from 13, not ten pages on; Previous
    // likewise goes from 21 to 11 and then to 1.
    QTest::mouseClick(f.next, Qt::LeftButton);
    QCOMPARE(f.Reported(), QList<uint>{21});
    QCOMPARE(f.Texts(), QStringLiteral("21 22 23 24 25"));
    QVERIFY(!f.next->isVisible());

    QTest::mouseClick(f.prior, Qt::LeftButton);
    QCOMPARE(f.Reported(), QList<uint>{11});
    QTest::mouseClick(f.prior, Qt::LeftButton);
    QCOMPARE(f.Reported(), QList<uint>{1});
    QVERIFY(!f.prior->isVisible());

    // From the first block there is no previous one, even when asked directly.
    f.prior->click();
    // click() also triggers a hidden button as long as it is enabled, so hiding Previous does not
    // by itself stop this request.
    QVERIFY(f.Reported().isEmpty());
    QCOMPARE(f.Texts(), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
}

QTEST_MAIN(tst_PageInfo)
#include "tst_PageInfo.moc"
