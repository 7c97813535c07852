/*
 * Turns a number of windows into a split type with fixed tables and keeps no state, so a result
 * depends on the arguments alone. A lookup by count finds the group of the current split type,
 * compares the count with the most windows that group shows in the given view, moves to a fallback
 * group when the count is too large, and then takes the first table row that fits. Conversions
 * between view kinds skip the groups and index an array by the count. Many split types here are
 * bare numbers without an enumerator.
 */
#include "WidgetLayout/SplitTypeTables_p.h"

#include <climits>
#include <initializer_list>

namespace TalvoGUIToolkit {
namespace SplitTypeTables {

namespace {
// Also the answer for a count of 0 and for a group that has no by-count table.
constexpr SplitType kDefaultLayout = struSplitTypeData::SPLIT_2_4;
constexpr SplitType kLargestVideoLayout = struSplitTypeData::SPLIT_8_64;
constexpr SplitType kLargestMapLayout = static_cast<SplitType>(356);

// The conversion tables, indexed by window count 0 to 16.
constexpr int kConvertedCounts = 17;
// The index is the count itself: 9 windows give type 4, 10 give 353, and 14 to 16 share type 8.
constexpr int kPreviewToPlayback[kConvertedCounts] = {1, 1, 400, 401, 2, 402, 403, 504, 404,
                                                      4, 353, 506, 506, 507, 8, 8, 8};
// The last entry, for 16 windows, is 356, which the map by-count table gives for 17.
constexpr int kViewToMap[kConvertedCounts] = {1, 450, 451, 501, 402, 350, 351, 351, 353,
                                              353, 354, 354, 355, 355, 355, 355, 356};
constexpr int kMapToView[kConvertedCounts] = {1, 1, 450, 2, 2, 453, 453, 4, 4, 4, 506, 506, 506, 8, 8, 8, 8};

// The cast is valid for numbers without an enumerator because SplitType has int as its fixed
// underlying type.
SplitType Split(int value)
{
    return static_cast<SplitType>(value);
}

// Taking the array by reference with its size makes a table of another length fail to compile.
// Counts outside 0 to 16 never reach the array: GetLayoutViewToMap gives 351 for -1 and 1 for 17.
SplitType Convert(const int (&table)[kConvertedCounts], int count, int above, int negative)
{
    if (count < 0)
        return Split(negative);
    if (count >= kConvertedCounts)
        return Split(above);
    return Split(table[count]);
}

// One row of a by-count table: counts up to `upTo` (from the previous row's bound) give `type`.
struct CountStep {
    int upTo;
    int type;
};

// Counts below `lowest` and above the last row give the default layout.
SplitType ByCount(std::initializer_list<CountStep> steps, int count, int lowest = INT_MIN)
{
    if (count < lowest)
        return kDefaultLayout;
    for (const CountStep& step : steps) {
        if (count <= step.upTo)
            return Split(step.type);
    }
    return kDefaultLayout;
}

// Both ends are included: 350 to 356 appends seven types.
void AppendRange(QVector<SplitType>& out, int first, int last)
{
    for (int type = first; type <= last; ++type)
        out.append(Split(type));
}
} // namespace

SplitGroupType GetSplitGroupType(SplitType type)
{
    struct GroupRange {
        int first;
        int last;
        SplitGroupType group;
    };
    // The ranges include both ends and do not overlap, so their order does not affect the result.
    // Numbers in the gaps, such as 19 or 200, belong to no group.
    static constexpr GroupRange kRanges[] = {
        {0, 18, struSplitTypeData::SPLIT_GROUP_1},      {50, 56, struSplitTypeData::SPLIT_GROUP_2},
        {60, 61, struSplitTypeData::SPLIT_GROUP_3},     {100, 111, struSplitTypeData::SPLIT_GROUP_4},
        {201, 205, struSplitTypeData::SPLIT_GROUP_5},   {301, 307, struSplitTypeData::SPLIT_GROUP_6},
        {350, 356, struSplitTypeData::SPLIT_GROUP_7},   {400, 404, struSplitTypeData::SPLIT_GROUP_8},
        {450, 454, struSplitTypeData::SPLIT_GROUP_9},   {500, 511, struSplitTypeData::SPLIT_GROUP_10},
    };
    for (const GroupRange& range : kRanges) {
        if (type >= range.first && type <= range.last)
            return range.group;
    }
    return struSplitTypeData::SPLIT_GROUP_NONE;
}

int GetMaximumWndCountInGroup(WindowType view, SplitGroupType group)
{
    struct GroupMaximum {
        SplitGroupType group;
        int liveView;
        int playback;
        int mapView;
    };
    // Groups without a row get a maximum of 0, which sends a positive count in the by-count
    // functions on to their fallback group.
    static constexpr GroupMaximum kMaxima[] = {
        {struSplitTypeData::SPLIT_GROUP_1, 64, 16, 1},  {struSplitTypeData::SPLIT_GROUP_5, 1, 1, 0},
        {struSplitTypeData::SPLIT_GROUP_7, 17, 16, 17}, {struSplitTypeData::SPLIT_GROUP_8, 8, 8, 5},
        {struSplitTypeData::SPLIT_GROUP_9, 8, 8, 5},    {struSplitTypeData::SPLIT_GROUP_10, 48, 13, 4},
    };
    for (const GroupMaximum& maximum : kMaxima) {
        if (maximum.group != group)
            continue;
        switch (view) {
        case struViewWindowType::WINDOW_LIVE_VIEW:
            return maximum.liveView;
        case struViewWindowType::WINDOW_PLAYBACK:
            return maximum.playback;
        case struViewWindowType::WINDOW_MAP_VIEW:
            return maximum.mapView;
        default:
            return 0;
        }
    }
    return 0;
}

SplitType GetVideoLayoutByWndCountWithinGroup(WindowType view, SplitGroupType group, int count)
{
    // In live view, 20 windows exceed the 17 of group 7, so group 1 with its maximum of 64 takes
    // over and gives type 15. In playback, group 1 stops at 16, so the same 20 windows give type
    // 17.
    if (count > GetMaximumWndCountInGroup(view, group)) {
        if (group == struSplitTypeData::SPLIT_GROUP_1)
            return kLargestVideoLayout;
        group = struSplitTypeData::SPLIT_GROUP_1;
        if (count > GetMaximumWndCountInGroup(view, group))
            return kLargestVideoLayout;
    }
    // Without this test a count of 0 would match the first row of the table, since ByCount has no
    // lower bound here.
    if (count == 0)
        return kDefaultLayout;

    switch (group) {
    case struSplitTypeData::SPLIT_GROUP_1:
        return ByCount({{1, 1}, {4, 2}, {9, 4}, {16, 8}, {25, 15}, {36, 18}, {64, 17}}, count);
    case struSplitTypeData::SPLIT_GROUP_7:
        return ByCount({{6, 350}, {8, 351}, {9, 352}, {10, 353}, {12, 354}, {16, 355}, {17, 356}}, count);
    case struSplitTypeData::SPLIT_GROUP_8:
        return ByCount({{2, 400}, {3, 401}, {5, 402}, {6, 403}, {8, 404}}, count);
    case struSplitTypeData::SPLIT_GROUP_9:
        return ByCount({{2, 450}, {3, 451}, {5, 452}, {6, 453}, {8, 454}}, count);
    case struSplitTypeData::SPLIT_GROUP_10:
        return ByCount({{4, 501}, {5, 502}, {6, 503}, {7, 504}, {12, 506}, {13, 507}, {24, 508}, {32, 509}, {36, 510},
                        {48, 511}},
                       count);
    default:
        return kDefaultLayout;
    }
}

SplitType GetMapLayoutByWndCountWithinGroup(WindowType view, SplitGroupType group, int count)
{
    // In map view, 5 windows in group 1 exceed its maximum of 1, so group 7 takes over and gives
    // 350. A count of 18 exceeds the 17 of group 7 as well and gives 356.
    if (count > GetMaximumWndCountInGroup(view, group)) {
        if (group == struSplitTypeData::SPLIT_GROUP_7)
            return kLargestMapLayout;
        group = struSplitTypeData::SPLIT_GROUP_7;
        if (count > GetMaximumWndCountInGroup(view, group))
            return kLargestMapLayout;
    }
    if (count == 0)
        return kDefaultLayout;

    switch (group) {
    case struSplitTypeData::SPLIT_GROUP_1:
        return ByCount({{1, 1}}, count, 1);
    case struSplitTypeData::SPLIT_GROUP_7:
        // There is no row for 352: 9 windows give 353 here, where the video table gives 352.
        return ByCount({{6, 350}, {8, 351}, {10, 353}, {12, 354}, {16, 355}, {17, 356}}, count);
    case struSplitTypeData::SPLIT_GROUP_8:
        return ByCount({{2, 400}, {3, 401}, {5, 402}}, count);
    case struSplitTypeData::SPLIT_GROUP_9:
        return ByCount({{2, 450}, {3, 451}, {5, 452}}, count);
    case struSplitTypeData::SPLIT_GROUP_10:
        return ByCount({{4, 500}}, count, 1);
    default:
        return kDefaultLayout;
    }
}

SplitType GetVideoLayoutByWndCount(WindowType view, SplitType current, int count)
{
    return GetVideoLayoutByWndCountWithinGroup(view, GetSplitGroupType(current), count);
}

SplitType GetMapLayoutByWndCount(WindowType view, SplitType current, int count)
{
    return GetMapLayoutByWndCountWithinGroup(view, GetSplitGroupType(current), count);
}

SplitType GetLayoutByWndCount(int count, WindowType table, WindowType view, SplitType current)
{
    switch (table) {
    case struViewWindowType::WINDOW_LIVE_VIEW:
    case struViewWindowType::WINDOW_PLAYBACK:
        return GetVideoLayoutByWndCount(view, current, count);
    case struViewWindowType::WINDOW_MAP_VIEW:
        // The map cell counts as a window; a count of INT_MAX would overflow.
        return GetMapLayoutByWndCount(view, current, count == INT_MAX ? count : count + 1);
    default:
        return kDefaultLayout;
    }
}

SplitType GetLayoutByWndCount(int count, WindowType from, WindowType to)
{
    // The target is tested first, so a call with the map view on both sides uses the view-to-map
    // table. Playback to live view matches none of the tests and gives SPLIT_NONE.
    if (to == struViewWindowType::WINDOW_MAP_VIEW)
        return GetLayoutViewToMap(count);
    if (from == struViewWindowType::WINDOW_MAP_VIEW)
        return GetLayoutMapToView(count);
    if (from == struViewWindowType::WINDOW_LIVE_VIEW && to == struViewWindowType::WINDOW_PLAYBACK)
        return GetLayoutPreviewToPlayback(count);
    return struSplitTypeData::SPLIT_NONE;
}

SplitType GetLayoutPreviewToPlayback(int count)
{
    return Convert(kPreviewToPlayback, count, 1, 1);
}

SplitType GetLayoutViewToMap(int count)
{
    return Convert(kViewToMap, count, 1, 351);
}

SplitType GetLayoutMapToView(int count)
{
    return Convert(kMapToView, count, 2, 2);
}

void GetSupportSplit(QVector<SplitType>& out, WindowType view)
{
    // Cleared before the switch so that an unknown view kind leaves an empty list, not the
    // caller's old entries.
    out.clear();
    switch (view) {
    case struViewWindowType::WINDOW_LIVE_VIEW: {
        // Ordered by window count, not by number: 18 holds 36 windows and therefore stands before
        // 17, which holds 64.
        static constexpr int kStandard[] = {1, 2, 4, 8, 15, 18, 17};
        for (int type : kStandard)
            out.append(Split(type));
        AppendRange(out, 350, 356);
        AppendRange(out, 400, 404);
        AppendRange(out, 450, 454);
        AppendRange(out, 500, 511);
        break;
    }
    case struViewWindowType::WINDOW_PLAYBACK: {
        static constexpr int kStandard[] = {1, 2, 4, 8};
        for (int type : kStandard)
            out.append(Split(type));
        // The ranges end earlier than in live view: 355 is the by-count type for 16 windows and
        // 507 the one for 13, the playback maxima of groups 7 and 10.
        AppendRange(out, 350, 355);
        AppendRange(out, 400, 404);
        AppendRange(out, 450, 454);
        AppendRange(out, 500, 507);
        break;
    }
    case struViewWindowType::WINDOW_MAP_VIEW: {
        static constexpr int kOffered[] = {1, 350, 351, 353, 354, 355, 356, 400, 401, 402, 450, 451, 452, 500, 501};
        for (int type : kOffered)
            out.append(Split(type));
        break;
    }
    default:
        break;
    }
}

} // namespace SplitTypeTables
} // namespace TalvoGUIToolkit
