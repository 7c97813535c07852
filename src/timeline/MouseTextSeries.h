#ifndef TALVOGUITOOLKIT_TIMELINE_MOUSETEXTSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_MOUSETEXTSERIES_H

#include "timeline/ChartSeries.h"

#include <QtCore/QString>

namespace TalvoGUIToolkit {

// The time text under the pointer.
class TALVOGUITOOLKIT_EXPORT CMouseTextSeries : public CChartSeries
{
public:
    void Clear() override;

    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    QString m_strText;
    double m_dValue = 0; // time-axis value of the pointer
    int m_nTextY = 10;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_MOUSETEXTSERIES_H
