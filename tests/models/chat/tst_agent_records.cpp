// Agent records: agents in the pickers and in full, the paged list, the
// create, update and delete exchanges, members, the share link and the
// guardrail object.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/agent_request/agent_add_member_request.h"
#include "models/remote/agent_request/create_agent_request.h"
#include "models/remote/agent_request/list_agent_request.h"
#include "models/remote/agent_request/update_agent_request.h"
#include "models/remote/agent_response/agent_data_response.h"
#include "models/remote/agent_response/agent_member_response.h"
#include "models/remote/agent_response/agent_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::json;
using namespace kestrum::models;
using kestrum::testing::bodyOf;
using kestrum::testing::decodeOutcome;
using kestrum::testing::jsonText;
using kestrum::testing::standinDocument;

namespace {

// The function-local static loads the document on the first call and keeps it for the rest of the
// run. Callers receive a copy by value, so a test that indexes or changes its own leaves the
// cached one as it was for the tests that follow.
Json agentFixture()
{
    static const Json document = standinDocument(QStringLiteral("agent"));
    return document;
}

// Wraps the fixture's agents in the page form that both list decoders are given. total follows the
// array's size while take stays at 16, so with the 20 agents the tests count, the page holds more
// items than take, and the decoders are still expected to return all 20.
Json agentPage()
{
    const Json agents = agentFixture()["agents"];
    return {{"data", agents},
            {"meta", {{"page", 1}, {"take", 16}, {"total", agents.size()}, {"pageCount", 1}}},
            {"status", true}};
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with the one of
// the same name ending in _data, which fills its table of rows. Rename such a pair together, or
// the QFETCH calls find no columns to read.
class TestAgentRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agentsInFull()
    {
        const ListAgentResponse list = listAgentResponseFromJson(bodyOf(agentPage()));
        QVERIFY(list.status);
        // The count of 20 comes from the document through agentPage(), and agents are picked by
        // position below. Adding or moving an agent in the fixture therefore touches this test,
        // agentsForPickers() and guardrailReadBack(), which lean on the same order.
        QCOMPARE(list.meta->total, 20);
        QCOMPARE(list.data.size(), 20);
        const AgentDataResponse &hr = list.data[0];
        QCOMPARE(hr.name, QStringLiteral("HR 도우미"));
        QCOMPARE(hr.temperature, 0.3);
        QCOMPARE(hr.maxTokens, 4096);
        QCOMPARE(hr.agentTools.size(), 2);
        // memoryConfig and guardrailConfig are compared as plain JSON, under wire names such as
        // max_input_length, not as typed records. agentsForPickers() reads the guardrail of this
        // same agent into a GuardrailConfig instead.
        QCOMPARE(hr.memoryConfig, Json({{"enabled", false}}));
        QCOMPARE((*hr.guardrailConfig)["max_input_length"], Json(10000));
        QCOMPARE(hr.sharedMemberCount, 2);
        QCOMPARE(hr.myRole, QStringLiteral("owner"));

        const AgentDataResponse &writer = list.data[1];
        QCOMPARE(writer.temperature, 1.0); // the integer 1
        // The full record keeps unset apart from zero and from empty text. The picker record does
        // not: for an agent without these keys it writes maxTokens as 0 and instructionPrompt as
        // "", as its "bare" row shows.
        QCOMPARE(writer.maxTokens, std::nullopt);
        QCOMPARE(writer.instructionPrompt, std::nullopt);
        // The explicit Json(...) turns the inner braces into one object with a name key, which
        // makes this a list of a single skill.
        QCOMPARE(writer.skills, QList<Json>{Json({{"name", "charts"}})});
        QCOMPARE(writer.guardrailConfig, std::nullopt);
        QCOMPARE(list.data[3].deletedAt, QStringLiteral("2025-02-02T02:02:02.222Z"));

        // Every key written, in order, and read back the same.
        const Json written = writer.toJson();
        // The count and the two end keys pin the written form without spelling it out, so a field
        // added to the record means raising 25 here. Looking at the first and last key makes sense
        // because Json keeps keys in the order they were written.
        QCOMPARE(written.size(), size_t(25));
        QCOMPARE(written.begin().key(), std::string("id"));
        QCOMPARE((--written.end()).key(), std::string("orgRole"));
        // This agent suits the round trip because maxTokens, instructionPrompt and guardrailConfig
        // are unset in it: equality holds only if what is written for an unset value is read back
        // as unset, not as 0 or "".
        QCOMPARE(AgentDataResponse::fromJson(written), writer);

        // copyWith takes a member pointer followed by its new value, here two such pairs, and
        // returns a changed copy. hr is a const reference into the list and keeps its own values,
        // which is why the name can be compared with it afterwards.
        const AgentDataResponse toggled = hr.copyWith(&AgentDataResponse::status, QStringLiteral("inactive"),
                                                      &AgentDataResponse::sharedMemberCount, qint64(3));
        QCOMPARE(toggled.status, QStringLiteral("inactive"));
        QCOMPARE(toggled.sharedMemberCount, 3);
        QCOMPARE(toggled.name, hr.name);
    }

    // Reads the page used by agentsInFull() into the smaller picker record, through the general
    // decodeBody template and not a named function, so both agent records are checked against one
    // input.
    void agentsForPickers()
    {
        const AgentListResponse list = json::decodeBody<AgentListResponse>(bodyOf(agentPage()));
        QCOMPARE(list.data.size(), 20);
        QCOMPARE(list.meta->page, 1);
        const AgentResponse &hr = list.data[0];
        QVERIFY(hr.isActive);
        QCOMPARE(hr.tools, (QList<QString>{QStringLiteral("knowledge_search"), QStringLiteral("web_search")}));
        QCOMPARE(hr.guardrail, (GuardrailConfig{true, 10000, true}));
        QVERIFY(!list.data[1].isActive);
        // An empty avatar text stays "" and does not become unset; an agent without an avatar key
        // is written with null.
        QCOMPARE(list.data[1].avatar, QStringLiteral(""));
        QCOMPARE(list.data[2].scope, QStringLiteral("system"));

        const AgentResponse withModel = hr.copyWith(&AgentResponse::model, QStringLiteral("gpt-4.1"));
        QCOMPARE(withModel.model, QStringLiteral("gpt-4.1"));
        QCOMPARE(withModel.id, hr.id);
    }

    // The expected column has three forms: a leading brace starts the whole written record, a
    // leading exclamation mark starts a failure message, and other text is a fragment that may
    // stand anywhere in the written record.
    void agentForPickersRules_data()
    {
        QTest::addColumn<QByteArray>("agent");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *agent, const char *expected) {
            QTest::newRow(name) << QByteArray(agent) << QString::fromUtf8(expected);
        };
        // An id alone is enough. Texts such as name and model fall back to "", numbers to 0, lists
        // to [], flags to false and scope to "user". description, avatar and guardrailConfig are
        // written as null when unset, but deletedAt is left out altogether.
        row("bare", R"({"id":"a"})",
            R"({"id":"a","name":"","model":"","description":null,"avatar":null,"instructionPrompt":"","temperature":0.0,)"
            R"("maxTokens":0,"agentTools":[],"useVectorStore":false,"useUserIntelligence":false,"status":"inactive",)"
            R"("scope":"user","guardrailConfig":null})");
        // Status is matched with its case, so "ACTIVE" counts as inactive. A status of the wrong
        // kind, as in the next row, gives inactive too and raises no error, unlike a temperature
        // of the wrong kind.
        row("status in capitals", R"({"id":"a","status":"ACTIVE"})", R"("status":"inactive")");
        row("status of another kind", R"({"id":"a","status":1})", R"("status":"inactive")");
        // A deletion time does not change the status, which stays active. A guardrail object that
        // is present has its missing keys filled in (0 and false), and the integer 1 is written as
        // 1.0.
        row("active, deleted, guarded",
            R"({"id":"a","status":"active","deletedAt":"2025-01-01","guardrailConfig":{"enabled":true},"temperature":1})",
            R"("temperature":1.0,"maxTokens":0,"agentTools":[],"useVectorStore":false,"useUserIntelligence":false,)"
            R"("status":"active","scope":"user","deletedAt":"2025-01-01","guardrailConfig":{"enabled":true,)"
            R"("max_input_length":0,"prompt_injection_detection":false}})");
        row("no id", R"({"name":"a"})", "!id: required key is missing or null");
        // Failure messages name the place first and then the kind that was expected; inside a list
        // the place carries the index, so the first tool is agentTools[0].
        row("temperature as text", R"({"id":"a","temperature":"1"})", "!temperature: expected number");
        row("tool a number", R"({"id":"a","agentTools":[1]})", "!agentTools[0]: expected text");
        row("guardrail a list", R"({"id":"a","guardrailConfig":[]})", "!guardrailConfig: expected object");
    }

    void agentForPickersRules()
    {
        QFETCH(QByteArray, agent);
        QFETCH(QString, expected);
        const QString outcome = decodeOutcome([&] { return AgentResponse::fromJson(parse(agent)); });
        if (expected.startsWith(QLatin1Char('!')) || expected.startsWith(QLatin1Char('{')))
            QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
        else
            QVERIFY2(outcome.contains(expected), qPrintable(outcome));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        auto row = [](const char *name, const char *decoder, const char *body, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(decoder) << QByteArray(body) << QString::fromUtf8(expected);
        };
        // A meta object without keys still yields a block: page 1, take 10, total 0 and pageCount
        // 1. Missing data becomes an empty list and a missing status false.
        row("empty paging block", "list", R"({"meta":{}})",
            R"({"data":[],"meta":{"page":1,"take":10,"total":0,"pageCount":1},"status":false})");
        row("list item a text", "list", R"({"data":["a"]})", "!data[0]: expected object");
        // The detail answer accepts missing data and writes null, while the delete and share link
        // answers below fail on it.
        row("detail without data", "detail", R"({"status":true})", R"({"data":null,"status":true})");
        row("created", "create", R"({"data":{"id":"a","name":"N"},"status":true})", R"({"data":{"id":"a","orgId":"","name":"N",)");
        row("updated with a bad type", "update", R"({"data":{"isShared":"no"}})", "!data.isShared: expected boolean");
        row("deleted", "delete", R"({"data":{"success":true},"status":true})", R"({"data":{"success":true},"status":true})");
        row("deleted without data", "delete", R"({"status":true})", "!data: required key is missing or null");
        // Data has to be present but may be empty: success then reads as false, where leaving out
        // data altogether is an error.
        row("deleted, empty data", "delete", R"({"data":{}})", R"({"data":{"success":false},"status":false})");
        row("member defaults", "member", R"({"id":"am"})",
            R"({"id":"am","name":null,"type":"user","entityId":"","role":"viewer","avatar":null,"email":null,"grantedAt":null,"orgRole":null})");
        row("member role a number", "member", R"({"role":2})", "!role: expected text");
        // The expected text stops inside the member, so this row shows that a missing meta does
        // not stop the decoding without saying what is written for it.
        row("members without meta", "members", R"({"data":[{"id":"am","type":"group"}]})",
            R"({"data":[{"id":"am","name":null,"type":"group",)");
        // The status sent here does not come back: the share link record writes data alone, and
        // the closing brace in the expected text rules out further keys.
        row("share link", "share", R"({"data":{"shareUrl":"s","shareToken":"t"},"status":true})",
            R"({"data":{"shareUrl":"s","shareToken":"t"}})");
        row("share link without data", "share", R"({"status":true})", "!data: required key is missing or null");
        row("share link, empty data", "share", R"({"data":{}})", R"({"data":{"shareUrl":"","shareToken":""}})");
        row("not an object", "share", "[1]", "!top level: expected object");
    }

    void answers()
    {
        QFETCH(QString, decoder);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString outcome;
        // The decoder column picks the function by name, and a name not listed here falls through
        // to the share link decoder. A new kind of row needs its own branch, or its body is read
        // as a share link.
        if (decoder == QLatin1String("list"))
            outcome = decodeOutcome([&] { return listAgentResponseFromJson(body); });
        else if (decoder == QLatin1String("detail"))
            outcome = decodeOutcome([&] { return agentDetailResponseFromJson(body); });
        else if (decoder == QLatin1String("create"))
            outcome = decodeOutcome([&] { return createAgentResponseFromJson(body); });
        else if (decoder == QLatin1String("update"))
            outcome = decodeOutcome([&] { return updateAgentResponseFromJson(body); });
        else if (decoder == QLatin1String("delete"))
            outcome = decodeOutcome([&] { return deleteAgentResponseFromJson(body); });
        else if (decoder == QLatin1String("member"))
            outcome = decodeOutcome([&] { return agentMemberResponseFromJson(body); });
        else if (decoder == QLatin1String("members"))
            outcome = decodeOutcome([&] { return agentMemberListResponseFromJson(body); });
        else
            outcome = decodeOutcome([&] { return agentShareLinkResponseFromJson(body); });
        // Comparing the start lets a row stop early. A row that runs to the outer closing brace is
        // still an exact check, since nothing can follow that brace.
        QVERIFY2(outcome.startsWith(expected), qPrintable(outcome));
    }

    void fixtureMembers()
    {
        const Json members = agentFixture()["members"]["agent-hr"];
        const AgentMemberListResponse list = agentMemberListResponseFromJson(
            bodyOf(Json{{"data", members}, {"meta", {{"page", 1}, {"take", 20}, {"total", 3}}}}));
        QCOMPARE(list.data.size(), 3);
        // The meta built above has no pageCount, so this 1 is supplied by the decoder.
        QCOMPARE(list.meta->pageCount, 1);
        QCOMPARE(list.data[1].type, QStringLiteral("group"));
        QCOMPARE(list.data[1].name, QStringLiteral("디자인팀"));
        QCOMPARE(list.data[2].orgRole, QStringLiteral("member"));
        const AgentMemberResponse promoted = list.data[1].copyWith(&AgentMemberResponse::role, QStringLiteral("editor"));
        QCOMPARE(promoted.role, QStringLiteral("editor"));
        QCOMPARE(promoted.entityId, QStringLiteral("g-1"));
    }

    void requestBodies_data()
    {
        QTest::addColumn<Json>("written");
        QTest::addColumn<QString>("expected");

        // QString("") is empty without being null, so the keyword is dropped for being empty and
        // not just for being unset. The unset status is dropped as well.
        QTest::newRow("list, empty keyword") << ListAgentRequest{2, 16, QString(""), std::nullopt}.toJson()
                                             << QStringLiteral(R"({"page":2,"take":16})");
        QTest::newRow("list, filtered") << ListAgentRequest{1, 16, QStringLiteral("HR"), QStringLiteral("active")}.toJson()
                                        << QStringLiteral(R"({"page":1,"take":16,"keyword":"HR","status":"active"})");

        UpdateAgentRequest toggle;
        toggle.status = AgentStatus::inactive;
        QTest::newRow("status toggle") << toggle.toJson() << QStringLiteral(R"({"status":"inactive"})");

        // An unset avatar is left out of an update, so removing one needs the separate clearAvatar
        // flag to send null. Both are set here to show that the flag wins over the path.
        UpdateAgentRequest cleared;
        cleared.avatar = QStringLiteral("avatars/a.png");
        cleared.clearAvatar = true;
        QTest::newRow("cleared avatar") << cleared.toJson() << QStringLiteral(R"({"avatar":null})");
        QTest::newRow("nothing to update") << UpdateAgentRequest().toJson() << QStringLiteral("{}");

        // For an update, being set is what counts: the empty description and the false
        // useUserIntelligence are both sent, although the list request drops an empty keyword.
        UpdateAgentRequest form;
        form.name = QStringLiteral("HR 도우미");
        form.description = QStringLiteral("");
        form.avatar = QStringLiteral("avatars/hr.png");
        form.model = QStringLiteral("gpt-4.1");
        form.temperature = 0.5;
        form.maxTokens = 2048;
        form.instructionPrompt = QStringLiteral("Be kind");
        form.agentTools = QStringList{QStringLiteral("web_search")};
        form.useUserIntelligence = false;
        form.useVectorStore = true;
        form.status = AgentStatus::active;
        QTest::newRow("agent form")
            << form.toJson()
            << QStringLiteral(R"({"name":"HR 도우미","description":"","avatar":"avatars/hr.png","model":"gpt-4.1",)"
                              R"("temperature":0.5,"maxTokens":2048,"instructionPrompt":"Be kind","agentTools":["web_search"],)"
                              R"("useUserIntelligence":false,"useVectorStore":true,"status":"active"})");

        // Unlike an update, a create request writes its defaults: an empty prompt, empty lists and
        // false flags. description, avatar and guardrailConfig are left out while unset.
        CreateAgentRequest plain;
        plain.name = QStringLiteral("Writer");
        plain.model = QStringLiteral("claude-sonnet-4-5-20250929");
        plain.temperature = 1;
        plain.maxTokens = 4096;
        QTest::newRow("create, plain")
            << plain.toJson()
            << QStringLiteral(R"({"name":"Writer","model":"claude-sonnet-4-5-20250929","temperature":1.0,"maxTokens":4096,)"
                              R"("instructionPrompt":"","agentTools":[],"skills":[],"useUserIntelligence":false,"useVectorStore":false})");

        CreateAgentRequest guarded = plain;
        guarded.description = QStringLiteral("Writes reports");
        guarded.avatar = QStringLiteral("avatars/w.png");
        // enabled is not assigned, yet the body has it as true, so a guardrail built in code
        // starts switched on. One read from JSON without that key is off, as guardrailReadBack()
        // shows.
        AgentGuardrailConfig guardrail;
        guardrail.maxInputLength = 2000;
        guardrail.promptInjectionDetection = true;
        guardrail.blockedKeywords = {QStringLiteral("연봉")};
        guardrail.deniedTopics = {{QStringLiteral("Pay"), QStringLiteral("Salaries")}};
        guardrail.customRules = {{QStringLiteral("No names")}};
        // The wire words differ from the enumerators: maskReplace is sent as redact, blockReject
        // as block and detectLogOnly as detect.
        guardrail.piiHandling = {{AgentPiiAction::maskReplace, QStringLiteral("email")},
                                 {AgentPiiAction::blockReject, QStringLiteral("ssn")},
                                 {AgentPiiAction::detectLogOnly, QStringLiteral("phone")}};
        guarded.guardrailConfig = guardrail;
        QTest::newRow("create, guarded")
            << guarded.toJson()
            << QStringLiteral(R"({"name":"Writer","description":"Writes reports","avatar":"avatars/w.png",)"
                              R"("model":"claude-sonnet-4-5-20250929","temperature":1.0,"maxTokens":4096,"instructionPrompt":"",)"
                              R"("agentTools":[],"skills":[],"useUserIntelligence":false,"useVectorStore":false,)"
                              R"("guardrailConfig":{"enabled":true,"max_input_length":2000,"prompt_injection_detection":true,)"
                              R"("blocked_keywords":["연봉"],"denied_topics":[{"name":"Pay","description":"Salaries"}],)"
                              R"("custom_rules":[{"rule":"No names"}],"pii_handling":[{"mode":"redact","type":"email"},)"
                              R"({"mode":"block","type":"ssn"},{"mode":"detect","type":"phone"}]}})");

        // No role is given, and the body carries viewer.
        QTest::newRow("add member") << AgentAddMemberRequest{QStringLiteral("g-1"), QStringLiteral("group")}.toJson()
                                    << QStringLiteral(R"({"entityId":"g-1","entityType":"group","role":"viewer"})");
    }

    void requestBodies()
    {
        QFETCH(Json, written);
        QFETCH(QString, expected);
        QCOMPARE(jsonText(written), expected);
    }

    // readBack() is forgiving where the record decoders are strict: list entries it cannot use are
    // skipped and missing values get defaults, so odd stored data does not make it fail.
    void guardrailReadBack()
    {
        const Json stored = agentFixture()["agents"][0]["guardrailConfig"];
        const AgentGuardrailConfig config = AgentGuardrailConfig::readBack(stored);
        QVERIFY(config.enabled);
        QVERIFY(config.promptInjectionDetection);
        QCOMPARE(config.maxInputLength, 10000);
        QCOMPARE(config.blockedKeywords, QStringList{QStringLiteral("연봉")});
        QCOMPARE(config.customRules.size(), 1); // the empty rule is dropped
        // "off" reads as detection only; an unknown kind of data is dropped.
        QCOMPARE(config.piiHandling.size(), 2);
        QCOMPARE(config.piiHandling[0].mode, AgentPiiAction::maskReplace);
        QCOMPARE(config.piiHandling[1].mode, AgentPiiAction::detectLogOnly);
        QCOMPARE(config.piiHandling[1].type, QStringLiteral("phone"));

        // Of "a", 1 and null only "a" is kept as a keyword. The topic without a description stays
        // with an empty one, while the bare text "x" is dropped, and an entry without a mode
        // becomes detection only.
        const AgentGuardrailConfig sparse = AgentGuardrailConfig::readBack(
            parse(QByteArray(R"({"blocked_keywords":["a",1,null],"denied_topics":[{"name":"N"},"x"],"pii_handling":[{"type":"ssn"}]})")));
        QVERIFY(!sparse.enabled);
        QVERIFY(!sparse.promptInjectionDetection);
        QCOMPARE(sparse.blockedKeywords, QStringList{QStringLiteral("a")});
        QCOMPARE(sparse.deniedTopics.size(), 1);
        QCOMPARE(sparse.deniedTopics[0].description, QString());
        QCOMPARE(sparse.piiHandling[0].mode, AgentPiiAction::detectLogOnly);
        // Reading, writing and reading again gives the same object, so whatever is dropped or
        // defaulted is settled by the first pass.
        QCOMPARE(AgentGuardrailConfig::readBack(AgentGuardrailConfig::readBack(stored).toJson()), config);
    }
};

KESTRUM_REGISTER_TEST(TestAgentRecords)
#include "tst_agent_records.moc"
