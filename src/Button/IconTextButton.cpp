/*
 * Paints the whole button itself instead of calling the base class: icon first, then the elided
 * text, then the arrow. All three are placed from the same margins, and the icon decides how much
 * width the text gets. The reading direction is asked for at each paint, so a change shows with
 * the next repaint; right to left, the icon moves to the right end and the arrow to the left. The
 * font size comes from the style sheet set at construction.
 */
#include "Button/IconTextButton.h"

#include "Widgets/ArbaricSetting.h"
#include "Widgets/GuiFunctions_p.h"

#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolButton>

namespace TalvoGUIToolkit {

namespace {
constexpr int kIconExtent = 24;
constexpr int kButtonHeight = 28;
constexpr int kDefaultMidSpacing = 5;
// Shift of the right-to-left text towards the arrow at the left end.
constexpr int kRightToLeftTextShift = 30;
const QColor kHoverColor(242, 242, 242);
const QColor kTextColor(102, 102, 102);

QString FoldArrowPath()
{
    return QStringLiteral(":/Brisel/Public/TreePublic/Images/Public/TreePublic/TreePublic_TreeFold_nor.svg");
}

QString RightToLeftArrowPath()
{
    return QStringLiteral(":/Brisel/AlarmCenter/Images/AlarmCenter/ic_previous_nor.svg");
}

// A picture at its own size, in device-independent pixels.
QPixmap ArrowPixmap(const QString& path, QSize* size)
{
    const QPixmap pixmap = GetHighDpiSvgPixmap(path, QSize(-1, -1));
    *size = pixmap.size() / pixmap.devicePixelRatio();
    return pixmap;
}
} // namespace

CIconTextButton::CIconTextButton(QWidget* parent)
    : QToolButton(parent)
{
    setIconSize(QSize(kIconExtent, kIconExtent));
    setFixedHeight(kButtonHeight);
    QPalette palette = this->palette();
    // paintEvent fills nothing but the hover colour, so the white ground comes from Qt, which
    // fills it with the Button colour only while autofill is on.
    palette.setColor(QPalette::Button, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral(
        "font-family: Segoe UI;font-size: 13px;color: #666666;letter-spacing:0px;line-height: 18px;"));
}

CIconTextButton::~CIconTextButton() = default;

void CIconTextButton::SetMargin(int left, int right, int top, int bottom)
{
    m_nLeftMargin = BoundedExtent(left);
    m_nRightMargin = BoundedExtent(right);
    m_nTopMargin = BoundedExtent(top);
    m_nBottomMargin = BoundedExtent(bottom);
}

void CIconTextButton::SetMidSpacing(int spacing)
{
    m_nMidSpacing = spacing == -1 ? kDefaultMidSpacing : BoundedLength(spacing);
}

void CIconTextButton::SetBtnWidth(int width)
{
    setFixedWidth(BoundedExtent(width));
}

void CIconTextButton::SetArrow(bool arrow)
{
    m_bArrow = arrow;
}

void CIconTextButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.save();

    const bool rightToLeft = ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
    const bool sunken = option.state & QStyle::State_Sunken;
    const int width = option.rect.width();
    const int availableHeight = option.rect.height() - m_nTopMargin - m_nBottomMargin;
    const int availableWidth = width - m_nRightMargin - m_nLeftMargin - m_nMidSpacing;

    // Without an icon the text starts at the left margin and takes the gap's place too.
    int textX = m_nLeftMargin;
    const QSize size = iconSize();
    if (!icon().isNull() && size.width() >= 1 && size.height() >= 1 && availableHeight > 0 && availableWidth > 0) {
        // An icon larger than the room left is shrunk into it, keeping its proportions.
        const QSize drawn = size.width() <= availableWidth && size.height() <= availableHeight
                                ? size
                                : size.scaled(availableWidth, availableHeight, Qt::KeepAspectRatio);
        // In a button 100 wide with the default margins and gap, 82 x 28 pixels are left. A
        // 24-pixel icon fits, sits at x 14 and y 2 and puts textX at 42; a 40-pixel icon shrinks
        // to 28 x 28 and puts it at 46. Right to left, the 24-pixel icon starts at 100 - 14 - 24 =
        // 62.
        QRect iconRect(rightToLeft ? width - m_nLeftMargin - drawn.width() : m_nLeftMargin,
                       m_nTopMargin + (availableHeight - drawn.height()) / 2, drawn.width(), drawn.height());
        textX = m_nLeftMargin + drawn.width() + m_nMidSpacing;
        // Icon and text shift by a pixel while pressed; the arrow stays.
        if (sunken)
            iconRect.translate(1, 1);
        // Filled before the icon is painted, or it would cover it.
        if (option.state & QStyle::State_MouseOver)
            painter.fillRect(option.rect, kHoverColor);
        // Mode and state are fixed, so a disabled or checked button shows the same icon.
        icon().paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }

    const int textWidth = width - m_nRightMargin - textX;
    if (textWidth > 0 && availableHeight > 0) {
        const QFontMetrics metrics(option.font);
        QRect textRect(textX, m_nTopMargin, textWidth, availableHeight);
        QString shown;
        if (rightToLeft) {
            // Loaded only to measure it, also when no arrow is shown. moveLeft keeps the
            // rectangle's width, so the text is still cut to textWidth.
            QSize foldSize;
            ArrowPixmap(FoldArrowPath(), &foldSize);
            textRect.moveLeft(m_nMidSpacing - kRightToLeftTextShift + m_nRightMargin + foldSize.width());
            shown = metrics.elidedText(text(), Qt::ElideLeft, textWidth);
        } else {
            shown = metrics.elidedText(text(), Qt::ElideRight, textWidth);
        }
        if (sunken)
            textRect.translate(1, 1);
        painter.setPen(kTextColor);
        // Only the family is set: the widget's font supplies size and weight.
        painter.setFont(QFont(QStringLiteral("Segoe UI")));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

    if (m_bArrow) {
        QSize arrowSize;
        const QPixmap arrow = ArrowPixmap(rightToLeft ? RightToLeftArrowPath() : FoldArrowPath(), &arrowSize);
        const int x = rightToLeft ? m_nRightMargin : width - m_nRightMargin - arrowSize.width();
        QApplication::style()->drawItemPixmap(&painter, QRect(QPoint(x, m_nTopMargin), arrowSize), Qt::AlignLeft,
                                              arrow);
    }

    painter.restore();
    event->accept();
}

} // namespace TalvoGUIToolkit
