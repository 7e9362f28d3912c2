#pragma once

// The sound level of voice input as bars, one per recent level (oldest on
// the left), drawn between the cancel and keep buttons of the prompt's
// listening bar. Bars stand 3 apart, share the width evenly and are
// centred on the middle line; a level fills the height above a 3 high
// floor. While listening a ripple of up to 0.12 travels across the bars
// with `phase` (0 to 1, run over kPhaseMs by the view), even when the levels
// rest. Nothing is drawn when there is no level or no room for the gaps.

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QSizeF>
#include <qqmlintegration.h>

namespace kestrum {

class VoiceWaveform : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> levels READ levels WRITE setLevels NOTIFY levelsChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged)
    // One pass of the ripple across the bars.
    Q_PROPERTY(int phaseMs READ phaseMs CONSTANT)
public:
    static constexpr qreal kGap = 3;
    static constexpr qreal kFloor = 3;
    static constexpr qreal kRipple = 0.06;
    static constexpr int kPhaseMs = 1400;

    explicit VoiceWaveform(QQuickItem *parent = nullptr);

    QList<double> levels() const { return m_levels; }
    void setLevels(const QList<double> &levels);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool listening() const { return m_listening; }
    void setListening(bool listening);
    qreal phase() const { return m_phase; }
    void setPhase(qreal phase);
    int phaseMs() const { return kPhaseMs; }

    // The bars for `levels` in a view of `size`, left to right; none when
    // there is no level or the width leaves no room for them.
    static QList<QRectF> bars(const QList<double> &levels, const QSizeF &size, qreal phase, bool listening);
    // The bars as drawn now.
    Q_INVOKABLE QList<QRectF> shownBars() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void levelsChanged();
    void colorChanged();
    void listeningChanged();
    void phaseChanged();

private:
    QList<double> m_levels;
    QColor m_color;
    bool m_listening = false;
    qreal m_phase = 0;
};

} // namespace kestrum
