/*
 * Gives the QML root view's location in the application's embedded resources.
 */
#include "start/start_module.h"

namespace kestrum::start {

QUrl rootView()
{
    return QUrl(QStringLiteral("qrc:/Kestrum/Start/AppRoot.qml"));
}

} // namespace kestrum::start
