#include "app/storage/cache_auth.h"

#include "app/storage/cache_folders.h"
#include "app/storage/cache_preferences.h"
#include "app/storage/preference_values.h"
#include "app/storage/signal_wait.h"
#include "core/coro.h"
#include "core/env.h"
#include "core/web_origin.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "generated/message_catalogues.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "os/secret_store.h"
#include "services/file_preview/file_preview_cache.h"
#include "services/image/network_image_disk_cache.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QDeadlineTimer>

namespace kestrum {

using platform::SecretStatus;

CacheAuth::CacheAuth(core::Container &container)
    : m_container(container)
{
    // The notice's texts follow the interface language.
    connect(&MessageCatalogues::instance(), &MessageCatalogues::localeChanged, this, [this] {
        if (hasKeyringNotice())
            Q_EMIT keyringNoticeChanged();
    });
}

CacheAuth::~CacheAuth() = default;

platform::SecretStore &CacheAuth::secretStore()
{
    // A machine without a secret store keeps the token for this run only.
    static platform::SecretStore none;
    if (auto *store = m_container.platform().find<platform::SecretStore>())
        return *store;
    return none;
}

void CacheAuth::adopt(QSettings *preferences)
{
    if (!preferences)
        return;
    m_preferences = preferences;
    // Earlier versions kept a copy of the profile that nothing read back.
    if (m_preferences->contains(kUserInfoKey))
        m_preferences->remove(kUserInfoKey);
}

QString CacheAuth::serviceOrigin() const
{
    return core::originOf(QUrl(m_container.env().apiBaseUrlV1));
}

QString CacheAuth::storedServiceOrigin() const
{
    if (const auto stored = storage::readText(*m_preferences, kServiceOriginKey); stored && !stored->isEmpty())
        return *stored;
    // An earlier version kept no origin: its sign-in came from the service
    // of the profile's own address, whatever the run's override is now.
    const Env own = m_container.env().isProduction() ? Env::prod() : Env::dev();
    return core::originOf(QUrl(own.apiBaseUrlV1));
}

void CacheAuth::setAuth(models::VerifyEmailResponse record)
{
    const std::optional<models::UserResponse> before = user();
    m_auth = std::move(record);
    ++m_authRevision;
    // The profile in memory is always the signed-in person's: a sign-in (of
    // the same person or another), an edited profile and a sign-out each
    // bring the record's user, until the service's own answer refreshes it.
    // The token read once a locked keyring opens changes no one.
    const std::optional<models::UserResponse> now = user();
    const bool personChanged = now != before;
    if (personChanged)
        m_userInfo = now.value_or(models::UserResponse::getDefault());
    Q_EMIT authChanged();
    if (personChanged)
        Q_EMIT userInfoChanged();
}

// ---- loaders ----

QCoro::Task<void> CacheAuth::getAuth(QSettings *preferences)
{
    adopt(preferences);
    if (!m_preferences)
        co_return;
    core::AliveGuard alive(this);
    if (!m_leftTokenRetried && storage::readFlag(*m_preferences, kTokenDeletionPendingKey).value_or(false)) {
        // A sign-out of an earlier run could not delete its token: that
        // comes before anything reads the secret store (once a run).
        qCInfo(lcApp) << "deleting the access token that an earlier sign-out left in the secret store";
        m_leftTokenRetried = true;
        m_tokenDeletionPending = true;
        enqueueSecret([this] { return deleteToken(); });
    }
    const QString text = storage::readText(*m_preferences, kSavedKey).value_or(QString());
    if (text.isEmpty()) {
        if (m_tokenDeletionPending)
            co_await settled();
        co_return;
    }

    models::VerifyEmailResponse record;
    try {
        record = models::verifyEmailResponseFromJson(text);
    } catch (const std::exception &) {
        // The text is not logged: it may hold a token written by an old version.
        qCWarning(lcApp) << "the stored sign-in does not decode; it is cleared and nobody is signed in";
        clearStoredAuth();
        co_return;
    }
    // The token goes only to the service that issued it.
    if (storedServiceOrigin() != serviceOrigin()) {
        qCWarning(lcApp) << "the stored sign-in was issued by another service address; it is not used here, and "
                            "signing in replaces it";
        m_storedForAnotherService = true;
        if (m_tokenDeletionPending)
            co_await settled();
        co_return;
    }
    m_storedForAnotherService = false;
    if (!m_preferences->contains(kServiceOriginKey))
        m_preferences->setValue(kServiceOriginKey, serviceOrigin());

    const quint64 revision = m_authRevision;
    co_await settled();
    if (!alive)
        co_return;
    if (m_tokenDeletionPending) {
        // The entry may still be the signed-out token: it is never read.
        if (revision == m_authRevision)
            setAuth(record);
        co_return;
    }
    if (m_keyringNotice == KeyringNotice::LockedAtStart)
        co_return; // an earlier load found it locked: the person answers once, through the notice
    const platform::SecretReadResult stored = co_await secretStore().read(kAccessTokenEntry);
    if (!alive || revision != m_authRevision)
        co_return; // a sign-in or sign-out happened meanwhile: it wins

    // A record written by an old version may still carry its token.
    const QString tokenInText = record.accessToken();
    if (stored.ok())
        record = record.withAccessToken(stored.secret);
    else if (stored.status != SecretStatus::NotFound)
        qCWarning(lcApp) << "the access token could not be read:" << platform::SecretStore::describe(stored.status);
    setAuth(record);
    if (stored.status == SecretStatus::Denied && tokenInText.isEmpty()) {
        qCWarning(lcApp) << "the keyring is locked: the stored sign-in waits until it is unlocked";
        setKeyringNotice(KeyringNotice::LockedAtStart);
    }

    if (!tokenInText.isEmpty()) {
        const quint64 current = m_authRevision;
        if (stored.ok())
            m_preferences->setValue(kSavedKey, models::verifyEmailResponseToStoredJson(m_auth));
        else
            enqueueSecret([this, tokenInText, current] { return moveTokenOutOfPreferences(tokenInText, current); });
    }
}

void CacheAuth::clearStoredAuth()
{
    if (m_preferences)
        m_preferences->setValue(kSavedKey, QString());
    enqueueSecret([this] { return deleteToken(); });
    setAuth(models::VerifyEmailResponse::getDefault());
}

void CacheAuth::getAutoLogin(QSettings *preferences)
{
    adopt(preferences);
    if (m_preferences) {
        if (const auto value = storage::readFlag(*m_preferences, kAutoLoginKey)) {
            m_autoLogin = *value;
            Q_EMIT authChanged();
        }
    }
}

void CacheAuth::getAnalyticsConsent(QSettings *preferences)
{
    adopt(preferences);
    if (m_preferences) {
        if (const auto value = storage::readFlag(*m_preferences, kAnalyticsConsentKey))
            m_analyticsConsent = *value;
    }
}

void CacheAuth::getCurentLanguageId(QSettings *preferences)
{
    adopt(preferences);
    if (m_preferences) {
        if (const auto value = storage::readInteger(*m_preferences, kAppLocaleKey))
            m_appLocaleId = *value;
    }
}

void CacheAuth::getVoiceLanguageId(QSettings *preferences)
{
    adopt(preferences);
    if (m_preferences) {
        if (const auto value = storage::readInteger(*m_preferences, kVoiceLanguageKey))
            m_voiceLanguageId = *value;
    }
}

void CacheAuth::getOriginalWorkspace(QSettings *preferences)
{
    adopt(preferences);
    if (!m_preferences || m_storedForAnotherService)
        return;
    const QString text = storage::readText(*m_preferences, kOriginalWorkspaceKey).value_or(QString());
    if (text.isEmpty())
        return;
    try {
        m_originalWorkspace = models::orgInviteResponseFromJson(text);
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "the stored workspace does not decode; it is cleared:" << error.what();
        m_preferences->setValue(kOriginalWorkspaceKey, QString());
        m_originalWorkspace = models::OrgInviteResponse::getDefault();
    }
    Q_EMIT originalWorkspaceChanged();
}

// ---- writers ----

void CacheAuth::saveAuth(const models::VerifyEmailResponse &record)
{
    setAuth(record);
    if (m_keyringNotice == KeyringNotice::LockedAtStart)
        setKeyringNotice(KeyringNotice::None); // a new sign-in replaces the locked one
    m_storedForAnotherService = false;
    if (!m_preferences)
        return;
    m_preferences->setValue(kSavedKey, models::verifyEmailResponseToStoredJson(record));
    m_preferences->setValue(kServiceOriginKey, serviceOrigin());
    const QString token = record.accessToken();
    if (token.isEmpty())
        enqueueSecret([this] { return deleteToken(); });
    else
        enqueueSecret([this, token] { return storeToken(token); });
}

void CacheAuth::saveAuthWithNewUserResponse(const models::UserResponse &user)
{
    models::VerifyEmailResponse record = m_auth;
    if (record.data)
        record.data->user = user;
    saveAuth(record);
}

void CacheAuth::saveUserInfo(const models::UserResponse &user)
{
    // Held in memory only: nothing of the person is written to the settings.
    m_userInfo = user;
    Q_EMIT userInfoChanged();
}

void CacheAuth::saveOriginalWorkspace(const models::OrgInviteResponse &workspace, bool notify)
{
    const bool changed = workspace.id != m_originalWorkspace.id;
    m_originalWorkspace = workspace;
    if (m_preferences)
        m_preferences->setValue(kOriginalWorkspaceKey, models::orgInviteResponseToJson(workspace));
    Q_EMIT originalWorkspaceChanged();
    if (notify && changed && m_onWorkspaceChanged)
        m_onWorkspaceChanged();
}

void CacheAuth::saveCurentLanguageId(int id)
{
    m_appLocaleId = id;
    if (m_preferences)
        m_preferences->setValue(kAppLocaleKey, id);
}

void CacheAuth::saveVoiceLanguageId(int id)
{
    m_voiceLanguageId = id;
    if (m_preferences)
        m_preferences->setValue(kVoiceLanguageKey, id);
}

void CacheAuth::saveString(const QString &modelName)
{
    if (m_preferences)
        m_preferences->setValue(kSelectedModelKey, modelName);
}

std::optional<QString> CacheAuth::getString() const
{
    if (!m_preferences)
        return std::nullopt;
    return storage::readText(*m_preferences, kSelectedModelKey);
}

// ---- queries ----

QString CacheAuth::getBearerToken() const
{
    return QStringLiteral("Bearer ") + m_auth.accessToken();
}

bool CacheAuth::isLogged() const
{
    return m_autoLogin && !m_auth.accessToken().isEmpty();
}

QString CacheAuth::getEmail() const
{
    const auto signedIn = user();
    return signedIn ? signedIn->email.value_or(QString()) : QString();
}

std::optional<models::UserResponse> CacheAuth::user() const
{
    if (!m_auth.data)
        return std::nullopt;
    return m_auth.data->user;
}

QString CacheAuth::xOrgId() const
{
    return m_originalWorkspace.id.value_or(QString());
}

void CacheAuth::logout()
{
    // The person's own keys go; the device's (languages, consent, auto-login,
    // chat model, a token deletion still pending) stay.
    if (m_preferences) {
        for (const QString &key : {kSavedKey, kOriginalWorkspaceKey, kUserInfoKey, kServiceOriginKey})
            m_preferences->remove(key);
        platform::writePreferences(*m_preferences);
        m_container.get<CachePreferences>().removeStartingWith(kSelectedAgentKeyPrefix);
        m_preferences->sync();
    }
    enqueueSecret([this] { return deleteToken(); });
    if (m_keyringNotice == KeyringNotice::LockedAtStart)
        setKeyringNotice(KeyringNotice::None);
    m_originalWorkspace = models::OrgInviteResponse::getDefault();
    // The profile in memory is the previous user's and must not show to the
    // next.
    m_userInfo = models::UserResponse::getDefault();
    setAuth(models::VerifyEmailResponse::getDefault());
    Q_EMIT originalWorkspaceChanged();
    Q_EMIT userInfoChanged();
    // Nothing of the previous user may survive into the next sign-in: the
    // states reset (the picture loader closes its cache and deletes it),
    // then the files of the person's previews and pictures go from the disk.
    m_container.resetScope(core::Scope::User);
    m_container.get<FilePreviewCache>().clearAll();
    NetworkImageDiskCache::erase(storage::networkImageFolder(m_container.platform()));
}

// ---- the secret store, one operation at a time ----

void CacheAuth::enqueueSecret(std::function<QCoro::Task<void>()> operation)
{
    m_secretQueue.push_back(std::move(operation));
    if (!m_draining)
        core::spawn(drainSecrets(), "secret store");
}

QCoro::Task<void> CacheAuth::drainSecrets()
{
    core::AliveGuard alive(this);
    m_draining = true;
    while (!m_secretQueue.empty()) {
        auto operation = std::move(m_secretQueue.front());
        m_secretQueue.pop_front();
        co_await operation();
        if (!alive)
            co_return;
    }
    m_draining = false;
    Q_EMIT secretsSettled();
}

QCoro::Task<void> CacheAuth::settled()
{
    core::AliveGuard alive(this);
    while (alive && m_draining)
        co_await storage::waitForEmission(this, &CacheAuth::secretsSettled);
}

QCoro::Task<bool> CacheAuth::settled(std::chrono::milliseconds limit)
{
    core::AliveGuard alive(this);
    const QDeadlineTimer deadline(limit);
    while (alive && m_draining) {
        const auto left = deadline.remainingTimeAsDuration();
        if (left <= std::chrono::nanoseconds::zero())
            co_return false;
        co_await storage::waitForEmission(this, &CacheAuth::secretsSettled,
                                          std::chrono::ceil<std::chrono::milliseconds>(left));
    }
    co_return true;
}

QCoro::Task<void> CacheAuth::storeToken(QString token)
{
    core::AliveGuard alive(this);
    const SecretStatus status = co_await secretStore().write(kAccessTokenEntry, token);
    if (!alive)
        co_return;
    if (status == SecretStatus::Ok)
        setTokenDeletionPending(false); // the entry holds the new token now
    else
        qCWarning(lcApp) << "the access token was not stored (" << platform::SecretStore::describe(status)
                         << "); the sign-in lasts for this run only";
}

QCoro::Task<void> CacheAuth::deleteToken()
{
    core::AliveGuard alive(this);
    platform::SecretStore &store = secretStore();
    SecretStatus status = co_await store.remove(kAccessTokenEntry);
    if (!alive)
        co_return;
    if (status == SecretStatus::Denied) {
        // A locked keyring: the desktop asks the person to unlock it.
        qCInfo(lcApp) << "the keyring is locked; asking to unlock it to delete the access token";
        const SecretStatus unlocked = co_await store.unlock(kAccessTokenEntry);
        if (!alive)
            co_return;
        if (unlocked == SecretStatus::Ok) {
            status = co_await store.remove(kAccessTokenEntry);
            if (!alive)
                co_return;
        } else {
            qCWarning(lcApp) << "the keyring stays locked:" << platform::SecretStore::describe(unlocked);
        }
    }
    // A machine without a secret store never held the token.
    const bool deleted = status == SecretStatus::Ok || status == SecretStatus::NotFound
        || (status == SecretStatus::Unavailable && !store.isAvailable());
    if (deleted) {
        setTokenDeletionPending(false);
        if (m_keyringNotice == KeyringNotice::TokenKept)
            setKeyringNotice(KeyringNotice::None);
        co_return;
    }
    qCWarning(lcApp) << "the access token could not be deleted:" << platform::SecretStore::describe(status)
                     << "- it is deleted at the next start";
    setTokenDeletionPending(true);
    // An unreachable store (no session bus) is retried without a word.
    if (status != SecretStatus::Unavailable)
        setKeyringNotice(KeyringNotice::TokenKept);
}

void CacheAuth::setTokenDeletionPending(bool pending)
{
    m_tokenDeletionPending = pending;
    if (!m_preferences)
        return;
    if (pending)
        m_preferences->setValue(kTokenDeletionPendingKey, true);
    else if (m_preferences->contains(kTokenDeletionPendingKey))
        m_preferences->remove(kTokenDeletionPendingKey);
    else
        return;
    platform::writePreferences(*m_preferences); // the process may end right after a sign-out
}

// ---- the keyring notice ----

void CacheAuth::setKeyringNotice(KeyringNotice notice)
{
    if (m_keyringNotice == notice)
        return;
    const bool wasLocked = m_keyringNotice == KeyringNotice::LockedAtStart;
    m_keyringNotice = notice;
    // While the stored sign-in waits for a locked keyring, an unlock from
    // outside (the keyring's own prompt, the desktop's login) counts as the
    // person's answer.
    if (notice == KeyringNotice::LockedAtStart)
        secretStore().watchLocks([self = QPointer<CacheAuth>(this)] {
            if (self)
                self->keyringChanged();
        });
    else if (wasLocked)
        secretStore().watchLocks({});
    Q_EMIT keyringNoticeChanged();
}

QString CacheAuth::keyringNoticeText() const
{
    switch (m_keyringNotice) {
    case KeyringNotice::LockedAtStart:
        return S::current().keyring_locked_message();
    case KeyringNotice::TokenKept:
        return S::current().keyring_token_kept_message();
    case KeyringNotice::None:
        break;
    }
    return QString();
}

QString CacheAuth::keyringDismissText() const
{
    switch (m_keyringNotice) {
    case KeyringNotice::LockedAtStart:
        return S::current().keyring_btn_continue_signed_out();
    case KeyringNotice::TokenKept:
        return S::current().keyring_btn_later();
    case KeyringNotice::None:
        break;
    }
    return QString();
}

void CacheAuth::unlockKeyring()
{
    core::spawn(retryKeyring(), "keyring unlock");
}

QCoro::Task<void> CacheAuth::retryKeyring()
{
    if (m_keyringBusy || m_keyringNotice == KeyringNotice::None)
        co_return;
    core::AliveGuard alive(this);
    m_keyringBusy = true;
    Q_EMIT keyringNoticeChanged();
    if (m_keyringNotice == KeyringNotice::TokenKept) {
        // The delete asks to unlock by itself.
        enqueueSecret([this] { return deleteToken(); });
        co_await settled();
    } else {
        co_await unlockAndReadToken();
    }
    if (!alive)
        co_return;
    m_keyringBusy = false;
    Q_EMIT keyringNoticeChanged();
}

QCoro::Task<void> CacheAuth::unlockAndReadToken()
{
    core::AliveGuard alive(this);
    const quint64 revision = m_authRevision;
    co_await settled();
    if (!alive)
        co_return;
    const SecretStatus unlocked = co_await secretStore().unlock(kAccessTokenEntry);
    if (!alive)
        co_return;
    if (unlocked != SecretStatus::Ok) {
        qCWarning(lcApp) << "the keyring stays locked:" << platform::SecretStore::describe(unlocked);
        co_return;
    }
    co_await readTokenOnceUnlocked(revision, true);
}

QCoro::Task<void> CacheAuth::readTokenOnceUnlocked(quint64 revision, bool unlockedHere)
{
    core::AliveGuard alive(this);
    if (m_tokenDeletionPending) {
        // A signed-out token still in the entry goes first.
        enqueueSecret([this] { return deleteToken(); });
        co_await settled();
        if (!alive || m_tokenDeletionPending)
            co_return;
    }
    const platform::SecretReadResult stored = co_await secretStore().read(kAccessTokenEntry);
    if (!alive || revision != m_authRevision || m_keyringNotice != KeyringNotice::LockedAtStart)
        co_return; // a sign-in, a sign-out or the person's choice came first
    if (stored.ok())
        setAuth(m_auth.withAccessToken(stored.secret));
    else if (unlockedHere || stored.status != SecretStatus::Denied)
        qCWarning(lcApp) << "the access token could not be read after unlocking:"
                         << platform::SecretStore::describe(stored.status);
    if (stored.status != SecretStatus::Denied)
        setKeyringNotice(KeyringNotice::None);
}

void CacheAuth::keyringChanged()
{
    // The notice's own unlock reads the token when it ends.
    if (m_keyringNotice != KeyringNotice::LockedAtStart || m_keyringBusy)
        return;
    if (m_keyringChecking) {
        m_keyringRecheck = true;
        return;
    }
    core::spawn(readTokenUnlockedElsewhere(), "keyring changed");
}

QCoro::Task<void> CacheAuth::readTokenUnlockedElsewhere()
{
    core::AliveGuard alive(this);
    m_keyringChecking = true;
    do {
        m_keyringRecheck = false;
        const quint64 revision = m_authRevision;
        co_await settled();
        if (!alive)
            co_return;
        co_await readTokenOnceUnlocked(revision, false);
        if (!alive)
            co_return;
    } while (m_keyringRecheck && m_keyringNotice == KeyringNotice::LockedAtStart);
    m_keyringChecking = false;
}

void CacheAuth::dismissKeyringNotice()
{
    setKeyringNotice(KeyringNotice::None);
}

QCoro::Task<void> CacheAuth::moveTokenOutOfPreferences(QString token, quint64 revision)
{
    core::AliveGuard alive(this);
    const SecretStatus status = co_await secretStore().write(kAccessTokenEntry, token);
    if (!alive || revision != m_authRevision || !m_preferences)
        co_return;
    // Only a token safely in the secret store leaves the preference file.
    if (status == SecretStatus::Ok)
        setTokenDeletionPending(false);
    if (status == SecretStatus::Ok)
        m_preferences->setValue(kSavedKey, models::verifyEmailResponseToStoredJson(m_auth));
    else
        qCWarning(lcApp) << "a token kept by an old version could not be moved to the secret store:"
                         << platform::SecretStore::describe(status);
}

} // namespace kestrum
