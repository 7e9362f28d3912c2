/*
 * Asks the desktop's file manager over the session bus to select a file, and opens the containing
 * folder when the bus is not connected or the call ends in an error. The call is asynchronous, so
 * showItem returns before its outcome is known.
 */
#include "os/file_manager_reveal.h"

#include "core/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kestrum::platform {

void DbusFileManagerReveal::showItem(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Captures the folder by value because the reply handler runs after showItem has returned.
    const auto openFolder = [folder] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            qCWarning(lcApp) << "Failed to reveal file in folder: no file manager answered";
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    // The watcher has no parent, so it deletes itself here on success and error alike. No reply
    // within 5000 ms also arrives as an error.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, openFolder] {
        if (watcher->isError())
            openFolder();
        watcher->deleteLater();
    });
}

} // namespace kestrum::platform
