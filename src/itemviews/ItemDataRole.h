#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ITEMDATAROLE_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ITEMDATAROLE_H

#include <QtCore/QMetaType>

namespace TalvoGUIToolkit {

// The library's own item-data roles, from Qt::UserRole + 100 upward. Models store values under them,
// delegates read them to paint and edit, and hit tests answer with the role of the part that was hit.
// Values between the members are free. A pixmap role's tool-tip role is the pixmap role plus 27.
enum CItemDataRole : int {
    // Hit test found no painted part; never stored.
    NoneRole = 356,
    DecorationExRole = 358,
    DisplayExRole = 359,
    CheckStateExRole = 360,
    ItemFlagsRole = 361,
    ElidedTextRole = 362,
    // Its presence alone makes the table delegate edit the cell with a combo box filled from it.
    ComboBoxItemsRole = 366,
    // The combo-box editor's current item; -1 for none.
    ComboBoxIndexRole = 367,
    ComboBoxDataRole = 368,
    // Their presence alone picks the date-time or the date editor (a combo-box list comes first).
    DateTimeEditRole = 369,
    DateEditRole = 370,
    // A pattern the line-edit editor refuses, not one it requires.
    RegExpRole = 376,
    // The line-edit editor's limit in bytes of the GUI text codec, not in characters.
    MaxLengthRole = 377,
    PopupSelectableRole = 378,
    HeaderCheckableRole = 386,
    // Horizontal header data, stored as a double; applied when a header gets its model.
    HeaderWidthRole = 388,
    HeaderFilterRole = 406,
    // QStringList, header data of section 0: the keywords whose items are highlighted; an empty
    // (not null) string matches every item.
    HeaderKeywordsRole = 407,
    TextBackgroundRole = 416,
    TagColorRole = 417,
    TagWidthRole = 418,
    TagHeightRole = 419,
    TagLeftRole = 420,
    TagTextRole = 421,
    IndentTextRole = 422,
    TagKeepWidthRole = 423,
    PixmapAlignmentRole = 426,
    PixmapShowStateRole = 427,
    DbclickWidthRole = 429,
    DbclickWidthEnabledRole = 430,
    RightPixmap1Role = 439,
    RightPixmap2Role = 440,
    RightPixmap3Role = 441,
    MoreRightPixmap1Role = 442,
    MoreRightPixmap2Role = 443,
    MoreRightPixmap3Role = 445,
    RightPixmap1ToolTipRole = 466,
    RightPixmap2ToolTipRole = 467,
    RightPixmap3ToolTipRole = 468,
    MoreRightPixmap1ToolTipRole = 469,
    MoreRightPixmap2ToolTipRole = 470,
    MoreRightPixmap3ToolTipRole = 472,
    HandCursorRole = 476,
    // 0 to 100: the cell shows only a progress bar; its display text is not painted.
    ProgressRole = 516,
    ButtonTextRole = 526,
    SortPriorityRole = 556
};

} // namespace TalvoGUIToolkit

// Signals and by-name delegate calls carry the role under the type name "TalvoGUIToolkit::CItemDataRole".
Q_DECLARE_METATYPE(TalvoGUIToolkit::CItemDataRole)

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ITEMDATAROLE_H
