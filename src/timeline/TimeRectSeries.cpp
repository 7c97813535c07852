#include "timeline/TimeRectSeries.h"

#include "timeline/AxisPanel.h"
#include "timeline/TagLockEditSeries.h"

#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>

#include <algorithm>
#include <limits>

namespace TalvoGUIToolkit {

namespace {

constexpr int kSeriesType = 3;
constexpr int kEditSeriesType = 8;
constexpr int kAllTypes = -1;

// Rows of an item; far-fetched points give a clamped height instead of an overflow.
int Height(const TimeRectItem& item)
{
    constexpr long long kLimit = 1 << 30;
    return int(qBound(-kLimit, static_cast<long long>(item.ptBottomRight.y()) - item.ptTopLeft.y(), kLimit));
}

// Fills columns x1..x2-1 of rows top..top+height-1, clipped to a box far larger than any pixmap so
// that far-off bands stay representable as a QRect.
void FillBand(QPainter* painter, long long x1, long long x2, long long top, long long height, const QBrush& brush)
{
    constexpr long long kBox = 1 << 24;
    const long long left = qMax(x1, -kBox);
    const long long right = qMin(x2, kBox);
    const long long bottom = qMin(top + height, kBox);
    top = qMax(top, -kBox);
    if (right > left && bottom > top)
        painter->fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)), brush);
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
    m_hashIndex.clear();
    for (auto it = m_hashItems.begin(); it != m_hashItems.end(); ++it) {
        TypeIndex& index = m_hashIndex[it.key()];
        const TimeRectItem* previous = nullptr;
        for (TimeRectItem& item : it.value()) {
            item.nX = m_pXAxis->ValueToPixel(item.ptTopLeft.x());
            item.nWidth = int(qMin<long long>(std::numeric_limits<int>::max(),
                static_cast<long long>(m_pXAxis->ValueToPixel(item.ptBottomRight.x())) - item.nX + 1));
            AppendToIndex(index, item, previous);
            previous = &item;
        }
    }
}

void CTimeRectSeries::Draw(QPainter* painter, const CChartStyleOption*)
{
    // Without an edit series the range lies beyond any pixel, so nothing gets the second fill.
    int editStart = std::numeric_limits<int>::max();
    int editEnd = std::numeric_limits<int>::max();
    if (auto* edit = static_cast<CTagLockEditSeries*>(m_pPanel->GetSeriesByType(kEditSeriesType))) {
        editStart = m_pXAxis->ValueToPixel(edit->m_nEditStart);
        editEnd = m_pXAxis->ValueToPixel(edit->m_nEditEnd);
    }
    m_nRowTop = -1;
    m_nRowBottom = -1;
    for (auto it = m_hashItems.cbegin(); it != m_hashItems.cend(); ++it) {
        if (IsAdmitted(it.key()))
            DrawType(painter, it.value(), SortedIndex(it.key(), it.value()), editStart, editEnd);
    }
}

int CTimeRectSeries::SeriesType() const
{
    return kSeriesType;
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

void CTimeRectSeries::DrawType(QPainter* painter, const QVector<TimeRectItem>& items, const TypeIndex* index,
    int editStart, int editEnd)
{
    const ChartAxis& axis = *m_pXAxis;
    const double min = axis.m_dMin;
    const double max = axis.m_dMax;
    const int pmin = axis.ValueToPixel(min);
    const int pmax = axis.ValueToPixel(max);
    // The sorted walk relies on pixels growing with values.
    if (axis.m_bReversed || !(axis.m_dPixelPerValue >= 0))
        index = nullptr;

    int first = 0;
    if (index) {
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
    if (index && painter->device() && painter->worldTransform().isIdentity()
        && (static_cast<long long>(m_nRowTop) + index->nMaxHeight < 0
            || static_cast<long long>(m_nRowTop) + index->nMinHeight > painter->device()->height()))
        return;

    const double fillOpacity = axis.m_dFillOpacity;
    const auto fill = [&](const TimeRectItem& item, int x1, int x2) {
        const int height = Height(item);
        painter->setOpacity(fillOpacity);
        FillBand(painter, x1, x2, m_nRowTop, height, item.brush);
        const int e1 = qMax(x1, editStart);
        const int e2 = qMin(x2, editEnd);
        if (e1 < e2) {
            painter->setOpacity(1);
            FillBand(painter, e1, e2, m_nRowTop, height, item.brush);
        }
    };
    fill(anchor, axis.ValueToPixel(qMax<double>(anchor.ptTopLeft.x(), min)),
        axis.ValueToPixel(qMin<double>(anchor.ptBottomRight.x(), max)));
    // Later items keep their relayout pixels, shifted by how far the axis moved since.
    const long long shift = static_cast<long long>(axis.ValueToPixel(anchor.ptTopLeft.x())) - anchor.nX;
    for (int i = first + 1; i < items.size(); ++i) {
        const TimeRectItem& item = items[i];
        const long long x = item.nX + shift;
        if (x > pmax && index)
            break;
        const long long right = x + item.nWidth - 1;
        if (x <= pmax && right >= pmin)
            fill(item, int(qMax<long long>(x, pmin)), int(qMin<long long>(right, pmax)));
    }
}

} // namespace TalvoGUIToolkit
