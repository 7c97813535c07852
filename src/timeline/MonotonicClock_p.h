#ifndef TALVOGUITOOLKIT_TIMELINE_MONOTONICCLOCK_P_H
#define TALVOGUITOOLKIT_TIMELINE_MONOTONICCLOCK_P_H

// Internal to the library. Exported only so that the library's own tests and benchmarks can pin
// the clock under hidden visibility; hosts do not include this header.

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QtGlobal>

namespace TalvoGUIToolkit {

// Milliseconds of a monotonic clock that started with the process. The time line times its
// gestures with it: a change of the wall clock never gives a negative interval.
TALVOGUITOOLKIT_EXPORT qint64 MonotonicMSecs();

// Tests: freeze the clock at its current reading (later calls answer the same value until
// AdvanceMonotonicClock moves it), or let it run again.
TALVOGUITOOLKIT_EXPORT void PinMonotonicClock(bool pinned);
TALVOGUITOOLKIT_EXPORT void AdvanceMonotonicClock(qint64 msecs);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_MONOTONICCLOCK_P_H
