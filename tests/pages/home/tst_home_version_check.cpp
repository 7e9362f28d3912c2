// The phone's home checks the application's version once it shows: with a
// newer version published the blocking update dialog comes over the home
// (390 x 844), Escape does not send it away, and its button, tapped,
// opens the application's page; with none published nothing shows. Looked at in English and Korean.

#include "app/utils/app_version.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/recording_url_opener.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/platform_services.h"
#include "widgets/handheld/handheld_touch.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// A version check that finds `latest` published.
class PublishedAppVersion : public AppVersion {
public:
    // An empty `latest` stands for no published version.
    PublishedAppVersion(core::Container &container, std::optional<QString> latest)
        : AppVersion(container), m_latest(std::move(latest))
    {
    }
    // Goes up with each call of getLatestVersion(), so a test can tell that the check ran and that
    // it ran only once.
    int asked = 0;
    // Answers without waiting on anything, so no network or clock is involved. The member is
    // copied out, so a repeated call gets the same answer.
    QCoro::Task<std::optional<QString>> getLatestVersion() override
    {
        ++asked;
        co_return m_latest;
    }

private:
    std::optional<QString> m_latest;
};

} // namespace

class TestHomeVersionCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNewerVersionBlocksTheHome_data() { testing::addLocaleRows(); }
    void aNewerVersionBlocksTheHome()
    {
        QFETCH(QString, locale);
        // Both pointers are filled by the lambdas below, which hold them by reference, so they are
        // declared before the app. They own nothing and must not be used once the app is gone.
        testing::RecordingUrlOpener *opener = nullptr;
        PublishedAppVersion *version = nullptr;
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale,
                                  .platform = [&opener](platform::PlatformServices &services) {
                                      opener = &services.add(std::make_unique<testing::RecordingUrlOpener>());
                                  },
                                  .container = [&version](core::Container &container) {
                                      // The factory notes the object's address before handing over
                                      // its ownership. Until the container runs it, `version`
                                      // stays null.
                                      container.overrideWith<AppVersion>([&version](core::Container &c) {
                                          // Set far above any likely real version, so the running
                                          // build counts as older.
                                          auto made = std::make_unique<PublishedAppVersion>(c, QStringLiteral("999.0.0"));
                                          version = made.get();
                                          return made;
                                      });
                                  }});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        QVERIFY(app.waitFor(QStringLiteral("dialogTitle")));
        QVERIFY(version);
        QCOMPARE(version->asked, 1);
        // The expected title comes from the current translations, so the same line holds for each
        // locale row.
        QCOMPARE(app.textOf(QStringLiteral("dialogTitle")), S::current().dialog_update_required_title());
        QVERIFY(testing::waitUntilStill(app.window()));
        // The first two letters of the locale keep the pictures apart: "ko_KR" would end in "ko".
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("home-update-required-handheld-") + locale.left(2)).isEmpty());

        // It stays: Escape does not send it away.
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        // Lets a close that was merely queued take effect first; otherwise the dialog could be
        // found just before it went.
        testing::drainEvents();
        QVERIFY(app.find(QStringLiteral("dialogTitle")));

        // Its button opens the application's page.
        QQuickItem *update = app.find(QStringLiteral("dialogPrimary"));
        // The primary button is looked up under two names, and either will do.
        if (!update)
            update = app.find(QStringLiteral("dialogCommonPrimary"));
        QVERIFY(update);
        testing::tapByTouch(app.window(), testing::centreOf(update));
        // Waiting for exactly one opened address also makes constFirst() below valid.
        QTRY_COMPARE(opener->opened.size(), 1);
        QCOMPARE(opener->opened.constFirst(), app.container().get<AppVersion>().storePageUrl());
        // Neither Escape nor the tap led to a second check.
        QCOMPARE(version->asked, 1);
    }

    void noNewerVersionShowsNothing()
    {
        PublishedAppVersion *version = nullptr;
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .container = [&version](core::Container &container) {
                                      container.overrideWith<AppVersion>([&version](core::Container &c) {
                                          auto made = std::make_unique<PublishedAppVersion>(c, std::nullopt);
                                          version = made.get();
                                          return made;
                                      });
                                  }});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        // The pointer is tested first because the check may not have been made yet. Without this
        // wait, the missing dialog below would prove nothing: the home might not have asked.
        QTRY_VERIFY(version && version->asked == 1);
        // Gives the home the chance to act on the empty answer before the dialog is looked for.
        testing::drainEvents();
        QVERIFY(!app.find(QStringLiteral("dialogTitle")));
    }
};

KESTRUM_REGISTER_TEST(TestHomeVersionCheck)
#include "tst_home_version_check.moc"
