#ifndef TALVOGUITOOLKIT_TIMELINE_BACKGROUNDSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_BACKGROUNDSERIES_H

#include "timeline/ChartSeries.h"

#include <QtCore/QStringList>

namespace TalvoGUIToolkit {

// The whole background and the chart area.
class TALVOGUITOOLKIT_EXPORT CBackGroundSeries : public CChartSeries
{
public:
    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    // Row names the multi-row slider stores; nothing draws them.
    QStringList m_listNames;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_BACKGROUNDSERIES_H
