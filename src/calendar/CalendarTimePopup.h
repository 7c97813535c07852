#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARTIMEPOPUP_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARTIMEPOPUP_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QDate>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

class CCalendarWidget;

// A month calendar in a pop-up window that speaks the signals of Qt's date-edit calendar pop-up,
// so that a QDateEdit can open it in place of Qt's own.
class TALVOGUITOOLKIT_EXPORT CCalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    explicit CCalendarTimePopup(QWidget* parent = nullptr);
    ~CCalendarTimePopup() override;

    // Hosts calendar in place of the current one, which is deleted; null or the current one is ignored.
    void SetCalendarWidget(CCalendarWidget* calendar);

    // The hosted calendar; the owning field sets its range, date and first day of the week. Null once
    // the host deleted it.
    QPointer<CCalendarWidget> m_pCalendar;
    // Reported by hidingCalendar when the pop-up closes without a pick.
    QDate m_oldDate;
    // A pick or a selection change happened since construction or the last Escape. It stays set
    // across showings (setting the calendar's date before a showing can set it), so later closings
    // send no hidingCalendar until an Escape clears it.
    bool m_bDateChanged = false;

Q_SIGNALS:
    // A day of the grid was clicked; the pop-up then closes.
    void activated(QDate date);
    // The calendar's selection changed, by keys or by the owner.
    void newDateSelected(QDate date);
    // The pop-up closed without a pick: the date to go back to. Sent once Qt has finished hiding.
    void hidingCalendar(QDate date);
    // The owner restores its drop-down arrow. From a hiding, sent once Qt has finished it.
    void resetButton();

protected:
    bool event(QEvent* event) override;
    // A press on the owning field's arrow closes the pop-up without opening it again.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void dateSelected(QDate date);
    void dateSelectionChanged();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARTIMEPOPUP_H
