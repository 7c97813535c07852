#ifndef TALVOGUITOOLKIT_TIMELINE_TIMERECTSERIES_H
#define TALVOGUITOOLKIT_TIMELINE_TIMERECTSERIES_H

#include "timeline/ChartAxis.h"
#include "timeline/ChartSeries.h"
#include "timeline/TimeRectItem.h"

#include <QtCore/QHash>
#include <QtCore/QList>

namespace TalvoGUIToolkit {

// The record segments of one row, by record type. Items keep the order they were added in; for
// items added sorted by start (as hosts send them) layout, drawing and the searches look only at
// what lies near the visible range, so nX and nWidth are current for the items drawn since the last
// relayout. Add and remove items through AddTimeRect, RemoveByType and Clear.
class TALVOGUITOOLKIT_EXPORT CTimeRectSeries : public CChartSeries
{
public:
    CTimeRectSeries();

    // Empties the items (the points stay).
    void Clear() override;
    void Relayout() override;
    void Draw(QPainter* painter, const CChartStyleOption* option) override;
    int SeriesType() const override;

    void AddTimeRect(const QPoint& topLeft, const QPoint& bottomRight, const QBrush& brush, int type);
    void RemoveByType(int type);
    // t when an admitted item holds it, else the first start after t, at most limit.
    long long FirstValidTimeAfter(const long long& t, const long long& limit);
    // t when an admitted item holds it, else the last end before t, at least limit.
    long long LastValidTimeBefore(const long long& t, const long long& limit);

    bool m_bYInAxisUnits = false;
    QHash<int, QVector<TimeRectItem>> m_hashItems;
    int m_nRowTop = -1;
    int m_nRowBottom = -1;
    // Record types drawn and searched; -1 admits every type.
    QList<int> m_listFilter;

private:
    // What is known of one type's items, kept as they are added.
    struct TypeIndex
    {
        bool bSorted = true; // starts never decrease and no item ends before it starts
        QVector<int> vecMaxEnd; // running maximum of the ends
        int nMinHeight = 0;
        int nMaxHeight = 0;
        // Items [nLaidFrom, nLaidTo) carry the pixels of the last relayout.
        int nLaidFrom = 0;
        int nLaidTo = 0;
    };

    bool IsAdmitted(int type) const;
    // The index of the type when it describes its items and they are sorted.
    const TypeIndex* SortedIndex(int type, const QVector<TimeRectItem>& items) const;
    // Sorted items are laid out when first drawn, pixels growing with values.
    bool IsLaidOutLazily(const TypeIndex* index) const;
    static void AppendToIndex(TypeIndex& index, const TimeRectItem& item, const TimeRectItem* previous);
    void LayOut(TimeRectItem& item) const;
    class BandPainter;
    void DrawType(QPainter* painter, BandPainter& bands, QVector<TimeRectItem>& items, TypeIndex* index, int editStart,
        int editEnd);

    QHash<int, TypeIndex> m_hashIndex;
    // The time axis as the last relayout found it.
    ChartAxis m_layoutAxis;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TIMERECTSERIES_H
