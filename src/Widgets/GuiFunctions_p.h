#ifndef TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_P_H
#define TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_P_H

// Internal to the library. The symbol is exported only so that the library's own tests and
// benchmarks can reach it under hidden visibility; hosts do not include this header.

#include "Widgets/GuiFunctions.h"

namespace TalvoGUIToolkit {

// Seconds from UTC to local time now, positive east of Greenwich, daylight saving included.
TALVOGUITOOLKIT_EXPORT int GetTimeZoneOffset();

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_GUIFUNCTIONS_P_H
