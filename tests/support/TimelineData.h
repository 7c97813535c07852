#ifndef TALVO_TESTS_SUPPORT_TIMELINEDATA_H
#define TALVO_TESTS_SUPPORT_TIMELINEDATA_H

#include "timeline/AxisPanel.h"
#include "timeline/ChartStyleOption.h"
#include "timeline/TimeRectSeries.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

// Seeded record data for the time line tests and benchmarks.
namespace TimelineData {

struct Segment
{
    int nStart;
    int nEnd;
    int nType; // 0 to 4
};

inline QColor TypeColor(int type)
{
    static const QColor colors[] = {QColor(47, 194, 91), QColor(230, 74, 58), QColor(58, 142, 230), QColor(245, 166, 35),
        QColor(160, 90, 220)};
    return colors[qBound(0, type, 4)];
}

// count recordings of 10 to 60 s with gaps of 0 to 30 s from dayStart on, sorted by start.
inline QVector<Segment> SegmentDay(quint32 seed, int dayStart, int count)
{
    QRandomGenerator random(seed);
    QVector<Segment> segments;
    segments.reserve(count);
    int t = dayStart;
    for (int i = 0; i < count; ++i) {
        t += random.bounded(31);
        const int length = 10 + random.bounded(51);
        segments.append({t, t + length, random.bounded(5)});
        t += length;
    }
    return segments;
}

// Adds the segments as one row of rowHeight pixels at rowTop.
inline void AddRow(TalvoGUIToolkit::CTimeRectSeries* series, const QVector<Segment>& segments, int rowTop, int rowHeight)
{
    for (const Segment& segment : segments) {
        series->AddTimeRect(QPoint(segment.nStart, rowTop), QPoint(segment.nEnd, rowTop + rowHeight),
            QBrush(TypeColor(segment.nType)), segment.nType);
    }
}

// The brush data the series' items hold: equal brushes held once count once.
inline QSet<const QColor*> BrushCopies(const QVector<TalvoGUIToolkit::CTimeRectSeries*>& rows)
{
    QSet<const QColor*> copies;
    for (const TalvoGUIToolkit::CTimeRectSeries* row : rows) {
        for (const QVector<TalvoGUIToolkit::TimeRectItem>& items : row->m_hashItems) {
            for (const TalvoGUIToolkit::TimeRectItem& item : items)
                copies.insert(&item.brush.color());
        }
    }
    return copies;
}

// A bare panel with a plot rectangle, as a chart view sets it before drawing.
class Panel : public TalvoGUIToolkit::CAxisPanel
{
public:
    explicit Panel(const QSize& size, int leftMargin = 0, int rightMargin = 0)
    {
        m_rcWidget = QRect(QPoint(0, 0), size);
        m_rcPlot = QRect(QPoint(leftMargin, 0), QPoint(size.width() - 1 - rightMargin, size.height() - 3));
    }
    // The series drawn on a cleared image of the widget's size.
    QImage Render(const TalvoGUIToolkit::CChartStyleOption& option = TalvoGUIToolkit::CChartStyleOption())
    {
        QImage image(m_rcWidget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        DrawSeries(&painter, &option);
        return image;
    }
};

} // namespace TimelineData

#endif // TALVO_TESTS_SUPPORT_TIMELINEDATA_H
