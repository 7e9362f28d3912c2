// The desktop agent form's state against the stand-in: the exact create and
// update bodies (guardrails included), the avatar drawn from a theme and
// uploaded through a pre-signed address (the drawing kept in a private
// folder), the discard question only after a change, a name over its limit
// (flagged, still saved), and the instruction enhancement with its restore.

#include "core/json.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/agent/agent_avatar.h"
#include "pages/agent/providers/agent_provider.h"
#include "platforms/desktop/pages/agent/desktop_agent_form_provider.h"
#include "widgets/commons/dialog_host.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

using FormSteps = std::function<void(DesktopAgentFormProvider &)>;

const QString kAgentCollection = QStringLiteral("/v1/agent");
const QString kAgentItem = QStringLiteral("/v1/agent/:id");

// Reloads the agent list through the shared provider, waits for it, then searches by id. The
// result is a copy, so it stays usable when a later save or reload changes the provider's list. An
// unknown id gives an empty optional, which is why callers check the result with QVERIFY before
// they open a form on it.
std::optional<models::AgentDataResponse> storedAgent(ApiTestEnv &env, const QString &id)
{
    auto &agents = env.container().get<AgentProvider>();
    waitForTask(agents.refresh());
    for (const models::AgentDataResponse &agent : agents.state().agents) {
        if (agent.id == id)
            return agent;
    }
    return std::nullopt;
}

// Turns the recorded body back into compact text, without spaces or line breaks, so a test can
// compare it with one literal. As the comparison is textual, the order of the keys and the way
// numbers are written count too: a body with the same values in another order fails.
QString bodyText(const standin::Request &request)
{
    return QString::fromStdString(request.json().dump());
}

} // namespace

// QTest::addColumn and QFETCH need the step function known to Qt's meta-type system. The macro has
// to stand at global scope, so it comes after the anonymous namespace is closed and before the
// first column that uses the alias.
Q_DECLARE_METATYPE(FormSteps)

class TestDesktopAgentForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new agent: the body keys in order, trimmed texts, the style's
    // temperature with the standard length, the tools in the order switched
    // on, and the guardrails with every list sent whatever its switch says.
    void createBody_data()
    {
        // Each row streams its values in the order of the columns, steps first and body second,
        // and with exactly these types; that is why the lambdas are wrapped in FormSteps
        // explicitly.
        QTest::addColumn<FormSteps>("steps");
        QTest::addColumn<QString>("body");
        // With no steps the body shows the defaults: temperature 0.7, empty lists for tools and
        // skills, both flags false. Description, avatar and guardrailConfig are absent altogether
        // rather than sent empty.
        QTest::newRow("plain") << FormSteps([](DesktopAgentFormProvider &) {})
                               << QStringLiteral(R"({"name":"Helper","model":"gpt-5.4","temperature":0.7,"maxTokens":4096,)"
                                                 R"("instructionPrompt":"Be kind","agentTools":[],"skills":[],)"
                                                 R"("useUserIntelligence":false,"useVectorStore":false})");
        QTest::newRow("style, model, tools, memory") << FormSteps([](DesktopAgentFormProvider &form) {
            form.setDescription(QStringLiteral("  Answers quickly  "));
            // Style 2 changes the temperature from the default 0.7 to 1.4 and leaves maxTokens at
            // 4096.
            form.chooseStyle(2);
            form.chooseModel(QStringLiteral("claude-haiku-4-5-20251001"));
            // Tool 2 goes on before tool 0 on purpose of the order: the body lists
            // "canvas_creation" and then "web_search", while sorting by index would give the
            // reverse.
            form.setTool(2, true);
            form.setTool(0, true);
            // Memory maps to useUserIntelligence alone; useVectorStore stays false.
            form.setMemory(true);
        }) << QStringLiteral(R"({"name":"Helper","description":"Answers quickly","model":"claude-haiku-4-5-20251001",)"
                             R"("temperature":1.4,"maxTokens":4096,"instructionPrompt":"Be kind",)"
                             R"("agentTools":["canvas_creation","web_search"],"skills":[],)"
                             R"("useUserIntelligence":true,"useVectorStore":false})");
        QTest::newRow("guardrails") << FormSteps([](DesktopAgentFormProvider &form) {
            form.setGuardrailsEnabled(true);
            form.setPromptInjection(true);
            // The input field and the list are separate: the text is only taken over by
            // addKeyword, which trims "  salary " to "salary".
            form.setKeywordInput(QStringLiteral("  salary "));
            form.addKeyword();
            form.setBlockedKeywordsOn(false); // switched off, still sent
            // One typed topic fills both parts of the sent entry, so "Politics" appears as name
            // and as description.
            form.setTopicInput(QStringLiteral("Politics"));
            form.addTopic();
            form.addPiiRule(3); // email
            // The first argument is the rule's position in the list, the second the action's
            // index. Action 1 is sent as "redact"; the rule added next is left alone and goes out
            // as "detect", which is the action a new rule starts with.
            form.changePiiAction(0, 1); // mask
            form.addNextPiiRule(); // the first type unused: social media
            // Length 2 is sent as 16000. Choosing a length is enough here, no separate call
            // switches the limit on.
            form.chooseMaxInput(2); // long
        }) << QStringLiteral(R"({"name":"Helper","model":"gpt-5.4","temperature":0.7,"maxTokens":4096,)"
                             R"("instructionPrompt":"Be kind","agentTools":[],"skills":[],)"
                             R"("useUserIntelligence":false,"useVectorStore":false,)"
                             R"("guardrailConfig":{"enabled":true,"max_input_length":16000,)"
                             R"("prompt_injection_detection":true,"blocked_keywords":["salary"],)"
                             R"("denied_topics":[{"name":"Politics","description":"Politics"}],"custom_rules":[],)"
                             R"("pii_handling":[{"mode":"redact","type":"email"},{"mode":"detect","type":"social_media"}]}})");
        // An option turned on turns the section on: nothing set is dropped.
        QTest::newRow("an option turns guardrails on") << FormSteps([](DesktopAgentFormProvider &form) {
            // This row never calls setGuardrailsEnabled, yet the body says "enabled":true. The
            // parts nobody touched are still present: the limit as 0, and topics, custom rules and
            // personal data as empty lists.
            form.setPromptInjection(true);
            form.setKeywordInput(QStringLiteral("salary"));
            form.addKeyword();
        }) << QStringLiteral(R"({"name":"Helper","model":"gpt-5.4","temperature":0.7,"maxTokens":4096,)"
                             R"("instructionPrompt":"Be kind","agentTools":[],"skills":[],)"
                             R"("useUserIntelligence":false,"useVectorStore":false,)"
                             R"("guardrailConfig":{"enabled":true,"max_input_length":0,)"
                             R"("prompt_injection_detection":true,"blocked_keywords":["salary"],"denied_topics":[],)"
                             R"("custom_rules":[],"pii_handling":[]}})");
        QTest::newRow("guardrails turned off send none") << FormSteps([](DesktopAgentFormProvider &form) {
            form.setKeywordInput(QStringLiteral("salary"));
            form.addKeyword();
            form.setMaxInputOn(true);
            // Switching off comes last, after a keyword and the limit were set, and the whole
            // guardrailConfig key disappears. A stored agent behaves differently: there the update
            // keeps the configuration and sends it with "enabled":false.
            form.setGuardrailsEnabled(false);
        }) << QStringLiteral(R"({"name":"Helper","model":"gpt-5.4","temperature":0.7,"maxTokens":4096,)"
                             R"("instructionPrompt":"Be kind","agentTools":[],"skills":[],)"
                             R"("useUserIntelligence":false,"useVectorStore":false})");
        QTest::newRow("length limit off sends 0") << FormSteps([](DesktopAgentFormProvider &form) {
            form.setGuardrailsEnabled(true);
            form.chooseMaxInput(1);
            // The limit's switch wins over the chosen length: length 1 was picked, but 0 goes out.
            // The section itself stays enabled.
            form.setMaxInputOn(false);
        }) << QStringLiteral(R"({"name":"Helper","model":"gpt-5.4","temperature":0.7,"maxTokens":4096,)"
                             R"("instructionPrompt":"Be kind","agentTools":[],"skills":[],)"
                             R"("useUserIntelligence":false,"useVectorStore":false,)"
                             R"("guardrailConfig":{"enabled":true,"max_input_length":0,)"
                             R"("prompt_injection_detection":false,"blocked_keywords":[],"denied_topics":[],)"
                             R"("custom_rules":[],"pii_handling":[]}})");
    }
    // Runs one row: fills in the two texts every row shares, applies the row's steps, saves and
    // compares the posted body as text. The shared texts are set before the steps, so a row could
    // overwrite them. Their surrounding blanks and line breaks must be gone in the body, giving
    // "Helper" and "Be kind".
    void createBody()
    {
        QFETCH(FormSteps, steps);
        QFETCH(QString, body);
        ApiTestEnv env;
        DesktopAgentFormProvider form(env.container());
        // The spy has to be connected before save() is called, otherwise the signal could be
        // missed.
        QSignalSpy saved(&form, &DesktopAgentFormProvider::saved);
        form.setName(QStringLiteral("  Helper "));
        form.setInstructions(QStringLiteral("\n Be kind \n"));
        steps(form);
        form.save();
        // Checked straight after save(), before the event loop runs again: the form must report
        // the running save at once. Behind the wait below, the flag would already be cleared.
        QVERIFY(form.view().value(QStringLiteral("isSaving")).toBool());
        QTRY_COMPARE(saved.size(), 1);
        const auto posted = env.standin().requests("POST", kAgentCollection);
        // Exactly one request: a save must not post the same agent twice.
        QCOMPARE(posted.size(), qsizetype(1));
        QCOMPARE(bodyText(posted.first()), body);
        QVERIFY(!form.view().value(QStringLiteral("isSaving")).toBool());
        // The chat pickers offer it at once.
        bool offered = false;
        // The test asks for no reload itself, so the new agent can only be in the shared provider
        // because the save put it there. It is looked up by name, since the test does not know the
        // new agent's id.
        for (const models::AgentResponse &agent : env.container().get<AgentProvider>().state().activeAgents)
            offered = offered || agent.name == QLatin1String("Helper");
        QVERIFY(offered);
    }

    // An edited agent: what the person changed goes out, what the form
    // cannot show stays as stored; no avatar at all is sent as null.
    void updateBody_data()
    {
        QTest::addColumn<QString>("agentId");
        QTest::addColumn<FormSteps>("steps");
        QTest::addColumn<QString>("body");
        // Kept as stored: the tool and the personal-data kind the form does
        // not know, the mode "off", the temperature 0.3; no skills.
        QTest::newRow("unchanged") << QStringLiteral("agent-hr") << FormSteps([](DesktopAgentFormProvider &) {})
                                   << QStringLiteral(R"({"name":"HR 도우미","description":"사내 규정과 복지 안내","model":"claude-sonnet-4-5-20250929","temperature":0.3)"
                                   R"(,"maxTokens":4096,"instructionPrompt":"You answer questions about company policy. Cite the policy do)"
                                   R"(cument.","agentTools":["web_search","knowledge_search"],"useUserIntelligence":false,"useVectorStore")"
                                   R"(:true,"guardrailConfig":{"enabled":true,"max_input_length":10000,"prompt_injection_detection":true,")"
                                   R"(blocked_keywords":["연봉"],"denied_topics":[{"name":"Salaries","description":"Individual pay"}],"custo)"
                                   R"(m_rules":[{"rule":"Never share personal data"}],"pii_handling":[{"mode":"redact","type":"email"},{"m)"
                                   R"(ode":"off","type":"phone"},{"mode":"block","type":"passport"}]}})");
        QTest::newRow("guardrails edited") << QStringLiteral("agent-hr") << FormSteps([](DesktopAgentFormProvider &form) {
            // The new keyword is appended, so the stored one stays first and "bonus" follows it.
            form.setKeywordInput(QStringLiteral("bonus"));
            form.addKeyword();
            // Rule 0 is the stored email rule, and action 2 turns its "redact" into "block". The
            // phone and passport rules behind it keep their places and modes.
            form.changePiiAction(0, 2); // email: block
            // Removing the one stored topic leaves an empty list in the body, not a missing key.
            // The custom rule is untouched.
            form.removeTopic(0);
            // The stored limit of 10000 becomes 0, as it does for a new agent.
            form.setMaxInputOn(false);
        }) << QStringLiteral(R"({"name":"HR 도우미","description":"사내 규정과 복지 안내","model":"claude-sonnet-4-5-20250929","temperature":0.3)"
                                   R"(,"maxTokens":4096,"instructionPrompt":"You answer questions about company policy. Cite the policy do)"
                                   R"(cument.","agentTools":["web_search","knowledge_search"],"useUserIntelligence":false,"useVectorStore")"
                                   R"(:true,"guardrailConfig":{"enabled":true,"max_input_length":0,"prompt_injection_detection":true,"bloc)"
                                   R"(ked_keywords":["연봉","bonus"],"denied_topics":[],"custom_rules":[{"rule":"Never share personal data"})"
                                   R"(],"pii_handling":[{"mode":"block","type":"email"},{"mode":"off","type":"phone"},{"mode":"block","typ)"
                                   R"(e":"passport"}]}})");
        QTest::newRow("guardrails switched off") << QStringLiteral("agent-hr")
                                                 << FormSteps([](DesktopAgentFormProvider &form) {
                                                        // Only "enabled" changes to false. The limit of
                                                        // 10000, the keyword, the topic, the custom rule and
                                                        // all three personal-data rules are sent along, so
                                                        // they are not lost if the section is switched on
                                                        // again.
                                                        form.setGuardrailsEnabled(false);
                                                    })
                                                 << QStringLiteral(R"({"name":"HR 도우미","description":"사내 규정과 복지 안내","model":"claude-sonnet-4-5-20250929","temperature":0.3)"
                                   R"(,"maxTokens":4096,"instructionPrompt":"You answer questions about company policy. Cite the policy do)"
                                   R"(cument.","agentTools":["web_search","knowledge_search"],"useUserIntelligence":false,"useVectorStore")"
                                   R"(:true,"guardrailConfig":{"enabled":false,"max_input_length":10000,"prompt_injection_detection":true,)"
                                   R"("blocked_keywords":["연봉"],"denied_topics":[{"name":"Salaries","description":"Individual pay"}],"cust)"
                                   R"(om_rules":[{"rule":"Never share personal data"}],"pii_handling":[{"mode":"redact","type":"email"},{")"
                                   R"(mode":"off","type":"phone"},{"mode":"block","type":"passport"}]}})");
    }
    // Loads the stored agent, opens the form on it, applies the row's steps and compares the one
    // PATCH body as text. open() comes before the steps because the steps edit the values it fills
    // in; rule and topic positions in the rows refer to the stored lists.
    void updateBody()
    {
        QFETCH(QString, agentId);
        QFETCH(FormSteps, steps);
        QFETCH(QString, body);
        ApiTestEnv env;
        const auto agent = storedAgent(env, agentId);
        // QVERIFY leaves the test function on failure, so the form is not opened on an empty
        // optional when the id is not found.
        QVERIFY(agent);
        DesktopAgentFormProvider form(env.container());
        form.open(agent);
        QSignalSpy saved(&form, &DesktopAgentFormProvider::saved);
        steps(form);
        form.save();
        QTRY_COMPARE(saved.size(), 1);
        const auto patched = env.standin().requests("PATCH", kAgentItem);
        QCOMPARE(patched.size(), qsizetype(1));
        // The lookup above matches the route for any id, so this line proves that the right agent
        // was updated.
        QCOMPARE(patched.first().path, QStringLiteral("/v1/agent/") + agentId);
        QCOMPARE(bodyText(patched.first()), body);
        // A new agent is posted with an empty skills list, while an update leaves the key out.
        QVERIFY(!patched.first().json().contains("skills"));
    }

    // A theme is drawn into a PNG of 200 by 200 in a folder of the form's
    // own, uploaded with the avatar data source, and its storage path sent;
    // nothing of it is left in the shared temporary folder.
    void themeAvatarUploaded()
    {
        ApiTestEnv env;
        // Taken before the form exists and compared again after the save. Files that were already
        // in the shared folder are in both lists, so they don't make the test fail.
        const QStringList before = QDir::temp().entryList({QStringLiteral("agent_theme_*")});
        DesktopAgentFormProvider form(env.container());
        QSignalSpy saved(&form, &DesktopAgentFormProvider::saved);
        form.setName(QStringLiteral("Rocket"));
        form.setInstructions(QStringLiteral("Go"));
        form.chooseTheme(3); // rocket
        QVERIFY(form.view().value(QStringLiteral("avatarShowsTheme")).toBool());
        // The rocket lies outside the 16-bit range, so it needs the long \U escape and takes two
        // QChars in the string.
        QCOMPARE(form.view().value(QStringLiteral("avatarEmoji")).toString(), QStringLiteral("\U0001F680"));
        form.save();
        QTRY_COMPARE(saved.size(), 1);
        // The save runs in stages: draw the theme, ask for an upload address, upload, then post
        // the agent with the storage path. The checks follow that order. The file name in the
        // first request comes from the theme's name.
        const auto asked = env.standin().requests("POST", QStringLiteral("/v1/utils/pre-signed-upload"));
        QCOMPARE(asked.size(), qsizetype(1));
        QCOMPARE(bodyText(asked.first()),
                 QStringLiteral(R"({"filename":"agent_theme_rocket.png","dataSource":"avatar_agent"})"));
        const auto posted = env.standin().requests("POST", kAgentCollection);
        QCOMPARE(posted.size(), qsizetype(1));
        // The empty default stands in when the key is missing, so a body without avatar shows up
        // as a failed comparison.
        QCOMPARE(QString::fromStdString(posted.first().json().value("avatar", std::string())),
                 QStringLiteral("avatar_agent/1/agent_theme_rocket.png"));
        QCOMPARE(QDir::temp().entryList({QStringLiteral("agent_theme_*")}), before);

        // Draws the theme again directly, as the drawing used for the upload is not kept. What
        // follows checks the renderer, not the uploaded bytes.
        const QImage drawn = agent::AgentAvatarUploadHelper::renderTheme(agent::AgentAvatarTheme::rocket);
        QCOMPARE(drawn.size(), QSize(200, 200));
        // A pixel near the corner shows the plain background colour of the theme.
        QCOMPARE(drawn.pixelColor(2, 2), QColor(0xFFFFE4E6));
        // The emoji is drawn in the middle.
        QVERIFY(drawn.pixelColor(100, 100) != QColor(0xFFFFE4E6));
    }

    // A picked image is uploaded as it is, under its own name; editing an
    // agent without avatar and choosing none sends the avatar as null.
    void pickedImageAndNoAvatar()
    {
        ApiTestEnv env;
        // The form is handed a path, not the picture, so the file has to exist until the second
        // save is done. The folder deletes itself when the test function ends.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("me.png"));
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(path));
        const auto agent = storedAgent(env, QStringLiteral("agent-sales"));
        // Makes sure of the starting point: the null expected below means something only if the
        // agent had no avatar before. The left side guards the access on the right.
        QVERIFY(agent && !agent->avatar);
        DesktopAgentFormProvider form(env.container());
        form.open(agent);
        QSignalSpy saved(&form, &DesktopAgentFormProvider::saved);
        form.save();
        QTRY_COMPARE(saved.size(), 1);
        // at() insists that the key is there, so an explicit null passes and a missing key does
        // not.
        QVERIFY(env.standin().requests("PATCH", kAgentItem).last().json().at("avatar").is_null());
        QCOMPARE(env.standin().requests("POST", QStringLiteral("/v1/utils/pre-signed-upload")).size(), qsizetype(0));

        // The same form is opened a second time on the copy loaded at the start. The spy keeps
        // counting across both saves, hence the 2 below.
        form.open(agent);
        form.chooseTheme(0);
        // Set after a theme, the file must displace it: the view shows the file and no longer the
        // theme, and the upload carries "me.png".
        form.setPickedImage(path); // the last choice wins
        QVERIFY(form.view().value(QStringLiteral("avatarShowsFile")).toBool());
        QVERIFY(!form.view().value(QStringLiteral("avatarShowsTheme")).toBool());
        form.save();
        QTRY_COMPARE(saved.size(), 2);
        QCOMPARE(bodyText(env.standin().requests("POST", QStringLiteral("/v1/utils/pre-signed-upload")).last()),
                 QStringLiteral(R"({"filename":"me.png","dataSource":"avatar_agent"})"));
        // last() is needed here, as the PATCH of the first save, with its null avatar, is still in
        // the record.
        QCOMPARE(QString::fromStdString(env.standin().requests("PATCH", kAgentItem).last().json().value("avatar", std::string())),
                 QStringLiteral("avatar_agent/1/me.png"));
    }

    // A failed upload saves without a new avatar; a failed create keeps the
    // form to try again.
    void failures()
    {
        ApiTestEnv env;
        // Both steps fail in one save. The upload's failure must not stop the save, so the create
        // is still sent, and only its own failure ends the attempt.
        env.standin().faults().failWith("POST", QStringLiteral("/v1/utils/pre-signed-upload"), 500);
        env.standin().faults().failWith("POST", kAgentCollection, 500);
        DesktopAgentFormProvider form(env.container());
        QSignalSpy saved(&form, &DesktopAgentFormProvider::saved);
        form.setName(QStringLiteral("Rocket"));
        form.setInstructions(QStringLiteral("Go"));
        form.chooseTheme(3);
        form.save();
        // Waits for the busy flag instead of the signal, because a failed save does not emit
        // saved.
        QTRY_VERIFY(!form.view().value(QStringLiteral("isSaving")).toBool());
        QCOMPARE(saved.size(), 0);
        const auto posted = env.standin().requests("POST", kAgentCollection);
        QCOMPARE(posted.size(), qsizetype(1));
        // After a failed upload the key is left out, which differs from the null an edited agent
        // without avatar sends.
        QVERIFY(!posted.first().json().contains("avatar"));
        QCOMPARE(form.view().value(QStringLiteral("name")).toString(), QStringLiteral("Rocket"));
    }

    // The question comes only for an edited agent with a change; a new
    // agent's form is left at once.
    void discardOnlyAfterAChange()
    {
        ApiTestEnv env;
        // The dialog host is shared through the container, so its count tells whether any form has
        // put up a question. It must still be 0 after each of the two exits without changes.
        auto &dialogs = env.container().get<DialogHost>();
        {
            DesktopAgentFormProvider form(env.container());
            QSignalSpy left(&form, &DesktopAgentFormProvider::left);
            form.setName(QStringLiteral("typed"));
            form.back();
            // Compared without waiting: left has to be emitted inside back() itself when there is
            // nothing to ask.
            QCOMPARE(left.size(), 1);
            QCOMPARE(dialogs.count(), 0);
        }
        const auto agent = storedAgent(env, QStringLiteral("agent-hr"));
        QVERIFY(agent);
        DesktopAgentFormProvider form(env.container());
        form.open(agent);
        QSignalSpy left(&form, &DesktopAgentFormProvider::left);
        // Opening alone must not count as a change, even though it fills every field.
        QVERIFY(!form.hasUnsavedChanges());
        form.back();
        QCOMPARE(left.size(), 1);
        QCOMPARE(dialogs.count(), 0);

        form.open(agent);
        form.setName(agent->name + QStringLiteral("!"));
        form.back();
        // The count is still the 1 from the earlier exit: the form stays until the question is
        // answered.
        QCOMPARE(left.size(), 1);
        QCOMPARE(dialogs.count(), 1);
        // Typed back as it was: no change, no question.
        form.setName(agent->name);
        // Changes are judged by comparing with the opened agent, not by a flag that stays set
        // after the first edit.
        QVERIFY(!form.hasUnsavedChanges());
        // A theme chosen is a change.
        form.chooseTheme(0);
        // Index 0 is a real choice and must not be mistaken for no theme.
        QVERIFY(form.hasUnsavedChanges());
    }

    // A name over 80 characters is flagged and still saved as typed; blanks
    // only are no name.
    void nameLimit()
    {
        ApiTestEnv env;
        DesktopAgentFormProvider form(env.container());
        // Instructions are filled in first, so that from here on canSave depends on the name
        // alone.
        form.setInstructions(QStringLiteral("Go"));
        form.setName(QString(80, QLatin1Char('a')));
        QCOMPARE(form.view().value(QStringLiteral("nameCounter")).toString(), QStringLiteral("80 / 80"));
        // The limit is inclusive: 80 characters are fine, and 81 is the first length flagged.
        QVERIFY(!form.view().value(QStringLiteral("nameOver")).toBool());
        form.setName(QString(81, QLatin1Char('a')));
        QCOMPARE(form.view().value(QStringLiteral("nameCounter")).toString(), QStringLiteral("81 / 80"));
        QVERIFY(form.view().value(QStringLiteral("nameOver")).toBool());
        QVERIFY(form.view().value(QStringLiteral("canSave")).toBool());
        // Blanks only are not a name.
        form.setName(QStringLiteral("   "));
        // The name is three characters long but empty once trimmed, so the trimmed text decides.
        QVERIFY(!form.view().value(QStringLiteral("canSave")).toBool());
        // save() has to refuse by itself, whatever canSave tells the view. Draining the events
        // gives a wrongly started request the time to arrive before the count of 0 is checked.
        form.save();
        drainEvents();
        QCOMPARE(env.standin().requests("POST", kAgentCollection).size(), qsizetype(0));
        form.setName(QString(81, QLatin1Char('a')));
        form.save();
        // This is the first create request of the test, which also confirms that the refused save
        // sent nothing. The name arrives with all 81 characters, not cut to 80.
        QTRY_COMPARE(env.standin().requests("POST", kAgentCollection).size(), qsizetype(1));
        QCOMPARE(QString::fromStdString(env.standin().requests("POST", kAgentCollection).first().json().value("name", std::string())),
                 QString(81, QLatin1Char('a')));
    }

    // The labels of the input length tell the limit that is sent.
    void inputLengthLabels()
    {
        ApiTestEnv env;
        DesktopAgentFormProvider form(env.container());
        QStringList hints;
        // The list's order is the index chooseMaxInput takes: its last entry, "~16K chars", is the
        // choice that sends 16000.
        for (const QVariant &length : form.view().value(QStringLiteral("inputLengths")).toList())
            hints << length.toMap().value(QStringLiteral("hint")).toString();
        QCOMPARE(hints, (QStringList{QStringLiteral("~2K chars"), QStringLiteral("~10K chars"), QStringLiteral("~16K chars")}));
    }

    // Enhance replaces the text with the service's, Restore brings back the
    // trimmed text; a failed enhancement changes nothing and leaves nothing
    // to restore, even after an earlier one succeeded.
    void enhanceAndRestore()
    {
        ApiTestEnv env;
        DesktopAgentFormProvider form(env.container());
        QSignalSpy replaced(&form, &DesktopAgentFormProvider::instructionsReplaced);
        form.setInstructions(QStringLiteral("  be helpful \n"));
        form.enhance();
        // As with saving, the busy flag must be up as soon as enhance() returns, before the event
        // loop has delivered any answer.
        QVERIFY(form.view().value(QStringLiteral("isEnhancing")).toBool());
        QTRY_VERIFY(!form.view().value(QStringLiteral("isEnhancing")).toBool());
        const QString enhanced = form.view().value(QStringLiteral("instructions")).toString();
        // The service's wording is not fixed here, only that some text came back and that it is
        // not what was typed.
        QVERIFY(enhanced != QStringLiteral("  be helpful \n") && !enhanced.isEmpty());
        QCOMPARE(replaced.size(), 1);
        // The request carries the trimmed text, and that same trimmed text is what Restore brings
        // back below, not the blanks as typed.
        QCOMPARE(bodyText(env.standin().requests("POST", QStringLiteral("/v1/prompt/instruction-agent")).first()),
                 QStringLiteral(R"({"instructionPrompt":"be helpful"})"));
        QVERIFY(form.view().value(QStringLiteral("showsRestore")).toBool());
        form.restore();
        QCOMPARE(form.view().value(QStringLiteral("instructions")).toString(), QStringLiteral("be helpful"));
        // Restoring uses up the saved text, so the button goes away.
        QVERIFY(!form.view().value(QStringLiteral("showsRestore")).toBool());

        env.standin().faults().failWith("POST", QStringLiteral("/v1/prompt/instruction-agent"), 500);
        // Comes after a successful round on purpose: a kept "be helpful" from that round would
        // show here as a Restore button offering the wrong text.
        form.setInstructions(QStringLiteral("be short"));
        form.enhance();
        QTRY_VERIFY(!form.view().value(QStringLiteral("isEnhancing")).toBool());
        QCOMPARE(form.view().value(QStringLiteral("instructions")).toString(), QStringLiteral("be short"));
        QVERIFY(!form.view().value(QStringLiteral("showsRestore")).toBool());
    }

    // Templates replace the whole text and stay chosen; the placeholder row
    // of personal data comes back when the last rule goes.
    void templatesAndPiiPlaceholder()
    {
        ApiTestEnv env;
        DesktopAgentFormProvider form(env.container());
        form.setInstructions(QStringLiteral("mine"));
        form.chooseTemplate(1);
        // Checking the start proves that "mine" was replaced and not kept in front. The
        // {{COMPANY_NAME}} marker stays in the text as it is.
        QVERIFY(form.view().value(QStringLiteral("instructions")).toString().startsWith(
            QStringLiteral("You are the Sales Co-pilot for {{COMPANY_NAME}}.")));
        QVERIFY(form.view().value(QStringLiteral("templates")).toList().at(1).toMap().value(QStringLiteral("selected")).toBool());

        QVERIFY(form.view().value(QStringLiteral("showsPiiPlaceholder")).toBool());
        // Adding a rule switches the personal-data part on by itself, and removing the last one
        // switches it off again; the test calls no separate switch.
        form.addPiiRule(3);
        QVERIFY(!form.view().value(QStringLiteral("showsPiiPlaceholder")).toBool());
        QVERIFY(form.view().value(QStringLiteral("piiOn")).toBool());
        form.removePiiRule(0);
        QVERIFY(form.view().value(QStringLiteral("showsPiiPlaceholder")).toBool());
        QVERIFY(!form.view().value(QStringLiteral("piiOn")).toBool());
        // Starting from an empty list, each call takes the first type no rule has yet. After six
        // calls the types are used up, so no further rule can be added.
        for (int i = 0; i < 6; ++i)
            form.addNextPiiRule();
        QVERIFY(!form.view().value(QStringLiteral("canAddPii")).toBool());
        // A type another rule has cannot be chosen.
        form.changePiiType(0, 1);
        QCOMPARE(form.view().value(QStringLiteral("piiRules")).toList().at(0).toMap().value(QStringLiteral("typeLabel")).toString(),
                 QStringLiteral("Social Media Account"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its generated moc code has to be included
// at the end, after the full class definition.
KESTRUM_REGISTER_TEST(TestDesktopAgentForm)
#include "tst_desktop_agent_form.moc"
