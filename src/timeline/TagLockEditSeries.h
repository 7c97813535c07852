#ifndef TALVOGUITOOLKIT_TIMELINE_TAGLOCKEDITSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_TAGLOCKEDITSERIES_H

#include "timeline/ChartSeries.h"

#include <QtCore/QRect>
#include <QtGui/QBrush>

namespace TalvoGUIToolkit {

// The edit range of a new tag or lock, with a handle at each end. Once drawn it dims the record
// segments outside the range.
class TALVOGUITOOLKIT_EXPORT CTagLockEditSeries : public CChartSeries
{
public:
    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    QBrush m_brush;
    QRect m_rcLeftHandle;
    QRect m_rcRightHandle;
    int m_nHandleBottom = 32;
    // The next draw sets the range to 30 s either side of the point.
    bool m_bInitFromPoint = false;
    bool m_bCancelInit = false;
    // Time-axis values; all bits set means unset.
    quint32 m_nEditStart = 0xFFFFFFFFu;
    quint32 m_nEditEnd = 0xFFFFFFFFu;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TAGLOCKEDITSERIES_H
