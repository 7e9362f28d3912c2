#pragma once

#include <atomic>

namespace kestrum::platform {

// How the interface thread and the lowered threads that load in the
// background (pictures) share a core.
//
// On Linux a thread that has the core keeps it until it sleeps or until the
// scheduler's next tick (4 ms at 250 Hz), however low its niceness: a
// lowered thread with a queue of jobs, given the core in the middle of a
// frame, holds it for the rest of that tick while the frame waits.

// Marks the calling thread as the interface thread (the first call wins).
void markInterfaceThread();

// Called between the jobs of a lowered thread: once the lowered threads
// together have held the core for half a millisecond while the interface
// thread has not run and waits for a core, the caller sleeps a moment, so
// that the interface thread has the core now and not at the next tick.
// While the interface thread runs meanwhile (on another core, or between
// the jobs) or sleeps (nothing to draw), nothing waits. Nothing happens
// before the interface thread is marked, or where the thread clocks cannot
// be read.
void giveWayAfterLongTurn();

// The lowered threads' shared account behind giveWayAfterLongTurn, apart
// from the clocks.
class CoreTurn {
public:
    // What the lowered threads may hold the core for, together, while the
    // interface thread does not run.
    static constexpr long kTurnUs = 500;

    // One look between two jobs: the caller ran `ranUs` since its last
    // look, the interface thread has run `interfaceUs` in all; `waiting()`
    // tells (asked only once the turn is over) whether the interface thread
    // is ready to run. True when the caller should give way.
    template <typename Waiting>
    bool look(long ranUs, long interfaceUs, Waiting &&waiting)
    {
        // On a core it shares with a lowered thread that runs, the
        // interface thread's clock stands still.
        if (m_interfaceSeen.exchange(interfaceUs) != interfaceUs) {
            m_held = 0;
            return false;
        }
        if ((m_held += ranUs) < kTurnUs)
            return false;
        if (!waiting()) {
            m_held = 0;
            return false;
        }
        return true;
    }

private:
    std::atomic<long> m_interfaceSeen{-1};
    std::atomic<long> m_held{0};
};

} // namespace kestrum::platform
