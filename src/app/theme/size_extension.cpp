/*
 * Scales design measurements by the size of the tracked window, held in one shared instance that
 * signals when that size changes.
 */
#include "app/theme/size_extension.h"

#include <QQuickWindow>

namespace kestrum {

SizeExtension &SizeExtension::instance()
{
    static SizeExtension extension;
    return extension;
}

qreal SizeExtension::W(qreal value)
{
    // In a window 780 wide, W(10) is 20.
    return value * instance().m_windowSize.width() / kDesignWidth;
}

qreal SizeExtension::H(qreal value)
{
    return value * instance().m_windowSize.height() / kDesignHeight;
}

qreal SizeExtension::SP(qreal value)
{
    return W(value);
}

void SizeExtension::setWindowSize(QSizeF size)
{
    // A window that has no size yet keeps the last known one.
    if (size == m_windowSize || size.isEmpty())
        return;
    // Stored before the signal, so listeners that call W or H get the new scale.
    m_windowSize = size;
    Q_EMIT changed();
}

void SizeExtension::track(QQuickWindow *window)
{
    // Without this an earlier window would go on setting the size.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    // The QPointer turns null when the window is destroyed, which the test catches.
    const auto follow = [this] {
        if (m_window)
            setWindowSize(QSizeF(m_window->width(), m_window->height()));
    };
    connect(window, &QWindow::widthChanged, this, follow);
    connect(window, &QWindow::heightChanged, this, follow);
    // Takes the present size without waiting for a resize.
    follow();
}

} // namespace kestrum
