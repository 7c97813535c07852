#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_GEOMETRYANIMATOR_P_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_GEOMETRYANIMATOR_P_H

// Internal to the library. Exported only so that the library's own tests can reach it under
// hidden visibility; hosts do not include this header.

#include "WidgetLayout/GeometryAnimator.h"

namespace TalvoGUIToolkit {

// Process-wide: while set, every animator moves directly, whatever its flag and director say, so
// tests can assert pixel geometry right after a relayout. Off by default.
TALVOGUITOOLKIT_EXPORT void SetGeometryAnimationSuppressed(bool suppressed);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_GEOMETRYANIMATOR_P_H
