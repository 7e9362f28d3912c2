#pragma once

#include "os/secret_store.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <optional>

namespace kestrum::testing {

// Holds operations of the memory secret store until it opens.
class SecretStoreGate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

// The secret store of the tests: entries in memory, answered at once. A test
// can make every operation fail with a status of its choice, lock the store
// as a keyring locks, hold operations until it lets them go, and read the
// operations that were made.
class MemorySecretStore : public platform::SecretStore {
public:
    bool isAvailable() const override { return true; }

    // From now on every operation ends with `status` and changes nothing
    // (std::nullopt: work again).
    void failWith(std::optional<platform::SecretStatus> status) { m_failure = status; }
    // While held, operations wait; letting go answers them in call order.
    void hold(bool held);
    // The slower steps of a real keyring: while held, a write waits before
    // its entry lands, and a delete, having found the entry, waits before
    // it deletes what is then under the key.
    void holdWrites(bool held);
    void holdDeletes(bool held);
    // A locked store keeps its entries, but reading or deleting one and every
    // write end with `Denied`; a key without an entry still reads `NotFound`.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }
    // Whether the person grants an unlock when asked (else `Denied`).
    void setUnlockGranted(bool granted) { m_unlockGranted = granted; }
    // The store is unlocked from outside (the keyring's own prompt): the
    // watcher hears of it.
    void unlockElsewhere();
    void watchLocks(std::function<void()> onChange) override { m_onChange = std::move(onChange); }

    QHash<QString, QString> &entries() { return m_entries; }
    // "read <key>", "write <key>", "remove <key>", "unlock <key>", in the
    // order they ended.
    const QStringList &operations() const { return m_operations; }
    void clearOperations() { m_operations.clear(); }

protected:
    QCoro::Task<platform::SecretReadResult> readEntry(QString key) override;
    QCoro::Task<platform::SecretStatus> writeEntry(QString key, QString secret) override;
    QCoro::Task<platform::SecretStatus> removeEntry(QString key) override;
    QCoro::Task<platform::SecretStatus> unlockEntry(QString key) override;

private:
    QCoro::Task<void> waitWhileHeld();
    QCoro::Task<void> waitWhile(bool MemorySecretStore::*held);

    QHash<QString, QString> m_entries;
    QStringList m_operations;
    std::optional<platform::SecretStatus> m_failure;
    bool m_held = false;
    bool m_writesHeld = false;
    bool m_deletesHeld = false;
    bool m_locked = false;
    bool m_unlockGranted = true;
    std::function<void()> m_onChange;
    SecretStoreGate m_gate;
};

} // namespace kestrum::testing
