// The rules the drive screens share: delete modes and their texts in both
// languages, what a person may do with an item or a selection, who may build
// a document for the AI, the drag payload and the Shift-click range.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/knowledge/delete_mode.h"
#include "pages/knowledge/drive_permissions.h"
#include "pages/knowledge/knowledge_drag_data.h"
#include "pages/knowledge/rag_eligibility.h"
#include "platforms/desktop/pages/knowledge/desktop_file_row.h"

#include <QTest>

using namespace kestrum;

namespace {

// Checks the drive's rule functions on hand-built items, with no server and no window. One fixed
// viewer, a user with one group and one workspace, is compared with items whose permission entries
// are written as short "role:kind:id" strings. Most tests come as a table and a body: the table
// names the inputs and the expected outcome, and the body builds the item, sets the fields item()
// leaves alone and compares. Enum values travel through the tables as int and are cast on both
// sides.
const QString kMe = QStringLiteral("usr-me");
// The default owner of item(), so a test that wants the viewer to own something must say so, by an
// entry or by passing kMe.
const QString kOther = QStringLiteral("usr-other");
const QString kTeam = QStringLiteral("grp-team");
// Matched against entries of kind "organization"; the rows use org-2 for a workspace the viewer is
// not in.
const QString kWorkspace = QStringLiteral("org-1");

// The viewer that each rule is asked about: the user id, the list of group ids and the workspace
// id, given by position. An entry concerns this viewer when it names one of the three.
DriveViewer me()
{
    return {kMe, {kTeam}, kWorkspace};
}

// "owner:user:usr-me", "viewer:group:grp-team", ...
QList<models::list_knowledge::DocumentPermission> documentEntries(const QStringList &entries)
{
    // Each entry must hold two colons, because the three parts are read without a check. The
    // entries get the ids p0, p1 and so on, from the size of the list before each append.
    QList<models::list_knowledge::DocumentPermission> out;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(u':');
        out.append({QStringLiteral("p%1").arg(out.size()), parts[0], parts[1], parts[2]});
    }
    return out;
}

// An item: "file" or "folder", its permission entries (none: no part at
// all), its owner and whether it is shared.
models::KnowledgeDataResponse item(const QString &kind, const std::optional<QStringList> &entries,
                                   const QString &owner = kOther, bool shared = false)
{
    // The item id (kn-file, kn-folder) differs from the document id (doc-1) and the folder id
    // (fo-1), so a test can tell which of them a rule returned. Fields such as canDelete, fileSize
    // and status are left to the caller.
    models::KnowledgeDataResponse out;
    out.id = QStringLiteral("kn-") + kind;
    out.owner.id = owner;
    out.isKnowledgeShared = shared;
    if (kind == u"folder") {
        out.mimeType = QStringLiteral("folder");
        out.folderId = QStringLiteral("fo-1");
        // No entries and an empty list are different inputs: nullopt leaves the folder part out,
        // while an empty list gives a part that grants nothing. The delete rules answer
        // differently for the two.
        if (entries) {
            models::Folder folder;
            // Folders have their own entry type, so the parsed document entries are copied over
            // field by field.
            for (const auto &entry : documentEntries(*entries))
                folder.folderPermissions.append({entry.id, entry.permissionType, entry.entityType, entry.entityId});
            out.folder = folder;
        }
    } else {
        out.mimeType = QStringLiteral("application/pdf");
        out.documentId = QStringLiteral("doc-1");
        if (entries)
            out.document = models::Document{std::nullopt, documentEntries(*entries), std::nullopt};
    }
    return out;
}

} // namespace

// QtTest calls each _data function first and then runs the function of the same name once per row,
// so a new case usually needs only a new row. Column names and types must match the QFETCH lines
// of the body exactly.
class TestDriveRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row, also after a failed one, so the Korean rows of deleteTexts cannot
    // disturb tests that compare English texts, such as buildReason.
    void cleanup() { S::load(QStringLiteral("en")); }

    void deleteModes_data()
    {
        QTest::addColumn<QString>("kind");
        // A QVariant rather than a QStringList, so that a row can say "no permission part" with a
        // null value; the body turns that into nullopt.
        QTest::addColumn<QVariant>("entries"); // QStringList, or null: no part
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("mode");
        QTest::newRow("my file") << QStringLiteral("file") << QVariant(QStringList{"owner:user:usr-me"}) << false
                                 << int(DeleteMode::moveToTrash);
        // Compared with the row above, the shared flag turns the owner's mode from moveToTrash to
        // deleteShared.
        QTest::newRow("my shared file") << QStringLiteral("file") << QVariant(QStringList{"owner:user:usr-me", "viewer:user:usr-other"})
                                        << true << int(DeleteMode::deleteShared);
        QTest::newRow("a file shared with me") << QStringLiteral("file")
                                               << QVariant(QStringList{"owner:user:usr-other", "viewer:user:usr-me"})
                                               << true << int(DeleteMode::removeFromList);
        // Another member's owner entry makes nobody else an owner.
        QTest::newRow("another member's file, not shared")
            << QStringLiteral("file") << QVariant(QStringList{"owner:user:usr-other"}) << false << int(DeleteMode::disabled);
        // The viewer's own id is not in the entry; grp-team is among the viewer's groups, and that
        // is enough to own the folder.
        QTest::newRow("owner through my group") << QStringLiteral("folder") << QVariant(QStringList{"owner:group:grp-team"}) << false
                                                << int(DeleteMode::moveToTrash);
        // The entry grants org-2 while the viewer is in org-1, so it gives no ownership. The item
        // is shared, so it can still be taken off the list; unshared, it would be disabled like
        // the row of another member's file.
        QTest::newRow("another workspace's grant") << QStringLiteral("folder") << QVariant(QStringList{"owner:organization:org-2"})
                                                   << true << int(DeleteMode::removeFromList);
        QTest::newRow("a folder without its folder part") << QStringLiteral("folder") << QVariant() << false << int(DeleteMode::disabled);
        QTest::newRow("a shared file without its document part") << QStringLiteral("file") << QVariant() << true
                                                                 << int(DeleteMode::removeFromList);
    }

    void deleteModes()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, entries);
        QFETCH(bool, shared);
        QFETCH(int, mode);
        const auto parts = entries.isNull() ? std::nullopt : std::optional(entries.toStringList());
        // The owner field is kOther in every row, "my file" included, so ownership here comes from
        // the entries alone. The owner field has its own test in ownerFieldWithoutPermissionPart.
        QCOMPARE(int(delete_mode_helper::getDeleteMode(me(), item(kind, parts, kOther, shared))), mode);
    }

    void bulkDeleteModes_data()
    {
        QTest::addColumn<int>("trash");
        QTest::addColumn<int>("shared");
        QTest::addColumn<int>("remove");
        QTest::addColumn<int>("mode");
        // Items to trash and shared items are both real deletions, so together they take the
        // stronger deleteShared and not mixed.
        QTest::newRow("trash and shared") << 1 << 1 << 0 << int(DeleteMode::deleteShared);
        // One item to remove beside any deletion makes the selection mixed: 1 + 1 + 1 here, 0 + 2
        // + 1 in the next row.
        QTest::newRow("and one to remove") << 1 << 1 << 1 << int(DeleteMode::mixed);
        QTest::newRow("shared and one to remove") << 0 << 2 << 1 << int(DeleteMode::mixed);
        QTest::newRow("trash only") << 3 << 0 << 0 << int(DeleteMode::moveToTrash);
        QTest::newRow("shared only") << 0 << 2 << 0 << int(DeleteMode::deleteShared);
        QTest::newRow("remove only") << 0 << 0 << 2 << int(DeleteMode::removeFromList);
        // With all three counts at zero there is nothing to act on, which also covers a selection
        // made only of items that cannot be deleted.
        QTest::newRow("nothing") << 0 << 0 << 0 << int(DeleteMode::disabled);
    }

    void bulkDeleteModes()
    {
        QFETCH(int, trash);
        QFETCH(int, shared);
        QFETCH(int, remove);
        QFETCH(int, mode);
        // Only the counts are filled and the id lists stay empty, so the mode must be decided from
        // the counts alone.
        BulkDeleteCategories categories;
        categories.moveToTrashCount = trash;
        categories.deleteSharedCount = shared;
        categories.removeFromListCount = remove;
        QCOMPARE(int(delete_mode_helper::getBulkDeleteMode(categories)), mode);
    }

    void categorizes()
    {
        const QList<models::KnowledgeDataResponse> items{
            item(QStringLiteral("file"), QStringList{"owner:user:usr-me"}),
            item(QStringLiteral("folder"), QStringList{"owner:user:usr-me", "editor:group:grp-team"}, kMe, true),
            item(QStringLiteral("file"), QStringList{"owner:user:usr-other"}), // cannot be deleted
        };
        // The first item goes to the trash and the second, owned and shared, to deleteShared. The
        // third is disabled and appears in no count.
        const BulkDeleteCategories categories = delete_mode_helper::categorizeFiles(me(), items);
        QCOMPARE(categories.moveToTrashCount, 1);
        QCOMPARE(categories.deleteSharedCount, 1);
        QCOMPARE(categories.removeFromListCount, 0);
        // The first and third items carry the same doc-1, so a single entry here also shows that
        // the disabled one was not collected. Folders are collected by folder id, apart from the
        // documents.
        QCOMPARE(categories.documentIds, QStringList{"doc-1"});
        QCOMPARE(categories.folderIds, QStringList{"fo-1"});
    }

    void deleteTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("texts"); // title, message, confirm, success, menu
        QTest::newRow("trash one, en") << QStringLiteral("en") << int(DeleteMode::moveToTrash) << 1
                                       << QStringList{"Move to trash?", "1 item will be permanently deleted after 30 days.",
                                                      "Move to trash", "1 item moved to trash", "Delete"};
        QTest::newRow("trash three, ko")
            << QStringLiteral("ko") << int(DeleteMode::moveToTrash) << 3
            << QStringList{u"휴지통으로 이동?"_qs, u"3개 항목이 30일 후 영구 삭제됩니다."_qs, u"휴지통으로 이동"_qs,
                           u"3개 항목이 휴지통으로 이동되었습니다"_qs, u"삭제"_qs};
        // English has one form for exactly 1 and another for the rest, so 0 reads "0 items", as 4
        // or 5 would.
        QTest::newRow("trash none uses the other form, en")
            << QStringLiteral("en") << int(DeleteMode::moveToTrash) << 0
            << QStringList{"Move to trash?", "0 items will be permanently deleted after 30 days.", "Move to trash",
                           "0 items moved to trash", "Delete"};
        QTest::newRow("shared two, ko") << QStringLiteral("ko") << int(DeleteMode::deleteShared) << 2
                                        << QStringList{u"이 항목을 삭제하시겠습니까?"_qs, QString(), u"삭제"_qs,
                                                       u"2개 항목이 삭제되었습니다"_qs, u"삭제"_qs};
        // The success text names no number, so the count of 4 must not show up in it.
        QTest::newRow("remove, en") << QStringLiteral("en") << int(DeleteMode::removeFromList) << 4
                                    << QStringList{"Remove from your list?", QString(), "Remove", "Removed from your list",
                                                   "Remove from list"};
        // A disabled mode has no dialog to fill, but its menu entry still needs a label, and it
        // shares the one of removeFromList.
        QTest::newRow("disabled, ko") << QStringLiteral("ko") << int(DeleteMode::disabled) << 1
                                      << QStringList{"", "", "", "", u"목록에서 제거"_qs};
        QTest::newRow("mixed one, ko") << QStringLiteral("ko") << int(DeleteMode::mixed) << 1
                                       << QStringList{u"선택한 항목을 진행하시겠습니까?"_qs, "", u"진행"_qs,
                                                      u"1개 항목이 제거되었습니다"_qs, u"목록에서 제거"_qs};
        QTest::newRow("mixed five, en") << QStringLiteral("en") << int(DeleteMode::mixed) << 5
                                        << QStringList{"Proceed with selected items?", "", "Proceed",
                                                       "5 items have been removed", "Remove from list"};
    }

    void deleteTexts()
    {
        QFETCH(QString, language);
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(QStringList, texts);
        S::load(language);
        const DeleteConfig config = DeleteConfig::forMode(DeleteMode(mode), count);
        QCOMPARE(config.title, texts[0]);
        // A null message, written as QString() in the table, means the row leaves the message
        // unchecked.
        if (!texts[1].isNull())
            QCOMPARE(config.message, texts[1]);
        QCOMPARE(config.confirmLabel, texts[2]);
        QCOMPARE(config.successMessage, texts[3]);
        QCOMPARE(config.menuLabel, texts[4]);
    }

    void permissions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("itemCanDelete");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("canMove");
        QTest::addColumn<bool>("canCreateSubfolder");
        QTest::addColumn<bool>("canDelete");
        // The entry list is empty, so the role comes from the owner field. Ownership also gives
        // the right to delete although the item's own flag is false; a subfolder stays impossible
        // because the item is a file.
        QTest::newRow("owner by the owner field, no entry") << QStringLiteral("file") << QStringList{} << kMe << false
                                                            << int(DriveRole::owner) << true << false << true;
        // An editor may move the folder and create in it, but may delete it only if the item's
        // flag allows it. The flag is false here and true in the next row, and canDelete follows
        // it.
        QTest::newRow("editor entry") << QStringLiteral("folder") << QStringList{"owner:user:usr-other", "editor:user:usr-me"} << kOther
                                      << false << int(DriveRole::editor) << true << true << false;
        QTest::newRow("editor through the group") << QStringLiteral("folder") << QStringList{"editor:group:grp-team"} << kOther << true
                                                  << int(DriveRole::editor) << true << true << true;
        // Two entries reach the viewer, one by user and one by workspace, and the result is the
        // weaker role. Granting a whole workspace view access thus holds back a member who was
        // made editor.
        QTest::newRow("a viewer entry outweighs an editor entry")
            << QStringLiteral("file") << QStringList{"editor:user:usr-me", "viewer:organization:org-1"} << kOther << false
            << int(DriveRole::viewer) << false << false << false;
        // Another member's owner entry is theirs, not the viewer's.
        QTest::newRow("another member's owner entry") << QStringLiteral("file") << QStringList{"owner:user:usr-other", "viewer:user:usr-me"}
                                                      << kOther << false << int(DriveRole::viewer) << false << false << false;
        // Nobody in this entry is the viewer: grp-else is not among the viewer's groups. An item
        // without a matching entry falls to the viewer role.
        QTest::newRow("another group's editor entry") << QStringLiteral("folder") << QStringList{"editor:group:grp-else"} << kOther
                                                      << false << int(DriveRole::viewer) << false << false << false;
        QTest::newRow("owner through the workspace") << QStringLiteral("folder") << QStringList{"owner:organization:org-1"} << kOther
                                                     << false << int(DriveRole::owner) << true << true << true;
        // The item's flag is honoured even for a plain viewer, so canDelete does not imply any of
        // the other rights.
        QTest::newRow("no entries") << QStringLiteral("file") << QStringList{} << kOther << true << int(DriveRole::viewer) << false
                                    << false << true;
    }

    void permissions()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, entries);
        QFETCH(QString, owner);
        QFETCH(bool, itemCanDelete);
        QFETCH(int, role);
        QFETCH(bool, canMove);
        QFETCH(bool, canCreateSubfolder);
        QFETCH(bool, canDelete);
        models::KnowledgeDataResponse subject = item(kind, entries, owner);
        // Set after item(), which does not touch the flag; the rule reads it beside the role.
        subject.canDelete = itemCanDelete;
        const DrivePermissionSet set = drive_permissions::forItem(me(), subject);
        QCOMPARE(int(set.role), role);
        QCOMPARE(set.canMove, canMove);
        // For a single item sharing, tagging and renaming stand or fall with moving, so one column
        // serves all four. If one of these rights gets its own rule, the table needs a column for
        // it.
        QCOMPARE(set.canShare, canMove);
        QCOMPARE(set.canTag, canMove);
        QCOMPARE(set.canRename, canMove);
        QCOMPARE(set.canCreateSubfolder, canCreateSubfolder);
        QCOMPARE(set.canDelete, canDelete);
        QCOMPARE(set.isOwner, role == int(DriveRole::owner));
    }

    // An item owned by the viewer by its owner field whose own list lacks an
    // owner entry: owner for permissions, yet its delete mode is decided by
    // the list.
    void ownerFieldAndDeleteMode()
    {
        const models::KnowledgeDataResponse subject = item(QStringLiteral("file"), QStringList{}, kMe);
        QCOMPARE(drive_permissions::forItem(me(), subject).role, DriveRole::owner);
        // The permission part is present but empty, so the delete rule does not fall back to the
        // owner field. With the part missing, the same owner gets moveToTrash in the next test.
        QCOMPARE(delete_mode_helper::getDeleteMode(me(), subject), DeleteMode::disabled);
    }

    // An answer without the item's permission part: the owner field tells
    // whether it is the viewer's own, and another member's item stays out
    // of reach.
    void ownerFieldWithoutPermissionPart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("mode");
        QTest::newRow("my file") << QStringLiteral("file") << kMe << false << int(DeleteMode::moveToTrash);
        QTest::newRow("my shared folder") << QStringLiteral("folder") << kMe << true << int(DeleteMode::deleteShared);
        QTest::newRow("another member's file") << QStringLiteral("file") << kOther << false << int(DeleteMode::disabled);
        // The viewer's id is cleared as well, so the two empty ids are equal. They must not count
        // as ownership, or an item without an owner would look like one's own.
        QTest::newRow("no one signed in") << QStringLiteral("file") << QString() << false << int(DeleteMode::disabled);
    }
    void ownerFieldWithoutPermissionPart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, owner);
        QFETCH(bool, shared);
        QFETCH(int, mode);
        DriveViewer viewer = me();
        // An empty owner in the table stands for a session without a user, so the viewer's id is
        // emptied to match; the group and workspace stay.
        if (owner.isEmpty())
            viewer.userId.clear();
        // nullopt leaves out the permission part altogether, which is what makes the rule turn to
        // the owner field.
        QCOMPARE(int(delete_mode_helper::getDeleteMode(viewer, item(kind, std::nullopt, owner, shared))), mode);
    }

    void aggregate()
    {
        const auto owner = drive_permissions::forItem(me(), item(QStringLiteral("folder"), QStringList{"owner:user:usr-me"}));
        const auto viewer = drive_permissions::forItem(me(), item(QStringLiteral("file"), QStringList{"viewer:user:usr-me"}));
        // An empty selection gives the viewer role and no right to move or share, yet canDelete is
        // true. Callers must therefore not take canDelete as a sign that something is selected.
        const DrivePermissionSet none = drive_permissions::aggregate({});
        QCOMPARE(none.role, DriveRole::viewer);
        QVERIFY(none.canDelete && !none.canMove && !none.canShare);
        // An owned folder beside a file the viewer can only see: the role and the right to move
        // fall to the weaker item.
        const DrivePermissionSet mixed = drive_permissions::aggregate({owner, viewer});
        QCOMPARE(mixed.role, DriveRole::viewer);
        QVERIFY(!mixed.canMove);
        // isOwner stays true although the role is viewer. For a single item the two agree, but for
        // a selection they must be read separately.
        QVERIFY(mixed.isOwner);
        // Owning both items keeps the role and the right to move, but sharing is lost through the
        // count, not through a missing right.
        const DrivePermissionSet twoOwned = drive_permissions::aggregate({owner, owner});
        QCOMPARE(twoOwned.role, DriveRole::owner);
        QVERIFY(twoOwned.canMove && !twoOwned.canShare); // share needs exactly one
        QVERIFY(drive_permissions::aggregate({owner}).canShare);
    }

    void eligibility_data()
    {
        // A null size must stay apart from 0, so the column is a QVariant and the body turns null
        // into nullopt.
        QTest::addColumn<QVariant>("size"); // null: unknown
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("processable");
        QTest::addColumn<QString>("sourceType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("allowInQueue");
        QTest::addColumn<bool>("eligible");
        // An unknown size does not block building; the limit applies only to a size that is known.
        QTest::newRow("temporary, unknown size") << QVariant() << true << true << QStringLiteral("upload") << QStringLiteral("temporary") << false << true;
        QTest::newRow("empty file") << QVariant(0) << true << true << QStringLiteral("upload") << QStringLiteral("temporary") << false << true;
        QTest::newRow("not the owner") << QVariant(10) << false << true << QStringLiteral("upload") << QStringLiteral("failed") << false << false;
        QTest::newRow("type not processable") << QVariant(10) << true << false << QStringLiteral("upload") << QStringLiteral("failed") << false << false;
        QTest::newRow("processing") << QVariant(10) << true << true << QStringLiteral("upload") << QStringLiteral("processing") << false << false;
        QTest::newRow("already built") << QVariant(10) << true << true << QStringLiteral("upload") << QStringLiteral("active") << false << false;
        QTest::newRow("queued") << QVariant(10) << true << true << QStringLiteral("upload") << QStringLiteral("in_queue") << false << false;
        // The same input as the row above except for allowInQueue, which lifts the block for
        // queued files.
        QTest::newRow("queued, allowed") << QVariant(10) << true << true << QStringLiteral("upload") << QStringLiteral("in_queue") << true << true;
        QTest::newRow("failed, retried") << QVariant(10) << true << true << QStringLiteral("upload") << QStringLiteral("failed") << false << true;
        // The limit is inclusive: 50 × 1024 × 1024 = 52428800 bytes still pass, and 52428801 in
        // the next row do not.
        QTest::newRow("exactly 50 MiB") << QVariant(52428800) << true << true << QStringLiteral("upload") << QStringLiteral("failed") << false << true;
        QTest::newRow("one byte more") << QVariant(52428801) << true << true << QStringLiteral("upload") << QStringLiteral("failed") << false << false;
        // The source type is compared without regard to case, as "Canvas" here and "CANVAS" in
        // buildReason show. It wins over a status that would pass and over allowInQueue.
        QTest::newRow("a canvas never") << QVariant(10) << true << true << QStringLiteral("Canvas") << QStringLiteral("temporary") << true << false;
    }

    void eligibility()
    {
        QFETCH(QVariant, size);
        QFETCH(bool, owner);
        QFETCH(bool, processable);
        QFETCH(QString, sourceType);
        QFETCH(QString, status);
        QFETCH(bool, allowInQueue);
        QFETCH(bool, eligible);
        // QVariant(0) holds an int and is not null, so an empty file arrives as 0 bytes and not as
        // an unknown size.
        const std::optional<qint64> bytes = size.isNull() ? std::nullopt : std::optional<qint64>(size.toLongLong());
        QCOMPARE(rag_eligibility::canBuildDocument(bytes, owner, processable, sourceType,
                                                   document_status::fromByString(status), allowInQueue),
                 eligible);
    }

    // The text on a disabled "Build AI Knowledge" entry: the first rule
    // that holds, and a folder editor may build the folder.
    void buildReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("owner");
        // The rows write qint64(...) because QtTest checks the type of each value against its
        // column; a bare 10 would be an int and stop the test.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("sourceType");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("ragFlag");
        QTest::addColumn<bool>("canBuild");
        QTest::addColumn<QString>("reason");
        const QString noAccess = QStringLiteral("You don't have permission to access this item");
        const QString unsuitable = QStringLiteral("This file type is not suitable for Build AI Knowledge.");
        const QString tooBig = QStringLiteral("The maximum file size for AI Knowledge building is 50 MB.");
        const QString built = QStringLiteral("You have already built this to AI Knowledge.");
        const QString busy = QStringLiteral("This file is still being processed.");
        // A failed file of this size could be built by its owner, so only the missing ownership
        // can explain the text. It is checked before size, type and status.
        QTest::newRow("not the owner, whatever the status") << "file" << false << qint64(10) << "upload" << "failed" << true << false << noAccess;
        // Two rules hold at once, one byte over the limit and already built, and the size is
        // named. At exactly the limit, in the next row, the built text appears instead.
        QTest::newRow("too big beats built") << "file" << true << qint64(52428801) << "upload" << "active" << true << false << tooBig;
        QTest::newRow("exactly 50 MiB, built") << "file" << true << qint64(52428800) << "upload" << "active" << true << false << built;
        QTest::newRow("processing") << "file" << true << qint64(10) << "upload" << "processing" << true << false << busy;
        QTest::newRow("queued") << "file" << true << qint64(10) << "upload" << "in_queue" << true << false << busy;
        // An active canvas is also "already built", but the unsuitable type is reported first.
        QTest::newRow("active canvas") << "file" << true << qint64(10) << "CANVAS" << "active" << true << false << unsuitable;
        QTest::newRow("no AI flag") << "file" << true << qint64(10) << "upload" << "failed" << false << false << unsuitable;
        // The reason is filled in even when building is allowed, with the unsuitable text as the
        // last resort. Screens must ask canBuildKnowledge first and show the reason only when it
        // says no.
        QTest::newRow("failed file may build") << "file" << true << qint64(10) << "upload" << "failed" << true << true << unsuitable;
        // A folder has no size, source type, status or AI flag to meet; access to it is the whole
        // rule.
        QTest::newRow("owned folder may build") << "folder" << true << qint64(0) << "" << "" << false << true << unsuitable;
        QTest::newRow("someone else's folder") << "folder" << false << qint64(0) << "" << "" << false << false << noAccess;
    }

    void buildReason()
    {
        QFETCH(QString, kind);
        QFETCH(bool, owner);
        QFETCH(qint64, size);
        QFETCH(QString, sourceType);
        QFETCH(QString, status);
        QFETCH(bool, ragFlag);
        QFETCH(bool, canBuild);
        QFETCH(QString, reason);
        // The empty braces give nullopt, so the item has no permission part and access rests on
        // the owner argument alone.
        models::KnowledgeDataResponse entry = item(kind, {}, kOther);
        entry.fileSize = size;
        entry.sourceType = sourceType;
        entry.status = status;
        entry.ragFlag = ragFlag;
        QCOMPARE(rag_eligibility::canBuildKnowledge(entry, owner), canBuild);
        QCOMPARE(rag_eligibility::buildKnowledgeReason(entry, owner), reason);
    }

    void folderEditorMayBuild()
    {
        // The owner argument is false in both calls, so the entry decides: an editor entry allows
        // the build and a viewer entry does not.
        models::KnowledgeDataResponse folder = item(QStringLiteral("folder"), QStringList{QStringLiteral("editor:user:usr-me")}, kOther);
        QVERIFY(rag_eligibility::canBuildKnowledge(folder, false));
        folder = item(QStringLiteral("folder"), QStringList{QStringLiteral("viewer:user:usr-me")}, kOther);
        QVERIFY(!rag_eligibility::canBuildKnowledge(folder, false));
    }

    // How a row draws its owner and size.
    void rowLook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ownerId");
        QTest::addColumn<QString>("ownerName");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("size");
        // The viewer's own row gets "(you)" after the name, and the initial is upper-cased from
        // "minji". The size is 1536 / 1024 = 1.5 KB.
        QTest::newRow("my file") << "file" << kMe << "minji" << "minji (you)" << "M" << "1.5 KB";
        // Without a name the row shows no owner text, but the avatar still needs a letter and
        // falls back to U.
        QTest::newRow("nameless owner") << "file" << kOther << "" << "" << "U" << "1.5 KB";
        // The body sets a file size of 1536 on folders too, so the dash shows that the size is
        // ignored for them and not merely missing.
        QTest::newRow("a folder has no size") << "folder" << kOther << "Sora" << "Sora" << "S" << "—";
    }

    void rowLook()
    {
        QFETCH(QString, kind);
        QFETCH(QString, ownerId);
        QFETCH(QString, ownerName);
        QFETCH(QString, shownName);
        QFETCH(QString, initial);
        QFETCH(QString, size);
        models::KnowledgeDataResponse entry = item(kind, {}, ownerId);
        entry.owner.name = ownerName;
        entry.fileSize = 1536;
        entry.reviewStatus = QStringLiteral("needs_review");
        const DesktopFileRowLook look = DesktopFileRowLook::of(entry, kMe, QDateTime::currentDateTime());
        QCOMPARE(look.ownerName, shownName);
        QCOMPARE(look.ownerInitial, initial);
        QCOMPARE(look.sizeText, size);
        // Every row is marked needs_review, but only files may show it; a folder ignores the mark.
        QCOMPARE(look.needsReview, kind == u"file");
    }

    // The hover card of the status badge: its kind and what its box says.
    void statusCard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("ragFlag");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("body");
        QTest::newRow("a folder never") << "folder" << "failed" << false << "x" << "x" << "" << "";
        // The AI flag is off, which alone would mean unsupported, but a failed status is tested
        // first. The memo loses its outer spaces: " broken " becomes "broken".
        QTest::newRow("failed beats unsupported") << "file" << "failed" << false << " broken " << "" << "failed" << "broken";
        // A failed file always explains itself, so an empty memo is replaced by a fixed text. The
        // unsupported card leaves its body empty instead.
        QTest::newRow("failed, empty memo") << "file" << "failed" << true << "" << "" << "failed"
                                            << "Document processing failed or no text extracted";
        QTest::newRow("unsupported, memo") << "file" << "active" << false << " too long " << "" << "unsupported" << "too long";
        QTest::newRow("unsupported, blank memo") << "file" << "active" << false << "   " << "" << "unsupported" << "";
        // The description is trimmed but its Markdown marks stay, so whatever draws the card must
        // handle them.
        QTest::newRow("ready, described") << "file" << "active" << true << "" << " **Sums** " << "aiReady" << "**Sums**";
        // A description of spaces only counts as none, and a ready file with nothing to say gets
        // no card at all.
        QTest::newRow("ready, blank description") << "file" << "active" << true << "" << "  " << "" << "";
        // The AI flag and a description are present, yet a queued file gets no card; aiReady needs
        // the finished status.
        QTest::newRow("queued") << "file" << "in_queue" << true << "" << "d" << "" << "";
    }

    void statusCard()
    {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(bool, ragFlag);
        QFETCH(QString, memo);
        QFETCH(QString, description);
        QFETCH(QString, card);
        QFETCH(QString, body);
        // An empty list, not empty braces, so that a file gets its document part; memo and
        // description are stored in it.
        models::KnowledgeDataResponse entry = item(kind, QStringList{}, kOther);
        entry.status = status;
        entry.ragFlag = ragFlag;
        // Only files have this part. For the folder row the texts are not stored, and the expected
        // result is no card.
        if (entry.document) {
            entry.document->memo = memo;
            entry.document->description = description;
        }
        const DesktopFileRowLook look = DesktopFileRowLook::of(entry, kMe, QDateTime::currentDateTime());
        QCOMPARE(look.tipKind, card);
        QCOMPARE(look.tipBody, body);
        // With no memo to show, the title has to carry the reason, so it must name the size limit.
        if (card == u"unsupported" && body.isEmpty())
            QVERIFY(look.tipTitle.contains(QStringLiteral("50 MB")));
    }

    void shiftRange_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QVariant>("ids"); // null: none
        QTest::newRow("down") << 1 << 3 << QVariant(QStringList{"b", "c", "d"});
        // The click is below the anchor this time, but the ids still come from top to bottom.
        // Indexes 1 to 3 of a to e give b, c, d, both ends included.
        QTest::newRow("up, order of the list") << 3 << 1 << QVariant(QStringList{"b", "c", "d"});
        QTest::newRow("same row") << 2 << 2 << QVariant(QStringList{"c"});
        // -1 stands for no earlier click. There is then no range, which differs from an empty one,
        // so the caller can fall back to a plain click.
        QTest::newRow("no anchor") << 2 << -1 << QVariant();
        // The list has five ids, so 5 is the first index outside it. Neither index is clamped: a
        // stale one gives no range instead of a shortened one.
        QTest::newRow("clicked past the end") << 5 << 0 << QVariant();
        QTest::newRow("anchor past the end") << 0 << 7 << QVariant();
    }

    void shiftRange()
    {
        QFETCH(int, clicked);
        QFETCH(int, anchor);
        QFETCH(QVariant, ids);
        const QStringList list{"a", "b", "c", "d", "e"};
        const std::optional<QStringList> range = getShiftClickIds(clicked, list, anchor);
        if (ids.isNull())
            QCOMPARE(range, std::nullopt);
        else
            QCOMPARE(range, std::optional(ids.toStringList()));
    }

    void dragPayload()
    {
        KnowledgeDragData folder;
        folder.id = QStringLiteral("kn-f1");
        folder.isFolder = true;
        folder.folderId = QStringLiteral("fo-1");
        folder.name = QStringLiteral("Q3");
        const QVariantMap map = folder.toMap();
        QCOMPARE(map.value(QStringLiteral("_tag")).toString(), QStringLiteral("knowledge_drag"));
        // Both checks are needed, since value() also returns a null QVariant for a key that is
        // absent. An unset id must stay in the map as a null entry.
        QVERIFY(map.contains(QStringLiteral("documentId")) && map.value(QStringLiteral("documentId")).isNull());
        // The map must read back as an equal payload, so a new field has to be added to both toMap
        // and fromLocalData.
        QCOMPARE(KnowledgeDragData::fromLocalData(map), folder);
        // The list is filled from folderId and not from id (kn-f1), and a folder adds nothing to
        // the documents. A drop can thus pass both lists on as they are.
        QCOMPARE(folder.folderIds(), QStringList{"fo-1"});
        QCOMPARE(folder.documentIds(), QStringList{});

        // The tag's text on its own is not a payload, as local drag data can be of any type. A map
        // without the tag, in the next check, is refused too.
        QCOMPARE(KnowledgeDragData::fromLocalData(QStringLiteral("knowledge_drag")), std::nullopt);
        QCOMPARE(KnowledgeDragData::fromLocalData(QVariantMap{{QStringLiteral("id"), QStringLiteral("x")}}), std::nullopt);
        // The tag and one id are enough: a missing name becomes an empty string and a missing
        // isFolder becomes false. A missing field is thus accepted, while one of the wrong type,
        // as in the last check, refuses the whole payload.
        const auto nameless = KnowledgeDragData::fromLocalData(
            QVariantMap{{QStringLiteral("_tag"), QStringLiteral("knowledge_drag")}, {QStringLiteral("documentId"), QStringLiteral("doc-1")}});
        QVERIFY(nameless);
        QCOMPARE(nameless->name, QString());
        QVERIFY(!nameless->isFolder);
        QCOMPARE(nameless->documentIds(), QStringList{"doc-1"});
        // A sender that put a number where a text goes gives no payload.
        QCOMPARE(KnowledgeDragData::fromLocalData(
                     QVariantMap{{QStringLiteral("_tag"), QStringLiteral("knowledge_drag")}, {QStringLiteral("id"), 5}}),
                 std::nullopt);
    }
};

// The class is declared in a .cpp file, so its moc file is included after it; without that line
// the members that Q_OBJECT declares would have no definition.
KESTRUM_REGISTER_TEST(TestDriveRules)
#include "tst_drive_rules.moc"
