#pragma once

#include "core/device_type.h"
#include "harness/fake_clock.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "os/platform_services.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <optional>

class QQmlEngine;

namespace kestrum::core {
class Container;
}

namespace kestrum::testing {

class ApiTestEnv;

// How a scene is made.
struct SceneOptions {
    // None: the frame of the scene's layout (1366 x 768 on the desktop,
    // 390 x 844 on the handheld).
    std::optional<QSize> size;
    // The layout the scene runs: set as start-up would and undone at the
    // end. None leaves the device type as it is.
    std::optional<DeviceType> deviceType = DeviceType::Desktop;
};

// The one QML scene of the screen and control tests: a window at the size
// screens are looked at (the layout's frame unless told), on white, and an engine
// ready for the app's QML module over a root container (fonts, the module,
// the container's objects, the interface language following the
// container's). The container is the scene's own (a fake clock, the
// network-image cache in a temporary folder, the platform services the test
// adds) or the one of an API environment (signed in to the stand-in).
// The whole app through its root view is a `TestApp` instead.
class Scene {
public:
    using Options = SceneOptions;

    Scene() : Scene(Options{}) {}
    explicit Scene(Options options);
    explicit Scene(ApiTestEnv &env, Options options = {});
    ~Scene();
    Scene(const Scene &) = delete;
    Scene &operator=(const Scene &) = delete;

    // Creates `qml` (a document importing what it needs) with `properties`
    // set before completion, puts it into the window and shows the window.
    // Returns the item, or nullptr with the errors in `errors()`.
    QQuickItem *load(const QByteArray &qml, const QVariantMap &properties = {});
    QString errors() const { return m_errors; }
    QQuickItem *root() const { return m_item; }

    // The first object below the loaded item with this objectName.
    template <class T = QQuickItem>
    T *find(const QString &objectName) const
    {
        return m_item ? m_item->findChild<T *>(objectName) : nullptr;
    }
    // The visible items of the window with this objectName, popups and the
    // rows of views included; the first of them.
    QList<QQuickItem *> findAllShown(const QString &objectName) const;
    QQuickItem *findShown(const QString &objectName) const;

    QQuickWindow &window() { return m_window; }
    QQmlEngine &engine() { return *m_engine; }
    core::Container &container() { return *m_container; }
    // The platform services of the container (register doubles here).
    platform::PlatformServices &platform();
    // The fake clock of the scene's own container, or the environment's.
    FakeClock &clock();
    QString cacheFolder() const { return m_dir.filePath(QStringLiteral("images")); }
    // Switches the interface language; the scene's end brings back the one
    // it started with, whichever way the language was switched meanwhile.
    void setLocale(const QString &locale);

    // A click on `item`, or on the first visible and enabled item of the
    // window called `objectName` (see clickItem).
    bool click(QQuickItem *item) { return clickItem(m_window, item); }
    bool click(const QString &objectName) { return clickNamed(m_window, m_window.contentItem(), objectName); }

private:
    void prepare(const Options &options);

    QTemporaryDir m_dir;
    platform::PlatformServices m_platform;
    std::unique_ptr<core::Container> m_ownContainer;
    core::Container *m_container = nullptr;
    FakeClock *m_clock = nullptr;
    QQuickWindow m_window;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_item;
    QString m_errors;
    bool m_setDeviceType = false;
    std::optional<LocaleScope> m_language;
};

// Decides the device type anew, as start-up would with KESTRUM_DEVICE_TYPE,
// and gives `container`, when there is one, the same.
void useDeviceType(DeviceType type, core::Container *container = nullptr);

// The device type of `type` while it lives (useDeviceType), and the one from
// before (or none decided) when it ends, however the test ends.
class DeviceTypeScope {
public:
    explicit DeviceTypeScope(DeviceType type, core::Container *container = nullptr);
    ~DeviceTypeScope();
    DeviceTypeScope(const DeviceTypeScope &) = delete;
    DeviceTypeScope &operator=(const DeviceTypeScope &) = delete;

private:
    std::optional<DeviceType> m_previous;
    core::Container *m_container;
    DeviceType m_previousOfContainer = DeviceType::Mobile;
};

} // namespace kestrum::testing
