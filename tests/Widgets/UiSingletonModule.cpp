// A second shared object of the host, built with hidden visibility: it reaches the library's
// services through their headers only, as a host's plugin would.

#include "Widgets/ArbaricSetting.h"
#include "Widgets/TemporaryDataManager.h"
#include "Widgets/WidgetMaximizeManager.h"
#include "controls/IconFontLoader.h"

using namespace TalvoGUIToolkit;

// The addresses of the services as this object sees them, in the order the test lists them.
extern "C" Q_DECL_EXPORT const void* TalvoServiceAddress(int service)
{
    switch (service) {
    case 0:
        return &CUiSingleton<ArbaricSetting>::Instance();
    case 1:
        return &CUiSingleton<CTemporaryDataManager>::Instance();
    case 2:
        return &CUiSingleton<CWidgetMaximizeManager>::Instance();
    case 3:
        return &CUiSingleton<CIconFontLoader>::Instance();
    default:
        return nullptr;
    }
}
