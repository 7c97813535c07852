/*
 * Keeps lock records and leaves drawing and look-up to the RecordIcons helpers. Draw hands them
 * m_mapIconRects, the same map HitTestIcon reads, so hits follow the last drawing.
 */
#include "timeline/LockSeries.h"

#include "timeline/ChartAxis.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/RecordIcons_p.h"

#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {

constexpr int kIconSize = 20;

} // namespace

void CLockSeries::Clear()
{
    m_vecRecords.clear();
    // Dropped with the records, so that HitTestIcon finds no removed lock before the next Draw.
    m_mapIconRects.clear();
    m_vecX.clear();
    m_vecY.clear();
    m_bDirty = true;
}

void CLockSeries::Relayout()
{
}

void CLockSeries::Draw(QPainter* painter, const CChartStyleOption*)
{
    // The null map and empty pixmap stand in for the "more" mark.
    RecordIcons::DrawIcons(painter, *m_pXAxis, m_vecRecords, m_iconLock.pixmap(kIconSize, kIconSize), m_mapIconRects,
        nullptr, QPixmap());
}

int CLockSeries::SeriesType() const
{
    return ChartSeriesType::kLock;
}

bool CLockSeries::HitTestIcon(const QPoint& pos, int& key)
{
    return RecordIcons::HitTestIcon(m_mapIconRects, pos, key);
}

void CLockSeries::GetRecordAt(int value, RecordDataTag& out)
{
    RecordIcons::GetRecordAt(*m_pXAxis, m_vecRecords, value, out);
}

QPoint CLockSeries::GetRecordPoint(RecordDataTag record)
{
    return RecordIcons::GetRecordPoint(*m_pXAxis, record);
}

} // namespace TalvoGUIToolkit
