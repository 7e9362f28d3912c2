#pragma once

#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace kestrum {

class AppRoute;

// Once the first screen after the splash has come in and stands still, the
// memory that only the start needed goes back to the system, once: the
// dynamic linker's tables of every library loaded (os/linker_tables.h), the
// pages of the packaged fonts that drawing the screen read (its glyphs are
// in the font caches by then) and what the allocator holds free. The screen stands still when the window
// has drawn no frame for kQuietMs; should it never (an endless animation),
// it is done kLongestWaitMs after that screen was asked for all the same.
class StartMemory : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 1000;
    static constexpr int kLongestWaitMs = 10000;

    // Watches `window` and `routes` from the start on.
    StartMemory(QQuickWindow &window, AppRoute &routes, QObject *parent);

    // Whether the memory has been given back, the kilobytes of tables and
    // those of font pages.
    bool released() const { return m_released; }
    qint64 releasedKb() const { return m_releasedKb; }
    qint64 releasedFontKb() const { return m_releasedFontKb; }

Q_SIGNALS:
    void releasedChanged();

private:
    void routeChanged();
    void release();

    QQuickWindow &m_window;
    AppRoute &m_routes;
    QTimer m_quiet;
    QTimer m_longest;
    bool m_watching = false;
    bool m_released = false;
    qint64 m_releasedKb = 0;
    qint64 m_releasedFontKb = 0;
};

} // namespace kestrum
