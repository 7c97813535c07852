#ifndef TALVO_TESTS_SUPPORT_SIGNALFUZZ_H
#define TALVO_TESTS_SUPPORT_SIGNALFUZZ_H

#include <QtCore/QMetaMethod>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <functional>

// A host may delete a widget, or the window it sits in, from any of the widget's signals. For each signal
// the library's classes declare, a fresh widget gets a slot that deletes it (then, in a second pass, its
// window), and seeded setter calls and user input go on until the slot ran or the rounds are used up.
namespace SignalFuzz {

// Builds the widget inside a shown host window (as its child, or as a window of its own).
using Make = std::function<QWidget*(QWidget* host)>;
// One setter call with random values; may be empty.
using Step = std::function<void(QWidget* widget, QRandomGenerator& random)>;
// The object whose signals delete (an object that serves the widget, such as a layout manager); empty: the
// widget itself.
using Emitter = std::function<QObject*(QWidget* widget)>;

// The signals declared by the classes of `meta` below the first Qt class.
QVector<QMetaMethod> LibrarySignals(const QMetaObject* meta);

// "CClass::Signal(args)", the class being the one that declares the signal, without its namespace.
QByteArray SignalName(const QMetaObject* meta, const QMetaMethod& signal);

// Why a slot may delete the widget only with deleteLater() from this signal, or null.
const char* SkipReason(const QByteArray& signalName);

// Every library signal of the widget `make` builds (or of its emitter), twice: deleting the widget (or the
// emitter), then the host window; `rounds` steps each, from `seed`. Fails the current test if what the slot
// deleted is still there.
void DeleteFromEverySignal(const Make& make, const Step& step, quint32 seed, int rounds = 24,
                           const Emitter& emitter = {});

// Deletes its target once, when the signal it listens to arrives.
class Deleter : public QObject
{
    Q_OBJECT

public:
    Deleter(QObject* target, bool later);
    bool Listen(QObject* sender, const QMetaMethod& signal);
    bool Fired() const { return m_bFired; }

public Q_SLOTS:
    void Delete();

private:
    QPointer<QObject> m_pTarget;
    bool m_bLater;
    bool m_bFired = false;
};

} // namespace SignalFuzz

#endif // TALVO_TESTS_SUPPORT_SIGNALFUZZ_H
