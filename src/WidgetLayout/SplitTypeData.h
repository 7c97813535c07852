#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_SPLITTYPEDATA_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_SPLITTYPEDATA_H

#include "TalvoGUIToolkitGlobal.h"

namespace TalvoGUIToolkit {

// Scope of the split types (numbered screen layouts) and of their groups. The host passes and
// receives split types as plain numbers; any int is a valid SplitType, also one without a name
// here, and its geometry comes from the layout XML whose Type field carries it.
struct TALVOGUITOOLKIT_EXPORT struSplitTypeData
{
    enum SplitType : int {
        SPLIT_NONE = 0,
        // Standard layouts, named after the grid and the window count of their picker button.
        SPLIT_1_1 = 1,
        SPLIT_2_4 = 2,
        SPLIT_3_6 = 3,
        SPLIT_3_9 = 4,
        SPLIT_4_8 = 5,
        SPLIT_4_13 = 7,
        SPLIT_4_16 = 8,
        SPLIT_5_25 = 15,
        SPLIT_7_32 = 16,
        SPLIT_8_64 = 17,
        SPLIT_6_36 = 18,
        // Wide-screen layouts on a 4 x 3 or 8 x 6 grid.
        SPLIT_4X3_4 = 100,
        SPLIT_4X3_6 = 101,
        SPLIT_4X3_9 = 102,
        SPLIT_4X3_12 = 103,
        SPLIT_8X6_7 = 104,
        SPLIT_8X6_16 = 105,
        SPLIT_8X6_24 = 106,
        SPLIT_8X6_36 = 107,
        SPLIT_8X6_48 = 108,
        // A layout built at run time, written and read as a single layout string.
        SPLIT_CUSTOM = 200,
        // The stored custom layouts.
        SPLIT_STORED_CUSTOM_FIRST = 201,
        SPLIT_STORED_CUSTOM_LAST = 205,
        // Shown with dragging switched off on every cell.
        SPLIT_HOT_ZONE = 512
    };

    // 0 is no group; 1 to 10 are the ranges that GetSplitGroupType gives.
    enum SplitGroupType : int {
        SPLIT_GROUP_NONE = 0,
        SPLIT_GROUP_1 = 1,
        SPLIT_GROUP_2 = 2,
        SPLIT_GROUP_3 = 3,
        SPLIT_GROUP_4 = 4,
        SPLIT_GROUP_5 = 5,
        SPLIT_GROUP_6 = 6,
        SPLIT_GROUP_7 = 7,
        SPLIT_GROUP_8 = 8,
        SPLIT_GROUP_9 = 9,
        SPLIT_GROUP_10 = 10
    };
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_SPLITTYPEDATA_H
