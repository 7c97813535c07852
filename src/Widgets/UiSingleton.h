#ifndef TALVOGUITOOLKIT_WIDGETS_UISINGLETON_H
#define TALVOGUITOOLKIT_WIDGETS_UISINGLETON_H

#include "TalvoGUIToolkitGlobal.h"

namespace TalvoGUIToolkit {

// Base of a process-wide service T: Instance() creates the one T on first use and deletes it at
// process exit. Instance() is defined only inside the library (UiSingleton_p.h) and instantiated
// there for each service, so the host and the library share one object per T.
template <class T>
class CUiSingleton
{
public:
    // The one T of the process; safe against concurrent first calls, one acquire load afterwards.
    static T& Instance();

    CUiSingleton(const CUiSingleton&) {}
    CUiSingleton& operator=(const CUiSingleton&) { return *this; }

protected:
    CUiSingleton() = default;
    virtual ~CUiSingleton() = default;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_UISINGLETON_H
