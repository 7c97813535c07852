/*
 * Exercises the timeline chart series with QtTest: each case builds a Panel or a lone series, sets
 * public fields, then checks pixels, drawn texts or the state a draw leaves behind. Values are
 * epoch seconds on the x axis, and most ranges are chosen so that one second is one pixel or
 * another easy ratio. Data flows from the series through the panel's axes into an image, or into a
 * TextRecorder when the words matter. Several series fill their hit rectangles only while drawing,
 * so a render comes before those checks, and some effects show only in the second frame. Labels
 * depend on the process time zone, which is held fixed for the whole run and swapped locally where
 * a case needs another.
 */
#include "timeline/AxisSeries.h"
#include "timeline/BackGroundSeries.h"
#include "timeline/ChartStyleOption.h"
#include "timeline/GrooveSeries.h"
#include "timeline/LockSeries.h"
#include "timeline/MouseTextSeries.h"
#include "timeline/RectSeries.h"
#include "timeline/TagLockEditSeries.h"
#include "timeline/TagSeries.h"
#include "timeline/TimeRectSeries.h"
#include "Widgets/GuiFunctions_p.h"

#include "PlatformNoise.h"
#include "ScopedTimeZone.h"
#include "TextRecorder.h"
#include "TimeRectReference.h"
#include "TimelineData.h"

#include <QtTest/QtTest>

#include <memory>

using namespace TalvoGUIToolkit;
using TimelineData::Panel;

namespace {

// It equals 19676 x 86400, so adding n gives the second n of that UTC day. It still fits a 32-bit
// int, which the tests need because they store times in QPoint coordinates.
constexpr int kDay = 1700006400; // a UTC midnight
const QString kIconFolder = QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/");

// Times go into the x coordinates and the row into y, so these points are not pixels in x. The row
// is 16 high: the default y of 20 gives 20 to 36.
RecordDataTag Record(int start, int end, int y = 20, quint64 id = 0)
{
    RecordDataTag record;
    record.nId = id;
    record.ptStart = QPoint(start, y);
    record.ptEnd = QPoint(end, y + 16);
    return record;
}

// A panel of 1000 x 100 whose plot spans x 0..999 and whose time axis shows [min, max].
std::unique_ptr<Panel> CreatePanel(double min, double max, int width = 1000)
{
    // With the default width, a range of 1000 s gives 1 px a second, which lets a test read a
    // pixel column straight off as seconds after min.
    auto panel = std::make_unique<Panel>(QSize(width, 100));
    panel->m_xAxis.m_dMin = min;
    panel->m_xAxis.m_dMax = max;
    // Comes after both limits are set, so that whatever the axis derives from its range matches
    // the new values.
    panel->m_xAxis.Update();
    return panel;
}

// Counts exact matches only, alpha included, so a blended or antialiased edge pixel is not
// counted. The area must lie inside the image, since pixelColor is asked for each of its points.
// QRect's bottom() and right() are the last row and column inside, hence the <= in both loops.
int CountColor(const QImage& image, const QColor& color, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

// Pixels of antialiased green text.
int CountGreenish(const QImage& image, const QRect& area)
{
    // Exact matching would miss most glyph edges, which are green blended with black: a half
    // covered pixel is about (0, 128, 0) and passes. Ticks in pure red fail the red limit, so a
    // test can count labels and ticks separately in one image.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            count += color.green() > 80 && color.red() < 40 && color.blue() < 40;
        }
    }
    return count;
}

// The texts the panel's series draw.
QStringList DrawnTexts(Panel& panel)
{
    // A recording device stands in for an image, so the label strings can be compared exactly
    // instead of being judged by coloured pixels. They come back in the order they were drawn.
    TextRecorder device;
    QPainter painter(&device);
    const CChartStyleOption option;
    panel.DrawSeries(&painter, &option);
    // Ends painting before the device is read, so that the painter no longer holds it.
    painter.end();
    QStringList texts;
    for (const TextRecorder::Text& text : device.Texts())
        texts << text.text;
    return texts;
}

// A 400 px panel over [min, max] with the axis ticking every step, a label every majorEvery.
std::unique_ptr<Panel> CreateAxisPanel(CAxisSeries* axis, qint64 min, qint64 max, int step, int majorEvery)
{
    // With majorEvery 0 each tick gets a label; with 48 and a step of 1800 s there is one label in
    // 86400 s. The series is handed over as a raw pointer, and no test deletes one after inserting
    // it.
    auto panel = CreatePanel(min, max, 400);
    axis->m_nTickStep = step;
    axis->m_nMajorEvery = majorEvery;
    panel->InsertSeries(0, axis);
    return panel;
}

// The series' segments and the plain walk's, painted side by side.
void CompareWithReference(Panel& panel, CTimeRectSeries* series, const ChartAxis& layoutAxis, const char* what)
{
    // The panel is rendered first, so the reference walks the series in the state that this very
    // frame used. layoutAxis is the axis as it stood when the segments were last laid out, which
    // after a pan is not the panel's present axis.
    const QImage drawn = panel.Render();
    QImage expected(drawn.size(), drawn.format());
    expected.fill(Qt::black);
    QPainter painter(&expected);
    const QVector<TimeRectReference::Fill> fills = TimeRectReference::Walk(*series, layoutAxis);
    // Guards against an empty comparison: two black images would be equal too. A failed QVERIFY2
    // returns from this helper only, so the calling test carries on with its next comparison.
    QVERIFY2(fills.size() > 100, what);
    TimeRectReference::Paint(&painter, fills);
    painter.end();
    QVERIFY2(drawn == expected, what);
}

} // namespace

// QtTest runs the private slots in order of declaration, initTestCase first, and feeds each slot
// from the one of the same name ending in _data, once per row. Apart from the zone, the cases
// share no state, so each can be run alone.
class tst_ChartSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DropPlatformNoise();
        // Set before any case runs and held by the member, so labels do not depend on the
        // machine's own zone. A case that needs another zone nests its own ScopedTimeZone.
        m_zone = std::make_unique<ScopedTimeZone>(ScopedTimeZone::kWithoutDst);
        // Checks up front that the icons load from the resources. Without this, a missing resource
        // would surface later as a puzzling failure in a tag, lock or edit case.
        for (const char* name : {"Playback_tag_nor.svg", "Playback_tag_more_pre.svg", "Playback_lock_nor.svg",
                 "time_region_left.svg", "time_region_right.svg"})
            QVERIFY2(!QIcon(kIconFolder + QLatin1String(name)).pixmap(16, 16).isNull(), name);
    }

    // The scale is 200 px over 100 units, so 2 px a unit. 0.25 maps to 10.5 and rounds up to 11,
    // while -0.25 maps to 9.5 and gives 10, so halves go up on both sides of the start. Reversed,
    // 25 units are 50 px back from 200, which gives 150 and not 160, as the start pixel is left
    // out. Unscaled, the value is itself the pixel offset: 10 + 30. A zero range answers the start
    // pixel instead of dividing by zero.
    void shouldMapValuesToPixels_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("pixel");
        // plot x 10..209: 200 pixels
        QTest::newRow("start") << false << true << 0.0 << 100.0 << 0.0 << 10;
        QTest::newRow("middle") << false << true << 0.0 << 100.0 << 50.0 << 110;
        QTest::newRow("end") << false << true << 0.0 << 100.0 << 100.0 << 210;
        QTest::newRow("half pixel up") << false << true << 0.0 << 100.0 << 0.25 << 11;
        QTest::newRow("negative half rounds up") << false << true << 0.0 << 100.0 << -0.25 << 10;
        QTest::newRow("reversed, no start pixel") << true << true << 0.0 << 100.0 << 25.0 << 150;
        QTest::newRow("unscaled") << false << false << 0.0 << 100.0 << 30.0 << 40;
        QTest::newRow("zero range") << false << true << 5.0 << 5.0 << 80.0 << 10;
        // Here the scale is 4 px a second, so the offset would be about 10 billion pixels, more
        // than an int can hold. It is held to 2^30 either way before the start pixel is added,
        // which leaves room for small sums on the result.
        QTest::newRow("unset time, clamped") << false << true << 1.7e9 << 1.7e9 + 50 << 4294967295.0 << 10 + (1 << 30);
        QTest::newRow("far left, clamped") << false << true << 1.7e9 << 1.7e9 + 50 << -4294967295.0 << 10 - (1 << 30);
    }
    void shouldMapValuesToPixels()
    {
        QFETCH(bool, reversed);
        QFETCH(bool, scaled);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(int, pixel);
        // 220 px less a margin of 10 on each side leaves 200. The end pixel is therefore 210, one
        // past the last plot column 209.
        Panel panel(QSize(220, 50), 10, 10);
        ChartAxis& axis = panel.m_xAxis;
        axis.m_bReversed = reversed;
        axis.m_bScaled = scaled;
        axis.m_dMin = min;
        axis.m_dMax = max;
        axis.Update();
        QCOMPARE(axis.m_nStartPixel, 10);
        QCOMPARE(axis.m_nEndPixel, 210);
        QCOMPARE(axis.ValueToPixel(value), pixel);
    }

    // The position is brought into range: 99 appends, -3 goes to the front, and a null series is
    // dropped. The order matters because it is also the drawing order, later series painting over
    // earlier ones.
    void shouldKeepOneListOfSeries()
    {
        Panel panel(QSize(100, 50));
        auto* rects = new CTimeRectSeries;
        auto* tags = new CTagSeries;
        auto* second = new CTimeRectSeries;
        panel.InsertSeries(0, rects);
        panel.InsertSeries(99, tags);
        panel.InsertSeries(-3, second);
        panel.InsertSeries(0, nullptr);
        QCOMPARE(panel.m_vecSeries, (QVector<CChartSeries*>{second, rects, tags}));
        QCOMPARE(rects->m_pPanel, &panel);
        QCOMPARE(rects->m_pXAxis, &panel.m_xAxis);
        QCOMPARE(rects->m_pYAxis, &panel.m_yAxis);
        // Two series have type 3, and the lookup answers the first in the list, which is the one
        // inserted last. A type that is not there gives null.
        QCOMPARE(panel.GetSeriesByType(3), second);
        QCOMPARE(panel.GetSeriesByType(6), tags);
        QCOMPARE(panel.GetSeriesByType(4), nullptr);
        QVector<CChartSeries*> list;
        panel.GetTimeRectSeriesList(list);
        QCOMPARE(list, (QVector<CChartSeries*>{second, rects}));
        panel.RemoveAllSeries();
        QVERIFY(panel.m_vecSeries.isEmpty());
    }

    // A hidden point keeps its slot with x set to -1, so the indexes of the others stay valid.
    // Index -1 hides all the points at once. Clear empties the list, puts a single space in the
    // text and marks the series dirty.
    void shouldHideAndClearPoints()
    {
        CMouseTextSeries text;
        text.AddPoint(10, 1);
        text.AddPoint(20, 2);
        text.HidePoint(1);
        QCOMPARE(text.m_vecX, (QVector<double>{10, -1}));
        text.AddPoint(30, 3);
        text.HidePoint(-1);
        QCOMPARE(text.m_vecX, (QVector<double>{-1, -1, -1}));
        text.m_strText = QStringLiteral("12:00");
        text.Clear();
        QVERIFY(text.m_vecX.isEmpty());
        QCOMPARE(text.m_strText, QStringLiteral(" "));
        QVERIFY(text.m_bDirty);
        QCOMPARE(CGrooveSeries().SeriesType(), -1);
    }

    // The -1 row uses 500 px, well over the limit, so only the missing step can be what stops the
    // drawing. The other two rows pin the limit itself: 69 px draws nothing, 70 px does.
    void shouldDrawTicksOnlyOnAWideEnoughPlot_data()
    {
        QTest::addColumn<int>("tickStep");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("draws");
        QTest::newRow("no step") << -1 << 500 << false;
        QTest::newRow("69 px") << 3600 << 69 << false;
        QTest::newRow("70 px") << 3600 << 70 << true;
    }
    void shouldDrawTicksOnlyOnAWideEnoughPlot()
    {
        QFETCH(int, tickStep);
        QFETCH(int, width);
        QFETCH(bool, draws);
        auto panel = CreatePanel(kDay, kDay + 86400, width);
        auto* axis = new CAxisSeries(0);
        axis->m_nTickStep = tickStep;
        panel->InsertSeries(0, axis);
        CChartStyleOption option;
        option.colorScaleLine = Qt::red;
        const QImage image = panel->Render(option);
        // Compares whether any red exists with the expected flag, so one row shape serves both the
        // drawing and the non-drawing cases.
        QCOMPARE(CountColor(image, Qt::red, image.rect()) > 0, draws);
    }

    // The scale is 1201 px over 7200 s, so 600 s falls on 100.08, pixel 100. A minor tick fills
    // the column left of its pixel, 99, and a major one fills that column and its own. At either
    // end the tick is moved inwards by one pixel, or part of the bar would fall outside the plot.
    void shouldDrawMajorAndMinorTicks()
    {
        // Given ticks every 600 s over two hours, every 4th major
        auto panel = CreatePanel(kDay, kDay + 7200, 1201);
        auto* axis = new CAxisSeries(0);
        axis->m_nTickStep = 600;
        axis->m_nMajorEvery = 4;
        panel->InsertSeries(0, axis);
        CChartStyleOption option;
        // Ticks and labels get different colours so that the counts below can tell one from the
        // other.
        option.colorScaleLine = Qt::red;
        option.colorAxisSmallText = Qt::green;
        const QImage image = panel->Render(option);
        // Then the tick at the minimum stands one pixel in: a major bar at columns 0..1
        QCOMPARE(image.pixelColor(0, 2), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1, 8), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1, 9), QColor(Qt::black));
        // a minor tick at 600 s is one column, 5 rows high
        QCOMPARE(image.pixelColor(99, 6), QColor(Qt::red));
        QCOMPARE(image.pixelColor(99, 7), QColor(Qt::black));
        QCOMPARE(image.pixelColor(100, 2), QColor(Qt::black));
        // the 4th is major again
        QCOMPARE(image.pixelColor(400, 8), QColor(Qt::red));
        // and the one at the maximum (end pixel 1201) stands one pixel in: columns 1199..1200
        QCOMPARE(image.pixelColor(1200, 2), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1199, 2), QColor(Qt::red));
        QCOMPARE(image.pixelColor(1198, 2), QColor(Qt::black));
        // Labels sit on the major ticks only
        QVERIFY(CountGreenish(image, QRect(0, 0, 60, 20)) > 0);
        // Columns 100 to 299 hold the minor ticks at pixels 100 and 200; the nearest major ones
        // are at 0 and 400.
        QCOMPARE(CountGreenish(image, QRect(100, 0, 200, 20)), 0);
    }

    void shouldLabelTicksWithLocalTime()
    {
        // The label of a tick at axis value t shows t + offset - GetTimeZoneOffset() in local time.
        auto panel = CreatePanel(kDay, kDay + 3600, 600);
        auto* axis = new CAxisSeries(GetTimeZoneOffset());
        // One step spans the whole range, so there are just two ticks, one at each edge of the
        // plot. The check is that both labels are at least partly visible there; their wording is
        // compared in the next case.
        axis->m_nTickStep = 3600;
        axis->m_nMajorEvery = 0;
        axis->m_nLabelAlign = 0;
        panel->InsertSeries(0, axis);
        CChartStyleOption option;
        option.colorAxisSmallText = Qt::green;
        const QImage image = panel->Render(option);
        QVERIFY(CountGreenish(image, QRect(0, 0, 40, 20)) > 0);
        QVERIFY(CountGreenish(image, QRect(560, 0, 40, 20)) > 0);
    }

    // In the spring row the change falls at the third tick, so 01:30 is followed by 03:00. In the
    // autumn row 02:00 and 02:30 occur twice, since seven ticks of real time cover only two hours
    // on the clock. An offset taken once for the whole axis would get the labels on one side of
    // the change wrong.
    void shouldLabelTicksWithTheLocalWallClock_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<int>("majorEvery");
        QTest::addColumn<QStringList>("labels");
        // Ticks every 30 minutes.
        QTest::newRow("Shanghai") << QByteArray(ScopedTimeZone::kWithoutDst) << qint64(kDay) << qint64(kDay + 3600) << 0
                                  << QStringList{"08:00", "08:30", "09:00"};
        QTest::newRow("Berlin in summer time") << QByteArray(ScopedTimeZone::kWithDst) << qint64(1690020000)
                                               << qint64(1690020000 + 3600) << 0 << QStringList{"12:00", "12:30", "13:00"};
        QTest::newRow("Berlin, clocks go forward")
            << QByteArray(ScopedTimeZone::kWithDst) << qint64(1679788800) << qint64(1679788800 + 7200) << 0
            << QStringList{"01:00", "01:30", "03:00", "03:30", "04:00"};
        QTest::newRow("Berlin, clocks go back")
            << QByteArray(ScopedTimeZone::kWithDst) << qint64(1698534000) << qint64(1698534000 + 10800) << 0
            << QStringList{"01:00", "01:30", "02:00", "02:30", "02:00", "02:30", "03:00"};
        // One label a day at 12:00 UTC, over three days and the change.
        QTest::newRow("Berlin, three days") << QByteArray(ScopedTimeZone::kWithDst) << qint64(1698408000)
                                            << qint64(1698408000 + 3 * 86400) << 48
                                            << QStringList{"14:00", "14:00", "13:00", "13:00"};
    }
    void shouldLabelTicksWithTheLocalWallClock()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(int, majorEvery);
        QFETCH(QStringList, labels);
        // Must come before the axis is made, because GetTimeZoneOffset() in the constructor
        // argument has to be read in this zone.
        ScopedTimeZone scopedZone(zone);
        // The zone's present offset makes a label the local time of its tick.
        const auto panel = CreateAxisPanel(new CAxisSeries(GetTimeZoneOffset()), min, max, 1800, majorEvery);
        QCOMPARE(DrawnTexts(*panel), labels);
    }

    // The axis is created once, outside the loop, with offset 0. A label or offset remembered from
    // an earlier draw would then fail in the second or third zone, while an axis made afresh for
    // each zone would hide it.
    void shouldFollowAChangeOfZoneBetweenDraws()
    {
        // An axis made in one zone, drawn in three over Berlin's change back to winter time.
        const auto panel = CreateAxisPanel(new CAxisSeries(0), 1698534000, 1698534000 + 10800, 1800, 0);
        for (const char* zone : {"UTC", ScopedTimeZone::kWithoutDst, ScopedTimeZone::kWithDst}) {
            ScopedTimeZone scopedZone(zone);
            // Each label is its tick less the zone's present offset, in local time.
            QStringList expected;
            for (qint64 t = 1698534000; t <= 1698534000 + 10800; t += 1800)
                expected << QDateTime::fromSecsSinceEpoch(t - GetTimeZoneOffset()).toLocalTime().toString(QStringLiteral("hh:mm"));
            QVERIFY2(DrawnTexts(*panel) == expected, zone);
        }
    }

    // Icons are 16 px wide and centred on the tag's start: the tag at 100 covers columns 92 to
    // 107. Those at 102 and 104 would begin at 94 and 96, inside it, so they join its run.
    void shouldGroupOverlappingTags()
    {
        // Given three tags 2 px apart and a fourth far away, at 1 px a second
        auto panel = CreatePanel(kDay, kDay + 1000);
        auto* tags = new CTagSeries;
        tags->m_vecRecords = {Record(kDay + 100, kDay + 110), Record(kDay + 102, kDay + 112), Record(kDay + 104, kDay + 114),
            Record(kDay + 500, kDay + 510)};
        panel->InsertSeries(0, tags);
        panel->Render();
        // Then two icons are drawn and the first carries a run of 3
        QCOMPARE(tags->m_mapIconRects.keys(), (QList<int>{kDay + 100, kDay + 500}));
        QCOMPARE(tags->m_mapIconRects.value(kDay + 100), QRect(92, 18, 16, 16));
        // The two maps have different keys: the icon rectangles go by time, the runs by the icon's
        // left pixel. 92 is therefore 100 - 8 in pixels.
        QCOMPARE(tags->m_mapMoreIcons, (QMap<int, int>{{92, 3}}));
        // A hit on the icon's edge pixel answers the tag's key
        int key = 0;
        // The rectangles are filled by the render above, so a hit test only means something after
        // a draw. 92 + 15 = 107 and 18 + 15 = 33 are the last column and row inside; 108 is the
        // first outside.
        QVERIFY(tags->HitTestIcon(QPoint(107, 33), key));
        QCOMPARE(key, kDay + 100);
        QVERIFY(!tags->HitTestIcon(QPoint(108, 33), key));
        RecordDataTag found;
        tags->GetRecordAt(key, found);
        QCOMPARE(found.ptStart.x(), kDay + 100);
        QCOMPARE(tags->GetRecordPoint(found), QPoint(92, 18));
        // A record that ends before the view begins has no icon, and the answer is then the point
        // (0, 0).
        QCOMPARE(tags->GetRecordPoint(Record(kDay - 50, kDay - 10)), QPoint(0, 0));
    }

    // The record begins 40 s before the view but reaches 30 s into it, so it still gets an icon.
    // The key is the visible start, kDay, and not the record's own, and GetRecordAt must lead from
    // that key back to the record.
    void shouldFindATagThatStartsLeftOfTheView()
    {
        auto panel = CreatePanel(kDay, kDay + 1000);
        auto* tags = new CTagSeries;
        tags->m_vecRecords = {Record(kDay - 40, kDay + 30, 20, 7)};
        panel->InsertSeries(0, tags);
        panel->Render();
        // Its icon maps to the axis minimum
        QCOMPARE(tags->m_mapIconRects.keys(), (QList<int>{kDay}));
        int key = 0;
        QVERIFY(tags->HitTestIcon(QPoint(0, 20), key));
        RecordDataTag found;
        tags->GetRecordAt(key, found);
        QCOMPARE(found.nId, quint64(7));
        // Nothing found leaves the output alone
        RecordDataTag untouched = Record(1, 2, 3, 99);
        tags->GetRecordAt(12345, untouched);
        QCOMPARE(untouched.nId, quint64(99));
    }

    // Lock icons are 20 px wide: the first covers 90 to 109, and the one at 105 would begin at 95,
    // so it is left out. Unlike tags, the skipped ones are not counted in m_mapMoreIcons.
    void shouldSkipOverlappingLocks()
    {
        auto panel = CreatePanel(kDay, kDay + 1000);
        auto* locks = new CLockSeries;
        locks->m_vecRecords = {Record(kDay + 100, kDay + 110), Record(kDay + 105, kDay + 115), Record(kDay + 300, kDay + 310)};
        panel->InsertSeries(0, locks);
        panel->Render();
        QCOMPARE(locks->m_mapIconRects.keys(), (QList<int>{kDay + 100, kDay + 300}));
        QCOMPARE(locks->m_mapIconRects.value(kDay + 100), QRect(90, 18, 20, 20));
        QVERIFY(locks->m_mapMoreIcons.isEmpty());
        // Clears the records and the icon rectangles together; otherwise a hit test could still
        // answer a key whose record is gone.
        locks->Clear();
        QVERIFY(locks->m_vecRecords.isEmpty());
        QVERIFY(locks->m_mapIconRects.isEmpty());
    }

    // The edit series is drawn after the segments and sets the opacity on the shared x axis, so
    // the segments pick it up one frame later. This is why the panel is rendered twice. At opacity
    // 0.24 white over black gives about 61, within the 40 to 80 accepted below.
    void shouldDimSegmentsOutsideTheEditRange()
    {
        // Given a segment 100..400 and an edit range 200..300 (1 px a second)
        auto panel = CreatePanel(kDay, kDay + 1000);
        auto* rects = new CTimeRectSeries;
        rects->AddTimeRect(QPoint(kDay + 100, 10), QPoint(kDay + 400, 30), QBrush(Qt::white), 0);
        // Starts exactly where the edit range ends, to pin the boundary: it only touches the
        // range, so it must stay dim along its whole length.
        rects->AddTimeRect(QPoint(kDay + 300, 40), QPoint(kDay + 350, 50), QBrush(Qt::white), 1);
        auto* edit = new CTagLockEditSeries;
        edit->m_nEditStart = kDay + 200;
        edit->m_nEditEnd = kDay + 300;
        edit->AddPoint(kDay + 250, 0);
        panel->InsertSeries(0, rects);
        panel->InsertSeries(1, edit);
        // The first frame is drawn before the edit series lowered the opacity
        QCOMPARE(panel->Render().pixelColor(150, 20), QColor(Qt::white));
        QCOMPARE(panel->m_xAxis.m_dFillOpacity, 0.24);
        QCOMPARE(panel->m_xAxis.m_dDimOpacity, 0.08);
        const QImage image = panel->Render();
        // Then the segment is dim outside and opaque inside
        const QColor dim = image.pixelColor(150, 20);
        QVERIFY2(dim.red() > 40 && dim.red() < 80, qPrintable(dim.name()));
        QCOMPARE(image.pixelColor(250, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(350, 20), dim);
        // A segment starting on the range's end gets no second fill
        QCOMPARE(image.pixelColor(320, 45), dim);
        // and the handles stand at the range's ends
        QCOMPARE(edit->m_rcLeftHandle, QRect(200 - 16, 0, 32, 32));
        QCOMPARE(edit->m_rcRightHandle, QRect(300 - 16, 0, 32, 32));
    }

    // The range becomes 30 s either side of the point: 500 gives 470 to 530. The flag is used up
    // by that draw, and the handles are not placed in the same frame.
    void shouldInitTheEditRangeFromAPoint()
    {
        auto panel = CreatePanel(kDay, kDay + 1000);
        auto* edit = new CTagLockEditSeries;
        edit->AddPoint(kDay + 500, 0);
        edit->AddPoint(kDay + 5000, 0); // outside: ignored
        edit->m_bInitFromPoint = true;
        panel->InsertSeries(0, edit);
        panel->Render();
        QCOMPARE(edit->m_nEditStart, quint32(kDay + 470));
        QCOMPARE(edit->m_nEditEnd, quint32(kDay + 530));
        QVERIFY(!edit->m_bInitFromPoint);
        QVERIFY(edit->m_rcLeftHandle.isNull());
        edit->m_bInitFromPoint = true;
        // With the cancel flag also set, the draw goes on to place the handles in this frame, at
        // the start found earlier.
        edit->m_bCancelInit = true;
        panel->Render();
        QCOMPARE(edit->m_rcLeftHandle, QRect(470 - 16, 0, 32, 32));
    }

    // The scale is 1000 px over 720 s, so the segment covers about columns 139 to 556 and column
    // 300 lies inside it. The handle's position must come out far to the right: an overflow could
    // wrap it to a negative pixel and put an opaque fill across the view.
    void shouldLeaveAnUnsetEditRangeOffThePixmap()
    {
        // At 12 min across the unset range is billions of pixels away
        auto panel = CreatePanel(kDay, kDay + 720);
        auto* rects = new CTimeRectSeries;
        rects->AddTimeRect(QPoint(kDay + 100, 10), QPoint(kDay + 400, 30), QBrush(Qt::white), 0);
        auto* edit = new CTagLockEditSeries;
        edit->AddPoint(kDay + 250, 0);
        panel->InsertSeries(0, rects);
        panel->InsertSeries(1, edit);
        // This first frame only lets the edit series lower the opacity; the image checked is the
        // second one.
        panel->Render();
        const QImage image = panel->Render();
        QVERIFY(image.pixelColor(300, 20) != QColor(Qt::white));
        QVERIFY(edit->m_rcLeftHandle.left() > 1 << 29);
        QCOMPARE(CountColor(image, Qt::white, image.rect()), 0);
    }

    // The limits passed in are 1000 and 0, and they come back when no segment lies on that side. A
    // time inside a segment, or on its start, is its own answer. Type 2 is not in the filter, so
    // 550 behaves as if that segment were absent: 1000 after and 400 before.
    void shouldFindValidTimes_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<long long>("t");
        QTest::addColumn<long long>("after");
        QTest::addColumn<long long>("before");
        // Segments 100..200 (type 0), 300..400 (type 1), 500..600 (type 2, filtered out)
        for (bool sorted : {true, false}) {
            const char* order = sorted ? "sorted" : "unsorted";
            QTest::addRow("%s, inside", order) << sorted << 150LL << 150LL << 150LL;
            QTest::addRow("%s, on a start", order) << sorted << 300LL << 300LL << 300LL;
            QTest::addRow("%s, between", order) << sorted << 250LL << 300LL << 200LL;
            QTest::addRow("%s, before all", order) << sorted << 50LL << 100LL << 0LL;
            QTest::addRow("%s, after all", order) << sorted << 450LL << 1000LL << 400LL;
            QTest::addRow("%s, in a filtered one", order) << sorted << 550LL << 1000LL << 400LL;
        }
    }
    void shouldFindValidTimes()
    {
        QFETCH(bool, sorted);
        QFETCH(long long, t);
        QFETCH(long long, after);
        QFETCH(long long, before);
        CTimeRectSeries rects;
        // The last entry lies within 100 to 200. It breaks the order of type 0 without changing
        // which times are covered, so the rows can share their expected values.
        const QVector<TimelineData::Segment> segments = {{100, 200, 0}, {300, 400, 1}, {500, 600, 2}, {120, 130, 0}};
        for (const TimelineData::Segment& segment : segments) {
            if (sorted && segment.nStart == 120)
                continue; // would unsort type 0
            rects.AddTimeRect(QPoint(segment.nStart, 0), QPoint(segment.nEnd, 10), QBrush(), segment.nType);
        }
        if (!sorted)
            rects.AddTimeRect(QPoint(10, 0), QPoint(20, 10), QBrush(), 3);
        rects.m_listFilter = {0, 1, 3};
        const long long wantAfter = !sorted && t < 10 ? 10 : after;
        // The unsorted case also holds a segment 10 to 20 of type 3. Asked from 50, the last valid
        // time is then 20 and not the limit 0; the other rows find a later segment first.
        const long long wantBefore = !sorted && before == 0 && t >= 20 ? 20 : before;
        QCOMPARE(rects.FirstValidTimeAfter(t, 1000), wantAfter);
        QCOMPARE(rects.LastValidTimeBefore(t, 0), wantBefore);
    }

    // The limit wins over a segment beyond it: from 250 the last segment ends at 200, below 220,
    // so the answer is 220; from 450 it ends at 400 and is taken. Forward, the next start of 300
    // lies past 280, so 280 is given. With the segments removed, the limit is again the answer.
    void shouldKeepLastValidTimeAboveItsLimit()
    {
        CTimeRectSeries rects;
        rects.AddTimeRect(QPoint(100, 0), QPoint(200, 10), QBrush(), 0);
        rects.AddTimeRect(QPoint(300, 0), QPoint(400, 10), QBrush(), 0);
        QCOMPARE(rects.LastValidTimeBefore(250, 220), 220LL);
        QCOMPARE(rects.LastValidTimeBefore(450, 220), 400LL);
        QCOMPARE(rects.FirstValidTimeAfter(250, 280), 280LL);
        rects.RemoveByType(0);
        QCOMPARE(rects.FirstValidTimeAfter(250, 280), 280LL);
    }

    void shouldFilterRecordTypes()
    {
        auto panel = CreatePanel(kDay, kDay + 1000);
        auto* rects = new CTimeRectSeries;
        rects->AddTimeRect(QPoint(kDay + 100, 10), QPoint(kDay + 200, 30), QBrush(Qt::red), 0);
        rects->AddTimeRect(QPoint(kDay + 300, 10), QPoint(kDay + 400, 30), QBrush(Qt::green), 1);
        // The filter names the types to show, not those to hide, so the red segment of type 0
        // leaves the background black.
        rects->m_listFilter = {1};
        panel->InsertSeries(0, rects);
        const QImage image = panel->Render();
        QCOMPARE(image.pixelColor(150, 20), QColor(Qt::black));
        QCOMPARE(image.pixelColor(350, 20), QColor(Qt::green));
        QCOMPARE(rects->m_nRowTop, 10);
        QCOMPARE(rects->m_nRowBottom, 30);
    }

    // Each layout puts a different demand on the drawing: segments out of order, ends that do not
    // rise with the starts, rows outside the panel, and rows placed by the vertical axis. The
    // result must equal the reference pixel for pixel in all of them.
    void shouldDrawSegmentsAsThePlainWalkDoes_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("sorted") << "sorted";
        QTest::newRow("unsorted") << "unsorted";
        QTest::newRow("overlapping") << "overlapping";
        QTest::newRow("rows scrolled out") << "scrolled";
        QTest::newRow("vertical axis units") << "units";
    }
    void shouldDrawSegmentsAsThePlainWalkDoes()
    {
        QFETCH(QString, layout);
        // Given eight rows of a seeded day, viewed over two hours
        auto panel = CreatePanel(kDay + 30000, kDay + 37200, 960);
        auto* rects = new CTimeRectSeries;
        for (int row = 0; row < 8; ++row) {
            QVector<TimelineData::Segment> segments = TimelineData::SegmentDay(quint32(row + 1), kDay, 2000);
            // The seed is the row number, so the order is the same in each run and a failure can
            // be repeated.
            if (layout == QLatin1String("unsorted"))
                std::shuffle(segments.begin(), segments.end(), std::mt19937(row));
            if (layout == QLatin1String("overlapping")) {
                for (int i = 0; i < segments.size(); i += 7)
                    segments[i].nEnd += 900; // long segments under later short ones
            }
            // Scrolled rows start at -60, -30, 0 and so on up to 150. With a panel 100 high, the
            // first two lie above it and the last two below it; the others are visible.
            const int top = layout == QLatin1String("scrolled") ? -60 + row * 30 : row * 12;
            for (TimelineData::Segment& segment : segments)
                segment.nType = row % 5; // one type a row, as the sliders keep them
            TimelineData::AddRow(rects, segments, top, 10);
        }
        if (layout == QLatin1String("units")) {
            rects->m_bYInAxisUnits = true;
            panel->m_yAxis.m_dMin = 0;
            panel->m_yAxis.m_dMax = 100;
        }
        auto* edit = new CTagLockEditSeries;
        // Lies inside the view, at about pixels 400 to 533, so the frame has dim parts on both
        // sides and an opaque part between.
        edit->m_nEditStart = kDay + 33000;
        edit->m_nEditEnd = kDay + 34000;
        panel->InsertSeries(0, rects);
        panel->InsertSeries(1, edit);
        panel->m_xAxis.m_dFillOpacity = 0.24; // as the edit series leaves it
        CompareWithReference(*panel, rects, panel->m_xAxis, "after a zoom");
        // A copy, since the panel's axis is moved below while the layout still dates from this
        // range.
        const ChartAxis zoomed = panel->m_xAxis;
        // When the axis pans (no relayout), also onto items not drawn before
        for (int pan : {1, 7, 1800, -5000}) {
            panel->m_xAxis.m_dMin += pan;
            panel->m_xAxis.m_dMax += pan;
            CompareWithReference(*panel, rects, zoomed, qPrintable(QStringLiteral("after a pan of %1 s").arg(pan)));
        }
        // And a zoom lays out again
        panel->m_xAxis.m_dMax += 600;
        panel->Render();
        CompareWithReference(*panel, rects, panel->m_xAxis, "after a second zoom");
    }

    // With margins of 15 the plot is 170 px wide. The chart area starts at column 13 and ends at
    // 186, so 186 is still green and 187 is red again. The band has index 1 and is drawn over the
    // background in rows 0 to 9.
    void shouldFillTheBackgroundAndTheTopBand()
    {
        Panel panel(QSize(200, 60), 15, 15);
        panel.InsertSeries(0, new CBackGroundSeries);
        auto* band = new CRectSeries;
        band->m_nBandHeight = 10;
        panel.InsertSeries(1, band);
        CChartStyleOption option;
        option.colorLeftChartBackground = Qt::red;
        option.colorRightChartBackground = Qt::green;
        option.colorTopBackground = Qt::blue;
        // Full opacity keeps the band pure blue, so it can be compared exactly.
        option.dSelectRectOpacity = 1.0;
        const QImage image = panel.Render(option);
        QCOMPARE(image.pixelColor(5, 30), QColor(Qt::red));
        QCOMPARE(image.pixelColor(13, 30), QColor(Qt::green));
        QCOMPARE(image.pixelColor(13 + 169 + 4, 30), QColor(Qt::green)); // plot width 170, 17 past it
        QCOMPARE(image.pixelColor(13 + 169 + 5, 30), QColor(Qt::red));
        QCOMPARE(image.pixelColor(100, 9), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(100, 10), QColor(Qt::green));
        // A null option draws nothing
        QImage blank(200, 60, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::black);
        QPainter painter(&blank);
        panel.DrawSeries(&painter, nullptr);
        painter.end();
        QCOMPARE(CountColor(blank, Qt::black, blank.rect()), 200 * 60);
    }

    // The translucent rows show whether both layers are blended in the right order. Green at alpha
    // 100 over opaque red gives about (155, 100, 0), whereas leaving out the red under the chart
    // area would give a dark green.
    void shouldPaintTheChartAreaOverTheBackground_data()
    {
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::newRow("opaque") << QColor(Qt::red) << QColor(Qt::green);
        QTest::newRow("translucent chart area") << QColor(Qt::red) << QColor(0, 255, 0, 100);
        QTest::newRow("translucent background") << QColor(255, 0, 0, 120) << QColor(Qt::green);
        QTest::newRow("unset colours") << QColor() << QColor();
    }
    void shouldPaintTheChartAreaOverTheBackground()
    {
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        Panel panel(QSize(200, 60), 15, 15);
        panel.InsertSeries(0, new CBackGroundSeries);
        CChartStyleOption option;
        option.colorLeftChartBackground = left;
        option.colorRightChartBackground = right;
        // As the widget filled with the one colour and the chart area then with the other
        QImage expected(200, 60, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.fillRect(panel.m_rcWidget, left);
        const QRect& plot = panel.m_rcPlot;
        // A QRect made from two points includes both, so this spans columns 13 to 186: 169 + 17 =
        // 186.
        painter.fillRect(QRect(QPoint(13, 0), QPoint(plot.right() - plot.left() + 17, plot.bottom() - plot.top())), right);
        painter.end();
        QCOMPARE(panel.Render(option), expected);
    }

    // The groove takes its top from the point's y, 30, and is 12 high whatever the pixmap's size,
    // so it fills rows 30 to 41; rows 29 and 42 stay black.
    void shouldDrawTheGrooveAndThePointerText()
    {
        auto panel = CreatePanel(kDay, kDay + 1000, 400);
        auto* groove = new CGrooveSeries;
        groove->m_nGrooveHeight = 12;
        groove->AddPoint(0, 30);
        auto* text = new CMouseTextSeries;
        text->m_strText = QStringLiteral("08:00");
        text->m_dValue = kDay + 500;
        panel->InsertSeries(0, groove);
        panel->InsertSeries(1, text);
        QPixmap pixGroove(10, 10);
        pixGroove.fill(Qt::cyan);
        CChartStyleOption option;
        option.pixGroove = pixGroove;
        option.colorMouseText = Qt::yellow;
        const QImage image = panel->Render(option);
        QCOMPARE(image.pixelColor(200, 35), QColor(Qt::cyan));
        QCOMPARE(image.pixelColor(200, 29), QColor(Qt::black));
        QCOMPARE(image.pixelColor(200, 42), QColor(Qt::black));
        // The value lies at the middle of the range, so at pixel 200 of 400. The text is looked
        // for right of that pixel, and above the groove.
        QVERIFY(CountColor(image, Qt::yellow, QRect(200, 0, 60, 30)) > 0);
        // Past the axis maximum the text is left out altogether; it is not pushed to the edge, so
        // the whole image is searched.
        text->m_dValue = kDay + 2000; // off the axis
        QCOMPARE(CountColor(panel->Render(option), Qt::yellow, QRect(0, 0, 400, 100)), 0);
    }

private:
    // Lives as long as the test object, which keeps the zone in force until the last case has run.
    std::unique_ptr<ScopedTimeZone> m_zone;
};

// Creates the application object before the test object, which the pixmaps and fonts used here
// need. The moc include after it is required because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(tst_ChartSeries)

#include "tst_ChartSeries.moc"
