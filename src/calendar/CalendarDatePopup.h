#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARDATEPOPUP_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARDATEPOPUP_H

#include "TalvoGUIToolkitGlobal.h"
#include "calendar/CalendarDateWidget.h"

namespace TalvoGUIToolkit {

// The week panel shown as a pop-up window; Confirm and a press outside hide it, and hiding clears
// the week's shading.
class TALVOGUITOOLKIT_EXPORT CCalendarDatePopup : public CCalendarDateWidget
{
    Q_OBJECT

public:
    explicit CCalendarDatePopup(QWidget* parent = nullptr);
    ~CCalendarDatePopup() override;

public Q_SLOTS:
    // Hides the pop-up, after the panel's own Confirm handling.
    void OnClickedConfirmBtn();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARDATEPOPUP_H
