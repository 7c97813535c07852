#ifndef TALVO_TESTS_SUPPORT_INPUTGESTURES_H
#define TALVO_TESTS_SUPPORT_INPUTGESTURES_H

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>

// Input QTest does not build: wheel notches and mouse moves with a button held down.
namespace InputGestures {

// One wheel event of a vertical angle delta (120 is one notch away from the user).
inline void Wheel(QWidget* widget, const QPoint& pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(widget->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// A move to pos with the buttons held, as during a drag.
inline void MoveHeld(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace InputGestures

#endif // TALVO_TESTS_SUPPORT_INPUTGESTURES_H
