/*
 * Runs a panel with a month grid above a bar with Today and OK, and shades the week around one
 * selected date. A date from the owner or a change in the grid first clears the old shading, then
 * shades the other six days of the week. Grid changes and Today are emitted at once as a start of
 * day, while Confirm emits a date only when the selection differs from the one last given to
 * SetDateTime. Month and year pickers open over the grid and close through ClosePickers.
 */
#include "calendar/CalendarDateWidget.h"

#include "Button/CommandButton.h"
#include "Button/PushButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "calendar/CalendarClock_p.h"
#include "calendar/CalendarPickers_p.h"
#include "calendar/CalendarWidget.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup_p.h"
#include "calendar/YearTimeEditPopup_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>

namespace TalvoGUIToolkit {

namespace Ui {

// Creates the widgets and layouts with the panel or its bar as parent, so Qt destroys them with
// the panel and deleting this object frees only the pointers.
class CCalendarDateWidgetClassUi
{
public:
    void setupUi(QWidget* panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("CCalendarDateWidgetClassUi"));
        panel->resize(292, 307);
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        gridLayout = new QGridLayout(panel);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);

        m_pCalendarWidget = new CCalendarWidget(panel);
        m_pCalendarWidget->setObjectName(QStringLiteral("m_pCalendarWidget"));
        m_pCalendarWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pCalendarWidget->setMinimumSize(0, 0);
        m_pCalendarWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        gridLayout->addWidget(m_pCalendarWidget, 0, 0);

        m_pFrame = new CFrame(panel);
        m_pFrame->setObjectName(QStringLiteral("m_pFrame"));
        m_pFrame->setMinimumSize(0, 0);
        m_pFrame->setMaximumSize(QWIDGETSIZE_MAX, 48);
        // The selector matches the object name set above, so renaming the frame loses this border
        // and background, and the rule doesn't spread to the child widgets.
        m_pFrame->setStyleSheet(QStringLiteral("#m_pFrame\n{\n    border: 1px solid #d2d2d2;\n\tborder-top:none;\n"
                                               "\tborder-right:none;\n\tbackground-color: #f7f7f7;;\n}"));
        m_pFrame->setFrameShape(QFrame::NoFrame);
        m_pFrame->setFrameShadow(QFrame::Sunken);
        horizontalLayout = new QHBoxLayout(m_pFrame);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(4);
        horizontalLayout->setContentsMargins(7, 10, 7, 10);

        m_pCurrentTime = new CPushButton(m_pFrame);
        m_pCurrentTime->setObjectName(QStringLiteral("m_pCurrentTime"));
        m_pCurrentTime->setMinimumSize(80, 28);
        m_pCurrentTime->setMaximumSize(QWIDGETSIZE_MAX, 28);
        horizontalLayout->addWidget(m_pCurrentTime);

        label = new CLabel(m_pFrame);
        label->setObjectName(QStringLiteral("label"));
        label->setMinimumSize(0, 28);
        label->setMaximumSize(QWIDGETSIZE_MAX, 28);
        horizontalLayout->addWidget(label);

        time_label = new CLabel(m_pFrame);
        time_label->setObjectName(QStringLiteral("time_label"));
        time_label->setStyleSheet(QStringLiteral("QLabel\n{\ncolor: #666666;\n}"));
        horizontalLayout->addWidget(time_label);

        label_2 = new CLabel(m_pFrame);
        label_2->setObjectName(QStringLiteral("label_2"));
        label_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        horizontalLayout->addWidget(label_2);

        m_pTimeEdit = new QDateEdit(m_pFrame);
        m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
        m_pTimeEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_pTimeEdit->setMinimumSize(107, 28);
        m_pTimeEdit->setMaximumSize(QWIDGETSIZE_MAX, 28);
        horizontalLayout->addWidget(m_pTimeEdit);

        m_pConfirmBtn = new CCommandButton(m_pFrame);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        m_pConfirmBtn->setFixedSize(40, 28);
        horizontalLayout->addWidget(m_pConfirmBtn);

        gridLayout->addWidget(m_pFrame, 1, 0);
        retranslateUi(panel);
    }

    void retranslateUi(QWidget*)
    {
        m_pCurrentTime->setText(QCoreApplication::translate("CCalendarDateWidgetClassUi", "Today"));
        label->setText(QCoreApplication::translate("CCalendarDateWidgetClassUi", "Now"));
        m_pConfirmBtn->setText(QCoreApplication::translate("CCalendarDateWidgetClassUi", "OK"));
    }

    QGridLayout* gridLayout = nullptr;
    CCalendarWidget* m_pCalendarWidget = nullptr;
    CFrame* m_pFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CPushButton* m_pCurrentTime = nullptr;
    CLabel* label = nullptr;
    CLabel* time_label = nullptr;
    CLabel* label_2 = nullptr;
    QDateEdit* m_pTimeEdit = nullptr;
    CCommandButton* m_pConfirmBtn = nullptr;
};

} // namespace Ui

namespace {

const QSize kPanelSize(234, 297);
// The button's 28 plus the bar's margins of 10 above and 10 below make 48, which leaves 297 - 48 =
// 249 for the grid.
constexpr int kBottomFrameHeight = 48;
constexpr int kConfirmHeight = 28;
constexpr int kDaysPerWeek = 7;
// Translucent, so that the day number stays readable under the shade.
const QColor kWeekShade(0, 0, 0, 20);

} // namespace

CCalendarDateWidget::CCalendarDateWidget(QWidget* parent, Qt::WindowFlags flags)
    : CWidget(parent, flags)
    , m_pUi(new Ui::CCalendarDateWidgetClassUi)
{
    m_pUi->setupUi(this);
    m_pUi->m_pTimeEdit->hide();
    m_pUi->label_2->setText(CCalendarClock::Today().toString(QStringLiteral("yyyy/MM/dd")));
    // Overrides the 292 by 307 and the open size limits of setupUi: minimum and maximum both
    // become 234 by 297.
    setFixedSize(kPanelSize);
    m_pCoverFrame = CalendarPickers::CreateCover(this);

    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    connect(calendar, &CCalendarWidget::SignalYearMonthChanged, this, &CCalendarDateWidget::OnHidePopupTimeWnd);
    connect(calendar, &CCalendarWidget::SignalClicked, this, &CCalendarDateWidget::OnHidePopupTimeWnd);
    connect(calendar, &CCalendarWidget::SignalChangeDate, this, &CCalendarDateWidget::OnChangeDate);
    // Slots run in the order they are connected, so the date signal of OnClickedConfirmBtn comes
    // before SignalClickedConfirmBtn. The second is sent even when the first slot returns early
    // for an unchanged date, so the pop-up closes then too.
    connect(m_pUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CCalendarDateWidget::OnClickedConfirmBtn);
    connect(m_pUi->m_pConfirmBtn, &QAbstractButton::clicked, this, &CCalendarDateWidget::SignalClickedConfirmBtn);
    connect(m_pUi->m_pCurrentTime, &QPushButton::clicked, this, &CCalendarDateWidget::OnClickedCurTimeBtn);
    connect(this, &CCalendarDateWidget::SignalPopup, calendar, &CCalendarWidget::OnPopup);
    connect(calendar, &CCalendarWidget::SignalMonthPopup, this, &CCalendarDateWidget::OnMonthPopup);
    connect(calendar, &CCalendarWidget::SignalYearPopup, this, &CCalendarDateWidget::OnYearPopup);

    // Only Today and OK stay visible in the bar. The hidden date field is still in use, as
    // GetDateTime takes its time from there.
    m_pUi->label->hide();
    m_pUi->m_pTimeEdit->hide();
    m_pUi->time_label->hide();
    m_pUi->label_2->hide();
}

CCalendarDateWidget::~CCalendarDateWidget()
{
    delete m_pUi;
}

// Keeps only the date and drops the time of dateTime; an invalid date changes nothing. The stored
// date is the one Confirm compares the selection with.
void CCalendarDateWidget::SetDateTime(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    if (!date.isValid())
        return;
    m_dateTime.setDate(date);
    // One week shaded, never two.
    m_pUi->m_pCalendarWidget->ClearAllDayColor();
    ShadeWeek(date);
    const QDate first = WeekStart(date);
    // Selecting a date may run slots that delete the panel, so the guard is checked before m_pUi
    // is used again.
    QPointer<CCalendarDateWidget> self(this);
    m_pUi->m_pCalendarWidget->SetSelectedDate(first, first.addDays(kDaysPerWeek - 1), date);
    if (self)
        m_pUi->m_pTimeEdit->setDate(date);
}

// Joins the day selected in the grid with the time of the hidden field, where Today puts the
// current time. The time spec of the passed object stays as it was.
void CCalendarDateWidget::GetDateTime(QDateTime& dateTime) const
{
    dateTime.setDate(m_pUi->m_pCalendarWidget->GetSelectedDate());
    dateTime.setTime(m_pUi->m_pTimeEdit->time());
}

void CCalendarDateWidget::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_pUi->m_pCalendarWidget->SetDateRange(minimum, maximum);
}

// A value outside 1 to 7 is ignored and the earlier start stays. Shading already shown is not
// recomputed; the new start counts from the next WeekStart call.
void CCalendarDateWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day >= Qt::Monday && day <= Qt::Sunday)
        m_nFirstDayOfWeek = day;
}

void CCalendarDateWidget::SetAlignRightPopup()
{
    m_pUi->m_pConfirmBtn->setFixedHeight(kConfirmHeight);
    m_pUi->horizontalLayout->setContentsMargins(7, 10, 7, 10);
    m_pUi->m_pFrame->setFixedHeight(kBottomFrameHeight);
    m_pUi->m_pFrame->setStyleSheet(
        QStringLiteral("#m_pFrame{border:1px solid #d2d2d2;border-top:none;background-color:#f7f7f7;}"));
}

CCalendarWidget* CCalendarDateWidget::GetCalendarWidget() const
{
    return m_pUi->m_pCalendarWidget;
}

QDateEdit* CCalendarDateWidget::GetTimeEdit() const
{
    return m_pUi->m_pTimeEdit;
}

CCommandButton* CCalendarDateWidget::GetConfirmBtn() const
{
    return m_pUi->m_pConfirmBtn;
}

CLabel* CCalendarDateWidget::GetTimeLabel() const
{
    return m_pUi->time_label;
}

void CCalendarDateWidget::OnClickedTimeEdit()
{
    // The date field has no time sections.
    OnHidePopupTimeWnd();
}

void CCalendarDateWidget::OnClickedConfirmBtn()
{
    const QDate selected = m_pUi->m_pCalendarWidget->GetSelectedDate();
    if (selected == m_dateTime.date())
        return;
    // Cleared before the signal, because a slot may call SetDateTime, whose fresh shading would be
    // wiped by a later clear, or may delete the panel.
    m_pUi->m_pCalendarWidget->ClearAllDayColor();
    emit SignalDateTimeChanged(selected.startOfDay());
}

void CCalendarDateWidget::OnHidePopupTimeWnd()
{
    ClosePickers();
    emit SignalPopup(false);
}

void CCalendarDateWidget::OnClickedCurTimeBtn()
{
    const QDateTime now = CCalendarClock::Now();
    QPointer<CCalendarDateWidget> self(this);
    m_pUi->m_pCalendarWidget->SetSelectedDate(now.date());
    if (!self)
        return;
    // Set before OnChangeDate emits, so that a slot calling GetDateTime gets the current time; the
    // signal itself carries only the start of the day.
    m_pUi->m_pTimeEdit->setTime(now.time());
    OnChangeDate(now.date(), false);
}

void CCalendarDateWidget::OnMonthPopup()
{
    if (!CalendarPickers::ShowMonthPicker(Pickers(), m_pMonthPopup,
                                          CalendarPickers::MonthOpening::FirstUnderCalendarCover,
                                          {m_pHourPopup, m_pYearPopup, m_pMinutePopup}))
        return;
    // The first opening dims with the calendar's own cover.
    QPointer<CCalendarDateWidget> self(this);
    // This reaches the calendar's OnPopup through the constructor's connection, and outside slots
    // too, which may delete the panel before the triangle is placed.
    emit SignalPopup(true);
    if (self)
        m_pUi->m_pCalendarWidget->SetMonthTrianglePosition();
}

// Ignores its arguments and reads the selection back from the calendar, so that shading and signal
// agree with what the grid holds. The emit comes last, since a slot may delete the panel.
void CCalendarDateWidget::OnChangeDate(QDate, bool)
{
    CCalendarWidget* calendar = m_pUi->m_pCalendarWidget;
    calendar->ClearAllDayColor();
    const QDate date = calendar->GetSelectedDate();
    ShadeWeek(date);
    emit SignalDateTimeChanged(date.startOfDay());
}

void CCalendarDateWidget::OnYearPopup()
{
    CalendarPickers::ShowYearPicker(Pickers(), m_pYearPopup, {m_pHourPopup, m_pMonthPopup, m_pMinutePopup});
}

void CCalendarDateWidget::OnPopup(bool isPopup)
{
    CalendarPickers::FollowPopup(Pickers(), isPopup);
}

// A press can open the month picker, open the year picker or close whatever is open; QWidget gets
// it only when PressOnPanel returns true.
void CCalendarDateWidget::mousePressEvent(QMouseEvent* event)
{
    if (CalendarPickers::PressOnPanel(Pickers(), event->pos(), [this] { OnMonthPopup(); }, [this] { OnYearPopup(); },
                                      [this] {
                                          m_pUi->m_pCalendarWidget->HideTriangleLabel();
                                          OnHidePopupTimeWnd();
                                      }))
        QWidget::mousePressEvent(event);
}

void CCalendarDateWidget::showEvent(QShowEvent* event)
{
    m_pUi->m_pCalendarWidget->HideTriangleLabel();
    QWidget::showEvent(event);
}

// The shading is gone after hiding and returns with the next SetDateTime or date change. The
// queued call is bound to this panel, so Qt drops it if the panel is destroyed first.
void CCalendarDateWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ClosePickers();
    m_pUi->m_pCalendarWidget->ClearAllDayColor();
    // Queued: a slot may delete the panel, and Qt goes on hiding it after this handler.
    QMetaObject::invokeMethod(this, [this] { emit SignalPopup(false); }, Qt::QueuedConnection);
}

// Emits no SignalPopup itself, so each caller picks the moment: OnHidePopupTimeWnd at once,
// hideEvent queued. The buttons are unchecked here because pickers can close without a click on
// them.
void CCalendarDateWidget::ClosePickers()
{
    CalendarPickers::HidePickers({m_pMinutePopup, m_pHourPopup, m_pMonthPopup, m_pYearPopup});
    m_pUi->m_pCalendarWidget->SetMonthButtonChecked(false);
    m_pUi->m_pCalendarWidget->SetYearButtonChecked(false);
    CalendarPickers::HideCover(m_pCoverFrame);
}

// Steps back by the days passed since the week began; adding 7 keeps the remainder from going
// negative. With Sunday (7) first, a Wednesday (3) gives (3 - 7 + 7) % 7 = 3 days back; with
// Monday (1) first, a Sunday gives 13 % 7 = 6. Callers check that the date is valid.
QDate CCalendarDateWidget::WeekStart(const QDate& date) const
{
    return date.addDays(-((date.dayOfWeek() - m_nFirstDayOfWeek + kDaysPerWeek) % kDaysPerWeek));
}

// Leaves out the date itself, so six days get the shade, and the week may run into a neighbouring
// month. An invalid date shades nothing.
void CCalendarDateWidget::ShadeWeek(const QDate& date)
{
    if (!date.isValid())
        return;
    const QDate first = WeekStart(date);
    for (int i = 0; i < kDaysPerWeek; ++i) {
        const QDate day = first.addDays(i);
        if (day != date)
            m_pUi->m_pCalendarWidget->SetDayColor(day, kWeekShade);
    }
}

CalendarPickers::Panel CCalendarDateWidget::Pickers()
{
    // The week panel's cover and pickers start right below the navigation bar.
    return {this, m_pUi->m_pCalendarWidget, m_pCoverFrame, 0};
}

} // namespace TalvoGUIToolkit
