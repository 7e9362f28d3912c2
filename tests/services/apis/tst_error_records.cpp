/*
 * Checks how failures become records and readable text, with no service running. Error bodies are
 * decoded strictly into a common error record, while the error of a whole answer tolerates bad
 * bodies by falling back on the HTTP status. Sign-in messages are mapped to an enumeration member
 * and from there to display text. Network failures are checked for texts that keep the technical
 * detail out. The English strings loaded at the start must be in place before the display texts
 * are compared.
 */
#include "core/json.h"
#include "generated/l10n.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "services/apis/api.h"
#include "services/apis/api_error_extension.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"

#include <QTest>

#include <optional>

using namespace kestrum;
using namespace kestrum::api;

// Lets the enumeration be stored in a QVariant, which the test data column and QFETCH in
// signInMessages rely on.
Q_DECLARE_METATYPE(kestrum::api::APIErrorExtension)

class TestErrorRecords : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests. The expected sign-in texts are English, so
    // the language is fixed here.
    void initTestCase() { S::load(QStringLiteral("en")); }

    // Rows with decodes set to false carry empty optionals as filler, because the test returns
    // before comparing them.
    void commonErrorFromBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<std::optional<qint64>>("statusCode");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::newRow("both keys") << QByteArray(R"({"statusCode":404,"message":"Not found"})") << true
                                   << std::optional<qint64>(404) << std::optional<QString>(QStringLiteral("Not found"));
        QTest::newRow("no status code") << QByteArray(R"({"message":"Bad gateway"})") << true << std::optional<qint64>()
                                        << std::optional<QString>(QStringLiteral("Bad gateway"));
        // An explicit null decodes to the same empty optional as a missing key.
        QTest::newRow("nulls") << QByteArray(R"({"statusCode":null,"message":null})") << true
                               << std::optional<qint64>() << std::optional<QString>();
        QTest::newRow("empty object") << QByteArray("{}") << true << std::optional<qint64>() << std::optional<QString>();
        // Types are not converted: a number written as text fails the whole decode instead of
        // giving 404 or an empty code.
        QTest::newRow("status code as text") << QByteArray(R"({"statusCode":"404"})") << false
                                             << std::optional<qint64>() << std::optional<QString>();
        // A fraction is refused, not cut down to 404.
        QTest::newRow("status code with fraction") << QByteArray(R"({"statusCode":404.5})") << false
                                                   << std::optional<qint64>() << std::optional<QString>();
        QTest::newRow("message as list") << QByteArray(R"({"message":["a","b"]})") << false
                                         << std::optional<qint64>() << std::optional<QString>();
        // Valid JSON is not enough; the top level must be an object.
        QTest::newRow("array") << QByteArray("[]") << false << std::optional<qint64>() << std::optional<QString>();
        QTest::newRow("HTML") << QByteArray("<html>502</html>") << false << std::optional<qint64>()
                              << std::optional<QString>();
        QTest::newRow("empty") << QByteArray() << false << std::optional<qint64>() << std::optional<QString>();
    }
    void commonErrorFromBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        QFETCH(std::optional<qint64>, statusCode);
        QFETCH(std::optional<QString>, message);
        // The return keeps a failing row away from the second decode below, whose exception would
        // escape the test.
        if (!decodes) {
            QVERIFY_THROWS_EXCEPTION(json::DecodeError, commonErrorResponseFromJson(json::BodyText(body)));
            return;
        }
        const CommonErrorResponse error = commonErrorResponseFromJson(json::BodyText(body));
        QCOMPARE(error.statusCode, statusCode);
        QCOMPARE(error.message, message);
    }

    void commonErrorTextForms()
    {
        const CommonErrorResponse full(404, QStringLiteral("Not found"));
        QCOMPARE(full.toString(), QStringLiteral("CommonErrorResponse{statusCode: 404, message: Not found}"));
        QCOMPARE(QString::fromUtf8(full.what()), full.toString());
        // The dump is compact, with statusCode first; a change in spacing or key order breaks this
        // comparison.
        QCOMPARE(QByteArray(json::dump(full.toJson())), QByteArray(R"({"statusCode":404,"message":"Not found"})"));
        const CommonErrorResponse empty;
        QCOMPARE(empty.toString(), QStringLiteral("CommonErrorResponse{statusCode: null, message: null}"));
        // Empty fields are written as null, not left out, so both keys are present in the output.
        QCOMPARE(QByteArray(json::dump(empty.toJson())), QByteArray(R"({"statusCode":null,"message":null})"));
        QCOMPARE(CommonErrorResponse::fromJson(full.toJson()), full);
    }

    // The error of an answer: the body's object when it is one, otherwise
    // the status line's code with no message.
    void errorOfAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<qint64>>("statusCode");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::newRow("service error") << 403 << QByteArray(R"({"statusCode":403,"message":"Forbidden"})")
                                       << std::optional<qint64>(403) << std::optional<QString>(QStringLiteral("Forbidden"));
        // The status line does not fill in a code that the object merely lacks: statusCode stays
        // empty, and 500 is found only in httpStatus.
        QTest::newRow("object without code keeps no code")
            << 500 << QByteArray(R"({"message":"Oops"})") << std::optional<qint64>()
            << std::optional<QString>(QStringLiteral("Oops"));
        QTest::newRow("gateway page") << 502 << QByteArray("<html><body>Bad Gateway</body></html>")
                                      << std::optional<qint64>(502) << std::optional<QString>();
        QTest::newRow("empty body") << 503 << QByteArray() << std::optional<qint64>(503) << std::optional<QString>();
        // The strict decoder refuses a code given as text, but here the fields are rescued
        // separately: "E400" is replaced by the status 400 and the message "Bad input" survives.
        QTest::newRow("code of another type keeps the message")
            << 400 << QByteArray(R"({"statusCode":"E400","message":"Bad input"})") << std::optional<qint64>(400)
            << std::optional<QString>(QStringLiteral("Bad input"));
        // A list is valid JSON but no error object, so it is handled like the gateway page: code
        // 422 from the status line and no message.
        QTest::newRow("list body") << 422 << QByteArray(R"(["a"])") << std::optional<qint64>(422)
                                   << std::optional<QString>();
    }
    void errorOfAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<qint64>, statusCode);
        QFETCH(std::optional<QString>, message);
        ApiResponse response;
        response.statusCode = status;
        response.body = body;
        const CommonErrorResponse error = Api::errorOf(response);
        QCOMPARE(error.statusCode, statusCode);
        QCOMPARE(error.message, message);
        // httpStatus is the status line's code in every row, whatever the body says, so it can be
        // relied on where statusCode is empty.
        QCOMPARE(error.httpStatus, status);
    }

    void signInMessages_data()
    {
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<APIErrorExtension>("member");
        QTest::addColumn<QString>("text");
        QTest::newRow("not registered") << std::optional<QString>(QStringLiteral("This email has not been registered."))
                                        << APIErrorExtension::hasNotBeenRegistered
                                        << QStringLiteral("This email has not been registered.");
        QTest::newRow("password") << std::optional<QString>(QStringLiteral("The password wrong."))
                                  << APIErrorExtension::emailAndPasswordNotMatch << QStringLiteral("The password wrong.");
        // The service sends a key here instead of a sentence, so the text shown differs from the
        // message received. The other recognised messages are shown unchanged.
        QTest::newRow("account") << std::optional<QString>(QStringLiteral("error.can_not_create_account_in_app"))
                                 << APIErrorExtension::canNotCreateAccount
                                 << QStringLiteral("Your Varnhold AI account is not enabled.Please visit our web "
                                                   "platform to create your account using Apple sign-in.");
        QTest::newRow("login failed") << std::optional<QString>(QStringLiteral("Login failed. Please try again."))
                                      << APIErrorExtension::loginFailed
                                      << QStringLiteral("Login failed. Please try again.");
        // Matching is exact: a small first letter is enough to miss the password entry and end at
        // loginFailed.
        QTest::newRow("other case falls back") << std::optional<QString>(QStringLiteral("the password wrong."))
                                               << APIErrorExtension::loginFailed
                                               << QStringLiteral("Login failed. Please try again.");
        QTest::newRow("no full stop falls back") << std::optional<QString>(QStringLiteral("The password wrong"))
                                                 << APIErrorExtension::loginFailed
                                                 << QStringLiteral("Login failed. Please try again.");
        // A missing message takes the same fallback as an unknown one, so callers need not test
        // for it first.
        QTest::newRow("no message") << std::optional<QString>() << APIErrorExtension::loginFailed
                                    << QStringLiteral("Login failed. Please try again.");
    }
    void signInMessages()
    {
        QFETCH(std::optional<QString>, message);
        QFETCH(APIErrorExtension, member);
        QFETCH(QString, text);
        QCOMPARE(api_error_extension::fromMessage(message), member);
        // Looks up the text from the expected member, not from the result of fromMessage, so each
        // mapping is checked on its own.
        QCOMPARE(api_error_extension::getMessage(member), text);
    }

    // Failure texts are for people: no address, no Qt error string.
    void failureTexts()
    {
        for (const auto kind : {NetworkFailure::Kind::ConnectTimeout, NetworkFailure::Kind::SendTimeout,
                                NetworkFailure::Kind::ReceiveTimeout, NetworkFailure::Kind::BadCertificate,
                                NetworkFailure::Kind::ConnectionError, NetworkFailure::Kind::Unknown}) {
            // The second argument is the technical detail. It is given to each kind so that the
            // check below can prove it does not reach the message.
            const NetworkFailure failure(kind, QStringLiteral("HostNotFoundError"));
            QVERIFY(!failure.message().isEmpty());
            QCOMPARE(QString::fromUtf8(failure.what()), failure.message());
            // Searches for a shorter part of the detail, so a text that quotes it without the
            // "Error" ending fails as well.
            QVERIFY(!failure.message().contains(QLatin1String("HostNotFound")));
        }
        // A bad response is made from a status and a body by its own factory, so it is checked
        // outside the loop. Its message does show the status, here 404.
        const NetworkFailure bad = NetworkFailure::badResponse(404, "{}");
        QCOMPARE(bad.statusCode(), 404);
        QVERIFY(bad.message().contains(QLatin1String("404")));
    }
};

KESTRUM_REGISTER_TEST(TestErrorRecords)
#include "tst_error_records.moc"
