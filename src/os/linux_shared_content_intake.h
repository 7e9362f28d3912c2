#pragma once

#include "os/shared_content_intake.h"

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

class QLocalSocket;

namespace kestrum::platform {

// The shared-content intake of the Linux desktop. Files and web addresses
// come as command-line arguments. One instance runs per user: a later launch
// hands its arguments to the running instance over a local socket (only the
// same user can connect) and ends, so that "open with Kestrum" adds files to
// the window that is already open.
class LinuxSharedContentIntake : public SharedContentIntake {
    Q_OBJECT
public:
    enum class Role {
        Primary, // this launch is the running instance and listens for others
        Forwarded, // another instance runs: the items went to it
        Standalone, // no instance runs, but listening failed: works alone
    };

    // `arguments` without the program name; relative paths are read against
    // `workingDirectory`.
    LinuxSharedContentIntake(QString socketName, QStringList arguments, QString workingDirectory,
                             QObject *parent = nullptr);
    ~LinuxSharedContentIntake() override;

    QString name() const override { return QStringLiteral("shared content (command line, single instance)"); }
    bool isAvailable() const override { return true; }
    QList<SharedItem> initialItems() const override;

    // Hands the items to a running instance, or becomes the running
    // instance. Decided once; later calls give the first answer.
    Role claim();

    // The socket of this user's running instance, in the private runtime folder.
    static QString defaultSocketName();
    // Files and web addresses among command-line arguments. Options
    // (leading "-") are skipped up to a "--"; "file:" addresses become paths.
    static QList<SharedItem> itemsFromArguments(const QStringList &arguments, const QString &workingDirectory);

    // One delivery on the socket: a JSON object {"items": [{"value", "kind"}]}
    // on one line, with the launch's window activation token under
    // "activation" when it has one.
    static QByteArray encode(const QList<SharedItem> &items, const QString &activationToken = {});
    // Entries that are not objects with a text value are left out. Throws
    // std::runtime_error when the delivery is not such a JSON object.
    static QList<SharedItem> decode(const QByteArray &line);
    // The activation token of a delivery decode accepted; empty when it has
    // none (or not as text).
    static QString activationTokenOf(const QByteArray &line);

    // What a launch that handed over prints on its terminal.
    static QString handOverNotice(qsizetype items);
    // The token this launch was given to bring a window forward (a Wayland
    // compositor's XDG_ACTIVATION_TOKEN), empty without one.
    static QString launchActivationToken();

    // The activation token of the last delivery, once: the running window
    // uses it to come to the front.
    QString takeActivationToken() { return std::exchange(m_activationToken, QString()); }

    static constexpr qsizetype kMaxDeliveryBytes = 1024 * 1024;
    // Connections being read at once; a further one closes the oldest.
    static constexpr qsizetype kMaxConnections = 8;
    // A connection that sends nothing for this long is closed.
    static constexpr std::chrono::milliseconds kIdleTimeout{5000};

    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }

private:
    void acceptConnections();
    void readFrom(QLocalSocket *socket);
    // Stops reading a connection; false when it was no longer read.
    bool forget(QLocalSocket *socket);
    // Closes a connection before its delivery arrived and reports why.
    void drop(QLocalSocket *socket, const QString &reason);
    bool forward();
    bool listen();

    QString m_socketName;
    QList<SharedItem> m_initialItems;
    QLocalServer m_server;
    QHash<QLocalSocket *, QByteArray> m_buffers;
    QList<QLocalSocket *> m_arrivals; // the connections being read, oldest first
    std::chrono::milliseconds m_idleTimeout = kIdleTimeout;
    std::optional<Role> m_role;
    QString m_activationToken;
};

} // namespace kestrum::platform
