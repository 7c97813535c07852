#ifndef TALVOGUITOOLKIT_TIMELINE_RECORDICONS_P_H
#define TALVOGUITOOLKIT_TIMELINE_RECORDICONS_P_H

// Internal to the library: what the tag and the lock series share.

#include "timeline/RecordDataTag.h"

#include <QtCore/QMap>
#include <QtCore/QRect>
#include <QtCore/QVector>

class QPainter;
class QPixmap;

namespace TalvoGUIToolkit {

struct ChartAxis;

namespace RecordIcons {

// The record's start or end lies in the axis range, or it spans the range.
bool Overlaps(const ChartAxis& axis, const RecordDataTag& record);
// The key of the record's icon: its start clamped to the axis minimum.
int IconKey(const ChartAxis& axis, const RecordDataTag& record);
bool HitTestIcon(const QMap<int, QRect>& iconRects, const QPoint& pos, int& key);
void GetRecordAt(const ChartAxis& axis, const QVector<RecordDataTag>& records, int value, RecordDataTag& out);
QPoint GetRecordPoint(const ChartAxis& axis, const RecordDataTag& record);
// Draws one icon per record that does not overlap the icon drawn last. With moreIcons, each run of
// overlapping records stores its length under the left of its drawn icon and gets moreIcon there.
void DrawIcons(QPainter* painter, const ChartAxis& axis, const QVector<RecordDataTag>& records, const QPixmap& icon,
    QMap<int, QRect>& iconRects, QMap<int, int>* moreIcons, const QPixmap& moreIcon);

} // namespace RecordIcons

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_RECORDICONS_P_H
