#pragma once

#include "core/container.h"
#include "harness/fake_clock.h"
#include "os/platform_services.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

namespace kestrum::testing {

// QML of the shared controls in a window of its own: a root container with
// a fake clock, the engine's texts following the container's language and
// the network-image cache in a temporary folder.
class WidgetWindow {
public:
    explicit WidgetWindow(QSize size = QSize(480, 320), DeviceType type = DeviceType::Desktop);
    ~WidgetWindow();

    // Creates `qml` with `properties`, puts it in the window, shows it.
    QQuickItem *load(const QByteArray &qml, const QVariantMap &properties = {});
    QString errors() const { return m_errors; }

    template <class T = QQuickItem>
    T *find(const QString &objectName) const
    {
        return m_item ? m_item->findChild<T *>(objectName) : nullptr;
    }

    QQuickWindow &window() { return m_window; }
    QQmlEngine &engine() { return *m_engine; }
    core::Container &container() { return *m_container; }
    FakeClock &clock() { return *m_clock; }
    QString cacheFolder() const { return m_dir.filePath(QStringLiteral("images")); }

private:
    QTemporaryDir m_dir;
    QQuickWindow m_window;
    platform::PlatformServices m_platform;
    std::unique_ptr<core::Container> m_container;
    FakeClock *m_clock = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_item;
    QString m_errors;
};

// Sets the device type as start-up would, and the container's to match.
void useLayout(core::Container &container, DeviceType type);

} // namespace kestrum::testing
