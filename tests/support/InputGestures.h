#ifndef TALVO_TESTS_SUPPORT_INPUTGESTURES_H
#define TALVO_TESTS_SUPPORT_INPUTGESTURES_H

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

// Input QTest does not build: wheel notches, mouse moves with a button held down, and a whole
// double click.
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

// A double click as widgets receive it: press, release, double click, release. QTest sends only
// the third.
inline void DoubleClick(QWidget* widget, const QPoint& pos)
{
    const QPointer<QWidget> guard(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    if (guard)
        QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    if (guard)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

} // namespace InputGestures

#endif // TALVO_TESTS_SUPPORT_INPUTGESTURES_H
