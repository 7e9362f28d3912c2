// The "My account" page through the real shell: Alex changes his name and
// picture, then deletes his account, handing the studio to Minji and
// letting Northwind go with it, and lands on sign-in with no token stored.
// Every step as it looks in both languages.

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/memory_secret_store.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_image_picker.h"
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

// One constant for the address the fixture signs in with, the one the page must show and the one
// typed to confirm the deletion, so the three cannot drift apart.
const QString kShellEmail = QStringLiteral("alex.morgan@studio-haneul.example");

// Puts the account page's own needs on top of the signed-in shell: a picker that answers without a
// system dialog, the way to the page, named screenshots and a look at the stored token.
class AccountShell : public testing::SignedInApp {
public:
    explicit AccountShell(const QString &locale)
        : SignedInApp({.workspace = QStringLiteral("org_01HX40B7MN"),
                       .workspaceName = QStringLiteral("하늘 디자인 스튜디오"),
                       .locale = locale,
                       .token = QStringLiteral("standin-access-alex"),
                       .email = kShellEmail})
        , m_locale(locale.left(2))
    {
        // The platform owns the picker; the member just borrows it and is valid as long as the app
        // is.
        picker = &app().platform().add(std::make_unique<platform::FakeImagePicker>());
    }

    // Gives false at the first stage that does not come about, so the caller's QVERIFY stops the
    // test there instead of at some later click.
    bool openAccountPage()
    {
        if (!openDestination(QStringLiteral("settings")))
            return false;
        // The settings open on their general page; once it stands, the account entry.
        if (!QTest::qWaitFor([this] {
                // Looked up anew on each poll, since the item may not exist yet; a missing or busy
                // stack counts as not ready, which keeps the click below from landing during a
                // page change.
                QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
                return find(QStringLiteral("desktopDangerZone")) && stack && !stack->property("busy").toBool();
            }, 10000))
            return false;
        // The menu entries are named by the page's enum value, so reordering the enum changes
        // which name belongs to which page.
        click(QStringLiteral("settingMenuItem_%1").arg(int(DesktopSettingScreenState::MyAccount)));
        return waitFor(QStringLiteral("myAccountDeleteAccount"));
    }
    // Waits for the window to come to rest first, so no picture is taken halfway through an
    // animation. A call with "page" in the Korean row gives "desktop-my-account-page-ko".
    bool grab(const QString &what)
    {
        if (!testing::waitUntilStill(window()))
            return false;
        return !testing::grabScreenshot(window(), QStringLiteral("desktop-my-account-%1-%2").arg(what, m_locale)).isEmpty();
    }
    QString secretToken()
    {
        // A missing entry reads as an empty string but a missing store as "<no store>", so the
        // final check for an empty token cannot pass just because there was no store to look in.
        auto *secrets = app().platform().find<testing::MemorySecretStore>();
        return secrets ? secrets->entries().value(CacheAuth::kAccessTokenEntry) : QStringLiteral("<no store>");
    }

    platform::FakeImagePicker *picker = nullptr;

private:
    // The first two letters of the locale, "ko" for "ko_KR", which keep the screenshots of the two
    // languages apart.
    QString m_locale;
};

} // namespace

class TestDesktopMyAccountFlows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeProfileThenDeleteAccount_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void changeProfileThenDeleteAccount()
    {
        QFETCH(QString, locale);
        AccountShell f(locale);
        QVERIFY(f.openAccountPage());
        // The token has to be seen in the store first; otherwise finding it empty after the
        // deletion would prove nothing.
        QTRY_COMPARE(f.secretToken(), QStringLiteral("standin-access-alex"));
        QCOMPARE(f.textOf(QStringLiteral("myAccountEmail")), kShellEmail);
        // Holds for every row: the account's language starts as English whatever locale the
        // fixture was given, so the Korean row has to switch through the menu below.
        QCOMPARE(f.textOf(QStringLiteral("myAccountLanguageLabel")), QStringLiteral("English"));
        if (locale.startsWith(QLatin1String("ko"))) {
            // The language menu switches the whole interface.
            QVERIFY(f.click(QStringLiteral("myAccountLanguage")));
            QVERIFY(f.waitFor(QStringLiteral("myAccountLanguage_2")));
            QVERIFY(f.grab(QStringLiteral("language-menu")));
            QVERIFY(f.click(QStringLiteral("myAccountLanguage_2")));
            QTRY_COMPARE(f.textOf(QStringLiteral("myAccountLanguageLabel")), QStringLiteral("Korean"));
            QCOMPARE(f.container().get<LocaleController>().localeName(), QStringLiteral("ko_KR"));
        }
        // No picture at the start, so the appearance of this button later is proof of the upload.
        QVERIFY(!f.find(QStringLiteral("myAccountRemoveImage")));

        // The name.
        QVERIFY(f.click(QStringLiteral("myAccountNameChange")));
        QVERIFY(f.waitFor(QStringLiteral("myAccountNameField")));
        // The keys go to the window, not to an item, so this also requires that the name field
        // took the focus when it opened.
        QTest::keySequence(&f.window(), QKeySequence::SelectAll);
        QTest::keyClick(&f.window(), Qt::Key_Backspace);
        // Expected in English in both rows, unlike the texts that follow the interface language.
        QTRY_COMPARE(f.textOf(QStringLiteral("myAccountNameError")), QStringLiteral("Name cannot be empty"));
        QVERIFY(f.grab(QStringLiteral("name-error")));
        testing::typeText(f.window(), QStringLiteral("Alex Morgan"));
        QVERIFY(f.click(QStringLiteral("myAccountNameSave")));
        QTRY_COMPARE(f.textOf(QStringLiteral("myAccountName")), QStringLiteral("Alex Morgan"));
        // The cached user must have changed as well, not just the label on the page.
        QCOMPARE(f.container().get<CacheAuth>().user()->name, std::optional<QString>(QStringLiteral("Alex Morgan")));

        // The picture.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("alex.png"));
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(0x99, 0x55, 0x33));
        QVERIFY(image.save(picture));
        f.picker->setPickedPaths({picture});
        QVERIFY(f.click(QStringLiteral("myAccountImageButton")));
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("myAccountRemoveImage")), 10000);
        // value_or() turns a missing avatar into an empty text, so the check below fails with a
        // message instead of reading an empty optional.
        const QString avatar = f.container().get<CacheAuth>().user()->avatar.value_or(QString());
        QVERIFY2(avatar.startsWith(QLatin1String("avatar_user/")), qPrintable(avatar));
        QVERIFY(f.grab(QStringLiteral("page")));

        // The review: the studio goes to Minji, Northwind goes with the account.
        testing::scrollIntoView(f.find(QStringLiteral("desktopMyAccountContent")), f.find(QStringLiteral("myAccountDeleteAccount")));
        QVERIFY(f.click(QStringLiteral("myAccountDeleteAccount")));
        // Waiting for the second entry means both workspaces are listed: index 0 is the studio,
        // index 1 is Northwind.
        QVERIFY(f.waitFor(QStringLiteral("workspaceActionItem_1")));
        QVERIFY(f.grab(QStringLiteral("review")));
        QVERIFY(f.click(QStringLiteral("workspaceActionMenu_0")));
        QVERIFY(f.waitFor(QStringLiteral("workspaceAction_0_leave")));
        // Checked after the "leave" entry stands, so the menu is open and the absence means
        // something.
        QVERIFY(!f.find(QStringLiteral("workspaceAction_0_changeOwner")));
        QVERIFY(f.grab(QStringLiteral("review-menu")));
        // Leaving does not happen at once here: it first asks who takes the studio over, and the
        // choice is shown in the review.
        QVERIFY(f.click(QStringLiteral("workspaceAction_0_leave")));
        QVERIFY(f.waitFor(QStringLiteral("changeOwnerCandidate_0")));
        QVERIFY(f.click(QStringLiteral("changeOwnerCandidate_0")));
        QVERIFY(f.grab(QStringLiteral("change-owner")));
        QVERIFY(f.click(QStringLiteral("changeOwnerConfirm")));
        QTRY_COMPARE(f.textOf(QStringLiteral("workspaceActionOwner_0")),
                     QStringLiteral("Owner : minji.kim@kestrum-labs.example"));
        QVERIFY(f.grab(QStringLiteral("review-owner")));

        // The final step.
        QVERIFY(f.click(QStringLiteral("deleteAccountReviewNext")));
        QVERIFY(f.waitFor(QStringLiteral("finalWorkspaceItem_1")));
        QVERIFY(f.waitFor(QStringLiteral("finalDeleteEmail")));
        // Typed without a click, so the field must have the focus when the final step opens.
        testing::typeText(f.window(), kShellEmail);
        QVERIFY(f.grab(QStringLiteral("final")));
        QVERIFY(f.click(QStringLiteral("finalDeleteConfirm")));

        // Deleted: signed out at once, then on to sign-in.
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("dialogCard")), 10000);
        // Checked while the dialog still stands: signing out must not wait for the person to press
        // its button.
        QTRY_VERIFY(!f.container().get<CacheAuth>().isLogged());
        QVERIFY(f.grab(QStringLiteral("deleted")));
        // The button goes by one of two names depending on the dialog's kind; the one present is
        // pressed.
        QVERIFY(f.click(f.find(QStringLiteral("dialogCommonPrimary")) ? QStringLiteral("dialogCommonPrimary")
                                                                        : QStringLiteral("dialogPrimary")));
        // The screen alone is not enough: the navigator must have settled too, or the route could
        // be read in the middle of the change.
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("signInDesktopScreen")) && f.app().navigatorSettled(), 10000);
        QCOMPARE(f.container().get<AppRoute>().currentRoute(), AppRoute::kSignIn);
        QTRY_COMPARE(f.secretToken(), QString());
        QCOMPARE(f.container().get<CacheAuth>().user(), std::nullopt);
        // Exactly one request: a repeated confirmation or a retry would show here.
        QCOMPARE(f.standin().requests("POST", QStringLiteral("/v1/auth/withdraw")).size(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopMyAccountFlows)
#include "tst_desktop_my_account_flows.moc"
