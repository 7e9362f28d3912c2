#pragma once

// The pulse of the three dots shown while the agent works: one phase runs
// from 0 to 1 over the cycle and starts again, and each dot takes its scale
// and opacity from it. Dot i moves over the part of the cycle from 0.2 i to
// 0.5 + 0.2 i: in the first half of its part it grows from 1.0 to 1.4
// (easing out) and lights from 0.35 to 1.0, in the second half it goes back
// (easing in, the opacity evenly); outside its part it rests at 1.0 and
// 0.35. So every dot rests at the start of a cycle and in its last tenth.

#include <QList>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum::agentview {

class ThreeDotPulse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Where the cycle stands, 0 to 1; the view's one animation moves it.
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged)
    // The three dots' scales and opacities at that phase.
    Q_PROPERTY(QList<qreal> scales READ scales NOTIFY phaseChanged)
    Q_PROPERTY(QList<qreal> opacities READ opacities NOTIFY phaseChanged)
public:
    static constexpr int kDots = 3;
    static constexpr qreal kRestScale = 1.0;
    static constexpr qreal kPeakScale = 1.4;
    static constexpr qreal kRestOpacity = 0.35;
    static constexpr qreal kPeakOpacity = 1.0;

    using QObject::QObject;

    qreal phase() const { return m_phase; }
    void setPhase(qreal phase);
    QList<qreal> scales() const;
    QList<qreal> opacities() const;

    static qreal scaleAt(int dot, qreal phase);
    static qreal opacityAt(int dot, qreal phase);

Q_SIGNALS:
    void phaseChanged();

private:
    qreal m_phase = 0;
};

} // namespace kestrum::agentview
