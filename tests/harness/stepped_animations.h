#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace kestrum::testing {

// The QML animations' clock, moved by hand while this lives: time stands
// still until step() moves it, so a test looks at a transition at a moment
// it chooses (half-way through a slide) rather than whenever the machine
// gets there. Destroying it gives the animations their own clock back.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations();
    ~SteppedAnimations() override;

    // Moves the animations' time on by `ms` milliseconds and updates them.
    void step(qint64 ms);

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override;

private:
    qint64 m_elapsed = 0;
    // Keeps this clock the running one from the start: an animation that
    // begins later counts from this clock's time, not from the wall's.
    QVariantAnimation m_keepRunning;
};

} // namespace kestrum::testing
