#pragma once

#include "core/container.h"
#include "harness/fake_clock.h"
#include "harness/standin_fixture.h"
#include "os/platform_services.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace kestrum::testing {

// QML of the source lists in a 1366 x 768 window against the stand-in:
// Minji signed in to her own workspace, a fake clock, the engine's texts
// following the container's language.
class SourceWindow {
public:
    explicit SourceWindow(DeviceType type = DeviceType::Desktop, QSize size = QSize(1366, 768));
    ~SourceWindow();

    // Creates `qml`, puts it in the window, shows it.
    QQuickItem *load(const QByteArray &qml);
    QString errors() const { return m_errors; }

    // The first visible item called `objectName`, popups included.
    QQuickItem *find(const QString &objectName) const;
    QList<QQuickItem *> findAll(const QString &objectName) const;

    QQuickWindow &window() { return m_window; }
    core::Container &container() { return *m_container; }
    standin::Server &standin() { return m_standin.server(); }
    FakeClock &clock() { return *m_clock; }
    void setLocale(const QString &locale);

private:
    QTemporaryDir m_dir;
    StandinFixture m_standin;
    QQuickWindow m_window;
    platform::PlatformServices m_platform;
    std::unique_ptr<core::Container> m_container;
    FakeClock *m_clock = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_item;
    QString m_errors;
};

} // namespace kestrum::testing
