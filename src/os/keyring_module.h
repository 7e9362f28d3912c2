#pragma once

#include "os/secret_store.h"

#include <memory>

namespace kestrum::platform::keyring {

// The secret store of the Linux desktop (the Secret Service through
// qtkeychain). qtkeychain lives in a module beside these libraries
// (src/keyring/) that nothing links: the store loads it with its first
// operation, so a start that reads no secret before its first frame does
// not map it then. Once loaded, operations go to the module's store; when
// the module cannot be loaded (the reason goes to the log), every
// operation reports `Unavailable`, as on a machine without a store.
std::unique_ptr<SecretStore> secretStore(QString service);

} // namespace kestrum::platform::keyring
