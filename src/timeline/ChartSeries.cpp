/*
 * Base of the chart series: keeps the points as two parallel vectors, x and y, and a dirty flag
 * that makes the panel lay the series out again before drawing it.
 */
#include "timeline/ChartSeries.h"

namespace TalvoGUIToolkit {

CChartSeries::CChartSeries()
    : m_iconTag(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/Playback_tag_nor.svg"))
    , m_iconTagMore(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/Playback_tag_more_pre.svg"))
    , m_iconLock(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/Playback_lock_nor.svg"))
    , m_iconRegionLeft(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/time_region_left.svg"))
    , m_iconRegionRight(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/time_region_right.svg"))
{
}

CChartSeries::~CChartSeries() = default;

void CChartSeries::Clear()
{
    m_vecX.clear();
    m_vecY.clear();
    m_bDirty = true;
}

int CChartSeries::SeriesType() const
{
    return -1;
}

void CChartSeries::AddPoint(double x, double y)
{
    m_vecX.append(x);
    m_vecY.append(y);
}

// An index outside the list, such as -1, hides every point. Hidden points stay in the vectors with
// x set to -1, so the indices of the others do not shift.
void CChartSeries::HidePoint(int index)
{
    if (index >= 0 && index < m_vecX.size()) {
        m_vecX[index] = -1.0;
        return;
    }
    for (double& x : m_vecX)
        x = -1.0;
}

} // namespace TalvoGUIToolkit
