#ifndef TALVOGUITOOLKIT_WIDGETS_UISINGLETON_P_H
#define TALVOGUITOOLKIT_WIDGETS_UISINGLETON_P_H

// The library's own services, instantiated and exported once here (UiSingleton.cpp includes this
// file, nothing else does). A service adds its header and one line below; its own header declares
// `extern template class TALVOGUITOOLKIT_EXPORT CUiSingleton<Service>;` before the class.

#include "Widgets/UiSingleton.h"

#include "Widgets/ArbaricSetting.h"
#include "Widgets/TemporaryDataManager.h"
#include "Widgets/WidgetMaximizeManager.h"
#include "controls/IconFontLoader.h"

namespace TalvoGUIToolkit {

template class CUiSingleton<ArbaricSetting>;
template class CUiSingleton<CTemporaryDataManager>;
template class CUiSingleton<CWidgetMaximizeManager>;
template class CUiSingleton<CIconFontLoader>;

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_UISINGLETON_P_H
