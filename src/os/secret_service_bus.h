#pragma once

#include "os/secret_store.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace kestrum::platform {

class SecretServiceWatcher;

// What the Secret Service holds under one key of our entries.
struct SecretServiceLookup {
    SecretStatus status = SecretStatus::Failed; // only with `Ok` are the lists the answer
    QStringList unlocked; // object paths of the matching items that can be read
    QStringList locked; // those in a locked collection

    bool found() const { return !unlocked.isEmpty() || !locked.isEmpty(); }
};

// The Secret Service (org.freedesktop.secrets) on the session bus, asked
// directly for what qtkeychain does not tell: whether an entry sits in a
// locked keyring, and to unlock it with the desktop's own prompt. The entries
// are the ones qtkeychain writes for `service`: attributes "server" (the
// service) and "user" (the key). Every call has a time-out.
class SecretServiceBus {
public:
    SecretServiceBus(QString service, std::chrono::milliseconds timeout);
    ~SecretServiceBus();
    SecretServiceBus(const SecretServiceBus &) = delete;
    SecretServiceBus &operator=(const SecretServiceBus &) = delete;

    // `Ok` when a session bus answers and a Secret Service runs on it or can
    // be started there; `Unavailable` when there is no bus or no provider;
    // `TimedOut` when the bus does not answer.
    QCoro::Task<SecretStatus> probe();
    // The items under `key`, unlocked and locked.
    QCoro::Task<SecretServiceLookup> lookUp(QString key);
    // Asks to unlock the items under `key` and the default collection (where
    // a new entry goes). `Ok` once nothing under the key is locked any more;
    // `Denied` when the person dismissed the prompt or it could not be shown;
    // `TimedOut` when the prompt got no answer within `promptTimeout` (it is
    // then dismissed).
    QCoro::Task<SecretStatus> unlock(QString key, std::chrono::milliseconds promptTimeout);
    // Calls `onChange` whenever the Secret Service says a collection changed
    // (locked, unlocked, its items), from whoever changed it; an empty
    // function stops listening.
    void watchCollections(std::function<void()> onChange);

private:
    bool connect();

    QString m_service;
    std::chrono::milliseconds m_timeout;
    QString m_connectionName;
    bool m_connected = false;
    std::unique_ptr<SecretServiceWatcher> m_watcher;
};

} // namespace kestrum::platform
