/*
 * Checks the calendar's table model by setting its fields, calling its setters and reading cells
 * back, without a calendar widget. ShowPage puts a month on a fresh model and ExpectedDate works
 * out the same page on its own, so the mapping between dates and cells is compared with a second
 * calculation. The other tests cover the header row, the date limits, the stored current date and
 * the formats merged for a cell. The locale is set once before the tests run, because the expected
 * weekday letters are English.
 */
#include "calendar/CalendarModel_p.h"

#include "EnUsLocale.h"
#include "PlatformNoise.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kWeekRows = 6;

// Shows a page on a model built with the calendar's defaults.
void ShowPage(CCalendarModel& model, const QDate& month, int firstDay, int headerFormat, bool otherDays)
{
    // The page is written straight into the fields. The header format comes last and through its
    // setter, because it can add or remove row 0, and that has to reach the model's row signals.
    // Of month only the year and the month count; its day is ignored.
    model.m_nShownYear = month.year();
    model.m_nShownMonth = month.month();
    model.m_nFirstDay = firstDay;
    model.m_bShowOtherDays = otherDays;
    model.SetHorizontalHeaderFormat(headerFormat);
}

// The date of week row w, column c, counted without the model: the page starts on the first day
// of the week on or before day 1, a week earlier when day 1 is the first day of the week.
QDate ExpectedDate(const QDate& month, int firstDay, int w, int c)
{
    // For May 2024 with Sunday first, day 1 is a Wednesday, so offset is (3 - 7 + 7) % 7 = 3 and
    // the page starts on 28 April. For April 2024 with Monday first, offset is 0, so the page
    // starts a full week earlier, on 25 March, and day 1 stands in the second week row.
    const QDate first(month.year(), month.month(), 1);
    const int offset = (first.dayOfWeek() - firstDay + 7) % 7;
    const QDate pageStart = first.addDays(-offset - (offset == 0 ? 7 : 0));
    return pageStart.addDays(7 * w + c);
}

} // namespace

// QtTest runs the private slots in the order declared, initTestCase first. A slot ending in _data
// fills the table for the slot of the same name without the suffix, so the two must be renamed
// together.
class tst_CalendarModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldMapEveryCellToItsDateAndBack_data();
    void shouldMapEveryCellToItsDateAndBack();
    void shouldKeepTheModelContractWhileTheHeaderToggles();
    void shouldLeaveCellsOutsideTheRangeWithoutFlags();
    void shouldClampTheCurrentDateAndEmitEachTime();
    void shouldNameTheWeekdaysInTheHeaderRow();
    void shouldMapAnInvalidDateToDayOne();
    void shouldGiveEachRoleTheFormatsOverTheViewFont();
};

void tst_CalendarModel::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

void tst_CalendarModel::shouldMapEveryCellToItsDateAndBack_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("headerFormat");
    QTest::addColumn<bool>("otherDays");

    // February of a common year, of a leap year and of the century years 1900 (common) and 2000
    // (leap), and for each first day a month whose day 1 falls on it (column 0).
    const QList<QDate> februaries{QDate(2023, 2, 1), QDate(2024, 2, 1), QDate(1900, 2, 1), QDate(2000, 2, 1)};
    // The first days are deliberately not all at one end of Qt's numbering (Monday 1, Saturday 6,
    // Sunday 7), so the wrap-around in the offset is exercised. With five months, two header
    // formats and both settings for other days, this gives 3 * 5 * 2 * 2 = 60 rows.
    const QList<QPair<int, QDate>> firstDays{{Qt::Monday, QDate(2024, 4, 1)},
                                             {Qt::Sunday, QDate(2024, 9, 1)},
                                             {Qt::Saturday, QDate(2024, 6, 1)}};
    for (const auto& firstDay : firstDays) {
        QList<QDate> months = februaries;
        months << firstDay.second;
        for (const QDate& month : qAsConst(months)) {
            for (int header : {0, 1}) {
                for (bool otherDays : {true, false}) {
                    // The C locale keeps the row names the same whatever locale is in force, so a
                    // single row can be picked by name on the command line.
                    const QString name = QLocale::c().dayName(firstDay.first, QLocale::ShortFormat) + " first, "
                        + month.toString(QStringLiteral("yyyy-MM")) + ", header " + QString::number(header)
                        + (otherDays ? ", other days" : ", month only");
                    QTest::newRow(qPrintable(name)) << month << firstDay.first << header << otherDays;
                }
            }
        }
    }
}

void tst_CalendarModel::shouldMapEveryCellToItsDateAndBack()
{
    QFETCH(QDate, month);
    QFETCH(int, firstDay);
    QFETCH(int, headerFormat);
    QFETCH(bool, otherDays);

    // Given a page
    CCalendarModel model;
    ShowPage(model, month, firstDay, headerFormat, otherDays);
    const int firstRow = headerFormat == 0 ? 0 : 1;
    QCOMPARE(model.m_nFirstRow, firstRow);
    QCOMPARE(model.rowCount(), firstRow + kWeekRows);
    QCOMPARE(model.columnCount(), 7);

    // Then every week cell shows the counted date and maps back to itself
    for (int w = 0; w < kWeekRows; ++w) {
        for (int c = 0; c < 7; ++c) {
            const QDate expected = ExpectedDate(month, firstDay, w, c);
            // Comparing month numbers without the year is enough: a page spans 42 days and cannot
            // reach the same month of another year.
            const bool shown = otherDays || expected.month() == month.month();
            const QDate date = model.DateForCell(firstRow + w, c);
            QCOMPARE(date, shown ? expected : QDate());
            QCOMPARE(model.data(model.index(firstRow + w, c), Qt::DisplayRole).toString(),
                     shown ? QString::number(expected.day()) : QString());
            // Reset for each cell, so that a call which left the outputs untouched could not pass
            // with the cell found before it.
            int row = -1;
            int column = -1;
            // A hidden neighbour's day keeps its cell.
            model.CellForDate(expected, &row, &column);
            // A QPoint checks column and row together and prints both when they differ.
            QCOMPARE(QPoint(column, row), QPoint(c, firstRow + w));
        }
    }
    // And the header row, when there is one, maps to no date
    if (firstRow == 1) {
        for (int c = 0; c < 7; ++c)
            QCOMPARE(model.DateForCell(0, c), QDate());
    }
    // And dates off the page have no cell
    int row = 0;
    int column = 0;
    // The two dates tried are the nearest ones off the page: the day before its first cell, and
    // day 42 counted from that cell, which would open a seventh week row. The outputs start at 0,
    // so the first -1 pair has to be written by the call.
    model.CellForDate(ExpectedDate(month, firstDay, 0, 0).addDays(-1), &row, &column);
    QCOMPARE(QPoint(column, row), QPoint(-1, -1));
    model.CellForDate(ExpectedDate(month, firstDay, kWeekRows, 0), &row, &column);
    QCOMPARE(QPoint(column, row), QPoint(-1, -1));
}

void tst_CalendarModel::shouldKeepTheModelContractWhileTheHeaderToggles()
{
    CCalendarModel model;
    // The tester listens to the model's signals, so it must exist before the first header change.
    // In Fatal mode a broken row or index rule aborts the run at once instead of being counted as
    // one more failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    model.SetHorizontalHeaderFormat(0);
    QCOMPARE(model.rowCount(), 6);
    model.SetHorizontalHeaderFormat(1);
    QCOMPARE(model.rowCount(), 7);
    // Another kind keeps the header row, with empty texts.
    model.SetHorizontalHeaderFormat(5);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString());
    model.SetHorizontalHeaderFormat(0);
    QCOMPARE(model.rowCount(), 6);

    // A new model already has its header row. So the first 0 removes it, 1 inserts it, 5 leaves
    // the rows alone and the last 0 removes it again: one insertion and two removals.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(removed.count(), 2);
    // Only a header row and no week-number column can be added or removed.
    QVERIFY(!model.removeRows(0, 1));
    QVERIFY(!model.insertRows(0, 2));
    QVERIFY(!model.insertColumns(0, 2));
    QCOMPARE(model.rowCount(), 6);
}

void tst_CalendarModel::shouldLeaveCellsOutsideTheRangeWithoutFlags()
{
    CCalendarModel model;
    ShowPage(model, QDate(2024, 5, 1), Qt::Sunday, 1, true);
    // Both limits belong to the range. The days just outside, 9 and 21 May, lose all their flags,
    // while 10 and 20 May keep theirs.
    model.m_dateMinimum = QDate(2024, 5, 10);
    model.m_dateMaximum = QDate(2024, 5, 20);
    const auto flagsOf = [&model](const QDate& date) {
        int row = -1;
        int column = -1;
        model.CellForDate(date, &row, &column);
        return model.flags(model.index(row, column));
    };
    QCOMPARE(flagsOf(QDate(2024, 5, 9)), Qt::ItemFlags());
    QCOMPARE(flagsOf(QDate(2024, 5, 21)), Qt::ItemFlags());
    QVERIFY(flagsOf(QDate(2024, 5, 10)) & Qt::ItemIsEnabled);
    QVERIFY(flagsOf(QDate(2024, 5, 20)) & Qt::ItemIsSelectable);
    // The header row keeps the standard flags.
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEnabled);
}

void tst_CalendarModel::shouldClampTheCurrentDateAndEmitEachTime()
{
    CCalendarModel model;
    model.m_dateMaximum = QDate(2030, 1, 1);
    QSignalSpy changed(&model, &CCalendarModel::SignalDateChanged);

    // The first call stores 2030-01-01. The second asks for 2031-06-01 again, which differs from
    // the stored date, so it emits although the clamped result is the same. Asking for 2030-01-01
    // itself matches the stored date and stays silent.
    model.SetCurrentDate(QDate(2031, 6, 1));
    model.SetCurrentDate(QDate(2031, 6, 1));
    // The stored, clamped date is what the next call is compared with.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toDate(), QDate(2030, 1, 1));
    QCOMPARE(changed.at(1).at(1).toDate(), QDate(2030, 1, 1));
    QCOMPARE(model.m_dateCurrent, QDate(2030, 1, 1));
    model.SetCurrentDate(QDate(2030, 1, 1));
    QCOMPARE(changed.count(), 2);
}

void tst_CalendarModel::shouldNameTheWeekdaysInTheHeaderRow()
{
    CCalendarModel model;
    ShowPage(model, QDate(2024, 5, 1), Qt::Monday, 1, true);
    QStringList names;
    for (int c = 0; c < 7; ++c)
        names << model.data(model.index(0, c), Qt::DisplayRole).toString();
    // T and S each stand for two days, so only the whole list in order shows that the row starts
    // on Monday.
    QCOMPARE(names, QStringList({"M", "T", "W", "T", "F", "S", "S"}));
    QCOMPARE(model.data(model.index(3, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void tst_CalendarModel::shouldMapAnInvalidDateToDayOne()
{
    CCalendarModel model;
    ShowPage(model, QDate(2024, 5, 1), Qt::Sunday, 1, true);
    int row = -1;
    int column = -1;
    // An invalid date does not give the -1 pair that a date off the page gives. It lands on day 1,
    // here row 1, column 3, since row 0 is the header.
    model.CellForDate(QDate(), &row, &column);
    QCOMPARE(model.DateForCell(row, column), QDate(2024, 5, 1));
    // With the header row the valid rows are 0 to 6 and the columns 0 to 6, so 7 is the first
    // index past either end. Such cells give an invalid date.
    QCOMPARE(model.DateForCell(-1, 3), QDate());
    QCOMPARE(model.DateForCell(7, 3), QDate());
    QCOMPARE(model.DateForCell(3, 7), QDate());
}

void tst_CalendarModel::shouldGiveEachRoleTheFormatsOverTheViewFont()
{
    CCalendarModel model;
    QWidget view;
    view.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    model.m_pView = &view;
    ShowPage(model, QDate(2024, 5, 1), Qt::Sunday, 1, true);
    // Three formats are set up so that each leaves its own trace: underline from the header, bold
    // and yellow from Monday, italic, red and a tool tip from the single date. 13 May 2024 is a
    // Monday, so its cell has to merge the last two.
    QTextCharFormat header;
    header.setFontUnderline(true);
    model.m_headerFormat = header;
    QTextCharFormat monday;
    monday.setFontWeight(QFont::Bold);
    monday.setBackground(QColor(Qt::yellow));
    model.m_mapDayFormats.insert(Qt::Monday, monday);
    QTextCharFormat inspection;
    inspection.setFontItalic(true);
    inspection.setForeground(QColor(Qt::red));
    inspection.setToolTip(QStringLiteral("inspection"));
    model.m_mapDateFormats.insert(QDate(2024, 5, 13), inspection);
    auto cell = [&model](const QDate& date) {
        int row = -1;
        int column = -1;
        model.CellForDate(date, &row, &column);
        return model.index(row, column);
    };
    // The font is asked for again at each call, so the same index can be checked before and after
    // the view's font changes.
    auto font = [](const QModelIndex& index) { return index.data(Qt::FontRole).value<QFont>(); };
    // The view is not in the active window.
    const QPalette palette = view.palette();
    const QModelIndex inspected = cell(QDate(2024, 5, 13));
    const QModelIndex plain = cell(QDate(2024, 5, 15));
    const QModelIndex mondayHeader = model.index(0, inspected.column());

    QCOMPARE(font(inspected).family(), view.font().family());
    QCOMPARE(font(inspected).pointSize(), 11);
    QVERIFY(font(inspected).bold() && font(inspected).italic());
    // The date's format sets no background, so Monday's yellow has to show through the merge.
    QCOMPARE(inspected.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    QCOMPARE(inspected.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(inspected.data(Qt::ToolTipRole).toString(), QStringLiteral("inspection"));
    QVERIFY(!font(plain).bold() && !font(plain).italic() && !font(plain).underline());
    QCOMPARE(plain.data(Qt::BackgroundRole).value<QColor>(), palette.color(QPalette::Inactive, QPalette::Base));
    QCOMPARE(plain.data(Qt::ForegroundRole).value<QColor>(), palette.color(QPalette::Inactive, QPalette::Text));
    QCOMPARE(plain.data(Qt::ToolTipRole).toString(), QString());
    // The weekday's format goes over the header's.
    QVERIFY(font(mondayHeader).underline() && font(mondayHeader).bold());
    QCOMPARE(mondayHeader.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // 1 June stands on the May page as a neighbour's day, so its text takes the Disabled colour
    // instead of the Inactive one.
    QCOMPARE(cell(QDate(2024, 6, 1)).data(Qt::ForegroundRole).value<QColor>(),
             palette.color(QPalette::Disabled, QPalette::Text));

    // A new font of the view reaches every cell, the merged formats kept over it.
    view.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    // The view is a plain QWidget and the test makes no call on the model here, so the font has to
    // be read from the view when the cell is queried, not kept from an earlier query.
    QCOMPARE(font(plain).pointSize(), 14);
    QCOMPARE(font(inspected).pointSize(), 14);
    QVERIFY(font(inspected).bold() && font(inspected).italic());
    model.m_pView = nullptr;
    // Without a view there is no base font, and an unformatted cell falls back to the font of an
    // empty text format.
    QCOMPARE(font(plain), QTextCharFormat().font());
}

// QTEST_MAIN creates the QApplication that the QWidget in the last test needs. The moc file is
// included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_CalendarModel)
#include "tst_CalendarModel.moc"
