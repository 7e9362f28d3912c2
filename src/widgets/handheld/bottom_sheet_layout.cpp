/*
 * Works out how tall a bottom sheet is, where it rests above the on-screen keyboard, and whether a
 * drag closes it. Sizes and the keyboard's rectangle come in through setters that emit
 * layoutChanged, and the heights are computed afresh on each read. A drag runs from
 * setDragActive(true) through setDragDistance() to setDragActive(false), collecting timed offsets
 * from which the release speed is taken.
 */
#include "widgets/handheld/bottom_sheet_layout.h"

#include "app/theme/app_durations.h"
#include "app/theme/app_gestures.h"
#include "core/clock.h"
#include "core/container.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QTransform>

#include <algorithm>

namespace kestrum {

BottomSheetLayout::BottomSheetLayout(QObject *parent)
    : QObject(parent)
    , m_maximumFraction(AppGestures::sheetMaximumFraction())
{
    if (QInputMethod *input = QGuiApplication::inputMethod()) {
        connect(input, &QInputMethod::keyboardRectangleChanged, this, &BottomSheetLayout::followInputMethod);
        connect(input, &QInputMethod::visibleChanged, this, &BottomSheetLayout::followInputMethod);
        // The keyboard may already be up, and no signal would tell of it.
        followInputMethod();
    }
}

void BottomSheetLayout::followInputMethod()
{
    QInputMethod *input = QGuiApplication::inputMethod();
    // The input method gives the keyboard in the focused item's
    // coordinates; its transform maps them to the window's.
    const QRectF shown = input->isVisible() ? input->inputItemTransform().mapRect(input->keyboardRectangle())
                                            : QRectF();
    setKeyboard(shown);
}

void BottomSheetLayout::setWindowHeight(qreal height)
{
    if (qFuzzyCompare(m_windowHeight, height))
        return;
    m_windowHeight = height;
    emit layoutChanged();
}

void BottomSheetLayout::setContentHeight(qreal height)
{
    if (qFuzzyCompare(m_contentHeight, height))
        return;
    m_contentHeight = height;
    emit layoutChanged();
}

void BottomSheetLayout::setMaximumFraction(qreal fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (qFuzzyCompare(m_maximumFraction, fraction))
        return;
    m_maximumFraction = fraction;
    emit layoutChanged();
}

void BottomSheetLayout::setUnit(qreal unit)
{
    if (qFuzzyCompare(m_unit, unit))
        return;
    m_unit = unit;
    emit layoutChanged();
}

void BottomSheetLayout::setKeyboard(const QRectF &keyboard)
{
    if (m_keyboard == keyboard)
        return;
    m_keyboard = keyboard;
    emit layoutChanged();
}

qreal BottomSheetLayout::keyboardInset() const
{
    if (m_keyboard.isEmpty())
        return 0;
    // In a window 800 high, a keyboard whose top is at 500 takes 300.
    return std::clamp(m_windowHeight - m_keyboard.top(), 0.0, m_windowHeight);
}

qreal BottomSheetLayout::sheetHeight() const
{
    const qreal room = m_windowHeight - keyboardInset();
    // With that keyboard, content of 600 and a fraction of 0.9, the sheet gets min(600, 720, 500)
    // = 500 and rests at y = 0.
    return std::max(0.0, std::min({m_contentHeight, m_maximumFraction * m_windowHeight, room}));
}

qreal BottomSheetLayout::restY() const
{
    return m_windowHeight - keyboardInset() - sheetHeight();
}

core::Clock &BottomSheetLayout::clock()
{
    if (auto *container = core::Container::of(qmlEngine(this)))
        return container->clock();
    // An object without a QML engine that has a container falls back to the system clock.
    return core::Clock::system();
}

void BottomSheetLayout::setDragActive(bool active)
{
    if (m_dragActive == active)
        return;
    m_dragActive = active;
    if (active) {
        m_samples = {};
        // The starting point is a sample too, so a single move is enough to measure a speed.
        m_samples.append({clock().monotonicMs(), m_offset});
        emit dragChanged();
        return;
    }
    // This must be decided before the samples are cleared, since the speed comes from them.
    const bool closes = closesAfterDrag(m_offset, sheetHeight(), releaseSpeed(), m_unit);
    m_samples.clear();
    m_dragDistance = 0;
    // A closing sheet keeps its offset, so it does not jump back up first; reset() clears it.
    if (!closes)
        m_offset = 0;
    emit dragChanged();
    if (closes)
        emit closeRequested();
}

void BottomSheetLayout::setDragDistance(qreal distance)
{
    if (!m_dragActive || qFuzzyCompare(m_dragDistance, distance))
        return;
    m_dragDistance = distance;
    // Dragging up past the rest position does not lift the sheet: -30 gives an offset of 0, while
    // the raw distance is kept.
    m_offset = std::max(0.0, distance);
    const qint64 now = clock().monotonicMs();
    m_samples.append({now, m_offset});
    // The newest sample at or before the window's start is kept, so the samples still span the
    // whole window.
    while (m_samples.size() > 2 && m_samples.at(1).ms <= now - AppDurations::flickWindow())
        m_samples.removeFirst();
    emit dragChanged();
}

qreal BottomSheetLayout::releaseSpeed()
{
    const qint64 now = clock().monotonicMs();
    // Samples age out against the time of release. An unchanged distance adds none, so a finger
    // that rests long enough before letting go has a speed of 0.
    while (!m_samples.isEmpty() && m_samples.first().ms < now - AppDurations::flickWindow())
        m_samples.removeFirst();
    if (m_samples.size() < 2)
        return 0;
    const qint64 elapsed = m_samples.last().ms - m_samples.first().ms;
    if (elapsed <= 0)
        return 0;
    // From offset 0 to 40 in 50 ms is 800 per second.
    return (m_samples.last().offset - m_samples.first().offset) * 1000.0 / qreal(elapsed);
}

void BottomSheetLayout::reset()
{
    m_dragActive = false;
    m_dragDistance = 0;
    m_offset = 0;
    m_samples.clear();
    emit dragChanged();
}

bool BottomSheetLayout::closesAfterDrag(qreal distance, qreal height, qreal speed, qreal unit)
{
    if (distance > height * AppGestures::sheetCloseFraction())
        return true;
    // A flick needs both speed and distance, so a quick twitch does not close the sheet; both
    // limits scale with the unit.
    return speed >= AppGestures::sheetFlickSpeed() * unit && distance >= AppGestures::sheetFlickDistance() * unit;
}

} // namespace kestrum
