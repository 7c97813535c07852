#ifndef TALVOGUITOOLKIT_TIMELINE_AXISPANEL_H
#define TALVOGUITOOLKIT_TIMELINE_AXISPANEL_H

#include "TalvoGUIToolkitGlobal.h"
#include "timeline/ChartAxis.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>

class QPainter;

namespace TalvoGUIToolkit {

class CChartSeries;
class CChartStyleOption;

// A chart's axes and its ordered list of series, which it owns and draws in order (later series
// over earlier ones). The chart views derive from it.
class TALVOGUITOOLKIT_EXPORT CAxisPanel
{
public:
    CAxisPanel();
    virtual ~CAxisPanel();
    CAxisPanel(const CAxisPanel&) = delete;
    CAxisPanel& operator=(const CAxisPanel&) = delete;

    // Draws every series against the current plot rectangle; a null option draws nothing.
    virtual void DrawSeries(QPainter* painter, const CChartStyleOption* option);

    // Takes ownership of the series and inserts it at index (clamped into 0..count); null is ignored.
    void InsertSeries(int index, CChartSeries* series);
    // The first series of the type, or null.
    CChartSeries* GetSeriesByType(int type) const;
    // Appends every record-segment series, in list order.
    void GetTimeRectSeriesList(QVector<CChartSeries*>& list) const;
    void RemoveAllSeries();

    ChartAxis m_yAxis;
    ChartAxis m_xAxis;
    QString m_strXAxisName;
    QString m_strYAxisName;
    QRect m_rcPlot;
    QRect m_rcWidget;
    QVector<CChartSeries*> m_vecSeries;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_AXISPANEL_H
