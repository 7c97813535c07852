#ifndef TALVOGUITOOLKIT_ITEMVIEWS_DELEGATEBASE_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_DELEGATEBASE_P_H

// Internal to the library: what the delegate bases of both view families do alike.

class QAbstractItemView;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

namespace TalvoGUIToolkit {

class CStyleOptionViewItemV5;

// A line in option.gridColor along the bottom of option.rect when option.showGrid is set.
void DrawGridLine(QPainter* painter, const CStyleOptionViewItemV5& option);

// The index's tool-tip role text, else its display text, at the cursor (shifted left by the text's
// width when reading right to left).
void ShowIndexToolTip(QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_DELEGATEBASE_P_H
