#ifndef TALVOGUITOOLKIT_CONTROLS_GRADIENTPARAM_H
#define TALVOGUITOOLKIT_CONTROLS_GRADIENTPARAM_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtGui/QColor>

namespace TalvoGUIToolkit {

// One stop of the colour gradient of the self-drawn bars: a position on the gradient line (0 to 1)
// and the colour at it. The bars key their stops by position, so a later stop at the same position
// replaces an earlier one.
struct GradientParam
{
    double dPosition = 0.0;
    QColor color;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_GRADIENTPARAM_H
