#ifndef TALVOGUITOOLKIT_TABS_TABITEMDELEGATE_P_H
#define TALVOGUITOOLKIT_TABS_TABITEMDELEGATE_P_H

// Internal to the library: the painter of the side tab list's rows.

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

// The roles of a tab of the list.
constexpr int kTabTextRole = Qt::UserRole + 1;
constexpr int kTabIconRole = Qt::UserRole + 2;
constexpr int kTabSelectedIconRole = Qt::UserRole + 3;

// Paints a 64-pixel row: a dark fill while hovered or selected, a red bar on the reading side of
// the selected row, the 24-pixel icon (role 259 when selected, else 258) and the text (role 257),
// mirrored when reading right to left.
class CTabItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Qt's width, a height of 64.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TABS_TABITEMDELEGATE_P_H
