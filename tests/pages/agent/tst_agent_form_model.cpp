/*
 * Checks the agent form's way from stored JSON to form fields and back to the JSON of a save. Most
 * tests build a stored agent from a fixed base with a few keys replaced, fill a form with
 * fromAgent, and read one value of the update body by its JSON pointer. The form keeps what was
 * stored beside what it shows, so an untouched field can go back exactly as it came and
 * hasUnsavedChanges has something to compare with. The create body is checked from a blank form
 * instead, as one whole text.
 */
#include "core/json.h"
#include "core/json_value.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_form_model.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::agent;
using json::Json;
using models::AgentPiiAction;

namespace {

// An agent as the service stores it; `overrides` replace its keys.
models::AgentDataResponse storedAgent(const QByteArray &overrides = "{}")
{
    // Several rows lean on these values: web_search is the only tool, so switching it off must
    // send an empty list; the name is the one a rename returns to; guardrailConfig is null, so a
    // test without an override has no guardrails.
    Json agent = json::parse(QByteArray(R"({
        "id": "agent-7", "orgId": "org-1", "name": "Policy Helper", "description": "Answers policy questions",
        "avatar": "avatars/agent-7.png", "model": "gpt-5.4", "instructionPrompt": "Cite the policy.",
        "temperature": 0.7, "maxTokens": 4096, "agentTools": ["web_search"], "useVectorStore": true,
        "useUserIntelligence": false, "skills": [], "status": "active", "guardrailConfig": null,
        "sharedMemberCount": 0, "isShared": false, "createdBy": "u-1", "createdAt": "2025-08-01T09:00:00.000Z",
        "updatedAt": "2025-08-01T09:00:00.000Z", "deletedAt": null, "myRole": "owner", "orgRole": "owner"})"));
    // Replaces whole top-level keys and does not merge inside them: a guardrailConfig given here
    // is the complete object. An override of null stores null, it does not remove the key.
    agent.update(json::parse(overrides));
    return models::AgentDataResponse::fromJson(json::Value(agent));
}

// Joined as plain text, so the guardrail may be any JSON value, also one of the wrong kind such as
// [1].
QByteArray guarded(const QByteArray &guardrail)
{
    return "{\"guardrailConfig\": " + guardrail + "}";
}

// The value at `pointer` of a written body, as JSON text ("<none>" when
// the key is not written).
QString written(const Json &body, const QString &pointer)
{
    const Json::json_pointer at(pointer.toStdString());
    return body.contains(at) ? QString::fromStdString(body.at(at).dump()) : QStringLiteral("<none>");
}

// The argument is the path of a newly uploaded avatar; nullopt means there was no upload, so the
// avatar read through here depends on the stored one alone.
QString updateValue(const AgentFormModel &form, const QString &pointer)
{
    return written(form.updateRequest(std::nullopt).toJson(), pointer);
}

} // namespace

// Kim edits her company's agents; the form fills from what the service
// stored and sends back what she changed.
class TestAgentFormModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored temperature picks the response style; the field keeps the
    // temperature itself, within 0 to 2.
    void temperatureFillsTheStyle_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("field");
        const int precise = int(AgentResponseStyle::precise);
        const int balanced = int(AgentResponseStyle::balanced);
        const int creative = int(AgentResponseStyle::creative);
        // The rows sit on both sides of each border: 0.35 is still precise and 0.36 balanced, 1.0
        // is still balanced and 1.01 creative.
        QTest::newRow("0") << 0.0 << precise << 0.0;
        QTest::newRow("0.35") << 0.35 << precise << 0.35;
        QTest::newRow("0.36") << 0.36 << balanced << 0.36;
        QTest::newRow("1.0") << 1.0 << balanced << 1.0;
        QTest::newRow("1.01") << 1.01 << creative << 1.01;
        // Only the field is held within the range; the style is creative either way. The next row
        // does the same at the lower end, where -0.5 becomes 0.
        QTest::newRow("3.0 held as 2.0") << 3.0 << creative << 2.0;
        QTest::newRow("below 0") << -0.5 << precise << 0.0;
    }
    void temperatureFillsTheStyle()
    {
        QFETCH(double, stored);
        // number() writes the shortest form, so 0.0, 1.0 and 3.0 reach the parser as the integers
        // 0, 1 and 3; a temperature stored without a fraction has to be read too.
        const AgentFormModel form =
            AgentFormModel::fromAgent(storedAgent("{\"temperature\": " + QByteArray::number(stored) + "}"));
        QTEST(int(form.responseStyle), "style");
        QTEST(form.temperature, "field");
        // The held value is what is saved: a stored 3.0 goes back as 2, even when she touched
        // nothing.
        QCOMPARE(updateValue(form, QStringLiteral("/temperature")).toDouble(), form.temperature);
    }

    // The stored token count picks the response length; untouched, the
    // count goes back as stored, also one between the choices.
    void tokensFillTheLength_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("sentBack");
        const int shortLength = int(AgentMaxResponseLength::short_);
        const int standard = int(AgentMaxResponseLength::standard);
        const int longLength = int(AgentMaxResponseLength::long_);
        // Without a count the form shows the short length but does not send one; the key stays out
        // of the body.
        QTest::newRow("none") << QByteArray("null") << shortLength << QStringLiteral("<none>");
        QTest::newRow("2048") << QByteArray("2048") << shortLength << QStringLiteral("2048");
        QTest::newRow("2049") << QByteArray("2049") << standard << QStringLiteral("2049");
        QTest::newRow("4096") << QByteArray("4096") << standard << QStringLiteral("4096");
        // One above the standard count is already long. It goes back as 4097, not as the 16384
        // that picking the long length sends.
        QTest::newRow("4097") << QByteArray("4097") << longLength << QStringLiteral("4097");
        QTest::newRow("8192") << QByteArray("8192") << longLength << QStringLiteral("8192");
    }
    void tokensFillTheLength()
    {
        QFETCH(QByteArray, stored);
        AgentFormModel form = AgentFormModel::fromAgent(storedAgent("{\"maxTokens\": " + stored + "}"));
        QTEST(int(form.responseLength), "length");
        QTEST(updateValue(form, QStringLiteral("/maxTokens")), "sentBack");
        QVERIFY(!form.hasUnsavedChanges());
        // A length she picks is sent as its count.
        form.responseLength = form.responseLength == AgentMaxResponseLength::long_ ? AgentMaxResponseLength::short_
                                                                                  : AgentMaxResponseLength::long_;
        // The pick above always differs from the length the form was filled with: long turns to
        // short, the other two turn to long. So every row has a change here, and from then on the
        // picked length's own count replaces the stored one.
        QVERIFY(form.hasUnsavedChanges());
        QCOMPARE(updateValue(form, QStringLiteral("/maxTokens")),
                 QString::number(maxTokensOf(form.responseLength)));
    }

    // The stored input limit picks the limit choice and its switch.
    void inputLimitFillsTheChoice_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("sentBack");
        const int shortLimit = int(AgentMaxInputLength::short_);
        const int standard = int(AgentMaxInputLength::standard);
        const int longLimit = int(AgentMaxInputLength::long_);
        // An object without a limit reads like one with a limit of 0: the switch is off, the
        // choice rests on short, and 0 is what an update sends for no limit.
        QTest::newRow("missing") << QByteArray("{\"enabled\": true}") << shortLimit << false << QStringLiteral("0");
        QTest::newRow("0") << QByteArray("{\"enabled\": true, \"max_input_length\": 0}") << shortLimit << false
                           << QStringLiteral("0");
        QTest::newRow("2000") << QByteArray("{\"enabled\": true, \"max_input_length\": 2000}") << shortLimit << true
                              << QStringLiteral("2000");
        // Long already at 10001, and sent back as stored; only picking the long limit sends its
        // own 16000.
        QTest::newRow("10001") << QByteArray("{\"enabled\": true, \"max_input_length\": 10001}") << longLimit << true
                               << QStringLiteral("10001");
        QTest::newRow("5000 between the choices")
            << QByteArray("{\"enabled\": true, \"max_input_length\": 5000}") << standard << true << QStringLiteral("5000");
        // Anything but an object counts as no guardrails at all: the choice stays at standard,
        // where an object without a limit gives short, and the update leaves guardrailConfig out.
        QTest::newRow("not an object") << QByteArray("[1]") << standard << false << QStringLiteral("<none>");
    }
    void inputLimitFillsTheChoice()
    {
        QFETCH(QByteArray, stored);
        const AgentFormModel form = AgentFormModel::fromAgent(storedAgent(guarded(stored)));
        QTEST(int(form.maxInputLength), "choice");
        QTEST(form.maxInputLengthEnabled, "switchOn");
        QTEST(updateValue(form, QStringLiteral("/guardrailConfig/max_input_length")), "sentBack");
    }

    // Opened and saved without a change, the form sends back what was
    // stored, also what it cannot show.
    void untouchedEditSendsTheStoredValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("sentBack");
        QTest::addColumn<QString>("shown");
        // The form has no entry for this id and shows gpt-5.4 in its place, yet a save must not
        // switch the agent to that model. In the rows further down gpt-5.4 is simply the base
        // agent's own model.
        QTest::newRow("a model outside the table")
            << QByteArray(R"({"model": "claude-sonnet-4-5-20250929"})") << QStringLiteral("/model")
            << QStringLiteral("\"claude-sonnet-4-5-20250929\"") << QStringLiteral("gpt-5.4");
        QTest::newRow("a model of the table")
            << QByteArray(R"({"model": "gemini-3.5-flash"})") << QStringLiteral("/model")
            << QStringLiteral("\"gemini-3.5-flash\"") << QStringLiteral("gemini-3.5-flash");
        // Tools the form knows are written first and the unknown ones after them, so the two
        // change places. That new order is not an unsaved change.
        QTest::newRow("a tool the form does not know")
            << QByteArray(R"({"agentTools": ["legal_lookup", "suggest_questions"]})") << QStringLiteral("/agentTools")
            << QStringLiteral(R"(["suggest_questions","legal_lookup"])") << QStringLiteral("gpt-5.4");
        // The form has no choice for off and shows such a rule as detect, but the stored mode goes
        // back until she changes the rule.
        QTest::newRow("personal data mode off")
            << guarded(R"({"enabled": true, "pii_handling": [{"mode": "off", "type": "email"}]})")
            << QStringLiteral("/guardrailConfig/pii_handling") << QStringLiteral(R"([{"mode":"off","type":"email"}])")
            << QStringLiteral("gpt-5.4");
        // The same order as with the tools: the ssn rule the form can show comes first, the
        // passport rule is carried along behind it with its mode intact.
        QTest::newRow("a kind of personal data the form does not know")
            << guarded(R"({"enabled": true, "pii_handling": [{"mode": "redact", "type": "passport"}, {"mode": "block", "type": "ssn"}]})")
            << QStringLiteral("/guardrailConfig/pii_handling")
            << QStringLiteral(R"([{"mode":"block","type":"ssn"},{"mode":"redact","type":"passport"}])")
            << QStringLiteral("gpt-5.4");
        QTest::newRow("no guardrails") << QByteArray(R"({"guardrailConfig": null})")
                                       << QStringLiteral("/guardrailConfig") << QStringLiteral("<none>")
                                       << QStringLiteral("gpt-5.4");
        // Null stays out of the body, unlike a description she empties, which is sent as an empty
        // string.
        QTest::newRow("no description") << QByteArray(R"({"description": null})") << QStringLiteral("/description")
                                        << QStringLiteral("<none>") << QStringLiteral("gpt-5.4");
    }
    void untouchedEditSendsTheStoredValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, pointer);
        const AgentFormModel form = AgentFormModel::fromAgent(storedAgent(stored));
        QTEST(form.selectedModel->id, "shown");
        QVERIFY(!form.hasUnsavedChanges());
        QTEST(updateValue(form, pointer), "sentBack");
    }

    // What she changes is sent and counts as a change, turning things off
    // and emptying included.
    void changesAreSent_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("sent");
        // The one rule here is stored with the mode off, and 5000 lies between the limit choices,
        // so the rows using this object also show a pick replacing a value the form could only
        // approximate.
        const QByteArray safety =
            guarded(R"({"enabled": true, "max_input_length": 5000, "prompt_injection_detection": true,
                        "blocked_keywords": ["salary"], "pii_handling": [{"mode": "off", "type": "email"}]})");
        // An update still writes the object, with enabled false; a create with guardrails off
        // leaves the whole object out.
        QTest::newRow("guardrails off") << safety << QStringLiteral("guardrails off")
                                        << QStringLiteral("/guardrailConfig/enabled") << QStringLiteral("false");
        // The test types two spaces; the text is trimmed before sending, and the empty result is
        // sent, not left out, since leaving the key out would not tell the service of the change.
        QTest::newRow("description emptied") << QByteArray("{}") << QStringLiteral("description emptied")
                                             << QStringLiteral("/description") << QStringLiteral("\"\"");
        QTest::newRow("model picked") << QByteArray(R"({"model": "claude-sonnet-4-5-20250929"})")
                                      << QStringLiteral("model picked") << QStringLiteral("/model")
                                      << QStringLiteral("\"claude-opus-4-8\"");
        // Choosing a style sets the temperature along with it: 0.3 was precise, and creative
        // brings 1.4.
        QTest::newRow("style picked") << QByteArray(R"({"temperature": 0.3})") << QStringLiteral("style picked")
                                      << QStringLiteral("/temperature") << QStringLiteral("1.4");
        // The form already showed detect for the stored off. Choosing detect is a change all the
        // same, because it is compared with what was stored and not with what was shown.
        QTest::newRow("personal data rule changed") << safety << QStringLiteral("pii action")
                                                    << QStringLiteral("/guardrailConfig/pii_handling")
                                                    << QStringLiteral(R"([{"mode":"detect","type":"email"}])");
        QTest::newRow("input limit picked") << safety << QStringLiteral("input limit long")
                                            << QStringLiteral("/guardrailConfig/max_input_length")
                                            << QStringLiteral("16000");
        // Switching the keywords off sends an empty list, although the form still holds salary;
        // the key is written so that the stored list is replaced.
        QTest::newRow("keyword switch off") << safety << QStringLiteral("keywords off")
                                            << QStringLiteral("/guardrailConfig/blocked_keywords")
                                            << QStringLiteral("[]");
        QTest::newRow("tool switched off") << QByteArray("{}") << QStringLiteral("web search off")
                                           << QStringLiteral("/agentTools") << QStringLiteral("[]");
    }
    void changesAreSent()
    {
        QFETCH(QByteArray, stored);
        // The name picks the edit in the chain below and must match one of its texts exactly. A
        // row with an unknown name edits nothing and fails at the check for unsaved changes.
        QFETCH(QString, change);
        AgentFormModel form = AgentFormModel::fromAgent(storedAgent(stored));
        if (change == QLatin1String("guardrails off"))
            form.guardrailsEnabled = false;
        else if (change == QLatin1String("description emptied"))
            form.description = QStringLiteral("  ");
        else if (change == QLatin1String("model picked"))
            form.selectedModel = aiModelById(QStringLiteral("claude-opus-4-8"));
        else if (change == QLatin1String("style picked"))
            form.chooseResponseStyle(AgentResponseStyle::creative);
        else if (change == QLatin1String("pii action"))
            form.updatePiiAction(0, AgentPiiAction::detectLogOnly);
        else if (change == QLatin1String("input limit long"))
            form.maxInputLength = AgentMaxInputLength::long_;
        else if (change == QLatin1String("keywords off"))
            form.blockedKeywordEnabled = false;
        else if (change == QLatin1String("web search off"))
            form.setToolSelected(AgentTool::webSearch, false);
        QVERIFY(form.hasUnsavedChanges());
        QFETCH(QString, pointer);
        QTEST(updateValue(form, pointer), "sent");
    }

    // A stored guardrail object fills the switches and lists; what the
    // form cannot show stays out of sight.
    void storedGuardrailsFillTheForm()
    {
        // Each list mixes usable entries with ones the form must pass over: the number 3 among the
        // topics, an empty rule and one without a text, a kind of personal data it does not know,
        // and a bare string. One bad entry must not cost the good ones beside it.
        const AgentFormModel form = AgentFormModel::fromAgent(storedAgent(guarded(R"({
            "enabled": true, "blocked_keywords": [], "denied_topics": [{"name": "Pay"}, 3],
            "custom_rules": [{"rule": "Be brief"}, {"rule": ""}, {}],
            "pii_handling": [{"mode": "off", "type": "email"}, {"mode": "redact", "type": "passport"}, "x"]})")));
        QVERIFY(form.guardrailsEnabled);
        // The key is missing from the stored object, and missing reads as off.
        QVERIFY(!form.promptInjectionDetection);
        QVERIFY(!form.blockedKeywordEnabled); // an empty list is one switched off
        QVERIFY(form.blockedKeywords.isEmpty());
        QVERIFY(form.deniedTopicEnabled);
        // A stored topic without a description gets an empty one; it is not filled with the name,
        // as happens to a topic added in the form.
        QCOMPARE(form.deniedTopics, (QList<models::AgentDeniedTopic>{{QStringLiteral("Pay"), QString()}}));
        QCOMPARE(form.customRules, QStringList{QStringLiteral("Be brief")});
        QCOMPARE(form.enabledCustomRuleIndices, QSet<int>{0});
        QVERIFY(form.behaviorRulesEnabled);
        QCOMPARE(form.piiRules.size(), 1);
        QCOMPARE(form.piiRules[0].type, AgentPiiType::email);
        // Shown as detect because the form has no choice for the stored off; the passport rule and
        // the string are not in the list.
        QCOMPARE(form.piiRules[0].action, AgentPiiAction::detectLogOnly);
        QVERIFY(form.piiEnabled);

        const AgentFormModel tools = AgentFormModel::fromAgent(
            storedAgent(R"({"agentTools": ["suggest_questions", "nope", "web_search", "suggest_questions"]})"));
        // The name the form does not know is left out, and the repeated one is kept once, at its
        // first place.
        QCOMPARE(tools.selectedTools, (QList<AgentTool>{AgentTool::followUpSuggestions, AgentTool::webSearch}));
        QVERIFY(tools.toolsEnabled);
    }

    // The create body: every key in its order, the fallback model, and the
    // lists of switches that are off still sent.
    void createBody()
    {
        AgentFormModel form;
        form.name = QStringLiteral("  HR Helper ");
        form.instructions = QStringLiteral(" Answer from the handbook. ");
        // Needs instructions that are more than spaces, as the last check of this test shows.
        QVERIFY(form.canSave());
        form.guardrailsEnabled = true;
        QVERIFY(form.addBlockedKeyword(QStringLiteral("  salary ")));
        // A keyword of spaces alone is refused with false and adds nothing; the others are stored
        // trimmed, so the body has salary without its spaces.
        QVERIFY(!form.addBlockedKeyword(QStringLiteral("   ")));
        QVERIFY(form.addBlockedKeyword(QStringLiteral("bonus")));
        QVERIFY(form.addDeniedTopic(QStringLiteral("Politics")));
        form.piiEnabled = true;
        form.addPiiRule(AgentPiiType::creditCard);
        // The index is the rule's place in the list, 0 for the one just added.
        form.updatePiiAction(0, AgentPiiAction::blockReject);
        form.piiEnabled = false; // off and on again keeps the rule
        form.piiEnabled = true;
        form.setToolSelected(AgentTool::dataAnalysis, true);
        form.setToolSelected(AgentTool::webSearch, true);
        // Selecting a tool a second time neither repeats nor moves it: data_analysis is in the
        // body once, still ahead of web_search.
        form.setToolSelected(AgentTool::dataAnalysis, true);
        form.chooseResponseStyle(AgentResponseStyle::precise);
        form.responseLength = AgentMaxResponseLength::long_;
        // One text for the whole body, so the order of the keys is checked with their values.
        // Precise gives 0.2 and long 16384, name and instructions are trimmed, max_input_length is
        // 0 because its switch was never turned on, and the topic's name also serves as its
        // description.
        QCOMPARE(QString::fromStdString(form.createRequest(QStringLiteral("avatars/robot.png")).toJson().dump()),
                 QStringLiteral(R"({"name":"HR Helper","avatar":"avatars/robot.png","model":"claude-sonnet-4-5-20250929",)"
                                R"("temperature":0.2,"maxTokens":16384,"instructionPrompt":"Answer from the handbook.",)"
                                R"("agentTools":["data_analysis","web_search"],"skills":[],"useUserIntelligence":false,)"
                                R"("useVectorStore":false,"guardrailConfig":{"enabled":true,"max_input_length":0,)"
                                R"("prompt_injection_detection":false,"blocked_keywords":["salary","bonus"],)"
                                R"("denied_topics":[{"name":"Politics","description":"Politics"}],"custom_rules":[],)"
                                R"("pii_handling":[{"mode":"block","type":"credit_card"}]}})"));
        form.guardrailsEnabled = false;
        QVERIFY(!form.createRequest(std::nullopt).guardrailConfig);
        form.instructions = QStringLiteral("  ");
        QVERIFY(!form.canSave());
    }

    // The avatar of an edit: none at all is cleared; a stored one stays
    // when nothing new was uploaded.
    void editAvatar()
    {
        // An empty path counts as no avatar. The update then writes null, and that null by itself
        // is not an unsaved change.
        AgentFormModel none = AgentFormModel::fromAgent(storedAgent(R"({"avatar": ""})"));
        QCOMPARE(updateValue(none, QStringLiteral("/avatar")), QStringLiteral("null"));
        QVERIFY(!none.hasUnsavedChanges());

        AgentFormModel kept = AgentFormModel::fromAgent(storedAgent());
        // With no upload and the stored path still held, the key is left out, which leaves the
        // service's avatar alone.
        QCOMPARE(updateValue(kept, QStringLiteral("/avatar")), QStringLiteral("<none>"));
        kept.storedAvatar.reset(); // removed by her
        QVERIFY(kept.hasUnsavedChanges());
        QCOMPARE(updateValue(kept, QStringLiteral("/avatar")), QStringLiteral("null"));
        kept.avatarTheme = AgentAvatarTheme::rocket;
        // An uploaded path goes ahead of the null that the removed avatar would otherwise send.
        QCOMPARE(QString::fromStdString(kept.updateRequest(QStringLiteral("avatars/rocket.png")).toJson()["avatar"].dump()),
                 QStringLiteral("\"avatars/rocket.png\""));
    }

    // Renaming and renaming back is no change; the tools compare as a set.
    void changesComparedToTheStoredAgent()
    {
        AgentFormModel form = AgentFormModel::fromAgent(
            storedAgent(R"({"agentTools": ["web_search", "data_analysis"]})"));
        form.name = QStringLiteral("Other");
        QVERIFY(form.hasUnsavedChanges());
        form.name = QStringLiteral("Policy Helper");
        form.setToolSelected(AgentTool::webSearch, false);
        form.setToolSelected(AgentTool::webSearch, true); // now second
        form.toolsEnabled = false; // not compared
        QVERIFY(!form.hasUnsavedChanges());
        // A trailing space is enough to count as a change, even though a create trims the name it
        // sends.
        form.name = QStringLiteral("Policy Helper ");
        QVERIFY(form.hasUnsavedChanges()); // compared untrimmed
    }

    // The short form of an agent is made from the detailed one. The stored agent has no scope key,
    // so user comes from the conversion, and isActive is worked out from the status text.
    void summaryForTheChat()
    {
        const models::AgentResponse summary = agentResponseFromDetail(storedAgent(
            guarded(R"({"enabled": true, "max_input_length": 2000, "prompt_injection_detection": true})")));
        QCOMPARE(summary.id, QStringLiteral("agent-7"));
        QVERIFY(summary.isActive);
        QCOMPARE(summary.scope, QStringLiteral("user"));
        QCOMPARE(summary.maxTokens, 4096);
        QCOMPARE(summary.tools, QStringList{QStringLiteral("web_search")});
        // The guardrail is optional, so it is tested before its fields are read.
        QVERIFY(summary.guardrail && summary.guardrail->enabled && summary.guardrail->maxInputLength == 2000);
        const models::AgentResponse inactive = agentResponseFromDetail(storedAgent(R"({"status": "inactive", "maxTokens": null})"));
        QVERIFY(!inactive.isActive);
        // The short form has no empty state for the count, so a stored null becomes 0.
        QCOMPARE(inactive.maxTokens, 0);
        QVERIFY(!inactive.guardrail);
    }
};

KESTRUM_REGISTER_TEST(TestAgentFormModel)
#include "tst_agent_form_model.moc"
