// The rest of what the phone layout opens by the keyboard: an open chat's
// menu and canvases, the answer's sources, the context files, the guide's
// tutorial, the account deletion's steps, a connector's entries, leaving
// the workspace and its new owner's list, a group member's removal and the
// share sheet's access; each opened by the control pressed, after every
// step the keyboard is on a named control on screen, and what opened holds
// it with every control named and in reach (walk_rows.h).

#include "accessibility/answered_chat.h"
#include "harness/test_registry.h"
#include "walk_rows.h"

#include <QTest>

using namespace kestrum;
using testing::walkRow;

namespace {

// The first conversation, opened from the drawer, then `more`.
QStringList inOpenChat(const QStringList &more)
{
    // The row is named without a filter, so which conversation opens depends on the drawer; a walk
    // that needs a particular one names it by title instead.
    return QStringList{QStringLiteral("chatMenuButton"), QStringLiteral("drawerConversationRow")} + more;
}

// Turns a page's name into the step that opens it, then adds `more`: "general" with
// {"dangerLeave"} gives "settingMenuItem_general", "dangerLeave". The steps start at the settings
// menu, so the rows using this give tab 2.
QStringList onSettingsPage(const char *page, const QStringList &more)
{
    return QStringList{QStringLiteral("settingMenuItem_") + QString::fromLatin1(page)} + more;
}

} // namespace

// Qt Test pairs each `_data` function with the slot of the same name and runs that slot once for
// each row. Every row makes its own PhoneWalk, so what one walk opens, renames or deletes in the
// app is not carried into the next.
class TestPhoneMoreSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void chatAndProfile_data()
    {
        // The columns have to exist before the first row is added, and the slots below fetch them
        // by the names tab, steps and shown.
        testing::walkColumns();
        walkRow("chat's menu", 0, inOpenChat({QStringLiteral("chatMoreButton")}), "chatRenameEntry");
        walkRow("rename from the chat's menu", 0, inOpenChat({QStringLiteral("chatMoreButton"), QStringLiteral("chatRenameEntry")}),
                "renameField");
        walkRow("delete from the chat's menu", 0, inOpenChat({QStringLiteral("chatMoreButton"), QStringLiteral("chatDeleteEntry")}),
                "conversationDeleteConfirm");
        walkRow("chat's canvases", 0, inOpenChat({QStringLiteral("chatCanvasButton")}), "chatCanvasNote");
        // Picked by title, not through inOpenChat, because the sources button needs a conversation
        // whose answer has sources.
        walkRow("answer's sources", 0,
                {QStringLiteral("chatMenuButton"), QStringLiteral("drawerConversationRow[title=Annual leave]"),
                 QStringLiteral("agentSources")},
                "sourceSheetPanel");
        walkRow("context files", 0, {QStringLiteral("promptPlusButton"), QStringLiteral("promptAttachAiReady")},
                "contextKnowledgeSheet");
        walkRow("guide's tutorial", 0, {QStringLiteral("homeGuideTask")}, "homeTutorialModalClose");
        walkRow("delete account: a workspace's action", 4,
                {QStringLiteral("profileDeleteAccount"), QStringLiteral("workspaceActionMenu_0")}, "workspaceAction_0_delete");
        walkRow("delete account: a new owner", 4,
                {QStringLiteral("profileDeleteAccount"), QStringLiteral("workspaceActionMenu_0"),
                 QStringLiteral("workspaceAction_0_leave")},
                "changeOwnerSheetContent");
    }
    // Walks the row itself instead of calling walkTheRow, because the answered conversation has to
    // be seeded between making the app and the first step.
    void chatAndProfile()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        testing::PhoneWalk app;
        testing::seedAnsweredConversation(app);
        QString report;
        const QString fault = app.walk(tab, steps, shown, &report);
        // Logged before the check, since QVERIFY2 leaves the function when it fails and the report
        // would be lost just when it is wanted.
        qInfo().noquote() << QTest::currentDataTag() << ':' << report;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void settingsAndDrive_data()
    {
        testing::walkColumns();
        // Names no particular connector, unlike the two rows that follow, which need the one that
        // has channels or drives.
        const QStringList connector{QStringLiteral("connectorSettings_*")};
        walkRow("connector's channels", 2,
                onSettingsPage("aiConnectors", {QStringLiteral("connectorSettings_slack"), QStringLiteral("connectorMenu_channels")}),
                "connectorFlowCancel");
        // Relies on settingsAndDrive marking Google Drive as connected before the walk starts.
        walkRow("connector's drives", 2,
                onSettingsPage("aiConnectors", {QStringLiteral("connectorSettings_google*"), QStringLiteral("connectorMenu_drives")}),
                "manageDrivesCancel");
        walkRow("connector's disconnection", 2,
                onSettingsPage("aiConnectors", connector + QStringList{QStringLiteral("connectorMenu_disconnect")}),
                "connectorDisconnectDialog");
        walkRow("leave: the new owner", 2, onSettingsPage("general", {QStringLiteral("dangerLeave"), QStringLiteral("memberSelector")}),
                "memberSelectorItem");
        // The order matters: the keyboard goes to the list, down to a row that is not a folder,
        // opens that row's sheet, and only then can the share entry be pressed.
        const QStringList share{QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
                                QStringLiteral("menu:knowledgeItemRow[isFolder=false]"),
                                QStringLiteral("knowledgeFileSheetEntry_share")};
        walkRow("leave: the last question", 2,
                onSettingsPage("general", {QStringLiteral("dangerLeave"), QStringLiteral("leaveWorkspaceConfirm")}),
                "settingDialogPrimary");
        walkRow("group page: a member's removal", 2,
                onSettingsPage("groups", {QStringLiteral("groupItemOpen"), QStringLiteral("groupDetailRemove")}), "dialogCard");
        walkRow("share: general access", 1, share + QStringList{QStringLiteral("shareGeneralAccess")}, "shareAccessChoice_*");
    }
    void settingsAndDrive()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        testing::PhoneWalk app;
        // The workspace's Google Drive connected again, for its drives.
        auto &connectors = app.standin().data()[QStringLiteral("connector")]["byWorkspace"]["org_01HX40A1KL"];
        // Taken by reference so that the changes reach the list itself; a plain `auto` would edit
        // a copy of each entry. This runs for every row of the table, not just the one about
        // drives.
        for (auto &connector : connectors) {
            // An entry without a name reads as an empty string here and is passed over.
            if (connector.value("name", std::string()) == "google_drive") {
                connector["status"] = "active";
                connector["isLoggedIn"] = true;
                connector["isConnected"] = true;
            }
        }
        QString report;
        const QString fault = app.walk(tab, steps, shown, &report);
        qInfo().noquote() << QTest::currentDataTag() << ':' << report;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // What the walk set right, as a person sees it in both languages.
    void pictured_data()
    {
        // These rows repeat steps from the two tables above, so a control renamed there has to be
        // renamed here too. The slot seeds the answered conversation but does not connect Google
        // Drive.
        testing::walkColumns();
        walkRow("chat's canvases", 0, inOpenChat({QStringLiteral("chatCanvasButton")}), "chatCanvasNote");
        walkRow("answer's sources", 0,
                {QStringLiteral("chatMenuButton"), QStringLiteral("drawerConversationRow[title=Annual leave]"),
                 QStringLiteral("agentSources")},
                "sourceSheetPanel");
        walkRow("leave: the new owner", 2, onSettingsPage("general", {QStringLiteral("dangerLeave"), QStringLiteral("memberSelector")}),
                "memberSelectorItem");
    }
    void pictured()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        // Both languages run within one row, so a fault in English ends the row before Korean is
        // walked.
        for (const char *locale : {"en_US", "ko_KR"}) {
            // A new app for each language, so the second walk does not start with the first one's
            // sheet still open.
            testing::PhoneWalk app;
            testing::seedAnsweredConversation(app);
            app.setLocale(QString::fromLatin1(locale));
            // The tag becomes part of a file name, so spaces turn into underscores, and
            // apostrophes and colons are dropped: "leave: the new owner" in ko_KR gives
            // "phone_walk_more_leave_the_new_owner_ko". The language at the end keeps the two
            // pictures of a row apart.
            const QString shot = QStringLiteral("phone_walk_more_%1_%2")
                                     .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u'\'').remove(u':'),
                                          QString::fromLatin1(locale).left(2));
            const QString fault = app.walk(tab, steps, shown, nullptr, shot);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
};

KESTRUM_REGISTER_TEST(TestPhoneMoreSheets)
#include "tst_phone_more_sheets.moc"
