#ifndef TALVOGUITOOLKIT_WIDGETS_WIDGETMAXIMIZEMANAGER_H
#define TALVOGUITOOLKIT_WIDGETS_WIDGETMAXIMIZEMANAGER_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/UiSingleton.h"

namespace TalvoGUIToolkit {

// What maximising a window from its title bar or a dialog's maximise operation does.
enum WidgetMaximizeMode : int { MaximizeToAvailableGeometry = 0, MaximizeToFullScreen = 1 };

class CWidgetMaximizeManager;
extern template class TALVOGUITOOLKIT_EXPORT CUiSingleton<CWidgetMaximizeManager>;

// Holds the process-wide maximise mode; readers ask for it each time they maximise.
class TALVOGUITOOLKIT_EXPORT CWidgetMaximizeManager : public CUiSingleton<CWidgetMaximizeManager>
{
public:
    CWidgetMaximizeManager(const CWidgetMaximizeManager& other);
    ~CWidgetMaximizeManager() override;
    CWidgetMaximizeManager& operator=(const CWidgetMaximizeManager& other);

    WidgetMaximizeMode GetWidgetMaximizeMode() const;
    void SetWidgetMaximizeMode(WidgetMaximizeMode mode);

private:
    friend class CUiSingleton<CWidgetMaximizeManager>;
    CWidgetMaximizeManager();

    int m_nMaximizeMode = MaximizeToAvailableGeometry;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_WIDGETMAXIMIZEMANAGER_H
