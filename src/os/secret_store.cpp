#include "os/secret_store.h"

#include <QCoro/QCoroTask>

namespace kestrum::platform {

QCoro::Task<SecretReadResult> SecretStore::read(QString)
{
    co_return SecretReadResult{SecretStatus::Unavailable, QString()};
}

QCoro::Task<SecretStatus> SecretStore::write(QString, QString)
{
    co_return SecretStatus::Unavailable;
}

QCoro::Task<SecretStatus> SecretStore::remove(QString)
{
    co_return SecretStatus::Unavailable;
}

QCoro::Task<SecretStatus> SecretStore::unlock(QString)
{
    co_return SecretStatus::Unavailable;
}

const char *SecretStore::describe(SecretStatus status)
{
    switch (status) {
    case SecretStatus::Ok:
        return "ok";
    case SecretStatus::NotFound:
        return "no entry";
    case SecretStatus::Unavailable:
        return "no secret store available";
    case SecretStatus::Denied:
        return "access denied (store locked?)";
    case SecretStatus::TimedOut:
        return "no answer in time";
    case SecretStatus::Failed:
        return "failed";
    }
    return "unknown";
}

} // namespace kestrum::platform
