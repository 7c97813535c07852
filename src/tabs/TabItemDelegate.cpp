/*
 * Draws a side tab's row in layers, each over the last: background fill, selection bar, text,
 * icon. The model's roles supply the text and the icon paths, while the style option supplies the
 * row's rectangle and state. The reading direction is asked for at each paint, so a change shows
 * at the next repaint. sizeHint fixes the row height that the bar and the icon's placing in paint
 * rely on.
 */
#include "tabs/TabItemDelegate_p.h"

#include "Widgets/ArbaricSetting.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

constexpr int kRowHeight = 64;
constexpr int kMarkWidth = 3;
constexpr int kIconSize = 24;
// Serves both axes: (64 - 24) / 2 = 20 centres the icon vertically, and the same 20 keeps it off
// the row's leading edge.
constexpr int kIconOffset = 20;
// The text starts (ends, right to left) this far from the row's edge, clear of the icon.
constexpr int kTextOffset = 82;
constexpr int kFontPixelSize = 14;

const QColor kTextColor(QStringLiteral("#999999"));
const QColor kHighlightColor(QStringLiteral("#3C4042"));
const QColor kMarkColor(QStringLiteral("#FA3239"));

} // namespace

void CTabItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Font and pen change below; the restore at the end hands the shared painter back as it came.
    painter->save();
    const QRect& rect = option.rect;
    const bool rightToLeft = ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
    const bool selected = option.state & QStyle::State_Selected;
    QPen pen = painter->pen();
    pen.setColor(kTextColor);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected))
        painter->fillRect(rect, kHighlightColor);
    if (selected) {
        const int markLeft = rightToLeft ? rect.width() - kMarkWidth : 0;
        painter->fillRect(QRect(markLeft, rect.y(), kMarkWidth, kRowHeight), kMarkColor);
        pen.setColor(Qt::white);
    }
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(kFontPixelSize);
    painter->setFont(font);
    painter->setPen(pen);

    const QString text = index.data(kTabTextRole).toString();
    if (rightToLeft) {
        // In a 234-pixel row the text gets 234 - 82 = 152 pixels, with the ellipsis on the left,
        // where a right-to-left text ends.
        const QString elided =
            QFontMetrics(font).elidedText(text, Qt::ElideLeft, rect.width() - kTextOffset);
        painter->drawText(rect.adjusted(0, 0, -kTextOffset, 0), Qt::AlignRight | Qt::AlignVCenter, elided);
    } else {
        painter->drawText(rect.adjusted(kTextOffset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    const QIcon icon(index.data(selected ? kTabSelectedIconRole : kTabIconRole).toString());
    const int iconLeft = rightToLeft ? rect.x() + rect.width() - kIconOffset - kIconSize : rect.x() + kIconOffset;
    icon.paint(painter, QRect(iconLeft, rect.y() + kIconOffset, kIconSize, kIconSize), Qt::AlignCenter,
               QIcon::Normal, QIcon::Off);
    painter->restore();
}

QSize CTabItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

} // namespace TalvoGUIToolkit
