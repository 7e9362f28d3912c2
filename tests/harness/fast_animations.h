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

protected:
    void start() override;
    void stop() override;

private:
    int m_factor;
    QElapsedTimer m_wall;
    QTimer m_ticks;
};

// Called by the harness's other animation clocks around their own life.
void suspendAmbientAnimations();
void resumeAmbientAnimations();

} // namespace kestrum::testing
