#pragma once

#include "os/secret_store.h"

#include <chrono>

namespace kestrum::platform {

// The secret store of the Linux desktop: the Secret Service (GNOME Keyring,
// KWallet) through qtkeychain. Every job has a time-out (a store that never
// answers must not hang the caller), and the plain-text fallback of
// qtkeychain stays off.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

    QString name() const override { return QStringLiteral("secret store (Secret Service)"); }
    bool isAvailable() const override { return true; }

    QCoro::Task<SecretReadResult> read(QString key) override;
    QCoro::Task<SecretStatus> write(QString key, QString secret) override;
    QCoro::Task<SecretStatus> remove(QString key) override;

private:
    QString m_service;
    std::chrono::milliseconds m_timeout;
};

} // namespace kestrum::platform
