#ifndef TALVOGUITOOLKIT_DIALOGS_INFODLG_P_H
#define TALVOGUITOOLKIT_DIALOGS_INFODLG_P_H

#include "TalvoGUIToolkitGlobal.h"

namespace TalvoGUIToolkit {

// The information pop-up closes this long after its last tip: 3000 ms; tests shorten it.
TALVOGUITOOLKIT_EXPORT void SetInfoDlgCloseInterval(int milliseconds);
TALVOGUITOOLKIT_EXPORT int GetInfoDlgCloseInterval();

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_INFODLG_P_H
