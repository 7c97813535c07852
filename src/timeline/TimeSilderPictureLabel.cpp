/*
 * Draws a thumbnail with an indicator on its bottom edge and swaps in a red frame and a second
 * indicator while the mouse is over it. Enter and leave only flip m_bHover and ask for an update;
 * paintEvent reads the flag and layers its drawing over the base class's picture.
 */
#include "timeline/TimeSilderPictureLabel_p.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

// The picture leaves this much below it for the indicator.
constexpr int kBottomMargin = 5;
constexpr int kInitialSize = 200;

} // namespace

CTimeSilderPictureLabel::CTimeSilderPictureLabel(int, int, int, int, QWidget* parent)
    : CPicLabel(0, 0, 0, kBottomMargin, parent)
    , m_pixIndicator(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/img_palyback_thumbnail_indicator_nor.png"))
    , m_pixIndicatorFocus(QStringLiteral(":/Brisel/RemotePlayback/Images/PlayBack/img_palyback_thumbnail_indicator_focus.png"))
{
    setFixedSize(kInitialSize, kInitialSize);
}

CTimeSilderPictureLabel::~CTimeSilderPictureLabel() = default;

void CTimeSilderPictureLabel::enterEvent(QEvent* event)
{
    CPicLabel::enterEvent(event);
    m_bHover = true;
    update();
}

void CTimeSilderPictureLabel::leaveEvent(QEvent*)
{
    // Not the picture label's: it would signal the leave.
    m_bHover = false;
    update();
}

void CTimeSilderPictureLabel::paintEvent(QPaintEvent* event)
{
    CPicLabel::paintEvent(event);
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QColor(41, 41, 41));
    // A one-pixel outline ends at row h - 6, the last row above the 5-pixel margin: for a height
    // of 200 that is row 194.
    painter.drawRect(0, 0, w - 1, h - 6);
    // Centred on h - 5, so the indicator straddles the frame's lower edge.
    const QPoint indicator(w / 2 - m_pixIndicator.width() / 2, h - kBottomMargin - m_pixIndicator.height() / 2);
    painter.drawPixmap(indicator, m_pixIndicator);
    if (!m_bHover)
        return;
    painter.setPen(QPen(QColor(250, 50, 57), 2));
    // Inset by one so that the two-pixel stroke stays inside the widget.
    painter.drawRect(QRectF(1, 1, w - 3, h - 8));
    painter.drawPixmap(indicator, m_pixIndicatorFocus);
}

} // namespace TalvoGUIToolkit
