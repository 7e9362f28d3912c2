// The phone's settings tab by the keyboard: every sheet, menu and dialog a
// person opens on its pages (the workspace's image, leaving and deleting
// it, inviting members and a member's role and removal, groups and tags and
// their options, the audit log's and the usage's filters), each opened by
// the control pressed; after every step the keyboard is on a named control
// on screen, and what opened holds it with every control named and in reach.

#include "harness/test_registry.h"
#include "walk_rows.h"

#include <QTest>

using namespace kestrum;
using testing::walkRow;

namespace {

// Puts the settings menu entry in front of the further steps, so a row names only what it presses
// on the page itself: onPage("general", {"dangerLeave"}) gives settingMenuItem_general, then
// dangerLeave. The page name is joined on unchecked, so it must match the ending of the menu
// item's name exactly, capitals included (aiConnectors, auditLog).
QStringList onPage(const char *page, const QStringList &more)
{
    return QStringList{QStringLiteral("settingMenuItem_") + QString::fromLatin1(page)} + more;
}

} // namespace

// Qt Test pairs a slot with its rows by name: workspaceAndMembers runs once for each row that
// workspaceAndMembers_data adds. Renaming one without the other leaves the walk with no data to
// fetch.
class TestPhoneSettingsSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void workspaceAndMembers_data()
    {
        // The columns must exist before the first row, and walkRow streams its values in their
        // order: tab, steps, shown.
        testing::walkColumns();
        // The awaited name ends in a star instead of naming one entry, such as the
        // workspaceImage_pick that the upload rows press.
        walkRow("workspace image", 2, onPage("general", {QStringLiteral("generalImageButton")}), "workspaceImage_*");
        // The walk stops once the question shows its Cancel button. Its confirming button is not
        // among the steps, so the row does not leave the workspace; the same holds for the
        // deletion below.
        walkRow("leave workspace", 2, onPage("general", {QStringLiteral("dangerLeave")}), "leaveWorkspaceCancel");
        walkRow("delete workspace", 2, onPage("general", {QStringLiteral("dangerDelete")}), "deleteWorkspaceCancel");
        walkRow("connector menu", 2, onPage("aiConnectors", {QStringLiteral("connectorSettings_*")}), "connectorMenu_*");
        walkRow("invite members", 2, onPage("members", {QStringLiteral("membersInviteButton")}), "addMembersField");
        walkRow("role menu", 2, onPage("members", {QStringLiteral("memberRowRolePicker")}), "memberRoleOption_Admin");
        // The bracket selects by the label's text, so this row depends on a member with exactly
        // one group and on the English wording.
        walkRow("member groups menu", 2, onPage("members", {QStringLiteral("memberRowGroups[text=1 Group]")}), "memberRowGroupMenuTitle");
        walkRow("member menu", 2, onPage("members", {QStringLiteral("memberRowMore")}), "memberRowRemove");
        // The second step presses an entry of the menu that the first one opened. dialogCard is
        // also what the group and tag deletions wait for, so the steps alone tell these questions
        // apart.
        walkRow("member removal question", 2,
                onPage("members", {QStringLiteral("memberRowMore"), QStringLiteral("memberRowRemove")}), "dialogCard");
    }
    // A new PhoneWalk is built for each row, so no row sees what another one changed. The QVERIFY2
    // in walkTheRow returns only from that helper; code added after this call would still run when
    // the walk has failed.
    void workspaceAndMembers() { testing::walkTheRow(); }
};

class TestPhoneGroupAndTagSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once per class, before its first row, so each of the three classes needs its own call.
    void initTestCase() { testing::activateScreenReader(); }

    void groupsAndTags_data()
    {
        testing::walkColumns();
        walkRow("new group", 2, onPage("groups", {QStringLiteral("groupsAddButton")}), "createGroupSheetContent");
        walkRow("group options", 2, onPage("groups", {QStringLiteral("groupItemOptions*")}), "groupOptionsSheetContent");
        walkRow("group members", 2, onPage("groups", {QStringLiteral("groupItemOptions*"), QStringLiteral("groupOptionMember")}),
                "manageMembersSheetContent");
        walkRow("edit group", 2, onPage("groups", {QStringLiteral("groupItemOptions*"), QStringLiteral("groupOptionEdit")}),
                "editGroupSheetContent");
        walkRow("delete group", 2, onPage("groups", {QStringLiteral("groupItemOptions*"), QStringLiteral("groupOptionDelete")}),
                "dialogCard");
        // Creating and editing a tag wait for the same sheet content; only the control pressed
        // differs.
        walkRow("new tag", 2, onPage("tags", {QStringLiteral("tagsAddButton")}), "updateTagSheetContent");
        walkRow("tag options", 2, onPage("tags", {QStringLiteral("tagRow_*")}), "tagOptionsSheetContent");
        walkRow("edit tag", 2, onPage("tags", {QStringLiteral("tagRow_*"), QStringLiteral("tagOptionEdit")}),
                "updateTagSheetContent");
        walkRow("delete tag", 2, onPage("tags", {QStringLiteral("tagRow_*"), QStringLiteral("tagOptionDelete")}), "dialogCard");
    }
    void groupsAndTags() { testing::walkTheRow(); }
};

class TestPhoneLogAndUsageSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void logsAndUsage_data()
    {
        testing::walkColumns();
        // The audit log has a menu of its own, so its rows need one more step than the usage rows:
        // the page, the entry in it, then the control.
        walkRow("audit log dates", 2, onPage("auditLog", {QStringLiteral("auditLogMenuItem_activityLogs"), QStringLiteral("auditLogDateButton")}), "auditLogDatePreviousMonth");
        walkRow("audit log resource", 2, onPage("auditLog", {QStringLiteral("auditLogMenuItem_overview"), QStringLiteral("auditLogResourceCard")}),
                "auditLogResourceSheetClose");
        walkRow("audit log filter", 2, onPage("auditLog", {QStringLiteral("auditLogMenuItem_activityLogs"), QStringLiteral("auditLogFilterButton")}), "auditLogFilterOption_all");
        walkRow("usage period", 2, onPage("statsUsage", {QStringLiteral("statsUsagePeriodChip")}), "periodSheetClose");
        // The model and member filters both wait for multiSelectClose, so this name alone does not
        // show which of them opened.
        walkRow("usage models", 2, onPage("statsUsage", {QStringLiteral("statsUsageModelChip")}), "multiSelectClose");
        walkRow("usage members", 2, onPage("statsUsage", {QStringLiteral("statsUsageMemberChip")}), "multiSelectClose");
    }
    void logsAndUsage() { testing::walkTheRow(); }
};

KESTRUM_REGISTER_TEST(TestPhoneSettingsSheets)
KESTRUM_REGISTER_TEST(TestPhoneGroupAndTagSheets)
KESTRUM_REGISTER_TEST(TestPhoneLogAndUsageSheets)
#include "tst_phone_settings_sheets.moc"
