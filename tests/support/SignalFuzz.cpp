/*
 * Deletes widgets from inside their own signals and keeps feeding them input.
 * DeleteFromEverySignal builds a probe to collect the signal indexes, then calls RunOne for each
 * index, first with the sender as victim and then with the host window. RunOne connects a Deleter
 * to the signal, drives the widget with random steps until the slot has fired, an object is gone
 * or the rounds run out, and checks that the victim died. QPointers track the objects, since any
 * event may destroy them.
 */
#include "SignalFuzz.h"

#include "FuzzInput.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>
#include <memory>

namespace SignalFuzz {

namespace {

// Signals that stay synchronous although Qt goes on with the widget after them, because the order of
// their slots matters; their header comments say to delete with deleteLater() from them, as this mode does.
struct Skip
{
    // Must equal the text SignalName() builds, class without namespace and signature included, or
    // the entry has no effect.
    const char* signal;
    const char* reason;
};
const Skip kSkipList[] = {
    {"CFullScreenWidget::SignalEnterSreenFull(int)",
     "sent from showEvent, and SetFullScreen's show comes before RestoreLayout, SignalExitFullScreen and "
     "SignalScreenChanged"},
    {"CFilterTreeView::SignalResizeChanged()",
     "sent from resizeEvent, whose re-paging task follows it queued; Qt goes on with the view after the event"},
};

// Whether `object` is `owner` or one of its children, at any depth and in any window.
bool OwnedBy(const QObject* owner, const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object == owner)
            return true;
    }
    return false;
}

bool IsQtClass(const QMetaObject* meta)
{
    // Goes by the first letter of the full class name, namespace included, so a library class
    // outside a namespace must not start with Q.
    return meta->className()[0] == 'Q';
}

const QMetaObject* DeclaringClass(const QMetaObject* meta, int methodIndex)
{
    // Method indexes run on from base to derived class. With a methodOffset() of 40, index 35
    // belongs to a superclass, so the walk goes up.
    while (meta->superClass() && methodIndex < meta->methodOffset())
        meta = meta->superClass();
    return meta;
}

QByteArray WithoutNamespace(const char* className)
{
    const QByteArray name(className);
    const int colons = name.lastIndexOf("::");
    return colons < 0 ? name : name.mid(colons + 2);
}

// One fresh widget whose `signal` deletes it (or, with `window`, the host window); input until it is gone.
void RunOne(const Make& make, const Step& step, const Emitter& emitter, int signalIndex, bool window, quint32 seed,
            int rounds)
{
    auto* host = new QWidget;
    const QPointer<QWidget> hostAlive(host);
    auto* layout = new QVBoxLayout(host);
    // Keeps the layout from imposing its minimum size on the host, so the small random sizes below
    // can take effect.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    host->setGeometry(100, 100, 400, 300);
    QWidget* subject = make(host);
    if (subject->parentWidget() == host)
        layout->addWidget(subject);
    const QPointer<QWidget> alive(subject);
    const bool inHost = OwnedBy(host, subject);
    if (window && !inHost) {
        // A window of its own: the first pass deleted it already.
        delete subject;
        delete host;
        return;
    }
    host->show();
    if (!QTest::qWaitForWindowExposed(host))
        QTest::qWarn("host window not exposed");
    QApplication::setActiveWindow(host);

    // The index comes from the probe's sender, so make and emitter must yield the same class on
    // each call.
    QObject* sender = emitter ? emitter(subject) : subject;
    const QPointer<QObject> senderAlive(sender);
    const QMetaMethod signal = sender->metaObject()->method(signalIndex);
    const QByteArray name = SignalName(sender->metaObject(), signal);
    QObject* victim = window ? static_cast<QObject*>(host) : sender;
    // Written before any input, so after a crash the last such line names the signal and the pass.
    if (qEnvironmentVariableIsSet("TALVO_FUZZ_TRACE"))
        fprintf(stderr, "delete %s from %s\n", window ? "window" : "widget", name.constData());
    Deleter deleter(victim, SkipReason(name) != nullptr);
    QVERIFY2(deleter.Listen(sender, signal), name.constData());

    QRandomGenerator random(seed);
    for (int round = 0; round < rounds && alive && hostAlive && senderAlive && !deleter.Fired(); ++round) {
        // With a step, about half the rounds call it; without one, every round is user input.
        if (step && random.bounded(2)) {
            step(subject, random);
        } else {
            // Now and then the user works in another shown window, such as a pop-up the widget opened.
            QWidget* area = host;
            const QWidgetList windows = QApplication::topLevelWidgets();
            if (random.bounded(4) == 0 && !windows.isEmpty()) {
                QWidget* other = windows.at(random.bounded(windows.size()));
                if (other->isVisible())
                    area = other;
            }
            FuzzInput::RandomInput(area, random);
        }
        // The step or input above may already have deleted the widget or the host.
        if (alive && hostAlive && random.bounded(8) == 0) {
            // The host resizes, hides or shows the widget, as layouts and tab pages do.
            switch (random.bounded(3)) {
            case 0:
                subject->resize(random.bounded(1, 500), random.bounded(1, 300));
                break;
            case 1:
                subject->setVisible(!subject->isVisible());
                break;
            default:
                host->resize(random.bounded(1, 600), random.bounded(1, 400));
                break;
            }
        }
        QCoreApplication::processEvents();
    }
    // processEvents() alone does not deliver deleteLater() requests here, so they are sent
    // explicitly before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // A signal that never came within the rounds is not a failure.
    if (deleter.Fired())
        QVERIFY2(window ? !hostAlive : !senderAlive, name.constData());
    // Cleaning up is no deletion from the signal.
    if (senderAlive)
        QObject::disconnect(senderAlive, nullptr, &deleter, nullptr);
    if (alive && !inHost)
        delete alive.data();
    delete hostAlive.data();
}

} // namespace

QVector<QMetaMethod> LibrarySignals(const QMetaObject* meta)
{
    QVector<QMetaMethod> signalList;
    if (IsQtClass(meta))
        return signalList;
    const QMetaObject* first = meta;
    while (first->superClass() && !IsQtClass(first->superClass()))
        first = first->superClass();
    // Skips the methods inherited from the nearest Qt class: if that class has 45, the library's
    // own start at index 45.
    const int begin = first->superClass() ? first->superClass()->methodCount() : 0;
    for (int i = begin; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.access() != QMetaMethod::Private)
            signalList.append(method);
    }
    return signalList;
}

QByteArray SignalName(const QMetaObject* meta, const QMetaMethod& signal)
{
    return WithoutNamespace(DeclaringClass(meta, signal.methodIndex())->className()) + "::" + signal.methodSignature();
}

const char* SkipReason(const QByteArray& signalName)
{
    for (const Skip& skip : kSkipList) {
        if (signalName == skip.signal)
            return skip.reason;
    }
    return nullptr;
}

void DeleteFromEverySignal(const Make& make, const Step& step, quint32 seed, int rounds, const Emitter& emitter)
{
    // The signal list of the class the row builds.
    QVector<int> indexes;
    {
        QWidget probeHost;
        QWidget* probe = make(&probeHost);
        const QObject* sender = emitter ? emitter(probe) : probe;
        for (const QMetaMethod& signal : LibrarySignals(sender->metaObject()))
            indexes.append(signal.methodIndex());
        // A probe inside probeHost is deleted along with it; one in a window of its own has to be
        // deleted here.
        if (!OwnedBy(&probeHost, probe))
            delete probe;
    }
    for (const bool window : {false, true}) {
        for (int index : indexes) {
            // Both passes give a signal the same seed: with seed 100, index 52 runs with 152
            // twice.
            RunOne(make, step, emitter, index, window, seed + quint32(index), rounds);
            // A failed QVERIFY2 only returns from RunOne, so the loop has to stop itself.
            if (QTest::currentTestFailed())
                return;
        }
    }
}

Deleter::Deleter(QObject* target, bool later)
    : m_pTarget(target)
    , m_bLater(later)
{
}

bool Deleter::Listen(QObject* sender, const QMetaMethod& signal)
{
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("Delete()"));
    // A direct connection runs Delete() inside the emission, while the sender's code is still on
    // the stack.
    return QObject::connect(sender, signal, this, slot, Qt::DirectConnection);
}

void Deleter::Delete()
{
    if (m_bFired || !m_pTarget)
        return;
    // Set before the deletion, because a dying target may emit the signal again and re-enter this
    // slot.
    m_bFired = true;
    if (m_bLater)
        m_pTarget->deleteLater();
    else
        delete m_pTarget.data();
}

} // namespace SignalFuzz
