/*
 * Holds one registered drawer at a time and closes it by method name, so no concrete drawer type
 * is needed.
 */
#include "pages/home/providers/drawer_provider.h"

#include <QMetaObject>

namespace kestrum {

void DrawerProvider::registerDrawer(QObject *drawer)
{
    if (m_drawer == drawer)
        return;
    m_drawer = drawer;
    Q_EMIT drawerChanged();
}

void DrawerProvider::closeDrawer()
{
    if (m_drawer)
        QMetaObject::invokeMethod(m_drawer, "close");
}

} // namespace kestrum
