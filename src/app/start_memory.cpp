/*
 * Gives back memory once the first route after the splash has settled. Two single-shot timers race
 * to call release: each frame starts m_quiet again, while m_longest runs on regardless, and the
 * first to fire stops the other.
 */
#include "app/start_memory.h"

#include "app/routes/app_route.h"
#include "app/theme/app_fonts.h"
#include "core/logging.h"
#include "os/linker_tables.h"

#include <QElapsedTimer>
#include <QQuickWindow>

namespace kestrum {

StartMemory::StartMemory(QQuickWindow &window, AppRoute &routes, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_routes(routes)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    m_longest.setSingleShot(true);
    m_longest.setInterval(kLongestWaitMs);
    connect(&m_quiet, &QTimer::timeout, this, &StartMemory::release);
    connect(&m_longest, &QTimer::timeout, this, &StartMemory::release);
    connect(&routes, &AppRoute::currentRouteChanged, this, &StartMemory::routeChanged);
    // The route may have been set before the connection above was made, so the present one is
    // checked too.
    routeChanged();
}

void StartMemory::routeChanged()
{
    // m_watching lets only the first route past the splash start the timers; a later change of
    // route does not prolong the longest wait.
    if (m_watching || m_released || m_routes.currentRoute().isEmpty()
        || m_routes.currentRoute() == AppRoute::kSplashScreen)
        return;
    m_watching = true;
    // Frames come from the render thread with the threaded render loop:
    // each puts the quiet back to its start, here.
    connect(&m_window, &QQuickWindow::frameSwapped, this, [this] {
        // A frame call already queued from the render thread can still arrive after release has
        // disconnected the window, and must not start the timer again.
        if (!m_released)
            m_quiet.start();
    });
    m_quiet.start();
    m_longest.start();
}

void StartMemory::release()
{
    if (m_released)
        return;
    m_released = true;
    m_quiet.stop();
    m_longest.stop();
    disconnect(&m_window, nullptr, this, nullptr);
    QElapsedTimer took;
    took.start();
    m_releasedKb = platform::releaseLinkerTables();
    m_releasedFontKb = AppFonts::releaseDrawnPages() / 1024;
    platform::trimAllocatorHeaps();
    qCDebug(lcStartup) << "start memory given back:" << m_releasedKb << "kB of linker tables," << m_releasedFontKb
                       << "kB of font pages, in" << took.elapsed() << "ms";
    Q_EMIT releasedChanged();
}

} // namespace kestrum
