/*
 * Holds a direction, an opening and a pixel radius, paints them as a sector and reports them when
 * they change. Mouse and wheel input alter these members directly and end in ReportChange, while a
 * host sets all three at once through OnDrawObservedArea. A drag step builds on the line and the
 * angle offset that the press stored, so moves count only between a left press and its release.
 */
#include "controls/ObservedWidget.h"

#include "Widgets/GuiFunctions.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

namespace TalvoGUIToolkit {

namespace {

constexpr int kSide = 170;
constexpr double kCenter = 85.0;
// The reported value is the radius in pixels divided by this.
constexpr double kRadiusScale = 6.8;
// Dragging therefore reports at most 68 / 6.8 = 10, and with the icon margin the sector reaches 68
// + 12 = 80 of the 85 pixels between centre and edge.
constexpr double kMaxRadius = 68.0;
constexpr int kIconMargin = 12;
constexpr int kMaxOpening = 360;
// A wheel notch of 120 turns the opening by 5 degrees.
constexpr int kWheelDeltaPerDegree = 24;
constexpr int kFrameInset = 2;
constexpr int kFrameRadius = 20;

const char kCameraPicture[] = ":/Merrin/eMap/Images/eMap/CameraDraw.png";

int WrapDirection(int direction)
{
    // The remainder takes the sign of the dividend, hence the second step: -30 stays -30, becomes
    // 330 and remains 330, while 370 becomes 10.
    return (direction % 360 + 360) % 360;
}

} // namespace

CObservedWidget::CObservedWidget(QWidget* parent)
    : CWidget(parent)
    , m_centerPoint(kCenter, kCenter)
{
    setCursor(Qt::OpenHandCursor);
    setFixedSize(kSide, kSide);
    // Points along the positive x axis, so angleTo() from it gives the counter-clockwise degrees
    // that drawPie() also uses.
    m_referenceLine = QLineF(m_centerPoint, QPointF(width(), m_centerPoint.y()));
    setToolTip(tr("Use wheel to change the angle, use mouse to change the direction and radius."));
}

CObservedWidget::~CObservedWidget() = default;

void CObservedWidget::SetColor(QColor color)
{
    m_color = color;
}

void CObservedWidget::SetCenterIcon(bool show)
{
    m_bShowCenterIcon = show;
}

void CObservedWidget::SetShowFrame(bool show)
{
    m_bShowFrame = show;
}

void CObservedWidget::OnDrawObservedArea(int direction, int opening, double value)
{
    // Qt's angles are periodic: 370 and 10 draw the same sector, so report one of them.
    direction = WrapDirection(direction);
    // A full turn either way: Qt's angles are sixteenths of a degree.
    opening = qBound(-kMaxOpening, opening, kMaxOpening);
    const double radius = value * kRadiusScale;
    // Ends the loop when a receiver of the signal hands the same values back.
    if (direction == m_nDirection && opening == m_nOpening && radius == m_dRadius)
        return;
    m_nDirection = direction;
    m_nOpening = opening;
    m_dRadius = radius;
    update();
    // Passes on the caller's value, since dividing the radius again could change its last digits.
    Q_EMIT SignalParamChange(direction, opening, value);
}

void CObservedWidget::ReportChange()
{
    update();
    // Emitted last: a slot may delete the widget.
    Q_EMIT SignalParamChange(m_nDirection, m_nOpening, m_dRadius / kRadiusScale);
}

int CObservedWidget::IconMargin() const
{
    return m_bShowCenterIcon ? kIconMargin : 0;
}

void CObservedWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        m_bDragging = true;
        m_lastLine = QLineF(m_centerPoint, e->localPos());
        // Keeps the sector from jumping to the pointer: with direction 90, a press at 30 degrees
        // stores 60, and moving to 40 degrees gives 100.
        m_nAngleOffset = int(m_nDirection - m_referenceLine.angleTo(m_lastLine));
        update();
    }
    CWidget::mousePressEvent(e);
}

void CObservedWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        setCursor(Qt::OpenHandCursor);
        m_bDragging = false;
    }
    CWidget::mouseReleaseEvent(e);
}

void CObservedWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bDragging) {
        CWidget::mouseMoveEvent(e);
        return;
    }
    // The radius follows the change in the pointer's distance, not the distance itself: moving
    // from 50 to 58 pixels out turns a radius of 30 into 38.
    const QLineF currentLine(m_centerPoint, e->localPos());
    // Outside the widget the radius may still shrink back from its limit, but not grow past it.
    if (rect().contains(e->pos()) || m_dRadius < kMaxRadius)
        m_dRadius = qBound(0.0, m_dRadius + currentLine.length() - m_lastLine.length(), kMaxRadius);
    m_nDirection = WrapDirection(int(m_referenceLine.angleTo(currentLine) + m_nAngleOffset));
    // Stored only after the radius step has used the previous line. Movement beyond a limit is not
    // remembered, so moving back takes effect at once.
    m_lastLine = currentLine;
    ReportChange();
}

void CObservedWidget::wheelEvent(QWheelEvent* e)
{
    // The delta of the dominant axis, as QWheelEvent::delta() gave it.
    const QPoint angle = e->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    // A negative opening set by the host, such as -90, becomes 0 with the first notch, as -90 + 5
    // is still below the bound.
    m_nOpening = qBound(0, m_nOpening + delta / kWheelDeltaPerDegree, kMaxOpening);
    e->accept();
    ReportChange();
}

void CObservedWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int margin = IconMargin();
    // Without the radius test, the icon margin alone would still draw a sector of 12 pixels.
    if (m_nOpening != 0 && qAbs(m_dRadius) > 1e-14) {
        painter.setPen(m_color);
        painter.setBrush(QBrush(m_color, Qt::SolidPattern));
        const double reach = m_dRadius + margin;
        const QRectF sector(m_centerPoint.x() - reach, m_centerPoint.y() - reach, 2 * reach, 2 * reach);
        // A pie of 360 degrees would also draw its straight edges from the centre.
        if (m_nOpening == kMaxOpening)
            painter.drawEllipse(sector);
        else
            painter.drawPie(sector, m_nDirection * 16, m_nOpening * 16);
    }
    if (m_bShowCenterIcon) {
        // Drawn after the sector to lie on top of it; a margin of 12 gives 24 x 24 pixels starting
        // at (73, 73).
        const QRect icon(int(m_centerPoint.x() - margin), int(m_centerPoint.y() - margin), 2 * margin, 2 * margin);
        painter.drawPixmap(icon, QStringCovertPixmap(QString::fromLatin1(kCameraPicture)));
    }
    if (m_bShowFrame) {
        painter.setPen(Qt::gray);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(kFrameInset, kFrameInset, width() - 2 * kFrameInset, height() - 2 * kFrameInset),
                                kFrameRadius, kFrameRadius, Qt::AbsoluteSize);
    }
}

} // namespace TalvoGUIToolkit
