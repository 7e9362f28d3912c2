// The phone's chat tab by the keyboard: every sheet, menu and dialog a
// person opens there (the workspaces, signing out, the prompt's sheets, the
// conversation drawer and a conversation's menu), each opened by the
// control pressed; after every step the keyboard is on a named control on
// screen, and what opened holds it with every control named and in reach.

#include "harness/test_registry.h"
#include "walk_rows.h"

#include <QTest>

using namespace kestrum;

using testing::walkRow;

class TestPhoneChatSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void workspaceAndPrompt_data()
    {
        testing::walkColumns();
        walkRow("workspaces", 0, {QStringLiteral("chatWorkspaceButton")}, "workspaceSheetHeader");
        walkRow("sign-out question", 0, {QStringLiteral("chatWorkspaceButton"), QStringLiteral("workspaceSheetLogOut")},
            "logoutConfirmDialog");
        walkRow("attach", 0, {QStringLiteral("promptPlusButton")}, "promptAttachFiles");
        walkRow("attach from the drive", 0, {QStringLiteral("promptPlusButton"), QStringLiteral("promptAttachDrive")},
            "promptKnowledgeTitle");
        walkRow("models", 0, {QStringLiteral("promptChatTab")}, "promptModelProvider");
        walkRow("agents", 0, {QStringLiteral("promptAgentTab"), QStringLiteral("promptAgentTab")}, "promptAgentSheetTitle");
        walkRow("templates", 0, {QStringLiteral("promptTemplateButton")}, "promptAutoTemplate");
        walkRow("template source", 0, {QStringLiteral("promptTemplateButton"), QStringLiteral("promptTemplateRow")},
                "promptTemplateUpload");
    }
    void workspaceAndPrompt() { testing::walkTheRow(); }

    void drawer_data()
    {
        testing::walkColumns();
        walkRow("drawer", 0, {QStringLiteral("chatMenuButton")}, "drawerCanvasShortcut");
        walkRow("conversation menu", 0, {QStringLiteral("chatMenuButton"), QStringLiteral("menu:drawerConversationRow")},
            "conversationMenuRename");
        walkRow("rename conversation", 0,
            {QStringLiteral("chatMenuButton"), QStringLiteral("menu:drawerConversationRow"),
             QStringLiteral("conversationMenuRename")},
            "renameField");
        walkRow("delete conversation", 0,
            {QStringLiteral("chatMenuButton"), QStringLiteral("menu:drawerConversationRow"),
             QStringLiteral("conversationMenuDelete")},
            "conversationDeleteConfirm");
    }
    void drawer() { testing::walkTheRow(); }
};

KESTRUM_REGISTER_TEST(TestPhoneChatSheets)
#include "tst_phone_chat_sheets.moc"
