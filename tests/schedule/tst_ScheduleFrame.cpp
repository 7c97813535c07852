/*
 * Loads weeks into a ScheduleFrame, changes them by calls, clicks and signals, and checks what the
 * frame gives back, marks as modified and announces. Weeks are written as text: Week() parses them
 * for SetScheduleData and WeekText() turns the result of GetScheduleData into the same form, so
 * most checks compare two strings. Rows count from 0 but copy targets count from 1, so OnCopy(0,
 * 4) copies Monday onto row 3. Scenes, views and day buttons sit in parallel lists indexed by row,
 * and the tests read them directly to see state that the map does not carry.
 */
#include "schedule/ScheduleFrame_p.h"

#include "controls/CheckBox.h"
#include "controls/LineEdit.h"
#include "schedule/GraphicsView_p.h"
#include "schedule/ScheduleDayScene_p.h"
#include "schedule/ScheduleDaySelect_p.h"
#include "schedule/ScheduleTimeItem_p.h"

#include "DayBoxClick.h"
#include "EnUsLocale.h"
#include "PlatformNoise.h"

#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(TalvoGUIToolkit::ScheduleMap)

namespace {

constexpr int kSecsPerPixel = 150;

// The length picks the format: 08:00 has five characters and is read without seconds, 23:59:59 has
// eight and is read with them. Text that does not fit gives an invalid QTime.
QTime ParseTime(const QString& text)
{
    return QTime::fromString(text, text.size() > 5 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

// Leaves out zero seconds, so that 08:00 comes back as 08:00 while the end of the day keeps its
// 23:59:59. Without this the texts would not survive a round trip.
QString TimeText(QTime time)
{
    return time.toString(time.second() ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

// A week written as "0: 08:00-12:00/1 13:00-14:00/2; 7: 00:00-23:59:59/3": day row, then segments
// as start-end/type in the row's order.
ScheduleMap Week(const QString& text)
{
    ScheduleMap week;
    const QStringList days = text.split(QStringLiteral("; "), Qt::SkipEmptyParts);
    for (const QString& day : days) {
        // The first colon ends the day row; the later ones belong to the times. In "0:
        // 08:00-12:00/1" it is at index 1, which leaves "0" as the key.
        const int colon = day.indexOf(QLatin1Char(':'));
        // Indexing creates the entry, so a day written without segments still gets an empty list,
        // and a day written twice has its segments appended.
        std::vector<ScheduleData>& segments = week[day.left(colon).toInt()];
        const QStringList parts = day.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            // "08:00-12:00/1" splits into the times "08:00-12:00" and the type "1". Both
            // separators must be there, since at() does not accept a missing part.
            const QStringList timesAndType = part.split(QLatin1Char('/'));
            const QStringList times = timesAndType.at(0).split(QLatin1Char('-'));
            // The cast lets through numbers that have no enumerator, which the row with an unknown
            // type relies on.
            segments.push_back({ParseTime(times.at(0)), ParseTime(times.at(1)),
                                ScheduleData::ScheduleItemType(timesAndType.at(1).toInt())});
        }
    }
    return week;
}

// The same form; days without segments are left out.
QString WeekText(const ScheduleMap& week)
{
    QStringList days;
    for (auto day = week.cbegin(); day != week.cend(); ++day) {
        // The frame returns a key for each of its rows, empty ones included. Skipping those keeps
        // the expected texts short, so tests that care about the keys compare them separately.
        if (day->empty())
            continue;
        QStringList segments;
        for (const ScheduleData& segment : *day) {
            segments << QStringLiteral("%1-%2/%3")
                            .arg(TimeText(segment.m_startTime), TimeText(segment.m_endTime))
                            .arg(int(segment.m_type));
        }
        days << QStringLiteral("%1: %2").arg(day.key()).arg(segments.join(QLatin1Char(' ')));
    }
    return days.join(QStringLiteral("; "));
}

// Reads the frame afresh at each call, so it shows the state at that moment and not the week last
// loaded.
QString WeekText(ScheduleFrame& frame)
{
    return WeekText(frame.GetScheduleData());
}

QList<ScheduleTimeItem*> Segments(ScheduleDayScene* scene)
{
    QList<ScheduleTimeItem*> segments;
    // Ascending order lists the bottom item first, and items of equal height in the order they
    // were added, so index 0 is the first segment loaded. Items that are no QGraphicsObject give
    // null from toGraphicsObject and drop out at the cast.
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (auto* segment = qobject_cast<ScheduleTimeItem*>(item->toGraphicsObject()))
            segments << segment;
    }
    return segments;
}

// The frame with both steps as the editor sets them (0: left unset).
std::unique_ptr<ScheduleFrame> MakeFrame(bool holiday = false, int stepSecs = 1800)
{
    auto frame = std::make_unique<ScheduleFrame>();
    // Row 7 is accepted because it is the next index after the seven week rows 0 to 6.
    if (holiday)
        frame->AddDayRow(7);
    // With 0 the setters are not called at all, so the frame keeps its initial steps. The default
    // of 1800 s is a grid of half hours.
    if (stepSecs) {
        frame->SetMoveStep(stepSecs);
        frame->SetResizeStep(stepSecs);
    }
    return frame;
}

// A press and release on row's segment at x in row coordinates; the global point of the press.
QPoint PressSegment(ScheduleFrame& frame, int row, int x)
{
    CGraphicsView* view = frame.m_vecViews.at(row);
    // The height 7 is the middle of a row 14 high. The mapping is needed because mouse events take
    // viewport coordinates, and they go to the viewport because that is the widget inside a
    // QGraphicsView which receives them.
    const QPoint at = view->mapFromScene(QPointF(x, 7));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    return view->viewport()->mapToGlobal(at);
}

bool ShowAndWait(QWidget& widget)
{
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// The rows whose SetSaveBtnEnable fired, with the values, as "2:true 4:true".
class SaveBtnLog
{
public:
    explicit SaveBtnLog(ScheduleFrame& frame)
    {
        // Connects to the scenes that exist now, so the log has to be made after the last
        // AddDayRow.
        for (int row = 0; row < frame.m_vecScenes.size(); ++row) {
            // With m_context as the receiver the connections end together with the log, so a scene
            // that outlives it cannot call into a destroyed object through the captured this.
            QObject::connect(frame.m_vecScenes.at(row), &ScheduleDayScene::SetSaveBtnEnable, &m_context,
                             [this, row](bool enable) {
                                 m_entries << QStringLiteral("%1:%2").arg(row).arg(enable ? "true" : "false");
                             });
        }
    }

    QString Take()
    {
        // Empties the log as it is read, so the next call covers just the signals sent in between.
        const QString text = m_entries.join(QLatin1Char(' '));
        m_entries.clear();
        return text;
    }

private:
    QObject m_context;
    QStringList m_entries;
};

// Collects the row indices in ascending order from the scenes' own flags, which tells which rows
// changed where IsModified gives one answer for the whole frame.
QList<int> ModifiedRows(const ScheduleFrame& frame)
{
    QList<int> rows;
    for (int row = 0; row < frame.m_vecScenes.size(); ++row) {
        if (frame.m_vecScenes.at(row)->m_bModified)
            rows << row;
    }
    return rows;
}

// Three segments of different types, the last one running to the end of the day, so that a copy
// which loses a type, the order or the final second shows up in the text.
const QString kMondayThree = QStringLiteral("0: 06:00-07:30/1 12:00-13:00/2 20:00-23:59:59/16");

} // namespace

class tst_ScheduleFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldBuildOneRowPerDay_data();
    void shouldBuildOneRowPerDay();
    void shouldGiveBackTheWeekItWasGiven_data();
    void shouldGiveBackTheWeekItWasGiven();
    void shouldKeepSegmentsInsideTheDayWithOtherSteps_data();
    void shouldKeepSegmentsInsideTheDayWithOtherSteps();
    void shouldLimitDrawingOnlyForCountsUpToEight_data();
    void shouldLimitDrawingOnlyForCountsUpToEight();
    void shouldGiveLoadedSegmentsTheFramesEditability_data();
    void shouldGiveLoadedSegmentsTheFramesEditability();
    void shouldTrackModifiedRows_data();
    void shouldTrackModifiedRows();
    void shouldReplaceTheTargetDaysByACopy_data();
    void shouldReplaceTheTargetDaysByACopy();
    void shouldIgnoreACopyWithoutSourceOrTarget_data();
    void shouldIgnoreACopyWithoutSourceOrTarget();
    void shouldSelectADayByItsButton_data();
    void shouldSelectADayByItsButton();
    void shouldDeselectEveryRowForANullScene();
    void shouldShowTheTouchedSegmentsTimesBelowItsRow();
    void shouldHideTheTimeFieldAgain_data();
    void shouldHideTheTimeFieldAgain();
    void shouldStopOnceASlotDeletedTheFrame_data();
    void shouldStopOnceASlotDeletedTheFrame();
};

void tst_ScheduleFrame::initTestCase()
{
    UseEnUsLocale();
    DropPlatformNoise();
}

void tst_ScheduleFrame::shouldBuildOneRowPerDay_data()
{
    QTest::addColumn<QList<int>>("addedRows");
    QTest::addColumn<QStringList>("dayTexts");
    const QStringList week = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QTest::newRow("week") << QList<int>() << week;
    QTest::newRow("holiday row") << QList<int>{7} << week + QStringList{"Holiday"};
    // After the first call there are eight rows, so 7 is no longer the next index and the second
    // call adds nothing.
    QTest::newRow("holiday row once") << QList<int>{7, 7} << week + QStringList{"Holiday"};
    // With seven rows the index to add is 7. The neighbours 6 and 8, a negative index and both int
    // limits must leave the week as it is.
    QTest::newRow("no row but the next") << QList<int>{6, 8, -1, INT_MAX, INT_MIN} << week;
}

void tst_ScheduleFrame::shouldBuildOneRowPerDay()
{
    QFETCH(QList<int>, addedRows);
    QFETCH(QStringList, dayTexts);

    ScheduleFrame frame;
    for (int day : addedRows)
        frame.AddDayRow(day);

    QStringList texts;
    for (QPushButton* button : frame.m_vecDayBtns)
        texts << button->text();
    QCOMPARE(texts, dayTexts);
    QCOMPARE(frame.m_vecScenes.size(), dayTexts.size());
    QCOMPARE(frame.m_vecViews.size(), dayTexts.size());
    // One outer widget per row, so a refused AddDayRow must not leave a stray one behind.
    QCOMPARE(frame.findChildren<QWidget*>(QStringLiteral("pScheduleOuter")).size(), dayTexts.size());
    // Row index = key of the map read back.
    QCOMPARE(frame.GetScheduleData().keys().size(), dayTexts.size());
    // The 576 pixels hold 24 hours, so one hour is 24 pixels and one pixel is 150 seconds.
    for (ScheduleDayScene* scene : frame.m_vecScenes)
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 576, 14));
    // The frame is not shown in this test, so isVisible would be false in any case. isVisibleTo
    // asks whether the field would appear along with the frame.
    QVERIFY(!frame.m_pTimeTip->isVisibleTo(&frame));
    QVERIFY(frame.m_pTimeTip->isReadOnly());
}

void tst_ScheduleFrame::shouldGiveBackTheWeekItWasGiven_data()
{
    QTest::addColumn<int>("stepSecs");
    QTest::addColumn<int>("maxItemNum");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");

    const QString onGrid = QStringLiteral("0: 08:00-12:00/1 13:30-14:00/2; 3: 00:00-06:00/16; 6: 22:00-23:00/3");
    QTest::newRow("on the grid") << 1800 << 8 << false << onGrid << onGrid;
    // On the half-hour grid the start goes down from 08:10 to 08:00 and the end goes up from 08:50
    // to 09:00.
    QTest::newRow("off the grid snaps outwards")
        << 1800 << 8 << false << "1: 08:10-08:50/1" << "1: 08:00-09:00/1";
    QTest::newRow("no steps set: no snapping") << 0 << 8 << false << "1: 08:10-08:50/1" << "1: 08:10-08:50/1";
    // The day ends at 23:59:59 because QTime cannot hold 24:00. Snapping must leave that end alone
    // although it is not on the grid.
    QTest::newRow("whole day") << 1800 << 8 << false << "2: 00:00-23:59:59/2" << "2: 00:00-23:59:59/2";
    // The one-minute segment is dropped as well instead of being widened to a full step; at 150
    // seconds per pixel it is shorter than one pixel.
    QTest::newRow("empty and reversed segments dropped")
        << 1800 << 8 << false << "0: 10:00-10:00/1 12:00-11:00/1 10:00-10:01/2 13:00-14:00/3"
        << "0: 13:00-14:00/3";
    // A row keeps its segments in the order given, so a caller must not expect them sorted by
    // time.
    QTest::newRow("order of the row, not of time")
        << 1800 << 8 << false << "4: 18:00-19:00/1 06:00-07:00/2 12:00-13:00/3"
        << "4: 18:00-19:00/1 06:00-07:00/2 12:00-13:00/3";
    QTest::newRow("unknown type kept") << 1800 << 8 << false << "5: 01:00-02:00/7" << "5: 01:00-02:00/7";
    const QString six = QStringLiteral("0: 01:00-02:00/1 04:00-05:00/1 07:00-08:00/1 10:00-11:00/1 "
                                       "13:00-14:00/1 16:00-17:00/1");
    // The first four segments in the given order stay, and those from 13:00 and 16:00 are lost.
    QTest::newRow("at most four") << 1800 << 4 << false << six
                                  << "0: 01:00-02:00/1 04:00-05:00/1 07:00-08:00/1 10:00-11:00/1";
    const QString ten = QStringLiteral("6: 00:00-01:00/1 02:00-03:00/2 04:00-05:00/3 06:00-07:00/16 "
                                       "08:00-09:00/1 10:00-11:00/2 12:00-13:00/3 14:00-15:00/16 "
                                       "16:00-17:00/1 18:00-19:00/2");
    // A maximum above eight still lets loading take all ten, even though the scenes' limit for
    // drawing does not follow such a count.
    QTest::newRow("ten with a maximum of ten") << 1800 << 10 << false << ten << ten;
    QTest::newRow("holiday row") << 1800 << 8 << true << "0: 08:00-09:00/1; 7: 10:00-12:00/2"
                                 << "0: 08:00-09:00/1; 7: 10:00-12:00/2";
    // A key without a row is ignored, and the other days load as usual.
    QTest::newRow("holiday key without the row") << 1800 << 8 << false << "0: 08:00-09:00/1; 7: 10:00-12:00/2"
                                                 << "0: 08:00-09:00/1";
}

void tst_ScheduleFrame::shouldGiveBackTheWeekItWasGiven()
{
    QFETCH(int, stepSecs);
    QFETCH(int, maxItemNum);
    QFETCH(bool, holiday);
    QFETCH(QString, given);
    QFETCH(QString, expected);

    const auto frame = MakeFrame(holiday, stepSecs);
    // Set before the data, because the maximum limits how many segments loading takes in.
    frame->SetMaxItemNum(maxItemNum);
    frame->SetScheduleData(Week(given));

    const ScheduleMap week = frame->GetScheduleData();
    QCOMPARE(WeekText(week), expected);
    QList<int> rows = {0, 1, 2, 3, 4, 5, 6};
    if (holiday)
        rows << 7;
    // Days without segments must have keys too, which WeekText would not reveal.
    QCOMPARE(week.keys(), rows);
    // Loading is not an edit, so even a week changed by snapping or dropping counts as unmodified.
    QVERIFY(!frame->IsModified());
}

// With these steps the exact result is left open, so the table has no expected text. The test
// checks rules instead: no segment lost, none empty, none outside the day and none overlapping.
void tst_ScheduleFrame::shouldKeepSegmentsInsideTheDayWithOtherSteps_data()
{
    QTest::addColumn<int>("stepSecs");
    QTest::addColumn<QString>("given");
    const QString weeks[] = {
        QStringLiteral("0: 08:00-12:00/1 13:30-14:00/2; 3: 00:00-06:00/16; 6: 22:00-23:00/3"),
        QStringLiteral("1: 08:10-08:50/1 10:20-10:40/2"),
        QStringLiteral("2: 00:00-23:59:59/2"),
        QStringLiteral("0: 00:05-00:20/1 23:50-23:59:59/3"),
        QStringLiteral("4: 18:00-19:00/1 06:00-07:00/2 12:00-13:00/3"),
    };
    // A step of 1500 s does not divide the day: 57 steps reach 23:45 and leave 15 minutes over,
    // which tries the grid at the end of the day. The steps are 4, 10 and 24 pixels wide.
    for (int stepSecs : {600, 1500, 3600}) {
        for (const QString& week : weeks)
            QTest::addRow("%d s, %s", stepSecs, qPrintable(week)) << stepSecs << week;
    }
}

void tst_ScheduleFrame::shouldKeepSegmentsInsideTheDayWithOtherSteps()
{
    QFETCH(int, stepSecs);
    QFETCH(QString, given);

    const auto frame = MakeFrame(true, stepSecs);
    const ScheduleMap givenWeek = Week(given);
    frame->SetScheduleData(givenWeek);

    const ScheduleMap week = frame->GetScheduleData();
    for (auto day = week.cbegin(); day != week.cend(); ++day) {
        // value() gives an empty list for a day that was not given, so such rows, the added
        // holiday row among them, must come back empty.
        QCOMPARE(day->size(), givenWeek.value(day.key()).size());
        // Sorted as a copy because row order need not be time order, and the overlap check
        // compares neighbours in time.
        std::vector<ScheduleData> sorted = *day;
        std::sort(sorted.begin(), sorted.end(),
                  [](const ScheduleData& a, const ScheduleData& b) { return a.m_startTime < b.m_startTime; });
        for (size_t i = 0; i < sorted.size(); ++i) {
            const ScheduleData& segment = sorted.at(i);
            const QString where = WeekText(week);
            QVERIFY2(segment.m_startTime >= QTime(0, 0), qPrintable(where));
            // Strictly less, so a segment squeezed to zero length fails as well.
            QVERIFY2(segment.m_startTime < segment.m_endTime, qPrintable(where));
            QVERIFY2(segment.m_endTime <= QTime(23, 59, 59), qPrintable(where));
            // Neighbours may touch: an end at 09:00 followed by a start at 09:00 passes.
            if (i > 0)
                QVERIFY2(sorted.at(i - 1).m_endTime <= segment.m_startTime, qPrintable(where));
        }
    }
}

void tst_ScheduleFrame::shouldLimitDrawingOnlyForCountsUpToEight_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("drawingLimit");
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("8 after 3") << 8 << 8;
    // The limit of 3 comes from the first SetMaxItemNum call in the test. Counts from 0 to 8
    // replace it in the scenes; 10 and negative counts leave it at 3.
    QTest::newRow("10 keeps the limit") << 10 << 3;
    QTest::newRow("-1 keeps the limit") << -1 << 3;
    QTest::newRow("INT_MIN keeps the limit") << INT_MIN << 3;
}

void tst_ScheduleFrame::shouldLimitDrawingOnlyForCountsUpToEight()
{
    QFETCH(int, count);
    QFETCH(int, drawingLimit);

    // Built with the holiday row, so that the added scene is checked for the limit along with the
    // week's.
    const auto frame = MakeFrame(true);
    frame->SetMaxItemNum(3);
    frame->SetMaxItemNum(count);

    // The frame itself stores the count as given, even when it does not pass it on to the scenes.
    QCOMPARE(frame->m_nMaxItemNum, count);
    for (ScheduleDayScene* scene : frame->m_vecScenes)
        QCOMPARE(scene->m_nMaxItemNum, drawingLimit);
}

void tst_ScheduleFrame::shouldGiveLoadedSegmentsTheFramesEditability_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("not editable (default)") << false;
    QTest::newRow("editable") << true;
}

void tst_ScheduleFrame::shouldGiveLoadedSegmentsTheFramesEditability()
{
    QFETCH(bool, editable);

    const auto frame = MakeFrame();
    frame->SetScheduleData(Week(QStringLiteral("0: 08:00-09:00/1")));
    // Called between two loads, so the flag has to reach the new segments of the second load,
    // including one in row 5, which had none before. The other case leaves it out to check the
    // default.
    if (editable)
        frame->SetEditable(true);
    frame->SetScheduleData(Week(QStringLiteral("0: 08:00-09:00/1; 5: 10:00-11:00/2")));

    for (ScheduleDayScene* scene : frame->m_vecScenes) {
        QCOMPARE(scene->m_bEditable, editable);
        for (ScheduleTimeItem* segment : Segments(scene))
            QCOMPARE(segment->m_bEditable, editable);
    }
}

void tst_ScheduleFrame::shouldTrackModifiedRows_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QList<int>>("modifiedRows");
    // Clearing marks all seven rows, including those that had nothing to clear.
    QTest::newRow("clear all, empty week") << "clear empty" << "0:true 1:true 2:true 3:true 4:true 5:true 6:true"
                                           << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("clear all twice") << "clear twice" << "0:true 1:true 2:true 3:true 4:true 5:true 6:true"
                                     << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("copy Monday to Thursday") << "copy" << "3:true" << QList<int>{3};
    QTest::newRow("copy Monday to Thursday twice") << "copy twice" << "3:true" << QList<int>{3};
    // No row is modified beforehand, so loading has nothing to take back and announces nothing.
    QTest::newRow("set data again") << "set" << "" << QList<int>();
}

void tst_ScheduleFrame::shouldTrackModifiedRows()
{
    QFETCH(QString, operation);
    QFETCH(QString, announced);
    QFETCH(QList<int>, modifiedRows);

    // Given a loaded week, unchanged
    const auto frame = MakeFrame();
    frame->SetScheduleData(Week(kMondayThree));
    // Attached after the first load, so it holds just the signals of the operation under test.
    SaveBtnLog log(*frame);

    // When
    if (operation == QLatin1String("clear empty")) {
        frame->SetScheduleData({});
        frame->ClearAll();
    } else if (operation == QLatin1String("clear twice")) {
        frame->ClearAll();
        frame->ClearAll();
    } else if (operation == QLatin1String("copy")) {
        // The source is a row index and the target a day id: 0 is Monday's row and 4 is Thursday,
        // row 3.
        frame->OnCopy(0, 4);
    } else if (operation == QLatin1String("copy twice")) {
        frame->OnCopy(0, 4);
        frame->OnCopy(0, 4);
    } else {
        frame->SetScheduleData(Week(kMondayThree));
    }

    // Then every row changed announces it once, and setting data takes it back row by row
    QCOMPARE(log.Take(), announced);
    QCOMPARE(ModifiedRows(*frame), modifiedRows);
    QCOMPARE(frame->IsModified(), !modifiedRows.isEmpty());
    frame->SetScheduleData(Week(kMondayThree));
    // Each row announced as true must now announce false, for example "3:true" becomes "3:false".
    // The text is copied first because replace changes the string it is called on.
    QCOMPARE(log.Take(), QString(announced).replace(QLatin1String("true"), QLatin1String("false")));
    QVERIFY(!frame->IsModified());
}

void tst_ScheduleFrame::shouldReplaceTheTargetDaysByACopy_data()
{
    QTest::addColumn<bool>("byPopup");
    QTest::newRow("OnCopy") << false;
    QTest::newRow("pop-up boxes and OK") << true;
}

void tst_ScheduleFrame::shouldReplaceTheTargetDaysByACopy()
{
    QFETCH(bool, byPopup);

    // Given Monday with three segments (one to the end of the day), Wednesday and Friday with others
    const auto frame = MakeFrame();
    frame->SetScheduleData(
        Week(kMondayThree + QStringLiteral("; 1: 09:00-10:00/3; 2: 01:00-02:00/3 03:00-04:00/3; 4: 15:00-16:00/1")));
    QVERIFY(ShowAndWait(*frame));

    // When Monday goes to Wednesday (id 3) and Friday (id 5)
    if (byPopup) {
        ScheduleDaySelect popup(frame.get(), false);
        // The signal carries the target id alone; the source is the day selected in the frame,
        // hence the click on Monday's button before the pop-up is used.
        connect(&popup, &ScheduleDaySelect::SignalCheckedDay, frame.get(), &ScheduleFrame::OnCheckdDay);
        QTest::mouseClick(frame->m_vecDayBtns.at(0), Qt::LeftButton);
        QCOMPARE(frame->m_nSelectedDay, 0);
        // Turns the row index into the pop-up's id, so row 0 becomes 1 and Monday's box is the
        // locked one.
        popup.SetSourceDay(frame->m_nSelectedDay + 1);
        QVERIFY(ShowAndWait(popup));
        for (const char* name : {"pWedChkBox", "pFriChkBox"}) {
            auto* box = popup.findChild<CCheckBox*>(QLatin1String(name));
            DayBoxClick::ClickBox(box);
            QVERIFY(box->isChecked());
        }
        QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);
        QVERIFY(!popup.isVisible());
    } else {
        // Ids 3 and 5 are rows 2 and 4, the rows checked as modified at the end.
        frame->OnCopy(0, 3);
        frame->OnCopy(0, 5);
    }

    // Then both hold exactly Monday's segments, in Monday's order, and count as changed
    QCOMPARE(WeekText(*frame), kMondayThree + QStringLiteral("; 1: 09:00-10:00/3; ") +
                                   QStringLiteral("2: 06:00-07:30/1 12:00-13:00/2 20:00-23:59:59/16; ") +
                                   QStringLiteral("4: 06:00-07:30/1 12:00-13:00/2 20:00-23:59:59/16"));
    // Monday was just read and Tuesday was not a target, so neither may be marked.
    QCOMPARE(ModifiedRows(*frame), (QList<int>{2, 4}));
}

void tst_ScheduleFrame::shouldIgnoreACopyWithoutSourceOrTarget_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("targetId");
    // A row of -1 stands for no selected day.
    QTest::newRow("no selected row") << false << -1 << 2;
    // Id 1 is row 0, the source itself, and copying a day onto itself must not mark it as changed.
    QTest::newRow("onto the source") << false << 0 << 1;
    // Id 8 is row 7, which a frame without the holiday row does not have.
    QTest::newRow("holiday without its row") << false << 0 << 8;
    // With the holiday row the last index is 7, and id 9 would be row 8.
    QTest::newRow("past the holiday row") << true << 0 << 9;
    QTest::newRow("id 0") << true << 0 << 0;
    QTest::newRow("source past the rows") << false << 7 << 2;
    QTest::newRow("hostile source") << false << INT_MIN << 2;
    // INT_MIN is the value for which taking off 1 to get the row would overflow an int.
    QTest::newRow("hostile target") << false << 0 << INT_MIN;
}

void tst_ScheduleFrame::shouldIgnoreACopyWithoutSourceOrTarget()
{
    QFETCH(bool, holiday);
    QFETCH(int, sourceRow);
    QFETCH(int, targetId);

    const auto frame = MakeFrame(holiday);
    const QString week = kMondayThree + QStringLiteral("; 1: 09:00-10:00/3");
    frame->SetScheduleData(Week(week));
    SaveBtnLog log(*frame);

    frame->OnCopy(sourceRow, targetId);

    QCOMPARE(WeekText(*frame), week);
    QCOMPARE(log.Take(), QString());
    QVERIFY(!frame->IsModified());
}

void tst_ScheduleFrame::shouldSelectADayByItsButton_data()
{
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<bool>("reported");
    // The last column is the value SignalScenceSelected should end on: true if the clicked day has
    // segments to select, false if it is empty.
    QTest::newRow("Tuesday with segments") << 1 << true;
    QTest::newRow("Wednesday without") << 2 << false;
    QTest::newRow("Monday again") << 0 << true;
}

void tst_ScheduleFrame::shouldSelectADayByItsButton()
{
    QFETCH(int, clickedRow);
    QFETCH(bool, reported);

    // Given Monday selected by its button, Tuesday with two segments of which none is selected
    const auto frame = MakeFrame();
    // Renaming a widget does not by itself make Qt apply a style sheet again. The red text checked
    // below therefore shows that the button was restyled as well as renamed.
    frame->setStyleSheet(QStringLiteral("QPushButton#SelectedDayBtn { color: rgb(255, 0, 0); }"));
    frame->SetScheduleData(Week(kMondayThree + QStringLiteral("; 1: 09:00-10:00/3 11:00-12:00/1")));
    QVERIFY(ShowAndWait(*frame));
    QTest::mouseClick(frame->m_vecDayBtns.at(0), Qt::LeftButton);
    // Shown by hand, so the click has something to hide.
    frame->m_pTimeTip->show();
    QSignalSpy selected(frame.get(), &ScheduleFrame::SignalScenceSelected);

    // When
    QTest::mouseClick(frame->m_vecDayBtns.at(clickedRow), Qt::LeftButton);

    // Then the underline, the name and the style move to the clicked day, whose segments are selected
    QCOMPARE(frame->m_nSelectedDay, clickedRow);
    for (int row = 0; row < frame->m_vecDayBtns.size(); ++row) {
        const QPushButton* button = frame->m_vecDayBtns.at(row);
        const bool clicked = row == clickedRow;
        QCOMPARE(button->font().underline(), clicked);
        QCOMPARE(button->objectName(), clicked ? QStringLiteral("SelectedDayBtn") : QString());
        QCOMPARE(button->palette().color(QPalette::ButtonText) == QColor(255, 0, 0), clicked);
        ScheduleDayScene* scene = frame->m_vecScenes.at(row);
        QCOMPARE(scene->m_bSelected, clicked);
        // An empty day passes with 0 selected of 0 segments.
        if (clicked)
            QCOMPARE(scene->selectedItems().size(), Segments(scene).size());
    }
    QVERIFY(!selected.isEmpty());
    // The signal may fire more than once while the selection moves, so the last value counts.
    QCOMPARE(selected.last().at(0).toBool(), reported);
    QVERIFY(frame->m_pTimeTip->isHidden());
}

void tst_ScheduleFrame::shouldDeselectEveryRowForANullScene()
{
    const auto frame = MakeFrame();
    frame->SetScheduleData(Week(kMondayThree));
    QVERIFY(ShowAndWait(*frame));
    // Selects Thursday, which has no segments, so there is a marked row for the null scene to
    // clear.
    QTest::mouseClick(frame->m_vecDayBtns.at(3), Qt::LeftButton);
    QSignalSpy selected(frame.get(), &ScheduleFrame::SignalScenceSelected);

    frame->SetSelectedScene(nullptr);

    // The marking goes but the selected day stays at 3, so the index alone does not tell whether a
    // row is shown as selected.
    QCOMPARE(frame->m_nSelectedDay, 3);
    for (int row = 0; row < frame->m_vecDayBtns.size(); ++row) {
        QVERIFY(!frame->m_vecScenes.at(row)->m_bSelected);
        QVERIFY(!frame->m_vecDayBtns.at(row)->font().underline());
        QCOMPARE(frame->m_vecDayBtns.at(row)->objectName(), QString());
    }
    QCOMPARE(selected.count(), 0);
}

void tst_ScheduleFrame::shouldShowTheTouchedSegmentsTimesBelowItsRow()
{
    // Given Monday selected
    const auto frame = MakeFrame();
    frame->SetScheduleData(Week(QStringLiteral("0: 06:00-07:00/1; 2: 08:00-09:30/2")));
    QVERIFY(ShowAndWait(*frame));
    QTest::mouseClick(frame->m_vecDayBtns.at(0), Qt::LeftButton);
    QSignalSpy selected(frame.get(), &ScheduleFrame::SignalScenceSelected);

    // When the user presses a Wednesday segment
    ScheduleDayScene* wednesday = frame->m_vecScenes.at(2);
    // Pixel 210 times 150 seconds is 08:45, inside the segment, which spans pixels 192 to 228.
    const QPoint mouse = frame->mapFromGlobal(PressSegment(*frame, 2, 210));

    // Then Wednesday is the selected row and the field shows the times just below it
    QCOMPARE(frame->m_nSelectedDay, 2);
    QVERIFY(wednesday->m_bSelected);
    QVERIFY(!frame->m_vecScenes.at(0)->m_bSelected);
    QCOMPARE(frame->m_vecDayBtns.at(2)->objectName(), QStringLiteral("SelectedDayBtn"));
    QCOMPARE(frame->m_vecDayBtns.at(0)->objectName(), QString());
    // Once for the row, once for the segment's selection.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).at(0).toBool(), true);
    QCOMPARE(selected.at(1).at(0).toBool(), true);
    const CLineEdit* tip = frame->m_pTimeTip;
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("08:00-09:30"));
    const QWidget* row = frame->m_vecViews.at(2)->parentWidget();
    // The field starts 10 pixels left of the mouse and 45 below the top of the row's outer widget.
    QCOMPARE(tip->pos(), QPoint(mouse.x() - 10, row->y() + 45));
    // Guards the fixed 45 against a taller row: the field must not cover the row it describes.
    QVERIFY(tip->geometry().top() > row->geometry().bottom());
    QCOMPARE(tip->size(), QSize(80, 22));
}

void tst_ScheduleFrame::shouldHideTheTimeFieldAgain_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("day button") << "day button";
    QTest::newRow("segments deselected") << "deselect";
    QTest::newRow("selected segment deleted") << "delete";
    QTest::newRow("clear all") << "clear";
}

void tst_ScheduleFrame::shouldHideTheTimeFieldAgain()
{
    QFETCH(QString, cause);

    // Given a touched Wednesday segment, selected, its times shown
    const auto frame = MakeFrame();
    frame->SetScheduleData(Week(QStringLiteral("2: 08:00-09:30/2 12:00-13:00/1")));
    QVERIFY(ShowAndWait(*frame));
    ScheduleDayScene* wednesday = frame->m_vecScenes.at(2);
    ScheduleTimeItem* segment = Segments(wednesday).at(0);
    // Needed by the deselect and delete cases, which act on the selection.
    segment->setSelected(true);
    // Sending the scene's signal takes the place of a press on the segment. The point is global,
    // so it is mapped from the frame first.
    Q_EMIT wednesday->SignalTimeItemChange(QTime(8, 0), QTime(9, 30), frame->mapToGlobal(QPoint(200, 0)));
    QVERIFY(frame->m_pTimeTip->isVisible());

    // When
    if (cause == QLatin1String("day button")) {
        QTest::mouseClick(frame->m_vecDayBtns.at(4), Qt::LeftButton);
    } else if (cause == QLatin1String("deselect")) {
        wednesday->clearSelection();
    } else if (cause == QLatin1String("delete")) {
        Q_EMIT frame->SignalDeleteSelectItem();
        // Just the selected segment goes; the one at 12:00 stays.
        QCOMPARE(WeekText(*frame), QStringLiteral("2: 12:00-13:00/1"));
    } else {
        frame->ClearAll();
    }

    // Then (the scene may report a selection change once Qt is done with its segments)
    QTRY_VERIFY(frame->m_pTimeTip->isHidden());
}

void tst_ScheduleFrame::shouldStopOnceASlotDeletedTheFrame_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("deletingSignal");
    // Each of these operations is tried with the deletion at either signal, because the frame may
    // vanish at different points within the same call.
    for (const char* operation : {"set data", "clear all", "copy onto Wednesday"}) {
        for (const char* signal : {"SetSaveBtnEnable", "SignalScenceSelected"})
            QTest::addRow("%s, %s", operation, signal) << operation << signal;
    }
    QTest::newRow("segment report, SignalScenceSelected") << "segment report" << "SignalScenceSelected";
}

// The frame lives on the heap because a slot deletes it in the middle of its own call. QPointer
// turns null at that moment, which is what the last check reads; code that went on using the frame
// afterwards would touch freed memory.
void tst_ScheduleFrame::shouldStopOnceASlotDeletedTheFrame()
{
    QFETCH(QString, operation);
    QFETCH(QString, deletingSignal);

    // Given Tuesday changed and a Wednesday segment selected
    QPointer<ScheduleFrame> frame = MakeFrame().release();
    frame->SetScheduleData(Week(kMondayThree + QStringLiteral("; 2: 09:00-10:00/3")));
    QVERIFY(ShowAndWait(*frame));
    // Marks Tuesday, row 1, as modified, so that loading again has a row to announce. It comes
    // before the connections, or this step would already delete the frame.
    frame->OnCopy(0, 2);
    QPainterPath wholeRow;
    wholeRow.addRect(frame->m_vecScenes.at(2)->sceneRect());
    // Selects Wednesday's segment, so that an operation which removes it also changes the
    // selection.
    frame->m_vecScenes.at(2)->setSelectionArea(wholeRow);
    // Captures the QPointer by reference, so a second call would find null, and deleting null does
    // nothing.
    const auto deleteFrame = [&frame] { delete frame.data(); };
    if (deletingSignal == QLatin1String("SetSaveBtnEnable")) {
        // Connected for all rows, because the row that announces first depends on the operation.
        for (ScheduleDayScene* scene : frame->m_vecScenes)
            connect(scene, &ScheduleDayScene::SetSaveBtnEnable, frame, deleteFrame);
    } else {
        connect(frame, &ScheduleFrame::SignalScenceSelected, frame, deleteFrame);
    }

    // When the operation reports through a slot that deletes the frame
    if (operation == QLatin1String("set data"))
        frame->SetScheduleData(Week(kMondayThree));
    else if (operation == QLatin1String("clear all"))
        frame->ClearAll();
    else if (operation == QLatin1String("copy onto Wednesday"))
        frame->OnCopy(0, 3);
    else
        Q_EMIT frame->m_vecScenes.at(1)->SignalTimeItemChange(QTime(9, 0), QTime(10, 0), QCursor::pos());

    // Then it stops there
    QVERIFY(frame.isNull());
}

QTEST_MAIN(tst_ScheduleFrame)
#include "tst_ScheduleFrame.moc"
