#pragma once

#include "os/platform_service.h"

#include <QString>

#include <functional>
#include <memory>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::platform {

// What became of one operation on the secret store. Only `Ok` means the
// secret was read, stored or deleted; everything else leaves it "not stored".
enum class SecretStatus {
    Ok,
    NotFound, // no entry under the key
    Unavailable, // no secret store on this machine (or none registered)
    Denied, // the store is locked or refused access
    TimedOut, // the store did not answer in time
    Failed, // any other failure
};

struct SecretReadResult {
    SecretStatus status = SecretStatus::Unavailable;
    QString secret; // empty unless status is Ok

    bool ok() const { return status == SecretStatus::Ok; }
};

// The platform's secure credential store (the access token lives here and
// nowhere else). Every operation is asynchronous and ends with a status; a
// failure is never a plain-text fallback. This base class is the store of a
// machine without one: every operation reports `Unavailable`.
//
// Operations complete in the order they were called: one runs at a time,
// and the next starts once the one before it has ended and its caller has
// its status. So a delete called right after a write finds the written
// entry, and a write called right after a delete is not deleted by it.
// Stores implement the `…Entry` operations, which never overlap.
class SecretStore : public PlatformService {
public:
    SecretStore();
    ~SecretStore() override;

    QString name() const override { return QStringLiteral("secret store"); }
    bool isAvailable() const override { return false; }

    QCoro::Task<SecretReadResult> read(QString key);
    QCoro::Task<SecretStatus> write(QString key, QString secret);
    // Deleting a key that holds nothing ends with `NotFound`; a key whose
    // entry is locked away ends with `Denied` (the entry stays).
    QCoro::Task<SecretStatus> remove(QString key);
    // Asks the store to unlock the entry under `key` (and where a new one
    // would go), through the desktop's own prompt. `Ok` once it is unlocked;
    // `Denied` when the person refused or no prompt could be shown.
    QCoro::Task<SecretStatus> unlock(QString key);

    // From now on `onChange` is called, on this thread, whenever a keyring of
    // the store may have been locked or unlocked from outside (the keyring's
    // own prompt, another program); an empty function stops it. Stores that
    // cannot tell never call it.
    virtual void watchLocks(std::function<void()> onChange);

    // A short English name of a status for the log (never the secret).
    static const char *describe(SecretStatus status);

protected:
    virtual QCoro::Task<SecretReadResult> readEntry(QString key);
    virtual QCoro::Task<SecretStatus> writeEntry(QString key, QString secret);
    virtual QCoro::Task<SecretStatus> removeEntry(QString key);
    virtual QCoro::Task<SecretStatus> unlockEntry(QString key);

private:
    class Line;
    class Turn;
    std::shared_ptr<Line> m_line;
};

} // namespace kestrum::platform
