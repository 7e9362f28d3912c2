// The phone's chat tab by the keyboard: every sheet, menu and dialog a
// person opens there (the workspaces, signing out, the prompt's sheets, the
// conversation drawer and a conversation's menu), each opened by the
// control pressed; after every step the keyboard is on a named control on
// screen, and what opened holds it with every control named and in reach.

#include "harness/accessible_tree.h"
#include "harness/test_registry.h"
#include "phone_walk.h"

#include <QTest>

using namespace kestrum;

namespace {

// A row of the walk: the tab, the steps (see PhoneWalk::step), what shows.
void row(const char *tag, int tab, const QStringList &steps, const char *shown)
{
    QTest::newRow(tag) << tab << steps << QString::fromLatin1(shown);
}

void walkRow()
{
    QFETCH(int, tab);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    testing::PhoneWalk app;
    QString report;
    const QString fault = app.walk(tab, steps, shown, &report);
    qInfo().noquote() << QTest::currentDataTag() << ':' << report;
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void columns()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
}

} // namespace

class TestPhoneChatSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void workspaceAndPrompt_data()
    {
        columns();
        row("workspaces", 0, {QStringLiteral("chatWorkspaceButton")}, "workspaceSheetHeader");
        row("sign-out question", 0, {QStringLiteral("chatWorkspaceButton"), QStringLiteral("space:workspaceSheetLogOut")},
            "logoutConfirmDialog");
        row("attach", 0, {QStringLiteral("promptPlusButton")}, "promptAttachFiles");
        row("attach from the drive", 0, {QStringLiteral("promptPlusButton"), QStringLiteral("promptAttachDrive")},
            "promptKnowledgeTitle");
        row("models", 0, {QStringLiteral("promptChatTab")}, "promptModelProvider");
        row("agents", 0, {QStringLiteral("promptAgentTab"), QStringLiteral("promptAgentTab")}, "promptAgentSheetTitle");
        row("templates", 0, {QStringLiteral("promptTemplateButton")}, "promptAutoTemplate");
    }
    void workspaceAndPrompt() { walkRow(); }

    void drawer_data()
    {
        columns();
        row("drawer", 0, {QStringLiteral("chatMenuButton")}, "drawerCanvasShortcut");
        row("conversation menu", 0, {QStringLiteral("chatMenuButton"), QStringLiteral("menu:drawerConversationRow")},
            "conversationMenuRename");
        row("rename conversation", 0,
            {QStringLiteral("chatMenuButton"), QStringLiteral("menu:drawerConversationRow"),
             QStringLiteral("conversationMenuRename")},
            "renameField");
        row("delete conversation", 0,
            {QStringLiteral("chatMenuButton"), QStringLiteral("menu:drawerConversationRow"),
             QStringLiteral("conversationMenuDelete")},
            "conversationDeleteConfirm");
    }
    void drawer() { walkRow(); }
};

KESTRUM_REGISTER_TEST(TestPhoneChatSheets)
#include "tst_phone_chat_sheets.moc"
