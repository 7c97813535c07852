/*
 * Reads timer plus offset while running and a stored value while pinned, from one state shared by
 * the whole process.
 */
#include "timeline/MonotonicClock_p.h"

#include <QtCore/QElapsedTimer>

namespace TalvoGUIToolkit {

namespace {

struct ClockState
{
    ClockState() { timer.start(); }
    QElapsedTimer timer;
    bool bPinned = false;
    qint64 llPinned = 0;
    // The clock never reads 0: callers use 0 for "no time yet".
    qint64 llOffset = 1;
};

ClockState& State()
{
    static ClockState state;
    return state;
}

} // namespace

qint64 MonotonicMSecs()
{
    ClockState& state = State();
    return state.bPinned ? state.llPinned : state.timer.elapsed() + state.llOffset;
}

void PinMonotonicClock(bool pinned)
{
    ClockState& state = State();
    if (pinned == state.bPinned)
        return;
    // Either switch keeps the reading: pinned at 5000 and released with the timer at 7000, the
    // offset becomes -2000.
    if (pinned)
        state.llPinned = MonotonicMSecs();
    else
        state.llOffset = state.llPinned - state.timer.elapsed();
    // Set last, since MonotonicMSecs above must still read the running clock.
    state.bPinned = pinned;
}

void AdvanceMonotonicClock(qint64 msecs)
{
    ClockState& state = State();
    if (state.bPinned)
        state.llPinned += msecs;
    else
        state.llOffset += msecs;
}

} // namespace TalvoGUIToolkit
