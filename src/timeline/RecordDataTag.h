#ifndef TALVOGUITOOLKIT_TIMELINE_RECORDDATATAG_H
#define TALVOGUITOOLKIT_TIMELINE_RECORDDATATAG_H

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace TalvoGUIToolkit {

// A tag or lock as the chart holds it: x values on the time axis (UTC seconds plus the zone shift,
// clipped to the slider's time range when the record was added), y values in pixel rows.
struct RecordDataTag
{
    quint64 nId = 0;
    QPoint ptStart;
    QPoint ptEnd;
    quint64 nReserved1 = 0;
    quint64 nReserved2 = 0;
    QString strFirst;
    QString strSecond;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_RECORDDATATAG_H
