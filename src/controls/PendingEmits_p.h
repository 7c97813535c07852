#ifndef TALVOGUITOOLKIT_CONTROLS_PENDINGEMITS_P_H
#define TALVOGUITOOLKIT_CONTROLS_PENDINGEMITS_P_H

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <functional>
#include <utility>

namespace TalvoGUIToolkit {

// Signals a widget raises while Qt's own code is still running with it (a key press that changes
// the text, a focus change, a setter such as setText) wait until Qt is done: a slot may delete the
// widget. Internal to the library.
class CPendingEmits
{
public:
    // What becomes of a signal raised outside an event of the owner.
    enum class Outside {
        EmitAtOnce, // the owner's Qt setters emit last
        Queue,      // a Qt setter that raised it goes on with the owner (text edits)
    };

    explicit CPendingEmits(QObject* owner, Outside outside = Outside::EmitAtOnce)
        : m_pOwner(owner)
        , m_eOutside(outside)
    {
    }

    // Runs `handle` (the base class's handling of `event`, or, without an event, a Qt setter that
    // the library calls), then the signals held meanwhile, each while the owner still exists. An
    // event whose handling deleted the owner ends accepted, so that Qt does not carry it on to the
    // parent of a freed widget.
    template<typename Handle>
    bool Run(QEvent* event, Handle handle)
    {
        const QPointer<QObject> guard(m_pOwner);
        ++m_nDepth;
        const bool handled = handle();
        if (!guard)
            return Gone(event);
        if (--m_nDepth > 0 || m_emits.isEmpty())
            return handled;
        // This object goes with its owner: the held signals are taken out first.
        const QVector<std::function<void()>> emits = std::exchange(m_emits, {});
        for (const std::function<void()>& emitSignal : emits) {
            if (!guard)
                break;
            emitSignal();
        }
        return guard ? handled : Gone(event);
    }

    // Runs `handle` with every signal raised meanwhile queued: Qt's focus code goes on with the
    // owner after the event (clearFocus(), a window that hides). Whether the owner still exists.
    template<typename Handle>
    bool RunQueued(Handle handle)
    {
        const QPointer<QObject> guard(m_pOwner);
        ++m_nQueuing;
        handle();
        if (!guard)
            return false;
        --m_nQueuing;
        return true;
    }

    // Emits at once outside an event (or queued, as the owner chose), held until the event has
    // been handled inside one, queued inside RunQueued.
    void Emit(std::function<void()> emitSignal)
    {
        if (m_nQueuing > 0 || (m_nDepth == 0 && m_eOutside == Outside::Queue))
            Queue(std::move(emitSignal));
        else if (m_nDepth > 0)
            m_emits.append(std::move(emitSignal));
        else
            emitSignal();
    }

    // Emits once control is back in the event loop, unless the owner has gone by then.
    void Queue(std::function<void()> emitSignal)
    {
        QMetaObject::invokeMethod(m_pOwner, std::move(emitSignal), Qt::QueuedConnection);
    }

private:
    static bool Gone(QEvent* event)
    {
        if (event)
            event->accept();
        return true;
    }

    QObject* const m_pOwner;
    const Outside m_eOutside;
    int m_nDepth = 0;
    int m_nQueuing = 0;
    QVector<std::function<void()>> m_emits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PENDINGEMITS_P_H
