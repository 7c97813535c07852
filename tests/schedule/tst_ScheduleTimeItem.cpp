/*
 * Drives the segments of a one-day schedule row with mouse gestures and checks where they end up,
 * what is signalled, which cursor shows and what is painted. Positions are row pixels worth 150
 * seconds each, so a day is 576 pixels wide and x 240 is 10:00. The largest table crosses a list
 * of gestures with several step sizes; its test adds the segments, drags the first one and
 * compares the row's text form with the expected one. Each test builds its own row or scene, so no
 * segment state passes from one to the next.
 */
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleTimeItem_p.h"

#include "DayRowFixture.h"
#include "PlatformNoise.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

// The spans a gesture leaves, by the row's steps in pixels ("12/12" is move/resize).
using SpansBySteps = QMap<QString, QString>;
using Span = QPair<int, int>;

namespace {

// Move step, then resize step, in seconds: 12, 24, 10 and, by integer division, 1 pixel for the
// moves. 1500 s does not divide the day (576 / 10 leaves 6 pixels), so with it the row's end lies
// off the grid.
const QVector<QPair<int, int>> kStepPairs = {{1800, 1800}, {3600, 1800}, {1500, 1500}, {200, 200}};

} // namespace

class tst_ScheduleTimeItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds these slots by name: it runs initTestCase() once before the tests, and a slot
    // ending in _data fills the table for the test of the same name. Rename such a pair together,
    // or the test loses its rows.
    void initTestCase();
    void shouldMoveAndResizeWithinTheRowAndItsNeighbours_data();
    void shouldMoveAndResizeWithinTheRowAndItsNeighbours();
    void shouldFindTheEdgeZones_data();
    void shouldFindTheEdgeZones();
    void shouldShowTheCursorOfThePointOverTheSegment_data();
    void shouldShowTheCursorOfThePointOverTheSegment();
    void shouldReportAReleasedDragAsOneModification();
    void shouldPaintTheTypeColour_data();
    void shouldPaintTheTypeColour();
    void shouldOutlineTheSelectedSegmentOnlyInTheSelectedRow_data();
    void shouldOutlineTheSelectedSegmentOnlyInTheSelectedRow();
};

void tst_ScheduleTimeItem::initTestCase()
{
    DropPlatformNoise();
}

void tst_ScheduleTimeItem::shouldMoveAndResizeWithinTheRowAndItsNeighbours_data()
{
    QTest::addColumn<int>("moveSecs");
    QTest::addColumn<int>("resizeSecs");
    // Added with the row's steps; the press is on the first.
    QTest::addColumn<QVector<Span>>("segments");
    // The press: the first segment's right edge when true, else its left edge, plus the offset.
    QTest::addColumn<bool>("fromRight");
    // Counted from the edge after snapping. An offset of 12 lands in the body of a 24 pixel
    // segment; 1 and -1 land in the edge zones.
    QTest::addColumn<int>("pressOffset");
    // Held moves, as offsets from the press.
    QTest::addColumn<QVector<int>>("moves");
    // Each segment as start+width in pixels, from left to right, separated by a space.
    QTest::addColumn<QString>("spans");
    struct Gesture
    {
        const char* name;
        QVector<Span> segments;
        bool fromRight;
        int pressOffset;
        QVector<int> moves;
        // By steps; "24/12" falls back on "12/12".
        SpansBySteps spans;
    };
    const Span hour10{240, 264};
    // Starts 36 pixels after hour10 ends, so the 80 pixel drags would run into it and have to stop
    // at 300.
    const Span neighbourRight{300, 324};
    const Span neighbourLeft{180, 204};
    // Adding a segment rounds its start down and its end up to the resize step: with 10 pixels,
    // 240-264 becomes 240-270 and 48-72 becomes 40-80. A drag offset rounds away from zero, so 13
    // pixels give 24 with a 12 pixel step and 20 with a 10 pixel one. Limits win over the grid: a
    // 30 pixel segment stops at 576 - 30 = 546. An edge dragged inwards leaves at least one resize
    // step of width.
    const QVector<Gesture> gestures = {
        {"body 1 px", {hour10}, false, 12, {1},
         {{"12/12", "252+24"}, {"24/12", "264+24"}, {"10/10", "250+30"}, {"1/1", "241+24"}}},
        {"body 13 px", {hour10}, false, 12, {6, 13},
         {{"12/12", "264+24"}, {"24/12", "264+24"}, {"10/10", "260+30"}, {"1/1", "253+24"}}},
        {"body -13 px", {hour10}, false, 12, {-13},
         {{"12/12", "216+24"}, {"24/12", "216+24"}, {"10/10", "220+30"}, {"1/1", "227+24"}}},
        {"body to a neighbour", {hour10, neighbourRight}, false, 12, {40, 80},
         {{"12/12", "276+24 300+24"}, {"24/12", "276+24 300+24"}, {"10/10", "270+30 300+30"},
          {"1/1", "276+24 300+24"}}},
        {"body to the right end", {{480, 504}}, false, 10, {110, 300},
         {{"12/12", "552+24"}, {"24/12", "552+24"}, {"10/10", "546+30"}, {"1/1", "552+24"}}},
        {"body to the left end", {{48, 72}}, false, 12, {-20, -110},
         {{"12/12", "0+24"}, {"24/12", "0+24"}, {"10/10", "0+40"}, {"1/1", "0+24"}}},
        {"left edge out", {hour10}, false, 1, {-20, -41},
         {{"12/12", "192+72"}, {"10/10", "190+80"}, {"1/1", "199+65"}}},
        {"right edge out", {hour10}, true, -1, {20, 37},
         {{"12/12", "240+72"}, {"10/10", "240+70"}, {"1/1", "240+61"}}},
        {"left edge below a step", {hour10}, false, 1, {10, 20},
         {{"12/12", "252+12"}, {"10/10", "260+10"}, {"1/1", "260+4"}}},
        {"right edge below a step", {hour10}, true, -1, {-10, -20},
         {{"12/12", "240+12"}, {"10/10", "240+10"}, {"1/1", "240+4"}}},
        {"right edge to a neighbour", {hour10, neighbourRight}, true, -1, {30, 80},
         {{"12/12", "240+60 300+24"}, {"10/10", "240+60 300+30"}, {"1/1", "240+60 300+24"}}},
        {"left edge to a neighbour", {hour10, neighbourLeft}, false, 1, {-30, -80},
         {{"12/12", "180+24 204+60"}, {"10/10", "180+30 210+60"}, {"1/1", "180+24 204+60"}}},
        {"right edge at the row end", {{552, 576}}, true, -1, {50},
         {{"12/12", "552+24"}, {"10/10", "550+26"}, {"1/1", "552+24"}}},
        {"3 px, both zones, leftward", {{100, 103}}, false, 1, {-2, -4}, {{"1/1", "96+7"}}},
        {"3 px, both zones, rightward", {{100, 103}}, false, 1, {2, 4}, {{"1/1", "100+7"}}},
        {"1 px at 575, leftward", {{575, 576}}, false, 0, {-5}, {{"1/1", "570+6"}}},
        {"1 px at 575, rightward", {{575, 576}}, false, 0, {5}, {{"1/1", "575+1"}}},
        {"1 px at 0, rightward", {{0, 1}}, false, 0, {5}, {{"1/1", "0+6"}}},
        {"1 px at 0, leftward", {{0, 1}}, false, 0, {-5}, {{"1/1", "0+1"}}},
    };
    for (const auto& steps : kStepPairs) {
        const QString key = QStringLiteral("%1/%2").arg(steps.first / 150).arg(steps.second / 150);
        for (const Gesture& gesture : gestures) {
            // Both pairs resize by 12 pixels, so "24/12" needs its own entry only where the body
            // is moved. If neither entry exists the result is an empty string.
            const QString spans = gesture.spans.value(key, key == QLatin1String("24/12")
                                                               ? gesture.spans.value(QStringLiteral("12/12"))
                                                               : QString());
            // Gestures on 1 and 3 pixel segments are listed for "1/1" only, because coarser steps
            // would widen the segment on adding: 100-103 would become 96-108 with 12 pixels.
            if (spans.isEmpty())
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2/%3 s").arg(QLatin1String(gesture.name)).arg(steps.first).arg(steps.second)))
                << steps.first << steps.second << gesture.segments << gesture.fromRight << gesture.pressOffset
                << gesture.moves << spans;
        }
    }
}

void tst_ScheduleTimeItem::shouldMoveAndResizeWithinTheRowAndItsNeighbours()
{
    QFETCH(int, moveSecs);
    QFETCH(int, resizeSecs);
    QFETCH(QVector<Span>, segments);
    QFETCH(bool, fromRight);
    QFETCH(int, pressOffset);
    QFETCH(QVector<int>, moves);
    QFETCH(QString, spans);
    DayRow row(moveSecs, resizeSecs);
    for (const Span& segment : segments)
        row.Add(segment.first, segment.second);
    ScheduleTimeItem* touched = row.m_scene->TimeItems().first();
    // Taken after snapping, so that only the drag counts as a change. With 10 pixel steps, 552-576
    // is already 550+26 here and stays so.
    const QString before = row.Spans();
    QSignalSpy changes(row.m_scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);

    // Uses the snapped geometry: with 10 pixel steps the right edge of hour10 is at 270, so the
    // press falls on 269, not 263.
    const int press = int(touched->x()) + (fromRight ? touched->m_nWidth : 0) + pressOffset;
    QVector<int> targets;
    for (int move : moves)
        targets << press + move;
    row.Drag(press, targets);

    QCOMPARE(row.Spans(), spans);
    QCOMPARE(row.Problems(row.m_scene->m_nResizeStep), QString());
    QCOMPARE(row.m_scene->TimeItems().size(), segments.size());
    // The press reports the times, so does every change, the last being the segment's own.
    QVERIFY(!changes.isEmpty());
    QTime start;
    QTime end;
    touched->GetTimes(&start, &end);
    QCOMPARE(changes.last().at(0).toTime(), start);
    QCOMPARE(changes.last().at(1).toTime(), end);
    QVector<QPoint> points{row.Viewport()->mapToGlobal(DayRow::At(press))};
    for (int x : targets)
        points << row.Viewport()->mapToGlobal(DayRow::At(x));
    // The last report may come from an earlier point than the last move, since a move that leaves
    // the segment where it is reports nothing. Hence any point of the gesture is accepted.
    QVERIFY(points.contains(changes.last().at(2).toPoint()));
    // One signal per drag however many steps it crossed, and none when the segment ends as it
    // began, as when it is pushed against the row's end.
    QCOMPARE(modified.count(), spans == before ? 0 : 1);
    QVERIFY(!touched->m_bMoving);
    QVERIFY(!touched->m_bResizing);
}

void tst_ScheduleTimeItem::shouldFindTheEdgeZones_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("point");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("edge");
    // Each zone reaches 2 pixels inwards, its limit included: 2.0 and 22.0 of 24 are edges, 2.5 is
    // body. The edge is -1 for left, 1 for right and 0 for both.
    const int size = Qt::SizeHorCursor;
    const int hand = Qt::OpenHandCursor;
    // m_nEdge starts at 2 here, so that a body hit shows it unchanged.
    QTest::newRow("left edge") << 240 << 24 << 0.0 << size << -1;
    QTest::newRow("left zone's end") << 240 << 24 << 2.0 << size << -1;
    QTest::newRow("body") << 240 << 24 << 2.5 << hand << 2;
    QTest::newRow("right zone") << 240 << 24 << 22.0 << size << 1;
    QTest::newRow("right edge") << 240 << 24 << 24.0 << size << 1;
    // On 3 pixels the zones 0-2 and 1-3 overlap, so 1.5 is in both. The edge then stays open, and
    // the drag's direction picks it, as the "both zones" gestures above show.
    QTest::newRow("3 px, both zones") << 100 << 3 << 1.5 << size << 0;
    QTest::newRow("3 px, left only") << 100 << 3 << 0.5 << size << -1;
    QTest::newRow("3 px, right only") << 100 << 3 << 2.5 << size << 1;
    // One pixel lies wholly in both zones, but at a row end only the inward edge can move: the
    // left one at 575, the right one at 0.
    QTest::newRow("1 px at 575") << 575 << 1 << 0.0 << size << -1;
    QTest::newRow("1 px at 575, its end") << 575 << 1 << 1.0 << size << -1;
    QTest::newRow("1 px at 0") << 0 << 1 << 0.0 << size << 1;
    QTest::newRow("1 px inside") << 300 << 1 << 0.5 << size << 0;
}

void tst_ScheduleTimeItem::shouldFindTheEdgeZones()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(qreal, point);
    QFETCH(int, cursor);
    QFETCH(int, edge);
    ScheduleDayScene scene(0, 0, DayRow::kWidth, DayRow::kHeight);
    auto* item = new ScheduleTimeItem(0, 0, &scene);
    // A Qt graphics scene owns the items added to it, so the item is not deleted here.
    scene.addItem(item);
    item->SetPosAndWidth(x, width);
    item->m_nEdge = 2;

    // HitTest() also stores the edge it found, so it must run before m_nEdge is compared.
    QCOMPARE(item->HitTest(QPointF(point, 7)), cursor);
    QCOMPARE(item->m_nEdge, edge);
}

void tst_ScheduleTimeItem::shouldShowTheCursorOfThePointOverTheSegment_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("x");
    QTest::addColumn<Qt::CursorShape>("hover");
    QTest::addColumn<Qt::CursorShape>("pressed");
    QTest::addColumn<Qt::CursorShape>("released");
    QTest::newRow("body") << true << 260 << Qt::OpenHandCursor << Qt::ClosedHandCursor << Qt::OpenHandCursor;
    QTest::newRow("left edge") << true << 241 << Qt::SizeHorCursor << Qt::SizeHorCursor << Qt::SizeHorCursor;
    QTest::newRow("right edge") << true << 287 << Qt::SizeHorCursor << Qt::SizeHorCursor << Qt::SizeHorCursor;
    QTest::newRow("not editable") << false << 260 << Qt::ArrowCursor << Qt::ArrowCursor << Qt::ArrowCursor;
}

void tst_ScheduleTimeItem::shouldShowTheCursorOfThePointOverTheSegment()
{
    QFETCH(bool, editable);
    QFETCH(int, x);
    QFETCH(Qt::CursorShape, hover);
    QFETCH(Qt::CursorShape, pressed);
    QFETCH(Qt::CursorShape, released);
    DayRow row;
    // A shape that no row expects, so the view's own cursor showing through would fail the test.
    row.m_view->m_cursor = QCursor(Qt::CrossCursor);
    row.Add(240, 288);
    row.m_scene->SetEditable(editable);

    row.HoverTo(x);
    QCOMPARE(row.Cursor(), hover);
    row.Press(x);
    QCOMPARE(row.Cursor(), pressed);
    row.Release(x);
    QCOMPARE(row.Cursor(), released);
    // Off the segment the cursor is unset.
    row.HoverTo(400);
    QCOMPARE(row.Cursor(), Qt::ArrowCursor);
}

void tst_ScheduleTimeItem::shouldReportAReleasedDragAsOneModification()
{
    DayRow row;
    row.Add(240, 288);
    QSignalSpy changes(row.m_scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy modified(row.m_scene, &ScheduleDayScene::SetSaveBtnEnable);

    // A move within the same step changes nothing and reports nothing.
    row.Press(260);
    QCOMPARE(changes.count(), 1);
    row.MoveHeld(260);
    QCOMPARE(changes.count(), 1);
    row.MoveHeld(261);
    row.MoveHeld(270);
    row.MoveHeld(273);
    row.Release(273);

    // Offsets round away from zero: 1 and 10 px are one step, 13 px two.
    QCOMPARE(row.Spans(), QStringLiteral("264+48"));
    // The press reports first, 261 moves the start to 252 and 273 moves it to 264. At 270 the
    // offset is still one step, so nothing is reported.
    QCOMPARE(changes.count(), 3);
    // 252 pixels * 150 s = 37800 s, which is 10:30.
    QCOMPARE(changes.at(1).at(0).toTime(), QTime(10, 30));
    QCOMPARE(modified.count(), 1);
    QVERIFY(row.m_scene->m_bModified);
}

void tst_ScheduleTimeItem::shouldPaintTheTypeColour_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("continuous") << 1 << QColor(93, 128, 248);
    QTest::newRow("event") << 2 << QColor(197, 113, 45);
    QTest::newRow("command") << 3 << QColor(142, 212, 99);
    QTest::newRow("intelligent") << 16 << QColor(QStringLiteral("#a0aade"));
    QTest::newRow("type 7 as an event") << 7 << QColor(197, 113, 45);
}

void tst_ScheduleTimeItem::shouldPaintTheTypeColour()
{
    QFETCH(int, type);
    QFETCH(QColor, colour);
    DayRow row;
    // A known background lets the pixels just outside the segment be compared.
    row.m_view->setBackgroundBrush(Qt::white);
    row.Add(240, 288, ScheduleData::ScheduleItemType(type));

    const QImage image = row.m_view->grab().toImage();

    QCOMPARE(image.pixelColor(240, 7), colour);
    QCOMPARE(image.pixelColor(287, 13), colour);
    // The end is exclusive: 240-288 paints the pixels 240 to 287.
    QCOMPARE(image.pixelColor(288, 7), QColor(Qt::white));
    QCOMPARE(image.pixelColor(239, 7), QColor(Qt::white));
}

void tst_ScheduleTimeItem::shouldOutlineTheSelectedSegmentOnlyInTheSelectedRow_data()
{
    QTest::addColumn<bool>("selectedRow");
    QTest::addColumn<bool>("selectedSegment");
    QTest::addColumn<bool>("outlined");
    QTest::newRow("selected in the selected row") << true << true << true;
    QTest::newRow("selected in another row") << false << true << false;
    QTest::newRow("not selected") << true << false << false;
}

void tst_ScheduleTimeItem::shouldOutlineTheSelectedSegmentOnlyInTheSelectedRow()
{
    QFETCH(bool, selectedRow);
    QFETCH(bool, selectedSegment);
    QFETCH(bool, outlined);
    DayRow row;
    row.Add(240, 288);
    row.m_scene->m_bSelected = selectedRow;
    row.Segments().first()->setSelected(selectedSegment);

    const QImage image = row.m_view->grab().toImage();

    const QColor fill(93, 128, 248);
    // Black dashes along the top and bottom edges; the middle stays filled.
    int top = 0;
    int bottom = 0;
    for (int x = 240; x < 288; ++x) {
        top += image.pixelColor(x, 0) == Qt::black ? 1 : 0;
        bottom += image.pixelColor(x, 13) == Qt::black ? 1 : 0;
    }
    QCOMPARE(top > 0, outlined);
    QCOMPARE(bottom > 0, outlined);
    // Fewer than the 48 pixels of the segment's width, so a solid line would fail.
    QCOMPARE(top < 48, true);
    QCOMPARE(image.pixelColor(260, 7), fill);
}

// Supplies the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(tst_ScheduleTimeItem)
#include "tst_ScheduleTimeItem.moc"
