/*
 * Works out the dots' scales and opacities from one stored phase. Both lists are computed anew on
 * each read, so a phase change is all that moves them.
 */
#include "pages/agent_answer/three_dot_pulse.h"

#include <QEasingCurve>

#include <algorithm>

namespace kestrum::agentview {

namespace {

constexpr qreal kStep = 0.2; // between the starts of two dots' parts
constexpr qreal kPart = 0.5; // of the cycle, each dot's

// Where dot `dot` stands in its own part, 0 to 1 (0 before, 1 after it).
qreal progressOf(int dot, qreal phase)
{
    // Dot 1 at phase 0.45 gives (0.45 - 0.2) / 0.5 = 0.5, its peak; at 0.1 the quotient is -0.2
    // and the clamp keeps it at rest.
    return std::clamp((phase - kStep * dot) / kPart, 0.0, 1.0);
}

} // namespace

void ThreeDotPulse::setPhase(qreal phase)
{
    phase = std::clamp(phase, 0.0, 1.0);
    // qFuzzyCompare works relative to size and is no use near 0, hence the 1 added to both sides.
    if (qFuzzyCompare(1 + phase, 1 + m_phase))
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

QList<qreal> ThreeDotPulse::scales() const
{
    QList<qreal> out;
    for (int dot = 0; dot < kDots; ++dot)
        out.append(scaleAt(dot, m_phase));
    return out;
}

QList<qreal> ThreeDotPulse::opacities() const
{
    QList<qreal> out;
    for (int dot = 0; dot < kDots; ++dot)
        out.append(opacityAt(dot, m_phase));
    return out;
}

qreal ThreeDotPulse::scaleAt(int dot, qreal phase)
{
    static const QEasingCurve out(QEasingCurve::OutQuad);
    static const QEasingCurve in(QEasingCurve::InQuad);
    const qreal t = progressOf(dot, phase);
    const qreal rise = kPeakScale - kRestScale;
    // At t = 0.25 OutQuad gives 0.75, so the scale is 1.3; at 0.5 both branches would give the
    // peak.
    if (t < 0.5)
        return kRestScale + rise * out.valueForProgress(t * 2);
    return kPeakScale - rise * in.valueForProgress(t * 2 - 1);
}

qreal ThreeDotPulse::opacityAt(int dot, qreal phase)
{
    const qreal t = progressOf(dot, phase);
    const qreal rise = kPeakOpacity - kRestOpacity;
    return t < 0.5 ? kRestOpacity + rise * t * 2 : kPeakOpacity - rise * (t * 2 - 1);
}

} // namespace kestrum::agentview
