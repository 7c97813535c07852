#ifndef TALVOGUITOOLKIT_CALENDAR_RANGEDATEEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_RANGEDATEEDIT_H

#include "TalvoGUIToolkitGlobal.h"
#include "calendar/BeginEndCalendarWidget.h"
#include "controls/FancyLineEdit.h"

#include <QtCore/QDate>

namespace TalvoGUIToolkit {

class CBeginEndCalendarTimePopup;

// A read-only field showing a range of days whose calendar button opens the begin/end calendar.
// It starts with the range today to today but an empty text, until a range is set or chosen.
class TALVOGUITOOLKIT_EXPORT CRangeDateEdit : public CFancyLineEdit
{
    Q_OBJECT

public:
    explicit CRangeDateEdit(QWidget* parent = nullptr);
    ~CRangeDateEdit() override;

    void GetDateRange(QDate& begin, QDate& end);
    // As a range chosen in the pop-up: the text, and SignalDateChanged when the range changes.
    void SetDateRange(const QDate& begin, const QDate& end);
    void SetCalendarFlag(CBeginEndCalendarWidget::CalendarFlags flags);
    // From the next opening.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    // Shown instead of the range while not empty; ranges that arrive meanwhile do not replace it.
    void SetCustom(const QString& text);

Q_SIGNALS:
    void SignalDateChanged(const QDate& begin, const QDate& end);
    // After every Confirm in the pop-up, after the range signal.
    void SignalDateSelFinished();
    // Before each opening, so that a directly connected slot can set the first day.
    void SignalUpdateFirstDayOfWeek();

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateChanged(const QDate& begin, const QDate& end);

private:
    void CreatePopup();

    CBeginEndCalendarTimePopup* m_pPopup = nullptr;
    QDate m_beginDate;
    QDate m_endDate;
    QString m_strCustom;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_RANGEDATEEDIT_H
