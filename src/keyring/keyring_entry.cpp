// The module's entry, found by name when it loads (os/keyring_module.cpp).

#include "keyring/keychain_secret_store.h"

extern "C" Q_DECL_EXPORT kestrum::platform::SecretStore *kestrumKeyringSecretStore(const QString &service)
{
    return new kestrum::platform::KeychainSecretStore(service);
}
