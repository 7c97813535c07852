#include "timeline/TimeRectSeries.h"

#include "timeline/AxisPanel.h"
#include "timeline/ChartSeriesTypes_p.h"
#include "timeline/TagLockEditSeries.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <limits>

namespace TalvoGUIToolkit {

namespace {

constexpr int kAllTypes = -1;

// Rows of an item; far-fetched points give a clamped height instead of an overflow.
int Height(const TimeRectItem& item)
{
    constexpr long long kLimit = 1 << 30;
    return int(qBound(-kLimit, static_cast<long long>(item.ptBottomRight.y()) - item.ptTopLeft.y(), kLimit));
}

bool Overlaps(const TimeRectItem& item, double min, double max)
{
    const double start = item.ptTopLeft.x();
    const double end = item.ptBottomRight.x();
    return (start >= min && start <= max) || (end >= min && end <= max) || (start <= min && end >= max);
}

// How many of the items, sorted by start, start at or before t.
int CountStartingBy(const QVector<TimeRectItem>& items, long long t)
{
    return int(std::upper_bound(items.cbegin(), items.cend(), t,
                   [](long long value, const TimeRectItem& item) { return value < item.ptTopLeft.x(); })
        - items.cbegin());
}

} // namespace

// Fills bands of rows one after another, in batches of one brush and opacity, joining a band to
// the one before when that leaves the pixels as they are: same rows, touching, or overlapping where
// painting twice is painting once (an opaque brush at full opacity). A row's items of one type share
// a brush, and at 24 h across thousands of them are a pixel wide.
class CTimeRectSeries::BandPainter
{
public:
    explicit BandPainter(QPainter* painter)
        : m_pPainter(painter)
    {
        m_pPainter->setPen(Qt::NoPen);
    }
    ~BandPainter() { Flush(); }
    BandPainter(const BandPainter&) = delete;
    BandPainter& operator=(const BandPainter&) = delete;

    // Columns x1..x2-1 of rows top..top+height-1.
    void Fill(long long x1, long long x2, int top, int height, const QBrush& brush, qreal opacity)
    {
        // Clipped to a box far larger than any pixmap so that far-off bands stay a valid QRect.
        constexpr long long kBox = 1 << 24;
        x1 = qMax(x1, -kBox);
        x2 = qMin(x2, kBox);
        const long long y1 = qMax<long long>(top, -kBox);
        const long long y2 = qMin<long long>(static_cast<long long>(top) + height, kBox);
        if (x2 <= x1 || y2 <= y1)
            return;
        const QRect rect(int(x1), int(y1), int(x2 - x1), int(y2 - y1));
        if (!m_pBrush || opacity != m_dOpacity || !(brush == *m_pBrush)) {
            Flush();
            m_pBrush = &brush;
            m_dOpacity = opacity;
        } else if (!m_vecRects.isEmpty()) {
            QRect& last = m_vecRects.last();
            if (last.top() == rect.top() && last.height() == rect.height() && rect.left() >= last.left()
                && (rect.left() == last.right() + 1 || (rect.left() <= last.right() && opacity == 1 && brush.isOpaque()))) {
                last.setRight(qMax(last.right(), rect.right()));
                return;
            }
        }
        m_vecRects.append(rect);
    }

private:
    void Flush()
    {
        if (m_vecRects.isEmpty())
            return;
        if (m_dPainterOpacity != m_dOpacity)
            m_pPainter->setOpacity(m_dPainterOpacity = m_dOpacity);
        m_pPainter->setBrush(*m_pBrush);
        m_pPainter->drawRects(m_vecRects.constData(), m_vecRects.size());
        m_vecRects.clear();
    }

    QPainter* m_pPainter;
    qreal m_dPainterOpacity = -1;
    const QBrush* m_pBrush = nullptr;
    qreal m_dOpacity = 1;
    QVector<QRect> m_vecRects;
};

CTimeRectSeries::CTimeRectSeries()
    : m_listFilter{kAllTypes}
{
}

void CTimeRectSeries::Clear()
{
    m_hashItems.clear();
    m_hashIndex.clear();
    m_bDirty = true;
}

void CTimeRectSeries::Relayout()
{
    m_layoutAxis = *m_pXAxis;
    for (auto it = m_hashItems.begin(); it != m_hashItems.end(); ++it) {
        const auto index = m_hashIndex.find(it.key());
        if (index != m_hashIndex.end() && IsLaidOutLazily(SortedIndex(it.key(), it.value()))) {
            index->nLaidFrom = index->nLaidTo = 0;
            continue;
        }
        for (TimeRectItem& item : it.value())
            LayOut(item);
        if (index != m_hashIndex.end()) {
            index->nLaidFrom = 0;
            index->nLaidTo = it.value().size();
        }
    }
}

void CTimeRectSeries::Draw(QPainter* painter, const CChartStyleOption*)
{
    // Without an edit series the range lies beyond any pixel, so nothing gets the second fill.
    int editStart = std::numeric_limits<int>::max();
    int editEnd = std::numeric_limits<int>::max();
    if (auto* edit = static_cast<CTagLockEditSeries*>(m_pPanel->GetSeriesByType(ChartSeriesType::kTagLockEdit))) {
        editStart = m_pXAxis->ValueToPixel(edit->m_nEditStart);
        editEnd = m_pXAxis->ValueToPixel(edit->m_nEditEnd);
    }
    m_nRowTop = -1;
    m_nRowBottom = -1;
    // One batcher for the row: the types' bands reuse its storage.
    BandPainter bands(painter);
    for (auto it = m_hashItems.begin(); it != m_hashItems.end(); ++it) {
        if (!IsAdmitted(it.key()))
            continue;
        const auto index = m_hashIndex.find(it.key());
        DrawType(painter, bands, it.value(), index == m_hashIndex.end() ? nullptr : &*index, editStart, editEnd);
    }
}

int CTimeRectSeries::SeriesType() const
{
    return ChartSeriesType::kTimeRect;
}

void CTimeRectSeries::AddTimeRect(const QPoint& topLeft, const QPoint& bottomRight, const QBrush& brush, int type)
{
    QVector<TimeRectItem>& items = m_hashItems[type];
    items.append(TimeRectItem{topLeft, bottomRight, brush, type, 0, 0});
    AppendToIndex(m_hashIndex[type], items.last(), items.size() > 1 ? &items[items.size() - 2] : nullptr);
    m_bDirty = true;
}

void CTimeRectSeries::RemoveByType(int type)
{
    auto it = m_hashItems.find(type);
    if (it == m_hashItems.end() || it->isEmpty())
        return;
    it->clear();
    m_hashIndex[type] = TypeIndex();
    m_bDirty = true;
}

long long CTimeRectSeries::FirstValidTimeAfter(const long long& t, const long long& limit)
{
    long long result = limit;
    for (auto it = m_hashItems.cbegin(); it != m_hashItems.cend(); ++it) {
        if (!IsAdmitted(it.key()))
            continue;
        const QVector<TimeRectItem>& items = it.value();
        if (const TypeIndex* index = SortedIndex(it.key(), items)) {
            const int count = CountStartingBy(items, t);
            if (count > 0 && index->vecMaxEnd[count - 1] >= t)
                return t;
            if (count < items.size())
                result = qMin<long long>(result, items[count].ptTopLeft.x());
            continue;
        }
        for (const TimeRectItem& item : items) {
            if (item.ptTopLeft.x() <= t && t <= item.ptBottomRight.x())
                return t;
            if (item.ptTopLeft.x() > t)
                result = qMin<long long>(result, item.ptTopLeft.x());
        }
    }
    return result;
}

long long CTimeRectSeries::LastValidTimeBefore(const long long& t, const long long& limit)
{
    long long result = limit;
    for (auto it = m_hashItems.cbegin(); it != m_hashItems.cend(); ++it) {
        if (!IsAdmitted(it.key()))
            continue;
        const QVector<TimeRectItem>& items = it.value();
        if (const TypeIndex* index = SortedIndex(it.key(), items)) {
            // Items starting after t end after it; of the others none holds t unless the largest end
            // reaches it, and then that largest end is the last one before t.
            const int count = CountStartingBy(items, t);
            if (count == 0)
                continue;
            const long long maxEnd = index->vecMaxEnd[count - 1];
            if (maxEnd >= qMax(t, limit))
                return t;
            if (maxEnd >= limit)
                result = qMax(result, maxEnd);
            continue;
        }
        for (const TimeRectItem& item : items) {
            if (item.ptBottomRight.x() < limit)
                continue;
            if (item.ptTopLeft.x() <= t && t <= item.ptBottomRight.x())
                return t;
            if (item.ptBottomRight.x() <= t)
                result = qMax<long long>(result, item.ptBottomRight.x());
        }
    }
    return result;
}

bool CTimeRectSeries::IsLaidOutLazily(const TypeIndex* index) const
{
    return index && !m_layoutAxis.m_bReversed && m_layoutAxis.m_dPixelPerValue >= 0;
}

void CTimeRectSeries::LayOut(TimeRectItem& item) const
{
    item.nX = m_layoutAxis.ValueToPixel(item.ptTopLeft.x());
    item.nWidth = int(qMin<long long>(std::numeric_limits<int>::max(),
        static_cast<long long>(m_layoutAxis.ValueToPixel(item.ptBottomRight.x())) - item.nX + 1));
}

bool CTimeRectSeries::IsAdmitted(int type) const
{
    return m_listFilter.contains(kAllTypes) || m_listFilter.contains(type);
}

const CTimeRectSeries::TypeIndex* CTimeRectSeries::SortedIndex(int type, const QVector<TimeRectItem>& items) const
{
    const auto it = m_hashIndex.constFind(type);
    if (it == m_hashIndex.cend() || !it->bSorted || it->vecMaxEnd.size() != items.size())
        return nullptr;
    return &*it;
}

void CTimeRectSeries::AppendToIndex(TypeIndex& index, const TimeRectItem& item, const TimeRectItem* previous)
{
    const int start = item.ptTopLeft.x();
    const int end = item.ptBottomRight.x();
    const int height = Height(item);
    if (end < start || (previous && start < previous->ptTopLeft.x()))
        index.bSorted = false;
    index.vecMaxEnd.append(index.vecMaxEnd.isEmpty() ? end : qMax(index.vecMaxEnd.last(), end));
    index.nMinHeight = qMin(index.nMinHeight, height);
    index.nMaxHeight = qMax(index.nMaxHeight, height);
}

void CTimeRectSeries::DrawType(QPainter* painter, BandPainter& bands, QVector<TimeRectItem>& items, TypeIndex* index,
    int editStart, int editEnd)
{
    const ChartAxis& axis = *m_pXAxis;
    const double min = axis.m_dMin;
    const double max = axis.m_dMax;
    const int pmin = axis.ValueToPixel(min);
    const int pmax = axis.ValueToPixel(max);
    // The sorted walk relies on pixels growing with values, now and at the relayout.
    const bool sorted = index && index->bSorted && index->vecMaxEnd.size() == items.size() && !axis.m_bReversed
        && axis.m_dPixelPerValue >= 0 && IsLaidOutLazily(index);
    if (!sorted && index && (index->nLaidFrom != 0 || index->nLaidTo != items.size())) {
        for (TimeRectItem& item : items)
            LayOut(item);
        index->nLaidFrom = 0;
        index->nLaidTo = items.size();
    }

    int first = 0;
    if (sorted) {
        // The first item ending at or after min; it overlaps unless it (and so every later one)
        // starts past max.
        first = int(std::lower_bound(index->vecMaxEnd.cbegin(), index->vecMaxEnd.cend(), min,
                        [](int end, double value) { return end < value; })
            - index->vecMaxEnd.cbegin());
        if (first == items.size() || !Overlaps(items[first], min, max))
            return;
    } else {
        while (first < items.size() && !Overlaps(items[first], min, max))
            ++first;
        if (first == items.size())
            return;
    }

    const TimeRectItem& anchor = items[first];
    m_nRowTop = anchor.ptTopLeft.y();
    m_nRowBottom = anchor.ptBottomRight.y();
    if (m_bYInAxisUnits) {
        m_nRowTop = m_pYAxis->ValueToPixel(m_nRowTop);
        m_nRowBottom = m_pYAxis->ValueToPixel(m_nRowBottom);
    }
    // A row whose band lies off the pixmap draws nothing.
    if (sorted && painter->device() && painter->worldTransform().isIdentity()
        && (static_cast<long long>(m_nRowTop) + index->nMaxHeight < 0
            || static_cast<long long>(m_nRowTop) + index->nMinHeight > painter->device()->height()))
        return;

    // Sorted items get their relayout pixels as the walk reaches them.
    const auto laidOut = [&](int i) -> const TimeRectItem& {
        if (sorted) {
            if (i < index->nLaidFrom || i > index->nLaidTo)
                index->nLaidFrom = index->nLaidTo = i;
            if (i == index->nLaidTo) {
                LayOut(items[i]);
                ++index->nLaidTo;
            }
        }
        return items[i];
    };
    const double fillOpacity = axis.m_dFillOpacity;
    const auto fill = [&](const TimeRectItem& item, int x1, int x2) {
        const int height = Height(item);
        bands.Fill(x1, x2, m_nRowTop, height, item.brush, fillOpacity);
        const int e1 = qMax(x1, editStart);
        const int e2 = qMin(x2, editEnd);
        if (e1 < e2)
            bands.Fill(e1, e2, m_nRowTop, height, item.brush, 1);
    };
    fill(anchor, axis.ValueToPixel(qMax<double>(anchor.ptTopLeft.x(), min)),
        axis.ValueToPixel(qMin<double>(anchor.ptBottomRight.x(), max)));
    // Later items keep their relayout pixels, shifted by how far the axis moved since.
    const long long shift = static_cast<long long>(axis.ValueToPixel(anchor.ptTopLeft.x())) - laidOut(first).nX;
    for (int i = first + 1; i < items.size(); ++i) {
        const TimeRectItem& item = laidOut(i);
        const long long x = item.nX + shift;
        if (x > pmax && sorted)
            break;
        const long long right = x + item.nWidth - 1;
        if (x <= pmax && right >= pmin)
            fill(item, int(qMax<long long>(x, pmin)), int(qMin<long long>(right, pmax)));
    }
}

} // namespace TalvoGUIToolkit
