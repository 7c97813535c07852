#include "timeline/BackGroundSeries.h"

#include "timeline/AxisPanel.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtGui/QPainter>
#include <QtGui/QRegion>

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
    const QRect chart(QPoint(kChartLeft, 0), QPoint(plot.right() - plot.left() + kChartRightExtra, plot.bottom() - plot.top()));
    // An opaque chart area hides the colour under it: that is filled only around it.
    const bool hidesUnder = chart.isValid() && option->colorRightChartBackground.alpha() == 255 && painter->opacity() == 1.0
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->transform().type() <= QTransform::TxTranslate;
    if (hidesUnder) {
        for (const QRect& part : QRegion(m_pPanel->m_rcWidget).subtracted(chart))
            painter->fillRect(part, option->colorLeftChartBackground);
    } else {
        painter->fillRect(m_pPanel->m_rcWidget, option->colorLeftChartBackground);
    }
    painter->fillRect(chart, option->colorRightChartBackground);
}

int CBackGroundSeries::SeriesType() const
{
    return ChartSeriesType::kBackGround;
}

} // namespace TalvoGUIToolkit
