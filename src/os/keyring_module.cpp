/*
 * Provides a secret store that forwards to one made by a separately loaded module. Operations go
 * through store(), which asks for the module at first use and keeps the store it gets, or a plain
 * SecretStore when the module has no entry to offer. Creating the object loads nothing.
 */
#include "os/keyring_module.h"

#include "os/library_folder.h"

#include <QCoro/QCoroTask>

namespace kestrum::platform::keyring {

namespace {

using Make = SecretStore *(*)(const QString &);

class ModuleSecretStore : public SecretStore {
public:
    explicit ModuleSecretStore(QString service)
        : m_service(std::move(service))
    {
    }

    QString name() const override { return QStringLiteral("secret store (Secret Service)"); }
    // Answers without loading the module, so true does not mean that the module can be loaded.
    bool isAvailable() const override { return true; }
    // Watching needs the module: it loads now if it has not yet.
    void watchLocks(std::function<void()> onChange) override { store().watchLocks(std::move(onChange)); }

protected:
    QCoro::Task<SecretReadResult> readEntry(QString key) override { co_return co_await store().read(std::move(key)); }
    QCoro::Task<SecretStatus> writeEntry(QString key, QString secret) override
    {
        co_return co_await store().write(std::move(key), std::move(secret));
    }
    QCoro::Task<SecretStatus> removeEntry(QString key) override { co_return co_await store().remove(std::move(key)); }
    QCoro::Task<SecretStatus> unlockEntry(QString key) override { co_return co_await store().unlock(std::move(key)); }

private:
    SecretStore &store()
    {
        if (!m_store) {
            // Make must match the signature of the module's function exactly, since the cast takes
            // away the compiler's check.
            const auto make =
                reinterpret_cast<Make>(moduleEntry(QStringLiteral("KestrumKeyring"), "kestrumKeyringSecretStore"));
            // Either choice is kept for the life of this object.
            m_store.reset(make ? make(m_service) : new SecretStore);
        }
        return *m_store;
    }

    QString m_service;
    std::unique_ptr<SecretStore> m_store;
};

} // namespace

std::unique_ptr<SecretStore> secretStore(QString service)
{
    return std::make_unique<ModuleSecretStore>(std::move(service));
}

} // namespace kestrum::platform::keyring
