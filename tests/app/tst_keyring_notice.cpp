// The keyring's notice on a phone through the real shell: a sign-out whose
// token the locked keyring kept, then a new sign-in. The bar spans the
// window's width and the home, tab bar and all, stays above it.

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

// The test moves one session through three states before it measures anything: signed in at the
// home, signed out with the token stuck in the locked store, and signed in again as someone else.
// The geometry checks that follow depend on that order, because the notice must still be up when
// the new home appears.
class TestKeyringNotice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsThePhone_data() { testing::addLocaleRows(); }
    void fitsThePhone()
    {
        QFETCH(QString, locale);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        auto *secrets = app.app().platform().find<testing::MemorySecretStore>();
        QVERIFY(secrets);
        CacheAuth &auth = app.container().get<CacheAuth>();
        // Both switches come before logout(): the store is locked and a request to unlock it is
        // refused, so the sign-out cannot remove its token and the notice becomes TokenKept.
        secrets->setLocked(true);
        secrets->setUnlockGranted(false);
        auth.logout();
        QTRY_COMPARE(auth.keyringNotice(), CacheAuth::KeyringNotice::TokenKept);
        // Signed in again while the old token waits.
        auth.saveAuth(testing::signInRecord(QStringLiteral("standin-access-minji"), QStringLiteral("minji.kim@kestrum-labs.example")));
        auth.saveOriginalWorkspace(testing::workspaceRecord(testing::kLabsWorkspace, QStringLiteral("Kestrum Labs")), false);
        app.container().get<AppRoute>().navigateWithFade(AppRoute::kHome);
        QVERIFY(app.waitFor(QStringLiteral("bottomTab")));
        // Positions are read once the fade has ended and the window has stopped changing,
        // otherwise the bar or the tabs could be measured mid-movement.
        QVERIFY(QTest::qWaitFor([&app] { return app.app().navigatorSettled(); }, 10000));
        QVERIFY(testing::waitUntilStill(app.window()));

        QQuickItem *notice = app.find(QStringLiteral("keyringNotice"));
        QQuickItem *text = app.find(QStringLiteral("keyringNoticeText"));
        QVERIFY(notice && text);
        QCOMPARE(text->property("text").toString(), auth.keyringNoticeText());
        // Bar, buttons and tabs may have different parents, so their rectangles are mapped to
        // scene coordinates before they are compared.
        const QRectF bar = notice->mapRectToScene(notice->boundingRect());
        QCOMPARE(bar.width(), qreal(app.window().width()));
        // With a bar 390 wide, the text must be at least 312 wide.
        QVERIFY2(text->width() >= 0.8 * bar.width(), qPrintable(QString::number(text->width())));
        for (const char *button : {"keyringNoticeDismiss", "keyringNoticeUnlock"}) {
            QQuickItem *shown = app.find(QString::fromLatin1(button));
            QVERIFY(shown && bar.contains(shown->mapRectToScene(shown->boundingRect())));
        }
        // A longer translation has to fit in full, not end in an ellipsis.
        QVERIFY(!text->property("truncated").toBool());
        // Scene y grows downwards, so a bottom edge at or above bar.top() means the tab does not
        // reach under the bar.
        for (QQuickItem *tab : testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab")))
            QVERIFY(tab->mapRectToScene(tab->boundingRect()).bottom() <= bar.top());
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("keyring-notice-handheld-") + locale.left(2)).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestKeyringNotice)
#include "tst_keyring_notice.moc"
