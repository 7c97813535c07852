/*
 * Draws menu rows from the model's item data and reports mouse activity on them. Painting lays a
 * row out from the left margin, through icon and text, to an arrow placed from the right edge,
 * using the same lengths by which the menu sized itself. Mouse moves and releases reach
 * editorEvent, which adds the row's layer and emits a signal; deciding what to open or choose is
 * left to the receiver.
 */
#include "controls/SelfDefinedMenuDelegate.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>

namespace TalvoGUIToolkit {

namespace {
const QColor kHoverColor(242, 242, 242);
} // namespace

CSelfDefinedMenuDelegate::CSelfDefinedMenuDelegate(const SelfDefinedMenuGeneralDef::StructUiParams& params,
                                                   QObject* parent)
    : QStyledItemDelegate(parent)
    , m_uiParams(params)
{
}

CSelfDefinedMenuDelegate::~CSelfDefinedMenuDelegate() = default;

void CSelfDefinedMenuDelegate::SetUiParams(const SelfDefinedMenuGeneralDef::StructUiParams& params)
{
    m_uiParams = params;
}

void CSelfDefinedMenuDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const SelfDefinedMenuGeneralDef::StructUiParams& p = m_uiParams;
    const QRect& r = option.rect;
    if (option.state & QStyle::State_MouseOver)
        painter->fillRect(r, kHoverColor);

    const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
    const QVariant arrowData = index.data(SelfDefinedMenuArrowRole);
    const bool hasIcon = !icon.isNull();
    const bool hasArrow = arrowData.isValid();

    // Room for the text; the right end leaves space for the arrow whenever there is one.
    int elideWidth = r.width() - p.nLeftMargin;
    int textX = p.nLeftMargin;
    if (hasIcon) {
        elideWidth -= p.nIconTextSpacing + p.nIconWidth;
        textX += p.nIconTextSpacing + p.nIconWidth;
    }
    elideWidth -= hasArrow ? p.nTextArrowSpacing + p.nArrowWidth + p.nArrowRightMargin : p.nTextRightMargin;

    // The view uses one painter for its rows, so the font and pen set here must not leak into the
    // next one.
    painter->save();
    const QFontMetrics metrics(p.font);
    const QString text = metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, elideWidth);
    const QRect textRect(r.left() + textX, (p.nItemHeight - metrics.height()) / 2 + r.top(),
                         p.nTextExtraWidth + elideWidth, metrics.height());
    painter->setFont(p.font);
    painter->setPen(p.colorText);
    painter->drawText(textRect, text, QTextOption());

    if (hasIcon) {
        painter->drawPixmap(QRect(r.left() + p.nLeftMargin, (p.nItemHeight - p.nIconHeight) / 2 + r.top(),
                                  p.nIconWidth, p.nIconHeight),
                            icon);
    }
    if (hasArrow) {
        painter->drawPixmap(QRect(r.right() - p.nArrowRightMargin - p.nArrowWidth,
                                  (p.nItemHeight - p.nArrowHeight) / 2 + r.top(), p.nArrowWidth, p.nArrowHeight),
                            arrowData.value<QPixmap>());
    }
    painter->restore();
}

bool CSelfDefinedMenuDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option, const QModelIndex& index)
{
    Q_UNUSED(model)
    Q_UNUSED(option)
    if (index.isValid()) {
        // Read from the row, not from the view, so the receiving menu can compare it with its own
        // layer.
        const int layer = index.data(SelfDefinedMenuLayerRole).toInt();
        if (event->type() == QEvent::MouseMove)
            Q_EMIT SignalMouseMove(layer, index);
        else if (event->type() == QEvent::MouseButtonRelease)
            Q_EMIT SingalMouseRelease(layer, index);
    }
    return true;
}

} // namespace TalvoGUIToolkit
