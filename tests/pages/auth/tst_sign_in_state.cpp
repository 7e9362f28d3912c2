#include "app/routes/app_route.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fetching_browser.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/google_sign_in.h"
#include "os/loopback_google_sign_in.h"
#include "os/url_opener.h"
#include "pages/auth/sign_in/providers/sign_in_otp_screen_provider.h"
#include "pages/auth/sign_in/providers/sign_in_screen_provider.h"
#include "standin/fault_switches.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kSend = QStringLiteral("/v1/otp/send");
const QString kGoogle = QStringLiteral("/v1/auth/:provider/token");

// The platform's Google sign-in as a test double: hands over a fixed ID
// token, or nothing (the person closed the chooser).
class FixedGoogleSignIn : public platform::GoogleSignIn {
public:
    explicit FixedGoogleSignIn(std::optional<QString> token)
        : m_token(std::move(token))
    {
    }
    bool isAvailable() const override { return true; }
    // The coroutine never suspends, so the outcome is there as soon as it is called. The settings,
    // the URL opener and the clock are ignored.
    QCoro::Task<platform::GoogleSignInResult> signIn(platform::GoogleSignInSettings, platform::UrlOpener &,
                                                    core::Clock &) override
    {
        using Outcome = platform::GoogleSignInResult::Outcome;
        // The presence of the token alone selects the outcome: a value gives SignedIn, nullopt
        // gives Cancelled. The token is copied rather than moved, so a repeated sign-in gets the
        // same result.
        co_return platform::GoogleSignInResult{m_token ? Outcome::SignedIn : Outcome::Cancelled, m_token};
    }

private:
    std::optional<QString> m_token;
};

// Joins the JSON text by hand: status 400 and message "x" give {"statusCode":400,"message":"x"}.
// The message is not escaped, so it must not contain quotes or backslashes.
QByteArray serviceError(int status, const char *message)
{
    return QByteArray(R"({"statusCode":)") + QByteArray::number(status) + R"(,"message":")" + message + R"("})";
}

// Applies a fault of the table to `path`: "503", "drop", "<status> <body>".
void applyFault(standin::Server &server, const QString &path, const QString &fault)
{
    if (fault.isEmpty())
        return;
    if (fault == u"drop") {
        // The drop is permanent because a lost connection is tried again; dropping only one
        // request could let the retry succeed and hide the fault.
        server.faults().dropConnection("POST", path, standin::FaultSwitches::kAlways);
        return;
    }
    // Only the first space separates status from body, so a JSON body may contain spaces itself.
    // "200 <html>" gives space 3, status 200 and body "<html>". For "503" indexOf returns -1,
    // left(-1) returns the whole string, and the body stays empty.
    const qsizetype space = fault.indexOf(u' ');
    const int status = fault.left(space).toInt();
    const QByteArray body = space < 0 ? QByteArray() : fault.mid(space + 1).toUtf8();
    // Despite its name the switch also serves answers with status 200, which is how the tables
    // replace the body of an otherwise successful reply.
    server.faults().failWith("POST", path, status, body);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data function once per
// row. The names and types in QFETCH must match the columns of that table. A failed QCOMPARE or
// QVERIFY returns from the function at once, so later checks of that row do not run.
class TestSignInState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A rejection shows its recognised text (or "Login failed"); a fault of
    // the service or the connection says so; a refused sending without an
    // error says nothing.
    void codeRequestMessages_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("sent");
        // The expected texts are read from S::current() while the table is built, before the row's
        // ApiTestEnv exists, so both moments have to see the same language.
        QTest::addColumn<QString>("message");
        QTest::newRow("sent") << "" << true << "";
        QTest::newRow("status false") << R"(200 {"data":{"success":false},"status":false})" << false << "";
        // A success flag inside the data is not enough: without the outer status the sending
        // counts as refused.
        QTest::newRow("status absent") << R"(200 {"data":{"success":true}})" << false << "";
        QTest::newRow("not registered") << QString::fromUtf8("400 " + serviceError(400, "This email has not been registered."))
                                        << false << S::current().auth_error_email_not_registered();
        // The service's text is recognised by exact case. One lower-case letter at the start is
        // enough to fall back to the general login message.
        QTest::newRow("other letter case") << QString::fromUtf8("400 " + serviceError(400, "this email has not been registered."))
                                           << false << S::current().auth_error_login_failed();
        QTest::newRow("server fault") << "503" << false << S::current().auth_error_server();
        // A status of 200 with a body that is not JSON is reported like a fault of the server, not
        // like a rejection.
        QTest::newRow("unreadable answer") << "200 <html>" << false << S::current().auth_error_server();
        QTest::newRow("service down") << "drop" << false << S::current().auth_error_network();
    }
    void codeRequestMessages()
    {
        QFETCH(QString, fault);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        ApiTestEnv env(false);
        applyFault(env.standin(), kSend, fault);
        auto &state = env.container().get<SignInScreenProvider>();
        state.setEmail(QStringLiteral("mina@example.com"));
        QCOMPARE(waitForTask(state.sendEmailMagicLink(QStringLiteral("mina@example.com"))), sent);
        QCOMPARE(state.errorTextFromServer(), message);
        QVERIFY(!state.isLoading());
        QVERIFY(!state.accountCreationFailed()); // only Google sets the marker
        QCOMPARE(env.standin().requests("POST", kSend).first().json().value("email", ""), std::string("mina@example.com"));
    }

    void emailValidation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ready");
        // An empty field is not ready, yet shows no message: nobody is told off before typing.
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("no at sign") << "mina.example.com" << "Please enter a valid email address" << false;
        QTest::newRow("no dot in the domain") << "mina@example" << "Please enter a valid email address" << false;
        QTest::newRow("well formed") << "mina@example.com" << "" << true;
    }
    void emailValidation()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, ready);
        ApiTestEnv env(false);
        auto &state = env.container().get<SignInScreenProvider>();
        // This text has no at sign either, so the state starts from a rejected address. The
        // "empty" and "well formed" rows thereby also check that an earlier message is cleared.
        state.setEmail(QStringLiteral("earlier"));
        state.setEmail(text);
        QCOMPARE(state.errorTextFromServer(), message);
        QCOMPARE(state.emailReady(), ready);
        // Sign in refuses what the button refuses: no request goes out.
        if (!ready) {
            state.signInWithEmail(text);
            // signInWithEmail gives nothing to wait for, so pending events are run first;
            // otherwise a request still queued would be missed by the next check.
            drainEvents();
            QVERIFY(env.standin().requests("POST", kSend).isEmpty());
        }
    }

    // Google: the ID token goes to the service; a service error keeps its
    // recognised value for the web hand-off; a closed chooser changes nothing.
    void googleSignIn_data()
    {
        QTest::addColumn<QString>("idToken");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("creationFailed");
        QTest::newRow("signed in") << "google-id-token-daniel" << "" << true << "" << false;
        // An empty idToken stands for the closed chooser. The expected message is the one the test
        // puts into the state beforehand, which shows that cancelling leaves it alone.
        QTest::newRow("chooser closed") << "" << "" << false << "earlier message" << false;
        QTest::newRow("cannot create account")
            << "google-id-token-daniel"
            << QString::fromUtf8("400 " + serviceError(400, "error.can_not_create_account_in_app")) << false
            << S::current().auth_error_account_not_enabled() << true;
        // An answer without a token fails silently, but the attempt still clears the earlier
        // message.
        QTest::newRow("answer without token") << "google-id-token-daniel" << R"(200 {"data":{"newUser":false},"status":true})"
                                              << false << "" << false;
        QTest::newRow("service down") << "google-id-token-daniel" << "drop" << false << S::current().auth_error_network()
                                      << false;
    }
    void googleSignIn()
    {
        QFETCH(QString, idToken);
        QFETCH(QString, fault);
        QFETCH(bool, signedIn);
        QFETCH(QString, message);
        QFETCH(bool, creationFailed);
        ApiTestEnv env(false);
        // The table can only hold a QString, so the empty one is mapped to nullopt here. The
        // explicit optional gives both branches of the conditional a common type.
        env.platform().add<platform::GoogleSignIn>(
            std::make_unique<FixedGoogleSignIn>(idToken.isEmpty() ? std::nullopt : std::optional<QString>(idToken)));
        env.platform().add(std::make_unique<platform::UrlOpener>());
        applyFault(env.standin(), kGoogle, fault);
        auto &state = env.container().get<SignInScreenProvider>();
        // Seeds a message so that the rows can tell "left untouched" from "cleared"; with an empty
        // start both would look the same.
        state.update([](SignInScreenUIModel &model) { model.errorTextFromServer = QStringLiteral("earlier message"); });

        QCOMPARE(waitForTask(state.loginSNS()), signedIn);
        QCOMPARE(state.errorTextFromServer(), message);
        QCOMPARE(state.accountCreationFailed(), creationFailed);
        QVERIFY(!state.isLoading());
        QCOMPARE(env.auth().isLogged(), signedIn);
        // Only a token goes to the service (a lost connection is tried again).
        QCOMPARE(env.standin().requests("POST", kGoogle).isEmpty(), idToken.isEmpty());
        if (signedIn)
            QCOMPARE(env.auth().getEmail(), QStringLiteral("daniel.park@kestrum-labs.example"));
        if (creationFailed) {
            // Called without an argument, setErrorType takes the marker back.
            state.setErrorType();
            QVERIFY(!state.accountCreationFailed());
        }
    }

    // Without a browser that opens, the Google sign-in says so at once, and
    // the next press starts a new attempt instead of waiting out the first.
    void googleSignInWithoutABrowser()
    {
        ApiTestEnv env(false);
        env.platform().add<platform::GoogleSignIn>(std::make_unique<platform::LoopbackGoogleSignIn>());
        // The registered object is known to be a FetchingBrowser, so the cast from the returned
        // base reference is valid. The environment takes over the object; the reference is kept to
        // set its switches and read its log.
        auto &browser = static_cast<FetchingBrowser &>(
            env.platform().add<platform::UrlOpener>(std::make_unique<FetchingBrowser>()));
        browser.missing = true;
        env.route().navigateWithFade(AppRoute::kSignIn);
        auto &state = env.container().get<SignInScreenProvider>();
        auto &toasts = env.container().get<ToastHelper>();

        state.signInWithGoogle();
        // signInWithGoogle returns nothing to await, so the macro keeps the event loop running
        // until the toast appears or its time limit passes.
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.data(toasts.index(0), ToastHelper::MessageRole).toString(),
                 SignInScreenProvider::kNoBrowserMessage);
        QCOMPARE(toasts.data(toasts.index(0), ToastHelper::KindRole).toInt(), int(ToastHelper::Error));
        // An attempt is logged in opened even though the browser is missing, which makes the list
        // usable as a counter of presses that got through.
        QCOMPARE(browser.opened.size(), 1);
        state.signInWithGoogle();
        // The count reaches 2 only if the second press is not swallowed by a first attempt that
        // still counts as running.
        QTRY_COMPARE(browser.opened.size(), 2);
        // The missing browser is reported by the toast alone; the error text of the screen stays
        // empty.
        QVERIFY(state.errorTextFromServer().isEmpty());
        QCOMPARE(env.route().currentRoute(), AppRoute::kSignIn);
    }

    // On the handheld layout an account that cannot be created in the app
    // is offered the web sign-in, once per attempt; each answer of the
    // dialog forgets the marker, "Open Web" opens the web application.
    void accountCreationFailureOffersTheWeb_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("open web") << "primary";
        QTest::newRow("cancel") << "secondary";
        QTest::newRow("tap beside it") << "barrier";
    }
    void accountCreationFailureOffersTheWeb()
    {
        QFETCH(QString, answer);
        ApiTestEnv env(false);
        // The device type is set before the provider and the dialog host are fetched, since the
        // web offer belongs to the handheld layout.
        env.container().setDeviceType(DeviceType::Mobile);
        env.platform().add<platform::GoogleSignIn>(
            std::make_unique<FixedGoogleSignIn>(QStringLiteral("google-id-token-daniel")));
        auto &browser = static_cast<FetchingBrowser &>(
            env.platform().add<platform::UrlOpener>(std::make_unique<FetchingBrowser>()));
        browser.answers = false;
        env.standin().faults().failWith("POST", kGoogle, 400, serviceError(400, "error.can_not_create_account_in_app"));
        env.route().navigateWithFade(AppRoute::kSignIn);
        auto &state = env.container().get<SignInScreenProvider>();
        auto &dialogs = env.container().get<DialogHost>();

        state.signInWithGoogle();
        QTRY_COMPARE(dialogs.count(), 1);
        // The marker stays set while the dialog is open; it is the answer that clears it.
        QVERIFY(state.accountCreationFailed());
        const int id = dialogs.topId();
        if (answer == u"primary")
            dialogs.primaryPressed(id);
        else if (answer == u"secondary")
            dialogs.secondaryPressed(id);
        else
            dialogs.barrierPressed(id);
        QTRY_COMPARE(dialogs.count(), 0);
        // Waited for separately, so the test does not depend on the marker being cleared in the
        // same step in which the dialog goes away.
        QTRY_VERIFY(!state.accountCreationFailed());
        // The answer takes back only the marker; the explanation stays on the screen.
        QCOMPARE(state.errorTextFromServer(), S::current().auth_error_account_not_enabled());
        // Compared without waiting, so the browser has to have been asked by the time the marker
        // is seen cleared.
        QCOMPARE(browser.opened.size(), answer == u"primary" ? 1 : 0);
        if (answer == u"primary")
            QCOMPARE(browser.opened.first(), QUrl(env.container().env().webBaseUrl + QStringLiteral("/auth")));
        QCOMPARE(env.route().currentRoute(), AppRoute::kSignIn);
    }

    // The code state: a result without an access token stores nothing and
    // says nothing; what came with the answer is handed on.
    void codeCheckResults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("newUser");
        // -1 stands for a result that carries no organisation list at all, as opposed to 0 for an
        // empty one.
        QTest::addColumn<int>("orgs");
        QTest::newRow("existing account") << "" << true << false << 2;
        // The new-user flag is handed on although the check itself does not succeed.
        QTest::newRow("no token") << R"(200 {"data":{"newUser":true,"orgs":[]},"status":true})" << false << true << 0;
        // The data here has no orgs entry, yet an empty list is expected; only an answer without
        // any data leaves the list unset.
        QTest::newRow("token without access token")
            << R"(200 {"data":{"token":{"expiresIn":5},"newUser":false},"status":true})" << false << false << 0;
        QTest::newRow("no data") << R"(200 {"status":true})" << false << false << -1;
    }
    void codeCheckResults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, success);
        QFETCH(bool, newUser);
        QFETCH(int, orgs);
        ApiTestEnv env(false);
        applyFault(env.standin(), QStringLiteral("/v1/otp/verify"), fault);
        auto &state = env.container().get<SignInOtpScreenProvider>();
        const VerifyEmailResult result = waitForTask(
            state.verifyEmail(QStringLiteral("minji.kim@kestrum-labs.example"), QStringLiteral("246810")));
        QCOMPARE(result.isSuccess, success);
        QCOMPARE(result.isNewUser, newUser);
        QCOMPARE(result.orgs ? int(result.orgs->size()) : -1, orgs);
        QCOMPARE(env.auth().isLogged(), success);
        QCOMPARE(state.errorMessage(), QString());
        QVERIFY(!state.isLoading());
    }

    // Nothing of one person's attempt survives a sign-out, and an answer
    // that comes after it changes nothing.
    void signOutClearsTheAttempt()
    {
        ApiTestEnv env(false);
        auto &signIn = env.container().get<SignInScreenProvider>();
        auto &code = env.container().get<SignInOtpScreenProvider>();
        // The delay keeps the sending open long enough for the sign-out to happen in between.
        env.standin().faults().delay("POST", kSend, 300);
        env.standin().faults().failWith("POST", QStringLiteral("/v1/otp/verify"), 400);
        // Leaves an unfinished address in the state, and the refused code below leaves an error
        // message in the other provider, so both differ from their defaults before the sign-out.
        signIn.setEmail(QStringLiteral("mina@"));
        QVERIFY(!waitForTask(code.verifyEmail(QStringLiteral("mina@example.com"), QStringLiteral("000000"))).isSuccess);
        QCOMPARE(code.errorMessage(), S::current().auth_error_verification_code_incorrect());

        // A QCoro task starts running when it is called, not when it is awaited, so the provider
        // is already loading on the next line while the answer is outstanding.
        auto pending = signIn.sendEmailMagicLink(QStringLiteral("mina@example.com"));
        QVERIFY(signIn.isLoading());
        env.auth().logout();
        // Both states are compared right after logout() without running the event loop, so the
        // reset has to happen within that call.
        QCOMPARE(signIn.state(), SignInScreenUIModel::getDefault());
        QCOMPARE(code.state(), SignInOtpScreenUIModel::getDefault());
        // The task can only be moved, not copied. Waiting for it lets the late answer arrive; it
        // must report false, and the comparison after it shows that the state was not written
        // again.
        QVERIFY(!waitForTask(std::move(pending)));
        QCOMPARE(signIn.state(), SignInScreenUIModel::getDefault());
    }
};

// The .moc file included below holds the meta-object code through which Qt Test finds the slots.
// It has to follow the class definition, because the Q_OBJECT class lives in this source file and
// not in a header.
KESTRUM_REGISTER_TEST(TestSignInState)
#include "tst_sign_in_state.moc"
