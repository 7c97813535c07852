#include "schedule/ScheduleData.h"

namespace TalvoGUIToolkit {

namespace {

// Signals carry the type under the name their signatures spell, so that spies and queued
// connections know it.
void RegisterScheduleItemType()
{
    qRegisterMetaType<ScheduleData::ScheduleItemType>("ScheduleData::ScheduleItemType");
    qRegisterMetaType<ScheduleData::ScheduleItemType>("TalvoGUIToolkit::ScheduleData::ScheduleItemType");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(RegisterScheduleItemType)

} // namespace TalvoGUIToolkit
