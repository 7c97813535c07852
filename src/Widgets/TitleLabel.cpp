/*
 * Stores a title and paints it, or the label's pixmap, without QLabel's own painting. Each paint
 * picks flags from the text's direction, then adjusts the target rectangle: centred content is
 * placed around the parent's centre, other content is indented from the start edge given by
 * ArbaricSetting.
 */
#include "Widgets/TitleLabel.h"

#include "Widgets/ArbaricSetting.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

namespace TalvoGUIToolkit {

namespace {
// Room between the label's start edge and the title.
constexpr int kTitleIndent = 10;
} // namespace

CTitleLabel::CTitleLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

CTitleLabel::~CTitleLabel() = default;

void CTitleLabel::SetTitleText(const QString& text)
{
    m_strTitleText = text;
    setToolTip(text);
    // QLabel knows nothing of this text, so the repaint has to be requested here.
    update();
}

QString CTitleLabel::GetTitleText() const
{
    return m_strTitleText;
}

void CTitleLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const QPixmap pixmap = this->pixmap(Qt::ReturnByValue);
    const bool hasPixmap = !pixmap.isNull();
    if (!hasPixmap && m_strTitleText.isEmpty())
        return;
    const int w = hasPixmap ? pixmap.width() : fontMetrics().horizontalAdvance(m_strTitleText);

    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);

    const bool rightToLeftText = m_strTitleText.isRightToLeft();
    // Swaps left and right alignment for right-to-left text, going by the title's own direction
    // and not the widget's.
    int flags = QStyle::visualAlignment(rightToLeftText ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    flags |= rightToLeftText ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;

    if (alignment() & Qt::AlignHCenter) {
        if (w < r.width()) {
            // Centred on the title bar, not on the room left beside its buttons.
            const QWidget* parent = parentWidget();
            // The parent's centre in label coordinates; it may lie outside the label. With a
            // 400-wide parent and the label at x 30, c is 199 - 30 = 169, and a 100-wide title
            // spans 119 to 219.
            const int c = parent ? mapFrom(parent, parent->rect().center()).x() : rect().center().x();
            const int half = w / 2;
            // When centring would push the content past an edge of the label, it is aligned to
            // that edge instead.
            if (c > r.right() || c + half > r.right()) {
                flags = (flags & ~Qt::AlignHCenter) | Qt::AlignRight;
            } else if (c - half < r.left()) {
                flags = (flags & ~Qt::AlignHCenter) | Qt::AlignLeft;
            } else {
                r.setLeft(c - half);
                r.setRight(c + half);
            }
        }
    } else if (ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::LeftToRight) {
        r.setLeft(r.left() + kTitleIndent);
        // Widening by w leaves room for the full title: with r from 0 to 199 and w 300, the
        // rectangle runs from 10 to 509.
        r.setRight(r.right() + kTitleIndent + w);
        flags |= Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        r.setLeft(r.left() - kTitleIndent - w);
        r.setRight(r.right() - kTitleIndent);
        flags |= Qt::AlignRight | Qt::AlignVCenter;
    }

    if (hasPixmap) {
        style()->drawItemPixmap(&painter, r, flags, pixmap);
    } else {
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, r, flags, option.palette, isEnabled(), m_strTitleText, foregroundRole());
    }
}

} // namespace TalvoGUIToolkit
