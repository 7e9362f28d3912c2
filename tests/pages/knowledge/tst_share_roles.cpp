// The roles of sharing: how a role the service names is read, what each
// role lets a person do with an item shared with them, and the role the
// whole workspace holds by an item's general access.

#include "harness/test_registry.h"
#include "pages/knowledge/share_roles.h"

#include <QTest>

// Runs three share_roles functions against tables of inputs and expected results. Qt Test calls
// the slot ending in _data first, then the slot of the same name once per row, where QFETCH reads
// each column by name; name and type must match what addColumn declared. Rows share no state, so
// they can be added or reordered freely. The metatype declaration lets a column hold the enum, and
// it stands at global scope with the qualified name because the macro specializes a Qt template.
Q_DECLARE_METATYPE(kestrum::SharePermissionType)

using namespace kestrum;

class TestShareRoles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roleOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SharePermissionType>("role");
        QTest::newRow("viewer") << "viewer" << SharePermissionType::viewer;
        QTest::newRow("Viewer") << "Viewer" << SharePermissionType::viewer;
        QTest::newRow("VIEWER") << "VIEWER" << SharePermissionType::viewer;
        QTest::newRow("editor") << "editor" << SharePermissionType::editor;
        QTest::newRow("Editor") << "Editor" << SharePermissionType::editor;
        QTest::newRow("owner") << "owner" << SharePermissionType::owner;
        // Surrounding spaces are ignored along with case, so " OWNER " still reads as owner rather
        // than falling back to viewer.
        QTest::newRow("OWNER padded") << " OWNER " << SharePermissionType::owner;
        // A word that names no role is the least access, never more.
        QTest::newRow("admin") << "admin" << SharePermissionType::viewer;
        QTest::newRow("commenter") << "commenter" << SharePermissionType::viewer;
        QTest::newRow("empty") << "" << SharePermissionType::viewer;
    }
    void roleOf()
    {
        QFETCH(QString, text);
        QFETCH(SharePermissionType, role);
        QCOMPARE(share_roles::roleOf(text), role);
    }

    void abilities_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("canDelete");
        // One column stands for three flags, canRename, canMove and canTag, which are expected to
        // agree in each row.
        QTest::addColumn<bool>("edits"); // rename, move, tag
        QTest::addColumn<bool>("shares");
        // Follows canDelete in each row and not the role: a viewer with true may remove, an editor
        // with false may not.
        QTest::addColumn<bool>("removes");
        QTest::newRow("viewer") << "viewer" << false << false << false << false;
        QTest::newRow("viewer who may remove") << "viewer" << true << false << false << true;
        QTest::newRow("Viewer") << "Viewer" << true << false << false << true;
        QTest::newRow("editor") << "editor" << false << true << true << false;
        QTest::newRow("EDITOR") << "EDITOR" << true << true << true << true;
        QTest::newRow("owner") << "owner" << true << true << true << true;
        // "manager" names no role and gets a viewer's abilities, so edits and shares are false,
        // yet canDelete still grants the removal.
        QTest::newRow("unknown") << "manager" << true << false << false << true;
        QTest::newRow("empty") << "" << false << false << false << false;
    }
    void abilities()
    {
        QFETCH(QString, permission);
        QFETCH(bool, canDelete);
        QFETCH(bool, edits);
        QFETCH(bool, shares);
        QFETCH(bool, removes);
        const SharedItemAbilities got = share_roles::abilitiesOf(permission, canDelete);
        QCOMPARE(got.canRename, edits);
        QCOMPARE(got.canMove, edits);
        QCOMPARE(got.canTag, edits);
        QCOMPARE(got.canShare, shares);
        // Has no column because downloading is expected for each row, even with an empty
        // permission.
        QVERIFY(got.canDownload);
        QCOMPARE(got.canRemoveFromList, removes);
    }

    void workspaceRole_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("permission");
        QTest::addColumn<SharePermissionType>("role");
        // The permission text goes unused here, since the grant stays empty.
        QTest::newRow("no grant") << false << "" << SharePermissionType::viewer;
        QTest::newRow("viewer") << true << "viewer" << SharePermissionType::viewer;
        // Read in any letter case: a "Viewer" grant never widens to editor.
        QTest::newRow("Viewer") << true << "Viewer" << SharePermissionType::viewer;
        QTest::newRow("editor") << true << "editor" << SharePermissionType::editor;
        QTest::newRow("Editor") << true << "Editor" << SharePermissionType::editor;
        // The workspace role stops at editor: roleOf reads "owner" as owner, but a general grant
        // of it yields editor.
        QTest::newRow("owner") << true << "owner" << SharePermissionType::editor;
        QTest::newRow("unknown") << true << "guest" << SharePermissionType::viewer;
    }
    void workspaceRole()
    {
        QFETCH(bool, granted);
        QFETCH(QString, permission);
        QFETCH(SharePermissionType, role);
        std::optional<models::OrganizationPermission> grant;
        if (granted) {
            // The optional needs a value before the arrow below may write through it; without a
            // grant it stays nullopt.
            grant.emplace();
            grant->permissionType = permission;
        }
        QCOMPARE(share_roles::workspaceRoleOf(grant), role);
    }
};

KESTRUM_REGISTER_TEST(TestShareRoles)
#include "tst_share_roles.moc"
