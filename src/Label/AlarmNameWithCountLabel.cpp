/*
 * Draws a name with a white badge and a red count at the right edge. The tool tip doubles as
 * storage for the bare name: SetText and SetCountNum both rebuild the shown text from the name
 * plus BadgeRoom(), so the spaces never pile up.
 */
#include "Label/AlarmNameWithCountLabel.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace TalvoGUIToolkit {

namespace {
constexpr int kSmallBadgeWidth = 12;  // counts below 10
constexpr int kLargeBadgeWidth = 16;  // counts from 10 on
constexpr int kBadgeTop = 1;
constexpr int kBadgeBottom = 12;
constexpr qreal kBadgeRadius = 6;
constexpr int kCountFontPixelSize = 11;
constexpr int kCountTextHeight = 10;
constexpr int kDotsY = 7;
const QColor kBadgeColor(Qt::white);
const QColor kCountColor(QStringLiteral("#FA3239"));
} // namespace

CAlarmNameWithCountLabel::CAlarmNameWithCountLabel(QWidget* parent)
    : QLabel(parent)
{
}

CAlarmNameWithCountLabel::~CAlarmNameWithCountLabel() = default;

void CAlarmNameWithCountLabel::SetText(const QString& name)
{
    setText(name + BadgeRoom());
    setToolTip(name);
}

void CAlarmNameWithCountLabel::SetCountNum(int count)
{
    // Must be set before BadgeRoom() is called, which picks the spaces by it: none up to 1, three
    // for 2 to 9, four from 10 on.
    m_nCount = count;
    const QString name = toolTip();
    setText(name + BadgeRoom());
    setToolTip(name);
    // Going from 12 to 13 leaves the text unchanged, so the repaint is requested explicitly.
    update();
}

void CAlarmNameWithCountLabel::paintEvent(QPaintEvent* e)
{
    if (m_nCount > 1) {
        const int w = width();
        const int badgeWidth = m_nCount < 10 ? kSmallBadgeWidth : kLargeBadgeWidth;
        QPainter painter(this);
        QPainterPath badge;
        // A QRect built from two points includes both, hence w - 1: rows 1 to 12 make 12 pixels,
        // and with radius 6 the small badge is a circle.
        badge.addRoundedRect(QRectF(QRect(QPoint(w - badgeWidth, kBadgeTop), QPoint(w - 1, kBadgeBottom))),
                             kBadgeRadius, kBadgeRadius);
        painter.fillPath(badge, kBadgeColor);
        if (m_nCount >= 100) {
            QPainterPath dots;
            for (const int x : {w - 9, w - 6, w - 3})
                dots.addEllipse(QRectF(x, kDotsY, 1, 1));
            painter.fillPath(dots, kCountColor);
        } else {
            QFont font(QStringLiteral("Segoe UI"));
            font.setPixelSize(kCountFontPixelSize);
            const QString number = QString::number(m_nCount);
            const int textWidth = QFontMetrics(font).horizontalAdvance(number);
            painter.setFont(font);
            painter.setPen(kCountColor);
            // Centres the number in the badge: a 12-pixel wide "42" in the 16-pixel badge starts 2
            // pixels in.
            painter.drawText(QRect(w - badgeWidth + (badgeWidth - textWidth) / 2, kBadgeTop, textWidth,
                                   kCountTextHeight),
                             Qt::AlignHCenter | Qt::AlignVCenter, number);
        }
    }
    // The painter above is gone once its block ends; this matters because QLabel opens its own,
    // and a widget takes one active painter at a time. The label's text is drawn after the badge.
    QLabel::paintEvent(e);
}

void CAlarmNameWithCountLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
}

QString CAlarmNameWithCountLabel::BadgeRoom() const
{
    if (m_nCount <= 1)
        return QString();
    return m_nCount < 10 ? QStringLiteral("   ") : QStringLiteral("    ");
}

} // namespace TalvoGUIToolkit
