#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARTIMEWIDGET_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARTIMEWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/Widget.h"

#include <QtCore/QDateTime>
#include <QtGui/QColor>

class QFrame;

namespace TalvoGUIToolkit {

class CCalendarWidget;
class CCommandButton;
class CHourTimeEditPopup;
class CLabel;
class CMinuteTimeEditPopup;
class CMonthTimeEditPopup;
class CPushButton;
class CTimeEdit;
class CYearTimeEditPopup;

namespace Ui {
class CCalendarTimeWidgetClassUi;
}

namespace CalendarPickers {
struct Panel;
}

// A date and time panel: the month calendar over a bar with a current-time button, a time field
// and a confirm button. Clicking into the time field opens the hour or minute picker over the
// panel, the calendar's month and year buttons the month and year pickers, one at a time under a
// dimming cover. Only date-times that fit 32-bit seconds since 1970 are emitted. The panel is fixed
// at 234 x 297.
class TALVOGUITOOLKIT_EXPORT CCalendarTimeWidget : public CWidget
{
    Q_OBJECT

public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalendarTimeWidget() override;

    // Shows the date-time and keeps it as the value SignalDatetimeChange compares with; sends no
    // SignalDatetimeChange, but a new date comes out as SignalSelectionDateChanged and a new time as
    // SignalTimeChanged.
    void SetDateTime(const QDateTime& dateTime);
    // The calendar's date with the field's time.
    void GetDateTime(QDateTime& dateTime) const;
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    // Today and the current time, without a signal of the panel.
    void SetCurrentTime();
    CCalendarWidget* GetCalendarWidget() const;
    CTimeEdit* GetTimeEdit() const;
    CPushButton* GetCurrentBtn() const;
    CCommandButton* GetConfirmBtn() const;
    CLabel* GetTimeLabel() const;
    // Contents margins of the bottom bar.
    void SetContentsMargins(int left, int top, int right, int bottom);
    // The date-only look: no time field, a "Today" button.
    void InitDayCalendard();
    // Hides the bottom bar and fixes the panel's height at 249.
    void SetBottomFrameHide();
    void SetAlignRightPopUp();
    void SetRightBorderDisappear();
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    // Colour the days after begin, within begin's month, before end.
    void SetBeginCalendarRangeColor(QDateTime begin, QDateTime end, QColor color);
    // Colour the days of end's month, after begin and before end.
    void SetEndCalendarRangeColor(QDateTime begin, QDateTime end, QColor color);
    void ClearColor();

Q_SIGNALS:
    // Confirm with a representable value, also an unchanged one.
    void SignalDateChanged(QDateTime dateTime);
    // Confirm was clicked, after SignalDateChanged.
    void SignalClickedConfirmBtn();
    // SignalPopup(false) from a hiding is sent once Qt has finished it.
    void SignalPopup(bool isPopup);
    // A day click, a page move or Now gave a representable value other than the last one given or
    // reported.
    void SignalDatetimeChange(QDateTime dateTime);
    // Every change of the time field (sent once the field has handled it), and once more for each
    // minute-picker pick.
    void SignalTimeChanged();
    // The calendar's SignalDateChanged and SignalSelectionChanged passed on, by the user or by a
    // call.
    void SignalSelDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalSelectionDateChanged();

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();
    void OnClickedCurTimeBtn();
    void OnMonthPopup();
    void OnYearPopup();
    void OnDateClicked(QDate date);
    void OnPopup(bool isPopup);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // OnHidePopupTimeWnd in two: the pickers and the cover close, then SignalPopup(false).
    void ClosePickers();
    void ReportPickersClosed();
    QDateTime CurrentValue() const;
    // Emits SignalDatetimeChange for a representable value other than the last one.
    void ReportValue();
    // Places a new picker on the bottom bar, left-aligned with it.
    void PlaceAboveBottomBar(QWidget* picker);
    // The panel as the shared picker routines see it.
    CalendarPickers::Panel Pickers();

    Ui::CCalendarTimeWidgetClassUi* m_pUi = nullptr;
    QDateTime m_dateTime;
    CHourTimeEditPopup* m_pHourPopup = nullptr;
    CMinuteTimeEditPopup* m_pMinutePopup = nullptr;
    CMonthTimeEditPopup* m_pMonthPopup = nullptr;
    CYearTimeEditPopup* m_pYearPopup = nullptr;
    QFrame* m_pCoverFrame = nullptr;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARTIMEWIDGET_H
