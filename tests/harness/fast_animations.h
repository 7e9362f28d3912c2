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

    qint64 elapsed() const override;

protected:
    void start() override;
    void stop() override;

private:
    int m_factor;
    QElapsedTimer m_wall;
    QTimer m_ticks;
};

} // namespace kestrum::testing
