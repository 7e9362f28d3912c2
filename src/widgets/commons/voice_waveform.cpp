/*
 * Turns sound levels into bar rectangles and paints them. The setters store a changed value,
 * signal it and ask for a repaint; paint() then gets its geometry from bars() through shownBars(),
 * so both give the same bars.
 */
#include "widgets/commons/voice_waveform.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrum {

VoiceWaveform::VoiceWaveform(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VoiceWaveform::setLevels(const QList<double> &levels)
{
    if (levels == m_levels)
        return;
    m_levels = levels;
    Q_EMIT levelsChanged();
    update();
}

void VoiceWaveform::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void VoiceWaveform::setListening(bool listening)
{
    if (listening == m_listening)
        return;
    m_listening = listening;
    Q_EMIT listeningChanged();
    update();
}

void VoiceWaveform::setPhase(qreal phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
    // Every step of the phase is drawn anew, the levels changed or not.
    update();
}

QList<QRectF> VoiceWaveform::bars(const QList<double> &levels, const QSizeF &size, qreal phase, bool listening)
{
    QList<QRectF> shown;
    const qsizetype n = levels.size();
    if (n == 0)
        return shown;
    // Five levels in a width of 112 leave 112 - 12 = 100, so each bar is 20 wide.
    const qreal barWidth = (size.width() - kGap * qreal(n - 1)) / qreal(n);
    if (barWidth <= 0)
        return shown;
    shown.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        qreal value = levels.at(i);
        // The sine plus 1 runs from 0 to 2, so the ripple only ever raises a bar. Phases 0 and 1
        // give the same picture, which lets the run repeat without a jump.
        if (listening)
            value += (std::sin(2 * std::numbers::pi * (qreal(i) / qreal(n) + phase)) + 1) * kRipple;
        // Clamping after the ripple keeps a loud bar inside the view. At height 23, a value of 0.5
        // gives 0.5 * 20 + 3 = 13, starting at y = 5.
        value = std::clamp(value, 0.0, 1.0);
        const qreal height = value * (size.height() - kFloor) + kFloor;
        shown.append(QRectF(qreal(i) * (barWidth + kGap), (size.height() - height) / 2, barWidth, height));
    }
    return shown;
}

QList<QRectF> VoiceWaveform::shownBars() const
{
    return bars(m_levels, size(), m_phase, m_listening);
}

void VoiceWaveform::paint(QPainter *painter)
{
    const QList<QRectF> shown = shownBars();
    if (shown.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    for (const QRectF &bar : shown) {
        const qreal radius = bar.width() / 2;
        painter->drawRoundedRect(bar, radius, radius);
    }
}

} // namespace kestrum
