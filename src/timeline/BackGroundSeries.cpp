#include "timeline/BackGroundSeries.h"

#include "timeline/AxisPanel.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

// The chart area starts this far into the widget and ends this far past the plot's width.
constexpr int kChartLeft = 13;
constexpr int kChartRightExtra = 17;

} // namespace

void CBackGroundSeries::Relayout()
{
}

void CBackGroundSeries::Draw(QPainter* painter, const CChartStyleOption* option)
{
    if (!option)
        return;
    const QRect& plot = m_pPanel->m_rcPlot;
    painter->fillRect(m_pPanel->m_rcWidget, option->colorLeftChartBackground);
    painter->fillRect(QRect(QPoint(kChartLeft, 0), QPoint(plot.right() - plot.left() + kChartRightExtra, plot.bottom() - plot.top())),
        option->colorRightChartBackground);
}

int CBackGroundSeries::SeriesType() const
{
    return ChartSeriesType::kBackGround;
}

} // namespace TalvoGUIToolkit
