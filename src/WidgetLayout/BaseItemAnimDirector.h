#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_BASEITEMANIMDIRECTOR_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_BASEITEMANIMDIRECTOR_H

#include "TalvoGUIToolkitGlobal.h"

#include <memory>

namespace TalvoGUIToolkit {

// Says whether the layout items of one manager move their cells with animation. The manager sets
// the flag before each relayout; every animator bound to the director reads it at each move.
class TALVOGUITOOLKIT_EXPORT CBaseItemAnimDirector
{
public:
    CBaseItemAnimDirector();
    virtual ~CBaseItemAnimDirector();

    // Whether items move with animation; false after construction.
    virtual bool IsAnimate() const;
    virtual void SetAnimate(bool animate);

protected:
    bool m_bAnimate = false;

private:
    friend class CGeometryAnimator;
    // Animators keep a weak reference to this, so a director deleted before its cells' animators
    // makes them move directly instead of reading freed memory.
    const std::shared_ptr<char> m_pLifeToken;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_BASEITEMANIMDIRECTOR_H
