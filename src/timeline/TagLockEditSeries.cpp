/*
 * Draws the two handles of the edit range and makes the range stand out by changing state on the
 * shared time axis. Draw() writes the opacities there, and record segments drawn later with that
 * axis read the fill opacity, then paint the part inside the range again at full opacity. The
 * handle rectangles it stores are those of the latest ordinary draw.
 */
#include "timeline/TagLockEditSeries.h"

#include "timeline/ChartAxis.h"
#include "timeline/ChartSeriesTypes_p.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {

constexpr int kHandleSize = 32;
constexpr double kEditFillOpacity = 0.24;
constexpr double kEditDimOpacity = 0.08;
// Half the length of a range set from a point.
constexpr int kInitHalfSeconds = 30;

quint32 AddSeconds(quint32 t, int secs)
{
    return static_cast<quint32>(QDateTime::fromSecsSinceEpoch(t).addSecs(secs).toSecsSinceEpoch());
}

} // namespace

// Nothing is cached here: Draw() works out the pixels from the axis each time.
void CTagLockEditSeries::Relayout()
{
}

void CTagLockEditSeries::Draw(QPainter* painter, const CChartStyleOption*)
{
    m_pXAxis->m_dFillOpacity = kEditFillOpacity;
    m_pXAxis->m_dDimOpacity = kEditDimOpacity;
    const QPixmap left = m_iconRegionLeft.pixmap(kHandleSize, kHandleSize);
    const QPixmap right = m_iconRegionRight.pixmap(kHandleSize, kHandleSize);
    const int w = left.width();
    const int h = left.height();
    const int top = m_nHandleBottom - h;
    for (double x : std::as_const(m_vecX)) {
        // Written as a negated test so that a NaN point is skipped as well.
        if (!(x >= m_pXAxis->m_dMin && x <= m_pXAxis->m_dMax))
            continue;
        if (m_bCancelInit)
            m_bInitFromPoint = false;
        if (m_bInitFromPoint) {
            // Clamped first, since casting a double outside the 32-bit range is undefined. A point
            // at 1000 then gives the range 970 to 1030.
            const quint32 value = static_cast<quint32>(qBound(0.0, x, 4294967295.0));
            m_nEditStart = AddSeconds(value, -kInitHalfSeconds);
            m_nEditEnd = AddSeconds(value, kInitHalfSeconds);
            painter->drawPixmap(m_pXAxis->ValueToPixel(m_nEditStart) - w / 2, top, left);
            painter->drawPixmap(m_pXAxis->ValueToPixel(m_nEditEnd) - w / 2, top, right);
            m_bInitFromPoint = false;
            continue;
        }
        // Half the width centres the handle on its time: at pixel 200 with a 32-pixel icon it
        // starts at 184.
        const int leftX = m_pXAxis->ValueToPixel(m_nEditStart) - w / 2;
        const int rightX = m_pXAxis->ValueToPixel(m_nEditEnd) - w / 2;
        painter->drawPixmap(leftX, top, left);
        m_rcLeftHandle = QRect(leftX, top, w, m_nHandleBottom);
        painter->drawPixmap(rightX, top, right);
        m_rcRightHandle = QRect(rightX, top, w, m_nHandleBottom);
    }
}

int CTagLockEditSeries::SeriesType() const
{
    return ChartSeriesType::kTagLockEdit;
}

} // namespace TalvoGUIToolkit
