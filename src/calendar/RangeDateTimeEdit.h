#ifndef TALVOGUITOOLKIT_CALENDAR_RANGEDATETIMEEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_RANGEDATETIMEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/FancyLineEdit.h"

#include <QtCore/QDateTime>

namespace TalvoGUIToolkit {

class CBeginEndCalendarTimePopup;

// A read-only field showing a range of date-times picked in the begin/end calendar, optionally
// kept inside a minimum and a maximum: a range outside them is refused with a notice. It starts with
// the range now to now but an empty text. SignalDateSelFinished follows every Confirm, also one whose
// range was refused.
class TALVOGUITOOLKIT_EXPORT CRangeDateTimeEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CRangeDateTimeEdit(QWidget* parent = nullptr);
    ~CRangeDateTimeEdit() override;

    void GetDateTimeRange(QDateTime& begin, QDateTime& end);
    // Shows the range; no signal.
    void SetDateTimeRange(const QDateTime& begin, const QDateTime& end);
    // Shows the range; SignalSetDateTimeNotByCalendar when it changed.
    void SetDateTimeRangeShow(const QDateTime& begin, const QDateTime& end);
    // Turns the range check on for good.
    void SetMinMaxTime(QDateTime& min, QDateTime& max);
    // What the next opening shows; the text stays.
    void SetOnlyStartTimeAndEndTime(const QDateTime& begin, const QDateTime& end);
    void ShowCalendar();
    // Any value other than Qt::AlignLeft lines the pop-up's right edge up with the field's.
    void SetAlignment(Qt::AlignmentFlag alignment);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

Q_SIGNALS:
    void SignalSetDateTimeNotByCalendar(const QDateTime& begin, const QDateTime& end);
    // A new range chosen in the pop-up.
    void SignalDateTimeChanged(const QDateTime& begin, const QDateTime& end);
    void SignalDateSelFinished();
    void SignalUpdateFirstDayOfWeek();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateTimeChanged(const QDateTime& begin, const QDateTime& end);

private:
    enum class Report { None, ByCalendar, NotByCalendar };
    void ApplyRange(const QDateTime& begin, const QDateTime& end, Report report);
    void CreatePopup();

    CBeginEndCalendarTimePopup* m_pPopup = nullptr;
    QDateTime m_begin;
    QDateTime m_end;
    QDateTime m_minimum;
    QDateTime m_maximum;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
    bool m_bCheckRange = false;
    Qt::AlignmentFlag m_nPopupAlignment = Qt::AlignLeft;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_RANGEDATETIMEEDIT_H
