#ifndef TALVOGUITOOLKIT_CORE_IMAGEREADER_P_H
#define TALVOGUITOOLKIT_CORE_IMAGEREADER_P_H

// Internal to the library. Exported only so that the library's own tests reach it under hidden
// visibility; hosts do not include this header.

#include "Core/ImageReader.h"

#include <QtCore/QRect>

namespace TalvoGUIToolkit {

// The rectangle GetCustomRectImage cuts from a picture of the given size; a null rectangle when
// there is nothing to cut (the whole picture is then taken), and for a ratio that is not finite or
// not above 1e-6.
TALVOGUITOOLKIT_EXPORT QRect CustomCropRect(const QSize& picture, const QRect& rect, double ratio, bool triple);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_IMAGEREADER_P_H
