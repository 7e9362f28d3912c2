// The profile API against the stand-in: the verb, address, body, query and
// headers of each method, and what it makes of the service's answers.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/profile/profile_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

// Checks the requests ProfileApi sends and how updateProfile reads its answer. A slot ending in
// _data fills a table of calls with the values expected of them, and QTest then runs the slot of
// the same name once per row, so the two names must change together. The shared column helpers
// come first in their _data slots, and rows stream their values in column order. The shared check
// functions make the call and compare, while updateProfileAnswerShapes sets up its own environment
// because it looks at the parsed result instead of the request.
class TestProfileApi : public QObject {
    Q_OBJECT

private slots:
    // Verb, address and body of the write methods (see checkVerbAndBody).
    void verbsAndBodies_data()
    {
        // The columns have to exist before the first newRow. Each row then gives the call, the
        // verb, the address and the body, in that order.
        verbAndBodyColumns();
        // Stands for a request that carries no body, in contrast to updateProfile below, which
        // sends an empty object when it has nothing to change.
        const QByteArray none;
        // A value that was not given is left out of the object instead of being sent as null or as
        // an empty string, so two missing values leave "{}". The identifier passed in shows in
        // neither address nor body; the header table below shows where it goes.
        QTest::newRow("updateProfile neither")
            << callOf<ProfileApi>([](auto &a) { return a.updateProfile(kMinjiId, {}, {}); }) << QByteArray("PUT")
            << QStringLiteral("/v1/user") << QByteArray("{}");
        QTest::newRow("updateProfile both")
            << callOf<ProfileApi>([](auto &a) {
                   return a.updateProfile(kMinjiId, QStringLiteral("민지"), QStringLiteral("https://cdn.example/a.png"));
               })
            << QByteArray("PUT") << QStringLiteral("/v1/user")
            << QByteArray("{\"name\":\"민지\",\"avatar\":\"https://cdn.example/a.png\"}");
        QTest::newRow("deleteAccount no body") << callOf<ProfileApi>([](auto &a) { return a.deleteAccount(); })
                                               << QByteArray("POST") << QStringLiteral("/v1/auth/withdraw") << none;
        // An empty list still makes a request, with an empty array in it.
        QTest::newRow("changeOwnerMulti empty")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({}); }) << QByteArray("POST")
            << QStringLiteral("/v1/organization/change-owner/multi") << QByteArray(R"({"changes":[]})");
        // A change is written {workspace, new owner} here, while the body puts userId first and
        // orgId second. A null owner goes out as an empty string and its key stays.
        QTest::newRow("changeOwnerMulti unknown owner")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({{kLabsWorkspace, QString()}}); })
            << QByteArray("POST") << QStringLiteral("/v1/organization/change-owner/multi")
            << QByteArray(R"({"changes":[{"userId":"","orgId":"org_01HX40A1KL"}]})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    // The query of the read methods, decoded, in the order sent.
    void queries_data()
    {
        queryColumns();
        // A list filter repeats its key once per entry: two models and one user give model, model,
        // userId. Dates that are nullopt add no key at all.
        QTest::newRow("getStatsAndUsage without dates")
            << callOf<ProfileApi>([](auto &a) {
                   return a.getStatsAndUsage(QStringLiteral("7d"), std::nullopt, twoModelsOneUser(), std::nullopt);
               })
            << QStringLiteral("/v1/billing/credits/summary/stats")
            << QStringList{"timeRange=7d", "model=gpt-4o", "model=claude", "userId=usr_01HX3KA7QF"};
        QTest::newRow("getStatsAndUsage with dates")
            << callOf<ProfileApi>([](auto &a) {
                   // The end date is the second argument and the start date the fourth, so
                   // swapping them compiles without complaint. This row catches it: the second
                   // argument has to come out as endDate and the fourth as startDate.
                   return a.getStatsAndUsage(QStringLiteral("custom"), QStringLiteral("2026-01-31"), {},
                                             QStringLiteral("2026-01-01"));
               })
            << QStringLiteral("/v1/billing/credits/summary/stats")
            << QStringList{"timeRange=custom", "startDate=2026-01-01", "endDate=2026-01-31"};
    }
    void queries() { checkQuery(); }

    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        const QByteArray studio = kStudioWorkspace.toUtf8();
        // The current workspace
        QTest::newRow("getStatsAndUsage")
            << callOf<ProfileApi>([](auto &a) {
                   // No workspace is passed, so the labs identifier expected here comes from the
                   // environment's current workspace.
                   return a.getStatsAndUsage(QStringLiteral("30d"), std::nullopt, {}, std::nullopt);
               })
            << kBearer << labs << false;
        // "Authorization" only
        QTest::newRow("deleteAccount") << callOf<ProfileApi>([](auto &a) { return a.deleteAccount(); }) << kBearer
                                       << kAbsent << false;
        // The caller's workspace, never the current one
        QTest::newRow("updateProfile sends the user's identifier")
            << callOf<ProfileApi>([](auto &a) { return a.updateProfile(kMinjiId, std::nullopt, std::nullopt); })
            << kBearer << kMinjiId.toUtf8() << false;
        // The caller's workspace only when not empty
        QTest::newRow("changeOwnerMulti first change's workspace")
            << callOf<ProfileApi>([](auto &a) {
                   // The two changes name different workspaces, and the second is the current one.
                   // Expecting studio therefore tells the first change's workspace from both the
                   // last change's and the current one.
                   return a.changeOwnerMulti({{kStudioWorkspace, kDanielId}, {kLabsWorkspace, kSoraId}});
               })
            << kBearer << studio << false;
        // There is no first change to take a workspace from, and the header is left out instead of
        // falling back to the current workspace.
        QTest::newRow("changeOwnerMulti empty list")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({}); }) << kBearer << kAbsent << false;
        QTest::newRow("changeOwnerMulti empty first workspace")
            << callOf<ProfileApi>([](auto &a) { return a.changeOwnerMulti({{QString(), kDanielId}}); }) << kBearer
            << kAbsent << false;
    }
    void headersPerMethod() { checkHeaders(); }

    // The user of an updateProfile answer, under "data" or as the body.
    void updateProfileAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":"u1","name":"Mina"},"status":true})");
        QTest::newRow("the body itself") << QByteArray(R"({"id":"u1","name":"Mina"})");
        // A "data" that is a string holds no user, so the fields beside it in the body are read
        // instead.
        QTest::newRow("data not an object") << QByteArray(R"({"id":"u1","name":"Mina","data":"x"})");
    }

    void updateProfileAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        ApiTestEnv env;
        // The route has to be in place before the call below. The handler keeps its own copy of
        // the answer, so it does not depend on the local variable.
        env.standin().route("PUT", QStringLiteral("/v1/user"), [answer](const standin::Request &) {
            return standin::Response::raw(answer, "application/json");
        });
        ProfileApi api(env.container());
        const models::UserResponse user = run(api.updateProfile(kMinjiId, QStringLiteral("Mina"), {}));
        // Compared as an optional, so a field that was not read fails as missing and cannot pass
        // for an empty string.
        QCOMPARE(user.id, std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(user.name, std::optional<QString>(QStringLiteral("Mina")));
    }
};

KESTRUM_REGISTER_TEST(TestProfileApi)
#include "tst_profile_api.moc"
