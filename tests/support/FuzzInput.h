#ifndef TALVO_TESTS_SUPPORT_FUZZINPUT_H
#define TALVO_TESTS_SUPPORT_FUZZINPUT_H

#include <QtCore/QRandomGenerator>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <initializer_list>

// Seeded hostile values and random user input for the widget fuzz tests.
namespace FuzzInput {

// Zero, the signs, the limits and the limits a few steps in, and a few sizes: what a host may pass.
int Hostile(QRandomGenerator& random);
unsigned HostileUnsigned(QRandomGenerator& random);

// The seeds every fuzz row runs with: three, or one under valgrind (TALVO_MEMCHECK set), where each
// step costs fifty times as much.
QVector<quint32> Seeds();

// The columns "widget" and "seed", and a row "<widget> seed <n>" for each widget and each seed.
void AddWidgetSeedRows(std::initializer_list<const char*> widgets);

// One press, move, release, double click, wheel notch, crossing, focus change or key, as a user makes
// it: the mouse at a point in or around `area` reaches the child under that point, keys go to the focus
// widget. Now and then the real pointer moves there, so that Qt makes the crossings of the widgets and
// windows it leaves and enters.
void RandomInput(QWidget* area, QRandomGenerator& random);

// The real pointer moves to `global`, as the user moves it: Qt sends the crossings of the widgets and
// windows it leaves and enters.
void MovePointer(const QPoint& global);

// A whole left click on one of the visible buttons inside `area`, if it has any.
void ClickSomeButton(QWidget* area, QRandomGenerator& random);

} // namespace FuzzInput

#endif // TALVO_TESTS_SUPPORT_FUZZINPUT_H
