// The settings', the chat's, the canvas's and the agents' dialogs on the
// desktop by the keyboard alone once open: Tab goes round every stop
// inside the dialog, each named and on screen, Escape closes it, and its
// action pressed by Return does what it says (dialog_keys.h).

#include "accessibility/answered_chat.h"
#include "dialog_keys.h"
#include "harness/test_registry.h"

using namespace kestrum;

// Runs a table of dialogs through one shared keyboard routine. The data slot lists, row by row,
// how a dialog is opened, what is typed first, which control is its action and what should show
// afterwards. The test slot holds no checks of its own: it hands runDialogByKeys a function that
// seeds the app, and the current row's values are left for that routine to read. Adding a dialog
// therefore means adding a row here.
class TestDesktopDialogKeysWork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once, before the first row, so the accessibility side is already on when
    // the first app is built.
    void initTestCase() { testing::activateScreenReader(); }

    void tabRoundEscapeAndItsAction_data()
    {
        // The columns have to exist before any newRow. Every row below streams six values in the
        // same order: destination, steps, before, action, after and a flag.
        testing::walk::addDialogColumns();
        // Takes steps by value, so the prepend changes only its own copy. Page 3 with
        // groupsCreateButton becomes settingMenuItem_3, then groupsCreateButton, under the
        // destination "settings".
        const auto settings = [](const char *tag, int page, QStringList steps, QStringList before, const char *action,
                                 const char *after) {
            steps.prepend(QStringLiteral("settingMenuItem_%1").arg(page));
            QTest::newRow(tag) << QStringLiteral("settings") << steps << before << QString::fromLatin1(action)
                               << QString::fromLatin1(after) << true;
        };
        // The only row that fills both before and after: an address is typed and entered with
        // Return before addMembersSend, and sendInvitationsConfirm is expected next. The other
        // rows leave both empty.
        settings("add members", 1, {QStringLiteral("membersInviteButton")},
                 {QStringLiteral("type:new.person@example.com"), QStringLiteral("key:Return")}, "addMembersSend",
                 "sendInvitationsConfirm");
        settings("create group", 3, {QStringLiteral("groupsCreateButton")}, {}, "createGroupLink", "");
        settings("leave or delete the workspace", 0, {QStringLiteral("dangerZoneButton")}, {}, "deleteOrLeaveCancel", "");
        settings("delete account", 7, {QStringLiteral("myAccountDeleteAccount")}, {}, "deleteAccountReviewCancel", "");
        // Signing out starts from the sidebar's header and not from a settings page, so the row is
        // written out in full with an empty destination.
        QTest::newRow("sign out") << QString()
                                  << QStringList{QStringLiteral("sidebarWorkspaceHeader"), QStringLiteral("popupLogOut")}
                                  << QStringList() << QStringLiteral("dialogSecondary") << QString() << true;
        // The opening steps shared by the rename and delete rows: the hover over the conversation
        // comes before its more button is pressed.
        const QStringList conversationMenu{QStringLiteral("hover:conversationItem"), QStringLiteral("conversationMoreButton")};
        QTest::newRow("rename conversation") << QStringLiteral("chat") << (conversationMenu + QStringList{QStringLiteral("conversationRename")})
                                             << QStringList() << QStringLiteral("renameDialogCancel") << QString() << true;
        QTest::newRow("delete conversation") << QStringLiteral("chat") << (conversationMenu + QStringList{QStringLiteral("conversationDelete")})
                                             << QStringList() << QStringLiteral("deleteDialogConfirm") << QString() << true;
        const QStringList canvasMenu{QStringLiteral("canvasListItemArea"), QStringLiteral("canvasMoreButton")};
        // The action's name carries a "space:" prefix here, as in the agent detail and knowledge
        // picker rows; the remaining rows give the bare name.
        QTest::newRow("rename canvas") << QStringLiteral("canvas") << (canvasMenu + QStringList{QStringLiteral("canvasMenuRename")})
                                       << QStringList() << QStringLiteral("space:renameCanvasCancel") << QString() << true;
        QTest::newRow("delete canvas") << QStringLiteral("canvas") << (canvasMenu + QStringList{QStringLiteral("canvasMenuDelete")})
                                       << QStringList() << QStringLiteral("canvasDeleteCancel") << QString() << true;
        QTest::newRow("agent detail") << QStringLiteral("agents") << QStringList{QStringLiteral("agentCardTap")}
                                      << QStringList() << QStringLiteral("space:agentDetailClose") << QString() << true;
        QTest::newRow("knowledge picker") << QString()
                                          << QStringList{QStringLiteral("plusButton"), QStringLiteral("plusSelectFromDrive")}
                                          << QStringList() << QStringLiteral("space:knowledgeCancel") << QString() << true;
    }
    void tabRoundEscapeAndItsAction()
    {
        testing::walk::runDialogByKeys([](testing::SignedInApp &app) { testing::seedAnsweredConversation(app); });
    }
};

// The .moc include has to follow the class, because Q_OBJECT is used in a .cpp and no header
// brings in the generated code.
KESTRUM_REGISTER_TEST(TestDesktopDialogKeysWork)
#include "tst_desktop_dialog_keys_work.moc"
