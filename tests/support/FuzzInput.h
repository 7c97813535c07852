#ifndef TALVO_TESTS_SUPPORT_FUZZINPUT_H
#define TALVO_TESTS_SUPPORT_FUZZINPUT_H

#include <QtCore/QCoreApplication>
#include <QtCore/QRandomGenerator>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <climits>
#include <initializer_list>

// Seeded hostile values and random input for the widget fuzz tests.
namespace FuzzInput {

// Zero, the signs, the limits and a few sizes and slider ends.
inline int Hostile(QRandomGenerator& random)
{
    static const int values[] = {0, -1, 1, -5, 30, 70, 300, 65535, 65536, 1 << 20, INT_MAX, INT_MIN};
    return values[random.bounded(int(sizeof(values) / sizeof(values[0])))];
}

// The columns "widget" and "seed", and a row "<widget> seed <n>" for each widget and each of three seeds.
inline void AddWidgetSeedRows(std::initializer_list<const char*> widgets)
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<quint32>("seed");
    for (const char* widget : widgets) {
        for (quint32 seed : {1u, 2u, 3u})
            QTest::addRow("%s seed %u", widget, seed) << QString::fromLatin1(widget) << seed;
    }
}

// A press, a move with the button held, a release, an enter or leave, a focus-out or a key, at a
// point in or around a shown widget.
inline void RandomInput(QWidget* widget, QRandomGenerator& random)
{
    if (!widget || !widget->isVisible())
        return;
    const QPoint point(random.bounded(-20, widget->width() + 20), random.bounded(-20, widget->height() + 20));
    switch (random.bounded(6)) {
    case 0:
        QTest::mousePress(widget, Qt::LeftButton, {}, point);
        break;
    case 1: {
        QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget, &move);
        break;
    }
    case 2:
        QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
        break;
    case 3: {
        QEvent hover(random.bounded(2) ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(widget, &hover);
        break;
    }
    case 4: {
        QFocusEvent focus(QEvent::FocusOut);
        QCoreApplication::sendEvent(widget, &focus);
        break;
    }
    default:
        QTest::keyClick(widget, random.bounded(2) ? Qt::Key_Escape : Qt::Key_Return);
        break;
    }
}

} // namespace FuzzInput

#endif // TALVO_TESTS_SUPPORT_FUZZINPUT_H
