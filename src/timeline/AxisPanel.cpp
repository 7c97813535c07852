/*
 * Keeps the two axes and the series of a chart together and draws them. DrawSeries first refreshes
 * both axes from the plot rectangle, then lays out again the series that need it and draws them in
 * list order. Inserted series get pointers to the panel and its axes, which hold only while the
 * panel lives.
 */
#include "timeline/AxisPanel.h"

#include "timeline/ChartSeries.h"
#include "timeline/ChartSeriesTypes_p.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

CAxisPanel::CAxisPanel()
{
    m_yAxis.m_pPanel = this;
    m_yAxis.m_bHorizontal = false;
    m_yAxis.m_bReversed = true;
    m_xAxis.m_pPanel = this;
    m_xAxis.m_bHorizontal = true;
    m_xAxis.m_bReversed = false;
}

CAxisPanel::~CAxisPanel()
{
    RemoveAllSeries();
}

void CAxisPanel::DrawSeries(QPainter* painter, const CChartStyleOption* option)
{
    // The scales are read before Update, so that a change of plot size or value range shows up
    // below and makes each series lay itself out again.
    const double xScale = m_xAxis.m_dPixelPerValue;
    const double yScale = m_yAxis.m_dPixelPerValue;
    m_xAxis.Update();
    m_yAxis.Update();
    if (!option || !painter)
        return;
    const bool rescaled = xScale != m_xAxis.m_dPixelPerValue || yScale != m_yAxis.m_dPixelPerValue;
    for (CChartSeries* series : std::as_const(m_vecSeries)) {
        if (rescaled || series->m_bDirty) {
            series->m_bDirty = true;
            series->Relayout();
            series->m_bDirty = false;
        }
        painter->save();
        series->Draw(painter, option);
        painter->restore();
    }
}

void CAxisPanel::InsertSeries(int index, CChartSeries* series)
{
    // A second entry for the same series would be deleted twice by RemoveAllSeries.
    if (!series || m_vecSeries.contains(series))
        return;
    series->m_pPanel = this;
    series->m_pXAxis = &m_xAxis;
    series->m_pYAxis = &m_yAxis;
    m_vecSeries.insert(qBound(0, index, m_vecSeries.size()), series);
}

CChartSeries* CAxisPanel::GetSeriesByType(int type) const
{
    for (CChartSeries* series : m_vecSeries) {
        if (series->SeriesType() == type)
            return series;
    }
    return nullptr;
}

void CAxisPanel::GetTimeRectSeriesList(QVector<CChartSeries*>& list) const
{
    for (CChartSeries* series : m_vecSeries) {
        if (series->SeriesType() == ChartSeriesType::kTimeRect)
            list.append(series);
    }
}

void CAxisPanel::RemoveAllSeries()
{
    // The list is emptied before the series are deleted, so it holds no dangling pointers
    // meanwhile.
    qDeleteAll(std::exchange(m_vecSeries, {}));
}

} // namespace TalvoGUIToolkit
