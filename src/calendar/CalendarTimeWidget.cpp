/*
 * Combines a month calendar with a bottom bar for the time and reports the two as one date and
 * time. Day clicks and the current-time button go through ReportValue, which stays silent when the
 * value equals the last one set or reported; the confirm button reports without that comparison.
 * Hour, minute, month and year pickers are made on first use, and opening one hides the others.
 * Closing has two halves: ClosePickers resets the widgets, then ReportPickersClosed tells the
 * outside. Signals can reach slots that delete the panel, so code that goes on after one checks a
 * QPointer first.
 */
#include "calendar/CalendarTimeWidget.h"

#include "Button/CommandButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "Widgets/GuiFunctions_p.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarPickers_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/TimeEdit.h"
#include "calendar/YearTimeEditPopup_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace Ui {

// Builds the panel's widget tree: the calendar in row 0 and below it the bar with the current-time
// button, label, time field and confirm button. The widgets are owned by their Qt parents, so
// deleting this object frees no widget.
class CCalendarTimeWidgetClassUi
{
public:
    void setupUi(QWidget* panel)
    {
        // A name given before setup is kept, so style sheets that select the panel by it go on
        // matching.
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("CCalendarTimeWidgetClassUi"));
        // A provisional size; the constructor replaces it with the fixed kPanelSize once setup is
        // done.
        panel->resize(303, 222);
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        gridLayout_2 = new QGridLayout(panel);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout_2->setSpacing(6);
        // Has to follow setSpacing, which sets both directions: the other way round, the 6 would
        // overwrite this 0 and open a gap between calendar and bar.
        gridLayout_2->setVerticalSpacing(0);
        gridLayout_2->setContentsMargins(0, 0, 0, 0);
        // Made without a parent; addLayout at the end of setup hands it to gridLayout_2, which
        // then owns it.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(6);
        gridLayout->setVerticalSpacing(0);

        m_pCalendarWidget = new CCalendarWidget(panel);
        m_pCalendarWidget->setObjectName(QStringLiteral("m_pCalendarWidget"));
        m_pCalendarWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pCalendarWidget->setMinimumSize(0, 0);
        m_pCalendarWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        gridLayout->addWidget(m_pCalendarWidget, 0, 0);

        m_pFrame = new CFrame(panel);
        m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
        m_pFrame->setMinimumSize(0, 48);
        m_pFrame->setMaximumSize(QWIDGETSIZE_MAX, 48);
        // The selector matches the object name set above, so renaming the frame would lose its
        // look. Being bound to that name, the border does not spread to the widgets inside the
        // bar.
        m_pFrame->setStyleSheet(QStringLiteral("#m_pFrame\n{\n    border: 1px solid #d2d2d2;\n\tborder-top:none;\n"
                                               "\tborder-right:none;\n\tbackground-color: #f7f7f7;;\n}"));
        m_pFrame->setFrameShape(QFrame::StyledPanel);
        m_pFrame->setFrameShadow(QFrame::Raised);
        horizontalLayout = new QHBoxLayout(m_pFrame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(4);
        // The vertical margins and the widgets fill the bar exactly: 10 + 28 + 10 = 48. Changing
        // one of these heights means changing the others.
        horizontalLayout->setContentsMargins(7, 10, 7, 10);

        m_pCurTimeBtn = new CPushButton(m_pFrame);
        m_pCurTimeBtn->setObjectName(QStringLiteral("m_pCurTimeBtn"));
        m_pCurTimeBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_pCurTimeBtn->setMinimumSize(66, 28);
        m_pCurTimeBtn->setMaximumSize(QWIDGETSIZE_MAX, 28);
        horizontalLayout->addWidget(m_pCurTimeBtn);

        time_label = new CLabel(m_pFrame);
        time_label->setObjectName(QStringLiteral("time_label"));
        time_label->setMinimumSize(0, 28);
        time_label->setMaximumSize(QWIDGETSIZE_MAX, 28);
        time_label->setStyleSheet(QStringLiteral("QLabel\n{\ncolor: #666666;\n}"));
        horizontalLayout->addWidget(time_label);

        m_pTimeEdit = new CTimeEdit(m_pFrame);
        m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
        m_pTimeEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pTimeEdit->setMinimumSize(106, 28);
        m_pTimeEdit->setMaximumSize(QWIDGETSIZE_MAX, 28);
        horizontalLayout->addWidget(m_pTimeEdit);

        m_pConfirmBtn = new CCommandButton(m_pFrame);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setFixedSize(40, 28);
        horizontalLayout->addWidget(m_pConfirmBtn);

        gridLayout->addWidget(m_pFrame, 1, 0);
        gridLayout_2->addLayout(gridLayout, 0, 0);
        // Comes last because it writes to buttons that must exist by then.
        retranslateUi(panel);
    }

    void retranslateUi(QWidget*)
    {
        // The translation context is this literal, not the panel's class, so these two texts are
        // looked up apart from those the panel sets with tr.
        m_pCurTimeBtn->setText(QCoreApplication::translate("CCalendarTimeWidgetClassUi", "Now"));
        m_pConfirmBtn->setText(QCoreApplication::translate("CCalendarTimeWidgetClassUi", "OK"));
    }

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    CCalendarWidget* m_pCalendarWidget = nullptr;
    CFrame* m_pFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CPushButton* m_pCurTimeBtn = nullptr;
    CLabel* time_label = nullptr;
    CTimeEdit* m_pTimeEdit = nullptr;
    CCommandButton* m_pConfirmBtn = nullptr;
};

} // namespace Ui

namespace {

const QSize kPanelSize(234, 297);
constexpr int kBottomFrameHeight = 48;
// The panel's height without the bar: 297 - 48 = 249. The three constants have to change together.
constexpr int kHiddenBottomHeight = 249;
constexpr int kDayLookSpacing = 6;
constexpr int kDayLookConfirmWidth = 60;

} // namespace

// Connects the parts after the widgets exist. The pickers are not made here; their slots create
// them at the first opening.
CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent, Qt::WindowFlags flags)
    : CWidget(parent, flags)
    , m_pUi(new Ui::CCalendarTimeWidgetClassUi)
{
    m_pUi->setupUi(this);
    // The label starts hidden but has its text, so a host can simply show it through GetTimeLabel.
    m_pUi->time_label->setText(tr("Time"));
    m_pUi->time_label->hide();
    setFixedSize(kPanelSize);
    setContentsMargins(0, 0, 0, 0);
    // Created after the calendar and the bar, so it is stacked above them; pickers made later as
    // children of the panel come above the cover in turn.
    m_pCoverFrame = CalendarPickers::CreateCover(this);

    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    connect(calendar, &CCalendarWidget::SignalYearMonthChanged, this, &CCalendarTimeWidget::OnHidePopupTimeWnd);
    connect(calendar, &CCalendarWidget::SignalClicked, this, &CCalendarTimeWidget::OnDateClicked);
    connect(m_pUi->m_pTimeEdit, &CTimeEdit::SignalClicked, this, &CCalendarTimeWidget::OnClickedTimeEdit);
    // Queued: Qt's spin box goes on with the field after timeChanged, and a slot may delete the panel.
    connect(m_pUi->m_pTimeEdit, &QDateTimeEdit::timeChanged, this, &CCalendarTimeWidget::SignalTimeChanged,
            Qt::QueuedConnection);
    // Slots run in the order of connection, so the host gets the value by SignalDateChanged before
    // it hears SignalClickedConfirmBtn. Hosts that read the value in the second signal depend on
    // this order.
    connect(m_pUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CCalendarTimeWidget::OnClickedConfirmBtn);
    connect(m_pUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CCalendarTimeWidget::SignalClickedConfirmBtn);
    connect(m_pUi->m_pCurTimeBtn, &QAbstractButton::clicked, this, &CCalendarTimeWidget::OnClickedCurTimeBtn);
    connect(calendar, &CCalendarWidget::SignalSelectionChanged, this, &CCalendarTimeWidget::SignalSelectionDateChanged);
    // The panel's own SignalPopup drives the calendar's cover, so emitting it is enough to tell
    // both the calendar and the host.
    connect(this, &CCalendarTimeWidget::SignalPopup, calendar, &CCalendarWidget::OnPopup);
    connect(calendar, &CCalendarWidget::SignalMonthPopup, this, &CCalendarTimeWidget::OnMonthPopup);
    connect(calendar, &CCalendarWidget::SignalYearPopup, this, &CCalendarTimeWidget::OnYearPopup);
    connect(calendar, &CCalendarWidget::SignalDateChanged, this, &CCalendarTimeWidget::SignalSelDateChanged);
}

CCalendarTimeWidget::~CCalendarTimeWidget()
{
    // Frees just the struct of pointers; the child widgets are destroyed afterwards by the QWidget
    // base, so nothing may use m_pUi from then on.
    delete m_pUi;
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& dateTime)
{
    // Stored before the widgets change, so that a later click leading to this same value is not
    // reported as new.
    m_dateTime = dateTime;
    // The calendar's selection signals reach the host: a slot may delete the panel.
    QPointer<CCalendarTimeWidget> self(this);
    m_pUi->m_pCalendarWidget->SetSelectedDate(dateTime.date());
    if (self)
        m_pUi->m_pTimeEdit->setTime(dateTime.time());
}

void CCalendarTimeWidget::GetDateTime(QDateTime& dateTime) const
{
    // Date and time are written into the caller's object, which keeps its own time specification,
    // whereas CurrentValue builds a local time.
    dateTime.setDate(m_pUi->m_pCalendarWidget->GetSelectedDate());
    dateTime.setTime(m_pUi->m_pTimeEdit->time());
}

void CCalendarTimeWidget::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_pUi->m_pCalendarWidget->SetDateRange(minimum, maximum);
}

void CCalendarTimeWidget::SetCurrentTime()
{
    // The clock is read once for both halves; two readings around midnight could pair one day's
    // date with the other day's time.
    const QDateTime now = CCalendarClock::Now();
    QPointer<CCalendarTimeWidget> self(this);
    m_pUi->m_pCalendarWidget->SetSelectedDate(now.date());
    if (self)
        m_pUi->m_pTimeEdit->setTime(now.time());
}

CCalendarWidget* CCalendarTimeWidget::GetCalendarWidget() const
{
    return m_pUi->m_pCalendarWidget;
}

CTimeEdit* CCalendarTimeWidget::GetTimeEdit() const
{
    return m_pUi->m_pTimeEdit;
}

CPushButton* CCalendarTimeWidget::GetCurrentBtn() const
{
    return m_pUi->m_pCurTimeBtn;
}

CCommandButton* CCalendarTimeWidget::GetConfirmBtn() const
{
    return m_pUi->m_pConfirmBtn;
}

CLabel* CCalendarTimeWidget::GetTimeLabel() const
{
    return m_pUi->time_label;
}

// Acts on the bottom bar's frame. The panel's own margins are set by QWidget's method, whose name
// differs in its first letter alone.
void CCalendarTimeWidget::SetContentsMargins(int left, int top, int right, int bottom)
{
    // Bounded, so that the layout's sums of margins and sizes stay inside int.
    m_pUi->m_pFrame->setContentsMargins(BoundedLength(left), BoundedLength(top), BoundedLength(right),
                                        BoundedLength(bottom));
}

// Turns the bar into one for picking a day. The hidden time field keeps its value and still
// supplies the time of what the panel reports, and the current-time button still sets both date
// and time.
void CCalendarTimeWidget::InitDayCalendard()
{
    m_pUi->time_label->hide();
    m_pUi->m_pTimeEdit->hide();
    if (m_pUi->m_pFrame->layout())
        m_pUi->m_pFrame->layout()->setSpacing(kDayLookSpacing);
    m_pUi->m_pCurTimeBtn->show();
    m_pUi->m_pCurTimeBtn->setText(tr("Today"));
    m_pUi->m_pConfirmBtn->setFixedWidth(kDayLookConfirmWidth);
}

void CCalendarTimeWidget::SetBottomFrameHide()
{
    // The layout gives up the bar's row once the frame is hidden, and the fixed height shrinks by
    // the same 48 pixels, so the calendar keeps its height.
    m_pUi->m_pFrame->hide();
    setFixedHeight(kHiddenBottomHeight);
    update();
}

void CCalendarTimeWidget::SetAlignRightPopUp()
{
    m_pUi->m_pFrame->setFixedHeight(kBottomFrameHeight);
    // Replaces the sheet from setup as a whole; unlike that one, it draws the right border too.
    m_pUi->m_pFrame->setStyleSheet(
        QStringLiteral("#m_pFrame{border:1px solid #d2d2d2;border-top:none;background-color:#f7f7f7;}"));
}

void CCalendarTimeWidget::SetRightBorderDisappear()
{
    m_pUi->m_pCalendarWidget->SetRightBorderDisappear();
}

void CCalendarTimeWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pUi->m_pCalendarWidget->SetFirstDayOfWeek(day);
}

namespace {

bool SameMonth(const QDate& a, const QDate& b)
{
    // The year is compared as well, so that the same month of two years does not count as one.
    return a.year() == b.year() && a.month() == b.month();
}

} // namespace

// Colours the days strictly between begin and end, as far as they lie in begin's month. From 10 to
// 14 March these are 11, 12 and 13; from 28 March to 3 April they are 29, 30 and 31. The old
// colours go first, so an invalid, empty or reversed range leaves the calendar without day
// colours.
void CCalendarTimeWidget::SetBeginCalendarRangeColor(QDateTime begin, QDateTime end, QColor color)
{
    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    calendar->ClearAllDayColor();
    if (!begin.isValid() || !end.isValid() || !(begin < end))
        return;
    const QDate first = begin.date();
    for (QDate day = first.addDays(1); day < end.date() && SameMonth(day, first); day = day.addDays(1))
        calendar->SetDayColor(day, color);
}

// The counterpart for a calendar showing the end's month: from 28 March to 3 April it colours 1
// and 2 April. Within one month it colours the same days as SetBeginCalendarRangeColor.
void CCalendarTimeWidget::SetEndCalendarRangeColor(QDateTime begin, QDateTime end, QColor color)
{
    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    calendar->ClearAllDayColor();
    if (!begin.isValid() || !end.isValid() || !(begin < end))
        return;
    const QDate last = end.date();
    QDate day = begin.date().addDays(1);
    // When the range began in an earlier month, the days before the end's month are skipped and
    // colouring starts on day 1; 31 March to 1 April thus colours nothing.
    if (!SameMonth(begin.date(), last))
        day = QDate(last.year(), last.month(), 1);
    for (; day < last && SameMonth(day, last); day = day.addDays(1))
        calendar->SetDayColor(day, color);
}

void CCalendarTimeWidget::ClearColor()
{
    m_pUi->m_pCalendarWidget->ClearAllDayColor();
}

// The section of the time field decides which picker opens. Each picker gets its connections and
// place once, when it is made, and its starting value at every opening.
void CCalendarTimeWidget::OnClickedTimeEdit()
{
    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    CTimeEdit* timeEdit = m_pUi->m_pTimeEdit;
    const QDateTimeEdit::Section section = timeEdit->currentSection();
    QPointer<CCalendarTimeWidget> self(this);
    if (section == QDateTimeEdit::HourSection) {
        // The other pickers are hidden first so that one is open at a time; those not made yet are
        // null and skipped.
        CalendarPickers::HidePickers({m_pMinutePopup, m_pMonthPopup, m_pYearPopup});
        if (!m_pHourPopup) {
            m_pHourPopup = new CHourTimeEditPopup(this);
            connect(m_pHourPopup, &CHourTimeEditPopup::SignalTimeChanged, timeEdit, &CTimeEdit::OnChangeTime);
            connect(m_pHourPopup, &CHourTimeEditPopup::SignalPopup, calendar, &CCalendarWidget::OnPopup);
            PlaceAboveBottomBar(m_pHourPopup);
        }
        // Passed at each opening, because the calendar's page may have changed since the last one.
        m_pHourPopup->SetYearAndMonth(calendar->GetYearShown(), calendar->GetMonthShown());
        timeEdit->setSelectedSection(QDateTimeEdit::HourSection);
        m_pHourPopup->SetCurrentText(QString::number(timeEdit->time().hour()));
        m_pHourPopup->show();
        // Comes after all work on the members, as a slot of the host may delete the panel.
        emit SignalPopup(true);
    } else if (section == QDateTimeEdit::MinuteSection || section == QDateTimeEdit::SecondSection) {
        CalendarPickers::HidePickers({m_pHourPopup, m_pMonthPopup, m_pYearPopup});
        if (!m_pMinutePopup) {
            m_pMinutePopup = new CMinuteTimeEditPopup(this);
            connect(m_pMinutePopup, &CMinuteTimeEditPopup::SignalTimeChanged, timeEdit, &CTimeEdit::OnChangeTime);
            // Connected after the field's slot, so OnChangeTime has already run when the host
            // hears of the change.
            connect(m_pMinutePopup, &CMinuteTimeEditPopup::SignalTimeChanged, this,
                    &CCalendarTimeWidget::SignalTimeChanged);
            connect(m_pMinutePopup, &CMinuteTimeEditPopup::SignalPopup, calendar, &CCalendarWidget::OnPopup);
            PlaceAboveBottomBar(m_pMinutePopup);
        }
        timeEdit->setSelectedSection(section);
        // One picker serves minutes and seconds, and the section chooses its start: at 10:25:40 a
        // click on the minutes begins at 25, one on the seconds at 40.
        const QTime time = timeEdit->time();
        m_pMinutePopup->SetCurrentText(
            QString::number(section == QDateTimeEdit::MinuteSection ? time.minute() : time.second()));
        m_pMinutePopup->show();
        emit SignalPopup(true);
    } else {
        // A click that hits no hour, minute or second section closes whatever is open.
        OnHidePopupTimeWnd();
    }
}

void CCalendarTimeWidget::OnClickedConfirmBtn()
{
    // The value is neither compared with m_dateTime nor stored there, so confirming an unchanged
    // value is still reported, and the comparison in ReportValue is not affected.
    const QDateTime value = CurrentValue();
    if (IsRepresentableDateTime(value))
        emit SignalDateChanged(value);
}

void CCalendarTimeWidget::OnHidePopupTimeWnd()
{
    // The widgets are reset before the signal goes out, so slots find the pickers already closed
    // and nothing here depends on the panel surviving them.
    ClosePickers();
    ReportPickersClosed();
}

void CCalendarTimeWidget::OnClickedCurTimeBtn()
{
    // SetCurrentTime can delete the panel through the calendar's signals, so the report depends on
    // this guard.
    QPointer<CCalendarTimeWidget> self(this);
    SetCurrentTime();
    if (self)
        ReportValue();
}

void CCalendarTimeWidget::OnMonthPopup()
{
    // The result can be ignored: true comes back for FirstUnderCalendarCover alone, and this panel
    // opens with SelectMonth.
    CalendarPickers::ShowMonthPicker(Pickers(), m_pMonthPopup, CalendarPickers::MonthOpening::SelectMonth,
                                     {m_pHourPopup, m_pYearPopup, m_pMinutePopup});
}

void CCalendarTimeWidget::OnYearPopup()
{
    CalendarPickers::ShowYearPicker(Pickers(), m_pYearPopup, {m_pHourPopup, m_pMonthPopup, m_pMinutePopup});
}

// The clicked date is not used; ReportValue reads the calendar's selected date and joins it with
// the time field.
void CCalendarTimeWidget::OnDateClicked(QDate)
{
    QPointer<CCalendarTimeWidget> self(this);
    OnHidePopupTimeWnd();
    if (self)
        ReportValue();
}

void CCalendarTimeWidget::OnPopup(bool isPopup)
{
    CalendarPickers::FollowPopup(Pickers(), isPopup);
}

void CCalendarTimeWidget::mousePressEvent(QMouseEvent* event)
{
    // On false the base class is not called, since a picker took the press or the panel is gone.
    // The lambdas may capture this because they run within the call and are not kept.
    if (CalendarPickers::PressOnPanel(Pickers(), event->pos(), [this] { OnMonthPopup(); }, [this] { OnYearPopup(); },
                                      [this] { OnHidePopupTimeWnd(); }))
        QWidget::mousePressEvent(event);
}

void CCalendarTimeWidget::showEvent(QShowEvent* event)
{
    // Done before the panel appears, so a triangle left from an earlier showing is not seen.
    m_pUi->m_pCalendarWidget->HideTriangleLabel();
    QWidget::showEvent(event);
}

void CCalendarTimeWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The pickers close at once, and just the signal waits for the event loop. If the panel is
    // destroyed before then, Qt drops the queued call with it.
    ClosePickers();
    // Queued: a slot may delete the panel, and Qt goes on hiding it after this handler.
    QMetaObject::invokeMethod(this, &CCalendarTimeWidget::ReportPickersClosed, Qt::QueuedConnection);
}

void CCalendarTimeWidget::ClosePickers()
{
    CalendarPickers::HidePickers({m_pMinutePopup, m_pHourPopup, m_pMonthPopup, m_pYearPopup});
    // Plain hiding is enough here; ReportPickersClosed, which follows at once or queued, also puts
    // the transparent sheet back through HideCover.
    m_pCoverFrame->hide();
    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    calendar->HideTriangleLabel();
    calendar->SetMonthButtonChecked(false);
    calendar->SetYearButtonChecked(false);
}

void CCalendarTimeWidget::ReportPickersClosed()
{
    // The signal may end in the panel's deletion, after which m_pCoverFrame must not be read.
    QPointer<CCalendarTimeWidget> self(this);
    emit SignalPopup(false);
    if (self)
        CalendarPickers::HideCover(m_pCoverFrame);
}

QDateTime CCalendarTimeWidget::CurrentValue() const
{
    return QDateTime(m_pUi->m_pCalendarWidget->GetSelectedDate(), m_pUi->m_pTimeEdit->time(), Qt::LocalTime);
}

void CCalendarTimeWidget::ReportValue()
{
    const QDateTime value = CurrentValue();
    // After SetDateTime with 5 May 10:00, clicking 5 May is silent, 6 May is reported, and a
    // second click on 6 May is silent again.
    if (!IsRepresentableDateTime(value) || value == m_dateTime)
        return;
    // Compared with what was reported last, so that going back to the first day is reported too.
    m_dateTime = value;
    emit SignalDatetimeChange(value);
}

void CCalendarTimeWidget::PlaceAboveBottomBar(QWidget* picker)
{
    // The bar's place is only known once the layout has run.
    layout()->activate();
    // The picker's lower edge meets the bar's upper edge: a bar at y 249 and a picker 200 high
    // give y 49. The picker must have its final height by now, as this runs once, when it is made.
    picker->move(m_pUi->m_pFrame->x(), m_pUi->m_pFrame->y() - picker->height());
}

// Put together afresh for each call from pointers that stay the same after construction, so the
// copies held by the pickers' connections remain good for the panel's life.
CalendarPickers::Panel CCalendarTimeWidget::Pickers()
{
    // The time panel's cover and pickers start one pixel below the navigation bar.
    return {this, m_pUi->m_pCalendarWidget, m_pCoverFrame, 1};
}

} // namespace TalvoGUIToolkit
