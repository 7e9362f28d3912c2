/*
 * Reads, writes and deletes secrets through qtkeychain jobs, as coroutines. Each operation sets up
 * a job and hands it to runJob, which waits with a time limit; finish then logs failures and turns
 * the outcome into a SecretStatus. The job and the waiting coroutine share the outcome, so either
 * may end first.
 */
#include "os/keychain_secret_store.h"

#include "core/logging.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <qt6keychain/keychain.h>

#include <memory>

namespace kestrum::platform {

namespace {

// How a job ended. While finished is false, error and text still hold their initial values and say
// nothing about the job.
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

// Starts `job` and waits for it, at most `timeout`. The job deletes itself
// when it ends, also after a time-out (it is never deleted while running).
QCoro::Task<JobOutcome> runJob(QKeychain::Job *job, std::chrono::milliseconds timeout)
{
    auto outcome = std::make_shared<JobOutcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // Connected before start() and before the wait below, so the outcome is filled in by the time
    // the coroutine resumes.
    QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job *done) {
        outcome->finished = true;
        outcome->error = done->error();
        if (auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            outcome->text = reading->textData();
    });
    QPointer<QKeychain::Job> guard(job);
    job->start();
    // A job that already finished inside start() is not awaited: its signal has passed, and the
    // wait would last until the time-out. The guard turns null if the job is already deleted.
    if (!outcome->finished && guard)
        co_await qCoro(guard.data(), &QKeychain::Job::finished, timeout);
    co_return *outcome;
}

SecretStatus finish(const JobOutcome &outcome, const char *what)
{
    // Tested before the error, because an unfinished job still carries the initial OtherError and
    // would be reported as Failed.
    if (!outcome.finished) {
        qCWarning(lcApp) << "secret store:" << what << "got no answer in time";
        return SecretStatus::TimedOut;
    }
    const SecretStatus status = statusOf(outcome.error);
    // NotFound is an ordinary answer, such as reading a key that was not stored yet, and is not
    // logged as a failure.
    if (status != SecretStatus::Ok && status != SecretStatus::NotFound)
        qCWarning(lcApp) << "secret store:" << what << "failed:" << SecretStore::describe(status)
                         << "(code" << int(outcome.error) << ")";
    return status;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service))
    , m_timeout(timeout)
{
}

QCoro::Task<SecretReadResult> KeychainSecretStore::read(QString key)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    const JobOutcome outcome = co_await runJob(job, m_timeout);
    const SecretStatus status = finish(outcome, "reading");
    // The text is passed on only with Ok; with another status the caller gets an empty string.
    co_return SecretReadResult{status, status == SecretStatus::Ok ? outcome.text : QString()};
}

QCoro::Task<SecretStatus> KeychainSecretStore::write(QString key, QString secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    co_return finish(co_await runJob(job, m_timeout), "writing");
}

QCoro::Task<SecretStatus> KeychainSecretStore::remove(QString key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    co_return finish(co_await runJob(job, m_timeout), "deleting");
}

} // namespace kestrum::platform
