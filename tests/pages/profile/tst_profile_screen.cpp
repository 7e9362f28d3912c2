// The handheld profile tab over the stand-in, reached by its tab: the name
// rules, a picture that stays until the service let it go, and the start of
// deleting the account, which stops with an error when the owned
// workspaces cannot be loaded.

#include "app/routes/app_route.h"
#include "app/state/locale_provider.h"
#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"
#include "pages/profile/providers/profile_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace profile_screen {

// Each path is paired with an HTTP method where it is used, and the same constant both arms a
// fault and counts the requests, so a test cannot fail one endpoint while counting another.
const QString kWorkspaces = QStringLiteral("/v1/organization/list");
const QString kWithdraw = QStringLiteral("/v1/auth/withdraw");
const QString kUser = QStringLiteral("/v1/user");
const QString kHandOver = QStringLiteral("/v1/organization/change-owner/multi");
// The body of each failure these tests arm. Its message differs from the texts the tests expect in
// the toasts, so they also show that the app answers in its own words.
const QByteArray kBroke = R"({"statusCode":500,"message":"Something broke"})";

// The newest toast, or an empty string when there is none yet. That makes it fit for polling:
// QTRY_COMPARE can start asking before the toast has appeared.
QString lastToast(testing::SignedInApp &app)
{
    ToastHelper &toasts = app.container().get<ToastHelper>();
    return toasts.count() > 0 ? toasts.messageAt(toasts.count() - 1) : QString();
}

// Where the first request to `path` stands among all the stand-in took.
qsizetype indexOf(testing::SignedInApp &app, const QString &path)
{
    // The index counts requests of all methods and paths in the order they came in. A path never
    // asked for gives -1, which sorts before any real index, so a comparison of two positions
    // means something only once both requests are known to exist.
    const QList<standin::Request> &all = app.standin().requests();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).path == path)
            return i;
    }
    return -1;
}

// The profile tab, tapped on the bar.
bool openProfile(testing::SignedInApp &app)
{
    if (!app.waitFor(QStringLiteral("homeScreen")) || !app.waitFor(QStringLiteral("chatPage")))
        return false;
    // The home has faded in before a person taps its bar.
    if (!QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000))
        return false;
    // The tabs share one object name, so they are told apart by position. The profile is the
    // fifth, index 4, and the size check keeps at() inside the list when the bar is not complete.
    const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
    if (tabs.size() < 5 || !app.click(tabs.at(4)))
        return false;
    // The helper returns a bool because QVERIFY leaves only the function it stands in; the calling
    // test has to check the result itself.
    return app.waitFor(QStringLiteral("profileScreen"));
}

// Alex, the studio handed to Minji, his e-mail typed and Delete pressed.
bool handOverAndDelete(testing::SignedInApp &app)
{
    // The chain stops at the first step that fails, so its order is the order of the flow. The
    // waits for stillness come before taps on a screen or sheet that has just appeared, since a
    // tap aimed at a moving item can land beside it.
    if (!openProfile(app) || !testing::waitUntilStill(app.window()) || !app.click(QStringLiteral("profileDeleteAccount"))
        || !app.waitFor(QStringLiteral("deleteAccountReviewSheetContent")) || !testing::waitUntilStill(app.window())
        || !app.click(QStringLiteral("workspaceActionMenu_0")) || !app.click(QStringLiteral("workspaceAction_0_leave"))
        || !app.waitFor(QStringLiteral("changeOwnerSheetContent")) || !app.waitFor(QStringLiteral("changeOwnerCandidate_0"))
        || !app.click(QStringLiteral("changeOwnerCandidate_0")) || !app.click(QStringLiteral("changeOwnerConfirm")))
        return false;
    // The owner sheet has to be gone before Next is tapped on the review beneath it. The final
    // step is ready only when its first workspace row is there too, because that row can arrive
    // after the sheet itself.
    if (!QTest::qWaitFor([&] { return !app.find(QStringLiteral("changeOwnerSheetContent")); }, 10000)
        || !app.click(QStringLiteral("deleteAccountReviewNext")) || !app.waitFor(QStringLiteral("finalDeleteAccountSheetContent"))
        || !app.waitFor(QStringLiteral("finalWorkspaceItem_0")) || !testing::waitUntilStill(app.window())
        || !app.click(QStringLiteral("finalDeleteEmail")))
        return false;
    // The text goes to the window, not to a named field, so the tap on the e-mail field just
    // before is what directs it.
    testing::typeText(app.window(), QStringLiteral("alex.morgan@studio-haneul.example"));
    // The button becomes enabled some time after the typing, hence the wait of up to 5 seconds.
    // True means only that the button was tapped; the caller still has to wait for the outcome.
    return QTest::qWaitFor([&] { return app.find(QStringLiteral("finalDeleteConfirm"))->property("enabled").toBool(); }, 5000)
        && app.click(QStringLiteral("finalDeleteConfirm"));
}

class TestProfileScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Deleting the account while the owned workspaces cannot be loaded stops
    // at once with an error: no review, no e-mail step, no withdrawal.
    void aFailedOwnedListStopsTheDeletion()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openProfile(app));
        // Armed after the profile is open, so the failure meets the load that the Delete button
        // starts and not one made while the app was coming up.
        app.standin().faults().failWith("GET", kWorkspaces, 500, kBroke);
        // The list may have been loaded before, so the test looks for one request more than this
        // count: if it was asked for once already, the tap has to bring it to 2.
        const qsizetype before = app.standin().requests("GET", kWorkspaces).size();
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::tapByTouch(app.window(), testing::centreOf(app.find(QStringLiteral("profileDeleteAccount"))));

        QTRY_COMPARE(app.standin().requests("GET", kWorkspaces).size(), before + 1);
        QTRY_COMPARE(lastToast(app), QStringLiteral("The workspaces you own could not be loaded, so nothing was deleted. Please try again."));
        // The button has to become usable again after the error, so that the person can try once
        // more.
        QTRY_VERIFY(testing::propertyOf(app.find(QStringLiteral("profileDeleteAccount")), "enabled").toBool());
        // The absence of both sheets is checked after the toast has shown and the button is back.
        // Checked right after the tap, it would pass simply because nothing had had time to open.
        QVERIFY(!app.find(QStringLiteral("deleteAccountReviewSheetContent")));
        QVERIFY(!app.find(QStringLiteral("finalDeleteAccountSheetContent")));
        QCOMPARE(app.standin().requests("POST", kWithdraw).size(), 0);
        QVERIFY(app.container().get<CacheAuth>().isLogged());
    }

    // Alex hands the studio he shares to Minji, lets Northwind go with the
    // account, types his e-mail and deletes: the hand-over goes out before
    // the withdrawal, the notice shows, and its button leads to sign-in.
    void deletesTheAccountAfterHandingOver()
    {
        // The token and e-mail select Alex in place of the default account. The e-mail matters
        // again later, since the final step enables its button only for the address typed there.
        testing::SignedInApp app({.deviceType = DeviceType::Mobile,
                                  .workspace = QStringLiteral("org_01HX40B7MN"),
                                  .workspaceName = QStringLiteral("Studio"),
                                  .token = QStringLiteral("standin-access-alex"),
                                  .email = QStringLiteral("alex.morgan@studio-haneul.example")});
        QVERIFY(openProfile(app));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("profileDeleteAccount")));
        QVERIFY(app.waitFor(QStringLiteral("deleteAccountReviewSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("workspaceActionMenu_0")));
        QVERIFY(app.click(QStringLiteral("workspaceAction_0_leave")));
        QVERIFY(app.waitFor(QStringLiteral("changeOwnerSheetContent")));
        QTRY_VERIFY(app.find(QStringLiteral("changeOwnerCandidate_0")));
        QVERIFY(app.click(QStringLiteral("changeOwnerCandidate_0")));
        QVERIFY(app.click(QStringLiteral("changeOwnerConfirm")));
        QTRY_VERIFY(!app.find(QStringLiteral("changeOwnerSheetContent")));
        // The review row names the new owner by e-mail, which shows that the choice made in the
        // closed sheet reached the review.
        QTRY_COMPARE(app.textOf(QStringLiteral("workspaceActionOwner_0")),
                     QStringLiteral("Owner : minji.kim@kestrum-labs.example"));
        QVERIFY(app.click(QStringLiteral("deleteAccountReviewNext")));
        QVERIFY(app.waitFor(QStringLiteral("finalDeleteAccountSheetContent")));
        QTRY_VERIFY(app.find(QStringLiteral("finalWorkspaceItem_0")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Read before anything is typed, so that the later wait for an enabled button proves the
        // typing made the difference.
        QVERIFY(!app.find(QStringLiteral("finalDeleteConfirm"))->property("enabled").toBool());
        QVERIFY(app.click(QStringLiteral("finalDeleteEmail")));
        // The blanks on both sides are deliberate: the button must still become enabled, so they
        // do not count against the address.
        testing::typeText(app.window(), QStringLiteral(" alex.morgan@studio-haneul.example "));
        QTRY_VERIFY(testing::propertyOf(app.find(QStringLiteral("finalDeleteConfirm")), "enabled").toBool());
        // A matching address only unlocks the button; the withdrawal must wait for the tap.
        QCOMPARE(app.standin().requests("POST", kWithdraw).size(), 0);
        QVERIFY(app.click(QStringLiteral("finalDeleteConfirm")));

        // Waiting for the withdrawal is enough for both requests, since the hand-over has to come
        // first. Its count is then checked before the positions are compared, because a missing
        // hand-over would give -1 and pass the order check.
        QTRY_COMPARE(app.standin().requests("POST", kWithdraw).size(), 1);
        QCOMPARE(app.standin().requests("POST", kHandOver).size(), 1);
        QVERIFY(indexOf(app, kHandOver) < indexOf(app, kWithdraw));
        QTRY_VERIFY(!app.container().get<CacheAuth>().isLogged());
        QTRY_COMPARE(app.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Your account is deleted"));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The dialog's main button can carry either of two names. The first is preferred if
        // visible, and the second is looked up only when it is not.
        QQuickItem *confirm = testing::firstVisible(app.window().contentItem(), QStringLiteral("dialogCommonPrimary"));
        QVERIFY(app.click(confirm ? confirm : testing::firstVisible(app.window().contentItem(), QStringLiteral("dialogPrimary"))));
        // The sign-in screen can exist while the navigator is still moving, so the route is read
        // only after both conditions hold. This wait gets 10 seconds, twice the default of the
        // QTRY macros.
        QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("signInScreen")) && app.app().navigatorSettled(), 10000);
        QCOMPARE(app.container().get<AppRoute>().currentRoute(), AppRoute::kSignIn);
    }

    // A refused hand-over or withdrawal is told in the interface's
    // language, and Alex stays signed in.
    void aRefusedDeletionIsTold_data()
    {
        // Two languages times two refused requests give four rows, with tags such as "ko_KR
        // withdrawal".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("refused");
        for (const char *locale : {"en_US", "ko_KR"}) {
            QTest::addRow("%s hand-over", locale) << QString::fromLatin1(locale) << kHandOver;
            QTest::addRow("%s withdrawal", locale) << QString::fromLatin1(locale) << kWithdraw;
        }
    }
    void aRefusedDeletionIsTold()
    {
        QFETCH(QString, locale);
        QFETCH(QString, refused);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile,
                                  .workspace = QStringLiteral("org_01HX40B7MN"),
                                  .workspaceName = QStringLiteral("Studio"),
                                  .locale = locale,
                                  .token = QStringLiteral("standin-access-alex"),
                                  .email = QStringLiteral("alex.morgan@studio-haneul.example")});
        // Only the POST to the row's path is refused. In the withdrawal rows the hand-over
        // therefore goes through first, and the refusal comes at the last step.
        app.standin().faults().failWith("POST", refused, 500, kBroke);
        QVERIFY(handOverAndDelete(app));
        // The expected text is read after the app has started in the row's locale, so S::current()
        // gives it in that language. Read earlier, it could be in another one.
        const QString told = refused == kHandOver ? S::current().error_owners_hand_over_failed()
                                                  : S::current().profile_error_delete_account();
        QTRY_COMPARE(lastToast(app), told);
        // A refused hand-over must end the deletion before the withdrawal is sent, so 0 is
        // expected. When the withdrawal itself is refused it was sent once, and not repeated.
        QCOMPARE(app.standin().requests("POST", kWithdraw).size(), refused == kHandOver ? 0 : 1);
        QVERIFY(app.container().get<CacheAuth>().isLogged());
        QTRY_VERIFY(!app.find(QStringLiteral("finalDeleteAccountSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The locale is cut to its first two letters, so the ko_KR withdrawal row gives
        // "delete-account-refused-withdrawal-handheld-ko".
        testing::grabScreenshot(app.window(), QStringLiteral("delete-account-refused-%1-handheld-%2")
                                                  .arg(refused == kHandOver ? u"hand-over"_qs : u"withdrawal"_qs, locale.left(2)));
    }

    // The name is checked as it is typed and sent trimmed; a name the rules
    // refuse is not sent.
    void namesAreCheckedAndSentTrimmed_data()
    {
        // An empty error marks a name that is accepted, and the test takes its second half only
        // for those rows. 50 and 51 characters sit on either side of the limit, and three blanks
        // count as empty once trimmed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral("Name cannot be empty");
        QTest::newRow("51 characters") << QString(51, QLatin1Char('a')) << QStringLiteral("Name cannot exceed 50 characters");
        QTest::newRow("50 characters") << QString(50, QLatin1Char('b')) << QString();
        QTest::newRow("blanks around") << QStringLiteral("  Minji K  ") << QString();
    }
    void namesAreCheckedAndSentTrimmed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openProfile(app));
        QVERIFY(app.click(QStringLiteral("profileChangeName")));
        QVERIFY(app.waitFor(QStringLiteral("profileNameField")));
        // The current name is cleared first. Otherwise the typed text would be added to it, and
        // the row with 50 characters would run over the limit. The keys go to the window, so the
        // name field must have the focus once Change is tapped.
        QTest::keySequence(&app.window(), QKeySequence::SelectAll);
        QTest::keyClick(&app.window(), Qt::Key_Backspace);
        testing::typeText(app.window(), typed);
        QTRY_COMPARE(app.textOf(QStringLiteral("profileNameFieldError")), error);
        // Save is tapped for refused names too: the rule must hold at the tap, not only in the
        // message under the field.
        QVERIFY(app.click(QStringLiteral("profileSaveName")));
        if (!error.isEmpty()) {
            // The field is still open, so the person can correct the name, and no PUT went out.
            QVERIFY(app.find(QStringLiteral("profileNameField")));
            QCOMPARE(app.standin().requests("PUT", kUser).size(), 0);
            return;
        }
        QTRY_COMPARE(app.standin().requests("PUT", kUser).size(), 1);
        // The body carries the trimmed name: "  Minji K  " is sent as "Minji K", and the page then
        // shows the same.
        QCOMPARE(app.standin().requests("PUT", kUser).constFirst().json()["name"], typed.trimmed().toStdString());
        QTRY_COMPARE(app.textOf(QStringLiteral("profileName")), typed.trimmed());
    }

    // A picture whose removal the service refused stays, and that is told;
    // once removed, Upload shows in place of Change.
    void aPictureStaysUntilItIsRemoved()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openProfile(app));
        // The picture is put straight into the provider, so the test needs neither a file chooser
        // nor an upload to reach the state with a picture.
        app.container().get<ProfileProvider>().setAvatar(QStringLiteral("https://example.invalid/minji.png"));
        QTRY_COMPARE(app.textOf(QStringLiteral("profileImageButton")), QStringLiteral("Change"));
        // Removing the picture is a PUT to the same path that saves the name, so the fault is
        // armed there.
        app.standin().faults().failWith("PUT", kUser, 500, kBroke);
        QVERIFY(app.click(QStringLiteral("profileRemoveImage")));
        QTRY_COMPARE(lastToast(app), QStringLiteral("Failed to remove image. Please try again."));
        QVERIFY(app.find(QStringLiteral("profileRemoveImage")));
        QCOMPARE(app.textOf(QStringLiteral("profileImageButton")), QStringLiteral("Change"));

        // The fault is neither cleared nor armed again, yet this second tap is expected to
        // succeed: one failWith stands for one refused request here.
        QVERIFY(app.click(QStringLiteral("profileRemoveImage")));
        QTRY_VERIFY(!app.find(QStringLiteral("profileRemoveImage")));
        QCOMPARE(app.textOf(QStringLiteral("profileImageButton")), QStringLiteral("Upload"));
    }

    // Each of the page's buttons is a target a finger hits: 40 by 40 at
    // least, with a picture and without, and while the name is edited.
    void buttonsAreBigEnoughToTap_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("editing");
        QTest::newRow("no picture") << false << false;
        QTest::newRow("a picture") << true << false;
        QTest::newRow("editing the name") << false << true;
    }
    void buttonsAreBigEnoughToTap()
    {
        QFETCH(bool, picture);
        QFETCH(bool, editing);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openProfile(app));
        if (picture)
            app.container().get<ProfileProvider>().setAvatar(QStringLiteral("https://example.invalid/minji.png"));
        // The remove button exists only while there is a picture, so its presence is compared with
        // the row's flag. The wait gives the page time to follow the provider.
        QTRY_COMPARE(bool(app.find(QStringLiteral("profileRemoveImage"))), picture);
        QStringList buttons{QStringLiteral("profileImageButton"), QStringLiteral("profileDeleteAccount")};
        if (picture)
            buttons << QStringLiteral("profileRemoveImage");
        // While the name is edited, Cancel and Save are measured in place of Change. The list must
        // hold only buttons on show, because a name that is not found fails the test.
        if (editing) {
            QVERIFY(app.click(QStringLiteral("profileChangeName")));
            QVERIFY(app.waitFor(QStringLiteral("profileSaveName")));
            buttons << QStringLiteral("profileCancelName") << QStringLiteral("profileSaveName");
        } else {
            buttons << QStringLiteral("profileChangeName");
        }
        QVERIFY(testing::waitUntilStill(app.window()));
        for (const QString &name : buttons) {
            QQuickItem *button = app.find(name);
            QVERIFY2(button, qPrintable(name));
            // The size is the item's own width and height, and the message names the button with
            // both, in the form "profileSaveName: 36 x 40".
            QVERIFY2(button->width() >= 40 && button->height() >= 40,
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(name).arg(button->width()).arg(button->height())));
        }
        // The row's tag becomes part of the file name with its blanks turned into dashes: "editing
        // the name" ends as "profile-targets-handheld-editing-the-name".
        testing::grabScreenshot(app.window(), QStringLiteral("profile-targets-handheld-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
    }

    // The language chooser applies the choice before it closes and marks it
    // the next time.
    void choosesTheInterfaceLanguage()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openProfile(app));
        QCOMPARE(app.textOf(QStringLiteral("profileLanguageValue")), QStringLiteral("English"));
        QVERIFY(app.click(QStringLiteral("profileLanguage")));
        QVERIFY(app.waitFor(QStringLiteral("profileLanguageSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Option 2 is Korean, the same index that screens() passes to changeLocale.
        QVERIFY(app.click(QStringLiteral("option_2")));
        QTRY_COMPARE(app.textOf(QStringLiteral("profileTitle")), QStringLiteral("내 계정"));
        QTRY_VERIFY(!app.find(QStringLiteral("profileLanguageSheetContent")));
        QVERIFY(app.click(QStringLiteral("profileLanguage")));
        QVERIFY(app.waitFor(QStringLiteral("profileLanguageSheetContent")));
        QQuickItem *korean = nullptr;
        // The lookup is repeated until the option exists in the reopened sheet, and the assignment
        // inside the macro keeps the item for the check below. The extra parentheses make it plain
        // that an assignment is meant.
        QTRY_VERIFY((korean = app.find(QStringLiteral("option_2"))));
        QVERIFY(korean->property("checked").toBool());
        QVERIFY(!app.find(QStringLiteral("option_1"))->property("checked").toBool());
    }

    // Walks the whole deletion once per language and keeps a picture of each stage. The checks in
    // between mainly make sure that the right stage is on screen; the exact texts and requests are
    // compared in the tests above.
    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en";
        QTest::newRow("ko") << "ko";
    }
    void screens()
    {
        QFETCH(QString, locale);
        // Alex owns the studio, which he shares, and Northwind, his alone.
        testing::SignedInApp app({.deviceType = DeviceType::Mobile,
                                  .workspace = QStringLiteral("org_01HX40B7MN"),
                                  .workspaceName = QStringLiteral("Studio"),
                                  .locale = locale == QLatin1String("ko") ? QStringLiteral("ko_KR") : QString(),
                                  .token = QStringLiteral("standin-access-alex"),
                                  .email = QStringLiteral("alex.morgan@studio-haneul.example")});
        // Korean as a person picks it, so the language row shows it too.
        if (locale == QLatin1String("ko"))
            app.container().get<LocaleProvider>().changeLocale(2);
        QVERIFY(openProfile(app));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("profile-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("profileDeleteAccount")));
        QVERIFY(app.waitFor(QStringLiteral("deleteAccountReviewSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("delete-account-review-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("workspaceActionMenu_0")));
        QVERIFY(app.click(QStringLiteral("workspaceAction_0_leave")));
        QVERIFY(app.waitFor(QStringLiteral("changeOwnerSheetContent")));
        QTRY_VERIFY(app.find(QStringLiteral("changeOwnerCandidate_0")));
        QVERIFY(app.click(QStringLiteral("changeOwnerCandidate_0")));
        // The picture is taken after a candidate is tapped and before confirming, so it shows the
        // sheet with a choice made.
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("change-owner-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("changeOwnerConfirm")));
        QTRY_VERIFY(!app.find(QStringLiteral("changeOwnerSheetContent")));
        // Only the presence of an owner is asked for, so the same line serves both languages.
        QTRY_VERIFY(!app.textOf(QStringLiteral("workspaceActionOwner_0")).isEmpty());
        QVERIFY(app.click(QStringLiteral("deleteAccountReviewNext")));
        QVERIFY(app.waitFor(QStringLiteral("finalDeleteAccountSheetContent")));
        QTRY_VERIFY(app.find(QStringLiteral("finalWorkspaceItem_0")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("delete-account-final-handheld-") + locale);
        // Reaching the final step must not have withdrawn anything; the request belongs to the tap
        // on the confirm button.
        QCOMPARE(app.standin().requests("POST", kWithdraw).size(), 0);
        QVERIFY(app.click(QStringLiteral("finalDeleteEmail")));
        testing::typeText(app.window(), QStringLiteral("alex.morgan@studio-haneul.example"));
        QVERIFY(app.click(QStringLiteral("finalDeleteConfirm")));
        QTRY_VERIFY(app.find(QStringLiteral("dialogTitle")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("account-deleted-handheld-") + locale);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its moc output is included at the very
// end, where the full class is already known.
KESTRUM_REGISTER_TEST(TestProfileScreen)

} // namespace profile_screen

#include "tst_profile_screen.moc"
