/*
 * Fills a band across the full width of the panel's widget, with the opacity and brush taken from
 * the style option.
 */
#include "timeline/RectSeries.h"

#include "timeline/AxisPanel.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

void CRectSeries::Relayout()
{
}

void CRectSeries::Draw(QPainter* painter, const CChartStyleOption* option)
{
    if (!option)
        return;
    const QRect& widget = m_pPanel->m_rcWidget;
    painter->setOpacity(option->dSelectRectOpacity);
    // The corner points are inclusive, so a band height of 28 ends at row 27.
    painter->fillRect(QRect(QPoint(0, 0), QPoint(widget.right() - widget.left(), m_nBandHeight - 1)), option->colorTopBackground);
}

int CRectSeries::SeriesType() const
{
    return ChartSeriesType::kRect;
}

} // namespace TalvoGUIToolkit
