#ifndef TALVOGUITOOLKIT_TIMELINE_AXISSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_AXISSERIES_H

#include "timeline/ChartSeries.h"

#include <QtGui/QFont>

namespace TalvoGUIToolkit {

// Time ticks every m_nTickStep seconds from the start of the axis's day, and "hh:mm" labels on the
// major ones.
class TALVOGUITOOLKIT_EXPORT CAxisSeries : public CChartSeries
{
public:
    // timeOffset: seconds added to axis values to give UTC seconds.
    explicit CAxisSeries(int timeOffset);

    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    int m_nLabelY = 2;
    int m_nTickY = 2;
    QFont m_fontLabel;
    int m_nTimeOffset = 0;
    // 0 centres a label on its tick, 1 moves it 2 pixels right of the tick.
    int m_nLabelAlign = 1;
    // Every n-th tick is major; 0 makes every tick major.
    int m_nMajorEvery = 1;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_AXISSERIES_H
