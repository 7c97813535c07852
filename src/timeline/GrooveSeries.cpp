/*
 * Stretches the groove pixmap over the full time range, with its top at the first point's y.
 */
#include "timeline/GrooveSeries.h"

#include "timeline/ChartAxis.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/ChartStyleOption.h"

#include <QtGui/QPainter>
#include <QtWidgets/qdrawutil.h>

namespace TalvoGUIToolkit {

namespace {

// Left, top, right and bottom borders of the groove pixmap's nine-patch.
const QMargins kGrooveMargins(2, 3, 2, 3);

} // namespace

// Draw works out the band afresh, so there is nothing to lay out beforehand.
void CGrooveSeries::Relayout()
{
}

void CGrooveSeries::Draw(QPainter* painter, const CChartStyleOption* option)
{
    if (m_vecY.isEmpty() || !option || option->pixGroove.isNull() || !painter->paintEngine())
        return;
    const int left = m_pXAxis->ValueToPixel(m_pXAxis->m_dMin);
    const int right = m_pXAxis->ValueToPixel(m_pXAxis->m_dMax);
    // Bounded first, because casting a double beyond the int range is undefined.
    const int top = static_cast<int>(qBound(-1.0e9, m_vecY.first(), 1.0e9));
    // The right pixel is excluded: 9 to 490 gives a width of 481.
    const QRect target(QPoint(left, top), QSize(right - left, m_nGrooveHeight));
    qDrawBorderPixmap(painter, target, kGrooveMargins, option->pixGroove, option->pixGroove.rect(), kGrooveMargins);
}

int CGrooveSeries::SeriesType() const
{
    return ChartSeriesType::kGroove;
}

} // namespace TalvoGUIToolkit
