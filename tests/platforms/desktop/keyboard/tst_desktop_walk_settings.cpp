// The settings' dialogs and menus and the workspace card's, on the desktop,
// each opened by the control a person presses; after each press the
// keyboard's item is a named node on screen (desktop_walk.h).

#include "desktop_walk.h"
#include "harness/test_registry.h"

using namespace kestrum;

// Drives a table of key and click walks through one data-driven test: each row names a sidebar
// destination and the controls to press in turn. The test builds a signed-in app for the row,
// hands both columns to testing::walk::walk and passes only when the list of faults it returns is
// empty. Rows share no app, so one row's presses do not carry over to the next.
class TestDesktopWalkSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first row, so it has run before any row's app is built.
    void initTestCase() { testing::activateScreenReader(); }

    // `destination` of the sidebar (none: the home), then `steps`.
    void everyStepLeavesTheKeyboardOnANamedControl_data()
    {
        // QFETCH finds a column by its name and type, so both must match what the test fetches,
        // and each row must fill them in this order.
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        // `steps` is taken by value so the page's menu item can be put in front of it: "rename
        // workspace" with page 0 walks settingMenuItem_0, then generalNameChange.
        const auto settings = [](const char *tag, int page, QStringList steps) {
            steps.prepend(QStringLiteral("settingMenuItem_%1").arg(page));
            QTest::newRow(tag) << QStringLiteral("settings") << steps;
        };
        const QString card = QStringLiteral("sidebarWorkspaceHeader");
        QTest::newRow("workspace card") << QString() << QStringList{card};
        QTest::newRow("workspace card's settings") << QString() << QStringList{card, QStringLiteral("popupSettingsButton")};
        QTest::newRow("workspace card's invite") << QString() << QStringList{card, QStringLiteral("popupInviteButton")};
        QTest::newRow("workspace card's create") << QString() << QStringList{card, QStringLiteral("popupCreateWorkspace")};
        QTest::newRow("sign out") << QString() << QStringList{card, QStringLiteral("popupLogOut")};
        settings("danger zone", 0, {QStringLiteral("dangerZoneButton")});
        settings("danger zone's action menu", 0, {QStringLiteral("dangerZoneButton"), QStringLiteral("dangerActionMenu")});
        settings("delete workspace", 0, {QStringLiteral("dangerZoneButton"), QStringLiteral("deleteOrLeaveNext")});
        // Ends on the same Next button as the row before, but picks "leave" in the action menu
        // first, which is what leads to the new owner instead of the deletion.
        settings("leave: new owner", 0,
                 {QStringLiteral("dangerZoneButton"), QStringLiteral("dangerActionMenu"),
                  QStringLiteral("dangerActionMenu_leave"), QStringLiteral("deleteOrLeaveNext")});
        settings("rename workspace", 0, {QStringLiteral("generalNameChange")});
        settings("add members", 1, {QStringLiteral("membersInviteButton")});
        // The last two steps name no control: the text and Return go to whatever holds the
        // keyboard once the invite button was pressed.
        settings("add members: an address added", 1,
                 {QStringLiteral("membersInviteButton"), QStringLiteral("type:new.person@example.com"),
                  QStringLiteral("key:Return")});
        settings("member's role", 1, {QStringLiteral("memberRowRoleButton_*")});
        // Names one member by id, unlike the row above with its `*`, so it depends on that id
        // being in the seeded data.
        settings("member's groups", 1, {QStringLiteral("memberRowGroups_usr_01HX3KA7QF")});
        settings("connector's settings", 2, {QStringLiteral("connectorSettings_*")});
        settings("create group", 3, {QStringLiteral("groupsCreateButton")});
        settings("group's options", 3, {QStringLiteral("groupRowOptions_*")});
        settings("edit group", 3, {QStringLiteral("groupRowOptions_*"), QStringLiteral("groupOptionsEdit")});
        settings("group's members", 3, {QStringLiteral("groupRowOptions_*"), QStringLiteral("groupOptionsMembers")});
        settings("remove group", 3, {QStringLiteral("groupRowOptions_*"), QStringLiteral("groupOptionsRemove")});
        settings("audit log dates", 5, {QStringLiteral("auditLogDateButton")});
        settings("audit log custom range", 5, {QStringLiteral("auditLogDateButton"), QStringLiteral("dateCustomRange")});
        settings("audit log filter", 5, {QStringLiteral("auditLogFilterButton")});
        settings("usage period", 6, {QStringLiteral("statsPeriodPicker")});
        settings("usage type filter", 6, {QStringLiteral("statsTypeFilter")});
        settings("account language", 7, {QStringLiteral("myAccountLanguage")});
        settings("delete account", 7, {QStringLiteral("myAccountDeleteAccount")});
        settings("delete account: a workspace's action", 7, {QStringLiteral("myAccountDeleteAccount"), QStringLiteral("workspaceActionMenu_0")});
    }
    void everyStepLeavesTheKeyboardOnANamedControl()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        testing::SignedInApp app;
        const QStringList faults = testing::walk::walk(app, destination, steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after it, or its
// meta-object is missing at link time.
KESTRUM_REGISTER_TEST(TestDesktopWalkSettings)
#include "tst_desktop_walk_settings.moc"
