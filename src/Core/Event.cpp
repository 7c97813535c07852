/*
 * Constructs and copies an event that adds no data to type QEvent::User.
 */
#include "Core/Event.h"

namespace TalvoGUIToolkit {

CEvent::CEvent()
    : QEvent(QEvent::User)
{
}

CEvent::CEvent(const CEvent& other) = default;
CEvent& CEvent::operator=(const CEvent& other) = default;
CEvent::~CEvent() = default;

} // namespace TalvoGUIToolkit
