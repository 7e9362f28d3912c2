/*
 * Starts the application in-process through TestApp and checks what start-up leaves behind: the
 * order of its steps, the first frame and the navigator that follows it, the memory handed back,
 * and the window's layout for a phone or a desktop. Further tests cover what surrounds a run,
 * namely the wait for the secret store on quitting, the private runtime folder, and the service
 * addresses an Env takes from environment variables. Fakes such as the secret store and the
 * analytics sink go into the platform before the start, so that start-up finds them. Where a test
 * has a _data function, Qt Test runs it once per row and the row supplies both the input and the
 * expected result.
 */
#include "app/app_config.h"
#include "app/app_entry.h"
#include "app/device_type_detector.h"
#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "app/start_memory.h"
#include "app/startup_step.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_app.h"
#include "harness/test_registry.h"
#include "os/fake_analytics_sink.h"
#include "os/machine_chassis.h"
#include "os/preference_store.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace kestrum;

namespace {
// Starts from an empty environment, not the process's own, so a KESTRUM_ variable set on the test
// machine cannot change a result. A key given twice keeps its last value.
QProcessEnvironment environmentWith(const QList<std::pair<QString, QString>> &values)
{
    QProcessEnvironment environment;
    for (const auto &[key, value] : values)
        environment.insert(key, value);
    return environment;
}
// A real folder of this user with mode 0700.
bool isPrivateFolder(const QString &path)
{
    // lstat does not follow a link, so a link to a private folder fails S_ISDIR here. The mask
    // 07777 takes in the setuid, setgid and sticky bits too: mode 01700 is refused although its
    // permission bits are 0700.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}
} // namespace

// The tests build their own TestApp or Env values, but the controls' style, the environment
// variables, DeviceTypeDetector and the active AppConfig profile belong to the whole process. A
// test that changes one of these has to allow for the tests that run after it.
class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Our controls keep their own style whatever the desktop names, and the
    // desktop's choice is handed back once the navigator has imported them,
    // for the programs started from here. First in this class: the controls
    // read their style once per process.
    void theControlsKeepTheirStyleAndTheDesktopsIsHandedBack_data()
    {
        QTest::addColumn<QByteArray>("desktopStyle");
        QTest::newRow("the desktop names a style") << QByteArray("Fusion");
        // An empty value stands for a variable that is not set at all; the test turns it into
        // qunsetenv.
        QTest::newRow("the desktop names none") << QByteArray();
    }

    void theControlsKeepTheirStyleAndTheDesktopsIsHandedBack()
    {
        QFETCH(QByteArray, desktopStyle);
        constexpr const char *variable = "QT_QUICK_CONTROLS_STYLE";
        if (desktopStyle.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, desktopStyle);
        // Runs on an early return from a failed check as well. It is declared before app, so the
        // variable is cleared after the application has been torn down.
        const auto unset = qScopeGuard([variable] { qunsetenv(variable); });
        testing::TestApp app;
        app.start();
        QVERIFY(app.find(QStringLiteral("appNavigator")));
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Basic"));
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // the comparison of values could not tell them apart. This check does.
        QCOMPARE(qEnvironmentVariableIsSet(variable), !desktopStyle.isEmpty());
        QCOMPARE(qgetenv(variable), desktopStyle);
    }

    void runsTheStepsInOrderAndShowsTheFirstPage()
    {
        testing::TestApp app;
        app.start();
        const QStringList expected{
            QString(startup::kInstallProfile), QString(startup::kLoadTimeZones), QString(startup::kUiBinding),
            QString(startup::kInitAnalytics),  QString(startup::kDeviceType),    QString(startup::kOrientations),
            QString(startup::kOpenPreferences), QString(startup::kLoadSignIn),   QString(startup::kApplyConsent),
            QString(startup::kRootView)};
        // Comparing whole lists catches a missing, repeated or swapped step alike.
        QCOMPARE(app.app().steps(), expected);
        QVERIFY(app.app().isStarted());
        QVERIFY(app.app().preferences());

        QQuickItem *root = app.find(QStringLiteral("appRoot"));
        QVERIFY(root);
        // No device type is asked for here, so the root takes the desktop frame, the same size as
        // in the "unset: desktop" row of deviceType_data.
        QCOMPARE(root->size(), QSizeF(1366, 768));
        QVERIFY(app.find(QStringLiteral("appNavigator")));
        QTRY_VERIFY(app.find(QStringLiteral("splashScreen")));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("startup-first-page")).isEmpty());
    }

    // The first frame shows the splash page alone; the navigator, made
    // after it, shows that same page, and lets it go once the next route has
    // faded in. A route taken before the navigator exists is where it starts.
    void theNavigatorComesAfterTheFirstFrame_data()
    {
        QTest::addColumn<bool>("routedFirst");
        QTest::newRow("the splash routes later") << false;
        QTest::newRow("a route before the first frame") << true;
    }

    void theNavigatorComesAfterTheFirstFrame()
    {
        QFETCH(bool, routedFirst);
        testing::TestApp app;
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        bool framed = false;
        bool navigatorAtFirstFrame = false;
        // QPointer turns null when its item is deleted, so the later comparison cannot match a
        // stale address.
        QPointer<QQuickItem> pageAtFirstFrame;
        // The direct connection looks the items up at the moment of the swap; a queued call might
        // run after the navigator was made and report it too early. The single shot keeps later
        // frames from overwriting what the first one showed.
        QObject::connect(
            &app.window(), &QQuickWindow::frameSwapped, &app.window(),
            [&] {
                framed = true;
                navigatorAtFirstFrame = app.find(QStringLiteral("appNavigator")) != nullptr;
                pageAtFirstFrame = app.find(QStringLiteral("splashScreen"));
            },
            Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
        // The start task is awaited by itself and the window is shown further down, which leaves a
        // gap with the page made but no frame drawn. The second row takes its route in that gap.
        QCoro::waitFor(app.app().start());
        const QPointer<QQuickItem> firstPage = app.find(QStringLiteral("splashScreen"));
        QVERIFY(firstPage);
        QVERIFY(!app.find(QStringLiteral("appNavigator")));
        AppRoute &routes = app.container().get<AppRoute>();
        if (routedFirst)
            routes.navigateWithFade(AppRoute::kSignIn);
        app.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window()));
        QTRY_VERIFY(framed);
        // A route taken at once makes the navigator at once.
        QCOMPARE(navigatorAtFirstFrame, routedFirst);
        QTRY_VERIFY(app.find(QStringLiteral("appNavigator")));
        auto *navigator = app.find(QStringLiteral("appNavigator"));

        if (!routedFirst) {
            // The same pointer three times over: the page made at the start, the one in the first
            // frame, and the navigator's current item. A second splash page made for the navigator
            // would fail here, even if it looked identical.
            QCOMPARE(pageAtFirstFrame.data(), firstPage.data());
            QCOMPARE(navigator->property("currentItem").value<QQuickItem *>(), firstPage.data());
            QCOMPARE(firstPage->size(), app.window().contentItem()->size());
            // The splash moves on by the application's clock, which the test pushes forward
            // instead of sleeping. The other row has already routed and needs no push.
            app.clock().advance(3000);
        }
        QTRY_COMPARE(navigator->property("currentItem").value<QQuickItem *>()->objectName(),
                     QStringLiteral("signInDesktopScreen"));
        // firstPage becomes null when the item is destroyed, so hiding the splash would not be
        // enough.
        QTRY_VERIFY(!firstPage);
        // A depth of 1 means the sign-in page took the splash's place and was not stacked on top
        // of it.
        QCOMPARE(navigator->property("depth").toInt(), 1);
    }

    // What only the start needed goes back once, when the first screen after
    // the splash stands still, not while the splash shows; the screen goes
    // on working after it.
    void theStartsMemoryGoesBackOnceTheFirstScreenStandsStill()
    {
        testing::TestApp app;
        app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        auto *memory = app.app().findChild<StartMemory *>();
        QVERIFY(memory);
        AppRoute &routes = app.container().get<AppRoute>();
        // The slot notes the current route at each release signal. One entry equal to kSignIn
        // therefore proves both that the release happened once and that the splash had been left
        // by then.
        QStringList routesAtRelease;
        connect(memory, &StartMemory::releasedChanged, this, [&] { routesAtRelease << routes.currentRoute(); });
        QTRY_VERIFY(app.find(QStringLiteral("splashScreen")));
        QVERIFY(!memory->released());
        app.clock().advance(3000);
        // The release waits for the screen to come to rest after the route change, which may take
        // longer than the five seconds QTRY_VERIFY allows by default.
        QTRY_VERIFY_WITH_TIMEOUT(memory->released(), 30000);
        QCOMPARE(routesAtRelease, QStringList{AppRoute::kSignIn});
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
        // The amounts are checked just for Linux with glibc; on other platforms the test asks no
        // more than that the release took place.
        QVERIFY(memory->releasedKb() > 0);
        QVERIFY(memory->releasedFontKb() > 0);
#endif
        // Typing into the sign-in screen's field still works.
        QQuickItem *address = app.find(QStringLiteral("emailField"));
        QVERIFY(address);
        // emailField is the outer control. The click and the text check need the input item inside
        // it, which has an object name of its own.
        auto *field = address->findChild<QQuickItem *>(QStringLiteral("textFieldInput"));
        QVERIFY(field);
        QVERIFY(testing::clickItem(app.window(), field));
        testing::typeText(app.window(), QStringLiteral("a@b.example"));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("a@b.example"));
    }

    // The first frame's views import only what that frame draws: neither the
    // controls nor the App library's module, which the navigator brings
    // right after it.
    void theFirstFrameImportsOnlyTheStartModule()
    {
        const QStringList allowed{QStringLiteral("QtQuick"), QStringLiteral("Qt.labs.lottieqt"),
                                  QStringLiteral("Kestrum.Start")};
        // The views are read from the resources built into the program, so the check covers what
        // is shipped in it and not a source folder.
        const QDir start(QStringLiteral(":/Kestrum/Start"));
        const QStringList views = start.entryList({QStringLiteral("*.qml")}, QDir::Files);
        // Two known views must be in the list, otherwise an empty or renamed folder would let the
        // loop below pass without checking anything.
        QVERIFY(views.contains(QStringLiteral("AppRoot.qml")));
        QVERIFY(views.contains(QStringLiteral("SplashScreen.qml")));
        // MultilineOption lets ^ match at the start of each line. The capture includes dots, so
        // "import QtQuick.Controls" yields "QtQuick.Controls", which is not allowed, while "import
        // QtQuick 2.15" yields just "QtQuick".
        const QRegularExpression importLine(QStringLiteral("^import\\s+([\\w.]+)"),
                                            QRegularExpression::MultilineOption);
        for (const QString &view : views) {
            QFile file(start.filePath(view));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &match : importLine.globalMatch(text))
                QVERIFY2(allowed.contains(match.captured(1)), qPrintable(view + QStringLiteral(" imports ") + match.captured(1)));
        }
    }

    // Quitting right after a sign-out: the token's delete still reaches the
    // secret store, and a store that does not answer holds the quit only so long.
    void quittingWaitsBrieflyForTheSecretStore_data()
    {
        QTest::addColumn<int>("answerAfterMs"); // -1: never
        QTest::addColumn<bool>("finished");
        // An answer after 100 ms falls well within the 500 ms that the test grants, so the work
        // finishes; with -1 that limit runs out and the result is false.
        QTest::newRow("the store answers") << 100 << true;
        QTest::newRow("the store never answers") << -1 << false;
    }

    void quittingWaitsBrieflyForTheSecretStore()
    {
        QFETCH(int, answerAfterMs);
        testing::TestApp app;
        auto &secrets = app.platform().add(std::make_unique<testing::MemorySecretStore>());
        app.start();
        CacheAuth &auth = app.container().get<CacheAuth>();
        auth.saveAuth(testing::signInRecord(QStringLiteral("tok-quit")));
        // The token must have reached the store before the store is held, or the delete would have
        // nothing to remove and the entry check at the end would prove nothing.
        QVERIFY(QCoro::waitFor(auth.settled(std::chrono::seconds(5))));
        secrets.hold(true);
        auth.logout();
        // The store is released from the event loop, so this row passes only if finishPendingWork
        // keeps handling events while it waits.
        if (answerAfterMs >= 0)
            QTimer::singleShot(answerAfterMs, &auth, [&secrets] { secrets.hold(false); });
        QElapsedTimer took;
        took.start();
        QTEST(app.app().finishPendingWork(std::chrono::milliseconds(500)), "finished");
        // The bound is looser than the 500 ms limit so that a slow machine does not fail the test,
        // yet it still catches a quit that hangs.
        QVERIFY(took.elapsed() < 2000);
        // The token is gone where the store answered and still there where it never did.
        QCOMPARE(secrets.entries().contains(CacheAuth::kAccessTokenEntry), answerAfterMs < 0);
        // Lets a delete that is still held go through before the application is torn down.
        secrets.hold(false);
    }

    void runtimeFolderFallback_data()
    {
        QTest::addColumn<QString>("found"); // what is at the usual place
        QTest::addColumn<bool>("usesIt");
        // Qt Test converts the plain string literals to QString, which is why they fit the QString
        // column and QFETCH can read them as such.
        QTest::newRow("nothing: made private") << "absent" << true;
        QTest::newRow("a private folder of this user") << "private" << true;
        QTest::newRow("open to others") << "open" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
    }

    void runtimeFolderFallback()
    {
        QFETCH(QString, found);
        QFETCH(bool, usesIt);
        QTemporaryDir dir;
        const QString usual = dir.filePath(QStringLiteral("kestrum-runtime"));
        const QByteArray path = QFile::encodeName(usual);
        if (found == QLatin1String("private") || found == QLatin1String("open") || found == QLatin1String("foreign"))
            QCOMPARE(::mkdir(path.constData(), found == QLatin1String("open") ? 0777 : 0700), 0);
        // mkdir's mode is cut down by the umask: with 022, 0777 becomes 0755. chmod sets the full
        // mode whatever the umask is.
        if (found == QLatin1String("open"))
            QCOMPARE(::chmod(path.constData(), 0777), 0);
        if (found == QLatin1String("link")) {
            // The target alone would pass as private, being this user's with mode 0700. The row
            // thus shows that the link itself is the reason for refusal.
            const QString target = dir.filePath(QStringLiteral("elsewhere"));
            QCOMPARE(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
            QVERIFY(QFile::link(target, usual));
        }
        if (found == QLatin1String("foreign")) {
            // Changing a folder's owner needs root, so the row is skipped for an ordinary user.
            if (::geteuid() != 0)
                QSKIP("only root can make a folder for another user");
            // The mode stays 0700 and the owner alone changes, so this row fails on ownership and
            // nothing else.
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        }

        const QString runtime = privateRuntimeFolder(usual);
        QVERIFY(!runtime.isEmpty());
        // A refused folder is not an error: the function returns another path, which has to meet
        // the same conditions as the usual one.
        QCOMPARE(runtime == usual, usesIt);
        QVERIFY(isPrivateFolder(runtime));
    }

    void theFirstRouteIsReportedAsAScreenView()
    {
        testing::TestApp app;
        // The platform takes ownership of the sink; the plain pointer is kept to read its events
        // and is valid for as long as app lives.
        auto *sink = &app.platform().add(std::make_unique<platform::FakeAnalyticsSink>());
        {
            // Consent is written to the application's own preference file before the start,
            // because start-up opens that file and applies the consent from it. The inner scope
            // drops the test's handle before the application opens the file.
            const auto preferences = platform::PreferenceStore(app.preferencesPath()).open();
            preferences->setValue(CacheAuth::kAnalyticsConsentKey, true);
            preferences->sync();
        }
        app.start();
        // Other events may come before it, so the first screen_view is searched for rather than
        // taken from the front of the list.
        const auto firstView = std::find_if(sink->events.cbegin(), sink->events.cend(), [](const auto &event) {
            return event.name == QLatin1String("screen_view");
        });
        // Must stay ahead of the next line, which would otherwise dereference the end iterator.
        QVERIFY(firstView != sink->events.cend());
        QCOMPARE(json::toQString(firstView->params->at("screen_name").get<std::string>()), AppRoute::kSplashScreen);
    }

    void deviceType_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("chassis");
        QTest::addColumn<DeviceType>("expected");
        QTest::addColumn<Qt::ScreenOrientations>("orientations");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QSize>("minimumSize");
        const Qt::ScreenOrientations all = Qt::PortraitOrientation | Qt::InvertedPortraitOrientation
            | Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
        const Qt::ScreenOrientations portrait(Qt::PortraitOrientation);
        const QSize desktop(1366, 768);
        const QSize phone(390, 844);
        const QSize smallPhone(320, 568);
        // A null QString in the first column means the variable is not set. On the desktop the
        // minimum size equals the opening size, so the window can grow but not shrink; a phone
        // window opens at 390 by 844 and may go down to 320 by 568.
        QTest::newRow("unset: desktop") << QString() << QString() << DeviceType::Desktop << all << desktop << desktop;
        QTest::newRow("mobile") << QStringLiteral("mobile") << QString() << DeviceType::Mobile << portrait << phone
                                << smallPhone;
        // Surrounding spaces and letter case are ignored, so " Mobile " counts as "mobile".
        QTest::newRow("mobile, any case") << QStringLiteral(" Mobile ") << QString() << DeviceType::Mobile << portrait
                                          << phone << smallPhone;
        // A value that is not recognised falls back to the desktop and does not stop the start.
        QTest::newRow("unknown value: desktop") << QStringLiteral("tablet") << QString() << DeviceType::Desktop << all
                                                << desktop << desktop;
        QTest::newRow("a phone") << QString() << QStringLiteral("handset") << DeviceType::Mobile << portrait << phone
                                 << smallPhone;
        QTest::newRow("a laptop") << QString() << QStringLiteral("laptop") << DeviceType::Desktop << all << desktop
                                  << desktop;
        QTest::newRow("a tablet keeps the desktop") << QString() << QStringLiteral("tablet") << DeviceType::Desktop
                                                    << all << desktop << desktop;
        // This row and the next set the variable against the chassis, and the variable wins both
        // times. The chassis decides when nothing was requested.
        QTest::newRow("desktop forced on a phone") << QStringLiteral("desktop") << QStringLiteral("handset")
                                                   << DeviceType::Desktop << all << desktop << desktop;
        QTest::newRow("mobile forced on a laptop") << QStringLiteral("mobile") << QStringLiteral("laptop")
                                                   << DeviceType::Mobile << portrait << phone << smallPhone;
    }

    void deviceType()
    {
        QFETCH(QString, requested);
        QFETCH(QString, chassis);
        QFETCH(DeviceType, expected);
        QFETCH(Qt::ScreenOrientations, orientations);
        QFETCH(QSize, windowSize);
        QFETCH(QSize, minimumSize);
        QProcessEnvironment environment;
        // isNull, not isEmpty: a row's QString() leaves the variable out, whereas an empty but
        // non-null string would still be inserted.
        if (!requested.isNull())
            environment.insert(QStringLiteral("KESTRUM_DEVICE_TYPE"), requested);

        testing::TestApp app(environment, chassis);
        auto &detector = DeviceTypeDetector::instance();
        // The detector is one instance for the process and earlier rows have already started it,
        // so this also requires that a new TestApp finds it uninitialised again.
        QVERIFY(!detector.isInitialized());
        QCOMPARE(detector.deviceType(), DeviceType::Mobile); // before start-up
        app.start();
        QVERIFY(detector.isInitialized());
        QCOMPARE(detector.deviceType(), expected);
        QCOMPARE(app.app().allowedOrientations(), orientations);
        // The window opens at the layout's frame, as the host's does.
        QCOMPARE(app.window().size(), windowSize);
        QCOMPARE(app.window().minimumSize(), minimumSize);

        // Decided once: a later init with another environment changes nothing.
        detector.init(environmentWith({{QStringLiteral("KESTRUM_DEVICE_TYPE"),
                                        expected == DeviceType::Mobile ? QStringLiteral("desktop")
                                                                       : QStringLiteral("mobile")}}));
        QCOMPARE(detector.deviceType(), expected);
    }

    // The administrator's machine-info file, as hostnamed itself reads it.
    void chassisFromMachineInfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("chassis");
        QTest::newRow("none") << QByteArray("PRETTY_HOSTNAME=\"Minji's phone\"\n") << QString();
        QTest::newRow("plain") << QByteArray("CHASSIS=handset\n") << QStringLiteral("handset");
        // Outer spaces and the quotes are stripped and the value is lowered, so "Handset" comes
        // out as handset. The following line with another key does not disturb it.
        QTest::newRow("quoted, spaced, upper case")
            << QByteArray("  CHASSIS=\"Handset\"  \nLOCATION=Seoul\n") << QStringLiteral("handset");
        // Single quotes work like double ones, and the last line needs no newline at its end.
        QTest::newRow("last one wins") << QByteArray("CHASSIS=laptop\nCHASSIS='handset'") << QStringLiteral("handset");
        // The key has to match as a whole; ending in CHASSIS is not enough.
        QTest::newRow("another key ending so") << QByteArray("MY_CHASSIS=handset\n") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void chassisFromMachineInfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, chassis);
        QCOMPARE(platform::chassisFromMachineInfo(text), chassis);
    }

    void profileOverrides_data()
    {
        QTest::addColumn<QProcessEnvironment>("environment");
        QTest::addColumn<QString>("v1");
        QTest::addColumn<QString>("v3");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("redirect");
        // Expected values that no override touches are read from the production profile, so a
        // change of its addresses needs no change here.
        const Env prod = Env::prod();
        QTest::newRow("no overrides") << QProcessEnvironment() << prod.apiBaseUrlV1 << prod.apiBaseUrlV3
                                      << prod.webBaseUrl << prod.storageBaseUrl << prod.redirectUri;
        QTest::newRow("api base, trailing slash")
            << environmentWith({{QStringLiteral("KESTRUM_API_BASE"), QStringLiteral("http://127.0.0.1:8787/")}})
            << QStringLiteral("http://127.0.0.1:8787/v1") << QStringLiteral("http://127.0.0.1:8787/v3")
            << prod.webBaseUrl << prod.storageBaseUrl
            << QStringLiteral("http://127.0.0.1:8787/api/connectors/slack/mobile-callback");
        // The redirect keeps to port 1, the API's, even though the web base moves to port 2.
        QTest::newRow("all three")
            << environmentWith({{QStringLiteral("KESTRUM_API_BASE"), QStringLiteral("http://localhost:1")},
                                {QStringLiteral("KESTRUM_WEB_BASE"), QStringLiteral("http://localhost:2")},
                                {QStringLiteral("KESTRUM_STORAGE_BASE"), QStringLiteral("http://localhost:3/")}})
            << QStringLiteral("http://localhost:1/v1") << QStringLiteral("http://localhost:1/v3")
            << QStringLiteral("http://localhost:2") << QStringLiteral("http://localhost:3")
            << QStringLiteral("http://localhost:1/api/connectors/slack/mobile-callback");
        // A value of nothing but spaces counts as not set.
        QTest::newRow("empty values are ignored")
            << environmentWith({{QStringLiteral("KESTRUM_API_BASE"), QStringLiteral("  ")}})
            << prod.apiBaseUrlV1 << prod.apiBaseUrlV3 << prod.webBaseUrl << prod.storageBaseUrl << prod.redirectUri;
    }

    void profileOverrides()
    {
        QFETCH(QProcessEnvironment, environment);
        const Env env = Env::prod().withOverrides(environment);
        QTEST(env.apiBaseUrlV1, "v1");
        QTEST(env.apiBaseUrlV3, "v3");
        QTEST(env.webBaseUrl, "web");
        QTEST(env.storageBaseUrl, "storage");
        QTEST(env.redirectUri, "redirect");
        // v2 has no column of its own. Its expected value is built from the v1 result, which ties
        // the two to the same host in each row.
        QCOMPARE(env.apiBaseUrlV2, QString(env.apiBaseUrlV1).replace(QStringLiteral("/v1"), QStringLiteral("/v2")));
        QCOMPARE(env.defaultAgentId, Env::prod().defaultAgentId);
        // The favicon service is a setting of its own: moving the service
        // or its web application leaves it where it is.
        QCOMPARE(env.faviconBaseUrl, QStringLiteral("https://www.google.com"));
    }

    void faviconServiceOverride()
    {
        const Env env = Env::prod().withOverrides(
            environmentWith({{QStringLiteral("KESTRUM_FAVICON_BASE"), QStringLiteral("http://127.0.0.1:9/")}}));
        // The trailing slash goes here as well, as it does for the API base.
        QCOMPARE(env.faviconBaseUrl, QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(env.webBaseUrl, Env::prod().webBaseUrl);
        QCOMPARE(Env::dev().faviconBaseUrl, QStringLiteral("https://www.google.com"));
    }

    // The production profile takes https overrides, and http ones only for
    // a service on this machine; a refused one keeps the profile's address
    // and says why.
    void productionRefusesPlainHttpOverrides_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https service") << "KESTRUM_API_BASE" << "https://api.other.example" << true;
        QTest::newRow("http service elsewhere") << "KESTRUM_API_BASE" << "http://api.other.example" << false;
        QTest::newRow("http service on this machine") << "KESTRUM_API_BASE" << "http://127.0.0.1:8787" << true;
        // The whole 127 block counts as this machine, not just 127.0.0.1.
        QTest::newRow("http on another loopback address") << "KESTRUM_API_BASE" << "http://127.3.2.1:8787" << true;
        QTest::newRow("http on the IPv6 loopback") << "KESTRUM_WEB_BASE" << "http://[::1]:8787" << true;
        // The host is compared without regard to letter case.
        QTest::newRow("http to localhost") << "KESTRUM_STORAGE_BASE" << "http://LOCALHOST:3" << true;
        QTest::newRow("http web elsewhere") << "KESTRUM_WEB_BASE" << "http://10.0.0.2" << false;
        QTest::newRow("http storage elsewhere") << "KESTRUM_STORAGE_BASE" << "http://files.other.example" << false;
        // The full host name must match; merely beginning with "localhost" does not make it local.
        QTest::newRow("http look-alike of localhost") << "KESTRUM_STORAGE_BASE" << "http://localhost.evil.example" << false;
        QTest::newRow("http Google page") << "KESTRUM_GOOGLE_AUTHORIZE_URL" << "http://accounts.other.example/o" << false;
        QTest::newRow("http Google token") << "KESTRUM_GOOGLE_TOKEN_URL" << "http://accounts.other.example/t" << false;
        QTest::newRow("http favicons") << "KESTRUM_FAVICON_BASE" << "http://icons.other.example" << false;
        // Without a scheme the value is no usable address, so production refuses it even though it
        // is not plain http.
        QTest::newRow("no address") << "KESTRUM_API_BASE" << "api.other.example" << false;
        QTest::newRow("another scheme") << "KESTRUM_API_BASE" << "ftp://api.other.example" << false;
    }
    void productionRefusesPlainHttpOverrides()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        const QProcessEnvironment environment = environmentWith({{variable, value}});
        QStringList refused;
        const Env env = Env::prod().withOverrides(environment, &refused);
        // The whole profile is compared, so a refused value must leave every field as it was, and
        // an accepted one must change something.
        QCOMPARE(env == Env::prod(), !taken);
        QCOMPARE(refused.size(), taken ? 0 : 1);
        if (!taken) {
            QVERIFY(refused.first().contains(variable));
            QVERIFY(!refused.first().contains(value)); // the message names the setting, not its value
        }
        // The development profile takes what it is given.
        QVERIFY(!(Env::dev().withOverrides(environment, &refused) == Env::dev()));
        QVERIFY(Env::prod().isProduction() && !Env::dev().isProduction());
    }

    void developmentProfileDerivesFromOneHost()
    {
        const Env dev = Env::dev();
        QVERIFY(dev.apiBaseUrlV1.startsWith(dev.webBaseUrl));
        QVERIFY(dev.redirectUri.startsWith(dev.webBaseUrl));
        // In the development profile the redirect follows the web base, unlike production, where
        // it follows the API base. Moving the web base afterwards does not drag the API address
        // with it.
        const Env moved = dev.withOverrides(environmentWith({{QStringLiteral("KESTRUM_WEB_BASE"), QStringLiteral("http://w")}}));
        QCOMPARE(moved.redirectUri, QStringLiteral("http://w/api/connectors/slack/mobile-callback"));
        QCOMPARE(moved.apiBaseUrlV1, dev.apiBaseUrlV1);
    }

    void installingAProfileReplacesTheActiveOne()
    {
        // The active profile is shared by the whole process, so a copy is taken first and
        // installed again at the end for the tests that follow.
        const Env saved = AppConfig::I().env();
        AppConfig::install(Env::dev());
        QCOMPARE(AppConfig::I().env(), Env::dev());
        AppConfig::install(Env::prod());
        // The addresses are compared, not the contents: install() has to return the very object
        // that I() hands out.
        QCOMPARE(&AppConfig::install(Env::prod()), &AppConfig::I());
        QCOMPARE(AppConfig::I().env(), Env::prod());
        AppConfig::install(saved);
    }
};

KESTRUM_REGISTER_TEST(TestStartup)
#include "tst_startup.moc"
