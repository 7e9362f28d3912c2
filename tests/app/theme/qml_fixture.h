#pragma once

#include "app/device_type_detector.h"
#include "core/container.h"
#include "harness/quick_items.h"
#include "os/platform_services.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace kestrum::testing {

// One QML component in a window of its own, with a root container attached
// to its engine (for the QML singletons).
class QmlFixture {
public:
    explicit QmlFixture(QSize windowSize = QSize(480, 320));
    ~QmlFixture();

    // Creates `qml` (a document importing what it needs) with `properties`
    // set before completion, puts it in the window and shows the window.
    // Returns the item, or nullptr with the errors in `errors()`.
    QQuickItem *load(const QByteArray &qml, const QVariantMap &properties = {});
    QString errors() const { return m_errors; }

    QQuickWindow &window() { return m_window; }
    QQmlEngine &engine() { return *m_engine; }
    core::Container &container() { return *m_container; }

    template <class T = QQuickItem>
    T *find(const QString &objectName) const
    {
        return m_item ? m_item->findChild<T *>(objectName) : nullptr;
    }

private:
    QQuickWindow m_window;
    platform::PlatformServices m_platform;
    std::unique_ptr<core::Container> m_container;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_item;
    QString m_errors;
};

// Decides the device type anew, as start-up would with KESTRUM_DEVICE_TYPE.
void useDeviceType(DeviceType type);


// Types `text` (Latin-1) into the window's focused item, key by key.
void typeText(QQuickWindow &window, const QString &text);

// The colour of the window's pixel at `point` (logical coordinates).
QColor pixelAt(QQuickWindow &window, QPointF point);

} // namespace kestrum::testing
