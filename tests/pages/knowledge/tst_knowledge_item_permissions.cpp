// What the handheld knowledge list offers for one item and for a selection,
// by whom the item's permission entries name: the signed-in person, one of
// their groups, the workspace, or somebody else; and which selected items a
// partly refused delete removed.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_item_permissions.h"

#include <QTest>

using namespace kestrum;

namespace item_permissions_test {

// The permission entries in the tests below spell these ids out again as plain text
// ("owner:user:usr-me"), so a value changed here must be changed there too.
const QString kMe = QStringLiteral("usr-me");
const QString kOther = QStringLiteral("usr-other");
const QString kTeam = QStringLiteral("grp-team");
const QString kWorkspace = QStringLiteral("org-1");

// Ids such as usr-third and grp-other match none of the three values given here, which is how a
// row says "somebody else".
DriveViewer me()
{
    return {kMe, {kTeam}, kWorkspace};
}

// An item of `kind` ("file" or "folder") owned by `owner`, with permission
// entries written "type:entity:id".
models::KnowledgeDataResponse item(const QString &kind, const QStringList &entries, const QString &owner,
                                   bool shared = false, const QString &status = QStringLiteral("active"),
                                   bool ragFlag = true)
{
    models::KnowledgeDataResponse out;
    // The id depends on the kind alone, so two files built here are both "kn-file". A test that
    // tells items apart by id has to set its own, as removedItemsOfARefusedDelete() does.
    out.id = QStringLiteral("kn-") + kind;
    out.owner.id = owner;
    out.isKnowledgeShared = shared;
    // The service's own permission to delete is granted here, so a missing delete in the table
    // comes from the entries and the shared flag. Tests of a refusal clear it on a copy.
    out.canDelete = true;
    out.status = status;
    out.ragFlag = ragFlag;
    // Files and folders keep their entries in different lists, and a folder gets a folderId but no
    // documentId.
    if (kind == u"folder") {
        out.mimeType = QStringLiteral("folder");
        out.folderId = QStringLiteral("fo-1");
        models::Folder folder;
        for (const QString &entry : entries) {
            // An entry needs all three parts: "editor:group:grp-team" gives "editor", "group" and
            // "grp-team", in that order. With fewer, the indexing below would run past the end of
            // the list.
            const QStringList parts = entry.split(u':');
            folder.folderPermissions.append({QStringLiteral("p"), parts[0], parts[1], parts[2]});
        }
        // Set even when there are no entries, so the item then carries a folder with an empty
        // permission list.
        out.folder = folder;
    } else {
        out.mimeType = QStringLiteral("application/pdf");
        out.documentId = QStringLiteral("doc-1");
        models::Document document;
        for (const QString &entry : entries) {
            const QStringList parts = entry.split(u':');
            document.documentPermissions.append({QStringLiteral("p"), parts[0], parts[1], parts[2]});
        }
        out.document = document;
    }
    return out;
}

} // namespace item_permissions_test


namespace ip = item_permissions_test;

// Everything here runs on values built in memory, with no service behind it. Qt Test runs each
// private slot as a test, and a slot with a `_data` twin runs once for every row of that twin.
class TestKnowledgeItemPermissions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The values of a row must follow the order and types of the columns, because QFETCH reads
    // them back by column name and type. A plain "file" is stored as a QString.
    void byWhomTheEntryNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("viewer");
        // move, rename, share, tag, build, delete
        QTest::addColumn<QString>("allowed");
        // The mode travels as an int, so a mismatch is reported as two numbers, to be looked up in
        // the enum.
        QTest::addColumn<int>("deleteMode");

        const int trash = int(DeleteMode::moveToTrash);
        // This `shared` is a delete mode. The bool column of the same name is filled with the
        // literals true and false in the rows.
        const int shared = int(DeleteMode::deleteShared);
        const int remove = int(DeleteMode::removeFromList);
        const int none = int(DeleteMode::disabled);

        // The person's own entries.
        QTest::newRow("owner, person") << "file" << QStringList{"owner:user:usr-me"} << ip::kMe << false << false
                                       << "move rename share tag delete" << trash;
        QTest::newRow("editor, person, shared") << "file" << QStringList{"owner:user:usr-other", "editor:user:usr-me"}
                                                << ip::kOther << true << false << "move rename share tag delete" << remove;
        // A viewer entry takes away move, rename, share and tag but leaves delete, whose mode here
        // is removeFromList.
        QTest::newRow("viewer, person, shared") << "file" << QStringList{"owner:user:usr-other", "viewer:user:usr-me"}
                                                << ip::kOther << true << true << "delete" << remove;
        // Through a group of theirs, and through the workspace.
        QTest::newRow("owner, group") << "file" << QStringList{"owner:group:grp-team"} << ip::kOther << false << false
                                      << "move rename share tag delete" << trash;
        QTest::newRow("editor, group") << "file" << QStringList{"editor:group:grp-team"} << ip::kOther << true << false
                                       << "move rename share tag delete" << remove;
        QTest::newRow("viewer, group") << "file" << QStringList{"viewer:group:grp-team"} << ip::kOther << true << true
                                       << "delete" << remove;
        QTest::newRow("editor, workspace") << "file" << QStringList{"editor:organization:org-1"} << ip::kOther << true
                                           << false << "move rename share tag delete" << remove;
        QTest::newRow("viewer, workspace") << "file" << QStringList{"viewer:organization:org-1"} << ip::kOther << true
                                           << true << "delete" << remove;
        // The stronger entry wins, wherever it stands: the viewer entry comes first, so code that
        // stopped at the first match would wrongly report a viewer.
        QTest::newRow("viewer, workspace, editor, group")
            << "file" << QStringList{"viewer:organization:org-1", "editor:group:grp-team"} << ip::kOther << true << false
            << "move rename share tag delete" << remove;
        // Another member's entries give nothing and take nothing away: an
        // owner who shared as viewer keeps the owner's actions, and another
        // member's "owner" offers nobody else the trash.
        QTest::newRow("owner shared with someone as viewer")
            << "file" << QStringList{"owner:user:usr-me", "viewer:user:usr-other"} << ip::kMe << true << false
            << "move rename share tag delete" << shared;
        // No entry names the viewer and the file is not shared, so delete is off and its mode is
        // disabled, although the item's own canDelete is true. The other four actions stay.
        QTest::newRow("someone else's owner entry") << "file" << QStringList{"owner:user:usr-other"} << ip::kOther
                                                    << false << false << "move rename share tag" << none;
        QTest::newRow("someone else's viewer entry on a shared file")
            << "file" << QStringList{"owner:user:usr-other", "viewer:user:usr-third"} << ip::kOther << true << false
            << "move rename share tag delete" << remove;
        // Differs from "owner, group" only in the group's id. There the entry brings the trash,
        // here it brings nothing.
        QTest::newRow("another group's owner entry") << "file" << QStringList{"owner:group:grp-other"} << ip::kOther
                                                     << false << false << "move rename share tag" << none;
        // Folders: always buildable for a non-viewer; an editor entry keeps
        // the owner's delete off.
        QTest::newRow("folder, owner") << "folder" << QStringList{"owner:user:usr-me"} << ip::kMe << false << false
                                       << "move rename share tag build delete" << trash;
        // Mode and permission are separate answers: the mode is deleteShared while canDelete is
        // false. The shared file above has the same mode with delete allowed.
        QTest::newRow("folder, owner, with an editor")
            << "folder" << QStringList{"owner:user:usr-me", "editor:user:usr-other"} << ip::kMe << true << false
            << "move rename share tag build" << shared;
        QTest::newRow("folder, viewer") << "folder" << QStringList{"owner:user:usr-other", "viewer:user:usr-me"}
                                        << ip::kOther << true << true << "delete" << remove;
    }
    void byWhomTheEntryNames()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, entries);
        QFETCH(QString, owner);
        QFETCH(bool, shared);
        QFETCH(bool, viewer);
        QFETCH(QString, allowed);
        QFETCH(int, deleteMode);

        // Status and ragFlag keep their defaults, "active" and true. A file in that state is not
        // buildable, which is why "build" appears in folder rows only.
        const auto subject = ip::item(kind, entries, owner, shared);
        const KnowledgeItemPermissions got = KnowledgeItemPermissions::fromFile(ip::me(), subject, false);
        // Each flag is checked both ways, since a word missing from the cell means the flag must
        // be false: "delete" alone also demands that canMove is off. A misspelt word counts as
        // missing.
        const QStringList want = allowed.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(got.isViewer, viewer);
        // The free rule function must agree with the flag in the permissions, so the two cannot
        // drift apart.
        QCOMPARE(knowledge_item_rules::isViewer(ip::me(), subject), viewer);
        QCOMPARE(got.canMove, want.contains(u"move"_qs));
        QCOMPARE(got.canRename, want.contains(u"rename"_qs));
        QCOMPARE(got.canShare, want.contains(u"share"_qs));
        QCOMPARE(got.canTag, want.contains(u"tag"_qs));
        QCOMPARE(got.canBuildAiKnowledge, want.contains(u"build"_qs));
        QCOMPARE(got.canDelete, want.contains(u"delete"_qs));
        // Download has no column because it is expected in every row, for viewers too.
        QVERIFY(got.canDownload);
        QCOMPARE(int(got.deleteMode), deleteMode);
        // Four modes share two labels. A disabled delete still reads "remove from list", as in the
        // row "someone else's owner entry".
        const bool removes = deleteMode == int(DeleteMode::removeFromList) || deleteMode == int(DeleteMode::disabled);
        QCOMPARE(got.deleteLabel, removes ? S::current().btn_remove_from_list() : S::current().btn_delete());
    }

    // The workspace role and the item's own state narrow what its entries allow.
    void roleAndStatus()
    {
        // The table's "owner, person" case, which may do everything but build. Passing true as the
        // last argument must cost it tagging and leave moving alone.
        const auto own = ip::item(QStringLiteral("file"), {QStringLiteral("owner:user:usr-me")}, ip::kMe);
        QVERIFY(!KnowledgeItemPermissions::fromFile(ip::me(), own, true).canTag);
        QVERIFY(KnowledgeItemPermissions::fromFile(ip::me(), own, true).canMove);

        // A failed file swaps two answers compared with an active one: it can no longer be shared,
        // but it can be built.
        const auto failed = ip::item(QStringLiteral("file"), {QStringLiteral("owner:user:usr-me")}, ip::kMe, false,
                                 QStringLiteral("failed"));
        QVERIFY(!KnowledgeItemPermissions::fromFile(ip::me(), failed, false).canShare);
        QVERIFY(KnowledgeItemPermissions::fromFile(ip::me(), failed, false).canBuildAiKnowledge);

        const auto unsupported = ip::item(QStringLiteral("file"), {QStringLiteral("owner:user:usr-me")}, ip::kMe, false,
                                      QStringLiteral("uploaded"), false);
        QVERIFY(!KnowledgeItemPermissions::fromFile(ip::me(), unsupported, false).canBuildAiKnowledge);

        // The entries still name the viewer as owner, so this shows that the item's own refusal
        // outweighs them.
        auto refused = own;
        refused.canDelete = false;
        QVERIFY(!KnowledgeItemPermissions::fromFile(ip::me(), refused, false).canDelete);
    }

    void selection_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("viewerSelected");
        // One value per selected item that is currently shown, so the list may be shorter than the
        // number selected.
        QTest::addColumn<QList<bool>>("shownCanDelete");
        QTest::addColumn<QString>("allowed");

        QTest::newRow("one own item") << 1 << false << QList<bool>{true} << "move rename share tag delete";
        // Renaming needs a single item, so it goes as soon as a second is selected.
        QTest::newRow("two own items") << 2 << false << QList<bool>{true, true} << "move share tag delete";
        QTest::newRow("a viewer item among them") << 2 << true << QList<bool>{true, true} << "delete";
        QTest::newRow("one may not be deleted") << 2 << false << QList<bool>{true, false} << "move share tag";
        // A plain "all of them may be deleted" check is true for an empty list. This row demands
        // the opposite: with no item shown to vouch for it, delete stays off.
        QTest::newRow("none of them shown") << 2 << false << QList<bool>{} << "move share tag";
    }
    void selection()
    {
        QFETCH(int, selected);
        QFETCH(bool, viewerSelected);
        QFETCH(QList<bool>, shownCanDelete);
        QFETCH(QString, allowed);

        QList<models::KnowledgeDataResponse> shown;
        for (bool canDelete : shownCanDelete) {
            // The items have no entries and differ in canDelete alone, because whether a viewer
            // item is selected is passed to of() separately.
            auto entry = ip::item(QStringLiteral("file"), {}, ip::kMe);
            entry.canDelete = canDelete;
            shown.append(entry);
        }
        const KnowledgeBulkPermissions got = KnowledgeBulkPermissions::of(selected, viewerSelected, shown);
        const QStringList want = allowed.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(got.canMove, want.contains(u"move"_qs));
        QCOMPARE(got.canRename, want.contains(u"rename"_qs));
        QCOMPARE(got.canShare, want.contains(u"share"_qs));
        QCOMPARE(got.canTag, want.contains(u"tag"_qs));
        QCOMPARE(got.canDelete, want.contains(u"delete"_qs));
        QVERIFY(got.canDownload);
    }

    // A partly refused delete removes only what the service took: a file
    // whose document it names stays; folders and the other files go.
    void removedItemsOfARefusedDelete()
    {
        auto a = ip::item(QStringLiteral("file"), {}, ip::kMe);
        a.id = QStringLiteral("kn-a");
        a.documentId = QStringLiteral("doc-a");
        auto b = a;
        b.id = QStringLiteral("kn-b");
        b.documentId = QStringLiteral("doc-b");
        auto folder = ip::item(QStringLiteral("folder"), {}, ip::kMe);
        // Selected items are named by knowledge id, but refusals by document id, so the listed
        // items are needed to get from one to the other.
        const QList<models::KnowledgeDataResponse> listed{a, b, folder};
        const QStringList ids{a.id, b.id, folder.id};

        // "doc-b" belongs to "kn-b", so "kn-a" and "kn-folder" remain, in the order of the ids
        // passed in.
        QCOMPARE(delete_outcome::removedItems(listed, ids, {QStringLiteral("doc-b")}),
                 (QStringList{a.id, folder.id}));
        QCOMPARE(delete_outcome::removedItems(listed, ids, {}), ids);
        // The folder has no document id that a refusal could name, so it goes even when both files
        // stay.
        QCOMPARE(delete_outcome::removedItems(listed, ids, {QStringLiteral("doc-a"), QStringLiteral("doc-b")}),
                 QStringList{folder.id});
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing.
KESTRUM_REGISTER_TEST(TestKnowledgeItemPermissions)
#include "tst_knowledge_item_permissions.moc"
