/*
 * Writes m_strText at the pixel of m_dValue, provided that value lies on the visible axis.
 */
#include "timeline/MouseTextSeries.h"

#include "timeline/ChartAxis.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

void CMouseTextSeries::Clear()
{
    CChartSeries::Clear();
    m_strText = QStringLiteral(" ");
}

void CMouseTextSeries::Relayout()
{
}

void CMouseTextSeries::Draw(QPainter* painter, const CChartStyleOption* option)
{
    // The negated range test also turns away a NaN, which fails every comparison.
    if (!option || m_strText.isEmpty() || !(m_dValue >= m_pXAxis->m_dMin && m_dValue <= m_pXAxis->m_dMax))
        return;
    painter->setPen(option->colorMouseText);
    const int x = m_pXAxis->ValueToPixel(m_dValue);
    // The small rectangle mainly sets the position; boundingRect returns a larger one when the
    // text needs it.
    const QRect rect = painter->boundingRect(QRect(QPoint(x, m_nTextY), QPoint(x + 14, m_nTextY + 7)), Qt::AlignLeft, m_strText);
    if (rect.isValid())
        painter->drawText(rect, m_strText);
}

int CMouseTextSeries::SeriesType() const
{
    return ChartSeriesType::kMouseText;
}

} // namespace TalvoGUIToolkit
