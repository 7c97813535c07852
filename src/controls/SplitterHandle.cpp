/*
 * Draws a splitter handle as a flat bar and reports what the pointer does to it. event() records
 * enter and leave in m_eState, and PaintHandle reads that state to choose between the normal and
 * the hover look. Press and release are signalled before Qt handles them, a movement after it has
 * been applied. A drag moves the handle at once when resizing is opaque; otherwise it only moves
 * the splitter's band, and Qt's release handling makes the real move.
 */
#include "controls/SplitterHandle.h"

#include <QtCore/QPointer>

#include "controls/QtPrivateData_p.h"
#include "controls/Splitter.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/private/qsplitter_p.h>

namespace TalvoGUIToolkit {

namespace {
constexpr int kThinWidth = 1;
// PaintHandle compares against this too, so changing it also changes which handles of a horizontal
// splitter are painted.
constexpr int kWideWidth = 6;
constexpr int kNoWidth = 0;
// The normal-state line of a vertical splitter's handle runs this far below its top.
constexpr int kTopLineY = 3;
} // namespace

CSplitterHandle::CSplitterHandle(Qt::Orientation orientation, CSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
}

CSplitterHandle::~CSplitterHandle() = default;

TALVO_QT_PRIVATE_DATA_ACCESS QSplitterHandlePrivate* CSplitterHandle::d_func()
{
    return static_cast<QSplitterHandlePrivate*>(d_ptr.data());
}

TALVO_QT_PRIVATE_DATA_ACCESS const QSplitterHandlePrivate* CSplitterHandle::d_func() const
{
    return static_cast<const QSplitterHandlePrivate*>(d_ptr.data());
}

void CSplitterHandle::MoveSplitterManually(int pos)
{
    moveSplitter(pos);
}

void CSplitterHandle::SetHandleNormalColors(const QColor& color)
{
    m_colorNormal = color;
}

void CSplitterHandle::SetHandleLineColor(const QColor& color)
{
    m_colorLine = color;
}

void CSplitterHandle::SetHandleHoverColor(const QColor& color)
{
    m_colorHover = color;
}

void CSplitterHandle::SetShortLineColor(const QColor& color)
{
    m_colorShortLine = color;
}

void CSplitterHandle::SetShortLineLength(int length)
{
    m_nVerShortLineLength = length;
}

void CSplitterHandle::SetHandleLineDirect(HandleLineDirect direct)
{
    m_eLineDirect = direct;
}

CSplitterHandle::HandleLineDirect CSplitterHandle::GetHandleLineDirection() const
{
    return m_eLineDirect;
}

CSplitterHandle::State CSplitterHandle::GetHandleState() const
{
    return m_eState;
}

int CSplitterHandle::GetPrefferedHandleWidth(HandleWidthType type)
{
    switch (type) {
    case HandleWidthThin:
        return kThinWidth;
    case HandleWidthWide:
        return kWideWidth;
    case HandleWidthNone:
        return kNoWidth;
    }
    return -1;
}

bool CSplitterHandle::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave: {
        const bool enter = event->type() == QEvent::Enter;
        // Set before the signals, so a slot that asks GetHandleState gets the new state.
        m_eState = enter ? StateHover : StateNormal;
        update();
        // A slot may delete the handle.
        const QPointer<CSplitterHandle> guard(this);
        if (enter)
            Q_EMIT SignalSplitterHandleEntered();
        else
            Q_EMIT SignalSplitterHandleLeaved();
        // The base handler below would run on a deleted object.
        if (!guard)
            return true;
        break;
    }
    case QEvent::Paint:
        // The event ends here, so Qt's style-drawn handle never appears, even when PaintHandle
        // draws nothing.
        PaintHandle();
        return true;
    default:
        break;
    }
    return QSplitterHandle::event(event);
}

void CSplitterHandle::mousePressEvent(QMouseEvent* event)
{
    const QPointer<CSplitterHandle> guard(this);
    Q_EMIT SignalSplitterHandlePressed();
    if (guard)
        QSplitterHandle::mousePressEvent(event);
}

void CSplitterHandle::mouseReleaseEvent(QMouseEvent* event)
{
    // The slot runs before the base handler, so in a non-opaque drag it still sees the panes at
    // their old sizes.
    const QPointer<CSplitterHandle> guard(this);
    Q_EMIT SignalSplitterHandleReleased();
    if (guard)
        QSplitterHandle::mouseReleaseEvent(event);
}

TALVO_QT_PRIVATE_DATA_ACCESS void CSplitterHandle::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is always NoButton; buttons() tells which ones are held.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    QSplitter* owner = splitter();
    const QPoint cursor = owner->mapFromGlobal(QCursor::pos());
    // mouseOffset is where inside the handle the press fell, stored by Qt's press handler. With
    // the cursor at 130 and an offset of 2, the handle's edge belongs at 128.
    const int pos = (orientation() == Qt::Horizontal ? cursor.x() : cursor.y()) - d_func()->mouseOffset;
    if (opaqueResize()) {
        moveSplitter(pos);
    } else if (auto* customSplitter = qobject_cast<CSplitter*>(owner)) {
        // Fitted to the panes' limits, so the band marks a place the handle can really take, while
        // the signal below carries the unfitted pos.
        customSplitter->setRubberBand(closestLegalPosition(pos));
    }
    Q_EMIT SignalSplitterHandleMoved(pos);
}

void CSplitterHandle::PaintHandle()
{
    const int w = width();
    const int h = height();
    if (orientation() == Qt::Horizontal && w != kWideWidth)
        return;

    QPainter painter(this);
    if (m_eState == StateNormal) {
        painter.fillRect(rect(), m_colorNormal);
        painter.setPen(m_colorLine);
        if (orientation() == Qt::Horizontal) {
            // The width is 6 here, so the line is in column 1 or column 5.
            const int x = m_eLineDirect == LineLeftBottom ? 1 : w - 1;
            painter.drawLine(x, 0, x, h);
        } else {
            const int y = m_eLineDirect == LineRightTop ? kTopLineY : h - 1;
            painter.drawLine(0, y, w, y);
        }
        return;
    }

    painter.fillRect(rect(), m_colorHover);
    const QSize grip = orientation() == Qt::Horizontal ? QSize(m_nVerShortLineWidth, m_nVerShortLineLength)
                                                       : QSize(m_nHorShortLineLength, m_nHorShortLineWidth);
    // Painted over the hover fill, as the default grip colour is translucent. In a bar 6 wide and
    // 200 high, the 2 by 50 grip starts at (2, 75).
    painter.fillRect(QRect(QPoint(w / 2 - grip.width() / 2, h / 2 - grip.height() / 2), grip), m_colorShortLine);
}

} // namespace TalvoGUIToolkit
