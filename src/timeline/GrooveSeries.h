#ifndef TALVOGUITOOLKIT_TIMELINE_GROOVESERIES_H
#define TALVOGUITOOLKIT_TIMELINE_GROOVESERIES_H

#include "timeline/ChartSeries.h"

namespace TalvoGUIToolkit {

// The groove band of the single-row slider: the option's groove pixmap as a nine-patch.
class TALVOGUITOOLKIT_EXPORT CGrooveSeries : public CChartSeries
{
public:
    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    int m_nGrooveHeight = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_GROOVESERIES_H
