/*
 * Tests the pop-up tables for hours, minutes, months and years, the month grid and the time edit
 * that takes a picked number. Most tests show a widget, find a cell by its text, send mouse events
 * to the table's viewport and compare the signals, logged as lines, with the expected order. Some
 * results arrive only after the event loop has run, so those checks poll with QTRY_COMPARE. Tests
 * that depend on today pin the clock before they create the widget.
 */
#include "calendar/CalendarMonthWidget.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/NewTableWidget.h"
#include "calendar/TimeEdit.h"
#include "calendar/YearTimeEditPopup_p.h"

#include "EnUsLocale.h"
#include "InputGestures.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace TalvoGUIToolkit;

// Lets QtTest store a section in a data column and fetch it again. It has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(QDateTimeEdit::Section)

namespace {

// The colour expected where the current hour is marked; an unmarked cell is white at that point.
const QColor kAccent(245, 62, 67);

// The pickers tested here share this object name for their table, which lets one helper serve them
// all.
CNewTableWidget* Table(const QWidget& picker)
{
    return picker.findChild<CNewTableWidget*>(QStringLiteral("tableWidget"));
}

// Matches the whole text, so "3" does not find "13" or "23". Null when no cell has the text.
QTableWidgetItem* ItemWithText(const QTableWidget& table, const QString& text)
{
    const QList<QTableWidgetItem*> items = table.findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

// The text must be in the table. The point is in viewport coordinates, so mouse events that use it
// go to table.viewport() and not to the table, and the table has to be shown first to have its
// final layout.
QPoint CellCenter(const QTableWidget& table, const QString& text)
{
    return table.visualItemRect(ItemWithText(table, text)).center();
}

// Goes row by row, so first() is the top left cell and last() the bottom right one. Each cell
// needs an item, as none is checked for null.
QStringList Texts(const QTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            texts << table.item(row, column)->text();
    }
    return texts;
}

QStringList SelectedTexts(const QTableWidget& table)
{
    QStringList texts;
    for (const QTableWidgetItem* item : table.selectedItems())
        texts << item->text();
    return texts;
}

// The pickers' signals as lines, in the order they came.
struct PickerLog
{
    // Fits a picker that reports a plain number, as the hour and minute pickers do; the month and
    // year tests connect their own signals. The lambdas keep the address of this log, so it must
    // not be moved or copied while the picker can still emit.
    template <typename Picker>
    void AttachNumber(Picker* picker)
    {
        QObject::connect(picker, &Picker::SignalTimeChanged, picker, [this](int v) { lines << QString::number(v); });
        QObject::connect(picker, &Picker::SignalPopup, picker,
                         [this](bool on) { lines << (on ? QStringLiteral("popup") : QStringLiteral("unpopup")); });
    }

    QStringList lines;
};

// Cell positions and mouse events are dependable only once the window is exposed, so tests that
// click or grab pixels wait here first.
bool ShowAndWait(QWidget& widget)
{
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

} // namespace

class tst_TimeEditPopups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldPickEveryHourTheDragEnters();
    void shouldPickTheLastMinute();
    void shouldPickAMonthOnPressOnly();
    void shouldPageTheYearsWithoutBounds();
    void shouldSelectAYearByText_data();
    void shouldSelectAYearByText();
    void shouldMarkTheCurrentHourOnlyInTheCurrentMonth();
    void shouldKeepTheMonthTableDate();
    void shouldTakeAPickIntoTheCurrentSection_data();
    void shouldTakeAPickIntoTheCurrentSection();
    void shouldReportAClickOnTheTextOnceReleased();
};

void tst_TimeEditPopups::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

// A drag counts as a row of picks: each hour it enters is reported at once, followed by a request
// to keep the pop-up open.
void tst_TimeEditPopups::shouldPickEveryHourTheDragEnters()
{
    CHourTimeEditPopup picker;
    QVERIFY(ShowAndWait(picker));
    QCOMPARE(picker.size(), QSize(234, 169));
    CNewTableWidget* table = Table(picker);
    QCOMPARE(Texts(*table).size(), 24);
    QCOMPARE(ItemWithText(*table, "23")->type(), 1024);
    PickerLog log;
    log.AttachNumber(&picker);

    // Press on 7, then with the button down move onto 8 and 9.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(*table, "7"));
    InputGestures::MoveHeld(table->viewport(), CellCenter(*table, "8"));
    InputGestures::MoveHeld(table->viewport(), CellCenter(*table, "9"));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(*table, "9"));

    // Three cells give six lines. The release on 9 adds none, since the press and the moves have
    // already reported their hours.
    QTRY_COMPARE(log.lines, QStringList({"7", "popup", "8", "popup", "9", "popup"}));
}

void tst_TimeEditPopups::shouldPickTheLastMinute()
{
    CMinuteTimeEditPopup picker;
    QVERIFY(ShowAndWait(picker));
    CNewTableWidget* table = Table(picker);
    // The minutes go in steps of five, so 55 is the last one that can be picked.
    QCOMPARE(Texts(*table), QStringList({"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"}));
    PickerLog log;
    log.AttachNumber(&picker);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(*table, "55"));

    QTRY_COMPARE(log.lines, QStringList({"55", "popup"}));
}

// Unlike the hours, a month is settled by the press: dragging on to 4 and releasing there still
// gives 3. The signals come as text, then number, then the request to close.
void tst_TimeEditPopups::shouldPickAMonthOnPressOnly()
{
    CMonthTimeEditPopup picker;
    QVERIFY(ShowAndWait(picker));
    CNewTableWidget* table = Table(picker);
    QStringList log;
    connect(&picker, &CMonthTimeEditPopup::SignalMonthChanged, this, [&log](const QString& t) { log << "text " + t; });
    connect(&picker, &CMonthTimeEditPopup::SignalSelectedMonth, this,
            [&log](int m) { log << "month " + QString::number(m); });
    connect(&picker, &CMonthTimeEditPopup::SignalPopup, this,
            [&log](bool on) { log << (on ? QStringLiteral("popup") : QStringLiteral("unpopup")); });

    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(*table, "3"));
    InputGestures::MoveHeld(table->viewport(), CellCenter(*table, "4"));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(*table, "4"));

    QTRY_COMPARE(log, QStringList({"text 3", "month 3", "unpopup"}));
    // QTRY_COMPARE stops at the first match and would miss a line that comes later. The short wait
    // gives a late signal from the move or the release time to show up.
    QTest::qWait(10);
    QCOMPARE(log.size(), 3);
}

void tst_TimeEditPopups::shouldPageTheYearsWithoutBounds()
{
    ScopedCalendarClock clock(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    CYearTimeEditPopup picker;
    QVERIFY(ShowAndWait(picker));
    CNewTableWidget* table = Table(picker);
    // The page is the decade that holds the current year: 2026 gives 2020 to 2029.
    QCOMPARE(Texts(*table).first(), QStringLiteral("2020"));
    QCOMPARE(Texts(*table).last(), QStringLiteral("2029"));
    picker.SetCurrentText(QStringLiteral("2026"));

    QTest::mouseClick(picker.findChild<QWidget*>(QStringLiteral("m_pPrev")), Qt::LeftButton);

    QCOMPARE(Texts(*table).first(), QStringLiteral("2010"));
    QCOMPARE(Texts(*table).last(), QStringLiteral("2019"));
    // The selected 2026 is not on the page before, and paging must not carry the selection over to
    // the cell that took its place.
    QVERIFY(SelectedTexts(*table).isEmpty());
    QStringList log;
    connect(&picker, &CYearTimeEditPopup::SignalYearChanged, this, [&log](const QString& t) { log << "text " + t; });
    connect(&picker, &CYearTimeEditPopup::SignalSelectedYear, this,
            [&log](int y) { log << "year " + QString::number(y); });
    connect(&picker, &CYearTimeEditPopup::SignalPopup, this,
            [&log](bool on) { log << (on ? QStringLiteral("popup") : QStringLiteral("unpopup")); });
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, CellCenter(*table, "2013"));
    QTRY_COMPARE(log, QStringList({"text 2013", "year 2013", "unpopup"}));

    QTest::mouseClick(picker.findChild<QWidget*>(QStringLiteral("m_pNext")), Qt::LeftButton);
    QTest::mouseClick(picker.findChild<QWidget*>(QStringLiteral("m_pNext")), Qt::LeftButton);
    // Two steps on from 2010 to 2019 pass 2020 and arrive at 2030, beyond the decade of the
    // current year.
    QCOMPARE(Texts(*table).first(), QStringLiteral("2030"));
}

void tst_TimeEditPopups::shouldSelectAYearByText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("1999") << "1999" << "1990" << QStringList{"1999"};
    // Text that is no number counts as year 0: the page starts at 0, but the cell 0 is not
    // selected.
    QTest::newRow("no number") << "abc" << "0" << QStringList{};
    // The decade would start at 2147483640 and its last cell would need 2147483649, which an int
    // cannot hold. The page therefore starts at 2147483647 - 9 = 2147483638 and ends exactly at
    // the largest int.
    QTest::newRow("the largest int") << "2147483647" << "2147483638" << QStringList{"2147483647"};
}

// The picker is never shown: both the page and the selection follow from SetCurrentText() alone.
void tst_TimeEditPopups::shouldSelectAYearByText()
{
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QStringList, selected);

    CYearTimeEditPopup picker;
    picker.SetCurrentText(text);

    QCOMPARE(Texts(*Table(picker)).first(), first);
    QCOMPARE(SelectedTexts(*Table(picker)), selected);
}

void tst_TimeEditPopups::shouldMarkTheCurrentHourOnlyInTheCurrentMonth()
{
    ScopedCalendarClock clock(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    CHourTimeEditPopup picker;
    QVERIFY(ShowAndWait(picker));
    CNewTableWidget* table = Table(picker);
    // Paints the viewport afresh on each call, so a clock or page change made just before is seen.
    // It reads one pixel, near the middle of the cell and 27 pixels below its top: in a cell 39
    // wide that is left + 38/2 - 1 = left + 18.
    const auto dotOf = [table](const QString& text) {
        const QImage image = table->viewport()->grab().toImage();
        const QRect cell = table->visualItemRect(ItemWithText(*table, text));
        return image.pixelColor(cell.left() + (cell.width() - 1) / 2 - 1, cell.top() + 27);
    };
    // Before the page is known no hour is current.
    QCOMPARE(dotOf("23"), QColor(Qt::white));

    // The hour is marked only when the page shows the clock's own year and month, so the picker
    // has to be told which month it stands for.
    picker.SetYearAndMonth(2024, 12);
    QCOMPARE(dotOf("23"), kAccent);

    // At midnight the hour is 0 of another month: no cell is current.
    clock.Set(QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    QCOMPARE(dotOf("23"), QColor(Qt::white));
    QCOMPARE(dotOf("0"), QColor(Qt::white));
    // Once the page follows the clock into January 2025, the mark comes back, now on 0.
    picker.SetYearAndMonth(2025, 1);
    QCOMPARE(dotOf("0"), kAccent);
}

void tst_TimeEditPopups::shouldKeepTheMonthTableDate()
{
    CCalendarMonthWidget months;
    months.resize(230, 80);
    QVERIFY(ShowAndWait(months));
    QSignalSpy selection(&months, &CCalendarMonthWidget::SignalSelectionChanged);

    // Neither the date already selected nor an invalid one counts as a change.
    months.SetSelectedDate(months.GetSelectedDate());
    months.SetSelectedDate(QDate());
    QCOMPARE(selection.count(), 0);
    months.SetSelectedDate(QDate(2024, 11, 15));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(months.GetSelectedDate(), QDate(2024, 11, 15));
    // Six months to a row: November has index 10 = 1*6 + 4, so it sits in row 1, column 4.
    QCOMPARE(months.currentRow(), 1);
    QCOMPARE(months.currentColumn(), 4);

    // A click picks day 1 of the clicked month silently; off the cells the date turns invalid.
    months.SetSelectedDate(QDate(2025, 3, 3));
    selection.clear();
    // Row 1, column 0 is index 6, which is July. The year stays at 2025, but day 3 is not kept.
    QTest::mouseClick(months.viewport(), Qt::LeftButton, Qt::NoModifier,
                      months.visualRect(months.model()->index(1, 0)).center());
    QCOMPARE(months.GetSelectedDate(), QDate(2025, 7, 1));
    const QPoint offCells(months.viewport()->width() - 3, 5);
    // A release alone is enough to change the date. The button that caused it is the left one,
    // while the buttons still held are none. sendEvent() delivers it before returning, so the next
    // check needs no wait.
    QMouseEvent release(QEvent::MouseButtonRelease, offCells, months.viewport()->mapToGlobal(offCells), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(months.viewport(), &release);
    QVERIFY(!months.GetSelectedDate().isValid());
    QCOMPARE(selection.count(), 0);
}

void tst_TimeEditPopups::shouldTakeAPickIntoTheCurrentSection_data()
{
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<int>("value");
    QTest::addColumn<QTime>("expected");

    const QTime start(10, 30, 15);
    const QList<QPair<QDateTimeEdit::Section, QByteArray>> sections{{QDateTimeEdit::HourSection, "hour"},
                                                                    {QDateTimeEdit::MinuteSection, "minute"},
                                                                    {QDateTimeEdit::SecondSection, "second"}};
    for (const auto& section : sections) {
        for (int value : {7, 23, 24, 59, 60, -1}) {
            // The same number can fit one section and not another: 24 is refused as an hour and
            // leaves 10:30:15, but as a minute it gives 10:24:15. Both 60 and -1 are out of range
            // for all three sections.
            const int limit = section.first == QDateTimeEdit::HourSection ? 23 : 59;
            QTime expected = start;
            if (value >= 0 && value <= limit) {
                expected = QTime(section.first == QDateTimeEdit::HourSection ? value : 10,
                                 section.first == QDateTimeEdit::MinuteSection ? value : 30,
                                 section.first == QDateTimeEdit::SecondSection ? value : 15);
            }
            QTest::newRow((section.second + " " + QByteArray::number(value)).constData())
                << section.first << value << expected;
        }
    }
}

void tst_TimeEditPopups::shouldTakeAPickIntoTheCurrentSection()
{
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(int, value);
    QFETCH(QTime, expected);

    CTimeEdit edit(QTime(10, 30, 15), nullptr);
    QCOMPARE(edit.displayFormat(), QStringLiteral("hh:mm:ss"));
    edit.setCurrentSection(section);
    QStringList log;
    connect(&edit, &CTimeEdit::SignalTimeChanged, this, [&log](const QTime& t) { log << t.toString(); });
    connect(&edit, &CTimeEdit::SignalPopup, this, [&log](bool on) { log << (on ? "popup" : "unpopup"); });

    edit.OnChangeTime(value);

    QCOMPARE(edit.time(), expected);
    // A refused value is answered in the same way as an accepted one: the unchanged time is
    // reported and the pop-up is asked to close. Hour 24 therefore logs 10:30:15 and then
    // "unpopup".
    QCOMPARE(log, QStringList({expected.toString(), "unpopup"}));
    QCOMPARE(edit.currentSection(), section);
}

void tst_TimeEditPopups::shouldReportAClickOnTheTextOnceReleased()
{
    CTimeEdit edit(QTime(10, 30, 15), nullptr);
    edit.resize(120, 28);
    QVERIFY(ShowAndWait(edit));
    QSignalSpy clicked(&edit, &CTimeEdit::SignalClicked);
    // The text belongs to the line edit inside the time edit, so the click goes to that child,
    // while SignalClicked comes from the outer widget.
    QLineEdit* line = edit.findChild<QLineEdit*>();
    QVERIFY(line);
    // The x of the minute's second digit; QLineEdit keeps a 2-pixel margin before its text.
    const int textLeft = line->contentsRect().left() + 2;
    // The text is "10:30:15", and the width of "10:3" ends where the minute's second digit begins.
    // A click there has to move the current section to the minutes.
    const QPoint minute(textLeft + line->fontMetrics().horizontalAdvance(QStringLiteral("10:3")), line->height() / 2);

    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, minute);

    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(edit.currentSection(), QDateTimeEdit::MinuteSection);
}

QTEST_MAIN(tst_TimeEditPopups)
#include "tst_TimeEditPopups.moc"
