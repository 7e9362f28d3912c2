// The home API against the stand-in: the verb, address, body, query and
// headers of each method, and what it makes of the service's answers.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/canvas/canvas_api.h"
#include "services/apis/home/home_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

// Each table slot is a pair: Qt Test runs the _data function to fill the rows, then the slot of
// the same name once for each row, so a method of HomeApi or CanvasApi gains coverage by a new
// row. The rows hold the call as a lambda over the API object, next to the values expected of its
// request. The slots that go through whole answers build their own ApiTestEnv and run calls in
// sequence, so no slot depends on what another left behind.
class TestHomeApi : public QObject {
    Q_OBJECT

private slots:
    // Verb, address and body of the write methods (see checkVerbAndBody).
    void verbsAndBodies_data()
    {
        // The columns have to exist before the first newRow, and each row must stream its values
        // in their order: call, verb, address, body.
        verbAndBodyColumns();
        const QByteArray none;
        // The identifier goes into the address alone; the caller passes no status, yet the body
        // says "completed".
        QTest::newRow("updateTutorialStatus")
            << callOf<HomeApi>([](auto &a) { return a.updateTutorialStatus(QStringLiteral("upload-files")); })
            << QByteArray("PUT") << QStringLiteral("/v1/home/tutorial/upload-files")
            << QByteArray(R"({"status":"completed"})");
        // Left as it is, the slash in "a/b" would make two path segments and so another address;
        // encoded as %2F it stays one.
        QTest::newRow("updateTutorialStatus keeps the identifier one segment")
            << callOf<HomeApi>([](auto &a) { return a.updateTutorialStatus(QStringLiteral("a/b")); })
            << QByteArray("PUT") << QStringLiteral("/v1/home/tutorial/a%2Fb") << QByteArray(R"({"status":"completed"})");
        // This row and the next two share one address, so only the verb separates completing
        // everything (PUT), clearing it (DELETE) and reading it (GET).
        QTest::newRow("bulkCompleteAllTutorials")
            << callOf<HomeApi>([](auto &a) { return a.bulkCompleteAllTutorials(); }) << QByteArray("PUT")
            << QStringLiteral("/v1/home/tutorial") << none;
        QTest::newRow("resetTutorialProgress") << callOf<HomeApi>([](auto &a) { return a.resetTutorialProgress(); })
                                               << QByteArray("DELETE") << QStringLiteral("/v1/home/tutorial") << none;
        QTest::newRow("getTutorialProgress") << callOf<HomeApi>([](auto &a) { return a.getTutorialProgress(); })
                                             << QByteArray("GET") << QStringLiteral("/v1/home/tutorial") << none;
        // The method belongs to CanvasApi, but its address lies under /v1/home.
        QTest::newRow("getLatestCanvas") << callOf<CanvasApi>([](auto &a) { return a.getLatestCanvas(); })
                                         << QByteArray("GET") << QStringLiteral("/v1/home/latest-canvas") << none;
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    // The query of the read methods, decoded, in the order sent.
    void queries_data()
    {
        queryColumns();
        // The enum value travels as its wire name, here "file".
        QTest::newRow("getRecommendations")
            << callOf<HomeApi>([](auto &a) { return a.getRecommendations(models::RecommendationContentType::file); })
            << QStringLiteral("/v1/home/recommendations") << QStringList{"contentType=file"};
    }
    void queries() { checkQuery(); }

    // Which of "Authorization", "X-Org-Id" and "User-Agent" each method sends.
    void headersPerMethod_data()
    {
        headerColumns();
        const QByteArray labs = kLabsWorkspace.toUtf8();
        // The current workspace
        QTest::newRow("resetTutorialProgress") << callOf<HomeApi>([](auto &a) { return a.resetTutorialProgress(); })
                                               << kBearer << labs << false;
        QTest::newRow("getLatestCanvas") << callOf<CanvasApi>([](auto &a) { return a.getLatestCanvas(); }) << kBearer
                                         << labs << false;
    }
    void headersPerMethod() { checkHeaders(); }

    void homeRecommendationsAndGuide()
    {
        ApiTestEnv env;
        HomeApi api(env.container());
        const auto chats = run(api.getRecommendations(models::RecommendationContentType::chat));
        // Without this check an empty answer would pass, since the loops below would have nothing
        // to compare.
        QVERIFY(!chats.isEmpty());
        // The list holds pointers, so no section is copied; they stay valid because chats outlives
        // the loop.
        for (const auto *section : {&chats.recommendations.recent, &chats.recommendations.related,
                                    &chats.recommendations.shared, &chats.recommendations.popular}) {
            for (const models::RecommendationItem &item : section->items)
                QCOMPARE(item.type, models::RecommendationType::chat);
        }

        run(api.resetTutorialProgress());
        auto guide = run(api.getTutorialProgress());
        QCOMPARE(guide.progress.completed, 0);
        QVERIFY(guide.shouldShow);
        run(api.updateTutorialStatus(QStringLiteral("upload-files")));
        guide = run(api.getTutorialProgress());
        QCOMPARE(guide.progress.completed, 1);
        run(api.bulkCompleteAllTutorials());
        guide = run(api.getTutorialProgress());
        QCOMPARE(guide.progress.completed, guide.progress.total);
        QVERIFY(!guide.shouldShow);
    }

    // The latest canvas of the workspace, or none in a workspace without one.
    void latestCanvas()
    {
        ApiTestEnv env;
        CanvasApi api(env.container());
        const auto labs = run(api.getLatestCanvas());
        // Comparing with an optional also fails when the field is absent, which a plain truth test
        // would not tell from false.
        QCOMPARE(labs.hasCanvas, std::optional<bool>(true));
        QVERIFY(labs.latestCanvas);
        QCOMPARE(labs.latestCanvas->type, models::RecommendationType::canvas);
        QVERIFY(!labs.latestCanvas->title.isEmpty());
        // The same API object is used after the switch, so the workspace is taken from the session
        // at the time of the call.
        env.signIn(kMinjiToken, kStudioWorkspace);
        const auto studio = run(api.getLatestCanvas());
        QCOMPARE(studio.hasCanvas, std::optional<bool>(false));
        QVERIFY(!studio.latestCanvas);
    }

    // A tab label is not the wire name: "Drive" gives file, while "files" is no known label and
    // falls back to all.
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

// The moc include has to stay below the class, because Q_OBJECT in a .cpp file needs its generated
// code in the same translation unit.
KESTRUM_REGISTER_TEST(TestHomeApi)
#include "tst_home_api.moc"
