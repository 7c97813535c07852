/*
 * Tests date range fields from the outside: a test pins the clock, creates a field, sets a range
 * by call or through the pop-up, then compares the text, the reported range and the signals. The
 * helpers above the test class show a field, find its calendar button, fill both halves of the
 * pop-up and confirm. Order matters throughout: the clock is pinned before the field is created,
 * and spies are attached after the set-up calls so that they count just the step under test. Week
 * fields get most of the data rows, because their result depends on the first day of the week and
 * on the time zone.
 */
#include "calendar/RangeDateEdit.h"
#include "calendar/RangeDateLineEdit.h"
#include "calendar/RangeDateTimeEdit.h"
#include "calendar/YearMonthDayDoubleCalendarEdit.h"

#include "Button/CommandButton.h"
#include "Widgets/ArbaricSetting.h"
#include "calendar/BeginEndCalendarTimePopup_p.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/CalendarNotice_p.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/TimeEdit.h"
#include "dialogs/InfoDlg.h"

#include "EnUsLocale.h"
#include "PlatformNoise.h"
#include "ScopedCalendarClock.h"
#include "ScopedTimeZone.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

const QDateTime kMidMay(QDate(2024, 5, 15), QTime(10, 30, 15));

// The field's calendar button: its one visible button.
QAbstractButton* CalendarButton(const QWidget& field)
{
    // Direct children only, so buttons nested inside the pop-up, itself found below the field,
    // cannot be returned. isVisible() also needs the field itself to be shown, so this is called
    // after ShownField().
    for (QAbstractButton* button : field.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

// Returns null when the window is not exposed in time. QVERIFY cannot be used here because it
// expands to a plain return, so each caller checks the pointer with QVERIFY before using it.
template <typename Field>
std::unique_ptr<Field> ShownField()
{
    auto field = std::make_unique<Field>();
    // The width matters to the right-to-left test, which compares the button's x with half of it,
    // 160.
    field->resize(320, 28);
    field->move(100, 100);
    field->show();
    if (!QTest::qWaitForWindowExposed(field.get()))
        return nullptr;
    return field;
}

// Fills both panels of an open pop-up but does not confirm. The panels are looked up by object
// name, so renaming those objects makes findChild return null and the next line crash.
void SelectRange(CBeginEndCalendarWidget* range, const QDateTime& begin, const QDateTime& end)
{
    auto* beginPanel = range->findChild<CCalendarTimeWidget*>(QStringLiteral("m_pBeginCalendarWidget"));
    auto* endPanel = range->findChild<CCalendarTimeWidget*>(QStringLiteral("m_pEndCalendarWidget"));
    beginPanel->GetCalendarWidget()->SetSelectedDate(begin.date());
    beginPanel->GetTimeEdit()->setTime(begin.time());
    endPanel->GetCalendarWidget()->SetSelectedDate(end.date());
    endPanel->GetTimeEdit()->setTime(end.time());
}

// Clicks the command button inside the bottom widget, which makes the field take the selection and
// closes the pop-up. Until then the field has reported nothing, as the log in
// shouldWidenDaysToWholeDays() shows.
void Confirm(CBeginEndCalendarWidget* range)
{
    QTest::mouseClick(range->findChild<QWidget*>(QStringLiteral("m_pTodayWidget"))->findChild<CCommandButton*>(),
                      Qt::LeftButton);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it supplies the rows for the slot of the same name without the suffix, which then runs
// once per row.
class tst_RangeFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldReportTodayWithoutText();
    void shouldWidenDaysToWholeDays();
    void shouldTakeTheWeekOfTheChosenDay_data();
    void shouldTakeTheWeekOfTheChosenDay();
    void shouldEndTheWeekOnADayWhoseMidnightIsSkipped_data();
    void shouldEndTheWeekOnADayWhoseMidnightIsSkipped();
    void shouldRefuseARangeOutOfTheLimits();
    void shouldKeepACustomText();
    void shouldCloseOnASecondButtonClick();
    void shouldPutTheButtonLeftRightToLeft();
};

void tst_RangeFields::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
}

// A field that was never given a range still reports one, today to today, while its text stays
// empty.
void tst_RangeFields::shouldReportTodayWithoutText()
{
    ScopedCalendarClock clock(kMidMay);
    CRangeDateEdit field;
    QDate begin;
    QDate end;
    field.GetDateRange(begin, end);
    QCOMPARE(begin, kMidMay.date());
    QCOMPARE(end, kMidMay.date());
    QCOMPARE(field.text(), QString());
    QVERIFY(field.isReadOnly());
    QSignalSpy changed(&field, &CRangeDateEdit::SignalDateChanged);

    // Setting the range the field already reports fills in the text but is no change, so the spy
    // stays at 0. Moving the end two days on, to 17 May, is the first real change.
    field.SetDateRange(begin, end);
    QCOMPARE(field.text(), QStringLiteral("2024/05/15-2024/05/15"));
    QCOMPARE(changed.count(), 0);
    field.SetDateRange(begin, end.addDays(2));
    QCOMPARE(changed.count(), 1);
}

// The pop-up hands over two midnights, yet the stored end must cover its whole day: 7 March 00:00
// goes in and 7 March 23:59:59 comes out.
void tst_RangeFields::shouldWidenDaysToWholeDays()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField<CYearMonthDayDoubleCalendarEdit>();
    QVERIFY(field);
    QStringList log;
    connect(field.get(), &CYearMonthDayDoubleCalendarEdit::SignalDateChanged, this,
            [&log](const QDate& b, const QDate& e) { log << b.toString(Qt::ISODate) + " " + e.toString(Qt::ISODate); });
    connect(field.get(), &CYearMonthDayDoubleCalendarEdit::SignalDateSelFinished, this,
            [&log] { log << QStringLiteral("finished"); });

    QTest::mouseClick(CalendarButton(*field), Qt::LeftButton);
    auto* popup = field->findChild<CBeginEndCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->height(), 297);
    SelectRange(popup, QDateTime(QDate(2024, 3, 5), QTime(0, 0)), QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    Confirm(popup);

    // One change carrying both dates, then the finish. Comparing the whole list also proves that
    // setting the begin and end panels one after the other sent no signal of its own.
    QCOMPARE(log, QStringList({"2024-03-05 2024-03-07", "finished"}));
    QDateTime begin;
    QDateTime end;
    field->GetDateRange(begin, end);
    QCOMPARE(begin, QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    QCOMPARE(end, QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59)));
    QCOMPARE(field->text(), QStringLiteral("2024/03/05-2024/03/07"));
    QVERIFY(!popup->isVisible());
}

void tst_RangeFields::shouldTakeTheWeekOfTheChosenDay_data()
{
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("first");

    for (const auto& day : QList<QPair<int, QByteArray>>{{Qt::Monday, "Monday"}, {Qt::Sunday, "Sunday"},
                                                         {Qt::Saturday, "Saturday"}}) {
        for (const QDate& date : {QDate(2024, 3, 7), QDate(2024, 12, 31), QDate(2024, 2, 29)}) {
            // Days since the week began. Qt counts Monday as 1 and Sunday as 7, and adding 7 keeps
            // the remainder from going negative. Thursday 7 March 2024 gives (4-1+7)%7 = 3 for a
            // Monday start, so the week begins on 4 March; a Sunday start gives 4 and 3 March, a
            // Saturday start 5 and 2 March.
            const int offset = (date.dayOfWeek() - day.first + 7) % 7;
            QTest::newRow((day.second + " first, " + date.toString(Qt::ISODate).toLatin1()).constData())
                << day.first << date << date.addDays(-offset);
        }
    }
}

// The dates cover a plain week, one that crosses into the next year and one that holds a leap day.
// With a Monday start, 31 December 2024 gives 30 December to 5 January 2025.
void tst_RangeFields::shouldTakeTheWeekOfTheChosenDay()
{
    QFETCH(int, firstDay);
    QFETCH(QDate, date);
    QFETCH(QDate, first);

    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField<CRangeDateLineEdit>();
    QVERIFY(field);
    field->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(firstDay));
    QSignalSpy changed(field.get(), &CRangeDateLineEdit::SignalDateChanged);

    // One date is enough here: the field widens it to the seven days around it and reports that as
    // a single change.
    field->SetDateRange(QDateTime(date, QTime(9, 0)));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), first);
    QCOMPARE(changed.at(0).at(1).toDate(), first.addDays(6));
    QCOMPARE(field->text(), first.toString("yyyy/MM/dd") + "-" + first.addDays(6).toString("yyyy/MM/dd"));

    // Opened, the pop-up shades the other six days of that week in the grid's own week.
    QTest::mouseClick(CalendarButton(*field), Qt::LeftButton);
    auto* popup = field->findChild<CCalendarDatePopup*>();
    QVERIFY(popup && popup->isVisible());
    CCalendarWidget* calendar = popup->GetCalendarWidget();
    QCOMPARE(int(calendar->GetFirstDayOfWeek()), firstDay);
    int shaded = 0;
    // The scan reaches 14 days to either side, well past the week, so shading that spills into a
    // neighbouring week is caught too. Six hits, each inside the week and none on the chosen day,
    // can only be the other six days.
    for (QDate day = date.addDays(-14); day <= date.addDays(14); day = day.addDays(1)) {
        if (calendar->GetDayColorByTickType(day).isValid()) {
            ++shaded;
            QVERIFY(day >= first && day <= first.addDays(6) && day != date);
        }
    }
    QCOMPARE(shaded, 6);
}

void tst_RangeFields::shouldEndTheWeekOnADayWhoseMidnightIsSkipped_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QTime>("firstInstant");

    // The control row: midnight exists here, so the first instant is 00:00. In the other rows the
    // clocks jump from 00:00 to 01:00 on the last day of the week, which makes 01:00 that day's
    // first instant.
    QTest::newRow("UTC") << QByteArray("UTC") << int(Qt::Monday) << QDate(2024, 5, 19) << QTime(0, 0);
    QTest::newRow("Cairo") << QByteArray("Africa/Cairo") << int(Qt::Saturday) << QDate(2024, 4, 26) << QTime(1, 0);
    QTest::newRow("Santiago") << QByteArray("America/Santiago") << int(Qt::Monday) << QDate(2024, 9, 8) << QTime(1, 0);
    QTest::newRow("Havana") << QByteArray("America/Havana") << int(Qt::Monday) << QDate(2024, 3, 10) << QTime(1, 0);
}

void tst_RangeFields::shouldEndTheWeekOnADayWhoseMidnightIsSkipped()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, firstDay);
    QFETCH(QDate, last);
    QFETCH(QTime, firstInstant);
    // Set before any QDateTime below is built, since those are in local time and are resolved in
    // the zone then in force.
    ScopedTimeZone timeZone(zone);
    ScopedCalendarClock clock(QDateTime(last, QTime(9, 0)));
    auto field = ShownField<CRangeDateLineEdit>();
    QVERIFY(field);
    field->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(firstDay));
    QDateTime begin;
    QDateTime end;

    // The week before, the week of the day, and the week after: each ends at its last day's first instant.
    for (int week : {-1, 0, 1}) {
        const QDate lastDay = last.addDays(7 * week);
        // Three days before the last day is the middle of the week, so the field has to work out
        // both ends itself. For Cairo in week 0, Tuesday 23 April 09:00 gives a begin of 20 April
        // 09:00 and an end of 26 April 01:00.
        field->SetDateRange(QDateTime(lastDay.addDays(-3), QTime(9, 0)));
        field->GetDateRange(begin, end);
        // The begin keeps the time of day that was passed in, while the end does not.
        QCOMPARE(begin, QDateTime(lastDay.addDays(-6), QTime(9, 0)));
        QCOMPARE(end, QDateTime(lastDay, week == 0 ? firstInstant : QTime(0, 0)));
    }
}

void tst_RangeFields::shouldRefuseARangeOutOfTheLimits()
{
    ScopedCalendarClock clock(kMidMay);
    QStringList notices;
    SetCalendarNoticeSink([&notices](const struInfoTipsData& tip) { notices << tip.strText; });
    auto field = ShownField<CRangeDateTimeEdit>();
    QVERIFY(field);
    QDateTime min(QDate(2024, 1, 1), QTime(0, 0));
    QDateTime max(QDate(2024, 12, 31), QTime(23, 59, 59));
    field->SetMinMaxTime(min, max);
    // A valid range to fall back on, set before the spies exist so that it is not counted.
    field->SetDateTimeRange(QDateTime(QDate(2024, 2, 1), QTime(8, 0)), QDateTime(QDate(2024, 2, 2), QTime(8, 0)));
    const QString text = field->text();
    QSignalSpy changed(field.get(), &CRangeDateTimeEdit::SignalDateTimeChanged);
    QSignalSpy finished(field.get(), &CRangeDateTimeEdit::SignalDateSelFinished);

    field->ShowCalendar();
    auto* popup = field->findChild<CBeginEndCalendarTimePopup*>();
    // Only the begin breaks the limits: 31 December 2023 lies before the minimum of 1 January
    // 2024, while the end is inside. One bad end is enough to refuse the whole range.
    SelectRange(popup, QDateTime(QDate(2023, 12, 31), QTime(10, 0)), QDateTime(QDate(2024, 1, 2), QTime(10, 0)));
    Confirm(popup);

    QCOMPARE(notices, QStringList({"Selected Time Out of Range."}));
    QCOMPARE(field->text(), text);
    QCOMPARE(changed.count(), 0);
    // A refused range still finishes the selection and closes the pop-up. What is left out is the
    // change signal, and the field keeps its text and its range.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!popup->isVisible());
    QDateTime begin;
    QDateTime end;
    field->GetDateTimeRange(begin, end);
    QCOMPARE(begin, QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
    SetCalendarNoticeSink({});

    // Set from outside: the text only, or a signal of its own for a new range.
    QSignalSpy notByCalendar(field.get(), &CRangeDateTimeEdit::SignalSetDateTimeNotByCalendar);
    // begin and end still hold the range just read back from the field, so this call changes
    // nothing. The next one moves the end by a day.
    field->SetDateTimeRangeShow(begin, end);
    QCOMPARE(notByCalendar.count(), 0);
    field->SetDateTimeRangeShow(begin, end.addDays(1));
    QCOMPARE(notByCalendar.count(), 1);
}

void tst_RangeFields::shouldKeepACustomText()
{
    ScopedCalendarClock clock(kMidMay);
    CRangeDateLineEdit field;
    field.SetDateRange(kMidMay);
    field.SetCustom(QStringLiteral("This week"));
    // The custom text hides the new range but does not block it. Once the custom text is cleared,
    // the field shows the week of 29 May, the later date, and not the week of 15 May. That week
    // runs from Sunday to Saturday, as no first day was set.
    field.SetDateRange(kMidMay.addDays(14));
    QCOMPARE(field.text(), QStringLiteral("This week"));
    field.SetCustom(QString());
    QCOMPARE(field.text(), QStringLiteral("2024/05/26-2024/06/01"));
}

void tst_RangeFields::shouldCloseOnASecondButtonClick()
{
    ScopedCalendarClock clock(kMidMay);
    auto field = ShownField<CRangeDateEdit>();
    QVERIFY(field);
    QTest::mouseClick(CalendarButton(*field), Qt::LeftButton);
    auto* popup = field->findChild<CBeginEndCalendarTimePopup*>();
    QVERIFY(popup && popup->isVisible());
    // Called by name through the meta-object, which returns false if there is no such slot. Within
    // one thread the call is direct, so the pop-up is already hidden on the next line.
    QVERIFY(QMetaObject::invokeMethod(field.get(), "OnShowCalendar"));
    QVERIFY(!popup->isVisible());
}

void tst_RangeFields::shouldPutTheButtonLeftRightToLeft()
{
    auto& direction = CUiSingleton<ArbaricSetting>::Instance();
    direction.SetReadDirection(ArbaricSetting::RightToLeft);
    // A failed check returns from the test early, and the guard restores both directions even
    // then. It is declared before the field, so the field is destroyed first, while the layout is
    // still right to left.
    const auto restore = qScopeGuard([&direction] {
        direction.SetReadDirection(ArbaricSetting::LeftToRight);
        qApp->setLayoutDirection(Qt::LeftToRight);
    });
    qApp->setLayoutDirection(Qt::RightToLeft);
    auto field = ShownField<CRangeDateTimeEdit>();
    QVERIFY(field);
    QVERIFY(CalendarButton(*field)->x() < field->width() / 2);
}

// The class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_RangeFields)
#include "tst_RangeFields.moc"
