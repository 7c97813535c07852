#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARDATEWIDGET_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARDATEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Widget.h"

#include <QtCore/QDateTime>

class QDateEdit;
class QFrame;

namespace TalvoGUIToolkit {

class CCalendarWidget;
class CCommandButton;
class CHourTimeEditPopup;
class CLabel;
class CMinuteTimeEditPopup;
class CMonthTimeEditPopup;
class CYearTimeEditPopup;

namespace Ui {
class CCalendarDateWidgetClassUi;
}

namespace CalendarPickers {
struct Panel;
}

// A week panel: the month calendar over a bar with "Today" and confirm buttons. The chosen day's
// week is shaded (its other six days); the month and year buttons open their pickers.
class TALVOGUITOOLKIT_EXPORT CCalendarDateWidget : public CWidget
{
    Q_OBJECT

public:
    explicit CCalendarDateWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalendarDateWidget() override;

    // Selects the date and shades its week.
    void SetDateTime(const QDateTime& dateTime);
    void GetDateTime(QDateTime& dateTime) const;
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    // The first day of the shaded week; the calendar's own columns stay as they are.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetAlignRightPopup();
    CCalendarWidget* GetCalendarWidget() const;
    QDateEdit* GetTimeEdit() const;
    CCommandButton* GetConfirmBtn() const;
    CLabel* GetTimeLabel() const;

Q_SIGNALS:
    // The chosen day at its first instant: on a new selection, Today, and Confirm with a new day.
    void SignalDateTimeChanged(QDateTime dateTime);
    void SignalClickedConfirmBtn();
    // SignalPopup(false) from a hiding is sent once Qt has finished it.
    void SignalPopup(bool isPopup);

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();
    void OnClickedCurTimeBtn();
    void OnMonthPopup();
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void OnYearPopup();
    void OnPopup(bool isPopup);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The first day of date's week.
    QDate WeekStart(const QDate& date) const;
    void ShadeWeek(const QDate& date);
    // The panel as the shared picker routines see it.
    CalendarPickers::Panel Pickers();
    // OnHidePopupTimeWnd without its SignalPopup(false).
    void ClosePickers();

    Ui::CCalendarDateWidgetClassUi* m_pUi = nullptr;
    QDateTime m_dateTime;
    CHourTimeEditPopup* m_pHourPopup = nullptr;
    CMinuteTimeEditPopup* m_pMinutePopup = nullptr;
    CMonthTimeEditPopup* m_pMonthPopup = nullptr;
    CYearTimeEditPopup* m_pYearPopup = nullptr;
    QFrame* m_pCoverFrame = nullptr;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARDATEWIDGET_H
