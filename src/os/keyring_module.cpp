#include "os/keyring_module.h"

#include "core/logging.h"
#include "os/library_folder.h"

#include <QCoro/QCoroTask>
#include <QLibrary>

namespace kestrum::platform::keyring {

namespace {

using Make = SecretStore *(*)(const QString &);

// The module's entry, loading it on the first call (once: a module that
// failed to load is not tried again).
Make entry()
{
    static const Make make = [] {
        // The module sits in the folder of this library.
        auto *module = new QLibrary(libraryFolderOf(reinterpret_cast<const void *>(&entry))
                                    + QStringLiteral("/KestrumKeyring"));
        if (!module->load()) {
            qCWarning(lcApp).noquote() << "the keyring module could not be loaded:" << module->errorString();
            return Make(nullptr);
        }
        return reinterpret_cast<Make>(module->resolve("kestrumKeyringSecretStore"));
    }();
    return make;
}

class ModuleSecretStore : public SecretStore {
public:
    explicit ModuleSecretStore(QString service)
        : m_service(std::move(service))
    {
    }

    QString name() const override { return QStringLiteral("secret store (Secret Service)"); }
    bool isAvailable() const override { return true; }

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
            const Make make = entry();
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
