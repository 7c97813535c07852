#ifndef TALVOGUITOOLKIT_CALENDAR_COMPLEXCALENDARTIMEPOPUP_H
#define TALVOGUITOOLKIT_CALENDAR_COMPLEXCALENDARTIMEPOPUP_H

#include "TalvoGUIToolkitGlobal.h"
#include "calendar/CalendarTimeWidget.h"

namespace TalvoGUIToolkit {

// The date-and-time panel shown as a pop-up window; Confirm also hides it.
class TALVOGUITOOLKIT_EXPORT CComplexCalendarTimePopup : public CCalendarTimeWidget
{
    Q_OBJECT

public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);
    ~CComplexCalendarTimePopup() override;

public Q_SLOTS:
    // Hides the pop-up, after the panel's own Confirm handling.
    void OnClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_COMPLEXCALENDARTIMEPOPUP_H
