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

QCoro::Task<void> MemorySecretStore::waitWhileHeld()
{
    while (m_held)
        co_await qCoro(&m_gate, &SecretStoreGate::opened);
}

QCoro::Task<SecretReadResult> MemorySecretStore::read(QString key)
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

QCoro::Task<SecretStatus> MemorySecretStore::write(QString key, QString secret)
{
    co_await waitWhileHeld();
    m_operations << QStringLiteral("write ") + key;
    if (m_failure)
        co_return *m_failure;
    if (m_locked)
        co_return SecretStatus::Denied;
    m_entries.insert(key, secret);
    co_return SecretStatus::Ok;
}

QCoro::Task<SecretStatus> MemorySecretStore::remove(QString key)
{
    co_await waitWhileHeld();
    m_operations << QStringLiteral("remove ") + key;
    if (m_failure)
        co_return *m_failure;
    if (!m_entries.contains(key))
        co_return SecretStatus::NotFound;
    if (m_locked)
        co_return SecretStatus::Denied;
    m_entries.remove(key);
    co_return SecretStatus::Ok;
}

QCoro::Task<SecretStatus> MemorySecretStore::unlock(QString key)
{
    co_await waitWhileHeld();
    m_operations << QStringLiteral("unlock ") + key;
    if (m_failure)
        co_return *m_failure;
    if (m_locked && !m_unlockGranted)
        co_return SecretStatus::Denied;
    m_locked = false;
    co_return SecretStatus::Ok;
}

} // namespace kestrum::testing
