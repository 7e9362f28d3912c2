#pragma once

#include "core/container.h"
#include "models/remote/auth_response/org_invite_response.h"
#include "models/remote/auth_response/verify_email_response.h"
#include "models/remote/user_response.h"

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <qqmlintegration.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

namespace platform {
class SecretStore;
}

// Who is signed in and where: the sign-in record (access token and user),
// the current workspace, the refreshed profile and a few settings (auto-login,
// analytics consent, interface and voice language, last chat model). Every
// value is held in memory and mirrored into the preference store under fixed
// keys; the access token itself lives only in the secret store, never in the
// preference file and never in the log. One instance for the whole run.
//
// A keyring that is locked is told to the person, never taken for "no
// token": a sign-out that cannot delete the token asks the keyring to unlock
// (the desktop's prompt); failing that it says so and deletes the token at
// the next start, before that token can be read again. A stored sign-in
// whose token sits in a locked keyring waits for the person (unlock, or go
// on signed out) instead of showing a silent sign-out; unlocked from outside
// meanwhile, it goes on signed in.
class CacheAuth : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(CacheAuth)
    Q_PROPERTY(bool isLogged READ isLogged NOTIFY authChanged)
    Q_PROPERTY(QString email READ getEmail NOTIFY authChanged)
    Q_PROPERTY(kestrum::models::UserResponse user READ userOrDefault NOTIFY authChanged)
    Q_PROPERTY(kestrum::models::OrgInviteResponse originalWorkspace READ originalWorkspace NOTIFY originalWorkspaceChanged)
    Q_PROPERTY(QString xOrgId READ xOrgId NOTIFY originalWorkspaceChanged)
    Q_PROPERTY(kestrum::models::UserResponse userInfo READ userInfo NOTIFY userInfoChanged)
    Q_PROPERTY(KeyringNotice keyringNotice READ keyringNotice NOTIFY keyringNoticeChanged)
    Q_PROPERTY(bool hasKeyringNotice READ hasKeyringNotice NOTIFY keyringNoticeChanged)
    Q_PROPERTY(QString keyringNoticeText READ keyringNoticeText NOTIFY keyringNoticeChanged)
    Q_PROPERTY(QString keyringDismissText READ keyringDismissText NOTIFY keyringNoticeChanged)
    Q_PROPERTY(bool keyringBusy READ keyringBusy NOTIFY keyringNoticeChanged)

public:
    // What the keyring keeps from the person, shown by the root view.
    enum class KeyringNotice {
        None,
        // The stored sign-in's token sits in a locked keyring.
        LockedAtStart,
        // A sign-out could not delete the token; it is deleted at the next start.
        TokenKept,
    };
    Q_ENUM(KeyringNotice)

    // Keys of the preference store.
    static inline const QString kSavedKey = QStringLiteral("CacheAuth_savedkey");
    static inline const QString kOriginalWorkspaceKey = QStringLiteral("CacheAuth_originalWorkspace");
    static inline const QString kUserInfoKey = QStringLiteral("CacheAuth_userInfo");
    static inline const QString kAutoLoginKey = QStringLiteral("CacheAuth_autologin");
    static inline const QString kAnalyticsConsentKey = QStringLiteral("CacheAuth_analyticsConsent");
    static inline const QString kAppLocaleKey = QStringLiteral("CacheAuth_appLocale");
    static inline const QString kVoiceLanguageKey = QStringLiteral("CacheAuth_voiceLanguage");
    static inline const QString kSelectedModelKey = QStringLiteral("ChatProvider_selectedModel");
    // Set while the secret store may still hold the token of a sign-out
    // (never the token itself).
    static inline const QString kTokenDeletionPendingKey = QStringLiteral("CacheAuth_tokenDeletionPending");
    // The one entry of the secret store: the access token.
    static inline const QString kAccessTokenEntry = QStringLiteral("CacheAuth_accessToken");
    // Before the workspace's identifier: the agent a person last chose in a
    // workspace (the handheld prompt's); the person's own, so a sign-out
    // removes them all.
    static inline const QString kSelectedAgentKeyPrefix = QStringLiteral("selected_agent_");
    // The origin of the service that issued the stored sign-in
    // ("https://api.example:443").
    static inline const QString kServiceOriginKey = QStringLiteral("CacheAuth_serviceOrigin");

    explicit CacheAuth(core::Container &container);
    ~CacheAuth() override;

    // Loaders. Each keeps `preferences` for later writes (it must outlive
    // this object or be destroyed first; it is held weakly).
    // The stored sign-in, with its token from the secret store. A stored text
    // that does not decode counts as signed out and is cleared. A token left
    // by a sign-out is deleted first; while it cannot be, no token is read.
    // A sign-in is kept with the origin of the service that issued it, and
    // only a run against that origin uses it: against another (another
    // KESTRUM_API_BASE) nobody is signed in, its token is never read and its
    // workspace not loaded, and a new sign-in replaces it. A sign-in stored
    // by an earlier version, without an origin, was issued by the profile's
    // own service: it is used only when the run's service is that one.
    QCoro::Task<void> getAuth(QSettings *preferences);
    void getAutoLogin(QSettings *preferences);
    void getAnalyticsConsent(QSettings *preferences);
    void getCurentLanguageId(QSettings *preferences);
    void getVoiceLanguageId(QSettings *preferences);
    // The current workspace; a stored text that does not decode is cleared.
    void getOriginalWorkspace(QSettings *preferences);

    // Writers: memory at once; the preference store (and the secret store)
    // only once a loader has given the handle.
    void saveAuth(const models::VerifyEmailResponse &record);
    void saveAuthWithNewUserResponse(const models::UserResponse &user);
    // The service's answer about the signed-in person: what `userInfo`
    // holds from then on (the sign-in record's user until it comes).
    void saveUserInfo(const models::UserResponse &user);
    // Calls the workspace-switch hook when `notify` is true and the
    // identifier differs from the current one (absent and "" differ).
    void saveOriginalWorkspace(const models::OrgInviteResponse &workspace, bool notify = true);
    void saveCurentLanguageId(int id);
    void saveVoiceLanguageId(int id);
    void saveString(const QString &modelName);
    std::optional<QString> getString() const;

    // "Bearer " and the access token; "Bearer " alone without a token.
    QString getBearerToken() const;
    // Auto-login is on and an access token is present.
    bool isLogged() const;
    // The signed-in user's e-mail address, or "".
    QString getEmail() const;
    // The user of the sign-in record; none while nobody is signed in.
    std::optional<models::UserResponse> user() const;
    // The current workspace's identifier, or "".
    QString xOrgId() const;

    // Clears the stored sign-in, the current workspace and the token, and
    // resets everything that belonged to the signed-in user, the profile in
    // memory included; deletes the preview and picture caches with their
    // indexes. Settings (languages, consent, auto-login, chat model) stay.
    Q_INVOKABLE void logout();

    // The workspace-switch hook, installed once by the root view.
    void setOnWorkspaceChanged(std::function<void()> hook) { m_onWorkspaceChanged = std::move(hook); }
    bool hasWorkspaceHook() const { return bool(m_onWorkspaceChanged); }

    // Completes once every secret-store operation started so far has ended.
    QCoro::Task<void> settled();
    // The same, waiting at most `limit`; false when work is still pending.
    QCoro::Task<bool> settled(std::chrono::milliseconds limit);

    // The keyring notice.
    KeyringNotice keyringNotice() const { return m_keyringNotice; }
    bool hasKeyringNotice() const { return m_keyringNotice != KeyringNotice::None; }
    QString keyringNoticeText() const;
    QString keyringDismissText() const;
    // An unlock or a retry runs.
    bool keyringBusy() const { return m_keyringBusy; }
    bool tokenDeletionPending() const { return m_tokenDeletionPending; }
    // The notice's unlock button: asks the keyring to unlock, then deletes
    // the kept token or reads the stored sign-in's token.
    Q_INVOKABLE void unlockKeyring();
    QCoro::Task<void> retryKeyring();
    // The notice's other button: go on signed out for this run, or leave the
    // kept token for the next start.
    Q_INVOKABLE void dismissKeyringNotice();

    const models::VerifyEmailResponse &auth() const { return m_auth; }
    const models::OrgInviteResponse &originalWorkspace() const { return m_originalWorkspace; }
    const models::UserResponse &userInfo() const { return m_userInfo; }
    models::UserResponse userOrDefault() const { return user().value_or(models::UserResponse::getDefault()); }
    bool autoLogin() const { return m_autoLogin; }
    bool analyticsConsent() const { return m_analyticsConsent; }
    std::optional<int> appLocaleId() const { return m_appLocaleId; }
    std::optional<int> voiceLanguageId() const { return m_voiceLanguageId; }
    QSettings *preferences() const { return m_preferences.data(); }

Q_SIGNALS:
    void authChanged();
    void originalWorkspaceChanged();
    void userInfoChanged();
    void secretsSettled();
    void keyringNoticeChanged();

private:
    void adopt(QSettings *preferences);
    // The origin of the service the run talks to, and the one the stored
    // sign-in came from.
    QString serviceOrigin() const;
    QString storedServiceOrigin() const;
    void setAuth(models::VerifyEmailResponse record);
    void clearStoredAuth();
    void setKeyringNotice(KeyringNotice notice);
    void setTokenDeletionPending(bool pending);
    platform::SecretStore &secretStore();

    // Secret-store operations run one after another, in call order, so that
    // a sign-out after a sign-in always ends with the token deleted.
    void enqueueSecret(std::function<QCoro::Task<void>()> operation);
    QCoro::Task<void> drainSecrets();
    QCoro::Task<void> storeToken(QString token);
    QCoro::Task<void> deleteToken();
    QCoro::Task<void> unlockAndReadToken();
    QCoro::Task<void> readTokenOnceUnlocked(quint64 revision, bool unlockedHere);
    // The secret store's keyrings changed from outside while the notice waits.
    void keyringChanged();
    QCoro::Task<void> readTokenUnlockedElsewhere();
    QCoro::Task<void> moveTokenOutOfPreferences(QString token, quint64 revision);

    core::Container &m_container;
    QPointer<QSettings> m_preferences;
    bool m_autoLogin = true;
    bool m_analyticsConsent = false;
    std::optional<int> m_appLocaleId;
    std::optional<int> m_voiceLanguageId;
    models::VerifyEmailResponse m_auth = models::VerifyEmailResponse::getDefault();
    models::OrgInviteResponse m_originalWorkspace = models::OrgInviteResponse::getDefault();
    models::UserResponse m_userInfo = models::UserResponse::getDefault();
    std::function<void()> m_onWorkspaceChanged;
    // Grows with every change of the sign-in record; a load that finds it
    // changed after its await leaves the newer record alone.
    quint64 m_authRevision = 0;
    std::deque<std::function<QCoro::Task<void>()>> m_secretQueue;
    bool m_draining = false;
    KeyringNotice m_keyringNotice = KeyringNotice::None;
    bool m_keyringBusy = false;
    // A look at the keyring after a change from outside runs; another
    // change came meanwhile.
    bool m_keyringChecking = false;
    bool m_keyringRecheck = false;
    bool m_tokenDeletionPending = false;
    bool m_leftTokenRetried = false;
    // The stored sign-in belongs to another service: it stays unused.
    bool m_storedForAnotherService = false;
};

} // namespace kestrum
