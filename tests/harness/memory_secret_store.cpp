/*
 * Runs each store operation as a coroutine through the same steps: wait for the general hold, log
 * the call, answer a forced failure, then check entry and lock. Writes and deletes have a second
 * hold just before the map changes. One gate signal serves all three holds.
 */
#include "harness/memory_secret_store.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>

namespace kestrum::testing {

using platform::SecretReadResult;
using platform::SecretStatus;

void MemorySecretStore::hold(bool held)
{
    m_held = held;
    if (!held)
        Q_EMIT m_gate.opened();
}

// The gate opens only when something was held: a waiter resumes on the next
// turn of the event loop, and a second opening before that would resume it
// twice.
void MemorySecretStore::holdWrites(bool held)
{
    const bool release = m_writesHeld && !held;
    m_writesHeld = held;
    if (release)
        Q_EMIT m_gate.opened();
}

void MemorySecretStore::holdDeletes(bool held)
{
    const bool release = m_deletesHeld && !held;
    m_deletesHeld = held;
    if (release)
        Q_EMIT m_gate.opened();
}

void MemorySecretStore::unlockElsewhere()
{
    // Cleared before the watcher runs, so a read it starts finds the store open.
    m_locked = false;
    if (m_onChange)
        m_onChange();
}

QCoro::Task<void> MemorySecretStore::waitWhile(bool MemorySecretStore::*held)
{
    // A loop, because the gate is shared: holdDeletes(false) also wakes a held write, which finds
    // m_writesHeld still true and waits again.
    while (this->*held)
        co_await qCoro(&m_gate, &SecretStoreGate::opened);
}

QCoro::Task<void> MemorySecretStore::waitWhileHeld()
{
    co_await waitWhile(&MemorySecretStore::m_held);
}

QCoro::Task<SecretReadResult> MemorySecretStore::readEntry(QString key)
{
    co_await waitWhileHeld();
    m_operations << QStringLiteral("read ") + key;
    if (m_failure)
        co_return SecretReadResult{*m_failure, QString()};
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        co_return SecretReadResult{SecretStatus::NotFound, QString()};
    if (m_locked)
        co_return SecretReadResult{SecretStatus::Denied, QString()};
    co_return SecretReadResult{SecretStatus::Ok, *it};
}

// Key and secret are taken by value, so they stay alive in the coroutine while it waits.
QCoro::Task<SecretStatus> MemorySecretStore::writeEntry(QString key, QString secret)
{
    co_await waitWhileHeld();
    // Logged before the second wait: a write held there is already listed while its entry is not
    // yet in the map.
    m_operations << QStringLiteral("write ") + key;
    if (m_failure)
        co_return *m_failure;
    if (m_locked)
        co_return SecretStatus::Denied;
    co_await waitWhile(&MemorySecretStore::m_writesHeld);
    m_entries.insert(key, secret);
    co_return SecretStatus::Ok;
}

QCoro::Task<SecretStatus> MemorySecretStore::removeEntry(QString key)
{
    co_await waitWhileHeld();
    m_operations << QStringLiteral("remove ") + key;
    if (m_failure)
        co_return *m_failure;
    if (!m_entries.contains(key))
        co_return SecretStatus::NotFound;
    if (m_locked)
        co_return SecretStatus::Denied;
    // The checks above are not repeated after this wait, so an entry gone meanwhile still ends
    // with Ok.
    co_await waitWhile(&MemorySecretStore::m_deletesHeld);
    m_entries.remove(key);
    co_return SecretStatus::Ok;
}

QCoro::Task<SecretStatus> MemorySecretStore::unlockEntry(QString key)
{
    co_await waitWhileHeld();
    m_operations << QStringLiteral("unlock ") + key;
    if (m_failure)
        co_return *m_failure;
    // An open store answers Ok even when unlocks are refused; a granted one opens the whole store,
    // not just `key`.
    if (m_locked && !m_unlockGranted)
        co_return SecretStatus::Denied;
    m_locked = false;
    co_return SecretStatus::Ok;
}

} // namespace kestrum::testing
