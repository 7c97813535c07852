#ifndef TALVO_TESTS_SUPPORT_POPUPINPUT_H
#define TALVO_TESTS_SUPPORT_POPUPINPUT_H

#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// Keys and clicks as the window system delivers them. While a pop-up window is open Qt hands it
// every key and mouse event, wherever the pointer is: these go through a window, as a user's do,
// so that the pop-up's routing takes part.
namespace PopupInput {

// The open pop-up's window, else the window of the focus widget, else the active window.
inline QWindow* KeyWindow()
{
    QWidget* widget = QApplication::activePopupWidget();
    if (!widget && QApplication::focusWidget())
        widget = QApplication::focusWidget()->window();
    if (!widget)
        widget = QApplication::activeWindow();
    return widget ? widget->window()->windowHandle() : nullptr;
}

// A press and a release, each to the window that takes keys at that moment: the press may close
// or delete the pop-up. Keys outside printable Latin-1 go without text (QTest finds none for some,
// such as Select).
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const bool printable = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
        QWindow* window = KeyWindow();
        if (!window)
            return;
        if (printable)
            QTest::keyEvent(action, window, key, modifiers);
        else
            QTest::sendKeyEvent(action, window, key, QString(), modifiers);
    }
}

inline void Type(const QString& text)
{
    for (const QChar c : text) {
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
            if (QWindow* window = KeyWindow())
                QTest::keyEvent(action, window, c.toLatin1());
        }
    }
}

// The top-level window at the point, else the open pop-up's window (which gets the event anyway).
inline QWindow* MouseWindow(const QPoint& global)
{
    QWidget* widget = QApplication::topLevelAt(global);
    if (!widget)
        widget = QApplication::activePopupWidget();
    return widget ? widget->windowHandle() : nullptr;
}

inline void Press(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
{
    if (QWindow* window = MouseWindow(global))
        QTest::mousePress(window, button, Qt::NoModifier, window->mapFromGlobal(global));
}

inline void Release(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
{
    if (QWindow* window = MouseWindow(global))
        QTest::mouseRelease(window, button, Qt::NoModifier, window->mapFromGlobal(global));
}

inline void Click(const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
{
    Press(global, button);
    Release(global, button);
}

// A click at a point of the widget.
inline void Click(const QWidget* widget, const QPoint& pos)
{
    Click(widget->mapToGlobal(pos));
}

} // namespace PopupInput

#endif // TALVO_TESTS_SUPPORT_POPUPINPUT_H
