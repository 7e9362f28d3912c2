/*
 * Checks the app-wide state against a container built afresh in each test. Fixture wires the
 * container to an in-memory secret store, a preference file in a temporary directory and a
 * scripted intake, and load() then reads the stored values into CacheAuth. Tests that depend on a
 * stored preference write it before load() and ask for the provider afterwards. Shared items take
 * a second path: the intake delivers them to AppRootState, which sorts them into the file and text
 * notifiers. The interface language outlives a container, so cleanup() puts it back.
 */
#include "app/state/app_locale.h"
#include "app/state/app_root_state.h"
#include "app/state/in_app_provider.h"
#include "app/state/locale_provider.h"
#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/state/voice_language.h"
#include "app/state/voice_language_provider.h"
#include "app/state/workspace_epoch_provider.h"
#include "app/storage/cache_auth.h"
#include "core/notifier.h"
#include "generated/locale_controller.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using platform::SharedItem;

namespace {

// The default value 0 differs from the values the tests set, so reading 0 later means the state
// was rebuilt and not kept.
struct NoteModel {
    int value = 0;
    static NoteModel getDefault() { return {}; }
    bool operator==(const NoteModel &) const = default;
};

// Twin of UserNote except for the scope, so when the two differ after a workspace switch, the
// scope is the cause.
class WorkspaceNote : public core::Notifier<NoteModel> {
public:
    explicit WorkspaceNote(core::Container &)
        : core::Notifier<NoteModel>(core::Scope::Workspace)
    {
    }
};

class UserNote : public core::Notifier<NoteModel> {
public:
    explicit UserNote(core::Container &)
        : core::Notifier<NoteModel>(core::Scope::User)
    {
    }
};

// An intake that hands over what a test gives it.
class ScriptedIntake : public platform::SharedContentIntake {
public:
    // Must be filled before AppRootState::initState(), which is when the tests expect the launch
    // items to show up in the notifiers.
    QList<SharedItem> launchItems;
    bool isAvailable() const override { return true; }
    QList<SharedItem> initialItems() const override { return launchItems; }
    // Once the root state listens, the items arrive within this call: the tests compare the
    // notifiers right after it, without running an event loop.
    void share(const QList<SharedItem> &items) { deliver(items); }
};

// The app-wide state in a container of its own, with the sign-in store
// loaded from a preference file that a test may fill first.
struct Fixture {
    // Member order matters because destruction runs backwards: the container goes first, while the
    // preferences and platform it was given still exist, and the directory goes last, after the
    // settings on its file are closed.
    QTemporaryDir dir;
    platform::PlatformServices platform;
    // Not owned: the platform services hold the intake, and this pointer is valid as long as they
    // are.
    ScriptedIntake *intake = nullptr;
    std::unique_ptr<QSettings> preferences;
    core::Container container;

    // The preference store has to be added before openPreferences() is called on the platform.
    // load() is left to the test, so that it can write preferences or launch items first.
    Fixture()
    {
        platform.add(std::make_unique<testing::MemorySecretStore>());
        platform.add(std::make_unique<platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
        intake = &platform.add(std::make_unique<ScriptedIntake>());
        preferences = platform::openPreferences(platform);
        container.setPlatform(&platform);
    }

    // Blocks until the getAuth() coroutine is done, then reads the remaining values one by one.
    // Preferences written after this call are not what these reads saw.
    CacheAuth &load()
    {
        CacheAuth &auth = container.get<CacheAuth>();
        QCoro::waitFor(auth.getAuth(preferences.get()));
        auth.getAutoLogin(preferences.get());
        auth.getCurentLanguageId(preferences.get());
        auth.getVoiceLanguageId(preferences.get());
        auth.getAnalyticsConsent(preferences.get());
        return auth;
    }
};

// Marks web addresses as File too, so the sorting rows below show that the value decides where an
// item goes, even when its kind says file.
QList<SharedItem> itemsOf(const QStringList &values)
{
    QList<SharedItem> items;
    for (const QString &value : values)
        items.append({value, SharedItem::Kind::File});
    return items;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, once per row.
class TestAppState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // Korean row cannot leak into the next. The test's own container is gone by then, hence a new
    // one.
    void cleanup()
    {
        // The language switch is process-wide: back to English.
        core::Container container;
        container.get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }

    void sharedContentIsSorted_data()
    {
        QTest::addColumn<QStringList>("delivery");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("text");
        // Before each delivery the state holds an earlier file and text.
        const QStringList earlierFiles{"/home/mina/earlier.pdf"};
        // Both earlier values are repeated as literals in sharedContentIsSorted(); change them
        // together, or the rows that expect no change will fail.
        const QString earlierText = "https://earlier.example/page/";

        QTest::newRow("web address ending with a slash: the text")
            << QStringList{"https://example.com/reports/"} << earlierFiles << "https://example.com/reports/";
        // The web rows agree on one reading: a dot after the last slash makes a file. Here that
        // part is "report.pdf"; in the next row it is "example.com"; in "watch?v=abc" there is no
        // dot, so the address is text.
        QTest::newRow("web address of a file: a file")
            << QStringList{"https://example.com/q3/report.pdf"} << QStringList{"https://example.com/q3/report.pdf"}
            << earlierText;
        QTest::newRow("dotted host without a path: a file")
            << QStringList{"https://example.com"} << QStringList{"https://example.com"} << earlierText;
        QTest::newRow("web page with a query: the text")
            << QStringList{"https://example.com/watch?v=abc"} << earlierFiles << "https://example.com/watch?v=abc";
        QTest::newRow("local path without a dot: a file")
            << QStringList{"/home/mina/README"} << QStringList{"/home/mina/README"} << earlierText;
        // The extension is matched regardless of case, and a dropped video leaves both the earlier
        // files and the earlier text alone.
        QTest::newRow("upper-case MP4 is dropped") << QStringList{"/home/mina/clip.MP4"} << earlierFiles << earlierText;
        QTest::newRow(".ts is dropped") << QStringList{"/home/mina/movie.ts"} << earlierFiles << earlierText;
        // The text holds a single value, so the last address wins, while a delivery without files
        // keeps the earlier file list.
        QTest::newRow("two web addresses: the second is the text")
            << QStringList{"https://a.example/x/", "https://b.example/y/"} << earlierFiles << "https://b.example/y/";
        QTest::newRow("only videos change nothing")
            << QStringList{"/a.mov", "/b.webm", "/c.3gpp"} << earlierFiles << earlierText;
        QTest::newRow("an empty value is skipped") << QStringList{""} << earlierFiles << earlierText;
        // One mixed delivery: the address becomes the text, the video and the empty value fall
        // out, and the two documents replace earlier.pdf in the order they came.
        QTest::newRow("files replace the earlier files")
            << QStringList{"/home/mina/notes.txt", "https://example.com/page/", "/home/mina/clip.mp4", "",
                           "/home/mina/보고서.docx"}
            << QStringList{"/home/mina/notes.txt", "/home/mina/보고서.docx"} << "https://example.com/page/";
    }

    void sharedContentIsSorted()
    {
        QFETCH(QStringList, delivery);
        Fixture fixture;
        auto &files = fixture.container.get<SharedFilesNotifier>();
        auto &text = fixture.container.get<SharedTextNotifier>();
        files.setState(itemsOf({"/home/mina/earlier.pdf"}));
        text.setState(QStringLiteral("https://earlier.example/page/"));

        AppRootState &root = fixture.container.get<AppRootState>();
        // Called directly, without initState(), so the intake plays no part and the row's delivery
        // is the sole input.
        root.processSharedContent(itemsOf(delivery));
        QTEST(files.paths(), "files");
        QTEST(text.text(), "text");
    }

    void sharedContentArrivesAtLaunchAndWhileRunning()
    {
        Fixture fixture;
        fixture.intake->launchItems = itemsOf({"/home/mina/a.pdf"});
        fixture.load();
        fixture.container.get<AppRootState>().initState();
        auto &files = fixture.container.get<SharedFilesNotifier>();
        auto &text = fixture.container.get<SharedTextNotifier>();
        QCOMPARE(files.paths(), QStringList{"/home/mina/a.pdf"});
        QVERIFY(!text.hasText());

        fixture.intake->share({{QStringLiteral("https://example.com/docs/"), SharedItem::Kind::Url}});
        QCOMPARE(text.text(), QStringLiteral("https://example.com/docs/"));
        QCOMPARE(files.paths(), QStringList{"/home/mina/a.pdf"});
        // An empty delivery must not be taken as an empty file list, which would wipe a.pdf.
        fixture.intake->share({});
        QCOMPARE(files.paths(), QStringList{"/home/mina/a.pdf"});

        files.clearSharedFiles();
        text.clearSharedText();
        QVERIFY(files.paths().isEmpty());
        QVERIFY(!text.hasText());
    }

    void itemsSharedDuringStartUpArriveAfterIt()
    {
        Fixture fixture;
        fixture.intake->launchItems = itemsOf({"/home/mina/a.pdf"});
        fixture.load();
        // Two more launches hand their items over before the root view listens.
        fixture.intake->share(itemsOf({"/home/mina/b.pdf"}));
        // Mixes both kinds in one delivery, so the held items must go through the same sorting as
        // live ones.
        fixture.intake->share({{QStringLiteral("https://example.com/docs/"), SharedItem::Kind::Url},
                               {QStringLiteral("/home/mina/c.pdf"), SharedItem::Kind::File}});
        auto &files = fixture.container.get<SharedFilesNotifier>();
        auto &text = fixture.container.get<SharedTextNotifier>();
        QVERIFY(files.paths().isEmpty());

        // Each delivery with a file replaces the list: a.pdf, then b.pdf, then c.pdf. Ending with
        // c.pdf alone shows that the launch items were not applied last.
        fixture.container.get<AppRootState>().initState();
        // In the order they came: launch, then each delivery.
        QCOMPARE(files.paths(), QStringList{"/home/mina/c.pdf"});
        QCOMPARE(text.text(), QStringLiteral("https://example.com/docs/"));
        QVERIFY(!fixture.intake->isHolding());
        // With nothing held any more, this one goes straight through.
        fixture.intake->share(itemsOf({"/home/mina/d.pdf"}));
        QCOMPARE(files.paths(), QStringList{"/home/mina/d.pdf"});
    }

    void workspaceSwitchHook()
    {
        Fixture fixture;
        CacheAuth &auth = fixture.load();
        fixture.container.get<AppRootState>().initState();
        auto &epoch = fixture.container.get<WorkspaceEpochProvider>();
        // Both notes must exist and hold a value before the switch, or there would be nothing to
        // reset or keep.
        auto &workspaceNote = fixture.container.get<WorkspaceNote>();
        auto &userNote = fixture.container.get<UserNote>();
        QSignalSpy epochChanged(&epoch, &WorkspaceEpochProvider::stateChanged);
        QCOMPARE(epoch.state(), 0);

        workspaceNote.setState({5});
        userNote.setState({5});
        // The first workspace saved counts as a switch, since none was stored before: the epoch
        // goes from 0 to 1.
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-1")));
        QCOMPARE(epoch.state(), 1);
        QCOMPARE(workspaceNote.state().value, 0); // the workspace's state starts again
        QCOMPARE(userNote.state().value, 5); // the user's stays

        workspaceNote.setState({6});
        // Same id under another name: the comparison goes by id, so the epoch stays at 1 and the
        // note keeps its 6.
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-1"), QStringLiteral("Renamed")));
        QCOMPARE(epoch.state(), 1);
        QCOMPARE(workspaceNote.state().value, 6);
        // With false as second argument the new workspace is stored without running the hook.
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-2")), false);
        QCOMPARE(epoch.state(), 1);
        // Counts as a switch because the silent save had made org-2 the current one; had it not
        // been stored, org-1 would equal org-1 and the epoch would stay at 1.
        auth.saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org-1")));
        QCOMPARE(epoch.state(), 2);
        QCOMPARE(epochChanged.size(), 2);

        // The sign-out flows call the hook themselves, even at the root.
        fixture.container.get<AppRootState>().onWorkspaceChanged();
        QCOMPARE(epoch.state(), 3);
    }

    void interfaceLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("locale");
        QTest::newRow("Korean") << QVariant(2) << 2 << "ko_KR";
        QTest::newRow("English") << QVariant(1) << 1 << "en_US";
        QTest::newRow("nothing stored") << QVariant() << 1 << "en_US";
        // The fallback replaces the id as well as the locale: 9 reads back as 1.
        QTest::newRow("unknown id") << QVariant(9) << 1 << "en_US";
    }

    void interfaceLanguage()
    {
        QFETCH(QVariant, stored);
        Fixture fixture;
        // An invalid QVariant stands for a missing key, so nothing is written at all. The write
        // has to come before load().
        if (stored.isValid())
            fixture.preferences->setValue(CacheAuth::kAppLocaleKey, stored);
        fixture.load();
        auto &provider = fixture.container.get<LocaleProvider>();
        QTEST(provider.appLocaleValue(), "value");
        QTEST(provider.localeName(), "locale");
        // The texts follow it.
        QTEST(fixture.container.get<LocaleController>().localeName(), "locale");
    }

    void changingTheLanguageStoresAndNotifies()
    {
        Fixture fixture;
        CacheAuth &auth = fixture.load();
        auto &provider = fixture.container.get<LocaleProvider>();
        QSignalSpy changed(&provider, &LocaleProvider::localeChanged);
        provider.changeLocale(AppLocaLe::kr);
        QCOMPARE(provider.localeName(), QStringLiteral("ko_KR"));
        QCOMPARE(fixture.container.get<LocaleController>().localeName(), QStringLiteral("ko_KR"));
        QCOMPARE(auth.appLocaleId(), std::optional<int>(2));
        QCOMPARE(fixture.preferences->value(CacheAuth::kAppLocaleKey).toInt(), 2);
        // The same language again still stores and notifies.
        fixture.preferences->remove(CacheAuth::kAppLocaleKey);
        provider.changeLocale(2);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(fixture.preferences->value(CacheAuth::kAppLocaleKey).toInt(), 2);
        provider.changeLocale(AppLocaLe::en);
        QCOMPARE(fixture.container.get<LocaleController>().localeName(), QStringLiteral("en_US"));
    }

    void appLocaleTable()
    {
        QCOMPARE(AppLocaLe(AppLocaLe::en).name(), QStringLiteral("English"));
        QCOMPARE(AppLocaLe(AppLocaLe::kr).name(), QStringLiteral("Korean"));
        QCOMPARE(AppLocaLe::fromValue(2), AppLocaLe(AppLocaLe::kr));
        // 0 is not the id of an interface language, so it falls back to English, unlike the voice
        // languages, where 0 means system.
        QCOMPARE(AppLocaLe::fromValue(0), AppLocaLe(AppLocaLe::en));
    }

    // Id 0 follows the platform's locale, and a chosen language overrides it. A platform language
    // that is not offered, such as Italian, ends in en_US.
    void voiceLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("localeId");
        QTest::newRow("nothing stored, Korean platform") << QVariant() << "ko_KR" << 0 << "ko_KR";
        QTest::newRow("system, Italian platform") << QVariant(0) << "it_IT" << 0 << "en_US";
        QTest::newRow("system, old Indonesian code") << QVariant(0) << "in_ID" << 0 << "id_ID";
        QTest::newRow("system, old Hebrew code: no such language") << QVariant(0) << "iw_IL" << 0 << "en_US";
        // The match is on the language and not the region, so pt_PT gets the one Portuguese on
        // offer.
        QTest::newRow("system, Portuguese of Portugal") << QVariant(0) << "pt_PT" << 0 << "pt_BR";
        // 11 is the highest id used in these rows; 12 is read as 0 and then follows the platform
        // to ja_JP.
        QTest::newRow("unknown id is system") << QVariant(12) << "ja_JP" << 0 << "ja_JP";
        QTest::newRow("Vietnamese chosen") << QVariant(3) << "ko_KR" << 3 << "vi_VN";
        QTest::newRow("Chinese chosen") << QVariant(5) << "en_US" << 5 << "zh_CN";
        QTest::newRow("Indonesian chosen") << QVariant(11) << "en_US" << 11 << "id_ID";
    }

    void voiceLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, platform);
        Fixture fixture;
        if (stored.isValid())
            fixture.preferences->setValue(CacheAuth::kVoiceLanguageKey, stored);
        fixture.load();
        auto &provider = fixture.container.get<VoiceLanguageProvider>();
        QTEST(provider.voiceLanguageValue(), "value");
        // The platform's locale is passed in, so the result does not depend on the machine that
        // runs the test.
        QTEST(VoiceLanguageProvider::resolveSpeechLocaleId(provider.voiceLanguage(), platform), "localeId");
    }

    void changingTheVoiceLanguageStoresIt()
    {
        Fixture fixture;
        CacheAuth &auth = fixture.load();
        auto &provider = fixture.container.get<VoiceLanguageProvider>();
        QSignalSpy changed(&provider, &VoiceLanguageProvider::voiceLanguageChanged);
        provider.change(VoiceLanguage::german);
        QCOMPARE(provider.resolvedSpeechLocaleId(), QStringLiteral("de_DE"));
        QCOMPARE(auth.voiceLanguageId(), std::optional<int>(8));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(VoiceLanguage::values().size(), 12);
    }

    // Runs without load(): the flag starts as true with no stored value read.
    void firstOpenFlag()
    {
        Fixture fixture;
        auto &inApp = fixture.container.get<InAppProvider>();
        QVERIFY(inApp.state().isFirstTimeOpenApp);
        inApp.setIsFirstTimeOpenApp(false);
        QVERIFY(!inApp.state().isFirstTimeOpenApp);
        // Application state lives through a sign-out.
        fixture.container.resetScope(core::Scope::User);
        QVERIFY(!inApp.state().isFirstTimeOpenApp);
    }
};

// Registers the class with the harness. The .moc include after it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
KESTRUM_REGISTER_TEST(TestAppState)
#include "tst_app_state.moc"
