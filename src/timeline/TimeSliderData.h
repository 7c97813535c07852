#ifndef TALVOGUITOOLKIT_TIMELINE_TIMESLIDERDATA_H
#define TALVOGUITOOLKIT_TIMELINE_TIMESLIDERDATA_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <QtGui/QBrush>

namespace TalvoGUIToolkit {

// The records a host gives the time sliders.
struct struTimeSliderData
{
    // One recorded segment, tag or lock.
    struct TimeSegmentParam
    {
        quint64 nId = 0; // the host's, carried back in tag and lock clicks
        QString strFirst;
        QString strSecond;
        qint64 nStartTime = 0; // UTC seconds
        qint64 nEndTime = 0; // UTC seconds
        QBrush brushFill;
        // Not drawn.
        QBrush brushSecond;
        // The record type, 0 to 4 for segments: the level the record-type filter shows or hides.
        int nRecordType = 0;
    };
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TIMESLIDERDATA_H
