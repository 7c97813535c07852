#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDATA_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDATA_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QTime>

#include <vector>

namespace TalvoGUIToolkit {

// One recording segment of a day: start, end (the end of the day is 23:59:59) and kind. The editor
// keeps whole minutes on a row of 150-second pixels and widens both ends to its resize step, so a
// week read back may differ from the one handed in; a segment that ends in the pixel of its start,
// or before it, is dropped.
class TALVOGUITOOLKIT_EXPORT ScheduleData
{
public:
    // Signals and slots spell the parameter "ScheduleData::ScheduleItemType". Any int is a valid
    // value (a host may store other kinds); those are painted as Event.
    enum ScheduleItemType : int { Continuous = 1, Event = 2, Command = 3, IntellRecord = 16 };

    QTime m_startTime;
    QTime m_endTime;
    ScheduleItemType m_type = Continuous;
};

inline bool operator==(const ScheduleData& left, const ScheduleData& right)
{
    return left.m_startTime == right.m_startTime && left.m_endTime == right.m_endTime && left.m_type == right.m_type;
}

inline bool operator!=(const ScheduleData& left, const ScheduleData& right)
{
    return !(left == right);
}

// A week: the segments of each day row, 0 Monday .. 6 Sunday, 7 the holiday row, in the order they
// were added to the row.
using ScheduleMap = QMap<int, std::vector<ScheduleData>>;

} // namespace TalvoGUIToolkit

Q_DECLARE_METATYPE(TalvoGUIToolkit::ScheduleData::ScheduleItemType)

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEDATA_H
