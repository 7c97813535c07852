/*
 * Converts axis values to pixels with a scale that Update derives from the panel's plot rectangle
 * and the value range, so Update must run after either changes.
 */
#include "timeline/ChartAxis.h"

#include "timeline/AxisPanel.h"

#include <QtCore/QtGlobal>

namespace TalvoGUIToolkit {

namespace {

constexpr double kMaxPixelOffset = 1073741824.0; // 2^30

int ClampedRound(double offset)
{
    return qRound(qBound(-kMaxPixelOffset, offset, kMaxPixelOffset));
}

} // namespace

int ChartAxis::ValueToPixel(double v) const
{
    // With m_dMax 100 and 2 pixels per value, 75 gives 50.
    if (m_bReversed)
        return ClampedRound((m_dMax - v) * m_dPixelPerValue);
    return m_nStartPixel + ClampedRound((v - m_dMin) * m_dPixelPerValue);
}

void ChartAxis::Update()
{
    if (m_pPanel) {
        const QRect& plot = m_pPanel->m_rcPlot;
        m_nStartPixel = m_bHorizontal ? plot.left() : plot.top();
        // QRect's right and bottom are inclusive: left 10 and width 200 give right 209, end 210
        // and length 200.
        m_nEndPixel = (m_bHorizontal ? plot.right() : plot.bottom()) + 1;
    }
    m_nLength = m_nEndPixel - m_nStartPixel;
    m_dRange = m_dMax - m_dMin;
    if (!m_bScaled)
        m_dPixelPerValue = 1.0;
    else if (m_dRange == 0)
        m_dPixelPerValue = 0;
    else
        m_dPixelPerValue = m_nLength / m_dRange;
}

} // namespace TalvoGUIToolkit
