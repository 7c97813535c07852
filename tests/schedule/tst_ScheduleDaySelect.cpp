/*
 * Checks the day pop-up by using it as a user would: a test builds ScheduleDaySelect, names the
 * source day by id, clicks boxes and buttons found by object name, then reads box states or the
 * SignalCheckedDay emissions. Ids run from 1 for Monday to 8 for Holiday, and 0 means no source.
 * The kDayBoxes table ties object names to ids and drives both the per-day checks and CheckedText,
 * which packs the state into one comparable string. Clicks come after ShowAndWait has reported the
 * pop-up as exposed.
 */
#include "schedule/ScheduleDaySelect_p.h"

#include "Button/PushButton.h"
#include "controls/CheckBox.h"

#include "DayBoxClick.h"
#include "EnUsLocale.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>

using namespace TalvoGUIToolkit;

namespace {

struct DayBox
{
    const char* name;
    const char* text;
    int id;
};

// Kept in id order, so CheckedText lists ids ascending. Holiday is in the table even for a pop-up
// built without it, because that box still exists as a hidden child.
const DayBox kDayBoxes[] = {
    {"pMonChkBox", "Monday", 1},   {"pTueChkBox", "Tuesday", 2},  {"pWedChkBox", "Wednesday", 3},
    {"pThuChkBox", "Thursday", 4}, {"pFriChkBox", "Friday", 5},   {"pSatChkBox", "Saturday", 6},
    {"pSunChkBox", "Sunday", 7},   {"pHolidayChkBox", "Holiday", 8},
};

CCheckBox* Box(const ScheduleDaySelect& popup, const char* name)
{
    return popup.findChild<CCheckBox*>(QLatin1String(name));
}

QButtonGroup* Group(const ScheduleDaySelect& popup)
{
    return popup.findChild<QButtonGroup*>(QStringLiteral("buttonGroup"));
}

using DayBoxClick::ClickBox;

void ClickButton(const ScheduleDaySelect& popup, const char* name)
{
    QTest::mouseClick(popup.findChild<CPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

// The checked boxes by id, "+" for enabled and "-" for disabled: "3- 5+".
QString CheckedText(const ScheduleDaySelect& popup)
{
    QStringList checked;
    for (const DayBox& day : kDayBoxes) {
        const CCheckBox* box = Box(popup, day.name);
        if (box->isChecked())
            checked << QStringLiteral("%1%2").arg(day.id).arg(box->isEnabled() ? '+' : '-');
    }
    return checked.join(QLatin1Char(' '));
}

// Returns the result instead of verifying it here, because QVERIFY leaves just the function it
// stands in; the caller's QVERIFY is what ends the test on a timeout.
bool ShowAndWait(QWidget& widget)
{
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

} // namespace

// Qt Test calls the private slots by name: initTestCase once at the start, and a slot ending in
// _data to fill the table for its namesake, which then runs once per row. Column names and types
// must match the QFETCH lines.
class tst_ScheduleDaySelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldNumberTheDayBoxes_data();
    void shouldNumberTheDayBoxes();
    void shouldCheckAndLockOnlyTheSourceDay_data();
    void shouldCheckAndLockOnlyTheSourceDay();
    void shouldFollowAllBothWays_data();
    void shouldFollowAllBothWays();
    void shouldReportEveryCheckedDayAtOk_data();
    void shouldReportEveryCheckedDayAtOk();
    void shouldHideAtCancelWithoutReporting();
    void shouldHideAtAPressOutsideWithoutPassingItOn();
    void shouldKeepTheUsersChecksWhenShownAgain();
};

void tst_ScheduleDaySelect::initTestCase()
{
    UseEnUsLocale();
    DropPlatformNoise();
}

void tst_ScheduleDaySelect::shouldNumberTheDayBoxes_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::newRow("with holiday") << true;
    QTest::newRow("without holiday") << false;
}

void tst_ScheduleDaySelect::shouldNumberTheDayBoxes()
{
    QFETCH(bool, holiday);

    ScheduleDaySelect popup(nullptr, holiday);
    QVERIFY(ShowAndWait(popup));

    QCOMPARE(popup.objectName(), QStringLiteral("ScheduleDaySelect"));
    QCOMPARE(popup.windowType(), Qt::Popup);
    const QButtonGroup* group = Group(popup);
    QVERIFY(!group->exclusive());
    for (const DayBox& day : kDayBoxes) {
        CCheckBox* box = Box(popup, day.name);
        QVERIFY2(box, day.name);
        QCOMPARE(box->text(), QLatin1String(day.text));
        // Without the holiday option box 8 is hidden and left out of the group, and
        // QButtonGroup::id gives -1 for a button it does not hold.
        const bool shown = holiday || day.id != 8;
        QCOMPARE(box->isVisible(), shown);
        QCOMPARE(group->id(box), shown ? day.id : -1);
    }
    QCOMPARE(group->buttons().size(), holiday ? 8 : 7);
    CCheckBox* all = Box(popup, "pAllChkBox");
    QCOMPARE(all->text(), QStringLiteral("All"));
    // All is no day, so it stays outside the group and has no id that could be reported as one.
    QCOMPARE(group->id(all), -1);
    QCOMPARE(popup.findChild<CPushButton*>(QStringLiteral("pOkBtn"))->text(), QStringLiteral("OK"));
    QCOMPARE(popup.findChild<CPushButton*>(QStringLiteral("pCancelBtn"))->text(), QStringLiteral("Cancel"));
}

void tst_ScheduleDaySelect::shouldCheckAndLockOnlyTheSourceDay_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("checked");
    QTest::newRow("Wednesday") << false << 3 << "3-";
    QTest::newRow("holiday") << true << 8 << "8-";
    QTest::newRow("no row selected") << true << 0 << "";
    QTest::newRow("holiday without its box") << false << 8 << "";
    QTest::newRow("hostile id") << true << INT_MIN << "";
}

void tst_ScheduleDaySelect::shouldCheckAndLockOnlyTheSourceDay()
{
    QFETCH(bool, holiday);
    QFETCH(int, source);
    QFETCH(QString, checked);

    // Given a pop-up left with other days checked and Monday as the source
    ScheduleDaySelect popup(nullptr, holiday);
    QVERIFY(ShowAndWait(popup));
    // Monday gets locked and, after the click on All, the other days are checked too. The next
    // SetSourceDay has to undo both.
    popup.SetSourceDay(1);
    ClickBox(Box(popup, "pAllChkBox"));

    popup.SetSourceDay(source);

    QCOMPARE(CheckedText(popup), checked);
    QVERIFY(!Box(popup, "pAllChkBox")->isChecked());
    // A day is enabled unless it is the source; the second half covers source 8 without holiday,
    // where the hidden box stays enabled. For source 3, day 3 gives false and day 4 gives true.
    for (const DayBox& day : kDayBoxes)
        QCOMPARE(Box(popup, day.name)->isEnabled(), day.id != source || (!holiday && day.id == 8));
}

void tst_ScheduleDaySelect::shouldFollowAllBothWays_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("allChecked");
    QTest::addColumn<QString>("tuesdayUnchecked");
    // tuesdayUnchecked is allChecked without id 2. As the source, Monday shows as 1-; with source
    // 0 it is an ordinary day, 1+.
    QTest::newRow("Monday source, holiday")
        << true << 1 << "1- 2+ 3+ 4+ 5+ 6+ 7+ 8+" << "1- 3+ 4+ 5+ 6+ 7+ 8+";
    QTest::newRow("Monday source, no holiday") << false << 1 << "1- 2+ 3+ 4+ 5+ 6+ 7+" << "1- 3+ 4+ 5+ 6+ 7+";
    QTest::newRow("no source") << false << 0 << "1+ 2+ 3+ 4+ 5+ 6+ 7+" << "1+ 3+ 4+ 5+ 6+ 7+";
}

void tst_ScheduleDaySelect::shouldFollowAllBothWays()
{
    QFETCH(bool, holiday);
    QFETCH(int, source);
    QFETCH(QString, allChecked);
    QFETCH(QString, tuesdayUnchecked);

    ScheduleDaySelect popup(nullptr, holiday);
    popup.SetSourceDay(source);
    QVERIFY(ShowAndWait(popup));
    CCheckBox* all = Box(popup, "pAllChkBox");
    CCheckBox* tuesday = Box(popup, "pTueChkBox");

    // All checks every day but the source, which stays as it is
    ClickBox(all);
    QCOMPARE(CheckedText(popup), allChecked);

    // Unchecking one day unchecks All and no other day
    ClickBox(tuesday);
    QVERIFY(!all->isChecked());
    QCOMPARE(CheckedText(popup), tuesdayUnchecked);

    // Checking it again completes the week
    ClickBox(tuesday);
    // The locked source counts as checked here, and a hidden Holiday box is not waited for.
    QVERIFY(all->isChecked());

    // Unchecking All unchecks every day but the source
    ClickBox(all);
    QCOMPARE(CheckedText(popup), source == 1 ? QStringLiteral("1-") : QString());
}

// The source is left out of the report even though its box is checked: All with holiday from
// Monday gives 2 to 8, not 1 to 8.
void tst_ScheduleDaySelect::shouldReportEveryCheckedDayAtOk_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QList<int>>("reported");
    QTest::newRow("Wednesday and Friday from Monday")
        << false << 1 << QStringList{"pWedChkBox", "pFriChkBox"} << QList<int>{3, 5};
    QTest::newRow("All without holiday") << false << 1 << QStringList{"pAllChkBox"} << QList<int>{2, 3, 4, 5, 6, 7};
    QTest::newRow("All with holiday") << true << 1 << QStringList{"pAllChkBox"} << QList<int>{2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("holiday as the source") << true << 8 << QStringList{"pAllChkBox"}
                                           << QList<int>{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("nothing checked") << true << 2 << QStringList() << QList<int>();
}

void tst_ScheduleDaySelect::shouldReportEveryCheckedDayAtOk()
{
    QFETCH(bool, holiday);
    QFETCH(int, source);
    QFETCH(QStringList, clicked);
    QFETCH(QList<int>, reported);

    ScheduleDaySelect popup(nullptr, holiday);
    popup.SetSourceDay(source);
    QVERIFY(ShowAndWait(popup));
    // Attached before the clicks, so a report sent by a box click instead of OK would show up as
    // an extra id.
    QSignalSpy checkedDays(&popup, &ScheduleDaySelect::SignalCheckedDay);
    for (const QString& name : clicked)
        ClickBox(Box(popup, qPrintable(name)));

    ClickButton(popup, "pOkBtn");

    QList<int> ids;
    for (const QList<QVariant>& arguments : checkedDays)
        ids << arguments.at(0).toInt();
    // The order of the signals is left open, but a day reported twice still fails, since sorting
    // keeps duplicates.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, reported);
    QVERIFY(!popup.isVisible());
}

void tst_ScheduleDaySelect::shouldHideAtCancelWithoutReporting()
{
    ScheduleDaySelect popup(nullptr, true);
    popup.SetSourceDay(1);
    QVERIFY(ShowAndWait(popup));
    QSignalSpy checkedDays(&popup, &ScheduleDaySelect::SignalCheckedDay);
    ClickBox(Box(popup, "pAllChkBox"));

    ClickButton(popup, "pCancelBtn");

    QVERIFY(!popup.isVisible());
    QCOMPARE(checkedDays.count(), 0);
}

void tst_ScheduleDaySelect::shouldHideAtAPressOutsideWithoutPassingItOn()
{
    // Given the pop-up over a window, beside a button of that window
    QWidget window;
    window.resize(600, 400);
    auto* below = new QPushButton(QStringLiteral("below"), &window);
    below->setGeometry(400, 300, 120, 40);
    QVERIFY(ShowAndWait(window));
    ScheduleDaySelect popup(&window, false);
    popup.move(window.mapToGlobal(QPoint(10, 10)));
    QVERIFY(ShowAndWait(popup));
    QSignalSpy pressed(below, &QPushButton::pressed);

    // When the user presses inside the pop-up, off its boxes, it stays
    const QPoint inside = popup.rect().bottomRight() - QPoint(2, 2);
    QTest::mousePress(&popup, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, inside);
    QVERIFY(popup.isVisible());

    // When the user presses on the button of the window below
    const QPoint outside = below->geometry().center();
    QCursor::setPos(window.mapToGlobal(outside));
    // A press on the window handle goes through Qt's window-level handling, where an open pop-up
    // gets it first. A press sent straight to the button widget would bypass the pop-up.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, outside);

    // Then the pop-up hides and the press stops there
    QVERIFY(!popup.isVisible());
    // Qt can replay the press that closed a pop-up to the widget underneath, so queued events are
    // delivered before the presses are counted.
    QCoreApplication::processEvents();
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, outside);
    QCOMPARE(pressed.count(), 0);
}

void tst_ScheduleDaySelect::shouldKeepTheUsersChecksWhenShownAgain()
{
    ScheduleDaySelect popup(nullptr, false);
    popup.SetSourceDay(2);
    QVERIFY(ShowAndWait(popup));
    ClickBox(Box(popup, "pSatChkBox"));
    ClickButton(popup, "pCancelBtn");

    // Naming the same source again keeps Saturday checked, giving 2- 6+; a different source starts
    // afresh, which the last lines check with day 4.
    popup.SetSourceDay(2);
    QVERIFY(ShowAndWait(popup));
    QCOMPARE(CheckedText(popup), QStringLiteral("2- 6+"));

    popup.SetSourceDay(4);
    QCOMPARE(CheckedText(popup), QStringLiteral("4-"));
}

// Makes a main with a QApplication, which widgets need. The moc output is included because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_ScheduleDaySelect)
#include "tst_ScheduleDaySelect.moc"
