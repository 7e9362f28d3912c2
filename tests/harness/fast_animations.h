#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

namespace kestrum::testing {

// The QML animations' clock running `factor` times as fast as the wall's
// while this lives, so that a test which waits for transitions and
// entrances to end (and looks only at where they end) waits less. Timers
// and the fake clock are not touched. Destroying it gives the animations
// their own clock back.
class FastAnimations : public QAnimationDriver {
public:
    explicit FastAnimations(int factor = 8);
    ~FastAnimations() override;

    // The clock every test runs on unless it sets one of its own: made
    // `ambient`, this one steps aside while another animation clock of the
    // harness lives (only one can be installed at a time) and takes over
    // again when that one goes.
    void makeAmbient();

    qint64 elapsed() const override;

    // How often the clock has moved the animations since it was made: it
    // moves only while an animation runs, and in the program each move
    // draws a frame.
    qint64 ticks() const { return m_ticksRun; }

protected:
    void start() override;
    void stop() override;

private:
    int m_factor;
    QElapsedTimer m_wall;
    QTimer m_ticks;
    qint64 m_ticksRun = 0;
};

// How often the ambient clock has moved the animations (0 without one).
qint64 ambientAnimationTicks();

// Called by the harness's other animation clocks around their own life.
void suspendAmbientAnimations();
void resumeAmbientAnimations();

} // namespace kestrum::testing
