#ifndef TALVOGUITOOLKIT_WIDGETS_UISINGLETON_H
#define TALVOGUITOOLKIT_WIDGETS_UISINGLETON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMutex>

#include <atomic>

namespace TalvoGUIToolkit {

// Base of a process-wide service T: Instance() creates the one T on first use and deletes it at
// process exit. Any T of a host may use it. The library's own services are instantiated once
// inside the library and declared `extern template` in their headers, so the host and the
// library share one object per service.
template <class T>
class CUiSingleton
{
public:
    // The one T of the process; safe against concurrent first calls, one acquire load afterwards.
    static T& Instance();

    CUiSingleton(const CUiSingleton&) {}
    CUiSingleton& operator=(const CUiSingleton&) { return *this; }

protected:
    CUiSingleton() = default;
    virtual ~CUiSingleton() = default;
};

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

#endif // TALVOGUITOOLKIT_WIDGETS_UISINGLETON_H
