#ifndef TALVOGUITOOLKIT_TIMELINE_LOCKSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_LOCKSERIES_H

#include "timeline/ChartSeries.h"
#include "timeline/RecordDataTag.h"

#include <QtCore/QMap>
#include <QtCore/QRect>

namespace TalvoGUIToolkit {

// Lock icons. Of overlapping locks only the first is drawn.
class TALVOGUITOOLKIT_EXPORT CLockSeries : public CChartSeries
{
public:
    void Clear() override;
    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    // True when pos lies on an icon of the last drawn frame (edges included); key is then the
    // record's start clamped to the axis.
    bool HitTestIcon(const QPoint& pos, int& key);
    // The first record whose icon key is value; out stays untouched when none is.
    void GetRecordAt(int value, RecordDataTag& out);
    // Top-left of the record's icon area, (0, 0) when the record lies outside the axis range.
    QPoint GetRecordPoint(RecordDataTag record);

    QVector<RecordDataTag> m_vecRecords;
    QMap<int, QRect> m_mapIconRects;
    // Kept empty: locks have no "more" mark.
    QMap<int, int> m_mapMoreIcons;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_LOCKSERIES_H
