#include "itemviews/AbstractItemViewDelegate.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/StyleOptionViewItemV5.h"

#include <QtGui/QCursor>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace TalvoGUIToolkit {

CAbstractItemViewDelegate::CAbstractItemViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

CAbstractItemViewDelegate::~CAbstractItemViewDelegate() = default;

void CAbstractItemViewDelegate::PaintOther(QPainter* painter, const CStyleOptionViewItemV5& option,
                                           const QModelIndex& index) const
{
    Q_UNUSED(index)
    if (!painter || !option.showGrid)
        return;
    painter->save();
    painter->setPen(option.gridColor);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

void CAbstractItemViewDelegate::ReconstructMultiLineToolTip(QString& text, QFont font, int width)
{
    Q_UNUSED(text)
    Q_UNUSED(font)
    Q_UNUSED(width)
}

bool CAbstractItemViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                          const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view)
        return false;
    if (event->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    QString text;
    const QVariant toolTip = index.data(Qt::ToolTipRole);
    if (toolTip.canConvert<QString>()) {
        text = toolTip.toString();
    } else {
        const QVariant display = index.data(Qt::DisplayRole);
        if (display.canConvert<QString>())
            text = display.toString();
    }
    QToolTip::showText(QCursor::pos() - ArbaricSetting::Instance().ArbaricTipPos(text), text, view,
                       option.rect);
    return true;
}

void CAbstractItemViewDelegate::OnHoverEvent(QHoverEvent* event, QAbstractItemView* view,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
}

CItemDataRole CAbstractItemViewDelegate::OnMouseEvent(QMouseEvent* event, QAbstractItemView* view,
                                                      const QStyleOptionViewItem& option,
                                                      const QModelIndex& index)
{
    Q_UNUSED(event)
    Q_UNUSED(view)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return NoneRole;
}

} // namespace TalvoGUIToolkit
