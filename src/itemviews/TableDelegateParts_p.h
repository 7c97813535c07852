#ifndef TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEPARTS_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEPARTS_P_H

// Internal to the library: the painted parts of a table delegate's cell (progress bar, push button,
// extra text, right-hand and more pixmaps, text background, tag), their places, hit test and tool
// tips. Both delegate families use them; Rules holds what the families do differently, Cell what
// the delegate serving the cell answers through its virtuals.

#include "itemviews/ItemDataRole.h"

#include <QtCore/QModelIndex>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QHelpEvent;
class QHoverEvent;
class QPainter;
class QStyledItemDelegate;

namespace TalvoGUIToolkit {

namespace TableDelegateParts {

// How a tag narrower than its cell is sized.
enum class TagWidth {
    // It keeps its width.
    Fixed,
    // It keeps its width only under TagKeepWidthRole (cut at the cell's right edge), else it spans
    // the cell less its left offset (0 without TagLeftRole) on both sides: it never leaves the cell.
    KeepOrInset
};

// What a delegate family does differently; the defaults are the table delegate's.
struct Rules
{
    explicit Rules(int margin)
        : margin(margin)
        , firstLeftOffset(margin)
    {
    }

    // The Adaptable delegates' rules: the first pixmap further in, pixmaps drawn centred, hidden
    // roles, the indented text, no MoreRightPixmap3Role, no fixed square and the tag kept in its cell.
    static Rules Adaptable(int margin, const QSet<CItemDataRole>& hiddenRoles);

    // Gap of the pixmap layout.
    int margin;
    // Offset of the first right-hand pixmap from the cell's left edge in the left-side layout.
    int firstLeftOffset;
    // How a pixmap is drawn into its rectangle.
    Qt::Alignment pixmapAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Pixmap roles treated as absent, except in the right-side layout.
    QSet<CItemDataRole> hiddenRoles;
    // MoreRightPixmap3Role takes part in layout, painting, hit test and tool tips.
    bool moreRightPixmap3 = true;
    // With MoreRightPixmap1Role in a cell of 161 px or more, the first right-hand pixmap is drawn,
    // hit and tipped in a fixed 24 x 24 square.
    bool firstPixmapFixedBesideMore = true;
    TagWidth tagWidth = TagWidth::Fixed;
    // IndentTextRole is drawn after the extra text.
    bool indentedText = false;
};

// A cell as the delegate serving it answers for it.
struct Cell
{
    const QStyleOptionViewItem& option;
    const QModelIndex& index;
    // The delegate's side of the right-hand pixmaps.
    Qt::Alignment alignment;
    // The delegate's rectangle of a pixmap role on that side.
    std::function<QRect(CItemDataRole)> pixmapRect;
};

// What painting takes from the delegate besides the cell.
struct Painting
{
    // Its Qt base paints Qt's normal cell.
    const QStyledItemDelegate& delegate;
    // The option completed by the delegate's initStyleOption.
    const QStyleOptionViewItem& completed;
    // Style and state sources of progress and button cells.
    QWidget* progressBar;
    QWidget* button;
    QRect buttonRect;
    // The delegate's show condition of the pixmap parts.
    QStyle::StateFlag showFlag;
    // Draws the delegate's more-pixmaps.
    std::function<void()> drawMorePixmaps;
};

// The role is set and not hidden.
bool RolePresent(const Rules& rules, const QModelIndex& index, CItemDataRole role);
// The role's pixmap, null when its data is not one.
QPixmap PixmapOf(const QModelIndex& index, int role);
// The role's colour, invalid when its data is not one.
QColor ColorOf(const QModelIndex& index, int role);

// PixmapAlignmentRole, else the left side, mirrored when reading right to left.
Qt::Alignment PixmapAlignment(const QModelIndex& index);
// PixmapShowStateRole, else none.
QStyle::StateFlag PixmapShowStateFlag(const QModelIndex& index);
// The pixmap parts are painted: an enabled widget and every bit of the flag in the state.
bool PixmapsShown(const QStyleOptionViewItem& option, QStyle::StateFlag flag);
// The far side of the cell for the option's direction: the right, or the left right to left.
Qt::Alignment FarSideAlignment(const QStyleOptionViewItem& option);

// The rectangle of 439, 440, 441 (and 442, 445 on the left side) for the side.
QRect PixmapRect(const Rules& rules, CItemDataRole role, const QStyleOptionViewItem& option,
                 const QModelIndex& index, Qt::Alignment alignment);
// PixmapRect with the more-pixmaps 442, 443 and 445 after the right-hand ones.
QRect MorePixmapRect(const Rules& rules, CItemDataRole role, const QStyleOptionViewItem& option,
                     const QModelIndex& index, Qt::Alignment alignment);
// Where the cell's push button lies; empty without ButtonTextRole.
QRect ButtonRect(const QStyleOptionViewItem& option, const QModelIndex& index);

// The first of the roles whose place contains pos; NoneRole when none does.
CItemDataRole FirstHit(const Rules& rules, const QPoint& pos, const Cell& cell,
                       std::initializer_list<CItemDataRole> roles);
// The right-hand pixmaps, then the button.
CItemDataRole HitTest(const Rules& rules, const QPoint& pos, const Cell& cell, const QRect& buttonRect);
// The more-pixmaps 442 and 443, then the button.
CItemDataRole HitTestMorePixmaps(const Rules& rules, const QPoint& pos, const Cell& cell, const QRect& buttonRect);

// What gates a pixmap's tool tip besides the place: its pixmap role or its tool-tip role being set.
enum class TipGate { PixmapRole, ToolTipRole };
// Shows the tool tip of the first of the roles whose place spans the event's x; false when none.
bool ShowPixmapToolTip(const Rules& rules, QHelpEvent* event, QAbstractItemView* view, const Cell& cell,
                       std::initializer_list<CItemDataRole> roles, TipGate gate);
// The right-hand pixmaps' tool tips.
bool ShowRightPixmapToolTip(const Rules& rules, QHelpEvent* event, QAbstractItemView* view, const Cell& cell);

// The pointing hand over a painted part (hitTest at the event's position), an editable tree-model
// cell or HandCursorRole on a hover move, else the arrow; the cell is repainted.
void Hover(QHoverEvent* event, QAbstractItemView* view, const QModelIndex& index,
           const std::function<CItemDataRole(const QPoint&)>& hitTest);

// Paints the cell: body, extra text, indented text, pixmaps (and the more-pixmaps), text
// background, tag.
void Paint(const Rules& rules, QPainter* painter, const Cell& cell, const Painting& painting);
// Draws the more-pixmaps 442, 443 and (under the mouse) 445 at their places.
void DrawMorePixmaps(const Rules& rules, QPainter* painter, const Cell& cell);

} // namespace TableDelegateParts

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_TABLEDELEGATEPARTS_P_H
