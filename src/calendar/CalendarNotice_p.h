#ifndef TALVOGUITOOLKIT_CALENDAR_CALENDARNOTICE_P_H
#define TALVOGUITOOLKIT_CALENDAR_CALENDARNOTICE_P_H

#include "TalvoGUIToolkitGlobal.h"

#include <functional>

class QObject;
class QString;

namespace TalvoGUIToolkit {

struct struInfoTipsData;

// Reports a wrong range to the user: a failed-type text tip of the information pop-up that
// follows the caller's window.
void ShowCalendarNotice(QObject* caller, const QString& text);

// Where the tips go instead of the information pop-up while set (tests record them); an empty
// function restores the pop-up. Exported for tests only.
using CalendarNoticeSink = std::function<void(const struInfoTipsData&)>;
TALVOGUITOOLKIT_EXPORT void SetCalendarNoticeSink(const CalendarNoticeSink& sink);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CALENDAR_CALENDARNOTICE_P_H
