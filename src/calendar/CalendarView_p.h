#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARVIEW_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARVIEW_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDate>
#include <QtWidgets/QTableView>

namespace TalvoGUIToolkit {

class CCalendarModel;
class CCalendarWidget;

// The month grid's view. It turns keys, the wheel and the mouse into date signals and never
// changes the model itself: the calendar widget answers the signals. With a model other than
// CCalendarModel it is a plain QTableView. Exported for tests only.
class TALVOGUITOOLKIT_EXPORT CCalendarView : public QTableView
{
    Q_OBJECT

public:
    explicit CCalendarView(QWidget* parent = nullptr);
    ~CCalendarView() override;

Q_SIGNALS:
    // Show the page of date (wheel; one notch of 120 pages one month, away from the user backward;
    // smaller deltas add up to a notch).
    void SignalShowDate(QDate date);
    // Make date current: from keys with the flag true, from a click with the flag telling whether
    // several cells were selected at the release.
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    // A left press and release ended on date.
    void SignalClicked(QDate date);
    // A drag selected dtBegin to dtEnd, earlier date first.
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    // The mouse entered the grid; arrives once Qt has finished the crossing.
    void SignalEnterCalendar();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    // Typing letters does nothing.
    void keyboardSearch(const QString& search) override;
    // Emits SignalChangeDate for a navigation key once Qt's key handling has finished with the
    // event, so that a slot may delete the calendar.
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    // The calendar refreshes the grid's geometry when it changes the page.
    friend class CCalendarWidget;

    QDate DateAtMousePos(QMouseEvent* event) const;
    CCalendarModel* CalendarModel() const;

    bool m_bValidPress = false;
    QModelIndex m_pressCell;
    QModelIndex m_lastCell;
    bool m_bPressInShownMonth = false;
    // The key move that keyPressEvent reports after Qt's handling.
    QDate m_datePendingKeyMove;
    // Wheel delta short of a whole notch, in the direction of the last turn.
    int m_nWheelDelta = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARVIEW_P_H
