#ifndef TALVOGUITOOLKIT_CALENDAR_YEARMONTHDAYEDIT_H
#define TALVOGUITOOLKIT_CALENDAR_YEARMONTHDAYEDIT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QDateEdit>

namespace TalvoGUIToolkit {

class CCalendarTimePopup;

// A date field whose drop-down opens the library's month calendar in the protocol of Qt's own
// calendar pop-up. The hidden time is noon, so that a day whose midnight a clock change skips
// keeps its date.
class TALVOGUITOOLKIT_EXPORT CYearMonthDayEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CYearMonthDayEdit(QWidget* parent = nullptr);
    CYearMonthDayEdit(const QDate& date, QWidget* parent);
    ~CYearMonthDayEdit() override;

    // Given to the pop-up's calendar at each opening; Sunday by default.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

Q_SIGNALS:
    // Before each opening, so that a directly connected slot can set the first day.
    void SignalUpdateFirstDayOfWeek();

protected:
    // Opens the pop-up; a read-only field opens nothing.
    void mousePressEvent(QMouseEvent* event) override;

private:
    CCalendarTimePopup* m_pPopup = nullptr;
    Qt::DayOfWeek m_nFirstDayOfWeek = Qt::Sunday;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_YEARMONTHDAYEDIT_H
