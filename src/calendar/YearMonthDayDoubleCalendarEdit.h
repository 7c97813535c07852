#ifndef TALVOGUITOOLKIT_CALENDAR_YEARMONTHDAYDOUBLECALENDAREDIT_H
#define TALVOGUITOOLKIT_CALENDAR_YEARMONTHDAYDOUBLECALENDAREDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "controls/FancyLineEdit.h"

#include <QtCore/QDateTime>

namespace TalvoGUIToolkit {

class CBeginEndCalendarTimePopup;

// A read-only field showing a range of whole days (00:00:00 to 23:59:59) picked in the begin/end
// calendar without its time rows. It starts showing today, with a range held from now (not from
// 00:00:00) to 23:59:59.
class TALVOGUITOOLKIT_EXPORT CYearMonthDayDoubleCalendarEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CYearMonthDayDoubleCalendarEdit(QWidget* parent = nullptr);
    ~CYearMonthDayDoubleCalendarEdit() override;

    void GetDateRange(QDateTime& begin, QDateTime& end);
    void SetDateRange(const QDateTime& begin, const QDateTime& end);
    // A pop-up created here keeps the panels' time rows.
    void SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags flags);
    // Any value other than Qt::AlignLeft ends the pop-up's last column 174 pixels right of the field.
    void SetAlignment(Qt::AlignmentFlag alignment);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetCustom(const QString& text);

Q_SIGNALS:
    // Every range received, changed or not.
    void SignalDateChanged(const QDate& begin, const QDate& end);
    void SignalDateSelFinished();
    void SignalUpdateFirstDayOfWeek();

protected:
    // Opens or closes the pop-up, then the line edit's own handling.
    void mousePressEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateChanged(const QDateTime& begin, const QDateTime& end);
    void OnDayChanged(const QDate& begin, const QDate& end);

private:
    void CreatePopup(bool hideTimeRows);
    // Opens the pop-up, or closes it when it is open; false when a slot deleted the field.
    bool TogglePopup();

    CBeginEndCalendarTimePopup* m_pPopup = nullptr;
    QDateTime m_begin;
    QDateTime m_end;
    QString m_strCustom;
    Qt::AlignmentFlag m_nPopupAlignment = Qt::AlignLeft;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_YEARMONTHDAYDOUBLECALENDAREDIT_H
