/*
 * Lets the user pick a begin and an end in two side-by-side calendar columns over a shared bar
 * with the range label, Today and Confirm. The nested form class builds the widgets, and Init then
 * hides the parts not used and wires the signals. A change in either column makes the code read
 * both columns again and refresh the label and the shading. Confirm checks the two values for the
 * mode in force, then either emits a change signal or shows a notice. The mode comes from the
 * calendar flags through EffectiveFlag, which also selects the label's format.
 */
#include "calendar/BeginEndCalendarWidget.h"

#include "Button/CommandButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarMonthWidget.h"
#include "calendar/CalendarNotice_p.h"
#include "calendar/CalendarPickers_p.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarWidget.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/TimeEdit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTimeEdit>
#include <QtWidgets/QToolButton>

namespace TalvoGUIToolkit {

namespace Ui {

// Holds pointers to the form's widgets and layouts without owning them; Qt's parent-child tree
// does. The object names given here are part of the behaviour, because the style sheets select by
// them.
class CBeginEndCalendarWidgetClassUi
{
public:
    // One column's widgets, begin or end.
    struct Column
    {
        QGridLayout* grid = nullptr;
        QWidget* header = nullptr;
        QHBoxLayout* headerLayout = nullptr;
        QLabel* title = nullptr;
        QToolButton* prevMonth = nullptr;
        QLabel* monthLabel = nullptr;
        QToolButton* nextMonth = nullptr;
        CCalendarMonthWidget* monthTable = nullptr;
        QFrame* timeBgFrame = nullptr;
        CCalendarTimeWidget* calendar = nullptr;
        QWidget* timeWidget = nullptr;
        QHBoxLayout* timeLayout = nullptr;
        QLabel* timeLabel = nullptr;
        QTimeEdit* timeEdit = nullptr;
    };

    void setupUi(QWidget* widget)
    {
        // The style sheet below selects by this very name, so the white background is lost if the
        // widget is renamed.
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("CBeginEndCalendarWidgetClassUi"));
        widget->resize(502, 343);
        widget->setStyleSheet(
            QStringLiteral("#CBeginEndCalendarWidgetClassUi\n{\nbackground-color: rgb(255, 255, 255);\n\n}"));
        gridLayout_4 = new QGridLayout(widget);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        gridLayout_4->setSpacing(0);
        gridLayout_4->setContentsMargins(0, 0, 0, 0);
        // Created without a parent; adding it to the outer grid further down hands over its
        // ownership, as happens with the column grids added to it.
        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
        gridLayout_3->setSpacing(0);

        begin = BuildColumn(widget, "", "Begin", 30);
        begin.monthTable->setStyleSheet(
            QStringLiteral("#m_pBeginMonthTableWidget\n{\n\tborder: 1px solid #d2d2d2;\n\tborder-right:none;\n}"));
        begin.calendar->setStyleSheet(
            QStringLiteral("#m_pBeginCalendarWidget\n{\n\tborder: 1px solid #d2d2d2;\n\tborder-right:none;\n}"));
        // The begin column leaves out its right border and the end column draws a full one, so the
        // seam between them is a single line.
        begin.timeWidget->setStyleSheet(QStringLiteral("#m_pBeginTimeWidget\n{\n\tborder: 1px solid #d1d1d1;\n"
                                                       "\tborder-right:none;\n\tborder-bottom:none;\n"
                                                       "\tbackground-color: #fafafa;\n}"));
        end = BuildColumn(widget, "_2", "End", 20);
        end.timeWidget->setStyleSheet(QStringLiteral(
            "#m_pEndTimeWidget\n{\n\tborder: 1px solid #d1d1d1;\n\tbackground-color: #fafafa;\n}"));
        gridLayout_3->addLayout(begin.grid, 0, 0);
        gridLayout_3->addLayout(end.grid, 0, 1);

        m_pTodayWidget = new QWidget(widget);
        m_pTodayWidget->setObjectName(QStringLiteral("m_pTodayWidget"));
        m_pTodayWidget->setFixedHeight(48);
        m_pTodayWidget->setStyleSheet(QStringLiteral("#m_pTodayWidget\n{\n\tborder: 1px solid #d1d1d1;\n"
                                                     "\tborder-top:none;\n\tbackground-color: #fafafa;;\n}\n"));
        horizontalLayout_5 = new QHBoxLayout(m_pTodayWidget);
        horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
        horizontalLayout_5->setSpacing(4);
        horizontalLayout_5->setContentsMargins(11, 0, 8, 0);
        m_pLabelToday = new QLabel(m_pTodayWidget);
        m_pLabelToday->setObjectName(QStringLiteral("m_pLabelToday"));
        m_pLabelToday->setMinimumHeight(32);
        horizontalLayout_5->addWidget(m_pLabelToday);
        m_pCurTimeBtn = new CPushButton(m_pTodayWidget);
        m_pCurTimeBtn->setObjectName(QStringLiteral("m_pCurTimeBtn"));
        m_pCurTimeBtn->setFixedSize(80, 28);
        horizontalLayout_5->addWidget(m_pCurTimeBtn);
        m_pConfirmBtn = new CCommandButton(m_pTodayWidget);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setFixedSize(80, 28);
        horizontalLayout_5->addWidget(m_pConfirmBtn);
        // Row 1, column 0, spanning one row and two columns, so the bar lies under both calendars.
        gridLayout_3->addWidget(m_pTodayWidget, 1, 0, 1, 2);
        gridLayout_4->addLayout(gridLayout_3, 0, 0);

        retranslateUi(widget);
        // Matches slots to children by object name, so it has to run after every child has been
        // created and named.
        QMetaObject::connectSlotsByName(widget);
    }

    // Besides setting the translated texts, this blanks the month labels and the range label.
    // Calling it again later means those have to be filled in again, for instance through
    // SetDateTime.
    void retranslateUi(QWidget*)
    {
        const char* context = "CBeginEndCalendarWidgetClassUi";
        begin.title->setText(QCoreApplication::translate(context, "Begin"));
        end.title->setText(QCoreApplication::translate(context, "End"));
        begin.timeLabel->setText(QCoreApplication::translate(context, "Start"));
        end.timeLabel->setText(QCoreApplication::translate(context, "End"));
        for (Column* column : {&begin, &end}) {
            column->prevMonth->setText(QString());
            column->nextMonth->setText(QString());
            column->monthLabel->setText(QString());
        }
        m_pLabelToday->setText(QString());
        m_pCurTimeBtn->setText(QCoreApplication::translate(context, "Today"));
        m_pConfirmBtn->setText(QCoreApplication::translate(context, "Confirm"));
    }

    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    Column begin;
    Column end;
    QWidget* m_pTodayWidget = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLabel* m_pLabelToday = nullptr;
    CPushButton* m_pCurTimeBtn = nullptr;
    CCommandButton* m_pConfirmBtn = nullptr;

private:
    // side is "Begin" or "End"; suffix numbers the title label as the form does.
    static Column BuildColumn(QWidget* widget, const char* suffix, const char* side, int timeSpacing)
    {
        // The side goes into the object names: "Begin" gives m_pBeginHeader and m_pPrevMonthBegin.
        // The style sheets in setupUi spell these names out, so both places must change together.
        const QString s = QLatin1String(side);
        const bool isBegin = s == QLatin1String("Begin");
        Column c;
        // Rows from top to bottom: month header, month table, time frame, calendar panel, time
        // row.
        c.grid = new QGridLayout();
        c.grid->setObjectName(isBegin ? QStringLiteral("gridLayout") : QStringLiteral("gridLayout_2"));
        c.grid->setSpacing(0);
        c.grid->setContentsMargins(0, 0, 0, 0);
        c.header = new QWidget(widget);
        c.header->setObjectName("m_p" + s + "Header");
        c.header->setFixedHeight(30);
        c.headerLayout = new QHBoxLayout(c.header);
        c.headerLayout->setObjectName(isBegin ? QStringLiteral("horizontalLayout") : QStringLiteral("horizontalLayout_3"));
        c.headerLayout->setSpacing(6);
        c.headerLayout->setContentsMargins(1, 1, 2, 1);
        c.title = new QLabel(c.header);
        c.title->setObjectName(QStringLiteral("label") + QLatin1String(suffix));
        c.title->setFixedWidth(50);
        c.title->setMinimumHeight(30);
        c.headerLayout->addWidget(c.title);
        c.prevMonth = new QToolButton(c.header);
        c.prevMonth->setObjectName("m_pPrevMonth" + s);
        c.prevMonth->setFixedSize(24, 24);
        c.headerLayout->addWidget(c.prevMonth);
        c.monthLabel = new QLabel(c.header);
        c.monthLabel->setObjectName("m_pMonthLabel" + s);
        c.headerLayout->addWidget(c.monthLabel);
        c.nextMonth = new QToolButton(c.header);
        c.nextMonth->setObjectName("m_pNextMonth" + s);
        c.nextMonth->setFixedSize(24, 24);
        c.headerLayout->addWidget(c.nextMonth);
        c.grid->addWidget(c.header, 0, 0);

        c.monthTable = new CCalendarMonthWidget(widget);
        c.monthTable->setObjectName("m_p" + s + "MonthTableWidget");
        c.monthTable->setMinimumHeight(75);
        c.grid->addWidget(c.monthTable, 1, 0);
        c.timeBgFrame = new QFrame(widget);
        c.timeBgFrame->setObjectName("m_p" + s + "TimeBgFrame");
        c.timeBgFrame->setFrameShape(QFrame::StyledPanel);
        c.timeBgFrame->setFrameShadow(QFrame::Raised);
        // A maximum height of 0 keeps the frame from taking up room; its position still serves as
        // the reference when a time picker is placed.
        c.timeBgFrame->setMaximumHeight(0);
        c.grid->addWidget(c.timeBgFrame, 2, 0);
        c.calendar = new CCalendarTimeWidget(widget, Qt::WindowFlags());
        c.calendar->setObjectName("m_p" + s + "CalendarWidget");
        c.grid->addWidget(c.calendar, 3, 0);
        c.timeWidget = new QWidget(widget);
        c.timeWidget->setObjectName("m_p" + s + "TimeWidget");
        c.timeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        c.timeLayout = new QHBoxLayout(c.timeWidget);
        c.timeLayout->setObjectName(isBegin ? QStringLiteral("horizontalLayout_2") : QStringLiteral("horizontalLayout_4"));
        c.timeLayout->setSpacing(timeSpacing);
        c.timeLayout->setContentsMargins(29, 0, 29, 0);
        c.timeLabel = new QLabel(c.timeWidget);
        c.timeLabel->setObjectName("m_p" + s + "TimeLabel");
        c.timeLabel->setMinimumHeight(30);
        c.timeLabel->setLayoutDirection(Qt::LeftToRight);
        c.timeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        c.timeLayout->addWidget(c.timeLabel);
        c.timeEdit = new QTimeEdit(c.timeWidget);
        c.timeEdit->setObjectName("m_p" + s + "TimeEdit");
        c.timeEdit->setMinimumSize(106, 28);
        c.timeLayout->addWidget(c.timeEdit);
        c.grid->addWidget(c.timeWidget, 4, 0);
        return c;
    }
};

} // namespace Ui

namespace {

// Black with an alpha of 20 out of 255, about 8 percent, so the days under the shading stay
// readable.
const QColor kRangeColor(0, 0, 0, 20);
constexpr int kPanelsPerRow = 2;
constexpr int kPanelBarMargin = 23;

// The value 0, meaning that no mode is set, matches no case and yields an empty string, which
// SetTodayLabel takes as a sign to leave the label alone.
QString FormatOf(CBeginEndCalendarWidget::CalendarFlag flag)
{
    switch (flag) {
    case CBeginEndCalendarWidget::CalendarDateTime:
        return QStringLiteral("yyyy/MM/dd hh:mm:ss");
    case CBeginEndCalendarWidget::CalendarDate:
        return QStringLiteral("yyyy/MM/dd");
    case CBeginEndCalendarWidget::CalendarMonth:
        return QStringLiteral("yyyy/MM");
    }
    return QString();
}

} // namespace

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Init must come first, since it creates the form that the rest of the class reaches through
    // m_pUi.
    Init();
    SetCalendarFlag(CalendarDate);
}

CBeginEndCalendarWidget::CBeginEndCalendarWidget(QWidget* parent, bool dateTime, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Init();
    SetCalendarFlag(dateTime ? CalendarDateTime : CalendarDate);
}

CBeginEndCalendarWidget::~CBeginEndCalendarWidget()
{
    // Frees just the struct of pointers; the widgets it names are children of this one and are
    // deleted by QWidget's destructor.
    delete m_pUi;
}

void CBeginEndCalendarWidget::SetCalendarFlag(CalendarFlags flags)
{
    if (flags == m_calendarFlags)
        return;
    m_calendarFlags = flags;
    UpdateVisible();
}

// Selects the dates in the calendars and the month tables, so both are ready whichever mode is in
// force. The stored pair is the baseline for Confirm, which stays silent in the date and month
// modes when the selection still equals it.
void CBeginEndCalendarWidget::SetDate(const QDate& begin, const QDate& end)
{
    m_beginDate = begin;
    m_pUi->begin.calendar->GetCalendarWidget()->SetSelectedDate(begin);
    m_pUi->begin.monthLabel->setText(begin.toString(QStringLiteral("yyyy.MM")));
    m_pUi->begin.monthTable->SetSelectedDate(begin);
    m_endDate = end;
    m_pUi->end.calendar->GetCalendarWidget()->SetSelectedDate(end);
    m_pUi->end.monthTable->SetSelectedDate(end);
    m_pUi->end.monthLabel->setText(end.toString(QStringLiteral("yyyy.MM")));
}

void CBeginEndCalendarWidget::SetDateTime(const QDateTime& begin, const QDateTime& end)
{
    SetDate(begin.date(), end.date());
    // Written from the arguments, which works in every mode that has a format. In the date-time
    // mode a setTime below that changes a field triggers another rewrite from the widgets; the
    // label may briefly pair the new begin with the old end time, and the second setTime settles
    // it.
    SetTodayLabel(begin, end);
    m_beginTime = begin.time();
    m_pUi->begin.calendar->GetTimeEdit()->setTime(m_beginTime);
    m_endTime = end.time();
    m_pUi->end.calendar->GetTimeEdit()->setTime(m_endTime);
}

// Both calendars get the same bounds and neither limits the other, so a begin after the end can be
// selected; Confirm is where that is rejected.
void CBeginEndCalendarWidget::SetDateRange(const QDate& min, const QDate& max)
{
    m_pUi->begin.calendar->GetCalendarWidget()->SetDateRange(min, max);
    m_pUi->end.calendar->GetCalendarWidget()->SetDateRange(min, max);
}

void CBeginEndCalendarWidget::SetDateTimeRange(const QDateTime& min, const QDateTime& max)
{
    // The times are dropped: a minimum of 2024/05/01 18:00 passes on 2024/05/01 alone.
    SetDateRange(min.date(), max.date());
}

void CBeginEndCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pUi->begin.calendar->GetCalendarWidget()->SetFirstDayOfWeek(day);
    m_pUi->end.calendar->GetCalendarWidget()->SetFirstDayOfWeek(day);
}

// Uses the plain date format whatever the flags are, because Init calls it before the constructor
// has set the mode.
void CBeginEndCalendarWidget::ResetTodayDate()
{
    const QString today = CCalendarClock::Today().toString(QStringLiteral("yyyy/MM/dd"));
    m_pUi->m_pLabelToday->setText(today + QLatin1Char('-') + today);
}

void CBeginEndCalendarWidget::SetTimeWidgetHide()
{
    m_pUi->begin.calendar->SetBottomFrameHide();
    m_pUi->end.calendar->SetBottomFrameHide();
}

void CBeginEndCalendarWidget::SetAlignRightPopUp()
{
}

void CBeginEndCalendarWidget::mousePressEvent(QMouseEvent* event)
{
    // A press that reaches the widget itself closes the time pickers and removes the range shading
    // from both calendars; the next date change or the Today button brings the shading back.
    OnHidePopupTimeWnd();
    m_pUi->begin.calendar->GetCalendarWidget()->ClearAllDayColor();
    m_pUi->end.calendar->GetCalendarWidget()->ClearAllDayColor();
    QWidget::mousePressEvent(event);
}

void CBeginEndCalendarWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    OnHidePopupTimeWnd();
}

// Opens the picker for the section under edit in the time field that sent the signal. The other
// column's pickers are hidden first, then the other picker of the same column, so one picker at
// most stays open.
void CBeginEndCalendarWidget::OnClickedTimeEdit()
{
    // The column is found through sender(), so a direct call, or a signal from another object,
    // ends in the return below.
    const bool isBegin = sender() == m_pUi->begin.calendar->GetTimeEdit();
    if (!isBegin && sender() != m_pUi->end.calendar->GetTimeEdit())
        return;
    if (isBegin)
        CalendarPickers::HidePickers({m_pEndHourPopup, m_pEndMinutePopup});
    else
        CalendarPickers::HidePickers({m_pBeginHourPopup, m_pBeginMinutePopup});
    Ui::CBeginEndCalendarWidgetClassUi::Column& column = isBegin ? m_pUi->begin : m_pUi->end;
    CTimeEdit* timeEdit = column.calendar->GetTimeEdit();
    // References to the member pointers, so that a picker created below is stored in the member
    // for its column.
    CHourTimeEditPopup*& hours = isBegin ? m_pBeginHourPopup : m_pEndHourPopup;
    CMinuteTimeEditPopup*& minutes = isBegin ? m_pBeginMinutePopup : m_pEndMinutePopup;
    // Above the time field, right-aligned with it.
    const auto place = [&column, timeEdit](QWidget* picker) {
        const QRect field = timeEdit->geometry();
        picker->move(column.timeBgFrame->mapToParent(field.topRight() - QPoint(picker->width(), picker->height())));
    };
    const QDateTimeEdit::Section section = timeEdit->currentSection();
    if (section == QDateTimeEdit::HourSection) {
        CalendarPickers::HidePickers({minutes});
        // Created on first use and placed then; later clicks reuse the picker where it is. The
        // connection is made here as well, which keeps it from being doubled.
        if (!hours) {
            hours = new CHourTimeEditPopup(this);
            place(hours);
            connect(hours, &CHourTimeEditPopup::SignalTimeChanged, timeEdit, &CTimeEdit::OnChangeTime);
        }
        // The number has no leading zero: nine o'clock is passed as "9", not "09".
        hours->SetCurrentText(QString::number(timeEdit->time().hour()));
        hours->show();
    } else if (section == QDateTimeEdit::MinuteSection || section == QDateTimeEdit::SecondSection) {
        CalendarPickers::HidePickers({hours});
        if (!minutes) {
            minutes = new CMinuteTimeEditPopup(this);
            place(minutes);
            connect(minutes, &CMinuteTimeEditPopup::SignalTimeChanged, timeEdit, &CTimeEdit::OnChangeTime);
        }
        const QTime time = timeEdit->time();
        // One picker serves both sections and differs in its starting text: for 10:05:30 it is "5"
        // in the minute section and "30" in the second section.
        minutes->SetCurrentText(
            QString::number(section == QDateTimeEdit::MinuteSection ? time.minute() : time.second()));
        minutes->show();
    } else {
        // With any other section, or none, there is nothing to pick, so all four pickers are
        // closed.
        OnHidePopupTimeWnd();
    }
}

void CBeginEndCalendarWidget::OnHidePopupTimeWnd()
{
    // Pickers are created on demand, so some of these pointers can still be null.
    CalendarPickers::HidePickers({m_pBeginHourPopup, m_pEndHourPopup, m_pBeginMinutePopup, m_pEndMinutePopup});
}

// Collects the reason for a rejection in message; when it stays empty, a signal was emitted or
// there was nothing to do. The date-time mode refuses equal values, while the date and month modes
// accept a begin and end on the same day. With no mode set the click has no effect here.
void CBeginEndCalendarWidget::OnClickedConfirmBtn()
{
    const CalendarFlag flag = EffectiveFlag();
    QString message;
    if (flag == CalendarDateTime) {
        const QDateTime begin = CurrentBegin();
        const QDateTime end = CurrentEnd();
        if (!IsRepresentableDateTime(begin) || !IsRepresentableDateTime(end))
            message = tr("The time is invailed.");
        else if (begin == end)
            message = tr("The start time should not be equal with the end time.");
        else if (begin > end)
            message = tr("The start time should be earlier than the end time.");
        else
            emit SignalDateTimeChanged(begin, end);
    } else if (flag == CalendarDate || flag == CalendarMonth) {
        QDate begin;
        QDate end;
        if (flag == CalendarDate) {
            begin = m_pUi->begin.calendar->GetCalendarWidget()->GetSelectedDate();
            end = m_pUi->end.calendar->GetCalendarWidget()->GetSelectedDate();
        } else {
            begin = m_pUi->begin.monthTable->GetSelectedDate();
            const QDate endMonth = m_pUi->end.monthTable->GetSelectedDate();
            // The end month counts in full, so its date moves to the last day: a selection of
            // 2024/02/10 becomes 2024/02/29. It is written back to the table, and since paging
            // keeps the day, a later shift to March gives 03/29, which the next Confirm turns into
            // 03/31.
            end = endMonth.isValid() ? QDate(endMonth.year(), endMonth.month(), endMonth.daysInMonth()) : QDate();
            m_pUi->end.monthTable->SetSelectedDate(end);
        }
        // Validity is tested before the comparisons. The unchanged test uses the dates from the
        // last SetDate, which Confirm does not update, so confirming the same new range twice
        // emits the signal twice.
        if (!begin.isValid() || !end.isValid())
            message = tr("The time is invailed.");
        else if (begin == m_beginDate && end == m_endDate)
            return;
        else if (begin > end)
            message = tr("The start time should be earlier than the end time.");
        else
            emit SignalDateChanged(begin, end);
    }
    if (!message.isEmpty())
        ShowCalendarNotice(this, message);
}

void CBeginEndCalendarWidget::OnPrevMonthClicked()
{
    ShiftMonth(-1);
}

void CBeginEndCalendarWidget::OnNextMonthClicked()
{
    ShiftMonth(1);
}

// Selects the whole of today in both columns and refreshes label and shading. The last second of
// the day as end keeps begin before end, so Confirm accepts the pair in the date-time mode.
void CBeginEndCalendarWidget::OnClickedCurTimeBtn()
{
    const QDate today = CCalendarClock::Today();
    // startOfDay gives the first valid moment of the day, which is later than 00:00 where a clock
    // change skips midnight.
    const QDateTime begin = today.startOfDay();
    const QDateTime end(today, QTime(23, 59, 59));
    m_pUi->begin.calendar->SetDateTime(begin);
    m_pUi->end.calendar->SetDateTime(end);
    SetTodayLabel(begin, end);
    m_pUi->begin.calendar->SetBeginCalendarRangeColor(begin, end, kRangeColor);
    m_pUi->end.calendar->SetEndCalendarRangeColor(begin, end, kRangeColor);
}

void CBeginEndCalendarWidget::OnBeginDatatimeChanged(const QDateTime&)
{
    // The signal's own value is ignored, because the label and the shading need both ends and read
    // them again from the widgets.
    ShowCurrentRange();
}

void CBeginEndCalendarWidget::OnEndDatatimeChanged(const QDateTime&)
{
    ShowCurrentRange();
}

void CBeginEndCalendarWidget::OnBeginTimeEditChanged(QTime)
{
    // The time appears in the label in the date-time mode alone, so in other modes there is
    // nothing to refresh. The shading is left as it is.
    if (EffectiveFlag() == CalendarDateTime)
        SetTodayLabel(CurrentBegin(), CurrentEnd());
}

void CBeginEndCalendarWidget::OnEndTimeEditChanged(QTime)
{
    if (EffectiveFlag() == CalendarDateTime)
        SetTodayLabel(CurrentBegin(), CurrentEnd());
}

// Builds the form, wires it and strips it down to the two calendar panels and the bar. The
// constructors set the mode afterwards.
void CBeginEndCalendarWidget::Init()
{
    delete m_pUi;
    m_pUi = new Ui::CBeginEndCalendarWidgetClassUi;
    m_pUi->setupUi(this);
    // Two panels side by side: a panel 251 wide fixes the whole widget at 502.
    setFixedWidth(kPanelsPerRow * m_pUi->begin.calendar->width());

    // Qt calls slots in the order they were connected, so the selection is checked and reported
    // before SignalClickedConfirmBtn goes out. A listener that closes the widget on that signal
    // relies on this order. The signal is also sent when the selection was rejected.
    connect(m_pUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::OnClickedConfirmBtn);
    connect(m_pUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::SignalClickedConfirmBtn);
    connect(m_pUi->m_pCurTimeBtn, &QPushButton::clicked, this, &CBeginEndCalendarWidget::OnClickedCurTimeBtn);
    for (Ui::CBeginEndCalendarWidgetClassUi::Column* column : {&m_pUi->begin, &m_pUi->end}) {
        connect(column->prevMonth, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::OnPrevMonthClicked);
        connect(column->nextMonth, &QAbstractButton::clicked, this, &CBeginEndCalendarWidget::OnNextMonthClicked);
    }
    connect(m_pUi->begin.calendar, &CCalendarTimeWidget::SignalDatetimeChange, this,
            &CBeginEndCalendarWidget::OnBeginDatatimeChanged);
    connect(m_pUi->end.calendar, &CCalendarTimeWidget::SignalDatetimeChange, this,
            &CBeginEndCalendarWidget::OnEndDatatimeChanged);
    // A picked time and a typed one alike.
    CTimeEdit* beginTime = m_pUi->begin.calendar->GetTimeEdit();
    CTimeEdit* endTime = m_pUi->end.calendar->GetTimeEdit();
    // One change may reach the slot through both signals; it rewrites the label from the current
    // values, so a second run gives the same text.
    connect(beginTime, &CTimeEdit::SignalTimeChanged, this, &CBeginEndCalendarWidget::OnBeginTimeEditChanged);
    connect(endTime, &CTimeEdit::SignalTimeChanged, this, &CBeginEndCalendarWidget::OnEndTimeEditChanged);
    connect(beginTime, &QDateTimeEdit::timeChanged, this, &CBeginEndCalendarWidget::OnBeginTimeEditChanged);
    connect(endTime, &QDateTimeEdit::timeChanged, this, &CBeginEndCalendarWidget::OnEndTimeEditChanged);

    // The order must match the loop below, which takes the begin column first and then the end
    // column.
    const QString labels[] = {tr("Start Time"), tr("End Time")};
    int side = 0;
    for (Ui::CBeginEndCalendarWidgetClassUi::Column* column : {&m_pUi->begin, &m_pUi->end}) {
        column->monthTable->hide();
        column->header->hide();
        column->timeBgFrame->hide();
        column->timeLabel->hide();
        column->timeEdit->hide();
        // Each panel brings its own buttons; they are hidden because the bar at the bottom serves
        // both columns.
        column->calendar->GetConfirmBtn()->hide();
        column->calendar->GetCurrentBtn()->hide();
        column->calendar->GetTimeLabel()->SetText(labels[side++]);
        column->calendar->SetContentsMargins(kPanelBarMargin, 0, kPanelBarMargin, 0);
        column->calendar->GetTimeLabel()->show();
    }
    m_pUi->begin.calendar->GetCalendarWidget()->setStyleSheet(QStringLiteral("QFrame{border-right: none;}"));
    ResetTodayDate();
}

bool CBeginEndCalendarWidget::TestCalendarFlag(CalendarFlag flag)
{
    // A mask of 0 would pass the test below for any flags, so 0 is treated separately and means
    // that no flag is set.
    if (flag == 0)
        return m_calendarFlags == CalendarFlags();
    return (m_calendarFlags & flag) == flag;
}

void CBeginEndCalendarWidget::SetTodayLabel(QDateTime begin, QDateTime end)
{
    // The format follows the mode: 2024/05/01 00:00:00-2024/05/01 23:59:59 with times,
    // 2024/05/01-2024/05/01 for dates, 2024/05-2024/05 for months.
    const QString format = FormatOf(EffectiveFlag());
    if (format.isEmpty())
        return;
    m_pUi->m_pLabelToday->setText(begin.toString(format) + QLatin1Char('-') + end.toString(format));
}

void CBeginEndCalendarWidget::UpdateVisible()
{
}

// Joins the date selected in the calendar with the time in the panel's time field, read as local
// time. The result is invalid while no valid date is selected.
QDateTime CBeginEndCalendarWidget::CurrentBegin() const
{
    CCalendarTimeWidget* panel = m_pUi->begin.calendar;
    return QDateTime(panel->GetCalendarWidget()->GetSelectedDate(), panel->GetTimeEdit()->time(), Qt::LocalTime);
}

QDateTime CBeginEndCalendarWidget::CurrentEnd() const
{
    CCalendarTimeWidget* panel = m_pUi->end.calendar;
    return QDateTime(panel->GetCalendarWidget()->GetSelectedDate(), panel->GetTimeEdit()->time(), Qt::LocalTime);
}

void CBeginEndCalendarWidget::ShowCurrentRange()
{
    const QDateTime begin = CurrentBegin();
    const QDateTime end = CurrentEnd();
    SetTodayLabel(begin, end);
    // Each panel receives the full range, not just its own end.
    m_pUi->begin.calendar->SetBeginCalendarRangeColor(begin, end, kRangeColor);
    m_pUi->end.calendar->SetEndCalendarRangeColor(begin, end, kRangeColor);
}

// The order of the list sets the precedence: with both the date and the month flag set, the date
// mode wins. The result 0 means that none of the three is set.
CBeginEndCalendarWidget::CalendarFlag CBeginEndCalendarWidget::EffectiveFlag()
{
    for (CalendarFlag flag : {CalendarDateTime, CalendarDate, CalendarMonth}) {
        if (TestCalendarFlag(flag))
            return flag;
    }
    return CalendarFlag(0);
}

// Moves one column by the given number of months. The column is found through sender(), which
// still names the clicked button because the slots call this directly; the other column and the
// stored baseline dates are left alone.
void CBeginEndCalendarWidget::ShiftMonth(int months)
{
    Ui::CBeginEndCalendarWidgetClassUi::Column* column = nullptr;
    if (sender() == m_pUi->begin.prevMonth || sender() == m_pUi->begin.nextMonth)
        column = &m_pUi->begin;
    else if (sender() == m_pUi->end.prevMonth || sender() == m_pUi->end.nextMonth)
        column = &m_pUi->end;
    if (!column)
        return;
    CCalendarWidget* calendar = column->calendar->GetCalendarWidget();
    // addMonths limits the day to the length of the target month: 2024/01/31 plus one month is
    // 2024/02/29, and going back gives 2024/01/29, not the 31st.
    const QDate date = calendar->GetSelectedDate().addMonths(months);
    calendar->SetSelectedDate(date);
    column->monthLabel->setText(date.toString(QStringLiteral("yyyy.MM")));
    // The month table moves from its own selection, which may differ from the calendar's.
    column->monthTable->SetSelectedDate(column->monthTable->GetSelectedDate().addMonths(months));
}

} // namespace TalvoGUIToolkit
