#include "controls/SplashScreen.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>

namespace TalvoGUIToolkit {

namespace {
constexpr int kFontPixelSize = 13;
// The first separator line runs this far above the bottom; each next one 4 pixels lower.
constexpr int kFirstLineOffset = 20;
constexpr int kLineStep = 4;
// Room left around the message between the two halves of each line.
constexpr int kMessageGap = 10;
// The message's top, whatever the height: it sits in the lines' gap of a 352-pixel-high pixmap.
constexpr int kMessageTop = 332;
constexpr qreal kLinePenWidth = 0.5;

const QColor kLineColors[] = {QColor(42, 45, 46), QColor(34, 37, 38), QColor(28, 30, 32), QColor(21, 22, 23)};
const QColor kMessageColor(102, 102, 102);
} // namespace

CSplashScreen::CSplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags)
    : QSplashScreen(pixmap, flags)
    , m_pixmap(pixmap)
{
}

CSplashScreen::CSplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags flags)
    : CSplashScreen(parent, pixmap, flags, 0)
{
}

CSplashScreen::CSplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags flags, double value)
    : QSplashScreen(pixmap, flags)
    , m_pixmap(pixmap)
    , m_dValue(value)
{
    // QSplashScreen's own constructor with a parent is deprecated; the window flags it set stay.
    if (parent)
        setParent(parent, windowFlags());
}

CSplashScreen::~CSplashScreen() = default;

void CSplashScreen::SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& color)
{
    m_strMessage = text;
    m_nMessageAlignment = int(alignment);
    m_colorMessage = color;
    repaint();
}

void CSplashScreen::SetVersionInfo(const QString& version)
{
    m_strVersion = version;
    repaint();
}

void CSplashScreen::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void CSplashScreen::drawContents(QPainter* painter)
{
    painter->save();
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(kFontPixelSize);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(m_strMessage);
    const int textHeight = metrics.height();
    const int w = width();

    int y = height() - kFirstLineOffset;
    for (const QColor& color : kLineColors) {
        painter->setPen(QPen(color, kLinePenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(QPoint(0, y), QPoint((w - textWidth - kMessageGap) / 2, y));
        painter->drawLine(QPoint((w + kMessageGap + textWidth) / 2, y), QPoint(w, y));
        y += kLineStep;
    }

    painter->setPen(kMessageColor);
    painter->drawText(QRectF((w - textWidth) / 2, kMessageTop, textWidth + kMessageGap, textHeight), m_strMessage,
                      QTextOption());
    painter->restore();
}

} // namespace TalvoGUIToolkit
