#ifndef TALVOGUITOOLKIT_TIMELINE_RECTSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_RECTSERIES_H

#include "timeline/ChartSeries.h"

#include <QtGui/QBrush>

namespace TalvoGUIToolkit {

// A band across the top of the chart.
class TALVOGUITOOLKIT_EXPORT CRectSeries : public CChartSeries
{
public:
    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    QBrush m_brush;
    int m_nBandHeight = 28;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_RECTSERIES_H
