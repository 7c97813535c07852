#ifndef TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_P_H
#define TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_P_H

#include "controls/ScrollBar.h"

namespace TalvoGUIToolkit {

class CToolButton;

// A hidden page button of a directional bar, its clicked() connected to the bar's slot (a SLOT()
// string, so the slot may stay private).
CToolButton* CreatePageButton(CScrollBar* bar, const char* objectName, const char* slot);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_P_H
