// The sign-in API against the stand-in: the verb, address, body, query and
// headers of each method, and what it makes of the service's answers.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

class TestSignInApi : public QObject {
    Q_OBJECT

private slots:
    // Verb, address and body of the write methods (see checkVerbAndBody).
    void verbsAndBodies_data()
    {
        verbAndBodyColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        QTest::newRow("sendEmailMagicLink") << callOf<SignInApi>([](auto &a) { return a.sendEmailMagicLink(kMinjiEmail); })
                                            << QByteArray("POST") << QStringLiteral("/v1/otp/send")
                                            << QByteArray(R"({"email":"minji.kim@kestrum-labs.example"})");
        QTest::newRow("verifyEmail")
            << callOf<SignInApi>([](auto &a) { return a.verifyEmail(kMinjiEmail, QStringLiteral(" 246810")); })
            << QByteArray("POST") << QStringLiteral("/v1/otp/verify")
            << QByteArray(R"({"destination":"minji.kim@kestrum-labs.example","code":" 246810"})");
        QTest::newRow("loginWithSNS") << callOf<SignInApi>([](auto &a) { return a.loginWithSNS(QStringLiteral("tok")); })
                                      << QByteArray("POST") << QStringLiteral("/v1/auth/google/token")
                                      << QByteArray(R"({"oidcToken":"tok"})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        headerColumns();
        // "Authorization" only
        QTest::newRow("getMe") << callOf<SignInApi>([](auto &a) { return a.getMe(); }) << kBearer << kAbsent << false;
        // "User-Agent" only
        QTest::newRow("loginWithSNS")
            << callOf<SignInApi>([](auto &a) { return a.loginWithSNS(QStringLiteral("google-id-token-minji")); })
            << kAbsent << kAbsent << true;
        // None at all, even while signed in
        QTest::newRow("sendEmailMagicLink")
            << callOf<SignInApi>([](auto &a) { return a.sendEmailMagicLink(kMinjiEmail); }) << kAbsent << kAbsent
            << false;
        QTest::newRow("verifyEmail")
            << callOf<SignInApi>([](auto &a) { return a.verifyEmail(kMinjiEmail, QStringLiteral("246810")); })
            << kAbsent << kAbsent << false;
    }
    void headersPerMethod() { checkHeaders(); }

    void signInConversation()
    {
        ApiTestEnv env(false);
        SignInApi api(env.container());
        const auto sent = run(api.sendEmailMagicLink(kMinjiEmail));
        QVERIFY(sent.status.value_or(false));

        const auto signedIn = run(api.verifyEmail(kMinjiEmail, QStringLiteral("246810")));
        QCOMPARE(signedIn.accessToken(), kMinjiToken);

        // A wrong code on the code screen reaches the screen as the
        // service's error and signs nobody out.
        env.route().pushNamed(AppRoute::kSignInOtp);
        const auto wrong = failureOf<CommonErrorResponse>(api.verifyEmail(kMinjiEmail, QStringLiteral("000000")));
        QVERIFY(wrong);
        QCOMPARE(wrong->messageText(), QStringLiteral("The verification code is incorrect."));

        const auto google = run(api.loginWithSNS(QStringLiteral("google-id-token-daniel")));
        QCOMPARE(google.accessToken(), QStringLiteral("standin-access-daniel"));

        env.signIn(kMinjiToken, QString());
        env.route().pushNamed(AppRoute::kHome);
        const auto me = run(api.getMe());
        QVERIFY(me.data);
        QCOMPARE(me.data->email, std::optional<QString>(kMinjiEmail));
        QCOMPARE(me.data->orgs.size(), 2);
    }
};

KESTRUM_REGISTER_TEST(TestSignInApi)
#include "tst_sign_in_api.moc"
