#pragma once

namespace kestrum::testing {

// Runs the event loop until it has nothing left to do at once: posted
// events and queued calls (and those they post in turn), deferred deletes
// and timers already due. No time passes: what needs time (an answer, a
// timer) is waited for on its condition (QTRY_*, the stand-in's request
// log) or moved along on the fake clock. Gives up after 100 busy rounds
// (a window that keeps animating).
void drainEvents();

} // namespace kestrum::testing
