/*
 * Shows tag records as icons on the time axis, leaving drawing, hit tests and record lookup to the
 * RecordIcons helpers. Draw() hands over the same rectangle map that HitTestIcon() searches, so
 * hit tests depend on an earlier draw.
 */
#include "timeline/TagSeries.h"

#include "timeline/ChartAxis.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/RecordIcons_p.h"

#include <QtGui/QPixmap>

namespace TalvoGUIToolkit {

namespace {

constexpr int kIconSize = 16;

} // namespace

void CTagSeries::Clear()
{
    m_vecRecords.clear();
    // Dropped with the records, or HitTestIcon() could still find an icon whose record is gone.
    m_mapIconRects.clear();
    m_vecX.clear();
    m_vecY.clear();
    m_bDirty = true;
}

void CTagSeries::Relayout()
{
}

void CTagSeries::Draw(QPainter* painter, const CChartStyleOption*)
{
    RecordIcons::DrawIcons(painter, *m_pXAxis, m_vecRecords, m_iconTag.pixmap(kIconSize, kIconSize), m_mapIconRects,
        &m_mapMoreIcons, m_iconTagMore.pixmap(kIconSize, kIconSize));
}

int CTagSeries::SeriesType() const
{
    return ChartSeriesType::kTag;
}

bool CTagSeries::HitTestIcon(const QPoint& pos, int& key)
{
    return RecordIcons::HitTestIcon(m_mapIconRects, pos, key);
}

void CTagSeries::GetRecordAt(int value, RecordDataTag& out)
{
    RecordIcons::GetRecordAt(*m_pXAxis, m_vecRecords, value, out);
}

QPoint CTagSeries::GetRecordPoint(RecordDataTag record)
{
    return RecordIcons::GetRecordPoint(*m_pXAxis, record);
}

} // namespace TalvoGUIToolkit
