#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ITEMFLAGSROLE_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ITEMFLAGSROLE_P_H

// Internal to the library.

#include <QtCore/QtGlobal>

namespace TalvoGUIToolkit {

// Where the tree model keeps a column's item flags (Qt::ItemFlags as an int). Qt::ItemIsEditable in
// them lets a single press open a table view's editor and shows the pointing hand over the cell.
constexpr int kItemFlagsRole = Qt::UserRole - 1;

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ITEMFLAGSROLE_P_H
