#pragma once

// Releases an answer's text to the screen in growing prefixes on a periodic
// timer of the container's clock, taking larger steps when much text waits:
// each tick shows about a fortieth of what is waiting, at least two units.
// The screen feeds it the whole text received so far and shows
// revealedText() while the answer streams; the answer completes only once
// the reveal has caught up (whenCaughtUp).
//
// Lengths count UTF-16 units, but a step never ends inside a character: a
// surrogate pair, a base with its combining marks, an emoji with its
// modifiers and joined parts, and a flag's pair stay whole (the step grows
// to the end of such a cluster).

#include "core/clock.h"

#include <QString>

#include <functional>
#include <memory>

namespace kestrum::chat {

class StreamRevealBuffer {
public:
    // The desktop screen ticks every 32 ms, the handheld one every 48 ms.
    static constexpr int kDesktopTickMs = 32;
    static constexpr int kHandheldTickMs = 48;
    static constexpr int kMinStep = 2;
    static constexpr int kStepDivisor = 40;

    StreamRevealBuffer(core::Clock &clock, std::function<void()> onUpdate, int tickMs = kDesktopTickMs,
                       int minStep = kMinStep, int stepDivisor = kStepDivisor);
    ~StreamRevealBuffer();
    StreamRevealBuffer(const StreamRevealBuffer &) = delete;
    StreamRevealBuffer &operator=(const StreamRevealBuffer &) = delete;

    // Sets the whole text so far. A longer text starts (or continues) the
    // reveal, with one step at once when nothing was shown yet; a text that
    // is not longer than what is shown is shown at once, without onUpdate.
    void feed(const QString &text);
    // Runs `callback` at once when caught up, else when the reveal catches
    // up; only the latest waiting callback runs.
    void whenCaughtUp(std::function<void()> callback);
    // Stops the timer and drops the waiting callback without running it.
    void dispose();

    const QString &revealedText() const { return m_revealed; }
    const QString &targetText() const { return m_target; }
    bool isCaughtUp() const { return m_revealed.size() >= m_target.size(); }
    bool isRevealing() const { return m_timer && m_timer->isActive(); }

    // The length of one step for `waiting` units (before cluster widening).
    static qsizetype stepFor(qsizetype waiting, int minStep = kMinStep, int stepDivisor = kStepDivisor);
    // The first cut at or after `cut` that ends no character of `text`.
    static qsizetype clusterEnd(const QString &text, qsizetype cut);

private:
    void step();
    void stop();

    core::Clock &m_clock;
    std::function<void()> m_onUpdate;
    int m_tickMs;
    int m_minStep;
    int m_stepDivisor;
    QString m_target;
    QString m_revealed;
    bool m_revealedInTarget = true; // m_revealed is known to start m_target
    std::unique_ptr<core::ClockTimer> m_timer;
    std::function<void()> m_pending;
    bool m_disposed = false;
};

} // namespace kestrum::chat
