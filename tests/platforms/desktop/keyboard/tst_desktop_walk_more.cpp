// The rest of what the desktop layout opens: the chat's own menu and the
// answer's sources, the groups' member list, the agent form's pickers, the
// drive's search, filters and the menus of the trash and tags, the share
// dialog's role menu, the canvas's download menu, the guide's tutorials and
// the steps of deleting the account; each opened by the control a person
// presses, and after each press the keyboard's item is a named node on
// screen (desktop_walk.h).

#include "accessibility/answered_chat.h"
#include "desktop_walk.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"

using namespace kestrum;

// Walks a table of menus, pickers and dialogs, one row to each place the walk should end. The data
// slot builds a destination and a list of steps through two small helpers, one for plain
// destinations and one for settings pages. For every row the test slot starts a fresh signed-in
// app, seeds an answered conversation, takes the steps and fails on any fault the walk reports.
// Only then does it take a screenshot in English and, after switching the running app's language,
// another in Korean.
class TestDesktopWalkMore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // `destination` of the sidebar (none: the home), then `steps`.
    void everyStepLeavesTheKeyboardOnANamedControl_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        // Streams in the order of the two columns above. An empty destination string stays empty,
        // which is how the guide's row starts from the home.
        const auto row = [](const char *tag, const char *destination, const QStringList &steps) {
            QTest::newRow(tag) << QString::fromLatin1(destination) << steps;
        };
        // Puts the page's menu entry in front of the given steps, on its own copy of the list:
        // page 6 with statsModelFilter becomes settingMenuItem_6, then statsModelFilter.
        const auto settings = [](const char *tag, int page, QStringList steps) {
            steps.prepend(QStringLiteral("settingMenuItem_%1").arg(page));
            QTest::newRow(tag) << QStringLiteral("settings") << steps;
        };
        const QString conversation = QStringLiteral("conversationItem");
        row("chat's more menu", "chat", {conversation, QStringLiteral("chatMoreButton")});
        row("chat's delete", "chat", {conversation, QStringLiteral("chatMoreButton"), QStringLiteral("chatDeleteConversation")});
        row("answer's sources", "chat", {conversation, QStringLiteral("agentSources")});
        // The trailing * stands for the part of the name that differs from row to row, so the
        // table needs no group's identity. The same name is used twice: pressed once it chooses
        // the group, and with "double:" it opens the member list.
        const QString group = QStringLiteral("groupRowName_*");
        const QString members = QStringLiteral("double:groupRowName_*");
        settings("group chosen", 3, {group});
        settings("chosen groups' removal", 3, {group, QStringLiteral("groupsSelectionDelete")});
        settings("group's member list", 3, {members});
        settings("group's member list: edit", 3, {members, QStringLiteral("groupMembersEdit")});
        settings("group's member list: add", 3, {members, QStringLiteral("groupMembersAdd")});
        settings("group member's menu", 3, {members, QStringLiteral("groupMemberMore_*")});
        settings("group member's removal", 3, {members, QStringLiteral("groupMemberMore_*"), QStringLiteral("groupMemberMenuRemove")});
        // A member is pressed by name first, since the removal belongs to the selection; the row
        // above reaches a removal through one member's own menu instead.
        settings("group members chosen: removal", 3,
                 {members, QStringLiteral("groupMemberName_*"), QStringLiteral("groupMembersSelectionDelete")});
        // This row and the next share their first two steps and part at the workspace's action.
        // Choosing leave ends the walk there, while choosing delete goes on through
        // deleteAccountReviewNext to the final step.
        settings("delete account: a new owner", 7,
                 {QStringLiteral("myAccountDeleteAccount"), QStringLiteral("workspaceActionMenu_0"),
                  QStringLiteral("workspaceAction_0_leave")});
        settings("delete account: final", 7,
                 {QStringLiteral("myAccountDeleteAccount"), QStringLiteral("workspaceActionMenu_0"),
                  QStringLiteral("workspaceAction_0_delete"), QStringLiteral("deleteAccountReviewNext")});
        settings("member's removal", 1, {QStringLiteral("memberRowRoleButton_*"), QStringLiteral("memberRowRoleItem_2")});
        settings("usage model filter", 6, {QStringLiteral("statsModelFilter")});
        settings("usage member filter", 6, {QStringLiteral("statsMemberFilter")});
        row("agent form's picture", "agents", {QStringLiteral("agentNewButton"), QStringLiteral("agentAvatarBox")});
        row("agent form's PII type", "agents",
            {QStringLiteral("agentNewButton"), QStringLiteral("agentPiiAddItem"), QStringLiteral("agentPiiType0")});
        // The field is pressed before the letter is typed, so the order of the two steps matters.
        row("drive search", "drive", {QStringLiteral("desktopKnowledgeSearchField"), QStringLiteral("type:a")});
        // The control's object name doubles as the row's tag, so a failure names the filter
        // directly and its pictures are called, for example, walk_more_desktopSourceFilter_en.
        for (const char *filter : {"desktopSourceFilter", "desktopTypeFilter", "desktopTagsFilter", "desktopUpdatedFilter",
                                   "desktopStatusFilter"})
            row(filter, "drive", {QString::fromLatin1(filter)});
        // The trash has filters of its own, so its section is opened first; otherwise these rows
        // are built like the five above.
        for (const char *filter : {"trashTypeFilter", "trashTagsFilter", "trashPeriodFilter"})
            row(filter, "drive", {QStringLiteral("desktopSectionTrash"), QString::fromLatin1(filter)});
        row("trash restore", "drive",
            {QStringLiteral("desktopSectionTrash"), QStringLiteral("trashRowMenuButton"), QStringLiteral("trashMenuRestore")});
        row("trash delete forever", "drive",
            {QStringLiteral("desktopSectionTrash"), QStringLiteral("trashRowMenuButton"), QStringLiteral("trashMenuDelete")});
        row("empty trash", "drive", {QStringLiteral("desktopSectionTrash"), QStringLiteral("emptyTrashButton")});
        row("drive tag rename", "drive",
            {QStringLiteral("desktopSectionTags"), QStringLiteral("tagRowMenuButton"), QStringLiteral("tagMenuChangeName")});
        row("drive tag delete", "drive",
            {QStringLiteral("desktopSectionTags"), QStringLiteral("tagRowMenuButton"), QStringLiteral("tagMenuDelete")});
        // Opens the share dialog from a file's row menu. The row below adds one step to it, three
        // in all.
        const QStringList share{QStringLiteral("file:desktopKnowledgeFileRowMenuArea"),
                                QStringLiteral("desktopFileContextMenuEntry_share")};
        row("share's general access", "drive", share + QStringList{QStringLiteral("shareGeneralAccessButton")});
        row("canvas download menu", "canvas", {QStringLiteral("canvasListItemArea"), QStringLiteral("canvasDownloadButton")});
        // No destination: the control is pressed on the home.
        row("guide's tutorial", "", {QStringLiteral("taskViewMore")});
        row("conversation's canvases", "chat", {conversation, QStringLiteral("conversationCanvasDropdown")});
        // Choosing an entry by its name comes before the selection's action in this row and the
        // next, where the earlier trash rows go through the entry's menu.
        row("trash chosen: delete", "drive",
            {QStringLiteral("desktopSectionTrash"), QStringLiteral("trashRowName"), QStringLiteral("trashSelectionDelete")});
        row("trash chosen: restore", "drive",
            {QStringLiteral("desktopSectionTrash"), QStringLiteral("trashRowName"), QStringLiteral("trashSelectionRestore")});
    }
    void everyStepLeavesTheKeyboardOnANamedControl()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        testing::SignedInApp app;
        // Done before the walk, because the chat rows press a conversation and then look for parts
        // of its answer, such as agentSources. The rows for other destinations get the same seed
        // and simply do not use it.
        testing::seedAnsweredConversation(app);
        const QStringList faults = testing::walk::walk(app, destination, steps);
        // Faults are joined one to a line, so a single run shows them all. A failure returns from
        // the slot here, and no pictures are taken of a walk that went wrong.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        // As a person sees it, in both languages.
        QString shot = QStringLiteral("walk_more_") + QString::fromLatin1(QTest::currentDataTag());
        // Turns the tag into a file name: "group's member list: edit" becomes
        // walk_more_groups_member_list_edit. Two tags that differ only in an apostrophe or a colon
        // would end up with the same name, so keep them apart by their words.
        shot.replace(u' ', u'_').remove(u'\'').remove(u':');
        // The window has to settle before the grab, or the picture could catch an opening
        // animation halfway.
        QVERIFY(testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000));
        QVERIFY(!testing::grabScreenshot(app.window(), shot + QStringLiteral("_en")).isEmpty());
        // The language changes with the walk's last menu or dialog still open, so its texts have
        // to follow while it is showing. The second wait lets the new layout settle.
        app.setLocale(QStringLiteral("ko_KR"));
        QVERIFY(testing::waitUntilStill(app.window(), testing::walk::kLooping, 10000));
        // Checks only that a picture came back; nothing here compares it with an earlier one.
        QVERIFY(!testing::grabScreenshot(app.window(), shot + QStringLiteral("_ko")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWalkMore)
#include "tst_desktop_walk_more.moc"
