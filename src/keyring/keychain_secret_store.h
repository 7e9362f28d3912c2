#pragma once

#include "os/secret_service_bus.h"
#include "os/secret_store.h"

#include <chrono>

namespace kestrum::platform {

// The secret store of the Linux desktop: the Secret Service (GNOME Keyring,
// KWallet) through qtkeychain, in the keyring module (os/keyring_module.h).
// Every job has a time-out (a store that never answers must not hang the
// caller), and the plain-text fallback of qtkeychain stays off. A write may wait for the person: the keyring asks
// for the password of a new keyring (the first use on a machine) or to
// unlock a locked one, so it gets the prompt's time, not a job's.
// qtkeychain reports an entry in a locked keyring as "not found" when read and
// "deleted" when deleted (the entry stays), and where the keyring can prompt,
// its read waits for the unlock prompt; the Secret Service itself is asked
// whether the entry is locked, so that a locked keyring reads as `Denied` at
// once, without a prompt, and a delete is only `Ok` once the entry is gone.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                 std::chrono::milliseconds promptTimeout = std::chrono::minutes(2));

    QString name() const override { return QStringLiteral("secret store (Secret Service)"); }
    bool isAvailable() const override { return true; }
    void watchLocks(std::function<void()> onChange) override;

protected:
    QCoro::Task<SecretReadResult> readEntry(QString key) override;
    QCoro::Task<SecretStatus> writeEntry(QString key, QString secret) override;
    QCoro::Task<SecretStatus> removeEntry(QString key) override;
    QCoro::Task<SecretStatus> unlockEntry(QString key) override;

private:
    QString m_service;
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_promptTimeout;
    SecretServiceBus m_bus;
};

} // namespace kestrum::platform
