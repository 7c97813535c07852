#ifndef TALVOGUITOOLKIT_CORE_EVENT_H
#define TALVOGUITOOLKIT_CORE_EVENT_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QEvent>

namespace TalvoGUIToolkit {

// An event of type QEvent::User (1000) for the host's own use. The time sliders post plain
// QEvents of the same type to their chart views.
class TALVOGUITOOLKIT_EXPORT CEvent : public QEvent
{
public:
    CEvent();
    CEvent(const CEvent& other);
    CEvent& operator=(const CEvent& other);
    ~CEvent() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_EVENT_H
