#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARMONTHWIDGET_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARMONTHWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "calendar/NewTableWidget.h"

#include <QtCore/QDate>

namespace TalvoGUIToolkit {

// The twelve months of one year as a 2 x 6 table, keeping the date of the chosen month.
class TALVOGUITOOLKIT_EXPORT CCalendarMonthWidget : public CNewTableWidget
{
    Q_OBJECT

public:
    explicit CCalendarMonthWidget(QWidget* parent = nullptr);
    ~CCalendarMonthWidget() override;

    QDate GetSelectedDate() const;
    // Selects the month of a valid date other than the one held and emits SignalSelectionChanged.
    void SetSelectedDate(const QDate& date);

Q_SIGNALS:
    // Emitted by SetSelectedDate only; a click changes the date silently.
    void SignalSelectionChanged();

protected:
    // A left click makes day 1 of the clicked month the date; off the cells the date turns invalid.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate& date, int* row, int* column) const;
    void Update();

    QDate m_date;
    int m_nYear = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARMONTHWIDGET_H
