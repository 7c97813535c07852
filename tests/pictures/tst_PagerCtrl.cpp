/*
 * Tests a CPagerCtrl through slot clicks, Previous and Next, the page field and direct calls. A
 * fixture writes the pager's two signals to one log and reads the current page back from the
 * strip, so a test can start from a count and a page, perform an action and compare the strip, the
 * buttons and the log. In the log, show(n) stands for a page chosen in the strip or with Previous
 * and Next, and force(n) for one asked for by a call or through the page field.
 */
#include "pictures/PagerCtrl.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "controls/LineEdit.h"

#include "PagerStrip.h"
#include "PlatformNoise.h"

#include <QtGui/QValidator>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace TalvoGUIToolkit;

namespace {

enum class Action { None, Show, ForceShow, ClickSlot, Previous, Next, Go, Return, SetCount };

// A pager with a log of its signals and a dump of what it shows.
struct PagerFixture
{
    PagerFixture()
    {
        strip = pager.findChild<CSelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
        previous = pager.findChild<CPushButton*>(QStringLiteral("m_pBtnPrevious"));
        next = pager.findChild<CPushButton*>(QStringLiteral("m_pBtnNext"));
        edit = pager.findChild<CLineEdit*>(QStringLiteral("m_pEditPage"));
        go = pager.findChild<CPushButton*>(QStringLiteral("m_pBtnGotoPage"));
        // Both signals go to one list, so a comparison also covers their order and catches a
        // signal of the wrong kind. With the pager as context object the connections end with it.
        QObject::connect(&pager, &CPagerCtrl::SignalShowPage, &pager,
                         [this](uint page) { log << QStringLiteral("show(%1)").arg(page); });
        QObject::connect(&pager, &CPagerCtrl::SignalForceChangePage, &pager,
                         [this](int page) { log << QStringLiteral("force(%1)").arg(page); });
        pager.show();
    }

    // Page count n, showing page c, with an empty log.
    void Start(unsigned int n, unsigned int c)
    {
        pager.SetPageCount(n);
        // A forced show reports force(c) even when c is already current, which is why the log is
        // cleared afterwards.
        pager.ShowSelectedPage(c, true);
        count = n;
        log.clear();
    }

    // The strip has at most nine slots: 8 pages use 8, 20 pages use 9, and 0 pages use none, which
    // makes Texts empty.
    int ShownSlots() const { return int(qMin(count, 9u)); }
    QString Texts() const { return PagerStrip::Texts(strip, ShownSlots()).join(QLatin1Char(' ')); }
    // The current page as the strip shows it.
    unsigned int SelectedPage() const { return strip->GetCurSelText().toUInt(); }

    // The argument is a page for Show, ForceShow, Go and Return, a slot index counted from 0 for
    // ClickSlot and a page count for SetCount; the other actions ignore it.
    void Do(Action action, int argument)
    {
        switch (action) {
        case Action::None:
            break;
        case Action::Show:
            pager.ShowSelectedPage(uint(argument), false);
            break;
        case Action::ForceShow:
            pager.ShowSelectedPage(uint(argument), true);
            break;
        case Action::ClickSlot:
            PagerStrip::Click(strip, argument);
            break;
        case Action::Previous:
            // click() triggers the button even while it is hidden, so the table can ask for the
            // page before page 1 and see the pager stay where it is.
            previous->click();
            break;
        case Action::Next:
            next->click();
            break;
        case Action::Go:
        case Action::Return:
            // Cleared first, or the digits would be added to what the field holds. Typing key by
            // key lets the field refuse a digit, as it does with 0, before the entry is confirmed.
            edit->clear();
            QTest::keyClicks(edit, QString::number(argument));
            if (action == Action::Go) {
                QTest::mouseClick(go, Qt::LeftButton);
            } else {
                QTest::keyClick(edit, Qt::Key_Return);
                // The page field's Return is answered once the edit has finished with the key.
                QCoreApplication::processEvents();
            }
            break;
        case Action::SetCount:
            pager.SetPageCount(uint(argument));
            // Kept in step with the pager, or Texts would read as many slots as the old count had.
            count = uint(argument);
            break;
        }
    }

    CPagerCtrl pager;
    CSelfDrawnButton* strip;
    CPushButton* previous;
    CPushButton* next;
    CLineEdit* edit;
    CPushButton* go;
    unsigned int count = 0;
    QStringList log;
};

} // namespace

// Needed to store an Action in a QVariant, as addColumn and QFETCH do; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Action)

class tst_PagerCtrl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildItsForm();
    void shouldLayOutAndReport_data();
    void shouldLayOutAndReport();
    void everyStripGestureShouldReportOnceWithinPages_data();
    void everyStripGestureShouldReportOnceWithinPages();
    void shouldInstallValidatorForPageCount();
};

void tst_PagerCtrl::initTestCase()
{
    DropPlatformNoise();
}

void tst_PagerCtrl::shouldBuildItsForm()
{
    PagerFixture f;
    QCOMPARE(f.pager.objectName(), QStringLiteral("CPagerCtrl"));
    QCOMPARE(f.pager.windowTitle(), QStringLiteral("PagerCtrl"));
    QCOMPARE(f.pager.frameShape(), QFrame::NoFrame);
    QCOMPARE(f.strip->height(), 22);
    QCOMPARE(PagerStrip::Texts(f.strip, 9).join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 6 7 8 9"));
    QCOMPARE(f.previous->size(), QSize(30, 24));
    QVERIFY(!f.previous->icon().isNull());
    QVERIFY(!f.next->icon().isNull());
    QCOMPARE(f.go->text(), QStringLiteral("Go"));
    QCOMPARE(f.edit->size(), QSize(42, 22));
    auto* label = f.pager.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Page"));
    QCOMPARE(label->layoutDirection(), Qt::LeftToRight);
}

void tst_PagerCtrl::shouldLayOutAndReport_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("current");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("previousShown");
    QTest::addColumn<bool>("nextShown");
    QTest::addColumn<QStringList>("expectedSignals");

    // Up to nine pages are all listed. Above that, pages 1 to 5 show the first seven pages, the
    // last five show the last seven, and a page between them sits in slot 4 with two neighbours on
    // each side. For 20 pages that middle range is 6 to 15: page 15 is n - 5, and page 16 already
    // uses the end layout.
    const QString start = QStringLiteral("1 2 3 4 5 6 7 ... 20");
    const QString middle10 = QStringLiteral("1 ... 8 9 10 11 12 ... 20");
    const QString end = QStringLiteral("1 ... 14 15 16 17 18 19 20");
    const QString eight = QStringLiteral("1 2 3 4 5 6 7 8");
    const QStringList none;

    // Layouts
    QTest::newRow("1 page") << 1u << 1u << Action::None << 0 << "1" << 0 << false << false << none;
    QTest::newRow("8 pages on 1") << 8u << 1u << Action::None << 0 << eight << 0 << false << true << none;
    QTest::newRow("8 pages on 8") << 8u << 8u << Action::None << 0 << eight << 7 << true << false << none;
    QTest::newRow("9 pages on 9") << 9u << 9u << Action::None << 0 << "1 2 3 4 5 6 7 8 9" << 8 << true << false << none;
    // Page 6 falls on either side of a border in this row and the next: with 10 pages it is n - 4
    // and gets the last seven pages, with 11 it is n - 5 and gets a second gap.
    QTest::newRow("10 pages on 6 (n - 4)") << 10u << 6u << Action::None << 0 << "1 ... 4 5 6 7 8 9 10" << 4 << true << true << none;
    QTest::newRow("11 pages on 6 (n - 5)") << 11u << 6u << Action::None << 0 << "1 ... 4 5 6 7 8 ... 11" << 4 << true << true << none;
    QTest::newRow("20 pages on 3") << 20u << 3u << Action::None << 0 << start << 2 << true << true << none;
    QTest::newRow("20 pages on 5") << 20u << 5u << Action::None << 0 << start << 4 << true << true << none;
    QTest::newRow("20 pages on 10") << 20u << 10u << Action::None << 0 << middle10 << 4 << true << true << none;
    QTest::newRow("20 pages on 17") << 20u << 17u << Action::None << 0 << end << 5 << true << true << none;
    QTest::newRow("1000 pages on 995 (n - 5)") << 1000u << 995u << Action::None << 0 << "1 ... 993 994 995 996 997 ... 1000" << 4 << true << true << none;
    QTest::newRow("1000 pages on 996 (n - 4)") << 1000u << 996u << Action::None << 0 << "1 ... 994 995 996 997 998 999 1000" << 4 << true << true << none;

    // ShowSelectedPage never reports a page as the user's choice
    QTest::newRow("show 6 from 5 of 8") << 8u << 5u << Action::Show << 6 << eight << 5 << true << true << none;
    // Asking for the page already shown reports it as forced even without the force flag, while
    // moving to another page without the flag stays silent.
    QTest::newRow("show current without force") << 8u << 5u << Action::Show << 5 << eight << 4 << true << true << QStringList{"force(5)"};
    QTest::newRow("force current") << 8u << 5u << Action::ForceShow << 5 << eight << 4 << true << true << QStringList{"force(5)"};
    QTest::newRow("force 7 from 10 of 20") << 20u << 10u << Action::ForceShow << 7 << "1 ... 5 6 7 8 9 ... 20" << 4 << true << true << QStringList{"force(7)"};
    // Pages 0 and 9 of 8 are refused even with force: the selection stays on 5 and nothing is
    // reported.
    QTest::newRow("show page 0") << 8u << 5u << Action::ForceShow << 0 << eight << 4 << true << true << none;
    QTest::newRow("show past the count") << 8u << 5u << Action::ForceShow << 9 << eight << 4 << true << true << none;

    // Clicks in the strip report once, with the page finally selected
    QTest::newRow("click 6 of 8") << 8u << 1u << Action::ClickSlot << 5 << eight << 5 << true << true << QStringList{"show(6)"};
    QTest::newRow("click the last of 8") << 8u << 1u << Action::ClickSlot << 7 << eight << 7 << true << false << QStringList{"show(8)"};
    // Slot 6 holds page 7 in the start layout; 7 is past 5, so the strip is redrawn with it in
    // slot 4.
    QTest::newRow("click 7 re-centres") << 20u << 5u << Action::ClickSlot << 6 << "1 ... 5 6 7 8 9 ... 20" << 4 << true << true << QStringList{"show(7)"};
    QTest::newRow("click the current page") << 20u << 10u << Action::ClickSlot << 4 << middle10 << 4 << true << true << none;
    QTest::newRow("click 20 from 1") << 20u << 1u << Action::ClickSlot << 8 << end << 8 << true << false << QStringList{"show(20)"};
    // A gap selects the page next to the visible run on its side: around 10 the run is 8 to 12, so
    // slot 1 gives 7 and slot 7 gives 13. The strip is then laid out around that page.
    QTest::newRow("... in slot 1 from 10") << 20u << 10u << Action::ClickSlot << 1 << "1 ... 5 6 7 8 9 ... 20" << 4 << true << true << QStringList{"show(7)"};
    QTest::newRow("... in slot 7 from 10") << 20u << 10u << Action::ClickSlot << 7 << "1 ... 11 12 13 14 15 ... 20" << 4 << true << true << QStringList{"show(13)"};
    QTest::newRow("... in slot 7 from 1") << 20u << 1u << Action::ClickSlot << 7 << "1 ... 6 7 8 9 10 ... 20" << 4 << true << true << QStringList{"show(8)"};
    QTest::newRow("... in slot 1 from 20") << 20u << 20u << Action::ClickSlot << 1 << "1 ... 11 12 13 14 15 ... 20" << 4 << true << true << QStringList{"show(13)"};
    QTest::newRow("... in slot 1 from 996 of 1000") << 1000u << 996u << Action::ClickSlot << 1 << "1 ... 991 992 993 994 995 ... 1000" << 4 << true << true << QStringList{"show(993)"};

    // Previous and Next step one page
    QTest::newRow("previous from 6") << 20u << 6u << Action::Previous << 0 << start << 4 << true << true << QStringList{"show(5)"};
    QTest::newRow("previous from 2") << 20u << 2u << Action::Previous << 0 << start << 0 << false << true << QStringList{"show(1)"};
    QTest::newRow("previous on page 1") << 20u << 1u << Action::Previous << 0 << start << 0 << false << true << none;
    QTest::newRow("next from 1") << 20u << 1u << Action::Next << 0 << start << 1 << true << true << QStringList{"show(2)"};
    // The step from 15 to 16 crosses into the end layout, where 16 stands in slot 4 after 1, the
    // gap, 14 and 15.
    QTest::newRow("next from 15") << 20u << 15u << Action::Next << 0 << end << 4 << true << true << QStringList{"show(16)"};
    QTest::newRow("next on the last page") << 8u << 8u << Action::Next << 0 << eight << 7 << true << false << none;

    // The page field asks for the page even when the strip moves
    QTest::newRow("go to 7 from 10") << 20u << 10u << Action::Go << 7 << "1 ... 5 6 7 8 9 ... 20" << 4 << true << true << QStringList{"force(7)"};
    QTest::newRow("return on 7 from 10") << 20u << 10u << Action::Return << 7 << "1 ... 5 6 7 8 9 ... 20" << 4 << true << true << QStringList{"force(7)"};
    // Unlike ShowSelectedPage, the field reports nothing for the page already shown.
    QTest::newRow("go to the current page") << 20u << 10u << Action::Go << 10 << middle10 << 4 << true << true << none;
    QTest::newRow("go to 0 (refused by the field)") << 20u << 10u << Action::Go << 0 << middle10 << 4 << true << true << none;

    // A new page count keeps the current page within the pages and reports nothing
    QTest::newRow("20 to 10 pages from 15") << 20u << 15u << Action::SetCount << 10 << "1 ... 4 5 6 7 8 9 10" << 8 << true << false << none;
    QTest::newRow("1000 to 8 pages from 1000") << 1000u << 1000u << Action::SetCount << 8 << eight << 7 << true << false << none;
    // With no pages there is no slot to select, so the 0 for the selected slot is a filler that
    // the test does not compare.
    QTest::newRow("8 to 0 pages") << 8u << 5u << Action::SetCount << 0 << "" << 0 << false << false << none;
    QTest::newRow("8 to 20 pages from 5") << 8u << 5u << Action::SetCount << 20 << start << 4 << true << true << none;
}

void tst_PagerCtrl::shouldLayOutAndReport()
{
    QFETCH(uint, count);
    QFETCH(uint, current);
    QFETCH(Action, action);
    QFETCH(int, argument);
    QFETCH(QString, texts);
    QFETCH(int, selected);
    QFETCH(bool, previousShown);
    QFETCH(bool, nextShown);
    QFETCH(QStringList, expectedSignals);

    PagerFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.pager));
    f.Start(count, current);

    f.Do(action, argument);

    QCOMPARE(f.Texts(), texts);
    if (f.count > 0)
        QCOMPARE(f.strip->GetCurIndex(), selected);
    QCOMPARE(f.previous->isVisible(), previousShown);
    QCOMPARE(f.next->isVisible(), nextShown);
    // Compares the whole log, so a duplicate or an extra signal fails just as a missing one does.
    QCOMPARE(f.log, expectedSignals);
}

void tst_PagerCtrl::everyStripGestureShouldReportOnceWithinPages_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("current");
    for (uint n : {1u, 8u, 9u, 10u, 11u, 20u, 1000u}) {
        QList<uint> currents;
        // The candidates are the first and last page and those at the borders between layouts. For
        // n = 1 the unsigned n - 4 wraps round to a huge value, which c <= n filters out; for n =
        // 9 it equals 5 and is dropped as a duplicate.
        for (uint c : {1u, 5u, 6u, n - 4, n}) {
            if (c >= 1 && c <= n && !currents.contains(c))
                currents << c;
        }
        for (uint c : qAsConst(currents))
            QTest::addRow("%u pages on %u", n, c) << n << c;
    }
}

// Every slot click, Previous and Next: SignalShowPage exactly when the page changed, once, with the
// page then selected, which is a page of the pager; no forced change.
void tst_PagerCtrl::everyStripGestureShouldReportOnceWithinPages()
{
    QFETCH(uint, count);
    QFETCH(uint, current);
    PagerFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.pager));

    const int gestures = f.ShownSlots() + 2;
    for (int gesture = 0; gesture < gestures; ++gesture) {
        // One pager serves the whole loop, so each pass has to start again from the same count and
        // page with an empty log.
        f.Start(count, current);
        QCOMPARE(f.SelectedPage(), current);
        if (gesture < f.ShownSlots())
            f.Do(Action::ClickSlot, gesture);
        else
            f.Do(gesture == f.ShownSlots() ? Action::Previous : Action::Next, 0);

        // A gap left selected would read as 0, since its text is no number, and fail the range
        // check.
        const uint page = f.SelectedPage();
        QVERIFY2(page >= 1 && page <= count, qPrintable(f.Texts()));
        // A click on the slot already selected leaves the page as it was and must stay silent; on
        // page 1 that is slot 0.
        const QStringList expected = page == current ? QStringList() : QStringList{QStringLiteral("show(%1)").arg(page)};
        QCOMPARE(f.log, expected);
        QCOMPARE(f.previous->isVisible(), page > 1);
        QCOMPARE(f.next->isVisible(), page < count);
    }
}

void tst_PagerCtrl::shouldInstallValidatorForPageCount()
{
    PagerFixture f;
    f.Start(20, 3);
    // The 2 is accepted, but 25 would exceed the 20 pages, so the 5 is refused as it is typed.
    QTest::keyClicks(f.edit, QStringLiteral("25"));
    QCOMPARE(f.edit->text(), QStringLiteral("2"));

    // A new count clears the field and admits its own range.
    f.pager.SetPageCount(30);
    QVERIFY(f.edit->text().isEmpty());
    QTest::keyClicks(f.edit, QStringLiteral("25"));
    QCOMPARE(f.edit->text(), QStringLiteral("25"));
    // The second count must replace the validator of the first, not add one beside it.
    QCOMPARE(f.pager.findChildren<QValidator*>().size(), 1);
}

QTEST_MAIN(tst_PagerCtrl)
#include "tst_PagerCtrl.moc"
