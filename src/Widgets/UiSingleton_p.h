#ifndef TALVOGUITOOLKIT_WIDGETS_UISINGLETON_P_H
#define TALVOGUITOOLKIT_WIDGETS_UISINGLETON_P_H

#include "Widgets/UiSingleton.h"

#include <QtCore/QMutex>

#include <atomic>

namespace TalvoGUIToolkit {

template <class T>
T& CUiSingleton<T>::Instance()
{
    // Owns the object and deletes it through its virtual destructor at process exit.
    struct Owner
    {
        std::atomic<T*> pointer{nullptr};
        ~Owner() { delete pointer.load(std::memory_order_acquire); }
    };
    static Owner s_instance;
    static QMutex m_mutex;

    T* instance = s_instance.pointer.load(std::memory_order_acquire);
    if (instance)
        return *instance;

    QMutexLocker locker(&m_mutex);
    instance = s_instance.pointer.load(std::memory_order_relaxed);
    if (!instance) {
        instance = new T;
        s_instance.pointer.store(instance, std::memory_order_release);
    }
    return *instance;
}

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_UISINGLETON_P_H
