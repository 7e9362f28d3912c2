#pragma once

#include "core/container.h"

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

namespace kestrum {

// Lets any screen close the handheld home screen's conversation drawer. The
// screen registers its drawer when it is set up; the drawer is held weakly.
class DrawerProvider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(DrawerProvider)
    Q_PROPERTY(bool hasDrawer READ hasDrawer NOTIFY drawerChanged)
public:
    explicit DrawerProvider(core::Container &) {}

    // `drawer` has a `close()` method (a Drawer or a Popup); null unregisters.
    Q_INVOKABLE void registerDrawer(QObject *drawer);
    bool hasDrawer() const { return !m_drawer.isNull(); }
    // Closes the registered drawer; nothing without one.
    Q_INVOKABLE void closeDrawer();

Q_SIGNALS:
    void drawerChanged();

private:
    QPointer<QObject> m_drawer;
};

} // namespace kestrum
