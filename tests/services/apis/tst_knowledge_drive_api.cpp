// The knowledge calls answered by the stand-in's drive, read back through the
// records: listing with every filter and sort, paging, search, folders and
// moves with their refusals, the trash, the breadcrumb and the processing
// progress, tags, member groups, sharing, downloads and the small calls.

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "services/apis/organization/organization_api.h"

#include <QSet>
#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

namespace {

// Keeps the order and any duplicates of the list. theDrive() relies on the first to compare two
// listings in sequence, and sorts() on the second to notice an item that was returned twice.
QStringList idsOf(const QList<models::KnowledgeDataResponse> &items)
{
    QStringList ids;
    for (const models::KnowledgeDataResponse &item : items)
        ids << item.id;
    return ids;
}

// Compares tags by identifier, so a renamed tag still matches. An item without tags gives false.
bool tagged(const models::KnowledgeDataResponse &item, const QString &tagId)
{
    return std::any_of(item.tags.begin(), item.tags.end(), [&](const models::Tag &tag) { return tag.id == tagId; });
}

} // namespace

// Runs the knowledge calls against a seeded drive and checks the records that come back, mostly as
// Minji in the studio workspace. A fresh environment and client are made before each test function
// and each table row, so a test may move, delete or share items without putting them back. The
// helpers turn readable folder names into the identifiers the calls need, by listing one level
// after another. Changes are confirmed by reading the drive again, and refusals by comparing the
// error code of the failed call.
class TestKnowledgeDriveApi : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // Declared after m_env, so that it is also destroyed first if cleanup() has not done so: it
    // was built from that environment's container.
    std::unique_ptr<KnowledgeApi> m_api;

    // Valid only between init() and cleanup(), since it dereferences the pointer unchecked.
    KnowledgeApi &api() { return *m_api; }

    // Lists what lies directly in one folder; no parent means the top level. Only the first page
    // is read, so take has to exceed the largest folder used here, the 125 files of "Bulk import".
    QList<models::KnowledgeDataResponse> level(const std::optional<QString> &parent, int take = 200)
    {
        models::ListKnowledgeRequest request;
        request.parentFolderId = parent;
        request.take = take;
        return run(api().getListKnowledge(request)).data;
    }

    // Returns the folder's folderId, the identifier that parents and targets use, not the item's
    // id. The first folder with exactly this name wins, a document of the same name is passed
    // over, and no match gives an empty string.
    QString folderNamed(const std::optional<QString> &parent, const QString &name)
    {
        for (const models::KnowledgeDataResponse &item : level(parent)) {
            if (item.isFolder() && item.originalFilename == name)
                return item.folderId.value_or(QString());
        }
        return QString();
    }

    // The folder at the end of a path of names from the top level.
    QString folderAt(const QStringList &names)
    {
        // Starts without a value, which level() reads as the top level. For {"Research notes",
        // "2025"} the first step looks up "Research notes" at the top and the second looks up
        // "2025" inside the folder just found. Each name costs one listing request.
        std::optional<QString> at;
        for (const QString &name : names)
            at = folderNamed(at, name);
        return at.value_or(QString());
    }

    // Turns a missing error into visible text, so that a call which unexpectedly succeeded fails
    // the comparison with "<no error>" in the output.
    static QString codeOf(const std::optional<CommonErrorResponse> &error)
    {
        return error ? error->messageText() : QStringLiteral("<no error>");
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every row of a table, so each
    // moves() row starts from an untouched drive.
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(false);
        m_env->signIn(kMinjiToken, kStudioWorkspace);
        m_api = std::make_unique<KnowledgeApi>(m_env->container());
    }
    void cleanup()
    {
        // The client goes first, because it was built from the container of the environment
        // destroyed next.
        m_api.reset();
        m_env.reset();
    }

    // The same seed gives the same drive, and Minji sees what she owns or
    // what is shared with her, her group or the workspace.
    void theDrive()
    {
        // A second, separate environment, set up exactly like the one in init(), so that equal
        // answers can only come from equal seeding.
        ApiTestEnv other(false);
        other.signIn(kMinjiToken, kStudioWorkspace);
        KnowledgeApi otherApi(other.container());
        models::ListKnowledgeRequest request;
        // Has to equal the default take of level(); otherwise the two listings could differ in
        // length for that reason alone.
        request.take = 200;
        const auto mine = level(std::nullopt);
        const auto theirs = run(otherApi.getListKnowledge(request)).data;
        // Comparing the identifiers first also proves both lists equally long, which the indexing
        // of theirs in the loop below depends on.
        QCOMPARE(idsOf(theirs), idsOf(mine));
        for (qsizetype i = 0; i < mine.size(); ++i) {
            QCOMPARE(theirs[i].status, mine[i].status);
            QCOMPARE(theirs[i].owner.id, mine[i].owner.id);
            QCOMPARE(theirs[i].tags, mine[i].tags);
        }
        QStringList tops;
        for (const auto &item : mine) {
            if (item.isFolder())
                tops << item.originalFilename;
        }
        QVERIFY(!tops.contains(u"Projects"_qs)); // Alex's own
        QVERIFY(tops.contains(u"Client work"_qs)); // shared with her to view
        QVERIFY(tops.contains(u"브랜드 자산"_qs)); // shared with her group
        QVERIFY(tops.contains(u"회사 공지"_qs)); // shared with the workspace
        // The count that sorts() and the upper bound in filters() are built on; a change to this
        // folder's seed has to be carried over to both.
        QCOMPARE(level(folderAt({u"Bulk import"_qs})).size(), 125);
        // Another workspace's member sees nothing of it.
        ApiTestEnv labs;
        KnowledgeApi labsApi(labs.container());
        for (const auto &item : run(labsApi.getListKnowledge(request)).data)
            QCOMPARE(item.orgId, kLabsWorkspace);
    }

    void filters_data()
    {
        // The key says which request field to fill. The value is both what is sent and what
        // selects the expectation in filters(). For "canvas", "markdown" and "recent" the key
        // alone decides and the value is not used.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("mine") << QStringLiteral("type") << QStringLiteral("my_knowledge");
        QTest::newRow("shared with me") << QStringLiteral("type") << QStringLiteral("shared_knowledge");
        QTest::newRow("pdf") << QStringLiteral("fileTypeGroup") << QStringLiteral("pdf");
        QTest::newRow("documents") << QStringLiteral("fileTypeGroup") << QStringLiteral("docx");
        QTest::newRow("canvases") << QStringLiteral("canvas") << QStringLiteral("");
        QTest::newRow("markdown uploads") << QStringLiteral("markdown") << QStringLiteral("");
        QTest::newRow("others") << QStringLiteral("fileTypeGroup") << QStringLiteral("others");
        QTest::newRow("AI ready") << QStringLiteral("statuses") << QStringLiteral("ai_ready");
        // The space after the comma is part of the value sent, so this row also covers a list
        // written with spaces. The check in filters() compares the whole string, so both places
        // have to change together.
        QTest::newRow("queued or failed") << QStringLiteral("statuses") << QStringLiteral("in_queue, chunk_failed");
        QTest::newRow("processing") << QStringLiteral("statuses") << QStringLiteral("chunking");
        QTest::newRow("unsupported") << QStringLiteral("statuses") << QStringLiteral("rag_unsupported");
        QTest::newRow("not built") << QStringLiteral("statuses") << QStringLiteral("not_ai_ready");
        QTest::newRow("two tags") << QStringLiteral("tagsIds") << QStringLiteral("tag_s1,tag_s3");
        QTest::newRow("updated in the last 30 days") << QStringLiteral("recent") << QStringLiteral("");
    }

    // Every filter of the list, in the 125-file folder: a non-empty answer
    // of which every item matches.
    void filters()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        models::ListKnowledgeRequest request;
        // Minji owns every file of "Bulk import"; the top level holds both kinds.
        if (key != u"type")
            request.parentFolderId = folderAt({u"Bulk import"_qs});
        // Above 125, so every match fits on one page and the size check below sees the whole
        // result.
        request.take = 200;
        // Taken once, so that the bound sent and the bound checked against come from the same
        // moment.
        const QDateTime since = QDateTime::currentDateTime().addDays(-30);
        // Canvases and uploaded markdown are both asked for as "md"; only sourceType separates
        // them. Those two branches use the comma operator to set both fields in one statement.
        if (key == u"type")
            request.type = value;
        else if (key == u"fileTypeGroup")
            request.fileTypeGroup = value;
        else if (key == u"canvas")
            request.fileTypeGroup = QStringLiteral("md"), request.sourceType = QStringLiteral("canvas");
        else if (key == u"markdown")
            request.fileTypeGroup = QStringLiteral("md"), request.sourceType = QStringLiteral("upload");
        else if (key == u"statuses")
            request.statuses = value;
        else if (key == u"tagsIds")
            request.tagsIds = value;
        if (key == u"recent") {
            // Qt writes a local time in ISO form without its offset. Converting to the time's own
            // offset keeps the clock reading and adds the zone: 10:00:00 at nine hours ahead of
            // UTC goes out as 10:00:00+09:00. Fractions are dropped, so 10:00:00.700 is sent as
            // 10:00:00; the check below allows one second for that.
            request.startDate = since.toOffsetFromUtc(since.offsetFromUtc()).toString(Qt::ISODate);
            // The range ends with the last second of today, so an item touched after the request
            // was built still falls inside it.
            const QDateTime end(QDate::currentDate(), QTime(23, 59, 59));
            request.endDate = end.toOffsetFromUtc(end.offsetFromUtc()).toString(Qt::ISODate);
        }
        const auto items = run(api().getListKnowledge(request)).data;
        // Has to come before the loop, which would accept an empty answer without checking
        // anything.
        QVERIFY2(!items.isEmpty(), "the filter found nothing");
        // A filter the service ignored would return all 125 files, so a smaller result shows that
        // it narrowed the list. The "type" rows are exempt because they list the top level.
        QVERIFY(items.size() < 125 || key == u"type");
        for (const models::KnowledgeDataResponse &item : items) {
            const QString name = item.originalFilename;
            // Starts as true, so a row that no branch recognises would pass; a new row in
            // filters_data() needs a branch of its own here.
            bool matches = true;
            // The filter words are not the statuses found in the records. "chunk_failed" selects
            // items whose status is "failed", "chunking" those in "processing", and "ai_ready"
            // those that are "active" with ragFlag set. "rag_unsupported" is judged by ragFlag
            // alone. Two tags mean either one, not both.
            if (value == u"my_knowledge")
                matches = item.owner.id == kMinjiId;
            else if (value == u"shared_knowledge")
                matches = item.owner.id != kMinjiId;
            else if (value == u"pdf")
                matches = name.endsWith(u".pdf");
            else if (value == u"docx")
                matches = name.endsWith(u".docx");
            else if (key == u"canvas")
                matches = item.sourceType == u"canvas";
            else if (key == u"markdown")
                matches = name.endsWith(u".md") && item.sourceType == u"upload";
            else if (value == u"others")
                matches = name.endsWith(u".eml");
            else if (value == u"ai_ready")
                matches = item.ragFlag && item.status == u"active";
            else if (value == u"in_queue, chunk_failed")
                matches = item.status == u"in_queue" || item.status == u"failed";
            else if (value == u"chunking")
                matches = item.status == u"processing";
            else if (value == u"rag_unsupported")
                matches = !item.ragFlag;
            else if (value == u"not_ai_ready")
                matches = item.ragFlag && item.status == u"temporary";
            else if (key == u"tagsIds")
                matches = tagged(item, u"tag_s1"_qs) || tagged(item, u"tag_s3"_qs);
            else if (key == u"recent")
                matches = item.updatedAtValue() >= since.addSecs(-1);
            // The message names the file and its status, since the row's name alone would not tell
            // which item broke the rule.
            QVERIFY2(matches, qPrintable(name + u' ' + item.status));
        }
    }

    void sorts_data()
    {
        // The values are the service's own sort names: "user" orders by the owner's name, and
        // "sourceCreatedAt" by creation time at the source.
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("order");
        QTest::newRow("name up") << QStringLiteral("name") << QStringLiteral("asc");
        QTest::newRow("name down") << QStringLiteral("name") << QStringLiteral("desc");
        QTest::newRow("size down") << QStringLiteral("fileSize") << QStringLiteral("desc");
        QTest::newRow("owner up") << QStringLiteral("user") << QStringLiteral("asc");
        QTest::newRow("updated up") << QStringLiteral("updatedAt") << QStringLiteral("asc");
        QTest::newRow("newest first") << QStringLiteral("sourceCreatedAt") << QStringLiteral("desc");
    }

    // The order asked for holds across pages of 7, and the pages together
    // hold every item once (equal keys keep one order).
    void sorts()
    {
        QFETCH(QString, sort);
        QFETCH(QString, order);
        const QString folder = folderAt({u"Bulk import"_qs});
        QList<models::KnowledgeDataResponse> all;
        // 125 items at 7 a page need 18 pages: 17 full ones hold 119 and the last holds the
        // remaining 6.
        for (int page = 1; page <= 18; ++page) {
            models::ListKnowledgeRequest request;
            request.parentFolderId = folder;
            request.page = page;
            request.take = 7;
            request.sort = sort;
            request.order = order;
            all.append(run(api().getListKnowledge(request)).data);
        }
        QCOMPARE(all.size(), 125);
        const QStringList ids = idsOf(all);
        // The total alone is not enough: if equal keys changed places between two requests, one
        // item could appear twice and another be missed, still giving 125. The set would then be
        // smaller.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 125);
        // Picks the value the list should be ordered by, wrapped in a QVariant so that text,
        // numbers and times go through one comparison. Names are compared in lower case, and a
        // missing size counts as 0. The last return serves "sourceCreatedAt".
        const auto key = [&](const models::KnowledgeDataResponse &item) -> QVariant {
            if (sort == u"name")
                return item.originalFilename.toLower();
            if (sort == u"fileSize")
                return item.fileSize.value_or(0);
            if (sort == u"user")
                return item.owner.name.toLower();
            if (sort == u"updatedAt")
                return item.updatedAtValue();
            return item.sourceCreatedAtValue();
        };
        // Checking each item against the one before it is enough to prove the whole order. Equal
        // neighbours pass in both directions, because ascending rejects only Greater and
        // descending only Less.
        for (qsizetype i = 1; i < all.size(); ++i) {
            const QPartialOrdering compared = QVariant::compare(key(all[i - 1]), key(all[i]));
            QVERIFY2(order == u"asc" ? compared != QPartialOrdering::Greater : compared != QPartialOrdering::Less,
                     qPrintable(all[i - 1].originalFilename + QStringLiteral(" / ") + all[i].originalFilename));
        }
    }

    void search()
    {
        models::SearchResultKnowledgeRequest request;
        // Written in lower case while the names contain "Budget", so the search has to ignore case
        // to find anything.
        request.keyword = QStringLiteral("budget");
        request.take = 100;
        const auto hits = run(api().searchResultKnowledge(request)).data;
        QVERIFY(!hits.isEmpty());
        bool nested = false;
        for (const auto &hit : hits) {
            QVERIFY(hit.originalFilename.contains(u"Budget"));
            QStringList names;
            for (const models::LocationBreadcrumb &step : hit.location)
                names << step.name;
            // The location steps, joined with slashes, have to spell the path: steps "A" and "B"
            // give "/A/B". A hit at the top level has the path "/" and is skipped.
            if (hit.path && *hit.path != u"/")
                QCOMPARE(u'/' + names.join(u'/'), *hit.path);
            // Remembers whether any hit lies at least two folders down, which shows that the
            // search goes below the first level.
            nested = nested || names.size() > 1;
            QVERIFY(!hit.permissionType.isEmpty());
        }
        QVERIFY(nested);
    }

    void moves_data()
    {
        // "<first>" is replaced in moves() by the first document of "Bulk import"; other text,
        // such as "<missing>", is sent unchanged as an identifier. An empty code marks the row
        // that should succeed.
        QTest::addColumn<QStringList>("documents"); // names in "Bulk import"
        QTest::addColumn<QStringList>("folders"); // paths of names
        QTest::addColumn<QStringList>("target"); // path of names; empty: the top level
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << QStringList{} << QStringLiteral("error.no_items_to_move");
        QTest::newRow("unknown document") << QStringList{"<missing>"} << QStringList{} << QStringList{}
                                          << QStringLiteral("error.documents_not_found");
        QTest::newRow("into itself") << QStringList{} << QStringList{"Research notes/2025"}
                                     << QStringList{"Research notes", "2025"} << QStringLiteral("error.cannot_move_folder_into_itself");
        // "Q3" lies inside "2025", so this move would make the folder its own ancestor. The row
        // above, with the folder itself as target, gets a different code.
        QTest::newRow("into its own child") << QStringList{} << QStringList{"Research notes/2025"}
                                            << QStringList{"Research notes", "2025", "Q3"}
                                            << QStringLiteral("error.circular_folder_dependency");
        // "2025" already lies in "Research notes", so nothing would change, and this is refused
        // rather than accepted silently.
        QTest::newRow("where it is") << QStringList{} << QStringList{"Research notes/2025"}
                                     << QStringList{"Research notes"} << QStringLiteral("error.item_already_in_this_location");
        // This row and the next separate two rights: here the target is the folder she may only
        // view, there it is the folder being moved.
        QTest::newRow("into a folder she only views") << QStringList{"<first>"} << QStringList{}
                                                      << QStringList{"Client work"}
                                                      << QStringLiteral("error.can_not_move_to_folder_not_owned");
        QTest::newRow("a folder she only views") << QStringList{} << QStringList{"Client work"} << QStringList{}
                                                 << QStringLiteral("error.can_not_permission_access_move_folder");
        QTest::newRow("moved") << QStringList{"<first>"} << QStringList{} << QStringList{"My drafts"} << QString();
    }

    void moves()
    {
        QFETCH(QStringList, documents);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, target);
        QFETCH(QString, code);
        // Read before the move, so that the first document can be looked for afterwards in both
        // the old and the new folder.
        const auto bulk = level(folderAt({u"Bulk import"_qs}));
        models::MoveFileKnowledgeRequest request;
        for (const QString &name : documents)
            request.documentIds << (name == u"<first>" ? bulk.first().documentId : name);
        for (const QString &path : folders)
            request.folderIds << folderAt(path.split(u'/'));
        // For an empty target the field stays unset, which means the top level; folderAt() would
        // turn it into an empty identifier instead.
        if (!target.isEmpty())
            request.targetFolderId = folderAt(target);
        if (code.isEmpty()) {
            QVERIFY(run(api().moveFileKnowledge(request)).status);
            // The move is requested by documentId but looked up here by the item's own id; the two
            // are separate identifiers of one entry.
            QVERIFY(idsOf(level(request.targetFolderId)).contains(bulk.first().id));
            QVERIFY(!idsOf(level(folderAt({u"Bulk import"_qs}))).contains(bulk.first().id));
            return;
        }
        // A refused move has to fail with exactly this code, so being rejected for another reason
        // does not pass.
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(api().moveFileKnowledge(request))), code);
    }

    // A folder goes to the trash with everything inside it and comes back
    // with its owner's restore; a full trash refuses.
    void trash()
    {
        const QString research = folderAt({u"Research notes"_qs});
        // Deleting takes the folder's identifier, but the trash listing and the restore use the
        // item's id. It has to be fetched now, because the folder disappears from the listing once
        // it is deleted.
        const QString knowledgeId = [&] {
            for (const auto &item : level(std::nullopt)) {
                if (item.folderId == research)
                    return item.id;
            }
            return QString();
        }();
        // "Deep end" is the innermost folder below "Research notes", so searching for it shows
        // whether the whole subtree followed: one hit before, none while in the trash, one again
        // after the restore.
        models::SearchResultKnowledgeRequest deep;
        deep.keyword = QStringLiteral("Deep end");
        deep.take = 10;
        QCOMPARE(run(api().searchResultKnowledge(deep)).data.size(), 1);

        m_env->standin().data()[QStringLiteral("drive")]["trashLimit"] = 0;
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(api().deleteFileKnowledge({{}, {research}}))),
                 QStringLiteral("error.trash_full"));
        m_env->standin().data()[QStringLiteral("drive")]["trashLimit"] = 1000;
        // Success alone would not show that the folder went, as items that could not be deleted
        // are reported in this list.
        QVERIFY(run(api().deleteFileKnowledge({{}, {research}})).data.documentFailedIds.isEmpty());
        QVERIFY(folderAt({u"Research notes"_qs}).isEmpty());
        QVERIFY(run(api().searchResultKnowledge(deep)).data.isEmpty());

        OrganizationApi organization(m_env->container());
        models::TrashListRequest listed;
        listed.take = 50;
        bool inTrash = false;
        for (const auto &entry : run(organization.getListMyTrash(listed)).data)
            inTrash = inTrash || entry.id == knowledgeId;
        QVERIFY(inTrash);
        // Only its owner, Alex, brings it back: Minji may edit it, not restore it.
        models::TrashActionRequest restore;
        restore.knowledgeIds = {knowledgeId};
        // The refusal comes before the sign-in as Alex, so the success that follows can only be
        // due to the change of user.
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(organization.restoreMyTrash(restore))),
                 QStringLiteral("error.permission_denied"));
        m_env->signIn(QStringLiteral("standin-access-alex"), kStudioWorkspace);
        QVERIFY(run(organization.restoreMyTrash(restore)).data);
        m_env->signIn(kMinjiToken, kStudioWorkspace);
        // The same identifier as at the start, so the folder itself came back and not a copy.
        QCOMPARE(folderAt({u"Research notes"_qs}), research);
        QCOMPARE(run(api().searchResultKnowledge(deep)).data.size(), 1);

        // Files she may only view are left behind, and said so.
        const auto viewed = level(folderAt({u"Client work"_qs}));
        // The folder may also hold files of her own, which she could delete, so one with another
        // owner is picked. A folder would not do either, because documentId is needed below.
        const auto file = std::find_if(viewed.begin(), viewed.end(), [](const auto &item) {
            return !item.isFolder() && item.owner.id != kMinjiId;
        });
        QVERIFY(file != viewed.end());
        // Here the call itself succeeds and the refused document is named in the answer, so run()
        // is used and not failureOf().
        QCOMPARE(run(api().deleteFileKnowledge({{file->documentId}, {}})).data.documentFailedIds,
                 QStringList{file->documentId});

        // A success answer without a body deletes everything asked for.
        m_env->standin().faults().failWith("DELETE", QStringLiteral("/v1/knowledge"), 200, QByteArray(" \n"));
        // The planted answer is only white space, from which no record can be read; the client
        // reports success with nothing left behind. The identifier need not exist, since the
        // planted answer replaces the drive's own.
        const models::DeleteFileResponse empty = run(api().deleteFileKnowledge({{QStringLiteral("doc-x")}, {}}));
        QCOMPARE(empty.status, std::optional(true));
        QVERIFY(empty.data.documentFailedIds.isEmpty());
    }

    void foldersAndBreadcrumb()
    {
        DesktopKnowledgeApi desktop(m_env->container());
        const QStringList chain{u"Research notes"_qs, u"2025"_qs, u"Q3"_qs, u"Launch"_qs, u"Design"_qs,
                                u"Reviews"_qs, u"Round 1"_qs, u"Notes"_qs, u"Drafts"_qs, u"Deep end"_qs};
        const QString deepest = folderAt(chain);
        QVERIFY(!deepest.isEmpty());
        const auto breadcrumb = run(desktop.getFolderBreadcrumb(deepest)).breadcrumb;
        // The ten names plus one entry for the root, which stands first and is not a real folder.
        QCOMPARE(breadcrumb.size(), 11);
        QVERIFY(breadcrumb.first().isVirtualRoot);
        QStringList names;
        // Starts at 1 to leave out that root entry, which has no counterpart in chain.
        for (qsizetype i = 1; i < breadcrumb.size(); ++i)
            names << breadcrumb[i].name;
        QCOMPARE(names, chain);
        QCOMPARE(breadcrumb.last().permissionType, std::optional(QStringLiteral("editor")));
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(desktop.getFolderBreadcrumb(QStringLiteral("fo-none")))),
                 QStringLiteral("error.folders_not_found"));

        // The parent already lies at the tenth level, so one more folder would be the eleventh and
        // goes past the limit.
        models::CreateFolderRequest tooDeep{QStringLiteral("Eleventh"), deepest, std::nullopt};
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(api().createFolderKnowledge(tooDeep))),
                 QStringLiteral("error.max_folder_depth"));
        // "a/b" is listed after its parent "a". The three paths are relative to "Upload", which
        // itself goes into "My drafts".
        models::FolderBatchRequest batch{QStringLiteral("Upload"), {u"a"_qs, u"a/b"_qs, u"c"_qs},
                                         folderAt({u"My drafts"_qs}), true};
        const models::FolderBatchResponse made = run(api().createFolderBatch(batch));
        QCOMPARE(made.created.size(), 3);
        // The map is keyed by the path as it was sent, "a/b". Walking down by names from the top
        // has to arrive at the same identifier.
        QCOMPARE(folderAt({u"My drafts"_qs, u"Upload"_qs, u"a"_qs, u"b"_qs}), made.pathToId().value(u"a/b"_qs));

        models::ListFolderKnowledgeRequest folders;
        folders.take = 100;
        const auto top = run(api().getListFolderKnowledge(folders)).data;
        const auto client = std::find_if(top.begin(), top.end(), [](const auto &f) { return f.name == u"Client work"; });
        QVERIFY(client != top.end());
        QVERIFY(!client->canMove); // she only views it
        QVERIFY(!client->knowledgeId.isEmpty());

        // Renaming takes the knowledgeId of the folder entry, not its folder identifier, and being
        // allowed to view is not enough for it.
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(api().renameFileKnowledge(client->knowledgeId, {u"Renamed"_qs}))),
                 QStringLiteral("error.permission_denied"));
    }

    void processing()
    {
        DesktopKnowledgeApi desktop(m_env->container());
        // The argument caps the items listed, while count is a separate figure; the checks below
        // use each for its own purpose.
        const models::RagProgressResponse progress = run(desktop.getRagProgress(5));
        // The groups are optional, so all three have to be present before they are dereferenced
        // below.
        QVERIFY(progress.inQueue && progress.processing && progress.failed);
        QVERIFY(progress.failed->count > 0);
        QVERIFY(progress.failed->items.size() <= 5);
        for (const models::RagProgressItem &item : progress.failed->items) {
            QCOMPARE(item.status, QStringLiteral("failed"));
            QVERIFY(item.memo);
        }
        const QString failed = progress.failed->items.first().documentId;
        const models::RetryRagResponse retried = run(api().retryChunkingFile({{failed}}));
        QVERIFY(retried.success);
        // The retry moves one document from failed to queued, so the first count drops by 1 and
        // the second rises by 1. Both are measured against the answer taken before the retry.
        QCOMPARE(run(desktop.getRagProgress(5)).failed->count, progress.failed->count - 1);
        QCOMPARE(run(desktop.getRagProgress(5)).inQueue->count, progress.inQueue->count + 1);
    }

    void tags()
    {
        const auto listed = run(api().getListTags({.page = 1, .take = 30, .keyword = std::nullopt})).data;
        QCOMPARE(listed.size(), 5);
        QVERIFY(std::all_of(listed.begin(), listed.end(), [](const auto &tag) { return tag.countItems.has_value(); }));
        // The client trims the spaces, so " urgent " collides with a tag that exists already and
        // is refused.
        QCOMPARE(codeOf(failureOf<CommonErrorResponse>(api().addTagKnowledge({u" urgent "_qs}))),
                 QStringLiteral("error.tag_exist"));
        QVERIFY(run(api().addTagKnowledge({u"Shortlist"_qs})).data.success);
        // Part of the name in lower case is enough to find "Shortlist". Exactly one hit is needed,
        // because its identifier is used in every later step.
        const auto found = run(api().getListTags({.page = 1, .take = 30, .keyword = u"short"_qs})).data;
        QCOMPARE(found.size(), 1);
        const QString tagId = found.first().id;
        QCOMPARE(run(api().updateTagKnowledge(tagId, {u"Shortlisted"_qs, u"#7A5AF8"_qs})).data.colorCode,
                 QStringLiteral("#7A5AF8"));
        // The later checks look at the first item of the folder again, so they depend on tagging
        // not changing the default order.
        const QString item = level(folderAt({u"Bulk import"_qs})).first().id;
        // The record holds the items, then the tags to add, then those to remove.
        QVERIFY(run(api().bulkUpdateTagToFile({{item}, {tagId}, {}})).data.success);
        QVERIFY(tagged(level(folderAt({u"Bulk import"_qs})).first(), tagId));
        QCOMPARE(run(api().deleteTagKnowledge(tagId)).data.id, tagId);
        // Deleting the tag also takes it off the item that carried it.
        QVERIFY(!tagged(level(folderAt({u"Bulk import"_qs})).first(), tagId));
    }

    void groups()
    {
        const auto listed = run(api().getListGroups({})).data;
        QCOMPARE(listed.size(), 2);
        const auto design = std::find_if(listed.begin(), listed.end(), [](const auto &g) { return g.name == u"디자인팀"; });
        QVERIFY(design != listed.end());
        QCOMPARE(design->memberCount(), 2);
        models::group_knowledge::CreateGroupRequest create{u"Reviewers"_qs, QString(), {kMinjiId}};
        const QString created = run(api().createGroup(create)).data.id;
        QVERIFY(run(api().updateGroup(created, {u"Reviewers"_qs, u"Final checks"_qs})).status);
        // One call adds a member and removes Minji, who was the only one. The single member left
        // shows that both halves took effect.
        QVERIFY(run(api().updateMembersGroup(created, {{QStringLiteral("usr_01HX3KC5RM")}, {kMinjiId}})).status);
        const auto members = run(api().getListGroupMembers(created)).data;
        QCOMPARE(members.size(), 1);
        QCOMPARE(members.first().name, QStringLiteral("Alex Morgan"));
        QCOMPARE(run(api().getListMemberInGroup(design->id, {.page = 1, .take = 30, .search = u"minji"_qs})).data.size(), 1);
        QVERIFY(run(api().deleteGroup(created)).data.success);
        // Back to the two groups found at the start, so the deletion really removed the new one.
        QCOMPARE(run(api().getListGroups({})).data.size(), 2);
    }

    void sharing()
    {
        const auto drafts = level(folderAt({u"My drafts"_qs}));
        // A file of her own is needed, because the steps below change who has access to it.
        const auto file = std::find_if(drafts.begin(), drafts.end(), [](const auto &item) {
            return !item.isFolder() && item.owner.id == kMinjiId;
        });
        QVERIFY(file != drafts.end());
        models::KnowledgeShareRequest general;
        general.knowledgeId = file->id;
        general.accessLevel = QStringLiteral("organization");
        general.permissionType = QStringLiteral("viewer");
        QVERIFY(run(api().shareKnowledge(general)).succeeded());
        // Read back with a separate request, so the check covers what was stored and not only the
        // answer to the change.
        const auto information = run(api().getShareInformation(file->id)).data;
        QCOMPARE(information.accessLevel, std::optional(QStringLiteral("organization")));
        QVERIFY(information.shareUrl);

        const auto people = run(api().searchShareKnowledge({.page = 1, .take = 10, .keyword = u"alex"_qs})).data;
        QCOMPARE(people.members.size(), 1);
        QCOMPARE(people.members.first().id, QStringLiteral("usr_01HX3KC5RM"));
        models::SharePermissionsListUserRequest share;
        share.dataSourceIds = {file->id};
        share.targets = {{u"grp_s1"_qs, u"group"_qs, u"editor"_qs}};
        QVERIFY(run(api().sharePermissionsListUser(share)).status);
        const auto access = run(api().getListAccessShare({file->id})).data;
        QCOMPARE(access.size(), 1);
        // This comes from the workspace-wide share made first; granting access to the group has
        // not replaced it.
        QVERIFY(access.first().organizationPermission);
        QVERIFY(std::any_of(access.first().permissions.begin(), access.first().permissions.end(), [](const auto &p) {
            return p.entityType == u"group" && p.permissionType == u"editor" && p.memberCount() == 2;
        }));
        // This call identifies the file by documentId, while the sharing calls around it use the
        // item's id.
        QVERIFY(run(api().changePermissionDocument(file->documentId, {u"grp_s1"_qs, u"group"_qs, u"viewer"_qs})).status);
        models::GetShareKnowledgePermissionsRequest asked;
        asked.knowledgeIds = file->id;
        const auto after = run(api().getListUserShareKnowledge(asked)).permissions();
        QVERIFY(std::any_of(after.first().permissions.begin(), after.first().permissions.end(),
                            [](const auto &p) { return p.entityType == u"group" && p.permissionType == u"viewer"; }));
        QVERIFY(run(api().deleteUserShareKnowledge({{file->id}, {{u"grp_s1"_qs, u"group"_qs}}})).status);
        // Only group entries are looked for, since the removal named a group and other entries may
        // rightly remain.
        const auto removed = run(api().getListAccessShare({file->id})).data.first().permissions;
        QVERIFY(std::none_of(removed.begin(), removed.end(), [](const auto &p) { return p.entityType == u"group"; }));

        // What others shared with her: none of it hers, her permission read
        // from her own entries.
        const auto shared = run(api().getShareWithMeList({})).data;
        // Keeps the loop below from passing on an empty list.
        QVERIFY(!shared.isEmpty());
        for (const models::ShareWithMeItem &entry : shared) {
            QVERIFY(entry.knowledge.owner.id != kMinjiId);
            QVERIFY(QStringList({u"owner"_qs, u"editor"_qs, u"viewer"_qs}).contains(entry.permissionType));
        }
    }

    void downloadsAndSmallCalls()
    {
        const QString drafts = folderAt({u"My drafts"_qs});
        models::KnowledgeDownloadRequest download{{{u"folder"_qs, drafts}}};
        const models::KnowledgeDownloadResponse prepared = run(api().downloadKnowledge(download));
        QVERIFY(prepared.status);
        QCOMPARE(prepared.data.fileName, QStringLiteral("My drafts.zip"));
        QVERIFY(prepared.data.fileSize > 0);
        QVERIFY(prepared.data.downloadUrl.startsWith(m_env->standin().baseUrl().toString()));

        QVERIFY(run(api().trackActionKnowledge(models::TrackActionKnowledgeRequest::viewDocument(u"doc-0001"_qs))).success);
        // Plants a server error for this one address. The same call succeeded just before, so the
        // difference below comes from the error alone.
        m_env->standin().faults().failWith("POST", QStringLiteral("/v1/knowledge/track-action"), 500,
                                          R"({"statusCode":500,"message":"boom"})");
        // The server error reaches the caller as a record with success set to false and not as a
        // failed call, which is why run() is used here.
        QVERIFY(!run(api().trackActionKnowledge(models::TrackActionKnowledgeRequest::viewDocument(u"doc-0001"_qs))).success);
        // The default request already names its sample, so empty braces are enough.
        QCOMPARE(run(api().addKnowledgeSample({})).documentsCreated, 3);
    }
};

// Registers the finished class; the include below adds its meta-object code, without which the
// Q_OBJECT class would not link.
KESTRUM_REGISTER_TEST(TestKnowledgeDriveApi)
#include "tst_knowledge_drive_api.moc"
