#ifndef TALVOGUITOOLKIT_CONTROLS_PENDINGEMITS_P_H
#define TALVOGUITOOLKIT_CONTROLS_PENDINGEMITS_P_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <functional>
#include <utility>

namespace TalvoGUIToolkit {

// Signals a widget raises while Qt's own handler of an event is still running (a key press that
// changes the text, and Qt's line edit goes on with itself afterwards) are held until that event
// has been handled: a slot may delete the widget. Internal to the library.
class CPendingEmits
{
public:
    // Runs `handle` (the base class's handling of one event), then the signals held meanwhile,
    // each while `owner` still exists.
    template<typename Handle>
    bool Run(QObject* owner, Handle handle)
    {
        const QPointer<QObject> guard(owner);
        ++m_nDepth;
        const bool handled = handle();
        if (!guard)
            return true;
        if (--m_nDepth > 0 || m_emits.isEmpty())
            return handled;
        // This object goes with its owner: the held signals are taken out first.
        const QVector<std::function<void()>> emits = std::exchange(m_emits, {});
        for (const std::function<void()>& emitSignal : emits) {
            if (!guard)
                break;
            emitSignal();
        }
        return guard ? handled : true;
    }

    // Emits at once outside an event, else once the event has been handled.
    void Emit(std::function<void()> emitSignal)
    {
        if (m_nDepth > 0)
            m_emits.append(std::move(emitSignal));
        else
            emitSignal();
    }

private:
    int m_nDepth = 0;
    QVector<std::function<void()>> m_emits;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_PENDINGEMITS_P_H
