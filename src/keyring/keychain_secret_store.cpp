#include "keyring/keychain_secret_store.h"

#include "core/logging.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <qt6keychain/keychain.h>

#include <memory>

namespace kestrum::platform {

namespace {

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

SecretStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStatus::Ok;
    case QKeychain::EntryNotFound:
        return SecretStatus::NotFound;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return SecretStatus::Denied;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretStatus::Unavailable;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return SecretStatus::Failed;
}

// Starts `job` and waits for it, at most `timeout`. The job is deleted once
// its outcome is here, or, after a time-out, once it ends (never while it
// runs). It does not delete itself: the wait ends by a queued call to the
// job, and a job deleted first (deferred deletes are also flushed outside
// the event loop's order, by QTest::qWait and the render loops) would take
// that call with it, and the time-out too: the wait would never end.
QCoro::Task<JobOutcome> runJob(QKeychain::Job *job, std::chrono::milliseconds timeout)
{
    auto outcome = std::make_shared<JobOutcome>();
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job *done) {
        outcome->finished = true;
        outcome->error = done->error();
        if (auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            outcome->text = reading->textData();
    });
    job->start();
    if (!outcome->finished)
        co_await qCoro(job, &QKeychain::Job::finished, timeout);
    if (outcome->finished)
        job->deleteLater();
    else
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    co_return *outcome;
}

SecretStatus finish(const JobOutcome &outcome, const char *what)
{
    if (!outcome.finished) {
        qCWarning(lcApp) << "secret store:" << what << "got no answer in time";
        return SecretStatus::TimedOut;
    }
    const SecretStatus status = statusOf(outcome.error);
    if (status != SecretStatus::Ok && status != SecretStatus::NotFound)
        qCWarning(lcApp) << "secret store:" << what << "failed:" << SecretStore::describe(status)
                         << "(code" << int(outcome.error) << ")";
    return status;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout,
                                         std::chrono::milliseconds promptTimeout)
    : m_service(std::move(service))
    , m_timeout(timeout)
    , m_promptTimeout(promptTimeout)
    , m_bus(m_service, timeout)
{
}

QCoro::Task<SecretReadResult> KeychainSecretStore::readEntry(QString key)
{
    if (const SecretStatus reach = co_await m_bus.probe(); reach != SecretStatus::Ok)
        co_return SecretReadResult{reach, QString()};
    // A read never asks for the keyring's password: the keyring library
    // would show the unlock prompt and wait for it. An entry that sits only
    // in a locked keyring is `Denied` at once; the person unlocks it when
    // they choose (unlock(), or the keyring's own ways).
    const SecretServiceLookup before = co_await m_bus.lookUp(key);
    if (before.status == SecretStatus::Ok && before.unlocked.isEmpty() && !before.locked.isEmpty()) {
        qCInfo(lcApp) << "secret store: the entry is in a locked keyring";
        co_return SecretReadResult{SecretStatus::Denied, QString()};
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const JobOutcome outcome = co_await runJob(job, m_timeout);
    const SecretStatus status = finish(outcome, "reading");
    if (status == SecretStatus::Ok)
        co_return SecretReadResult{status, outcome.text};
    if (status == SecretStatus::NotFound) {
        // A locked entry reads as "not found" (locked again meanwhile).
        const SecretServiceLookup lookup = co_await m_bus.lookUp(key);
        if (lookup.status == SecretStatus::Ok && !lookup.locked.isEmpty()) {
            qCWarning(lcApp) << "secret store: reading failed: the keyring is locked";
            co_return SecretReadResult{SecretStatus::Denied, QString()};
        }
    }
    co_return SecretReadResult{status, QString()};
}

void KeychainSecretStore::watchLocks(std::function<void()> onChange)
{
    m_bus.watchCollections(std::move(onChange));
}

QCoro::Task<SecretStatus> KeychainSecretStore::writeEntry(QString key, QString secret)
{
    if (const SecretStatus reach = co_await m_bus.probe(); reach != SecretStatus::Ok)
        co_return reach;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    co_return finish(co_await runJob(job, m_promptTimeout), "writing");
}

QCoro::Task<SecretStatus> KeychainSecretStore::removeEntry(QString key)
{
    if (const SecretStatus reach = co_await m_bus.probe(); reach != SecretStatus::Ok)
        co_return reach;
    // qtkeychain's delete skips a locked entry and reports success, and
    // reports success for an entry that does not exist: look first.
    const SecretServiceLookup before = co_await m_bus.lookUp(key);
    if (before.status == SecretStatus::Ok) {
        if (!before.found())
            co_return SecretStatus::NotFound;
        if (!before.locked.isEmpty()) {
            qCWarning(lcApp) << "secret store: deleting failed: the keyring is locked";
            co_return SecretStatus::Denied;
        }
    }
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const SecretStatus status = finish(co_await runJob(job, m_timeout), "deleting");
    if (status != SecretStatus::Ok || before.status != SecretStatus::Ok) {
        if (status == SecretStatus::Ok)
            qCWarning(lcApp) << "secret store: the delete could not be confirmed (the keyring was not searchable)";
        co_return status;
    }
    // Only an entry that is gone counts as deleted.
    const SecretServiceLookup after = co_await m_bus.lookUp(key);
    if (after.status != SecretStatus::Ok) {
        qCWarning(lcApp) << "secret store: the delete could not be confirmed:" << SecretStore::describe(after.status);
        co_return after.status;
    }
    if (!after.found())
        co_return SecretStatus::Ok;
    qCWarning(lcApp) << "secret store: the entry is still there after deleting it"
                     << (after.locked.isEmpty() ? "" : "(the keyring was locked meanwhile)");
    co_return after.locked.isEmpty() ? SecretStatus::Failed : SecretStatus::Denied;
}

QCoro::Task<SecretStatus> KeychainSecretStore::unlockEntry(QString key)
{
    if (const SecretStatus reach = co_await m_bus.probe(); reach != SecretStatus::Ok)
        co_return reach;
    co_return co_await m_bus.unlock(key, m_promptTimeout);
}

} // namespace kestrum::platform
