// Prints what a user sees of the time sliders over seeded data: a hash of the rendered window at
// each span and play position, and the segments each row holds. Run before and after a change to
// the sliders; the output must be the same.

#include "timeline/ChartView.h"
#include "timeline/MultiTimeSlider.h"
#include "timeline/SingleTimeSlider.h"
#include "timeline/TimeRectSeries.h"

#include "Headless.h"
#include "SideBySide.h"
#include "TimelineData.h"

#include <QtCore/QCryptographicHash>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kRows = 64;
constexpr int kSegments = 2000;
const QDate kDay(2024, 5, 10);

long long DayStart()
{
    return QDateTime(kDay, QTime(0, 0)).toSecsSinceEpoch();
}

// A brush of its own per segment, as a host that makes one per record: solid colours by type, every
// seventh a pattern, every thirteenth a colour of its own.
QBrush SegmentBrush(int type, int i)
{
    if (i % 13 == 0)
        return QBrush(QColor::fromHsv(i % 360, 200, 220));
    if (i % 7 == 0)
        return QBrush(TimelineData::TypeColor(type), Qt::Dense4Pattern);
    return QBrush(TimelineData::TypeColor(type));
}

// The window's pixels once pending events ran.
QByteArray Hash(QWidget* widget)
{
    QCoreApplication::processEvents();
    return PixelHash(widget->grab().toImage());
}

class ProbeMulti : public CMultiTimeSlider
{
public:
    using CMultiTimeSlider::m_pChartView;
};

class ProbeSingle : public CSingleTimeSlider
{
public:
    using CSingleTimeSlider::m_pChartView;
};

// Per row and type: the items and their x values, folded into one hash.
QByteArray ItemsHash(CChartView* view)
{
    QVector<CChartSeries*> list;
    view->GetTimeRectSeriesList(list);
    if (list.isEmpty()) {
        for (CChartSeries* series : view->m_vecSeries) {
            if (dynamic_cast<CTimeRectSeries*>(series))
                list.append(series);
        }
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (CChartSeries* series : list) {
        const auto* rects = static_cast<CTimeRectSeries*>(series);
        for (int type = 0; type <= 4; ++type) {
            for (const TimeRectItem& item : rects->m_hashItems.value(type)) {
                hash.addData(QByteArray::number(item.ptTopLeft.x()) + ',' + QByteArray::number(item.ptTopLeft.y())
                    + ',' + QByteArray::number(item.ptBottomRight.x()) + ','
                    + QByteArray::number(item.ptBottomRight.y()) + ',' + QByteArray::number(item.brush.color().rgba())
                    + ',' + QByteArray::number(int(item.brush.style())) + ';');
            }
        }
    }
    return hash.result().toHex().left(16);
}

void ProbeMultiSlider()
{
    ProbeMulti slider;
    slider.resize(1920, 400);
    slider.SetTimeRange(kDay, kDay);
    slider.SetTimeSliderCount(kRows);
    slider.show();
    if (!QTest::qWaitForWindowExposed(&slider))
        std::printf("not exposed\n");
    QMap<unsigned int, QVector<struTimeSliderData::TimeSegmentParam>> rows;
    for (unsigned int row = 0; row < kRows; ++row) {
        int i = 0;
        for (const TimelineData::Segment& item : TimelineData::SegmentDay(row + 1, int(DayStart()), kSegments)) {
            struTimeSliderData::TimeSegmentParam segment;
            segment.nStartTime = item.nStart;
            segment.nEndTime = item.nEnd;
            segment.nRecordType = item.nType;
            segment.brushFill = SegmentBrush(item.nType, i++);
            rows[row].append(segment);
        }
    }
    slider.AddTime(rows);
    std::printf("multi items %s\n", ItemsHash(slider.m_pChartView).constData());
    const TimeSliderOneScale spans[] = {TimeSlider24HoursBy2Hours, TimeSlider1Hour, TimeSlider12Minutes};
    for (TimeSliderOneScale span : spans) {
        slider.SetSpanType(span);
        for (int hour : {3, 12, 21}) {
            slider.OnPlayTime(uint(DayStart() + hour * 3600));
            for (unsigned int row : {0u, 20u, 63u}) {
                slider.SetShowIndex(row);
                std::printf("multi span %d hour %d row %u %s\n", int(span), hour, row, Hash(&slider).constData());
            }
        }
    }
    // A row replaced with one brush shared by the host, and a row cleared.
    QVector<struTimeSliderData::TimeSegmentParam> replaced = rows.value(5);
    for (auto& segment : replaced)
        segment.brushFill = QBrush(Qt::darkCyan);
    slider.AddTime(replaced, 0);
    slider.ClearTime(1);
    slider.SetShowIndex(0);
    std::printf("multi replaced %s %s\n", ItemsHash(slider.m_pChartView).constData(), Hash(&slider).constData());
}

void ProbeSingleSlider()
{
    ProbeSingle slider;
    slider.resize(1200, 60);
    slider.SetTimeRange(kDay, kDay);
    slider.show();
    if (!QTest::qWaitForWindowExposed(&slider))
        std::printf("not exposed\n");
    int i = 0;
    QList<struTimeSliderData::TimeSegmentParam> segments;
    for (const TimelineData::Segment& item : TimelineData::SegmentDay(7, int(DayStart()), kSegments)) {
        if (i % 2) {
            slider.AddTime(QDateTime::fromSecsSinceEpoch(item.nStart), QDateTime::fromSecsSinceEpoch(item.nEnd),
                SegmentBrush(item.nType, i), QBrush(), item.nType);
        } else {
            struTimeSliderData::TimeSegmentParam segment;
            segment.nStartTime = item.nStart;
            segment.nEndTime = item.nEnd;
            segment.nRecordType = item.nType;
            segment.brushFill = SegmentBrush(item.nType, i);
            segments.append(segment);
        }
        ++i;
    }
    slider.AddTime(segments);
    std::printf("single items %s\n", ItemsHash(slider.m_pChartView).constData());
    for (int hour : {3, 12, 21}) {
        slider.OnPlayTime(uint(DayStart() + hour * 3600));
        std::printf("single hour %d %s\n", hour, Hash(&slider).constData());
    }
}

} // namespace

int main(int argc, char** argv)
{
    RunHeadlessUnlessAsked();
    qputenv("TZ", "UTC");
    // The rows draw their record types in hash order: one order for every run.
    qSetGlobalQHashSeed(0);
    QApplication app(argc, argv);
    ProbeMultiSlider();
    ProbeSingleSlider();
    return 0;
}
