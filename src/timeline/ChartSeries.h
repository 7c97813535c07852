#ifndef TALVOGUITOOLKIT_TIMELINE_CHARTSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_CHARTSERIES_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QVector>
#include <QtGui/QIcon>

class QPainter;

namespace TalvoGUIToolkit {

class CAxisPanel;
class CChartStyleOption;
struct ChartAxis;

// One layer of a chart. Series are plain polymorphic objects owned by their panel, which sets the
// panel and axis pointers when it takes them. The creators edit the public data directly; changes
// show at the next render.
class TALVOGUITOOLKIT_EXPORT CChartSeries
{
public:
    CChartSeries();
    virtual ~CChartSeries();
    CChartSeries(const CChartSeries&) = delete;
    CChartSeries& operator=(const CChartSeries&) = delete;

    // Empties the points and marks the series for relayout.
    virtual void Clear();
    virtual void Relayout() = 0;
    virtual void Draw(QPainter* painter, const CChartStyleOption* option) = 0;
    virtual int SeriesType() const;

    void AddPoint(double x, double y);
    // Moves point index left of any range (x -1); an index outside the points hides every point.
    void HidePoint(int index);

    CAxisPanel* m_pPanel = nullptr;
    ChartAxis* m_pXAxis = nullptr;
    ChartAxis* m_pYAxis = nullptr;
    bool m_bCompact = false;
    int m_nTickStep = -1;
    QVector<double> m_vecX;
    QVector<double> m_vecY;
    bool m_bDirty = false;
    QIcon m_iconTag;
    QIcon m_iconTagMore;
    QIcon m_iconLock;
    QIcon m_iconRegionLeft;
    QIcon m_iconRegionRight;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_CHARTSERIES_H
