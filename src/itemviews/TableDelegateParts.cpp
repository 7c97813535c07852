/*
 * Lays out, paints and hit-tests the parts of a table cell and shows their tool tips, for
 * delegates that differ in their Rules. The layout functions turn roles into rectangles; the
 * delegate hands its choice of layout back in as the Cell's pixmapRect callback. PlacedRect adds
 * the one exception to that layout, and the right-hand pixmaps are painted, hit and tipped through
 * it, which keeps the three in step. Nothing is stored between calls: pixmaps, texts and colours
 * are read from the index each time. Paint fixes the order of the layers, and later ones cover
 * earlier ones.
 */
#include "itemviews/TableDelegateParts_p.h"

#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiFunctions_p.h"
#include "itemviews/ItemFlagsRole_p.h"

#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QHoverEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStyleOptionProgressBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolTip>

#include <algorithm>

namespace TalvoGUIToolkit {

namespace TableDelegateParts {

namespace {

constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 30;
// Inset of a left or right button from its side of the cell.
constexpr int kButtonSideInset = 15;
constexpr int kProgressInset = 2;
// Room between the extra text and the first right-hand pixmap.
constexpr int kTextGap = 3;
// One pixel more than kTextGap, for text that ends before a pixmap instead of starting after one.
constexpr int kTextGapBeforePixmap = 4;
constexpr int kMorePixmap3Inset = 5;
// The Adaptable first pixmap's offset from the cell's left edge.
constexpr int kAdaptableFirstLeftOffset = 11;
// The indented text starts this far into the cell and is cut this far before its end.
constexpr int kIndent = 15;
constexpr int kIndentTextEndGap = 5;
// The fixed square of the first right-hand pixmap beside the more-pixmaps, from the cell's right
// edge in wide cells and from its left edge in narrower ones.
constexpr int kFixedSquareSide = 24;
// Cells narrower than this keep the laid-out place of the first pixmap.
constexpr int kFixedSquareMinCellWidth = 161;
constexpr int kFixedSquareWideCellWidth = 195;
constexpr int kFixedSquareFromRight = 34;
constexpr int kFixedSquareFromLeft = 159;
// A pixmap role's tool-tip role follows it at this distance.
constexpr int kToolTipRoleOffset = RightPixmap1ToolTipRole - RightPixmap1Role;

// Pixmap pixels divided by the application's device pixel ratio, not the pixmap's own: at a ratio
// of 2, a 32 px pixmap takes up 16. A null pixmap gives 0 by 0.
QSize LayoutSize(const QPixmap& pixmap)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio));
}

// The role's pixmap with its left edge at x, centred vertically in the cell.
QRect RectAt(const QRect& cell, int x, const QPixmap& pixmap)
{
    // In a cell with top 100 and height 30, a pixmap 16 high starts at 107. One taller than the
    // cell sticks out above and below. A null pixmap gives a null rect, which MorePixmapRect
    // relies on.
    const QSize size = LayoutSize(pixmap);
    return QRect(x, cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height());
}

// The cell's right edge, cut at the viewport's.
int RightLimit(const QStyleOptionViewItem& option)
{
    // In a column that runs past the visible area, say to 499 in a viewport ending at 399, the
    // result is 399, so pixmaps at the right end stay in sight. Without an item view as the
    // widget, the cell's own edge counts.
    int right = option.rect.right();
    if (option.version >= 4 && option.type == QStyleOption::SO_ViewItem) {
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            right = std::min(right, view->viewport()->rect().right());
    }
    return right;
}

// Where a pixmap role is drawn, hit and tipped: its place, or the fixed square of the first one.
QRect PlacedRect(const Rules& rules, const Cell& cell, CItemDataRole role)
{
    // The fixed square needs the rule, both pixmaps and a wide enough cell. For a cell starting at
    // 0, widths 161 to 194 put it at 159; at width 195 the right edge is 194 and it lands at 160,
    // from where it moves along with the edge. Its top still comes from the layout.
    const QRect laidOut = cell.pixmapRect(role);
    const QRect& r = cell.option.rect;
    if (role != RightPixmap1Role || !rules.firstPixmapFixedBesideMore || laidOut.isEmpty()
        || !RolePresent(rules, cell.index, MoreRightPixmap1Role) || r.width() < kFixedSquareMinCellWidth)
        return laidOut;
    const int left = r.width() >= kFixedSquareWideCellWidth ? r.right() - kFixedSquareFromRight
                                                            : r.left() + kFixedSquareFromLeft;
    return QRect(left, laidOut.top(), kFixedSquareSide, kFixedSquareSide);
}

void DrawPixmap(const Rules& rules, QPainter* painter, const QRect& rect, const QPixmap& pixmap)
{
    // Laid-out rects have the pixmap's own size, so the rules' alignment shows mainly in the fixed
    // square.
    if (rect.isValid() && !pixmap.isNull())
        QApplication::style()->drawItemPixmap(painter, rect, int(rules.pixmapAlignment), pixmap);
}

// Paints the bottom layer. A progress value replaces it altogether: neither Qt's cell painting nor
// the button follows. Both template widgets must exist, since they are dereferenced without a
// test.
void PaintBody(QPainter* painter, const Cell& cell, const Painting& painting)
{
    const QStyleOptionViewItem& option = cell.option;
    const QVariant progress = cell.index.data(ProgressRole);
    if (progress.isValid()) {
        QStyleOptionProgressBar bar;
        // initFrom overwrites state and rect, so it has to come before the lines that set them.
        bar.initFrom(painting.progressBar);
        bar.state |= QStyle::State_Horizontal;
        bar.rect = option.rect.adjusted(kProgressInset, kProgressInset, -kProgressInset, -kProgressInset);
        bar.minimum = 0;
        bar.maximum = 100;
        // Data that is no number becomes 0. A value of 40 is drawn with the text 40%.
        bar.progress = progress.toInt();
        bar.text = QString::number(bar.progress) + QLatin1Char('%');
        bar.textAlignment = Qt::AlignCenter;
        bar.textVisible = true;
        painting.progressBar->style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, painting.progressBar);
        return;
    }
    // Qualified so that it does not call the delegate's paint override, which is where this call
    // came from. It takes the original option, as Qt completes a copy itself.
    painting.delegate.QStyledItemDelegate::paint(painter, option, cell.index);
    const QVariant buttonText = cell.index.data(ButtonTextRole);
    if (!buttonText.isValid())
        return;
    QStyleOptionButton button;
    button.initFrom(painting.button);
    // Replaces the template's own rect, which initFrom has just copied in.
    button.rect = painting.buttonRect;
    button.text = buttonText.toString();
    painting.button->style()->drawControl(QStyle::CE_PushButton, &button, painter, painting.button);
}

void PaintElidedText(QPainter* painter, const Cell& cell, const Painting& painting, bool pixmapsShown)
{
    const QVariant text = cell.index.data(ElidedTextRole);
    if (!text.isValid())
        return;
    const QStyleOptionViewItem& completed = painting.completed;
    QRect pixmap;
    // Room is kept only for a pixmap that is really drawn; while pixmaps are not shown, the text
    // gets the full width.
    if (pixmapsShown && !PixmapOf(cell.index, RightPixmap1Role).isNull())
        pixmap = cell.pixmapRect(RightPixmap1Role);
    QRect rect = completed.rect;
    // A pixmap on the left ending at 26 makes the text start at 29. One on the right starting at
    // 174 makes it end at 170. Without a pixmap just the left gap remains.
    if (pixmap.isEmpty()) {
        rect.setLeft(rect.left() + kTextGap);
    } else if (cell.alignment == Qt::AlignLeft) {
        rect.setLeft(pixmap.right() + kTextGap);
    } else {
        rect.setLeft(rect.left() + kTextGap);
        rect.setRight(pixmap.left() - kTextGapBeforePixmap);
    }
    // The painter is shared with the other layers and cells, so pen and font have to be restored.
    painter->save();
    painter->setPen(ColorOf(cell.index, Qt::ForegroundRole));
    painter->setFont(completed.font);
    painter->drawText(rect, int(completed.displayAlignment),
                      painter->fontMetrics().elidedText(text.toString(), Qt::ElideRight, rect.width()));
    painter->restore();
}

void PaintIndentedText(QPainter* painter, const Cell& cell, const Painting& painting)
{
    const QVariant text = cell.index.data(IndentTextRole);
    if (!text.isValid())
        return;
    const QStyleOptionViewItem& completed = painting.completed;
    // In a cell 100 px wide the rect starts at 15 and is 85 wide, and the text is elided to 80.
    const QRect rect = completed.rect.adjusted(kIndent, 0, 0, 0);
    painter->save();
    painter->setPen(ColorOf(cell.index, Qt::ForegroundRole));
    painter->setFont(completed.font);
    painter->drawText(rect, int(completed.displayAlignment),
                      painter->fontMetrics().elidedText(text.toString(), Qt::ElideRight,
                                                        rect.width() - kIndentTextEndGap));
    painter->restore();
}

void PaintPixmaps(const Rules& rules, QPainter* painter, const Cell& cell, const Painting& painting)
{
    // The layout may keep a place for a hidden role, so presence is tested here again before
    // drawing.
    for (const CItemDataRole role : {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role}) {
        if (RolePresent(rules, cell.index, role))
            DrawPixmap(rules, painter, PlacedRect(rules, cell, role), PixmapOf(cell.index, role));
    }
    // Called inside this step, so the delegate's further pixmaps depend on the same show state.
    painting.drawMorePixmaps();
}

// The fill covers the whole cell, including pixmaps and text painted before it, so the cell's
// display text is drawn again on top.
void PaintTextBackground(QPainter* painter, const Cell& cell, const Painting& painting)
{
    if (!cell.index.data(TextBackgroundRole).isValid())
        return;
    const QStyleOptionViewItem& completed = painting.completed;
    painter->save();
    painter->fillRect(completed.rect, ColorOf(cell.index, TextBackgroundRole));
    painter->setPen(ColorOf(cell.index, Qt::ForegroundRole));
    painter->setFont(completed.font);
    painter->drawText(completed.rect, int(completed.displayAlignment), completed.text);
    painter->restore();
}

// Works out the tag from the free width and height left beside its wished size. Each branch sets
// the left edge before the width and the top before the height, because setLeft and setTop move
// one edge alone and thereby change the size.
QRect TagRect(const Rules& rules, const QRect& c, const QModelIndex& index)
{
    const QVariant leftData = index.data(TagLeftRole);
    const bool hasLeft = leftData.isValid();
    // Bounded by the largest widget size, so that the sums below stay inside int.
    const int w = BoundedLength(index.data(TagWidthRole).toInt());
    const int h = BoundedLength(index.data(TagHeightRole).toInt());
    const int left = BoundedLength(leftData.toInt());
    const int fw = c.width() - w;
    const int fh = c.height() - h;
    QRect tag;
    // The wished width only decides whether this branch is taken. In a cell 100 px wide with an
    // offset of 10, the tag runs from 10 and is 80 wide; an offset of 60 would give -20 and is
    // held at 0.
    if (fw > 0 && rules.tagWidth == TagWidth::KeepOrInset && !index.data(TagKeepWidthRole).toBool()) {
        // From the offset, or from the cell's left edge without one, to as far from the right edge.
        tag.setLeft(c.left() + left);
        tag.setWidth(std::max(0, c.width() - 2 * left));
    } else if (fw > 0) {
        // Without an offset, a 40 px tag in a cell of 100 has 60 free and starts at 30.
        tag.setLeft(hasLeft ? c.left() + left : c.left() + fw / 2);
        int width = w;
        // With an offset of 80, a 40 px tag would end at 120 in a cell of 100, so its width is cut
        // to 20. Under the other tag rule it keeps its width.
        if (rules.tagWidth == TagWidth::KeepOrInset && left + w > c.width())
            width = std::max(0, c.width() - left);
        tag.setWidth(width);
    } else if (hasLeft) {
        tag.setLeft(c.left() + left);
        tag.setWidth(c.width() - left);
    } else {
        tag.setLeft(c.left());
        tag.setWidth(c.width());
    }
    // In a cell 30 px high, a 20 px tag starts 5 px down; one as high as the cell or higher fills
    // its height.
    if (fh >= 1) {
        tag.setTop(c.top() + fh / 2);
        tag.setHeight(h);
    } else {
        tag.setTop(c.top());
        tag.setHeight(c.height());
    }
    return tag;
}

// TagColorRole switches the tag on; without it, tag text and sizes have no effect. An offset also
// centres the text inside the tag, otherwise the cell's own alignment applies.
void PaintTag(const Rules& rules, QPainter* painter, const Cell& cell, const Painting& painting)
{
    if (!cell.index.data(TagColorRole).isValid())
        return;
    const QStyleOptionViewItem& completed = painting.completed;
    const QRect tag = TagRect(rules, completed.rect, cell.index);
    const bool centred = cell.index.data(TagLeftRole).isValid();
    painter->save();
    painter->fillRect(tag, ColorOf(cell.index, TagColorRole));
    painter->setPen(ColorOf(cell.index, Qt::ForegroundRole));
    painter->setFont(completed.font);
    painter->drawText(tag, centred ? int(Qt::AlignCenter) : int(completed.displayAlignment),
                      cell.index.data(TagTextRole).toString());
    painter->restore();
}

} // namespace

// Starts from what the Rules constructor sets and changes the points in which the Adaptable views
// differ. The hidden roles are copied, so the result does not depend on the caller's set staying
// alive.
Rules Rules::Adaptable(int margin, const QSet<CItemDataRole>& hiddenRoles)
{
    Rules rules(margin);
    rules.firstLeftOffset = kAdaptableFirstLeftOffset;
    rules.pixmapAlignment = Qt::AlignCenter;
    rules.hiddenRoles = hiddenRoles;
    rules.moreRightPixmap3 = false;
    rules.firstPixmapFixedBesideMore = false;
    rules.tagWidth = TagWidth::KeepOrInset;
    rules.indentedText = true;
    return rules;
}

// Asks for a valid variant, not for a usable pixmap. The right-side layout does not use this test:
// it goes by non-null pixmaps instead.
bool RolePresent(const Rules& rules, const QModelIndex& index, CItemDataRole role)
{
    return index.data(role).isValid() && !rules.hiddenRoles.contains(role);
}

// Data that cannot become a pixmap gives a null one, which callers treat as nothing to draw.
QPixmap PixmapOf(const QModelIndex& index, int role)
{
    return index.data(role).value<QPixmap>();
}

// Missing data, or data that does not convert, gives an invalid QColor. A colour name stored as
// text does convert.
QColor ColorOf(const QModelIndex& index, int role)
{
    const QVariant data = index.data(role);
    return data.canConvert<QColor>() ? data.value<QColor>() : QColor();
}

// Mirroring follows the toolkit's read direction, not the option's. Without a role, the left
// becomes the right. An alignment lacking the left flag, even a centred one, gains it, and
// vertical flags are kept.
Qt::Alignment PixmapAlignment(const QModelIndex& index)
{
    const QVariant data = index.data(PixmapAlignmentRole);
    Qt::Alignment alignment = data.isValid() ? Qt::Alignment(QFlag(int(data.toUInt()))) : Qt::AlignLeft;
    if (ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft) {
        if (alignment & Qt::AlignLeft)
            alignment = (alignment & ~Qt::AlignLeft) | Qt::AlignRight;
        else
            alignment = (alignment & ~Qt::AlignRight) | Qt::AlignLeft;
    }
    return alignment;
}

// Stored zero equals State_None, so it shows the pixmaps at any state just as a missing role does.
QStyle::StateFlag PixmapShowStateFlag(const QModelIndex& index)
{
    const QVariant data = index.data(PixmapShowStateRole);
    // The enum holds the bits of its flags only: others, which no state ever has, are dropped.
    constexpr uint kFlagBits = QStyle::State_Mini | (QStyle::State_Mini - 1);
    return data.isValid() ? QStyle::StateFlag(data.toUInt() & kFlagBits) : QStyle::State_None;
}

// Every bit of the flag must be set: State_MouseOver shows the pixmaps while the mouse is over the
// cell, and a combination needs all its states at once. A cell without a widget, or on a disabled
// one, shows none.
bool PixmapsShown(const QStyleOptionViewItem& option, QStyle::StateFlag flag)
{
    if (!option.widget || option.widget->testAttribute(Qt::WA_Disabled))
        return false;
    return flag == QStyle::State_None || (option.state & flag) == flag;
}

// Goes by the option's layout direction, unlike PixmapAlignment.
Qt::Alignment FarSideAlignment(const QStyleOptionViewItem& option)
{
    return option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
}

QRect PixmapRect(const Rules& rules, CItemDataRole role, const QStyleOptionViewItem& option,
                 const QModelIndex& index, Qt::Alignment alignment)
{
    const QRect& r = option.rect;
    const int right = RightLimit(option);
    const int m = rules.margin;
    // Builds a chain from the left edge in which absent roles take no room. With the Adaptable
    // offset of 11, a margin of 16, a cell at 0 and pixmaps 16 px wide, the first spans 11 to 26,
    // the second 42 to 57, and the next starts at 73.
    if (alignment & Qt::AlignLeft) {
        int x = r.left();
        if (RolePresent(rules, index, RightPixmap1Role)) {
            const QRect rect = RectAt(r, x + rules.firstLeftOffset, PixmapOf(index, RightPixmap1Role));
            if (role == RightPixmap1Role)
                return rect;
            x = rect.right();
        }
        if (RolePresent(rules, index, RightPixmap2Role)) {
            const QRect rect = RectAt(r, x + m, PixmapOf(index, RightPixmap2Role));
            if (role == RightPixmap2Role)
                return rect;
            x = rect.right();
        }
        // Both roles use the place after the second pixmap; neither makes room for the other.
        if (role == RightPixmap3Role || role == MoreRightPixmap1Role) {
            if (RolePresent(rules, index, role))
                return RectAt(r, x + m, PixmapOf(index, role));
        }
        // Measured from the right limit, independent of the chain: with the limit at 199, a margin
        // of 16 and a width of 16, it starts at 167.
        if (role == MoreRightPixmap3Role && rules.moreRightPixmap3 && RolePresent(rules, index, role)) {
            const QPixmap pixmap = PixmapOf(index, role);
            return RectAt(r, right - m - LayoutSize(pixmap).width(), pixmap);
        }
        return QRect();
    }
    if (!(alignment & Qt::AlignRight))
        return QRect();
    // Two passes: the first adds up the widths to find the start, the second walks from there to
    // the role. With the limit at 199, a margin of 16 and two 16 px pixmaps, the start is 135, so
    // they span 135 to 150 and 166 to 181.
    QVector<CItemDataRole> laidOut;
    int x = right;
    for (const CItemDataRole pixmapRole : {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role}) {
        const QPixmap pixmap = PixmapOf(index, pixmapRole);
        if (!pixmap.isNull()) {
            x -= m + LayoutSize(pixmap).width();
            laidOut.append(pixmapRole);
        }
    }
    // In a cell too narrow for the row, the start stays one margin inside the left edge and the
    // row overruns on the right instead.
    x = std::max(x, r.left() + m);
    for (const CItemDataRole pixmapRole : std::as_const(laidOut)) {
        const QRect rect = RectAt(r, x, PixmapOf(index, pixmapRole));
        if (pixmapRole == role)
            return rect;
        x = rect.right() + m;
    }
    return QRect();
}

// The layout for delegates with further pixmaps: on the right side it pulls the first three
// inwards and puts the more-pixmaps behind them. Whatever a case does not settle falls through to
// PixmapRect at the end.
QRect MorePixmapRect(const Rules& rules, CItemDataRole role, const QStyleOptionViewItem& option,
                     const QModelIndex& index, Qt::Alignment alignment)
{
    const QRect& r = option.rect;
    const int m = rules.margin;
    switch (role) {
    case RightPixmap1Role:
    case RightPixmap2Role:
    case RightPixmap3Role: {
        if (!(alignment & Qt::AlignRight))
            break;
        // Room for the more-pixmaps at the right end.
        int room = 0;
        const QPixmap more1 = PixmapOf(index, MoreRightPixmap1Role);
        if (!more1.isNull())
            room += LayoutSize(more1).width() + m;
        const QPixmap more2 = PixmapOf(index, MoreRightPixmap2Role);
        if (!more2.isNull())
            room += m + LayoutSize(more2).width();
        // Shrinking the cell lets PixmapRect do the layout unchanged. Two more-pixmaps of 16 px
        // with a margin of 16 take 64 px off the right end.
        QStyleOptionViewItem narrowed = option;
        narrowed.rect.setRight(r.right() - room);
        return PixmapRect(rules, role, narrowed, index, alignment);
    }
    case MoreRightPixmap1Role:
    case MoreRightPixmap2Role: {
        if (!RolePresent(rules, index, role))
            break;
        // Looks for the last of the three that has a place, from the third back to the first. The
        // recursion is one level deep, as those roles end in PixmapRect.
        QRect last = MorePixmapRect(rules, RightPixmap3Role, option, index, alignment);
        if (last.isNull())
            last = MorePixmapRect(rules, RightPixmap2Role, option, index, alignment);
        if (last.isNull())
            last = MorePixmapRect(rules, RightPixmap1Role, option, index, alignment);
        // With none of the three present, last is a null rect whose right() is -1. For a cell
        // starting at 100 the left edge then wins, and the first more-pixmap starts at 116 with a
        // margin of 16.
        int x = std::max(last.right(), r.left());
        // The second more-pixmap follows the first, or takes its place when that is absent.
        if (RolePresent(rules, index, MoreRightPixmap1Role)) {
            const QRect rect = RectAt(r, x + m, PixmapOf(index, MoreRightPixmap1Role));
            if (role == MoreRightPixmap1Role)
                return rect;
            x = rect.right();
        }
        return RectAt(r, x + m, PixmapOf(index, MoreRightPixmap2Role));
    }
    case MoreRightPixmap3Role: {
        if (!rules.moreRightPixmap3 || !RolePresent(rules, index, role))
            break;
        const QPixmap pixmap = PixmapOf(index, role);
        // Sits at the end opposite the other pixmaps. With left alignment, a right edge of 199 and
        // a width of 16, it starts at 178.
        const int left = (alignment & Qt::AlignLeft) ? r.right() - LayoutSize(pixmap).width() - kMorePixmap3Inset
                                                      : r.left() + kMorePixmap3Inset;
        return RectAt(r, left, pixmap);
    }
    default:
        break;
    }
    // A more role that broke out above as absent or ruled out gets an empty rect here.
    return PixmapRect(rules, role, option, index, alignment);
}

QRect ButtonRect(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!index.data(ButtonTextRole).isValid())
        return QRect();
    const QRect& r = option.rect;
    // Missing alignment data gives 0, which centres the button both ways.
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    int left = r.left() + (r.width() - kButtonWidth) / 2;
    // QRect::right() is the last pixel inside, hence the +1 below: in a cell from 0 to 199 a
    // right-aligned button spans 75 to 184 and leaves 15 px free.
    if (alignment & Qt::AlignLeft)
        left = r.left() + kButtonSideInset;
    else if (alignment & Qt::AlignRight)
        left = r.right() - kButtonSideInset - kButtonWidth + 1;
    int top = r.top() + (r.height() - kButtonHeight) / 2;
    if (alignment & Qt::AlignTop)
        top = r.top();
    else if (alignment & Qt::AlignBottom)
        top = r.bottom() - kButtonHeight + 1;
    return QRect(left, top, kButtonWidth, kButtonHeight);
}

// The order of the list settles overlaps, the first match winning. An empty rect contains no
// point, so roles without a place drop out by themselves.
CItemDataRole FirstHit(const Rules& rules, const QPoint& pos, const Cell& cell,
                       std::initializer_list<CItemDataRole> roles)
{
    for (const CItemDataRole role : roles) {
        if (PlacedRect(rules, cell, role).contains(pos))
            return role;
    }
    return NoneRole;
}

// The button comes last, which matches the painting: pixmaps are drawn after it and lie on top.
CItemDataRole HitTest(const Rules& rules, const QPoint& pos, const Cell& cell, const QRect& buttonRect)
{
    CItemDataRole hit = FirstHit(rules, pos, cell, {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role, MoreRightPixmap1Role});
    if (hit == NoneRole && rules.moreRightPixmap3)
        hit = FirstHit(rules, pos, cell, {MoreRightPixmap3Role});
    return hit == NoneRole && buttonRect.contains(pos) ? ButtonTextRole : hit;
}

// Leaves out the first three roles, so a delegate that shows them as well has to ask HitTest too.
CItemDataRole HitTestMorePixmaps(const Rules& rules, const QPoint& pos, const Cell& cell, const QRect& buttonRect)
{
    const CItemDataRole hit = FirstHit(rules, pos, cell, {MoreRightPixmap1Role, MoreRightPixmap2Role});
    return hit == NoneRole && buttonRect.contains(pos) ? ButtonTextRole : hit;
}

bool ShowPixmapToolTip(const Rules& rules, QHelpEvent* event, QAbstractItemView* view, const Cell& cell,
                       std::initializer_list<CItemDataRole> roles, TipGate gate)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return false;
    const int x = event->pos().x();
    const QRect& r = cell.option.rect;
    for (const CItemDataRole role : roles) {
        // Relies on every role passed in having its tool-tip role at this one distance in the
        // enum.
        const auto tipRole = CItemDataRole(role + kToolTipRoleOffset);
        // The gate chooses which of the two roles must have data and not be hidden.
        if (!RolePresent(rules, cell.index, gate == TipGate::PixmapRole ? role : tipRole))
            continue;
        const QRect rect = PlacedRect(rules, cell, role);
        const QVariant tip = cell.index.data(tipRole);
        // Height is ignored, so the tip also shows above or below the pixmap. A role without a
        // place fails here because its left lies beyond its right, and one without tip text passes
        // on to the next.
        if (x < rect.left() || x > rect.right() || !tip.canConvert<QString>())
            continue;
        const QString text = tip.toString();
        // Qt hides the tip once the mouse leaves the given rect, which reaches from the pixmap to
        // just before the cell's right edge at full cell height.
        QToolTip::showText(QCursor::pos() - ArbaricSetting::Instance().ArbaricTipPos(text), text, view,
                           QRect(QPoint(rect.left(), r.top()), QPoint(r.right() - 1, r.bottom())));
        return true;
    }
    return false;
}

bool ShowRightPixmapToolTip(const Rules& rules, QHelpEvent* event, QAbstractItemView* view, const Cell& cell)
{
    return ShowPixmapToolTip(rules, event, view, cell, {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role},
                             TipGate::PixmapRole);
}

void Hover(QHoverEvent* event, QAbstractItemView* view, const QModelIndex& index,
           const std::function<CItemDataRole(const QPoint&)>& hitTest)
{
    if (!event || !view)
        return;
    // The arrow is the starting point, so any event other than a move, such as leaving, and an
    // invalid index both reset the cursor. The hit test runs only for a move over a valid index.
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (event->type() == QEvent::HoverMove && index.isValid()
        && (hitTest(event->pos()) != NoneRole || (index.data(kItemFlagsRole).toInt() & Qt::ItemIsEditable)
            || index.data(HandCursorRole).isValid()))
        shape = Qt::PointingHandCursor;
    view->setCursor(shape);
    // Pixmaps tied to a state such as mouse-over appear or go with this repaint.
    view->update(index);
}

// The order matters: pixmaps cover the body and texts, a text background covers those, and the tag
// lies on top of all.
void Paint(const Rules& rules, QPainter* painter, const Cell& cell, const Painting& painting)
{
    if (!painter)
        return;
    PaintBody(painter, cell, painting);
    // Decided once, so that the elided text leaves room exactly when the pixmaps are painted.
    const bool pixmapsShown = PixmapsShown(cell.option, painting.showFlag);
    PaintElidedText(painter, cell, painting, pixmapsShown);
    if (rules.indentedText)
        PaintIndentedText(painter, cell, painting);
    if (pixmapsShown)
        PaintPixmaps(rules, painter, cell, painting);
    PaintTextBackground(painter, cell, painting);
    PaintTag(rules, painter, cell, painting);
}

void DrawMorePixmaps(const Rules& rules, QPainter* painter, const Cell& cell)
{
    if (!painter)
        return;
    // The third more-pixmap also needs the mouse over the cell, whatever show state applies to the
    // others. The callback's rect is used directly, as the fixed square concerns only the first
    // right-hand pixmap.
    for (const CItemDataRole role : {MoreRightPixmap1Role, MoreRightPixmap2Role, MoreRightPixmap3Role}) {
        if (role == MoreRightPixmap3Role
            && (!rules.moreRightPixmap3 || !(cell.option.state & QStyle::State_MouseOver)))
            continue;
        if (RolePresent(rules, cell.index, role))
            DrawPixmap(rules, painter, cell.pixmapRect(role), PixmapOf(cell.index, role));
    }
}

} // namespace TableDelegateParts

} // namespace TalvoGUIToolkit
