/*
 * Walk turns the series' items into a list of rectangles with brush and opacity, and Paint replays
 * that list on a painter. List order is paint order: a segment's fill at the axis's opacity comes
 * first, and the part inside the panel's edit range follows at full opacity on top of it.
 */
#ifndef TALVO_TESTS_SUPPORT_TIMERECTREFERENCE_H
#define TALVO_TESTS_SUPPORT_TIMERECTREFERENCE_H

#include "timeline/AxisPanel.h"
#include "timeline/TagLockEditSeries.h"
#include "timeline/TimeRectSeries.h"

#include <QtCore/QVector>
#include <QtGui/QPainter>

#include <limits>

// The record segments of a CTimeRectSeries as the plain walk computes them: every item of every
// admitted type in order, laid out against layoutAxis (the time axis at the last change of scale),
// anchored at the first overlapping item, later items shifted by the anchor's displacement since.
// Tests paint it beside the series and compare.
namespace TimeRectReference {

struct Fill
{
    QRect rect;
    QBrush brush;
    qreal opacity;
};

inline QVector<Fill> Walk(const TalvoGUIToolkit::CTimeRectSeries& series, const TalvoGUIToolkit::ChartAxis& layoutAxis)
{
    using namespace TalvoGUIToolkit;
    const ChartAxis& axis = *series.m_pXAxis;
    // Without an edit series both ends stay at INT_MAX, so e1 < e2 below is false and no second
    // fill is added.
    int es = std::numeric_limits<int>::max();
    int ee = std::numeric_limits<int>::max();
    if (auto* edit = static_cast<CTagLockEditSeries*>(series.m_pPanel->GetSeriesByType(8))) {
        es = axis.ValueToPixel(edit->m_nEditStart);
        ee = axis.ValueToPixel(edit->m_nEditEnd);
    }
    const double min = axis.m_dMin;
    const double max = axis.m_dMax;
    const int pmin = axis.ValueToPixel(min);
    const int pmax = axis.ValueToPixel(max);
    QVector<Fill> fills;
    for (auto it = series.m_hashItems.cbegin(); it != series.m_hashItems.cend(); ++it) {
        // A filter holding -1 admits every type, an empty one admits none.
        if (!series.m_listFilter.contains(-1) && !series.m_listFilter.contains(it.key()))
            continue;
        bool anchored = false;
        int rowTop = 0;
        int shift = 0;
        for (const TimeRectItem& item : it.value()) {
            const int nX = layoutAxis.ValueToPixel(item.ptTopLeft.x());
            // The + 1 counts the end pixel, so x + nWidth - 1 below is the end again.
            const int nWidth = layoutAxis.ValueToPixel(item.ptBottomRight.x()) - nX + 1;
            const double start = item.ptTopLeft.x();
            const double end = item.ptBottomRight.x();
            int x1 = 0;
            int x2 = 0;
            if (!anchored) {
                const bool overlaps = (start >= min && start <= max) || (end >= min && end <= max) || (start <= min && end >= max);
                if (!overlaps)
                    continue;
                anchored = true;
                rowTop = series.m_bYInAxisUnits ? series.m_pYAxis->ValueToPixel(item.ptTopLeft.y()) : item.ptTopLeft.y();
                x1 = axis.ValueToPixel(qMax(start, min));
                x2 = axis.ValueToPixel(qMin(end, max));
                // With the anchor laid out at 100 and now at 70, shift is -30, and a later item
                // laid out at 150 is drawn from 120. Mapping later items anew could round to other
                // pixels.
                shift = axis.ValueToPixel(start) - nX;
            } else {
                const int x = nX + shift;
                const int right = x + nWidth - 1;
                if (x > pmax || right < pmin)
                    continue;
                x1 = qMax(x, pmin);
                x2 = qMin(right, pmax);
            }
            const int height = item.ptBottomRight.y() - item.ptTopLeft.y();
            // The pixel at x2 stays unpainted: x1 = 10 and x2 = 15 fill 10 to 14.
            fills.append({QRect(x1, rowTop, x2 - x1, height), item.brush, axis.m_dFillOpacity});
            const int e1 = qMax(x1, es);
            const int e2 = qMin(x2, ee);
            if (e1 < e2)
                fills.append({QRect(e1, rowTop, e2 - e1, height), item.brush, 1.0});
        }
    }
    return fills;
}

inline void Paint(QPainter* painter, const QVector<Fill>& fills)
{
    for (const Fill& fill : fills) {
        painter->setOpacity(fill.opacity);
        painter->fillRect(fill.rect, fill.brush);
    }
    // Leaves the painter at full opacity, whatever it had before.
    painter->setOpacity(1);
}

} // namespace TimeRectReference

#endif // TALVO_TESTS_SUPPORT_TIMERECTREFERENCE_H
