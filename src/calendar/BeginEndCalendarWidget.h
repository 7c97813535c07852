#ifndef TALVOGUITOOLKIT_CALENDAR_BEGINENDCALENDARWIDGET_H
#define TALVOGUITOOLKIT_CALENDAR_BEGINENDCALENDARWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

class CHourTimeEditPopup;
class CMinuteTimeEditPopup;

namespace Ui {
class CBeginEndCalendarWidgetClassUi;
}

// Picks a range with a begin and an end date-and-time panel side by side over a bar with the range
// as text, Today and Confirm. The mode says whether the range holds date-times, dates or months;
// Confirm checks the range, reports a wrong one as a notice and emits a good one.
class TALVOGUITOOLKIT_EXPORT CBeginEndCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    enum CalendarFlag : int { CalendarDateTime = 1, CalendarDate = 2, CalendarMonth = 4 };
    Q_DECLARE_FLAGS(CalendarFlags, CalendarFlag)
    Q_FLAG(CalendarFlags)

    // Date mode.
    explicit CBeginEndCalendarWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Date-time mode when dateTime is true, else date mode.
    CBeginEndCalendarWidget(QWidget* parent, bool dateTime, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBeginEndCalendarWidget() override;

    // Where several bits are set, date-time wins over date and date over month. The mode changes
    // only Confirm's check and the range text; it shows and hides nothing, so month mode reads month
    // tables the widget never shows, and time rows stay until SetTimeWidgetHide.
    void SetCalendarFlag(CalendarFlags flags);
    // The range Confirm compares with: in date and month mode, confirming it unchanged emits
    // nothing.
    void SetDate(const QDate& begin, const QDate& end);
    // As SetDate, with the times and the range text; the range highlight is left as it is.
    void SetDateTime(const QDateTime& begin, const QDateTime& end);
    void SetDateRange(const QDate& min, const QDate& max);
    // The dates of min and max only; their times are ignored.
    void SetDateTimeRange(const QDateTime& min, const QDateTime& max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    // The range text shows today to today.
    void ResetTodayDate();
    // Hides both panels' time rows.
    void SetTimeWidgetHide();
    // Kept for containers; it changes nothing.
    void SetAlignRightPopUp();

Q_SIGNALS:
    // Confirm with a good range, by mode; a wrong one shows a notice in the information pop-up and
    // emits neither.
    void SignalDateTimeChanged(const QDateTime& begin, const QDateTime& end);
    void SignalDateChanged(const QDate& begin, const QDate& end);
    // After every Confirm, last.
    void SignalClickedConfirmBtn();

protected:
    // Closes the pickers and takes the range highlight away.
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnHidePopupTimeWnd();
    void OnClickedConfirmBtn();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnClickedCurTimeBtn();
    void OnBeginDatatimeChanged(const QDateTime& dateTime);
    void OnEndDatatimeChanged(const QDateTime& dateTime);
    void OnBeginTimeEditChanged(QTime time);
    void OnEndTimeEditChanged(QTime time);

private:
    void Init();
    bool TestCalendarFlag(CalendarFlag flag);
    void SetTodayLabel(QDateTime begin, QDateTime end);
    void UpdateVisible();
    // The panels' dates with their fields' times, as Confirm takes them.
    QDateTime CurrentBegin() const;
    QDateTime CurrentEnd() const;
    // The range text and the range colours from the panels.
    void ShowCurrentRange();
    // The mode that decides, date-time over date over month; 0 without a mode.
    CalendarFlag EffectiveFlag();
    void ShiftMonth(int months);

    Ui::CBeginEndCalendarWidgetClassUi* m_pUi = nullptr;
    CalendarFlags m_calendarFlags;
    QDate m_beginDate;
    QDate m_endDate;
    QTime m_beginTime;
    QTime m_endTime;
    CHourTimeEditPopup* m_pBeginHourPopup = nullptr;
    CHourTimeEditPopup* m_pEndHourPopup = nullptr;
    CMinuteTimeEditPopup* m_pBeginMinutePopup = nullptr;
    CMinuteTimeEditPopup* m_pEndMinutePopup = nullptr;
};

} // namespace TalvoGUIToolkit

Q_DECLARE_OPERATORS_FOR_FLAGS(TalvoGUIToolkit::CBeginEndCalendarWidget::CalendarFlags)

#endif // TALVOGUITOOLKIT_CALENDAR_BEGINENDCALENDARWIDGET_H
