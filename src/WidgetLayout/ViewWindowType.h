#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_VIEWWINDOWTYPE_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_VIEWWINDOWTYPE_H

#include "TalvoGUIToolkitGlobal.h"

namespace TalvoGUIToolkit {

// Scope of the view kinds a layout manager serves.
struct TALVOGUITOOLKIT_EXPORT struViewWindowType
{
    enum WindowType : int {
        // A plain manager whose view kind was never set.
        WINDOW_NONE = 0,
        WINDOW_LIVE_VIEW = 1,
        WINDOW_PLAYBACK = 2,
        // A map cell among the video cells.
        WINDOW_MAP_VIEW = 3
    };
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_VIEWWINDOWTYPE_H
