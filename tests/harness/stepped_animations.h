#pragma once

#include <QAnimationDriver>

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
};

} // namespace kestrum::testing
