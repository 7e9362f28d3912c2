#pragma once

#include <QList>
#include <QObject>
#include <QRectF>
#include <qqmlintegration.h>

namespace kestrum {

namespace core {
class Clock;
}

// Where a bottom sheet stands and what a drag on it does. The sheet is as
// tall as its content, at most `maximumFraction` of the window and never
// taller than the room above the on-screen keyboard, and it rests on the
// keyboard's top edge (the window's bottom while there is none). A drag
// down moves it by `offset`; let go further than a third of its height, or
// flicked down fast, it asks to close, else the offset goes back to 0.
// The drag's speed is measured on the clock of the engine's container.
class BottomSheetLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight WRITE setContentHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal maximumFraction READ maximumFraction WRITE setMaximumFraction NOTIFY layoutChanged)
    // One design height unit in pixels (the drag thresholds are in units).
    Q_PROPERTY(qreal unit READ unit WRITE setUnit NOTIFY layoutChanged)
    // The on-screen keyboard's area in window coordinates: follows the
    // input method; empty while no keyboard shows.
    Q_PROPERTY(QRectF keyboard READ keyboard WRITE setKeyboard NOTIFY layoutChanged)
    Q_PROPERTY(qreal keyboardInset READ keyboardInset NOTIFY layoutChanged)
    Q_PROPERTY(qreal sheetHeight READ sheetHeight NOTIFY layoutChanged)
    // The sheet's top at rest, in window coordinates.
    Q_PROPERTY(qreal restY READ restY NOTIFY layoutChanged)
    // The drag on the sheet: whether one goes on and how far down it went.
    Q_PROPERTY(bool dragActive READ dragActive WRITE setDragActive NOTIFY dragChanged)
    Q_PROPERTY(qreal dragDistance READ dragDistance WRITE setDragDistance NOTIFY dragChanged)
    // How far below its rest the sheet is shown.
    Q_PROPERTY(qreal offset READ offset NOTIFY dragChanged)
public:
    explicit BottomSheetLayout(QObject *parent = nullptr);

    qreal windowHeight() const { return m_windowHeight; }
    void setWindowHeight(qreal height);
    qreal contentHeight() const { return m_contentHeight; }
    void setContentHeight(qreal height);
    qreal maximumFraction() const { return m_maximumFraction; }
    void setMaximumFraction(qreal fraction);
    qreal unit() const { return m_unit; }
    void setUnit(qreal unit);
    QRectF keyboard() const { return m_keyboard; }
    void setKeyboard(const QRectF &keyboard);

    qreal keyboardInset() const;
    qreal sheetHeight() const;
    qreal restY() const;

    bool dragActive() const { return m_dragActive; }
    void setDragActive(bool active);
    qreal dragDistance() const { return m_dragDistance; }
    void setDragDistance(qreal distance);
    qreal offset() const { return m_offset; }

    // Back at rest, no drag (the sheet opens again).
    Q_INVOKABLE void reset();

    // Whether a drag let go `distance` down on a sheet of `height`, moving
    // at `speed` pixels a second (down positive), closes it; `unit` is one
    // design height unit.
    static bool closesAfterDrag(qreal distance, qreal height, qreal speed, qreal unit);

Q_SIGNALS:
    void layoutChanged();
    void dragChanged();
    // A drag let go far or fast enough: the sheet should close.
    void closeRequested();

private:
    struct Sample {
        qint64 ms;
        qreal offset;
    };
    core::Clock &clock();
    void followInputMethod();
    qreal releaseSpeed();

    qreal m_windowHeight = 0;
    qreal m_contentHeight = 0;
    qreal m_maximumFraction;
    qreal m_unit = 1;
    QRectF m_keyboard;
    bool m_dragActive = false;
    qreal m_dragDistance = 0;
    qreal m_offset = 0;
    QList<Sample> m_samples;
};

} // namespace kestrum
