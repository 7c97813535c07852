#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ITEMMODELFUNCTIONS_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ITEMMODELFUNCTIONS_H

#include "TalvoGUIToolkitGlobal.h"

class QAbstractItemModel;
class QModelIndex;
class QStandardItemModel;
class QVariant;

namespace TalvoGUIToolkit {

// The checked (or partially checked) items of column 0 under parent and, below each of them, of
// its whole checked branch; the children of unchecked items are not visited. With role -1 every
// such item counts when value is invalid and none counts otherwise; with another role only the
// items whose data in that role is valid and equal to value count. 0 for a null model or an index
// of another model.
TALVOGUITOOLKIT_EXPORT int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role,
                                         const QVariant& value);

// Inserts clones (QStandardItem::clone) of the rows under sourceParent, with their column-0
// subtrees, under targetParent from row on: each row at the smaller of row and the row count, the
// next one row further; row -1 (all bits set) appends. The rows are taken before any is copied,
// so copying into the same parent copies each row once, in order. Cells without an item are
// skipped, so the clones of a row close up towards column 0. Nothing is copied for a null model,
// an index of another model, or a target parent inside one of the copied rows.
TALVOGUITOOLKIT_EXPORT void CopyModelData(QStandardItemModel* source, const QModelIndex& sourceParent,
                                          QStandardItemModel* target, const QModelIndex& targetParent,
                                          unsigned int row);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ITEMMODELFUNCTIONS_H
