#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "models/domain/tool_selected.h"
#include "models/remote/agent_response/agent_response.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/chat/form_template.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/home/desktop_home_state.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using composer::ComposerAttachment;
using composer::ComposerUIModel;

namespace {

// openingItems counts GET requests to this path to see how often opening an item reloaded the
// recommendations.
const QString kRecommendationsPath = QStringLiteral("/v1/home/recommendations");

// Builds a user who belongs to "org_other" first, without roles, and then, if listed, to the
// workspace under test. The extra organisation means a lookup that takes the first entry instead
// of matching the id gives wrong answers. With listed false, rolesHere is ignored.
models::UserResponse userWith(std::optional<bool> aiAllowed, QList<std::optional<bool>> rolesHere, bool listed = true)
{
    models::UserResponse user;
    user.aiAllowed = aiAllowed;
    models::UserOrgRoleResponse other;
    other.id = QStringLiteral("org_other");
    user.orgs << other;
    if (listed) {
        models::UserOrgRoleResponse here;
        here.id = kLabsWorkspace;
        for (const auto &flag : rolesHere)
            here.userRoles << models::UserRoleData{flag};
        user.orgs << here;
    }
    return user;
}

// Only name and path are required; the fields left out stay empty strings. Rows that need a file
// without a path pass "" for it.
ComposerAttachment file(const QString &name, const QString &path, const QString &sourceType = {},
                        const QString &documentId = {}, const QString &url = {})
{
    ComposerAttachment a;
    a.name = name;
    a.path = path;
    a.sourceType = sourceType;
    a.documentId = documentId;
    a.url = url;
    return a;
}

// Sets only what the tests share: id, type, a title such as "Item doc_1" and an extension that
// follows the type. Conversation id, storage path and address are left for each test to fill in,
// so their absence can be tested too.
HomeFileItem itemOf(models::RecommendationType type, const QString &id)
{
    HomeFileItem item;
    item.id = id;
    item.type = type;
    item.title = QStringLiteral("Item ") + id;
    item.fileExtension = type == models::RecommendationType::chat     ? QStringLiteral("chat")
                         : type == models::RecommendationType::canvas ? QStringLiteral("canvas")
                                                                      : QStringLiteral("pdf");
    return item;
}

// A home state with its composer and recommendations, as the screen makes them.
struct Home {
    // Member order matters here. The environment comes first because the other three are
    // constructed from its container, and since members are destroyed in reverse, the state goes
    // before the composer and the recommendations whose addresses it was given.
    ApiTestEnv env;
    composer::ComposerState composer{env.container()};
    RecommendationsNotifier recommendations{env.container()};
    DesktopHomeState state{env.container()};
    Home()
    {
        state.setComposer(&composer);
        state.setRecommendations(&recommendations);
    }
    // Looks the provider up in the same container the state was built from, so tests see the
    // navigation that openItem caused.
    DesktopNavigationProvider &navigation() { return env.container().get<DesktopNavigationProvider>(); }
};

} // namespace

class TestDesktopHomeState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a slot ending in _data first and then calls the test of the same name once for
    // each row.
    void greeting_data()
    {
        QTest::addColumn<QString>("name"); // "-": no user
        QTest::addColumn<QString>("greeted");
        QTest::newRow("three words") << "Minji Kim Lee" << "Minji";
        QTest::newRow("one word") << QString::fromUtf8("김민지") << QString::fromUtf8("김민지");
        // A user with an empty name is greeted like no user at all, by the fallback word.
        QTest::newRow("empty") << "" << "there";
        QTest::newRow("no user") << "-" << "there";
    }

    void greeting()
    {
        QFETCH(QString, name);
        std::optional<models::UserResponse> user;
        if (name != QLatin1String("-")) {
            user.emplace();
            user->name = name;
        }
        QTEST(DesktopHomeState::firstNameOf(user), "greeted");
    }

    // Covers three inputs that interact: the user's own flag, whether the workspace is among the
    // user's organisations, and the role flags there. An explicit false on the user wins over
    // everything, and an unknown user may use AI.
    void aiNotice_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("aiAllowed"); // -1 absent, 0 false, 1 true
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QList<std::optional<bool>>>("roles");
        QTest::addColumn<bool>("may");
        using Roles = QList<std::optional<bool>>;
        QTest::newRow("nobody known yet") << false << 0 << true << Roles{} << true;
        // One role that grants AI is enough, even beside one that refuses it.
        QTest::newRow("a role with AI") << true << -1 << true << Roles{false, true} << true;
        // A role whose flag is absent does not grant AI; it counts like false here.
        QTest::newRow("no role with AI") << true << -1 << true << Roles{false, std::nullopt} << false;
        // Being listed without any role gives no AI, and the user's own true flag does not make up
        // for it.
        QTest::newRow("no roles") << true << 1 << true << Roles{} << false;
        // Where the workspace is not listed there are no roles to consult, so an absent user flag
        // allows AI; the next row shows that an explicit false still refuses it.
        QTest::newRow("not listed here") << true << -1 << false << Roles{} << true;
        QTest::newRow("not listed, not allowed") << true << 0 << false << Roles{} << false;
        QTest::newRow("role with AI, not allowed") << true << 0 << true << Roles{true} << false;
    }

    void aiNotice()
    {
        QFETCH(bool, known);
        QFETCH(int, aiAllowed);
        QFETCH(bool, listed);
        QFETCH(QList<std::optional<bool>>, roles);
        std::optional<models::UserResponse> user;
        // For an unknown user the optional stays empty and the row's other columns have no effect.
        // Otherwise -1 becomes an absent flag, while 0 becomes a flag that is present and false, a
        // difference the expected results depend on.
        if (known)
            user = userWith(aiAllowed < 0 ? std::nullopt : std::optional<bool>(aiAllowed == 1), roles, listed);
        QTEST(DesktopHomeState::mayUseAi(user, kLabsWorkspace), "may");
    }

    // What a send hands over, and when it hands nothing.
    void message_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<ComposerAttachment>>("files");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("documents");
        using Files = QList<ComposerAttachment>;
        QTest::newRow("blank") << "  \n " << Files{} << "" << false << "" << QStringList{} << QStringList{};
        // An address alone does not make a file sendable: without a storage path or a knowledge
        // document id, this attachment counts as nothing.
        QTest::newRow("a file without path only") << "" << Files{file("a.pdf", "", "", "", "https://x.example/a")}
                                                  << "" << false << "" << QStringList{} << QStringList{};
        // A conversation to continue is reason enough to send, even though the text trims to
        // nothing and no file is attached.
        QTest::newRow("blank with a target") << " " << Files{} << "conv_1" << true << "" << QStringList{}
                                             << QStringList{};
        QTest::newRow("trimmed text") << "  hello \n" << Files{} << "" << true << "hello" << QStringList{}
                                      << QStringList{};
        // The second file has a document id, but its source type is "drive", so it still goes by
        // path and the documents list stays empty.
        QTest::newRow("stored files") << "" << Files{file("a.pdf", "org/a.pdf"), file("b", "org/b", "drive", "d1")}
                                      << "" << true << "" << QStringList{"org/a.pdf", "org/b"} << QStringList{};
        // Files of type "ai_ready" go by document id and add no path, even when they have one.
        // Here k1 and k2 share doc1, which is listed once, k3 has no id and is dropped, and k4
        // counts without a path, leaving doc1 and doc2 in order.
        QTest::newRow("knowledge files by id once")
            << "" << Files{file("k1", "org/k1", "ai_ready", "doc1"), file("k2", "org/k2", "ai_ready", "doc1"),
                           file("k3", "", "ai_ready", ""), file("k4", "", "ai_ready", "doc2")}
            << "" << true << "" << QStringList{} << QStringList{"doc1", "doc2"};
    }

    void message()
    {
        QFETCH(QString, text);
        QFETCH(QList<ComposerAttachment>, files);
        QFETCH(QString, target);
        QFETCH(bool, sent);
        ComposerUIModel composer;
        composer.text = text;
        composer.attachments = files;
        composer.targetConversationId = target;
        const auto message = DesktopHomeState::messageOf(composer);
        QCOMPARE(message.has_value(), sent);
        // Rows that expect no message end here. The comparison above has already failed the test
        // if a message was missing where one was expected, so the dereferences below are valid.
        if (!message)
            return;
        QTEST(message->message, "message");
        QTEST(message->sourcePaths, "paths");
        QTEST(message->documentIds, "documents");
        QCOMPARE(message->fileAttachments.size(), message->sourcePaths.size());
        // An absent target and an empty one compare equal here, so the rows with "" accept either.
        QCOMPARE(message->targetConversationId.value_or(QString()), target);
        for (const QVariantMap &map : message->fileAttachments) {
            // QVariantMap keeps its keys sorted, hence the alphabetical list. The comparison also
            // requires every key to be present when its value is empty, as documentId is for
            // "org/a.pdf".
            QCOMPARE(map.keys(), (QStringList{"documentId", "name", "path", "sourceType", "url"}));
            QVERIFY(!map.value(QStringLiteral("path")).toString().isEmpty());
        }
    }

    void templates_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isAuto");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("tool"); // -1: none
        QTest::addColumn<QString>("key");
        QTest::newRow("none") << "" << false << "" << "" << -1 << "";
        // An automatic template names the form-template tool but carries no key, which sets it
        // apart from a preset.
        QTest::newRow("automatic") << "" << true << "" << "" << int(ToolSelected::formTemplate) << "";
        QTest::newRow("preset") << form_template::title(FormTemplate::article) << false << "article" << ""
                                << int(ToolSelected::formTemplate) << "article";
        // A file by its storage path, not by the name it shows.
        QTest::newRow("a file") << "plan-template.docx" << false << "" << "org/plan-template.docx"
                                << int(ToolSelected::selectFromKnowledgeTemplate) << "org/plan-template.docx";
        // Differs from the row before in the folder of its path and in its tool; in both, the
        // storage path serves as the key.
        QTest::newRow("an uploaded file") << "plan-template.docx" << false << "" << "chat/plan-template.docx"
                                          << int(ToolSelected::uploadYourOwnTemplate) << "chat/plan-template.docx";
    }

    void templates()
    {
        QFETCH(QString, label);
        QFETCH(bool, isAuto);
        QFETCH(QString, value);
        QFETCH(QString, path);
        QFETCH(int, tool);
        ComposerUIModel composer;
        // Without some text messageOf would return nothing, since these rows have no attachments
        // and no target.
        composer.text = QStringLiteral("Draft it");
        composer.templateLabel = label;
        composer.isAutoTemplate = isAuto;
        composer.templateValue = value;
        composer.templatePath = path;
        if (tool >= 0)
            composer.templateTool = ToolSelected(tool);
        const auto message = DesktopHomeState::messageOf(composer);
        QVERIFY(message);
        // An absent tool is mapped to -1 to match the column, so a tool that appears in the "none"
        // row fails the test.
        QCOMPARE(message->tool ? int(*message->tool) : -1, tool);
        QTEST(message->templateKey.value_or(QString()), "key");
        // For rows without a file the lookup yields an invalid variant, which converts to an empty
        // string and so equals the empty path.
        QCOMPARE(message->templateFile.value(QStringLiteral("key")).toString(), path);
    }

    // A send empties the prompt but keeps the agent and the sources; the
    // hand-over gives the chat the message and no earlier messages.
    void sendAndHandOver()
    {
        // Every part of the composer is filled before sending, so the checks afterwards can tell
        // what a send clears from what it keeps.
        Home h;
        h.composer.setText(QStringLiteral(" Summarise the plan "));
        h.composer.selectAgent(QStringLiteral("agt_1"), QStringLiteral("Planner"), false);
        h.composer.toggleSource(QStringLiteral("web"));
        h.composer.attachOnly(file("plan.pdf", "org/plan.pdf", "upload", "doc_9"));
        h.composer.setTarget(QStringLiteral("conv_7"), QStringLiteral("Plans"));
        h.composer.setTemplate(QStringLiteral("Auto"), true);
        QSignalSpy sendSpy(&h.state, &DesktopHomeState::sendMessage);
        QVERIFY(h.state.send());
        QCOMPARE(sendSpy.size(), 1);
        const auto &pending = h.state.pendingMessage();
        QVERIFY(pending);
        QCOMPARE(pending->message, QStringLiteral("Summarise the plan"));
        QVERIFY(pending->agent);
        QCOMPARE(pending->agent->id, QStringLiteral("agt_1"));
        QVERIFY(pending->selectedSources.contains(models::SourceType::web));
        QCOMPARE(pending->targetConversationId, std::optional<QString>(QStringLiteral("conv_7")));

        // The composer is read again after the send: text, attachments, target and template are
        // gone, while agent and sources remain for the next prompt.
        const ComposerUIModel &after = h.composer.state();
        QVERIFY(after.text.isEmpty());
        QVERIFY(after.attachments.isEmpty());
        QVERIFY(after.targetConversationId.isEmpty());
        QVERIFY(!after.isAutoTemplate);
        QCOMPARE(after.agentId, QStringLiteral("agt_1"));
        QCOMPARE(after.selectedSources, QStringList{QStringLiteral("web")});

        auto &chat = h.env.container().get<ChatProvider>();
        // The chat needs a message beforehand; otherwise finding its list empty after the
        // hand-over would prove nothing.
        ChatMessage::Fields earlier;
        earlier.content = QStringLiteral("An earlier answer");
        chat.addMessage(ChatMessage(std::move(earlier)));
        h.state.handOver();
        QVERIFY(chat.state().pendingMessageToSend);
        QCOMPARE(chat.state().pendingMessageToSend->message, QStringLiteral("Summarise the plan"));
        QVERIFY(chat.state().messages.isEmpty());
        // The hand-over moves the message out of the home state, so it cannot be handed over
        // twice.
        QVERIFY(!h.state.pendingMessage());

        // Nothing to send: no signal, the prompt untouched.
        h.composer.setText(QStringLiteral("   "));
        QVERIFY(!h.state.send());
        // The spy has been counting since before the first send, so a size still at one means the
        // refused send emitted nothing.
        QCOMPARE(sendSpy.size(), 1);
        QCOMPARE(h.composer.state().text, QStringLiteral("   "));
    }

    // A quick prompt fills the prompt; a canvas or file becomes the only
    // attachment, a chat the conversation to continue. Nothing is sent.
    void quickPrompts()
    {
        Home h;
        QSignalSpy scroll(&h.state, &DesktopHomeState::scrollToPromptRequested);
        QSignalSpy sent(&h.state, &DesktopHomeState::sendMessage);
        // Two attachments and a target are set up first, so that the checks below show the quick
        // prompt replacing them and not adding to them.
        h.composer.attachOnly(file("a", "org/a"));
        h.composer.addKnowledgeItems({QVariantMap{{"originalFilename", "b"}, {"storagePath", "org/b"}}}, false);
        h.composer.setTarget(QStringLiteral("conv_1"), QStringLiteral("Old"));
        QCOMPARE(h.composer.attachments().size(), 2);

        HomeFileItem canvas = itemOf(models::RecommendationType::canvas, QStringLiteral("cnv_1"));
        canvas.sourceType = QStringLiteral("canvas");
        h.state.quickPrompt(canvas, QStringLiteral("Shorten it"));
        QCOMPARE(h.composer.state().text, QStringLiteral("Shorten it"));
        QCOMPARE(h.composer.attachments().size(), 1);
        QCOMPARE(h.composer.attachments().first().documentId, QStringLiteral("cnv_1"));
        QCOMPARE(h.composer.attachments().first().sourceType, QStringLiteral("canvas"));
        QVERIFY(h.composer.state().targetConversationId.isEmpty());

        HomeFileItem chat = itemOf(models::RecommendationType::chat, QStringLiteral("conv_2"));
        // The conversation id differs from the item's id on purpose: the target must become
        // "conv_22" and not "conv_2".
        chat.conversationId = QStringLiteral("conv_22");
        // An empty prompt still overwrites the text left by the canvas prompt, and a chat removes
        // the canvas attachment.
        h.state.quickPrompt(chat, QString());
        QVERIFY(h.composer.state().text.isEmpty());
        QVERIFY(h.composer.attachments().isEmpty());
        QCOMPARE(h.composer.state().targetConversationId, QStringLiteral("conv_22"));
        QCOMPARE(h.composer.state().targetConversationName, chat.title);
        QCOMPARE(scroll.size(), 2);
        QCOMPARE(sent.size(), 0);
    }

    // A file added from its preview carries its storage path as its path
    // and never as its address.
    void addFileToChat_data()
    {
        QTest::addColumn<QString>("preSignedUrl");
        QTest::addColumn<QString>("url");
        QTest::newRow("signed") << "https://files.example/a.pdf?sig=1" << "https://files.example/a.pdf?sig=1";
        QTest::newRow("no address") << "" << "";
    }

    void addFileToChat()
    {
        QFETCH(QString, preSignedUrl);
        Home h;
        h.composer.attachOnly(file("old", "org/old"));
        h.composer.setTarget(QStringLiteral("conv_1"), QStringLiteral("Old"));
        HomeFileItem item = itemOf(models::RecommendationType::file, QStringLiteral("doc_1"));
        item.storagePath = QStringLiteral("org/docs/a.pdf");
        // In the row without an address the optional stays unset, and the attachment's url must
        // then be empty and not borrow the storage path.
        if (!preSignedUrl.isEmpty())
            item.preSignedUrl = preSignedUrl;
        h.state.addFileToChat(item);
        QCOMPARE(h.composer.attachments().size(), 1);
        const ComposerAttachment &added = h.composer.attachments().first();
        QCOMPARE(added.path, QStringLiteral("org/docs/a.pdf"));
        QTEST(added.url, "url");
        QCOMPARE(added.name, item.title);
        QVERIFY(h.composer.state().targetConversationId.isEmpty());
    }

    // Chats and canvases open in their destinations; a file is previewed
    // after the recommendations reload, or, without a usable address, the
    // drive opens.
    void openingItems()
    {
        Home h;
        HomeFileItem chat = itemOf(models::RecommendationType::chat, QStringLiteral("conv_9"));
        // No conversation id is set yet, so the item's own id selects the conversation; once one
        // is set below, it takes precedence.
        h.state.openItem(chat);
        QCOMPARE(h.navigation().state().currentDestination, DesktopNavigationDestinations::Chat);
        QCOMPARE(h.navigation().state().selectedConversationText(), QStringLiteral("conv_9"));
        chat.conversationId = QStringLiteral("conv_10");
        h.state.openItem(chat);
        QCOMPARE(h.navigation().state().selectedConversationText(), QStringLiteral("conv_10"));

        h.state.openItem(itemOf(models::RecommendationType::canvas, QStringLiteral("cnv_3")));
        QCOMPARE(h.navigation().state().currentDestination, DesktopNavigationDestinations::Canvas);
        QCOMPARE(h.navigation().state().selectedCanvasText(), QStringLiteral("cnv_3"));

        QSignalSpy previews(&h.state, &DesktopHomeState::previewRequested);
        HomeFileItem noAddress = itemOf(models::RecommendationType::file, QStringLiteral("doc_1"));
        // The optional is present but holds an empty string, so a check for presence alone would
        // wrongly try to preview this file.
        noAddress.preSignedUrl = QString();
        noAddress.storagePath = QStringLiteral("org/docs/a.pdf");
        h.state.openItem(noAddress);
        // The drive opens only after the reload has been answered, so the test has to wait. The
        // destination was Canvas until now, which makes the change visible.
        QTRY_COMPARE(h.navigation().state().currentDestination, DesktopNavigationDestinations::Drive);
        QCOMPARE(previews.size(), 0);
        // The count covers the whole test so far, so it also shows that opening chats and a canvas
        // requested no reload.
        QCOMPARE(h.env.standin().requests("GET", kRecommendationsPath).size(), 1);

        HomeFileItem signedFile = noAddress;
        signedFile.preSignedUrl = QStringLiteral("https://files.example/a.pdf?sig=1");
        h.state.openItem(signedFile);
        QTRY_COMPARE(previews.size(), 1);
        // The signal's second argument is the address to preview.
        QCOMPARE(previews.first().at(1).toString(), *signedFile.preSignedUrl);
        QCOMPARE(h.env.standin().requests("GET", kRecommendationsPath).size(), 2);
    }
};

// The class is declared in a .cpp file, so the moc output included below is needed for its
// Q_OBJECT code to be compiled.
KESTRUM_REGISTER_TEST(TestDesktopHomeState)
#include "tst_desktop_home_state.moc"
