/*
 * Paints a pixmap centred in a push button, at an opacity that a property animation can change
 * step by step.
 */
#include "Button/IconButton.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {
constexpr int kFadeDuration = 160;
}

CIconButton::CIconButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

CIconButton::~CIconButton() = default;

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

QPixmap CIconButton::GetPixmap() const
{
    return m_pixmap;
}

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

float CIconButton::GetIconOpacity() const
{
    return m_fIconOpacity;
}

void CIconButton::SetOpenAnimation(bool enable)
{
    m_bOpenAnimation = enable;
}

bool CIconButton::IsOpenAnimation() const
{
    return m_bOpenAnimation;
}

void CIconButton::AnimateShow(bool visible)
{
    // The string must match the Q_PROPERTY name; each step then goes through SetIconOpacity, which
    // repaints. The steps can be seen only while IsOpenAnimation is true.
    auto* animation = new QPropertyAnimation(this, "m_fIconOpacity");
    animation->setDuration(kFadeDuration);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In logical pixels: a 48-pixel pixmap with a ratio of 2 takes 24. A pixmap larger than the
    // button is clipped, not shrunk.
    QRect target(QPoint(0, 0), m_pixmap.size() / m_pixmap.devicePixelRatio());
    target.moveCenter(rect().center());
    if (m_bOpenAnimation)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(target, m_pixmap);
}

} // namespace TalvoGUIToolkit
