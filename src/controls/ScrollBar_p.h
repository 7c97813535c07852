#ifndef TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_P_H
#define TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_P_H

#include "controls/ScrollBar.h"

namespace TalvoGUIToolkit {

class CToolButton;

// A hidden page button of a directional bar; the bar connects its clicked() to its own slot.
CToolButton* CreatePageButton(CScrollBar* bar, const char* objectName);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_SCROLLBAR_P_H
