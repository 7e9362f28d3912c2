#include "api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/document/document_api.h"
#include "services/apis/home/home_api.h"
#include "services/apis/members/members_api.h"
#include "services/apis/organization/organization_api.h"
#include "services/apis/profile/profile_api.h"
#include "services/apis/sign_in/sign_in_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

// What the API methods make of the service's answers (the seeded stand-in).
class TestApiAnswers : public QObject {
    Q_OBJECT

private slots:
    void signInConversation()
    {
        // Starts signed out, because the default environment would already hold the token that
        // this conversation is meant to obtain.
        ApiTestEnv env(false);
        SignInApi api(env.container());
        const auto sent = run(api.sendEmailMagicLink(kMinjiEmail));
        QVERIFY(sent.status.value_or(false));

        const auto signedIn = run(api.verifyEmail(kMinjiEmail, QStringLiteral("246810")));
        QCOMPARE(signedIn.accessToken(), kMinjiToken);

        // A wrong code on the code screen reaches the screen as the
        // service's error and signs nobody out.
        env.route().pushNamed(AppRoute::kSignInOtp);
        // The code screen was pushed just before since the current route matters: a 401 received
        // on a sign-in route leaves the session and the routes alone.
        const auto wrong = failureOf<CommonErrorResponse>(api.verifyEmail(kMinjiEmail, QStringLiteral("000000")));
        QVERIFY(wrong);
        QCOMPARE(wrong->messageText(), QStringLiteral("The verification code is incorrect."));

        const auto google = run(api.loginWithSNS(QStringLiteral("google-id-token-daniel")));
        QCOMPARE(google.accessToken(), QStringLiteral("standin-access-daniel"));

        // The test stores none of the tokens returned above, so getMe needs this explicit sign-in.
        // The workspace is a null string, and the answer must still list both of the account's
        // workspaces.
        env.signIn(kMinjiToken, QString());
        env.route().pushNamed(AppRoute::kHome);
        const auto me = run(api.getMe());
        QVERIFY(me.data);
        QCOMPARE(me.data->email, std::optional<QString>(kMinjiEmail));
        QCOMPARE(me.data->orgs.size(), 2);
    }

    // The user of an updateProfile answer, under "data" or as the body.
    void updateProfileAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("under data") << QByteArray(R"({"data":{"id":"u1","name":"Mina"},"status":true})");
        QTest::newRow("the body itself") << QByteArray(R"({"id":"u1","name":"Mina"})");
        // The mere presence of data is not enough to unwrap the answer. Here it is a string, so
        // the user must be read from the body itself.
        QTest::newRow("data not an object") << QByteArray(R"({"id":"u1","name":"Mina","data":"x"})");
    }
    void updateProfileAnswerShapes()
    {
        QFETCH(QByteArray, answer);
        ApiTestEnv env;
        env.standin().route("PUT", QStringLiteral("/v1/user"), [answer](const standin::Request &) {
            return standin::Response::raw(answer, "application/json");
        });
        ProfileApi api(env.container());
        const models::UserResponse user = run(api.updateProfile(kMinjiId, QStringLiteral("Mina"), {}));
        QCOMPARE(user.id, std::optional<QString>(QStringLiteral("u1")));
        QCOMPARE(user.name, std::optional<QString>(QStringLiteral("Mina")));
    }

    void workspacesAndMembers()
    {
        ApiTestEnv env;
        OrganizationApi organizations(env.container());
        const auto listed = run(organizations.listWorkspaces());
        QCOMPARE(listed.data.size(), 2);
        QCOMPARE(listed.data.constFirst().id, std::optional<QString>(kLabsWorkspace));

        const auto created = run(organizations.createWorkspace());
        QVERIFY(created.data && created.data->id);
        // Counts again through the service: the two seeded workspaces and the new one make three.
        QCOMPARE(run(organizations.listWorkspaces()).data.size(), 3);

        MembersApi members(env.container());
        // Members and open invitations; joined members only.
        QCOMPARE(run(members.listMembers({1, 10}, std::nullopt)).data.size(), 5);
        // The last argument leaves out open invitations: five entries against three means that two
        // are still open.
        QCOMPARE(run(members.listMembers({1, 10}, std::nullopt, true)).data.size(), 3);
        const auto found = run(members.listMembers({1, 10}, QStringLiteral("daniel"), true));
        QCOMPARE(found.data.size(), 1);
        QCOMPARE(run(members.listRoles()).size(), 3);

        // The invitation exists once: cancelled, then not found.
        QVERIFY(run(members.cancelInvite(QStringLiteral("new.hire@kestrum-labs.example"))));
        // Cancelling an invitation that is gone gives false and not an exception.
        QVERIFY(!run(members.cancelInvite(QStringLiteral("new.hire@kestrum-labs.example"))));
        // A success without "data" is not a cancelled invitation.
        env.standin().faults().failWith("POST", QStringLiteral("/v1/otp/cancel-invite"), 200,
                                        QByteArray(R"({"status":true})"));
        // This call must also use up the planted answer, because the last cancellation in this
        // test goes to the same address and expects a normal one.
        QVERIFY(!run(members.cancelInvite(QStringLiteral("alex.morgan@studio-haneul.example"))));

        // A sent invitation can be cancelled.
        run(members.sendInvitations(
            {{QStringLiteral("jiwoo.han@kestrum-labs.example"), QStringLiteral("role_member"), true}}));
        QVERIFY(run(members.cancelInvite(QStringLiteral("jiwoo.han@kestrum-labs.example"))));
    }

    void documentsAndLinkPreview()
    {
        ApiTestEnv env;
        DocumentApi api(env.container());
        const auto documents = run(
            api.listDocumentsByIds({QStringLiteral("doc_01HX7D0001"), QStringLiteral("doc_01HX7D0003")}));
        // Both documents must come back, and the entry at index 1 must be the second identifier
        // asked for.
        QCOMPARE(documents.data.size(), 2);
        QCOMPARE(documents.data.at(1).id, std::optional<QString>(QStringLiteral("doc_01HX7D0003")));

        const auto preview = run(api.getLinkPreview(QStringLiteral("https://news.example.org/ai-workspace")));
        QVERIFY(preview.title && !preview.title->isEmpty());
        // A page the service does not know is no failure: the title falls back to the host of the
        // link.
        const auto unknown = run(api.getLinkPreview(QStringLiteral("https://unknown.example/page")));
        QCOMPARE(unknown.title, std::optional<QString>(QStringLiteral("unknown.example")));

        // A preview answer that is not a JSON object is a format error.
        env.standin().faults().failWith("GET", QStringLiteral("/api/link-preview"), 200, QByteArray("<html></html>"));
        // The status is 200, so the error comes from reading the body and not from the request.
        QVERIFY(failureOf<ResponseFormatError>(api.getLinkPreview(QStringLiteral("https://www.example.com/"))));
    }

    void homeRecommendationsAndGuide()
    {
        ApiTestEnv env;
        HomeApi api(env.container());
        const auto chats = run(api.getRecommendations(models::RecommendationContentType::chat));
        // Needed because the loops below compare nothing when the sections are empty, and the test
        // would then pass without checking an item.
        QVERIFY(!chats.isEmpty());
        // The list holds pointers into chats, which avoids copying the sections and requires chats
        // to outlive the loop.
        for (const auto *section : {&chats.recommendations.recent, &chats.recommendations.related,
                                    &chats.recommendations.shared, &chats.recommendations.popular}) {
            for (const models::RecommendationItem &item : section->items)
                QCOMPARE(item.type, models::RecommendationType::chat);
        }

        // Resetting first makes the counts independent of the seeded progress: 0 after the reset,
        // 1 after one tutorial, then the total.
        run(api.resetTutorialProgress());
        auto guide = run(api.getTutorialProgress());
        QCOMPARE(guide.progress.completed, 0);
        QVERIFY(guide.shouldShow);
        run(api.updateTutorialStatus(QStringLiteral("upload-files")));
        guide = run(api.getTutorialProgress());
        QCOMPARE(guide.progress.completed, 1);
        run(api.bulkCompleteAllTutorials());
        guide = run(api.getTutorialProgress());
        // Compared with the total from the same answer, so adding a tutorial to the seed does not
        // break the test.
        QCOMPARE(guide.progress.completed, guide.progress.total);
        QVERIFY(!guide.shouldShow);
    }

    // Tab names are matched without regard to case, as CHAT shows, and Drive maps to the type
    // whose wire value is file. An unknown name falls back to all: files is neither a tab nor a
    // wire value, so it gives the same result as All.
    void contentTypes()
    {
        using models::RecommendationContentType;
        namespace type = models::recommendation_content_type;
        QCOMPARE(type::wireValue(RecommendationContentType::file), QStringLiteral("file"));
        QCOMPARE(type::fromTab(QStringLiteral("Drive")), RecommendationContentType::file);
        QCOMPARE(type::fromTab(QStringLiteral("CHAT")), RecommendationContentType::chat);
        QCOMPARE(type::fromTab(QStringLiteral("Canvas")), RecommendationContentType::canvas);
        QCOMPARE(type::fromTab(QStringLiteral("All")), RecommendationContentType::all);
        QCOMPARE(type::fromTab(QStringLiteral("files")), RecommendationContentType::all);
    }
};

KESTRUM_REGISTER_TEST(TestApiAnswers)
#include "tst_api_answers.moc"
