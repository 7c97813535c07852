#ifndef TALVOGUITOOLKIT_CALENDAR_BEGINENDCALENDARTIMEPOPUP_P_H
#define TALVOGUITOOLKIT_CALENDAR_BEGINENDCALENDARTIMEPOPUP_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "calendar/BeginEndCalendarWidget.h"

namespace TalvoGUIToolkit {

// The begin/end calendar as a pop-up window that hides after every Confirm and on a press outside
// it. Internal; exported for tests only.
class TALVOGUITOOLKIT_EXPORT CBeginEndCalendarTimePopup : public CBeginEndCalendarWidget
{
    Q_OBJECT

public:
    explicit CBeginEndCalendarTimePopup(bool dateTime, QWidget* parent = nullptr);
    ~CBeginEndCalendarTimePopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void OnClickedConfirmBtn();
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_BEGINENDCALENDARTIMEPOPUP_P_H
