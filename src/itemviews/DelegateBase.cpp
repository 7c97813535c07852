/*
 * Helpers shared by item delegates: one draws a cell's grid line from the option alone, the other
 * picks a tip text from the index and shows it.
 */
#include "itemviews/DelegateBase_p.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/StyleOptionViewItemV5.h"

#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace TalvoGUIToolkit {

void DrawGridLine(QPainter* painter, const CStyleOptionViewItemV5& option)
{
    if (!painter || !option.showGrid)
        return;
    painter->save();
    painter->setPen(option.gridColor);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

void ShowIndexToolTip(QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QString text;
    const QVariant toolTip = index.data(Qt::ToolTipRole);
    // Convertibility decides, not content: an empty tool tip string is kept and does not fall back
    // to the display text, and QToolTip shows nothing for it.
    if (toolTip.canConvert<QString>()) {
        text = toolTip.toString();
    } else {
        const QVariant display = index.data(Qt::DisplayRole);
        if (display.canConvert<QString>())
            text = display.toString();
    }
    // Given the view and the cell's rectangle, QToolTip hides the tip once the cursor leaves the
    // cell.
    QToolTip::showText(QCursor::pos() - ArbaricSetting::Instance().ArbaricTipPos(text), text, view,
                       option.rect);
}

} // namespace TalvoGUIToolkit
