/*
 * Pins down the split type tables, which are free functions that turn a view kind, a group and a
 * window count into a split type. Each test is a pair: the _data method fills named rows of plain
 * ints, and the method of the same name runs once per row, casts the ints to the enums and
 * compares the answer as an int. The expected numbers are written out here rather than computed,
 * so a deliberate change to a table has to be made in these rows too. Most rows sit on both sides
 * of a count at which the answer changes.
 */
#include "WidgetLayout/SplitTypeTables_p.h"

#include <QtTest/QtTest>

#include <climits>

using namespace TalvoGUIToolkit;
using namespace TalvoGUIToolkit::SplitTypeTables;

namespace {

// Rows carry plain ints, so this cast is how values that belong to no group, such as 200 or
// INT_MAX, reach the functions under test.
SplitType Split(int value)
{
    return static_cast<SplitType>(value);
}

SplitGroupType Group(int value)
{
    return static_cast<SplitGroupType>(value);
}

WindowType View(int value)
{
    return static_cast<WindowType>(value);
}

// Both ends are included: Range(350, 355) gives six values. A last value below the first gives an
// empty list.
QVector<int> Range(int first, int last)
{
    QVector<int> values;
    for (int value = first; value <= last; ++value)
        values << value;
    return values;
}

// Keeps the order of the list, so a comparison with the expected ints also checks the order in
// which the types are offered.
QVector<int> AsInts(const QVector<SplitType>& types)
{
    QVector<int> values;
    for (SplitType type : types)
        values << int(type);
    return values;
}

// These are ints rather than enum values because they are streamed into int columns, and QTest
// requires each value to have the type of its column.
constexpr int kLive = struViewWindowType::WINDOW_LIVE_VIEW;
constexpr int kPlayback = struViewWindowType::WINDOW_PLAYBACK;
constexpr int kMap = struViewWindowType::WINDOW_MAP_VIEW;

} // namespace

// The class is declared in a .cpp file, so the moc output has to be included at the end of the
// file; without it the Q_OBJECT members would have no definition.
class tst_SplitTypeTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldGiveTheGroupOfEverySplitType_data();
    void shouldGiveTheGroupOfEverySplitType();
    void shouldGiveTheMaximumWindowCountPerViewAndGroup_data();
    void shouldGiveTheMaximumWindowCountPerViewAndGroup();
    void shouldChooseVideoLayoutsByWindowCount_data();
    void shouldChooseVideoLayoutsByWindowCount();
    void shouldChooseMapLayoutsByWindowCount_data();
    void shouldChooseMapLayoutsByWindowCount();
    void shouldChooseByTheGroupOfTheCurrentSplitType_data();
    void shouldChooseByTheGroupOfTheCurrentSplitType();
    void shouldConvertLayoutsBetweenViewKinds_data();
    void shouldConvertLayoutsBetweenViewKinds();
    void shouldFillTheConversionTables_data();
    void shouldFillTheConversionTables();
    void shouldOfferTheSplitTypesOfEachViewKind_data();
    void shouldOfferTheSplitTypesOfEachViewKind();
};

void tst_SplitTypeTables::shouldGiveTheGroupOfEverySplitType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("group");

    // Each range from one below its first value to one above its last.
    struct Range {
        int first;
        int last;
        int group;
    };
    const Range ranges[] = {{0, 18, 1},    {50, 56, 2},   {60, 61, 3},   {100, 111, 4}, {201, 205, 5},
                            {301, 307, 6}, {350, 356, 7}, {400, 404, 8}, {450, 454, 9}, {500, 511, 10}};
    // For {50, 56, 2} this adds 49 -> 0, 50 -> 2, 56 -> 2 and 57 -> 0, where 0 means no group.
    // Values strictly inside a range are not tested.
    for (const Range& range : ranges) {
        QTest::addRow("%d below group %d", range.first - 1, range.group) << range.first - 1 << 0;
        QTest::addRow("%d first of group %d", range.first, range.group) << range.first << range.group;
        QTest::addRow("%d last of group %d", range.last, range.group) << range.last << range.group;
        QTest::addRow("%d above group %d", range.last + 1, range.group) << range.last + 1 << 0;
    }
    // The loop already yields 200 and 512 as the neighbours of 201 and 511. These rows repeat them
    // under names that tell why they have no group.
    QTest::newRow("200 run-time custom") << 200 << 0;
    QTest::newRow("512 hot zone") << 512 << 0;
    // The extremes would expose a lookup that does arithmetic on the type, or uses it as an index,
    // before checking its range.
    QTest::newRow("INT_MIN") << INT_MIN << 0;
    QTest::newRow("INT_MAX") << INT_MAX << 0;
}

void tst_SplitTypeTables::shouldGiveTheGroupOfEverySplitType()
{
    QFETCH(int, type);
    QFETCH(int, group);
    QCOMPARE(int(GetSplitGroupType(Split(type))), group);
}

void tst_SplitTypeTables::shouldGiveTheMaximumWindowCountPerViewAndGroup_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("maximum");

    // Rows: groups 0 to 10; columns: view kinds 0 (unset) to 4 (unknown).
    const int maxima[11][5] = {
        {0, 0, 0, 0, 0},  {0, 64, 16, 1, 0}, {0, 0, 0, 0, 0},   {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},  {0, 1, 1, 0, 0},
        {0, 0, 0, 0, 0},  {0, 17, 16, 17, 0}, {0, 8, 8, 5, 0}, {0, 8, 8, 5, 0}, {0, 48, 13, 4, 0},
    };
    for (int group = 0; group <= 10; ++group) {
        for (int view = 0; view <= 4; ++view)
            QTest::addRow("view %d, group %d", view, group) << view << group << maxima[group][view];
    }
}

void tst_SplitTypeTables::shouldGiveTheMaximumWindowCountPerViewAndGroup()
{
    QFETCH(int, view);
    QFETCH(int, group);
    QFETCH(int, maximum);
    QCOMPARE(GetMaximumWndCountInGroup(View(view), Group(group)), maximum);
}

void tst_SplitTypeTables::shouldChooseVideoLayoutsByWindowCount_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    struct Case {
        int group;
        int count;
        int expected;
    };
    // The answer is the layout of the group whose count range holds the number: in group 1, 10 to
    // 16 give 8 and 17 gives 15. Above the group's maximum, group 1 decides: group 7 ends at 17,
    // so 18 gives 15, and group 10 ends at 48, so 49 gives 17. A count of 0 gives 2, but -3 in
    // group 1 gives 1.
    const Case live[] = {
        {1, 0, 2},     {1, -3, 1},    {1, 1, 1},     {1, 2, 2},     {1, 4, 2},     {1, 5, 4},     {1, 9, 4},
        {1, 10, 8},    {1, 16, 8},    {1, 17, 15},   {1, 25, 15},   {1, 26, 18},   {1, 36, 18},   {1, 37, 17},
        {1, 64, 17},   {1, 65, 17},   {7, 1, 350},   {7, 6, 350},   {7, 7, 351},   {7, 8, 351},   {7, 9, 352},
        {7, 10, 353},  {7, 11, 354},  {7, 12, 354},  {7, 13, 355},  {7, 16, 355},  {7, 17, 356},  {7, 18, 15},
        {8, 2, 400},   {8, 3, 401},   {8, 4, 402},   {8, 5, 402},   {8, 6, 403},   {8, 7, 404},   {8, 8, 404},
        {8, 9, 4},     {9, 1, 450},   {9, 3, 451},   {9, 5, 452},   {9, 6, 453},   {9, 8, 454},   {9, 9, 4},
        {10, 4, 501},  {10, 5, 502},  {10, 6, 503},  {10, 7, 504},  {10, 8, 506},  {10, 12, 506}, {10, 13, 507},
        {10, 14, 508}, {10, 24, 508}, {10, 25, 509}, {10, 32, 509}, {10, 33, 510}, {10, 36, 510}, {10, 37, 511},
        {10, 48, 511}, {10, 49, 17},  {5, 1, 2},     {5, 2, 2},     {4, 0, 2},     {4, 5, 4},     {0, 3, 2},
    };
    for (const Case& c : live)
        QTest::addRow("live, group %d, %d windows", c.group, c.count) << kLive << c.group << c.count << c.expected;

    // The limits are lower than in live view. Group 10 ends at 13 here, so 14 falls back to group
    // 1 and gives 8; 17 windows exceed the 16 of groups 1 and 7 alike and give 17.
    const Case playback[] = {{1, 16, 8}, {1, 17, 17}, {10, 13, 507}, {10, 14, 8}, {7, 16, 355}, {7, 17, 17}};
    for (const Case& c : playback)
        QTest::addRow("playback, group %d, %d windows", c.group, c.count) << kPlayback << c.group << c.count << c.expected;

    // Group 1 holds one window in a map view and none in an unset view. The first count above that
    // limit, 2 or 1, therefore gives 17, while 0 windows still give 2.
    QTest::newRow("map view, group 1, 1 window") << kMap << 1 << 1 << 1;
    QTest::newRow("map view, group 1, 2 windows") << kMap << 1 << 2 << 17;
    QTest::newRow("unset view, 1 window") << 0 << 1 << 1 << 17;
    QTest::newRow("unset view, 0 windows") << 0 << 1 << 0 << 2;
}

void tst_SplitTypeTables::shouldChooseVideoLayoutsByWindowCount()
{
    QFETCH(int, view);
    QFETCH(int, group);
    QFETCH(int, count);
    QFETCH(int, expected);
    QCOMPARE(int(GetVideoLayoutByWndCountWithinGroup(View(view), Group(group), count)), expected);
}

void tst_SplitTypeTables::shouldChooseMapLayoutsByWindowCount_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    struct Case {
        int group;
        int count;
        int expected;
    };
    // Here the fallback is group 7 instead of group 1: group 8 ends at 5, so 6 gives 350, and
    // above 17 the answer stays 356. Counts 0 and -1 give 2. Nine windows give 353, whereas the
    // video table gives 352, a type that the map view does not offer.
    const Case map[] = {
        {7, 1, 350},   {7, 6, 350},  {7, 7, 351},  {7, 8, 351},  {7, 9, 353},   {7, 10, 353}, {7, 11, 354},
        {7, 12, 354},  {7, 13, 355}, {7, 16, 355}, {7, 17, 356}, {7, 18, 356},  {1, 0, 2},    {1, 1, 1},
        {1, 2, 350},   {8, 2, 400},  {8, 3, 401},  {8, 4, 402},  {8, 5, 402},   {8, 6, 350},  {9, 2, 450},
        {9, 3, 451},   {9, 5, 452},  {9, 6, 350},  {10, 1, 500}, {10, 4, 500},  {10, 5, 350}, {10, -1, 2},
        {5, 1, 350},   {0, 0, 2},    {0, 1, 350},  {4, 18, 356},
    };
    for (const Case& c : map)
        QTest::addRow("map view, group %d, %d windows", c.group, c.count) << kMap << c.group << c.count << c.expected;

    // Group 1 holds 64 windows in live view, but its map table knows one window only.
    QTest::newRow("live, group 1, 2 windows") << kLive << 1 << 2 << 2;
    // With 65 the limit of 64 is exceeded, so the fallback answers with its largest layout, 356.
    // With 2 the limit is kept, so group 1's own map table is asked and its default 2 comes back.
    QTest::newRow("live, group 1, 65 windows") << kLive << 1 << 65 << 356;
    QTest::newRow("playback, group 7, 17 windows") << kPlayback << 7 << 17 << 356;
}

void tst_SplitTypeTables::shouldChooseMapLayoutsByWindowCount()
{
    QFETCH(int, view);
    QFETCH(int, group);
    QFETCH(int, count);
    QFETCH(int, expected);
    QCOMPARE(int(GetMapLayoutByWndCountWithinGroup(View(view), Group(group), count)), expected);
}

void tst_SplitTypeTables::shouldChooseByTheGroupOfTheCurrentSplitType_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("expected");

    // The current type supplies the group, view supplies the limits and table selects the video or
    // the map choice. Type 2 lies in group 1, so 20 windows give 15, as in the video rows for 17
    // to 25.
    QTest::newRow("live 2: 65 windows exceed 64") << kLive << 2 << 65 << kLive << 17;
    QTest::newRow("live 2: 20 windows") << kLive << 2 << 20 << kLive << 15;
    QTest::newRow("live 2: no window") << kLive << 2 << 0 << kLive << 2;
    QTest::newRow("live 2: playback table is the video table") << kLive << 2 << 20 << kPlayback << 15;
    QTest::newRow("playback 350: 17 exceed both groups") << kPlayback << 350 << 17 << kPlayback << 17;
    // Type 100 lies in group 4, whose maximum is 0 in each view, so 5 windows are looked up in
    // group 1 and give 4.
    QTest::newRow("live 100: group 4 falls back to group 1") << kLive << 100 << 5 << kLive << 4;
    // The map takes a cell of its own: 0 windows are looked up as 1 and give 1, and 1 is looked up
    // as 2, which exceeds group 1's single map window and gives 350.
    QTest::newRow("map 1: no window is one with the map") << kMap << 1 << 0 << kMap << 1;
    QTest::newRow("map 1: one window is two with the map") << kMap << 1 << 1 << kMap << 350;
    // Counting the map cell on top of INT_MAX would overflow an int, so this row guards the upper
    // end of that addition.
    QTest::newRow("map 1: INT_MAX windows") << kMap << 1 << INT_MAX << kMap << 356;
    QTest::newRow("live 402: map table for 4 windows") << kLive << 402 << 4 << kMap << 402;
    // A table argument that is neither live, playback nor map gives 2 whatever the count.
    QTest::newRow("unknown table") << kLive << 2 << 5 << 4 << 2;
    QTest::newRow("unset table") << kLive << 2 << 5 << 0 << 2;
    // The tables use the manager's own view kind, not the table argument.
    for (int count : {1, 5, 64})
        QTest::addRow("unset view: %d windows", count) << 0 << 2 << count << kLive << 17;
}

void tst_SplitTypeTables::shouldChooseByTheGroupOfTheCurrentSplitType()
{
    QFETCH(int, view);
    QFETCH(int, current);
    QFETCH(int, count);
    QFETCH(int, table);
    QFETCH(int, expected);
    QCOMPARE(int(GetLayoutByWndCount(count, View(table), View(view), Split(current))), expected);
    // Live and playback share the video choice, so the shorter call without a table argument has
    // to agree for these rows.
    if (table == kLive || table == kPlayback)
        QCOMPARE(int(GetVideoLayoutByWndCount(View(view), Split(current), count)), expected);
}

void tst_SplitTypeTables::shouldConvertLayoutsBetweenViewKinds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("expected");

    // A result of 0 means that there is no conversion for this pair. The other rows read one line
    // of the conversion tables: 5 windows give 402 for live to playback, 350 for a map target and
    // 453 from a map.
    QTest::newRow("playback to live is not converted") << 5 << kPlayback << kLive << 0;
    QTest::newRow("live to map") << 5 << kLive << kMap << 350;
    QTest::newRow("map to live") << 5 << kMap << kLive << 453;
    QTest::newRow("live to playback") << 5 << kLive << kPlayback << 402;
    QTest::newRow("playback to playback") << 5 << kPlayback << kPlayback << 0;
    QTest::newRow("map to map is view to map") << 5 << kMap << kMap << 350;
    QTest::newRow("unset to map") << 5 << 0 << kMap << 350;
    QTest::newRow("map to playback") << 2 << kMap << kPlayback << 450;
}

void tst_SplitTypeTables::shouldConvertLayoutsBetweenViewKinds()
{
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, expected);
    QCOMPARE(int(GetLayoutByWndCount(count, View(from), View(to))), expected);
}

void tst_SplitTypeTables::shouldFillTheConversionTables_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("liveToPlayback");
    QTest::addColumn<int>("viewToMap");
    QTest::addColumn<int>("mapToView");

    // The row index is the window count, and the columns are live to playback, view to map and map
    // to view. From 5 windows on, the middle column equals group 7 of the map choice at count + 1:
    // 6 gives 351, as 7 does there, and 16 gives 356, as 17 does.
    const int table[17][3] = {
        {1, 1, 1},       {1, 450, 1},     {400, 451, 450}, {401, 501, 2},   {2, 402, 2},   {402, 350, 453},
        {403, 351, 453}, {504, 351, 4},   {404, 353, 4},   {4, 353, 4},     {353, 354, 506}, {506, 354, 506},
        {506, 355, 506}, {507, 355, 8},   {8, 355, 8},     {8, 355, 8},     {8, 356, 8},
    };
    for (int count = 0; count < 17; ++count)
        QTest::addRow("%d windows", count) << count << table[count][0] << table[count][1] << table[count][2];
    // Past the last row, 16, each table gives its default: 1, 1 and 2.
    QTest::newRow("17 windows") << 17 << 1 << 1 << 2;
    QTest::newRow("INT_MAX windows") << INT_MAX << 1 << 1 << 2;
    // Negative counts differ from large ones in the view to map table alone: 351 instead of 1.
    QTest::newRow("-1 windows") << -1 << 1 << 351 << 2;
    QTest::newRow("INT_MIN windows") << INT_MIN << 1 << 351 << 2;
}

void tst_SplitTypeTables::shouldFillTheConversionTables()
{
    QFETCH(int, count);
    QFETCH(int, liveToPlayback);
    QFETCH(int, viewToMap);
    QFETCH(int, mapToView);
    QCOMPARE(int(GetLayoutPreviewToPlayback(count)), liveToPlayback);
    QCOMPARE(int(GetLayoutViewToMap(count)), viewToMap);
    QCOMPARE(int(GetLayoutMapToView(count)), mapToView);
}

void tst_SplitTypeTables::shouldOfferTheSplitTypesOfEachViewKind_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QVector<int>>("offered");

    // 18 stands before 17 because the order follows the window count: in live view 18 is chosen up
    // to 36 windows and 17 up to 64.
    QTest::newRow("live view") << kLive
                               << (QVector<int>{1, 2, 4, 8, 15, 18, 17} + Range(350, 356) + Range(400, 404)
                                   + Range(450, 454) + Range(500, 511));
    // The types for larger counts are left out: 15, 18 and 17, then 356 and 508 to 511. This
    // agrees with the playback limits of 16 windows in groups 1 and 7 and 13 in group 10.
    QTest::newRow("playback") << kPlayback
                              << (QVector<int>{1, 2, 4, 8} + Range(350, 355) + Range(400, 404) + Range(450, 454)
                                  + Range(500, 507));
    QTest::newRow("map view") << kMap
                              << QVector<int>{1, 350, 351, 353, 354, 355, 356, 400, 401, 402, 450, 451, 452, 500, 501};
    QTest::newRow("unset view") << 0 << QVector<int>();
    QTest::newRow("unknown view") << 7 << QVector<int>();
}

void tst_SplitTypeTables::shouldOfferTheSplitTypesOfEachViewKind()
{
    QFETCH(int, view);
    QFETCH(QVector<int>, offered);

    // Given a list that holds something already
    QVector<SplitType> out{Split(999)};
    // When the offer list is asked for
    GetSupportSplit(out, View(view));
    // Then it is replaced
    QCOMPARE(AsInts(out), offered);
}

// No application object is created, so a test that needs widgets or an event loop cannot be added
// to this program.
QTEST_APPLESS_MAIN(tst_SplitTypeTables)
#include "tst_SplitTypeTables.moc"
