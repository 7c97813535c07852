#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_SPLITTYPETABLES_P_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_SPLITTYPETABLES_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/SplitTypeData.h"
#include "WidgetLayout/ViewWindowType.h"

#include <QtCore/QVector>

// The fixed tables that choose a split type for a number of windows, convert a layout between
// view kinds and list the split types each view offers. The layout managers' members of the same
// names forward to these, passing their own view kind and current split type. Exported for the
// managers and the tests only; not a public header.
namespace TalvoGUIToolkit {
namespace SplitTypeTables {

using SplitType = struSplitTypeData::SplitType;
using SplitGroupType = struSplitTypeData::SplitGroupType;
using WindowType = struViewWindowType::WindowType;

// 0-18 -> 1, 50-56 -> 2, 60-61 -> 3, 100-111 -> 4, 201-205 -> 5, 301-307 -> 6, 350-356 -> 7,
// 400-404 -> 8, 450-454 -> 9, 500-511 -> 10, anything else -> 0.
TALVOGUITOOLKIT_EXPORT SplitGroupType GetSplitGroupType(SplitType type);

// The most windows a group shows in a view kind; 0 for unlisted groups and view kinds.
TALVOGUITOOLKIT_EXPORT int GetMaximumWndCountInGroup(WindowType view, SplitGroupType group);

// The video by-count table for `count` windows in `group`, `view` being the manager's own view
// kind; falls back to group 1 and to split type 17 when the count exceeds the group's maximum.
TALVOGUITOOLKIT_EXPORT SplitType GetVideoLayoutByWndCountWithinGroup(WindowType view, SplitGroupType group,
                                                                     int count);
// The map by-count table, `count` including the map cell; falls back to group 7 and 356.
TALVOGUITOOLKIT_EXPORT SplitType GetMapLayoutByWndCountWithinGroup(WindowType view, SplitGroupType group,
                                                                   int count);

// The two tables above for the group of the manager's current split type.
TALVOGUITOOLKIT_EXPORT SplitType GetVideoLayoutByWndCount(WindowType view, SplitType current, int count);
TALVOGUITOOLKIT_EXPORT SplitType GetMapLayoutByWndCount(WindowType view, SplitType current, int count);

// `table` 1 or 2: the video table for `count`; 3: the map table for `count` + 1 (the map cell
// counts as a window); anything else: 2. `view` and `current` are the manager's view kind and
// current split type: `table` only chooses the table, it is not the view kind the tables use.
TALVOGUITOOLKIT_EXPORT SplitType GetLayoutByWndCount(int count, WindowType table, WindowType view,
                                                     SplitType current);

// Conversion of a layout of `count` windows when a view changes kind: to 3 -> view to map,
// from 3 -> map to view, 1 to 2 -> live to playback, else 0.
TALVOGUITOOLKIT_EXPORT SplitType GetLayoutByWndCount(int count, WindowType from, WindowType to);
TALVOGUITOOLKIT_EXPORT SplitType GetLayoutPreviewToPlayback(int count);
TALVOGUITOOLKIT_EXPORT SplitType GetLayoutViewToMap(int count);
TALVOGUITOOLKIT_EXPORT SplitType GetLayoutMapToView(int count);

// `out` replaced by the split types the view kind offers; empty for unknown view kinds.
TALVOGUITOOLKIT_EXPORT void GetSupportSplit(QVector<SplitType>& out, WindowType view);

} // namespace SplitTypeTables
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_SPLITTYPETABLES_P_H
