/*
 * Drives one day row through direct calls and simulated mouse input, then checks the segments,
 * signals, flags and cursor that result. Conversion tests use a bare scene, while gestures go
 * through DayRow, whose shown view turns pointer events into scene events. Expected results are
 * mostly "x+width" spans in pixels of 150 seconds, with edges on the grid of the resize step.
 * Signal spies are attached after the set-up, so they count just what the tested action emits, and
 * the steps must be set before a segment is added or drawn.
 */
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleTimeItem_p.h"

#include "DayRowFixture.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

using SpansByStep = QMap<int, QString>;

namespace {

// The step pairs (move, resize) in seconds that every gesture runs with: 12 px each, a 24 px move
// with a 12 px resize, 10 px (which does not divide the row) and 1 px.
const QVector<QPair<int, int>> kStepPairs = {{1800, 1800}, {3600, 1800}, {1500, 1500}, {200, 200}};

// Both values go into the row name because two pairs share a resize step: "1800/1800" and
// "3600/1800" would otherwise be indistinguishable in the test output.
QString StepName(const QPair<int, int>& steps)
{
    return QStringLiteral("%1/%2").arg(steps.first).arg(steps.second);
}

} // namespace

// Holds no state between tests: each function builds its own row or scene, so they can run alone
// or in any order. Qt Test calls a slot ending in _data first, then runs the slot of the same name
// once for each row it added.
class tst_ScheduleDayScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldConvertTimesAndPositionsBothWays_data();
    void shouldConvertTimesAndPositionsBothWays();
    void shouldRoundTripEveryPixelOfTheRow();
    void shouldAddSegmentsSnappedToTheResizeStep_data();
    void shouldAddSegmentsSnappedToTheResizeStep();
    void shouldKeepAddedSegmentsInsideTheDay_data();
    void shouldKeepAddedSegmentsInsideTheDay();
    void shouldDrawASegmentAlongTheDrag_data();
    void shouldDrawASegmentAlongTheDrag();
    void shouldStopADrawnSegmentAtANeighbourOffTheGrid();
    void shouldDrawNothingWithoutAMove();
    void shouldRefuseDrawingInAFullRow_data();
    void shouldRefuseDrawingInAFullRow();
    void shouldSelectOnAPressOnASegmentAndDeselectOnFreeSpace();
    void shouldOnlySelectInAReadOnlyRow();
    void shouldShowTheTypeCursorOverFreeSpace();
    void shouldDeleteTheSelectedSegmentsOnlyInTheSelectedRow_data();
    void shouldDeleteTheSelectedSegmentsOnlyInTheSelectedRow();
    void shouldRemoveEverySegmentAndEndTheDrawing();
    void shouldSetTheBackgroundFromThePixmapProperty();
};

void tst_ScheduleDayScene::initTestCase()
{
    DropPlatformNoise();
}

// Times are shown in whole minutes, so the way back has to round. Pixel 1 is 150 s, or 0:02:30,
// and reads as 0:02; those 120 s are 0.8 of a pixel and must give 1 again, where cutting off would
// give 0. Pixel 576 would be 24:00, which QTime cannot hold, so 23:59:59 stands for the end of the
// day.
void tst_ScheduleDayScene::shouldConvertTimesAndPositionsBothWays_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QTime>("time");
    QTest::newRow("start of day") << 0 << QTime(0, 0);
    QTest::newRow("x 1") << 1 << QTime(0, 2);
    QTest::newRow("x 3") << 3 << QTime(0, 7);
    QTest::newRow("noon") << 288 << QTime(12, 0);
    QTest::newRow("last pixel") << 575 << QTime(23, 57);
    QTest::newRow("end of day") << 576 << QTime(23, 59, 59);
}

// Checks both directions against the same table row, so an error that cancels itself out in a
// round trip still shows.
void tst_ScheduleDayScene::shouldConvertTimesAndPositionsBothWays()
{
    QFETCH(int, x);
    QFETCH(QTime, time);
    ScheduleDayScene scene(0, 0, DayRow::kWidth, DayRow::kHeight);
    // 86400 s over 576 pixels. The pixel values throughout these tests rest on this figure.
    QCOMPARE(scene.m_nSecsPerPixel, 150);

    // Given a segment whose start lies at x
    auto* item = new ScheduleTimeItem(0, 0, &scene);
    // The scene takes ownership of the item, so nothing deletes it here, even when a failed
    // comparison returns early.
    scene.addItem(item);
    item->SetPosAndWidth(x, 0);
    QTime start;
    item->GetTimes(&start, nullptr);

    QCOMPARE(start, time);
    QCOMPARE(scene.TimeToPos(time), x);
}

// Complements the table above by covering all 577 edge positions, 0 and 576 included. It reads the
// end time, with x as the width of a segment at 0, so the end-of-day case is reached through the
// end edge.
void tst_ScheduleDayScene::shouldRoundTripEveryPixelOfTheRow()
{
    ScheduleDayScene scene(0, 0, DayRow::kWidth, DayRow::kHeight);
    auto* item = new ScheduleTimeItem(0, 0, &scene);
    scene.addItem(item);
    for (int x = 0; x <= DayRow::kWidth; ++x) {
        item->SetPosAndWidth(0, x);
        QTime end;
        item->GetTimes(nullptr, &end);
        QCOMPARE(scene.TimeToPos(end), x);
    }
}

// Edges snap outwards to the resize step. 8:10 is pixel 196 and 8:50 is pixel 212; with 12 px they
// become 192 and 216, hence "192+24", shown as 8:00-9:00. A step of 0 leaves them at "196+16".
// With 10 px the whole day still ends at 576, although the grid would go from 570 to 580.
// 10:00-10:01 falls on pixel 240 at both ends and adds nothing, just as a reversed range does.
void tst_ScheduleDayScene::shouldAddSegmentsSnappedToTheResizeStep_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<int>("resizeSecs");
    QTest::addColumn<QString>("spans");
    QTest::addColumn<QTime>("shownStart");
    QTest::addColumn<QTime>("shownEnd");
    QTest::newRow("start equals end") << QTime(10, 0) << QTime(10, 0) << 1800 << QString() << QTime() << QTime();
    QTest::newRow("within one pixel") << QTime(10, 0) << QTime(10, 1) << 1800 << QString() << QTime() << QTime();
    QTest::newRow("end before start") << QTime(11, 0) << QTime(10, 0) << 1800 << QString() << QTime() << QTime();
    QTest::newRow("whole day") << QTime(0, 0) << QTime(23, 59, 59) << 1800 << "0+576" << QTime(0, 0)
                               << QTime(23, 59, 59);
    QTest::newRow("off the grid, 12 px") << QTime(8, 10) << QTime(8, 50) << 1800 << "192+24" << QTime(8, 0)
                                         << QTime(9, 0);
    QTest::newRow("10:05-10:20, 12 px") << QTime(10, 5) << QTime(10, 20) << 1800 << "240+12" << QTime(10, 0)
                                        << QTime(10, 30);
    QTest::newRow("whole day, 10 px") << QTime(0, 0) << QTime(23, 59, 59) << 1500 << "0+576" << QTime(0, 0)
                                      << QTime(23, 59, 59);
    QTest::newRow("unsnapped") << QTime(8, 10) << QTime(8, 50) << 0 << "196+16" << QTime(8, 10) << QTime(8, 50);
}

// Adding from code is loading, not editing, so SetSaveBtnEnable must stay silent whether or not a
// segment results.
void tst_ScheduleDayScene::shouldAddSegmentsSnappedToTheResizeStep()
{
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(int, resizeSecs);
    QFETCH(QString, spans);
    QFETCH(QTime, shownStart);
    QFETCH(QTime, shownEnd);
    DayRow row(resizeSecs, resizeSecs);
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);

    row.m_scene->AddTimeItem(start, end, ScheduleData::Command);

    QCOMPARE(row.Spans(), spans);
    QCOMPARE(modified.count(), 0);
    // Rows that add nothing end here, since first() on an empty list is not allowed.
    if (spans.isEmpty())
        return;
    ScheduleTimeItem* item = row.Segments().first();
    QTime itemStart;
    QTime itemEnd;
    item->GetTimes(&itemStart, &itemEnd);
    QCOMPARE(itemStart, shownStart);
    QCOMPARE(itemEnd, shownEnd);
    QCOMPARE(item->m_eType, ScheduleData::Command);
}

// Steps of 4, 10, 12 and 24 pixels. Of these, 10 is the one that does not divide 576 and leaves a
// last step of 6 pixels.
void tst_ScheduleDayScene::shouldKeepAddedSegmentsInsideTheDay_data()
{
    QTest::addColumn<int>("stepSecs");
    for (int step : {600, 1500, 1800, 3600})
        QTest::newRow(qPrintable(QStringLiteral("%1 s").arg(step))) << step;
}

// Looks for ranges that snapping could collapse or push past midnight, and checks that snapping is
// stable: times that were already snapped must come back unchanged when added again.
void tst_ScheduleDayScene::shouldKeepAddedSegmentsInsideTheDay()
{
    QFETCH(int, stepSecs);
    // The short ranges are the hard ones. 12:05-12:08 is pixels 290 to 291, less than any of the
    // steps, yet must still give a segment with its start before its end. 23:50-23:59 is 572 to
    // 576 and must not grow beyond the day.
    const QVector<QPair<QTime, QTime>> segments = {
        {QTime(0, 0), QTime(23, 59, 59)}, {QTime(8, 10), QTime(8, 50)}, {QTime(23, 30), QTime(23, 59, 59)},
        {QTime(23, 50), QTime(23, 59)},   {QTime(0, 0), QTime(0, 10)},  {QTime(12, 5), QTime(12, 8)},
        {QTime(0, 1), QTime(0, 3)},       {QTime(17, 0), QTime(18, 0)}};
    // A fresh scene for each range keeps the count of one item meaningful and the ranges from
    // meeting each other.
    for (const auto& segment : segments) {
        ScheduleDayScene scene(0, 0, DayRow::kWidth, DayRow::kHeight);
        scene.m_nMoveStep = stepSecs / scene.m_nSecsPerPixel;
        scene.m_nResizeStep = stepSecs / scene.m_nSecsPerPixel;
        scene.AddTimeItem(segment.first, segment.second, ScheduleData::Continuous);
        const QString name = segment.first.toString() + QLatin1Char('-') + segment.second.toString();
        const QList<ScheduleTimeItem*> items = scene.TimeItems();
        QVERIFY2(items.size() == 1, qPrintable(name));
        QTime start;
        QTime end;
        items.first()->GetTimes(&start, &end);
        QVERIFY2(QTime(0, 0) <= start && start < end && end <= QTime(23, 59, 59),
                 qPrintable(name + QStringLiteral(" -> ") + start.toString() + QLatin1Char('-') + end.toString()));

        // Read back and set again, the segment stays where it is.
        scene.AddTimeItem(start, end, ScheduleData::Continuous);
        QTime again;
        QTime againEnd;
        scene.TimeItems().last()->GetTimes(&again, &againEnd);
        QCOMPARE(again, start);
        QCOMPARE(againEnd, end);
    }
}

// Runs six gestures with each of the four step pairs, 24 rows in all. The expected spans are keyed
// by resize step alone, so 1800/1800 and 3600/1800 must draw the same: the move step has no part
// in drawing.
void tst_ScheduleDayScene::shouldDrawASegmentAlongTheDrag_data()
{
    QTest::addColumn<int>("moveSecs");
    QTest::addColumn<int>("resizeSecs");
    QTest::addColumn<bool>("neighbour");
    QTest::addColumn<int>("press");
    QTest::addColumn<QVector<int>>("moves");
    // The spans by resize step in pixels (12, 10, 1).
    QTest::addColumn<SpansByStep>("spans");
    struct Gesture
    {
        const char* name;
        bool neighbour; // a segment 10:00-12:00 (x 240-288)
        int press;
        QVector<int> moves;
        SpansByStep spans;
    };
    // The drawn span covers press and pointer, snapped outwards: 100 to 160 with 12 px becomes 96
    // to 168, "96+72", in either direction. A neighbour or a row end cuts it off, so 100 to 300
    // stops at 240, "96+144". The neighbour snaps too: with 10 px its end at 288 moves to 290,
    // giving "240+50", and a drag from 400 to the left stops there, "290+110".
    const QVector<Gesture> gestures = {
        {"right", false, 100, {130, 160}, {{12, "96+72"}, {10, "100+60"}, {1, "100+60"}}},
        {"left", false, 160, {130, 100}, {{12, "96+72"}, {10, "100+60"}, {1, "100+60"}}},
        {"right past a neighbour", true, 100, {200, 300},
         {{12, "96+144 240+48"}, {10, "100+140 240+50"}, {1, "100+140 240+48"}}},
        {"left past a neighbour", true, 400, {300, 200},
         {{12, "240+48 288+120"}, {10, "240+50 290+110"}, {1, "240+48 288+112"}}},
        {"past the right end", false, 500, {560, 700}, {{12, "492+84"}, {10, "500+76"}, {1, "500+76"}}},
        {"past the left end", false, 50, {20, -100}, {{12, "0+60"}, {10, "0+50"}, {1, "0+50"}}},
    };
    for (const auto& steps : kStepPairs) {
        for (const Gesture& gesture : gestures) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(gesture.name), StepName(steps))))
                << steps.first << steps.second << gesture.neighbour << gesture.press << gesture.moves
                << gesture.spans;
        }
    }
}

// Checks the outcome of a whole gesture: the geometry, the type of the new segment, the signals
// and the drawing state after the release.
void tst_ScheduleDayScene::shouldDrawASegmentAlongTheDrag()
{
    QFETCH(int, moveSecs);
    QFETCH(int, resizeSecs);
    QFETCH(bool, neighbour);
    QFETCH(int, press);
    QFETCH(QVector<int>, moves);
    // The alias is needed because the comma in QMap<int, QString> would split the macro's
    // arguments.
    QFETCH(SpansByStep, spans);
    DayRow row(moveSecs, resizeSecs);
    row.m_scene->OnTypeChange(ScheduleData::Event);
    if (neighbour)
        row.Add(240, 288);
    // Attached after the neighbour is added. The drag has two held moves but must announce the
    // modification once.
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);
    QSignalSpy changes(row.m_scene, &ScheduleDayScene::SignalTimeItemChange);

    row.Drag(press, moves);

    const int resizeStep = row.m_scene->m_nResizeStep;
    QCOMPARE(row.Problems(resizeStep), QString());
    QCOMPARE(row.Spans(), spans.value(resizeStep));
    QCOMPARE(row.m_scene->TimeItems().last()->m_eType, ScheduleData::Event);
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.first().first().toBool(), true);
    QVERIFY(row.m_scene->m_bModified);
    QCOMPARE(changes.count(), 0);
    // The release has to clear both the flag and the item pointer, or a later move would carry on
    // the finished drawing.
    QVERIFY(!row.m_scene->m_bDrawing);
    QCOMPARE(row.m_scene->m_pDrawingItem, nullptr);
}

void tst_ScheduleDayScene::shouldStopADrawnSegmentAtANeighbourOffTheGrid()
{
    // Given 10-pixel steps, which do not divide the row, and a segment moved flush to its end
    DayRow row(1500, 1500);
    // The end at 504 snaps up to 510, making the segment 30 pixels wide. Dragged far to the right
    // it stops at 576 - 30 = 546, which is no multiple of 10.
    row.Add(480, 504);
    row.Drag(490, {700});
    QCOMPARE(row.Spans(), QStringLiteral("546+30"));

    // A segment drawn up to it ends at its edge, not on the grid beyond.
    row.Drag(500, {520, 600});

    QCOMPARE(row.Spans(), QStringLiteral("500+46 546+30"));
    QCOMPARE(row.Problems(10), QString());
}

// A press on free space arms drawing at once, so a plain click must disarm it on release without
// leaving an empty segment or reporting a change.
void tst_ScheduleDayScene::shouldDrawNothingWithoutAMove()
{
    DayRow row;
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);

    row.Drag(100, {});

    QCOMPARE(row.Spans(), QString());
    QCOMPARE(modified.count(), 0);
    QVERIFY(!row.m_scene->m_bDrawing);
}

// The maximum limits drawing, not loading: ten loaded segments stay ten under a maximum of eight,
// and just one more is refused.
void tst_ScheduleDayScene::shouldRefuseDrawingInAFullRow_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("after");
    QTest::newRow("the eighth is drawn") << 7 << 8 << 8;
    QTest::newRow("the ninth is refused") << 8 << 8 << 8;
    QTest::newRow("loaded beyond the maximum") << 10 << 8 << 10;
    QTest::newRow("a maximum of two") << 2 << 2 << 2;
}

void tst_ScheduleDayScene::shouldRefuseDrawingInAFullRow()
{
    QFETCH(int, loaded);
    QFETCH(int, maximum);
    QFETCH(int, after);
    DayRow row;
    row.m_scene->m_nMaxItemNum = maximum;
    // Given segments of one hour every 96 minutes from midnight (AddTimeItem ignores the maximum)
    for (int i = 0; i < loaded; ++i)
        row.Add(i * 40, i * 40 + 24);
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);

    // Even the tenth loaded segment ends at 384, so the drag starts on free space with room to
    // draw; only the count can refuse it.
    row.Drag(500, {520, 540});

    QCOMPARE(row.m_scene->TimeItems().size(), after);
    QCOMPARE(modified.count(), after - loaded);
    QCOMPARE(row.Problems(12), QString());
}

// Follows one row through a sequence in which each step builds on the last, so the selection
// counts are running totals.
void tst_ScheduleDayScene::shouldSelectOnAPressOnASegmentAndDeselectOnFreeSpace()
{
    DayRow row;
    row.Add(240, 288);
    ScheduleTimeItem* segment = row.Segments().first();
    QSignalSpy selection(row.m_scene, &ScheduleDayScene::SignalScenceSelect);

    // A press on the segment selects it and arms no drawing.
    row.Press(260);
    QVERIFY(segment->isSelected());
    QVERIFY(!row.m_scene->m_bDrawing);
    row.Release(260);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.last().first().toBool(), true);

    // A press on free space deselects it and arms drawing at once.
    row.Press(400);
    QVERIFY(!segment->isSelected());
    QVERIFY(row.m_scene->m_bDrawing);
    QCOMPARE(selection.count(), 2);
    QCOMPARE(selection.last().first().toBool(), false);
    row.MoveHeld(450);
    row.Release(450);
    // The drag from 400 to 450 snaps outwards to 396 and 456.
    QCOMPARE(row.Spans(), QStringLiteral("240+48 396+60"));

    // A right press on a segment does not select it and draws nothing over it either.
    row.Press(260, Qt::RightButton);
    row.MoveHeld(300, Qt::RightButton);
    row.Release(300, Qt::RightButton);
    QCOMPARE(row.Problems(12), QString());
    QCOMPARE(row.m_scene->TimeItems().size(), 2);
}

// Read-only still allows selecting and reporting times, but no drawing, moving, resizing or
// special cursors.
void tst_ScheduleDayScene::shouldOnlySelectInAReadOnlyRow()
{
    DayRow row(1800, 1800, true);
    // A cross, so that the arrow expected below proves the type cursor is held back.
    row.m_view->m_cursor = QCursor(Qt::CrossCursor);
    row.Add(240, 288);
    ScheduleTimeItem* segment = row.Segments().first();
    QSignalSpy changes(row.m_scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);

    // No type cursor over free space, none of the segment's either.
    row.HoverTo(100);
    QCOMPARE(row.Cursor(), Qt::ArrowCursor);
    row.HoverTo(260);
    QCOMPARE(row.Cursor(), Qt::ArrowCursor);

    // A click selects the segment and reports its times.
    row.Press(260);
    row.Release(260);
    QVERIFY(segment->isSelected());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toTime(), QTime(10, 0));
    QCOMPARE(changes.first().at(1).toTime(), QTime(12, 0));

    // Drags move nothing and draw nothing.
    row.Drag(260, {300, 400});
    // Starts one pixel inside the left edge, where the drag before it started in the middle of the
    // segment and the next one starts on free space.
    row.Drag(241, {200});
    row.Drag(100, {150, 200});
    QCOMPARE(row.Spans(), QStringLiteral("240+48"));
    QCOMPARE(modified.count(), 0);
    QCOMPARE(row.Cursor(), Qt::ArrowCursor);
}

void tst_ScheduleDayScene::shouldShowTheTypeCursorOverFreeSpace()
{
    DayRow row;
    // The cross differs from both the open hand over a segment and the arrow of an unset cursor,
    // so each comparison tells the three states apart.
    row.m_view->m_cursor = QCursor(Qt::CrossCursor);
    row.Add(240, 288);

    row.HoverTo(100);
    QCOMPARE(row.Cursor(), Qt::CrossCursor);
    row.HoverTo(260);
    QCOMPARE(row.Cursor(), Qt::OpenHandCursor);
    // Leaving the segment unsets its cursor; the next move over free space shows the type's.
    row.HoverTo(350);
    row.HoverTo(351);
    QCOMPARE(row.Cursor(), Qt::CrossCursor);
    // Leaving the row unsets it.
    row.HoverTo(700);
    QCOMPARE(row.Cursor(), Qt::ArrowCursor);
}

// The row's flag alone decides whether the signals come: a selected row announces a deletion even
// when no segment in it was selected and its spans stay the same.
void tst_ScheduleDayScene::shouldDeleteTheSelectedSegmentsOnlyInTheSelectedRow_data()
{
    QTest::addColumn<bool>("selectedRow");
    QTest::addColumn<bool>("selectSegment");
    QTest::addColumn<QString>("spans");
    QTest::addColumn<int>("signalCount");
    QTest::newRow("selected row") << true << true << "0+48" << 1;
    QTest::newRow("selected row, no segment selected") << true << false << "0+48 240+48" << 1;
    QTest::newRow("another row") << false << true << "0+48 240+48" << 0;
}

void tst_ScheduleDayScene::shouldDeleteTheSelectedSegmentsOnlyInTheSelectedRow()
{
    QFETCH(bool, selectedRow);
    QFETCH(bool, selectSegment);
    QFETCH(QString, spans);
    QFETCH(int, signalCount);
    DayRow row;
    row.Add(0, 48);
    row.Add(240, 288);
    if (selectSegment)
        row.Segments().last()->setSelected(true);
    row.m_scene->m_bSelected = selectedRow;
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);
    QSignalSpy deleted(row.m_scene, &ScheduleDayScene::SignalTimeItemDeleteSelect);
    QSignalSpy selection(row.m_scene, &ScheduleDayScene::SignalScenceSelect);

    row.m_scene->DeleteSelectItem();

    QCOMPARE(row.Spans(), spans);
    QCOMPARE(modified.count(), signalCount);
    QCOMPARE(deleted.count(), signalCount);
    QCOMPARE(row.m_scene->m_bModified, selectedRow);
    // The spy is attached after setSelected, so the one signal comes from the selected segment
    // going away.
    QCOMPARE(selection.count(), selectedRow && selectSegment ? 1 : 0);

    // Only the first change is announced.
    row.m_scene->DeleteSelectItem();
    QCOMPARE(modified.count(), signalCount);
    // SignalTimeItemDeleteSelect comes with each call on a selected row, while SetSaveBtnEnable
    // came with the first alone.
    QCOMPARE(deleted.count(), 2 * signalCount);
}

// Clears the row in the middle of a drag, with the button still held.
void tst_ScheduleDayScene::shouldRemoveEverySegmentAndEndTheDrawing()
{
    DayRow row;
    row.Add(0, 48);
    row.Add(240, 288);
    row.Segments().first()->setSelected(true);
    QSignalSpy selection(row.m_scene, &ScheduleDayScene::SignalScenceSelect);
    row.Press(400);
    row.MoveHeld(450);
    // This one signal is the press on free space deselecting the first segment. The same count at
    // the end shows that the removal adds none.
    QCOMPARE(selection.count(), 1);

    row.m_scene->RemoveTimeItems();

    QCOMPARE(row.Spans(), QString());
    QVERIFY(!row.m_scene->m_bDrawing);
    // A pointer kept here would let the next held move act on a segment that has been removed.
    QCOMPARE(row.m_scene->m_pDrawingItem, nullptr);
    // The rest of the drag draws nothing.
    row.MoveHeld(500);
    row.Release(500);
    QCOMPARE(row.Spans(), QString());
    QCOMPARE(selection.count(), 1);
}

void tst_ScheduleDayScene::shouldSetTheBackgroundFromThePixmapProperty()
{
    DayRow row;
    QPixmap pixmap(8, 8);
    pixmap.fill(QColor(10, 200, 30));

    // setProperty returns true only for a property declared on the class; an unknown name would
    // become a dynamic property and return false.
    QVERIFY(row.m_view->setProperty("m_pmBackground", pixmap));

    QCOMPARE(row.m_view->property("m_pmBackground").value<QPixmap>().toImage(), pixmap.toImage());
    // Pixel 300 lies far outside an 8 x 8 pixmap drawn once at the origin, so the background has
    // to fill the row. One plain colour makes the result the same at any point of it.
    QCOMPARE(row.m_view->grab().toImage().pixelColor(300, 7), QColor(10, 200, 30));
}

QTEST_MAIN(tst_ScheduleDayScene)
#include "tst_ScheduleDayScene.moc"
