/*
 * Drives widgets with random input and supplies extreme numbers to feed them. Choices are drawn
 * from the generator the caller passes in, so a run depends on its seed and on the order of the
 * draws: an added or moved draw changes what follows it. RandomInput picks a point, finds the
 * child under it and sends one kind of input, handing some moves to MovePointer, which moves the
 * real cursor.
 */
#include "FuzzInput.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <climits>

namespace FuzzInput {

namespace {

template<typename T, int N>
T Pick(QRandomGenerator& random, const T (&values)[N])
{
    return values[random.bounded(N)];
}

} // namespace

// The offscreen cursor makes the window system's enter and leave of the windows; the move through the
// window under the point (none outside the windows) makes Qt's crossings between its widgets
// (WA_UnderMouse included), and Qt's own crossings when a widget under the pointer is shown, hidden,
// moved or deleted follow from the cursor's position.
void MovePointer(const QPoint& global)
{
    QCursor::setPos(global);
    QWidget* window = QApplication::topLevelAt(global);
    // A top-level widget without a native window has no handle; then, as outside the windows,
    // pending events are still processed.
    if (QWindow* handle = window ? window->windowHandle() : nullptr)
        QTest::mouseMove(handle, handle->mapFromGlobal(global));
    else
        QCoreApplication::processEvents();
}

// The values just inside a limit catch sums that overflow late: INT_MAX - 3 plus 3 still fits,
// plus 4 does not.
int Hostile(QRandomGenerator& random)
{
    static const int kValues[] = {0, 1, -1, 2, -2, 5, -5, 30, 70, 300, 65535, 65536, 1 << 20,
                                  INT_MAX, INT_MAX - 1, INT_MAX - 3, INT_MIN, INT_MIN + 1, INT_MIN + 3};
    return Pick(random, kValues);
}

unsigned HostileUnsigned(QRandomGenerator& random)
{
    // The cast comes before the + 1u, so the sum is unsigned: 2147483648, the first value that no
    // int can hold.
    static const unsigned kValues[] = {0u, 1u, 2u, 5u, 30u, 300u, 65536u, unsigned(INT_MAX), unsigned(INT_MAX) + 1u,
                                       UINT_MAX, UINT_MAX - 1u, UINT_MAX - 3u};
    return Pick(random, kValues);
}

QVector<quint32> Seeds()
{
    // Only the variable's presence counts; an empty value or 0 selects the single seed too.
    if (qEnvironmentVariableIsSet("TALVO_MEMCHECK"))
        return {1u};
    return {1u, 2u, 3u};
}

void AddWidgetSeedRows(std::initializer_list<const char*> widgets)
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    const QVector<quint32> seeds = Seeds();
    for (const char* widget : widgets) {
        const QString name = QString::fromLatin1(widget);
        for (quint32 seed : seeds)
            QTest::addRow("%s seed %u", qPrintable(name), seed) << name << seed;
    }
}

void RandomInput(QWidget* area, QRandomGenerator& random)
{
    if (!area || !area->isVisible())
        return;
    const QSize size = area->size().boundedTo(QSize(4000, 4000));
    // The upper bound is exclusive: a width of 100 gives x from -20 to 119, and a width of 0 still
    // leaves a valid range.
    const QPoint areaPoint(random.bounded(-20, size.width() + 20), random.bounded(-20, size.height() + 20));
    QWidget* target = area->childAt(areaPoint);
    if (!target)
        target = area;
    const QPoint point = target->mapFrom(area, areaPoint);
    static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                    Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace,
                                    Qt::Key_Delete, Qt::Key_A, Qt::Key_7};
    // Nine draws for eight kinds: 7 and 8 both reach default, so keys come twice as often as any
    // other kind. Each case leaves right after its input, so target is not used once a handler may
    // have deleted it.
    switch (random.bounded(9)) {
    case 0:
        // No release follows; it is a separate case, so presses and releases can come unpaired or
        // land on different widgets.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, point);
        break;
    case 1: {
        if (random.bounded(2)) {
            MovePointer(area->mapToGlobal(areaPoint));
            break;
        }
        QMouseEvent move(QEvent::MouseMove, point, target->mapToGlobal(point), Qt::NoButton,
                         random.bounded(2) ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        break;
    }
    case 2:
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, point);
        break;
    case 3:
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, point);
        break;
    case 4: {
        QWheelEvent wheel(point, target->mapToGlobal(point), QPoint(), QPoint(0, random.bounded(2) ? 120 : -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
        break;
    }
    case 5: {
        QEvent crossing(random.bounded(2) ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(target, &crossing);
        break;
    }
    case 6:
        // Focus moves as a click or a Tab moves it, and leaves as when another window takes it.
        if (random.bounded(2))
            target->setFocus(Qt::MouseFocusReason);
        else if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        break;
    default: {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : area, Pick(random, kKeys));
        break;
    }
    }
}

void ClickSomeButton(QWidget* area, QRandomGenerator& random)
{
    QList<QAbstractButton*> buttons = area->findChildren<QAbstractButton*>();
    // isVisible() is false for a button on a hidden parent too, while disabled buttons stay in the
    // list.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                 [](const QAbstractButton* button) { return !button->isVisible(); }),
                  buttons.end());
    if (!buttons.isEmpty())
        QTest::mouseClick(buttons.at(random.bounded(buttons.size())), Qt::LeftButton);
}

} // namespace FuzzInput
