/*
 * Draws a push button whose text is shortened when it does not fit beside the icon, and reports
 * the mouse entering and leaving by signals. Tool tip events end in event(). The reading direction
 * is used twice: the constructors set the layout direction from it once, while painting asks again
 * to choose the side of the ellipsis, so a later change of the setting reaches only the second.
 */
#include "Button/PushButton.h"

#include <QtCore/QPointer>

#include "Widgets/ArbaricSetting.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

namespace TalvoGUIToolkit {

namespace {
// Room the style keeps between the icon and the text of a push button.
constexpr int kIconTextSpacing = 4;

bool IsRightToLeft()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}
} // namespace

CPushButton::CPushButton(QWidget* parent)
    : QPushButton(parent)
{
    ApplyReadDirection();
}

CPushButton::CPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    ApplyReadDirection();
}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
    ApplyReadDirection();
}

CPushButton::~CPushButton() = default;

bool CPushButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QPushButton::event(event);
}

void CPushButton::enterEvent(QEvent* event)
{
    // A slot may delete the button.
    const QPointer<CPushButton> guard(this);
    Q_EMIT SignalMouseEnter();
    if (guard)
        QWidget::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    const QPointer<CPushButton> guard(this);
    Q_EMIT SignalMouseLeave();
    if (guard)
        QWidget::leaveEvent(event);
}

void CPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    // The option is a local copy: the changes below affect this paint and leave the button's own
    // text and icon alone.
    QPushButton::initStyleOption(&option);

    // Doubled, every ampersand is drawn as itself and no letter becomes a mnemonic.
    if (option.text.contains(QLatin1Char('&')))
        option.text.replace(QLatin1String("&"), QLatin1String("&&"));

    // A text without an icon is not shortened here.
    if (!icon().isNull() && !option.text.isEmpty()) {
        const int contentsWidth = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        // The real pixmap is measured because an icon can yield one narrower than iconSize.
        const int pixmapWidth = option.icon.pixmap(option.iconSize, mode, state).width();
        const QFontMetrics metrics = fontMetrics();
        const int textWidth = metrics.boundingRect(option.text).width();

        if (pixmapWidth + kIconTextSpacing + textWidth >= contentsWidth) {
            const Qt::TextElideMode elideMode = IsRightToLeft() ? Qt::ElideLeft : Qt::ElideRight;
            // When even the icon is too wide it is dropped and the text gets all the room: a
            // 16-pixel icon in 12 pixels goes, and a text of 40 is cut to 12.
            if (pixmapWidth <= contentsWidth) {
                option.text = metrics.elidedText(option.text, elideMode, contentsWidth - pixmapWidth);
            } else {
                option.icon = QIcon();
                option.iconSize = QSize(-1, -1);
                if (textWidth > contentsWidth)
                    option.text = metrics.elidedText(option.text, elideMode, contentsWidth);
            }
        }
    }

    painter.drawControl(QStyle::CE_PushButton, option);
}

void CPushButton::ApplyReadDirection()
{
    // Left to right sets nothing, so the button keeps following its parent's direction.
    if (IsRightToLeft())
        setLayoutDirection(Qt::RightToLeft);
}

} // namespace TalvoGUIToolkit
