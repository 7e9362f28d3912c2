/*
 * Exercises the sign-in store over an in-memory secret store and a real preference file in a
 * temporary folder, checking what reaches each of them and what a later run reads back. The tests
 * share a fixture whose restart drops the container but keeps the file and the secrets, so save,
 * settle, restart and load play one run after another. Loading hands the preferences to the store;
 * saving and signing out start secret-store work that has to settle before its effects are
 * checked. Failures, locks and held answers are switched on the secret store between those steps.
 */
#include "app/storage/cache_auth.h"
#include "app/storage/cache_preferences.h"
#include "core/env.h"
#include "core/notifier.h"
#include "core/web_origin.h"
#include "generated/l10n.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "services/file_mode.h"
#include "services/file_preview/file_preview_cache.h"
#include "os/fake_standard_dirs.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kestrum;
using platform::SecretStatus;

namespace {

// The tests search the raw bytes of the preference file for this text, so it must not occur there
// for any other reason.
const QString kToken = QStringLiteral("tok-7f3a9c-SECRET");

// The default value is 0, so a test that sets 7 and later reads 0 knows that the state was reset.
struct NoteModel {
    int value = 0;
    static NoteModel getDefault() { return {}; }
    bool operator==(const NoteModel &) const = default;
};

// A piece of state that belongs to the signed-in user.
class UserNote : public core::Notifier<NoteModel> {
public:
    // The User scope is what lets the logout test expect this state to fall back to its default.
    explicit UserNote(core::Container &)
        : core::Notifier<NoteModel>(core::Scope::User)
    {
    }
};

// The sign-in store in a container of its own, over a preference file in a
// temporary folder and the in-memory secret store.
struct Store {
    // Members are destroyed in reverse order: the settings and the container go first, then the
    // platform the container points to, and the folder last. Keep that order when adding members.
    QTemporaryDir dir;
    platform::PlatformServices platform;
    // Not owned: the platform holds the object. The pointer stays valid across restart(), which
    // replaces the container only.
    testing::MemorySecretStore *secrets = nullptr;
    std::unique_ptr<core::Container> container;
    std::unique_ptr<QSettings> preferences;

    Store()
    {
        // The platform takes over the object and returns a reference to it, which is how the
        // fixture keeps a handle for setting failures and reading entries.
        secrets = &platform.add(std::make_unique<testing::MemorySecretStore>());
        platform.add(std::make_unique<platform::FakeStandardDirs>(dir.path()));
        platform.add(std::make_unique<platform::PreferenceStore>(path()));
        // openPreferences() is given the platform, so the folders and the preference store are
        // registered before this call.
        preferences = platform::openPreferences(platform);
        restart();
    }

    QString path() const { return dir.filePath(QStringLiteral("config/preferences.ini")); }
    CacheAuth &auth() { return container->get<CacheAuth>(); }

    // A new run: a fresh container (and store instance) over the same files.
    void restart()
    {
        // Without this reset the new container would be built while the old one still lives, and
        // two sign-in stores could work on the same files for a moment.
        container.reset();
        container = std::make_unique<core::Container>();
        // The same platform is handed on, so stored secrets, a set failure and a lock all carry
        // over into the new run until the test changes them.
        container->setPlatform(&platform);
    }

    // The start-up loaders, in start-up order.
    void load()
    {
        // Blocks until the sign-in load has finished, since it may have to wait for the secret
        // store. The loaders below are plain calls.
        QCoro::waitFor(auth().getAuth(preferences.get()));
        auth().getAutoLogin(preferences.get());
        auth().getCurentLanguageId(preferences.get());
        auth().getVoiceLanguageId(preferences.get());
        auth().getAnalyticsConsent(preferences.get());
        auth().getOriginalWorkspace(preferences.get());
    }

    // The result of settled() is dropped here; the test about the time limit calls settled()
    // itself and checks it.
    void settle() { QCoro::waitFor(auth().settled()); }

    QByteArray fileBytes()
    {
        // QSettings may hold changes in memory, so they are written out before the raw file is
        // read. A file that cannot be opened gives empty bytes.
        platform::writePreferences(*preferences);
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An invalid result means the key is absent. Calling toString() on it gives an empty text for
    // an absent key and for an empty value alike, so tests that need the key to be gone ask
    // isValid().
    QVariant stored(const QString &key)
    {
        platform::writePreferences(*preferences);
        return QSettings(path(), QSettings::IniFormat).value(key);
    }
};

} // namespace

// Each test, and each row of a data-driven one, builds its own Store, so nothing carries over
// between them. Qt Test runs a slot ending in _data first to fill the rows for the slot of the
// same name.
class TestCacheAuth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With nothing stored the two flags fall back to opposite defaults: auto-login on, analytics
    // consent off. The bearer text keeps its prefix and trailing space without a token, so its
    // being non-empty says nothing about a sign-in.
    void nothingStoredMeansSignedOut()
    {
        Store store;
        store.load();
        CacheAuth &auth = store.auth();
        QCOMPARE(auth.getBearerToken(), QStringLiteral("Bearer "));
        QVERIFY(!auth.isLogged());
        QCOMPARE(auth.getEmail(), QString());
        QCOMPARE(auth.xOrgId(), QString());
        QVERIFY(!auth.user());
        QVERIFY(auth.autoLogin());
        QVERIFY(!auth.analyticsConsent());
        QVERIFY(!auth.appLocaleId());
        QVERIFY(!auth.voiceLanguageId());
        QVERIFY(!auth.getString());
    }

    void readsStoredSettings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // Names the getter to ask; the test body maps this text to a call, so a new field needs a
        // branch there too.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected"); // invalid: absent

        const QString autoLogin = CacheAuth::kAutoLoginKey;
        const QString consent = CacheAuth::kAnalyticsConsentKey;
        const QString locale = CacheAuth::kAppLocaleKey;
        const QString voice = CacheAuth::kVoiceLanguageKey;
        QTest::newRow("auto-login off") << autoLogin << QVariant(false) << "autoLogin" << QVariant(false);
        QTest::newRow("auto-login on") << autoLogin << QVariant(true) << "autoLogin" << QVariant(true);
        // The text is neither true nor false, so the default true wins. The consent row with
        // unusable text falls back to false in the same way.
        QTest::newRow("auto-login not a flag: default") << autoLogin << QVariant("maybe") << "autoLogin" << QVariant(true);
        QTest::newRow("consent given") << consent << QVariant(true) << "consent" << QVariant(true);
        QTest::newRow("consent not a flag: default") << consent << QVariant("yes please") << "consent" << QVariant(false);
        QTest::newRow("Korean interface") << locale << QVariant(2) << "locale" << QVariant(2);
        // Loading checks that the identifier is a number, not that it is a known language: 7 is
        // kept, while the text "ko" in the next row reads as absent.
        QTest::newRow("unknown interface id kept") << locale << QVariant(7) << "locale" << QVariant(7);
        QTest::newRow("interface id not a number") << locale << QVariant("ko") << "locale" << QVariant();
        QTest::newRow("voice: system") << voice << QVariant(0) << "voice" << QVariant(0);
        QTest::newRow("voice: Japanese") << voice << QVariant(4) << "voice" << QVariant(4);
        QTest::newRow("chat model") << CacheAuth::kSelectedModelKey << QVariant("gpt-4o") << "model" << QVariant("gpt-4o");
    }

    void readsStoredSettings()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);

        Store store;
        store.preferences->setValue(key, stored);
        // Written out explicitly, because the assignment below opens the new settings object
        // before it destroys the old one.
        platform::writePreferences(*store.preferences);
        store.restart();
        store.preferences = platform::openPreferences(store.platform); // read back from the file
        store.load();
        CacheAuth &auth = store.auth();

        // Turns an absent optional into an invalid QVariant, the form the expected column uses for
        // "absent", so a value of 0 (the system voice) stays distinct from no value.
        const auto asVariant = [](const auto &optional) {
            return optional ? QVariant(*optional) : QVariant();
        };
        // Stays invalid when no branch matches, so a row with a misspelt field and a real expected
        // value fails instead of passing unnoticed.
        QVariant actual;
        if (field == QLatin1String("autoLogin"))
            actual = auth.autoLogin();
        else if (field == QLatin1String("consent"))
            actual = auth.analyticsConsent();
        else if (field == QLatin1String("locale"))
            actual = asVariant(auth.appLocaleId());
        else if (field == QLatin1String("voice"))
            actual = asVariant(auth.voiceLanguageId());
        else if (field == QLatin1String("model"))
            actual = asVariant(auth.getString());
        QCOMPARE(actual, expected);
    }

    // The keys are spelled out below instead of taken from the constants of CacheAuth. Changing
    // the text of a constant then fails here, where otherwise settings already stored under the
    // old key would no longer be found.
    void writesUnderTheFixedKeys()
    {
        Store store;
        store.load();
        CacheAuth &auth = store.auth();
        auth.saveCurentLanguageId(2);
        auth.saveVoiceLanguageId(5);
        auth.saveString(QStringLiteral("claude-sonnet"));
        models::UserResponse profile = models::UserResponse::getDefault();
        profile.email = QStringLiteral("mina@example.com");
        auth.saveUserInfo(profile);
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-9")));
        auth.saveAuth(testing::signInRecord(kToken));
        // The token goes to the secret store asynchronously, so its entry can only be checked once
        // the work has settled.
        store.settle();

        QCOMPARE(store.stored(QStringLiteral("CacheAuth_appLocale")).toInt(), 2);
        QCOMPARE(store.stored(QStringLiteral("CacheAuth_voiceLanguage")).toInt(), 5);
        QCOMPARE(store.stored(QStringLiteral("ChatProvider_selectedModel")).toString(), QStringLiteral("claude-sonnet"));
        QVERIFY(!store.stored(QStringLiteral("CacheAuth_userInfo")).isValid()); // held in memory only
        QVERIFY(store.stored(QStringLiteral("CacheAuth_originalWorkspace")).toString().contains(QStringLiteral("org-9")));
        // The stored text keeps the user's details but not the token, which is split off and kept
        // under its own entry in the secret store.
        const QString savedSignIn = store.stored(QStringLiteral("CacheAuth_savedkey")).toString();
        QVERIFY(savedSignIn.contains(QStringLiteral("mina@example.com")));
        QVERIFY(!savedSignIn.contains(kToken));
        QCOMPARE(store.secrets->entries().value(CacheAuth::kAccessTokenEntry), kToken);
    }

    // No loader has run, so the store has not been given a preferences object. Saved values are
    // still answered from memory, but neither the file nor the secret store is touched. Tests that
    // need something stored must call a loader first.
    void writesBeforeAnyLoaderStayInMemory()
    {
        Store store;
        CacheAuth &auth = store.auth();
        auth.saveAuth(testing::signInRecord(kToken));
        auth.saveCurentLanguageId(2);
        QVERIFY(auth.isLogged());
        QCOMPARE(auth.appLocaleId(), std::optional<int>(2));
        // Settled first, so that a write still under way would show up in the two checks below.
        store.settle();
        QVERIFY(store.secrets->operations().isEmpty());
        QVERIFY(!store.fileBytes().contains("CacheAuth"));
    }

    void tokenLivesOnlyInTheSecretStore()
    {
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        // A copy of the signed-in user with a new name: saving it rewrites the stored sign-in, a
        // second occasion on which the token could slip into the file.
        models::UserResponse renamed = *store.auth().user();
        renamed.name = QStringLiteral("Mina P.");
        store.auth().saveAuthWithNewUserResponse(renamed);
        store.settle();
        QVERIFY(!store.fileBytes().contains(kToken.toUtf8()));
        // Finding the new name proves that the sign-in was written at all, so the missing token
        // above is not just the result of an empty file.
        QVERIFY(store.fileBytes().contains("Mina P."));

        // The next run finds the sign-in again, with its token.
        store.restart();
        store.load();
        QVERIFY(store.auth().isLogged());
        QCOMPARE(store.auth().getBearerToken(), QStringLiteral("Bearer ") + kToken);
        QCOMPARE(store.auth().getEmail(), QStringLiteral("mina@example.com"));
        QCOMPARE(store.auth().user()->name, std::optional<QString>(QStringLiteral("Mina P.")));
    }

    void failingSecretStoreKeepsTheSignInForThisRunOnly_data()
    {
        QTest::addColumn<SecretStatus>("failure");
        QTest::newRow("no store") << SecretStatus::Unavailable;
        QTest::newRow("locked") << SecretStatus::Denied;
        QTest::newRow("no answer") << SecretStatus::TimedOut;
        QTest::newRow("other") << SecretStatus::Failed;
    }

    // Within this run the token is held in memory, so the person stays signed in. After the
    // restart the same failure is still set and the token cannot be had, while the email comes
    // back from the preference file.
    void failingSecretStoreKeepsTheSignInForThisRunOnly()
    {
        QFETCH(SecretStatus, failure);
        Store store;
        store.load();
        // Set after loading, so that in the first run the failure hits the writing of the token
        // and not the start.
        store.secrets->failWith(failure);
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        QVERIFY(store.auth().isLogged());
        QVERIFY(!store.fileBytes().contains(kToken.toUtf8())); // never the plain-text fallback

        store.restart();
        store.load();
        QVERIFY(!store.auth().isLogged());
        QCOMPARE(store.auth().getBearerToken(), QStringLiteral("Bearer "));
        // The rest of the sign-in is still known.
        QCOMPARE(store.auth().getEmail(), QStringLiteral("mina@example.com"));
    }

    void undecodableStoredSignInCountsAsSignedOut_data()
    {
        // Only the first row is broken JSON. The others parse but have the wrong shape: at the top
        // level, in data, or one level deeper in user. Decoding therefore has to check types as
        // well as syntax.
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << QStringLiteral("{\"data\": {");
        QTest::newRow("data of another type") << QStringLiteral("{\"data\": 5}");
        QTest::newRow("a list") << QStringLiteral("[1, 2]");
        QTest::newRow("user of another type") << QStringLiteral("{\"data\": {\"user\": \"mina\"}}");
    }

    void undecodableStoredSignInCountsAsSignedOut()
    {
        QFETCH(QString, text);
        Store store;
        store.preferences->setValue(CacheAuth::kSavedKey, text);
        // A usable token is planted beside the unreadable text. The load must neither sign in with
        // the token alone nor leave it behind: both the text and the entry are cleared.
        store.secrets->entries().insert(CacheAuth::kAccessTokenEntry, kToken);
        store.load();
        store.settle();
        QVERIFY(!store.auth().isLogged());
        QCOMPARE(store.auth().getBearerToken(), QStringLiteral("Bearer "));
        QCOMPARE(store.stored(CacheAuth::kSavedKey).toString(), QString());
        QVERIFY(!store.secrets->entries().contains(CacheAuth::kAccessTokenEntry));
    }

    void undecodableStoredWorkspaceIsCleared()
    {
        Store store;
        // The identifier is a number where text is expected. It is not converted to "42": the
        // record counts as undecodable, no workspace is set and the stored text is emptied.
        store.preferences->setValue(CacheAuth::kOriginalWorkspaceKey, QStringLiteral("{\"id\": 42}"));
        store.load();
        QCOMPARE(store.auth().xOrgId(), QString());
        QCOMPARE(store.stored(CacheAuth::kOriginalWorkspaceKey).toString(), QString());
    }

    void tokenWrittenByAnOldVersionMovesToTheSecretStore_data()
    {
        QTest::addColumn<bool>("storeWorks");
        QTest::newRow("secret store works") << true;
        QTest::newRow("secret store fails: the text keeps it") << false;
    }

    void tokenWrittenByAnOldVersionMovesToTheSecretStore()
    {
        QFETCH(bool, storeWorks);
        Store store;
        // Unlike saveAuth(), this puts the full JSON into the settings with the token still inside
        // it.
        store.preferences->setValue(CacheAuth::kSavedKey,
                                    models::verifyEmailResponseToJson(testing::signInRecord(kToken)));
        if (!storeWorks)
            store.secrets->failWith(SecretStatus::Denied);
        store.load();
        store.settle();
        QVERIFY(store.auth().isLogged());
        QCOMPARE(store.auth().getBearerToken(), QStringLiteral("Bearer ") + kToken);
        // The token leaves the file only if the secret store took it. With a refusing store the
        // text is the last copy, and dropping it would lose the sign-in at the next start, so the
        // person is signed in either way.
        QCOMPARE(store.fileBytes().contains(kToken.toUtf8()), !storeWorks);
        QCOMPARE(store.secrets->entries().value(CacheAuth::kAccessTokenEntry), storeWorks ? kToken : QString());
    }

    // A sign-in goes only to the service that issued it: a run against
    // another service address (another KESTRUM_API_BASE) finds nobody
    // signed in, never reads the token nor loads the workspace, and a new
    // sign-in there replaces it; the same address keeps it. A sign-in of an
    // earlier version, stored without an origin, counts as the profile's own
    // service's.
    void signInBelongsToItsService_data()
    {
        QTest::addColumn<QString>("storedAt"); // "" a run of an earlier version, which kept no origin
        QTest::addColumn<QString>("runAt");    // "" the profile's own address
        QTest::addColumn<bool>("signedIn");
        const QString other = QStringLiteral("http://127.0.0.1:18080");
        QTest::newRow("the same service") << other << other << true;
        // "own" and an empty storedAt both run at the profile's own address. They differ in what
        // stays behind: "own" keeps the stored origin, while for the empty text the test removes
        // it.
        QTest::newRow("the profile's own, then another") << QStringLiteral("own") << other << false;
        QTest::newRow("another, then the profile's own") << other << QString() << false;
        // The port is part of an origin, so 18080 and 18081 on one host are two services and the
        // sign-in is not shared between them.
        QTest::newRow("another port of the same host") << other << QStringLiteral("http://127.0.0.1:18081") << false;
        QTest::newRow("earlier version, the profile's own") << QString() << QString() << true;
        QTest::newRow("earlier version, another address") << QString() << other << false;
    }
    void signInBelongsToItsService()
    {
        QFETCH(QString, storedAt);
        QFETCH(QString, runAt);
        QFETCH(bool, signedIn);
        // Builds the development profile, overriding its API address only for a real one. Empty
        // text and "own" leave the profile as it is.
        const auto profileAt = [](const QString &api) {
            QProcessEnvironment environment;
            if (!api.isEmpty() && api != u"own")
                environment.insert(QStringLiteral("KESTRUM_API_BASE"), api);
            return Env::dev().withOverrides(environment);
        };
        Store store;
        // Set before load(), which is the first to ask this container for the store. A restart
        // drops the container together with its environment, so each run sets its own.
        store.container->setEnv(profileAt(storedAt));
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.auth().saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-9")));
        store.settle();
        // saveAuth() has just stored an origin. Removing the key afterwards leaves a file that
        // holds a sign-in without one.
        if (storedAt.isEmpty())
            store.preferences->remove(CacheAuth::kServiceOriginKey);

        store.restart();
        store.container->setEnv(profileAt(runAt));
        // Cleared so that the operations checked below belong to the second run alone.
        store.secrets->clearOperations();
        store.load();
        store.settle();
        QCOMPARE(store.auth().isLogged(), signedIn);
        QCOMPARE(store.auth().getBearerToken(), signedIn ? QStringLiteral("Bearer ") + kToken : QStringLiteral("Bearer "));
        QCOMPARE(store.auth().xOrgId(), signedIn ? QStringLiteral("org-9") : QString());
        // An empty list also shows that starting against another service does not delete the first
        // one's token; it is replaced only by a new sign-in.
        QCOMPARE(store.secrets->operations().isEmpty(), !signedIn);
        if (signedIn) {
            // In the earlier-version row the key was removed above, so finding it here shows that
            // the second run writes the origin in again.
            QCOMPARE(store.stored(CacheAuth::kServiceOriginKey).toString(),
                     core::originOf(QUrl(profileAt(runAt).apiBaseUrlV1)));
            return;
        }
        // A sign-in here replaces the other service's.
        store.auth().saveAuth(testing::signInRecord(QStringLiteral("tok-of-this-service")));
        store.settle();
        store.restart();
        store.container->setEnv(profileAt(runAt));
        store.load();
        QCOMPARE(store.auth().getBearerToken(), QStringLiteral("Bearer tok-of-this-service"));
    }

    void bearerTokenAndSignedInState_data()
    {
        QTest::addColumn<QString>("token"); // null: no sign-in data at all
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<QString>("bearer");
        QTest::addColumn<bool>("logged");
        QTest::newRow("token") << QStringLiteral("abc") << true << QStringLiteral("Bearer abc") << true;
        // This text is empty but not null, unlike the QString() in the next row. The test body
        // tells them apart with isNull(): this row saves a record with an empty token, the next
        // one the default response.
        QTest::newRow("empty token") << QStringLiteral("") << true << QStringLiteral("Bearer ") << false;
        QTest::newRow("no data") << QString() << true << QStringLiteral("Bearer ") << false;
        // Auto-login only changes the signed-in answer: the token is still held and still shows in
        // the bearer text.
        QTest::newRow("auto-login off") << QStringLiteral("abc") << false << QStringLiteral("Bearer abc") << false;
    }

    void bearerTokenAndSignedInState()
    {
        QFETCH(QString, token);
        QFETCH(bool, autoLogin);
        Store store;
        // Stored before load(), because the flag is picked up by the loader.
        store.preferences->setValue(CacheAuth::kAutoLoginKey, autoLogin);
        store.load();
        store.auth().saveAuth(token.isNull() ? models::VerifyEmailResponse::getDefault() : testing::signInRecord(token));
        QTEST(store.auth().getBearerToken(), "bearer");
        QTEST(store.auth().isLogged(), "logged");
    }

    void workspaceHook_data()
    {
        QTest::addColumn<std::optional<QString>>("before"); // none: nothing saved before
        // None in this column still saves a record, only without an identifier; in the column
        // before it nothing is saved at all.
        QTest::addColumn<std::optional<QString>>("after");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<int>("calls");
        using Id = std::optional<QString>;
        const Id none;
        const Id org1 = QStringLiteral("org-1");
        const Id org2 = QStringLiteral("org-2");
        QTest::newRow("first workspace after sign-in") << none << org1 << true << 1;
        // Only the identifier decides whether the hook runs. A changed name is stored without a
        // call.
        QTest::newRow("same identifier, new name") << org1 << org1 << true << 0;
        QTest::newRow("another identifier") << org1 << org2 << true << 1;
        QTest::newRow("another identifier, notify off") << org1 << org2 << false << 0;
        // An empty identifier and a missing one count as different, so the hook runs once although
        // neither names a workspace.
        QTest::newRow("empty to absent identifier") << Id(QString()) << none << true << 1;
    }

    void workspaceHook()
    {
        QFETCH(std::optional<QString>, before);
        QFETCH(std::optional<QString>, after);
        QFETCH(bool, notify);
        Store store;
        store.load();
        CacheAuth &auth = store.auth();
        if (before)
            auth.saveOriginalWorkspace(testing::workspaceRecord(before, QStringLiteral("Old name")));
        int calls = 0;
        // Installed after the first save, so that only the second one is counted.
        auth.setOnWorkspaceChanged([&calls] { ++calls; });
        auth.saveOriginalWorkspace(testing::workspaceRecord(after, QStringLiteral("New name")), notify);
        QTEST(calls, "calls");
        // Checked in each row, including those without a call: keeping the hook quiet must not
        // keep the new record from being stored.
        QVERIFY(store.stored(CacheAuth::kOriginalWorkspaceKey).toString().contains(QStringLiteral("New name")));
        QCOMPARE(auth.xOrgId(), after.value_or(QString()));
    }

    void logoutClearsTheSignInAndKeepsSettings()
    {
        Store store;
        store.load();
        CacheAuth &auth = store.auth();
        auth.saveCurentLanguageId(2);
        auth.saveVoiceLanguageId(3);
        auth.saveString(QStringLiteral("gpt-4o"));
        models::UserResponse profile = models::UserResponse::getDefault();
        profile.email = QStringLiteral("mina@example.com");
        profile.name = QStringLiteral("Mina");
        auth.saveUserInfo(profile);
        auth.saveAuth(testing::signInRecord(kToken));
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-1")));
        int hookCalls = 0;
        // Installed once the workspace is saved, so the count covers the sign-out alone. It stays
        // at 0: logout() clears the workspace without reporting a change.
        auth.setOnWorkspaceChanged([&hookCalls] { ++hookCalls; });
        // The test keeps this reference across logout() in one container, so the later value of 0
        // comes from resetting this object and not from a fresh instance.
        UserNote &note = store.container->get<UserNote>();
        note.setState(NoteModel{7});

        auth.logout();
        store.settle();

        QVERIFY(!auth.isLogged());
        QCOMPARE(auth.getBearerToken(), QStringLiteral("Bearer "));
        QCOMPARE(auth.getEmail(), QString());
        QCOMPARE(auth.xOrgId(), QString());
        QCOMPARE(store.stored(CacheAuth::kSavedKey).toString(), QString());
        QCOMPARE(store.stored(CacheAuth::kOriginalWorkspaceKey).toString(), QString());
        QVERIFY(!store.secrets->entries().contains(CacheAuth::kAccessTokenEntry));
        // The removal has to be the last operation. A token write arriving after it would bring
        // the signed-out person's token back.
        QCOMPARE(store.secrets->operations().last(), QStringLiteral("remove ") + CacheAuth::kAccessTokenEntry);
        QCOMPARE(hookCalls, 0);
        QCOMPARE(note.state().value, 0); // the old user's state is gone
        // Settings survive.
        QCOMPARE(auth.appLocaleId(), std::optional<int>(2));
        QCOMPARE(auth.voiceLanguageId(), std::optional<int>(3));
        QCOMPARE(auth.getString(), std::optional<QString>(QStringLiteral("gpt-4o")));
        // The profile is never written, and nothing of it shows to the next user.
        QVERIFY(!store.stored(CacheAuth::kUserInfoKey).isValid());
        QCOMPARE(auth.userInfo(), models::UserResponse::getDefault());
    }

    // The profile in memory is whoever is signed in now: the sign-in's user
    // at once, the service's answer once it comes, another person's after a
    // sign-in as them, the edited one, and none after a sign-out; each
    // change is told.
    void profileIsTheSignedInPersons()
    {
        Store store;
        store.load();
        CacheAuth &auth = store.auth();
        QSignalSpy told(&auth, &CacheAuth::userInfoChanged);

        // The checks that follow run without settling, so the profile has to change within
        // saveAuth() itself and not once the secret store has answered.
        auth.saveAuth(testing::signInRecord(kToken, QStringLiteral("mina@example.com"), QStringLiteral("user-1")));
        QCOMPARE(auth.userInfo().idText(), QStringLiteral("user-1"));
        QCOMPARE(told.size(), 1);
        // Stands in for the service's answer: the signed-in user with one more field filled in.
        models::UserResponse answer = *auth.user();
        answer.aiAllowed = true;
        auth.saveUserInfo(answer);
        QVERIFY(auth.userInfo().isAiAllowed());

        auth.logout();
        QCOMPARE(auth.userInfo(), models::UserResponse::getDefault());
        auth.saveAuth(testing::signInRecord(QStringLiteral("tok-2"), QStringLiteral("joon@example.com"), QStringLiteral("user-2")));
        QCOMPARE(auth.userInfo().idText(), QStringLiteral("user-2"));
        QCOMPARE(auth.userInfo().emailText(), QStringLiteral("joon@example.com"));

        models::UserResponse edited = *auth.user();
        edited.name = QStringLiteral("Joon");
        // The sign-out and the second sign-in have sent signals of their own, so the edit is
        // measured against the count at this point and not against a fixed number.
        const qsizetype before = told.size();
        auth.saveAuthWithNewUserResponse(edited);
        QCOMPARE(auth.userInfo().nameText(), QStringLiteral("Joon"));
        QCOMPARE(told.size(), before + 1);
        // The same record again changes no one.
        auth.saveAuth(auth.auth());
        QCOMPARE(told.size(), before + 1);
        store.settle();
    }

    // A sign-out leaves nothing of the person on the disk: not the stored
    // profile an earlier version wrote, not the previews with their index,
    // not the pictures with theirs; the device's settings stay. The
    // settings file is the person's alone, after every write.
    void signOutLeavesNothingOfThePersonOnDisk()
    {
        Store store;
        // These two values are planted before loading. The load itself must already drop the
        // stored profile, while the preview index is left for the sign-out to remove.
        store.preferences->setValue(CacheAuth::kUserInfoKey, QStringLiteral("{\"email\":\"mina@example.com\"}"));
        store.preferences->setValue(FilePreviewCache::kIndexKey, QStringLiteral("{\"doc1\":{}}"));
        store.load();
        QVERIFY(!store.stored(CacheAuth::kUserInfoKey).isValid());
        CacheAuth &auth = store.auth();
        auth.saveCurentLanguageId(2);
        auth.saveAuth(testing::signInRecord(kToken));
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-1")));
        // The preview folder is asked of the cache, while the picture folder is spelled out under
        // the fixture's own directory; moving the picture cache means changing that path here.
        const QString previews = store.container->get<FilePreviewCache>().cacheFolder();
        const QString pictures = store.dir.filePath(QStringLiteral("cache/network_images"));
        // Empty files are enough, because the sign-out is checked only by whether the two folders
        // still exist.
        for (const QString &file : {previews + QStringLiteral("/doc1__a.md"), previews + QStringLiteral("/doc1__a.md.page.html"),
                                    pictures + QStringLiteral("/index.sqlite"), pictures + QStringLiteral("/0f.img")}) {
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
        }
        // The modes are octal: 0600 lets only the owner read and write the file, and 0700 lets
        // only the owner enter its folder.
        QCOMPARE(testing::fileMode(store.path()), 0600);
        QCOMPARE(testing::fileMode(QFileInfo(store.path()).absolutePath()), 0700);

        // The agent the person last chose in a workspace.
        QVERIFY(QCoro::waitFor(store.container->get<CachePreferences>().saveText(
            CacheAuth::kSelectedAgentKeyPrefix + QStringLiteral("org-1"), QStringLiteral("agent-hr"))));

        auth.logout();
        store.settle();

        QVERIFY(!QFileInfo::exists(previews));
        QVERIFY(!QFileInfo::exists(pictures));
        const QSettings file(store.path(), QSettings::IniFormat);
        // The keys must be gone from the file altogether; an emptied value, which other tests
        // accept, is not enough here.
        const QStringList keys = file.allKeys();
        for (const QString &key : {CacheAuth::kSavedKey, CacheAuth::kOriginalWorkspaceKey, CacheAuth::kUserInfoKey,
                                   FilePreviewCache::kIndexKey, CacheAuth::kSelectedAgentKeyPrefix + QStringLiteral("org-1")})
            QVERIFY2(!keys.contains(key), qPrintable(key));
        QCOMPARE(file.value(CacheAuth::kAppLocaleKey).toInt(), 2);
        // Searching the raw bytes also catches the person's data under a key that the list above
        // does not name.
        QVERIFY(!store.fileBytes().contains("mina") && !store.fileBytes().contains("org-1"));
        // Checked a second time because the sign-out has rewritten the file, and a rewrite may
        // create a new file with other permissions.
        QCOMPARE(testing::fileMode(store.path()), 0600);
    }

    void signInReplacedDuringLoadIsNotOverwritten()
    {
        Store store;
        // Called for its side effect: a loader gives the store its preferences. Without it the
        // sign-in below would stay in memory and the next run would have nothing to load.
        store.auth().getAutoLogin(store.preferences.get());
        store.auth().saveAuth(testing::signInRecord(QStringLiteral("old-token")));
        store.settle();
        store.restart();
        CacheAuth &auth = store.auth();
        // A load starts, and a sign-out arrives before the secret store answers.
        store.secrets->hold(true);
        // A QCoro task starts running at once, so the load is already under way and waiting for
        // the held secret store when logout() is called.
        auto loading = auth.getAuth(store.preferences.get());
        auth.logout();
        store.secrets->hold(false);
        // The task can only be moved, not copied. Releasing the store first matters, as this wait
        // would otherwise have no answer to end on.
        QCoro::waitFor(std::move(loading));
        store.settle();
        QVERIFY(!auth.isLogged());
    }

    // A sign-out while the keyring is locked: the delete is refused, the
    // desktop is asked to unlock, and the delete is tried once more.
    void signOutWithALockedKeyring_data()
    {
        QTest::addColumn<bool>("unlockGranted");
        QTest::addColumn<QStringList>("operations");
        const QString entry = CacheAuth::kAccessTokenEntry;
        // The first removal fails on the lock, the unlock succeeds and the removal is repeated. In
        // the refused row the list ends at the unlock, so no second removal is tried.
        QTest::newRow("the person unlocks it: deleted")
            << true << QStringList{"remove " + entry, "unlock " + entry, "remove " + entry};
        QTest::newRow("the person refuses: kept, told, retried at the next start")
            << false << QStringList{"remove " + entry, "unlock " + entry};
    }

    void signOutWithALockedKeyring()
    {
        QFETCH(bool, unlockGranted);
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        // Locked only after the token has been stored, so there is an entry that the sign-out
        // fails to delete.
        store.secrets->setLocked(true);
        store.secrets->setUnlockGranted(unlockGranted);
        store.secrets->clearOperations();
        QSignalSpy notices(&store.auth(), &CacheAuth::keyringNoticeChanged);

        store.auth().logout();
        store.settle();
        QVERIFY(!store.auth().isLogged());
        QTEST(store.secrets->operations(), "operations");
        QCOMPARE(store.secrets->entries().contains(CacheAuth::kAccessTokenEntry), !unlockGranted);
        QCOMPARE(store.auth().tokenDeletionPending(), !unlockGranted);
        // The pending mark goes to the preference file as well as to memory, which is how the next
        // run learns that a deletion is still owed.
        QCOMPARE(store.stored(CacheAuth::kTokenDeletionPendingKey).toBool(), !unlockGranted);
        QCOMPARE(store.auth().keyringNotice(),
                 unlockGranted ? CacheAuth::KeyringNotice::None : CacheAuth::KeyringNotice::TokenKept);
        QCOMPARE(notices.isEmpty(), unlockGranted);
        QCOMPARE(store.auth().keyringNoticeText().isEmpty(), unlockGranted);
        QVERIFY(!store.fileBytes().contains(kToken.toUtf8()));
    }

    // The token a sign-out left behind is deleted at the next start before
    // anything reads the secret store; while it cannot be, nothing is read.
    void tokenLeftBySignOutIsDeletedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("stillLocked");
        QTest::addColumn<bool>("signedInAgain"); // a sign-in whose token could not be stored either
        QTest::newRow("unlocked by now") << false << false;
        QTest::newRow("still locked") << true << false;
        QTest::newRow("unlocked, a later sign-in in the file") << false << true;
        QTest::newRow("still locked, a later sign-in in the file") << true << true;
    }

    void tokenLeftBySignOutIsDeletedAtTheNextStart()
    {
        QFETCH(bool, stillLocked);
        QFETCH(bool, signedInAgain);
        const QString entry = CacheAuth::kAccessTokenEntry;
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        store.secrets->setLocked(true);
        store.secrets->setUnlockGranted(false);
        store.auth().logout();
        // The store is still locked, so this sign-in's token cannot be stored. The file then names
        // the new person while the secret store still holds the old one's token, the mix that the
        // next start must not combine.
        if (signedInAgain)
            store.auth().saveAuth(testing::signInRecord(QStringLiteral("next-token"), QStringLiteral("minji@example.com")));
        store.settle();
        QVERIFY(store.auth().tokenDeletionPending());

        store.restart();
        store.secrets->setLocked(stillLocked);
        store.secrets->clearOperations();
        store.load();
        store.settle();
        // Holds for all four rows: the first token belongs to a signed-out person, and the later
        // one existed only in the memory of the previous run.
        QVERIFY(!store.auth().isLogged());
        // The deletion must come first. value(0) gives an empty text for an empty list, so a
        // missing operation fails the comparison instead of reading out of range.
        QCOMPARE(store.secrets->operations().value(0), "remove " + entry);
        // The token is read only if the deletion worked and the file holds a sign-in. In the row
        // unlocked with a later sign-in the read takes place but finds nothing; while locked it is
        // skipped, as it could return the old person's token.
        QCOMPARE(store.secrets->operations().contains("read " + entry), !stillLocked && signedInAgain);
        QCOMPARE(store.secrets->entries().contains(entry), stillLocked);
        QCOMPARE(store.auth().tokenDeletionPending(), stillLocked);
        QCOMPARE(store.stored(CacheAuth::kTokenDeletionPendingKey).toBool(), stillLocked);
        QCOMPARE(store.auth().keyringNotice(),
                 stillLocked ? CacheAuth::KeyringNotice::TokenKept : CacheAuth::KeyringNotice::None);
        QCOMPARE(store.auth().getEmail(), signedInAgain ? QStringLiteral("minji@example.com") : QString());
    }

    // A sign-in whose token reaches the keyring replaces the one a sign-out
    // left: nothing is deleted at the next start.
    void aStoredSignInReplacesTheTokenLeftBehind()
    {
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        store.secrets->setLocked(true);
        store.secrets->setUnlockGranted(false);
        store.auth().logout();
        store.settle();
        QVERIFY(store.auth().tokenDeletionPending());
        // Unlocked only after the sign-out has failed, so the pending mark is set when the new
        // sign-in arrives and has to be cleared by its token being stored.
        store.secrets->setLocked(false);
        store.auth().saveAuth(testing::signInRecord(QStringLiteral("next-token")));
        store.settle();
        QVERIFY(!store.auth().tokenDeletionPending());
        QVERIFY(!store.stored(CacheAuth::kTokenDeletionPendingKey).toBool());

        store.restart();
        store.load();
        store.settle();
        // Had the mark survived, the next start would have deleted this token under the shared
        // entry name and the person would be signed out.
        QCOMPARE(store.auth().getBearerToken(), QStringLiteral("Bearer next-token"));
    }

    void signOutThatCannotReachTheStore_data()
    {
        QTest::addColumn<SecretStatus>("failure");
        QTest::addColumn<bool>("told");
        QTest::newRow("no answer") << SecretStatus::TimedOut << true;
        QTest::newRow("other failure") << SecretStatus::Failed << true;
        // The deletion is still pending in this row as in the others; only the notice to the
        // person is left out.
        QTest::newRow("no session bus: retried silently") << SecretStatus::Unavailable << false;
    }

    void signOutThatCannotReachTheStore()
    {
        QFETCH(SecretStatus, failure);
        QFETCH(bool, told);
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        store.secrets->failWith(failure);
        store.secrets->clearOperations();
        store.auth().logout();
        store.settle();
        // Only a locked store is asked to unlock.
        QCOMPARE(store.secrets->operations(), QStringList{"remove " + CacheAuth::kAccessTokenEntry});
        QVERIFY(store.auth().tokenDeletionPending());
        QCOMPARE(store.auth().hasKeyringNotice(), told);

        store.restart();
        // Ends the failure, so that the load of this new run can carry out the owed deletion.
        store.secrets->failWith(std::nullopt);
        store.load();
        store.settle();
        QVERIFY(!store.secrets->entries().contains(CacheAuth::kAccessTokenEntry));
        QVERIFY(!store.auth().tokenDeletionPending());
    }

    // A stored sign-in whose token sits in a locked keyring is not a silent
    // sign-out: the notice says so until the person unlocks or goes on.
    void startWithALockedKeyring_data()
    {
        QTest::addColumn<QString>("answer"); // "unlock", "refuse" or "dismiss"
        QTest::addColumn<bool>("logged");
        QTest::addColumn<CacheAuth::KeyringNotice>("notice");
        QTest::newRow("unlocked") << "unlock" << true << CacheAuth::KeyringNotice::None;
        // After a refusal the notice stays, so the person can try again. Dismissing clears the
        // notice but does not sign anyone in.
        QTest::newRow("unlock refused") << "refuse" << false << CacheAuth::KeyringNotice::LockedAtStart;
        QTest::newRow("continue signed out") << "dismiss" << false << CacheAuth::KeyringNotice::None;
    }

    void startWithALockedKeyring()
    {
        QFETCH(QString, answer);
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        store.restart();
        store.secrets->setLocked(true);
        // Also granted in the dismiss row, so staying signed out there comes from not asking and
        // not from a refusal.
        store.secrets->setUnlockGranted(answer != QLatin1String("refuse"));
        store.load();
        CacheAuth &auth = store.auth();
        QVERIFY(!auth.isLogged());
        QCOMPARE(auth.keyringNotice(), CacheAuth::KeyringNotice::LockedAtStart);
        QCOMPARE(auth.keyringNoticeText(), S::current().keyring_locked_message());
        QCOMPARE(auth.keyringDismissText(), S::current().keyring_btn_continue_signed_out());
        QCOMPARE(auth.getEmail(), QStringLiteral("mina@example.com")); // the rest of the sign-in is known

        if (answer == QLatin1String("dismiss"))
            auth.dismissKeyringNotice();
        else
            QCoro::waitFor(auth.retryKeyring());
        QTEST(auth.isLogged(), "logged");
        QTEST(auth.keyringNotice(), "notice");
        QVERIFY(!auth.keyringBusy());
        // The expected text follows the state checked above: with the token once unlocked, and the
        // bare prefix in the other two rows.
        QCOMPARE(auth.getBearerToken(), QStringLiteral("Bearer ") + (auth.isLogged() ? kToken : QString()));
        // Nothing was deleted or moved on the way.
        QCOMPARE(store.secrets->entries().value(CacheAuth::kAccessTokenEntry), kToken);
        QVERIFY(!store.fileBytes().contains(kToken.toUtf8()));
    }

    // Quitting waits for the secret store, but only so long.
    void settlingIsBounded()
    {
        Store store;
        store.load();
        store.auth().saveAuth(testing::signInRecord(kToken));
        store.settle();
        // Held after the sign-in has settled, so the removal started by logout() is the one piece
        // of work left waiting.
        store.secrets->hold(true);
        store.auth().logout();
        QElapsedTimer waited;
        waited.start();
        // Returns false when the limit passes with work still open. The work is not dropped: the
        // second wait below sees it finish.
        QVERIFY(!QCoro::waitFor(store.auth().settled(std::chrono::milliseconds(100))));
        // The bound lies a little under the 100 ms limit to leave room for a timer that fires
        // slightly early.
        QVERIFY(waited.elapsed() >= 90);
        // Runs from the event loop that waitFor() keeps going, so the store is released about 50
        // ms into the next wait, far below its 5 s limit.
        QTimer::singleShot(50, &store.auth(), [&store] { store.secrets->hold(false); });
        QVERIFY(QCoro::waitFor(store.auth().settled(std::chrono::seconds(5))));
        QVERIFY(!store.secrets->entries().contains(CacheAuth::kAccessTokenEntry));
    }

    void knowledgeAutoBuildFlag()
    {
        Store store;
        CachePreferences &preferences = store.container->get<CachePreferences>();
        // Tests for an absent value, not for false: an optional holding false would count as true
        // here and fail the check.
        QVERIFY(!QCoro::waitFor(preferences.getData(CachePreferences::kAutoBuildKnowledgeKey)));
        QVERIFY(QCoro::waitFor(preferences.saveData(CachePreferences::kAutoBuildKnowledgeKey, true)));
        // Read back under the spelled-out key to pin the text of the constant, since a changed key
        // would lose the flag stored under the old one.
        QCOMPARE(QCoro::waitFor(preferences.getData(QStringLiteral("auto_build_knowledge"))), std::optional<bool>(true));
        QCOMPARE(store.stored(QStringLiteral("auto_build_knowledge")).toString(), QStringLiteral("true"));
    }
};

KESTRUM_REGISTER_TEST(TestCacheAuth)
#include "tst_cache_auth.moc"
