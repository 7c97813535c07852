/*
 * Builds the gallery page of date and time fields, range fields and calendar panels, filled with
 * values around the current day. Two callbacks given to CreateDirectionColumns fill the forms: one
 * for the fields and panels that fit a labelled row, one for the wide begin/end calendar. Both
 * blocks go into one content widget, which carries the calendars' style sheet and sits in a scroll
 * area. Because the dates come from the clock, the page looks different from day to day.
 */
#include "GalleryPages.h"

#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/DateEdit.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/RangeDateLineEdit.h"
#include "calendar/RangeDateTimeEdit.h"
#include "calendar/YearMonthDayDoubleCalendarEdit.h"
#include "calendar/YearMonthDayEdit.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

const QColor kRecordMark(61, 123, 224);
const QColor kAlarmMark(245, 62, 67);
// The red of the alarm mark at alpha 40 of 255, about 16 %, so that what lies beneath still shows
// through.
const QColor kRangeColor(245, 62, 67, 40);

// A month with recordings marked, an alarm day and a dragged range.
CCalendarWidget* CreateMarkedCalendar(QWidget* parent)
{
    auto* calendar = new CCalendarWidget(parent);
    // The fixed size shows four weeks; the gallery shows all six.
    calendar->setMinimumSize(232, 247);
    // The same size as the minimum, which pins the calendar at 232 x 247 whatever the layout
    // offers.
    calendar->setMaximumSize(232, 247);
    calendar->SetSelectionMode(CCalendarWidget::MultiSelection);
    // Read once, so that year and month come from the same day even if midnight passes meanwhile.
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // Days of the month, none above 27, so each exists in February too. The first is day 1, hence
    // day - 1: day 2 is one day after it.
    for (int day : {2, 3, 5, 8, 9, 12, 16, 21, 22, 27})
        calendar->SetDayMarkColor(first.addDays(day - 1), kRecordMark);
    // From here on the numbers are offsets from the first, not days: 13 is the 14th and 18 the
    // 19th, neither of them in the list above.
    calendar->SetDayMarkColor(first.addDays(13), kAlarmMark);
    calendar->SetDayBackgroundColor(first.addDays(18), QColor(0, 0, 0, 20));
    // Offsets again: the 10th to the 13th. The range takes in the 12th, which has a recording mark
    // as well, so both kinds of colour meet on one day.
    for (int day = 9; day <= 12; ++day)
        calendar->SetDayColor(first.addDays(day), kRangeColor);
    return calendar;
}

// The calendars' look comes from the host: a light grid and tight month and year buttons.
const char kCalendarSheet[] =
    "TalvoGUIToolkit--CCalendarWidget, TalvoGUIToolkit--CCalendarWidget QAbstractItemView {"
    " background-color: #ffffff; color: #333333; }"
    "QPushButton#m_pMonthButton, QPushButton#m_pYearButton { padding: 0; min-width: 0; }";

} // namespace

QWidget* CreateCalendarsPage()
{
    QWidget* columns = CreateDirectionColumns([](QFormLayout* form, QWidget* box) {
        form->addRow(QStringLiteral("Date and time field"), new CDateTimeEdit(QDateTime::currentDateTime(), box));
        form->addRow(QStringLiteral("Date field"), new CDateEdit(box));
        form->addRow(QStringLiteral("Day field"), new CYearMonthDayEdit(QDate::currentDate(), box));
        // One reading serves both ranges below, so their ends belong to the same instant.
        const QDateTime now = QDateTime::currentDateTime();
        auto* dayRange = new CRangeDateEdit(box);
        // Six days back up to today makes seven days, counting both ends.
        dayRange->SetDateRange(now.date().addDays(-6), now.date());
        form->addRow(QStringLiteral("Day range field"), dayRange);
        form->addRow(QStringLiteral("Whole-day range"), new CYearMonthDayDoubleCalendarEdit(box));
        auto* week = new CRangeDateLineEdit(box);
        week->FisrtInitRangeTime();
        form->addRow(QStringLiteral("Week field"), week);
        auto* timeRange = new CRangeDateTimeEdit(box);
        // The last hour: 3600 seconds back from now.
        timeRange->SetDateTimeRange(now.addSecs(-3600), now);
        form->addRow(QStringLiteral("Time range field"), timeRange);
        form->addRow(QStringLiteral("Month calendar"), CreateMarkedCalendar(box));
        auto* timePanel = new CCalendarTimeWidget(box);
        timePanel->SetDateTime(QDateTime::currentDateTime());
        form->addRow(QStringLiteral("Date and time"), timePanel);
        auto* weekPanel = new CCalendarDateWidget(box);
        weekPanel->SetFirstDayOfWeek(Qt::Monday);
        weekPanel->SetDateTime(QDateTime::currentDateTime());
        form->addRow(QStringLiteral("Week"), weekPanel);

    });
    // The begin/end calendar is wide: a row of its own, without a label.
    QWidget* ranges = CreateDirectionColumns([](QFormLayout* form, QWidget* box) {
        auto* range = new CBeginEndCalendarWidget(box, true);
        const QDateTime now = QDateTime::currentDateTime();
        range->SetDateTime(now.addDays(-3), now);
        form->addRow(range);
    });
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(columns);
    layout->addWidget(ranges);
    // Set on the common content, the sheet reaches the calendars of both blocks. Its selectors
    // write the class as TalvoGUIToolkit--CCalendarWidget because a Qt style sheet needs "--" in
    // place of the "::" of a namespace.
    content->setStyleSheet(QLatin1String(kCalendarSheet));
    auto* page = new QScrollArea;
    page->setWidgetResizable(true);
    // The scroll area takes ownership of the content. Qt wants the content's layout in place
    // before this call, so keep it after the layout is filled.
    page->setWidget(content);
    return page;
}
