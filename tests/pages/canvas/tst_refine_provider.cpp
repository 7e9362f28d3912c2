// AI refine over real HTTP against the stand-in: the request's keys and
// their order, an answer streamed to its end, an error event, a second run
// that replaces the first while it streams (nothing of the first reaches
// it), stopping, and a workspace switch.

#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/canvas/refine_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using standin::Json;

namespace {

const QString kCompletion = QStringLiteral("/v1/chat/completion");

RefineInput input(ToolSelected tool, const QString &passage = QStringLiteral("Sales went up by twelve percent."))
{
    RefineInput in;
    in.passage = passage;
    in.tool = tool;
    return in;
}

} // namespace

class TestRefineProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestBody_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("canvasId");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("body");
        const QString head = QStringLiteral(R"({"conversation_id":"c-1","message":"Hi","agent":"canvas_enhancement",)");
        const QString lists = QStringLiteral(R"("stream":true,"sources":[],"keys_to_ask":[],"document_ids":[])");
        const QString sonnet = QStringLiteral(R"("model":"claude-sonnet-4-5-20250929",)");
        QTest::newRow("improve, defaults") << int(ToolSelected::improveWriting) << "" << "" << "" << ""
                                           << head + sonnet + lists + R"(,"tool_selected":"improve_writing"})";
        QTest::newRow("translate with a language and a canvas")
            << int(ToolSelected::translate) << "korean" << "ignored" << "cv-1" << "gpt-4.1"
            << head + R"("model":"gpt-4.1",)" + lists
                   + R"(,"tool_selected":"translate","tool_config":"korean","canvas_id":"cv-1"})";
        QTest::newRow("translate without a language") << int(ToolSelected::translate) << "" << "" << "" << ""
                                                      << head + sonnet + lists + R"(,"tool_selected":"translate"})";
        QTest::newRow("free prompt: no tool, the prompt")
            << int(ToolSelected::modifyWithPrompt) << "korean" << "shorter please" << "" << ""
            << head + sonnet + lists + R"(,"refine_prompt":"shorter please"})";
        QTest::newRow("shorten drops language and prompt")
            << int(ToolSelected::shorten) << "korean" << "x" << "" << ""
            << head + sonnet + lists + R"(,"tool_selected":"shorten"})";
    }
    void requestBody()
    {
        QFETCH(int, tool);
        QFETCH(QString, language);
        QFETCH(QString, prompt);
        QFETCH(QString, canvasId);
        QFETCH(QString, model);
        QFETCH(QString, body);
        RefineInput in = input(ToolSelected(tool), QStringLiteral("Hi"));
        if (!language.isEmpty())
            in.language = language;
        if (!prompt.isEmpty())
            in.customPrompt = prompt;
        if (!canvasId.isEmpty())
            in.canvasId = canvasId;
        if (!model.isEmpty())
            in.model = model;
        const models::ChatRequest request = RefineProvider::buildRequest(in, QStringLiteral("c-1"));
        QCOMPARE(QString::fromStdString(request.toJson().dump()), body);
    }

    // Translating to Korean streams the chunks and ends with the answer as
    // received; the request went out with a fresh conversation id.
    void streamsToTheEnd()
    {
        ApiTestEnv env;
        RefineProvider &refine = env.container().get<RefineProvider>();
        RefineInput in = input(ToolSelected::translate);
        in.language = QStringLiteral("korean");
        refine.executeRefine(in);
        QVERIFY(refine.state().isStreaming);
        QTRY_COMPARE(refine.state().finalContent.value_or(QString()), QStringLiteral("분기 매출이 12% 증가했습니다."));
        QVERIFY(!refine.state().isStreaming);
        QVERIFY(!refine.state().errorMessage);
        const Json sent = env.last().json();
        QCOMPARE(sent.value("agent", ""), "canvas_enhancement");
        QCOMPARE(sent.value("conversation_id", "").size(), size_t(36));
        QCOMPARE(env.last().header("x-org-id"), kLabsWorkspace.toUtf8());
    }

    // An "error" event fails the run with its message; the text received
    // before stays.
    void errorEventFails()
    {
        ApiTestEnv env;
        RefineProvider &refine = env.container().get<RefineProvider>();
        refine.executeRefine(input(ToolSelected::shorten, QStringLiteral("Please [fail] here")));
        QTRY_COMPARE(refine.state().errorMessage.value_or(QString()), QStringLiteral("The refine service is busy"));
        QCOMPARE(refine.state().streamingContent, QStringLiteral("Partial")); // converted for display
        QTRY_COMPARE(refine.state().finalContent.value_or(QString()), QStringLiteral("Partial "));
        QVERIFY(!refine.state().isStreaming);
    }

    // A refused request (an error status) shows the service's message as
    // the error, never an empty answer.
    void errorStatusIsTheError()
    {
        ApiTestEnv env;
        env.standin().faults().failWith("POST", kCompletion, 500, R"({"statusCode":500,"message":"Model overloaded"})");
        RefineProvider &refine = env.container().get<RefineProvider>();
        refine.executeRefine(input(ToolSelected::shorten));
        QTRY_COMPARE(refine.state().errorMessage.value_or(QString()), QStringLiteral("Model overloaded"));
        QVERIFY(!refine.state().hasContent());
        QVERIFY(!refine.state().isStreaming);
    }

    // A second run while the first streams: the first stops and none of
    // its text ever shows in the second's record. The second answer is held
    // back until every piece of the first would have arrived.
    void secondRunReplacesTheFirst()
    {
        ApiTestEnv env;
        env.standin().data()[QStringLiteral("chat")]["streamOptions"] = Json{{"delayMs", 40}};
        RefineProvider &refine = env.container().get<RefineProvider>();
        refine.executeRefine(input(ToolSelected::improveWriting));
        QTRY_VERIFY(!refine.state().streamingContent.isEmpty());
        QStringList seen;
        connect(&refine, &RefineProvider::stateChanged, this, [&] {
            seen << refine.state().streamingContent << refine.state().finalContent.value_or(QString());
        });
        env.standin().faults().delay("POST", kCompletion, 400);
        refine.executeRefine(input(ToolSelected::shorten));
        QVERIFY(refine.state().streamingContent.isEmpty());
        QTRY_COMPARE(refine.state().finalContent.value_or(QString()), QStringLiteral("Sales rose 12%."));
        drainEvents();
        QCOMPARE(refine.state().finalContent.value_or(QString()), QStringLiteral("Sales rose 12%."));
        for (const QString &text : seen)
            QVERIFY2(!text.contains(QLatin1String("clearer")) && !text.contains(QLatin1String("selected")), qPrintable(text));
    }

    // Stopping keeps the record as it is, streaming flag included, and
    // nothing more of the stopped answer arrives (checked once a later,
    // held-back run has ended).
    void cancelKeepsTheRecord()
    {
        ApiTestEnv env;
        env.standin().data()[QStringLiteral("chat")]["streamOptions"] = Json{{"delayMs", 60}};
        RefineProvider &refine = env.container().get<RefineProvider>();
        refine.executeRefine(input(ToolSelected::improveWriting));
        QTRY_VERIFY(!refine.state().streamingContent.isEmpty());
        const RefineState before = refine.state();
        QList<RefineState> afterStop;
        const auto connection = connect(&refine, &RefineProvider::stateChanged, this, [&] { afterStop << refine.state(); });
        refine.cancelStream();
        drainEvents();
        QCOMPARE(refine.state(), before);
        QVERIFY(refine.state().isStreaming);
        QVERIFY(afterStop.isEmpty());
        disconnect(connection);
        QStringList seen;
        connect(&refine, &RefineProvider::stateChanged, this, [&] { seen << refine.state().streamingContent; });
        env.standin().faults().delay("POST", kCompletion, 500);
        refine.executeRefine(input(ToolSelected::shorten));
        QTRY_COMPARE(refine.state().finalContent.value_or(QString()), QStringLiteral("Sales rose 12%."));
        for (const QString &text : seen)
            QVERIFY2(!text.contains(QLatin1String("selected")), qPrintable(text));
    }

    // No workspace: "Organization not found", nothing sent.
    void withoutWorkspaceNothingIsSent()
    {
        ApiTestEnv env;
        env.auth().saveOriginalWorkspace(models::OrgInviteResponse(), false);
        const int before = env.count("POST", kCompletion);
        RefineProvider &refine = env.container().get<RefineProvider>();
        refine.executeRefine(input(ToolSelected::shorten));
        QCOMPARE(refine.state().errorMessage.value_or(QString()), QStringLiteral("Organization not found"));
        QVERIFY(!refine.state().isLoading);
        drainEvents();
        QCOMPARE(env.count("POST", kCompletion), before);
    }
};

KESTRUM_REGISTER_TEST(TestRefineProvider)
#include "tst_refine_provider.moc"
