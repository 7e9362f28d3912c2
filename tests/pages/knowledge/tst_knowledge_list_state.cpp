// The knowledge list state and its rows over real HTTP against the stand-in's
// drive: pages in, filters, overlapping loads, a workspace switch, the local
// edits and the operations with their failures.

#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kList = QStringLiteral("/v3/knowledge/list");

// Ids come in row order, so comparing two results checks the order as well as the contents.
QStringList idsOf(const KnowledgeItemRows &rows)
{
    QStringList ids;
    for (const models::KnowledgeDataResponse &row : rows.rows())
        ids << row.id;
    return ids;
}

} // namespace

class TestKnowledgeListState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    // Asked of the container on each call instead of being kept, so a call made after a scope
    // reset gets what the container hands out then.
    KnowledgeProvider &provider() { return KnowledgeProvider::fileList(m_env->container()); }
    // Tests rely on the order of this log: last() is the newest request and at(1) the second since
    // the log was cleared.
    QList<standin::Request> listRequests() { return m_env->standin().requests("GET", kList); }
    // For loads started without a task to wait on, such as those of applyFilters(). It runs the
    // event loop until neither a first load nor a further page is under way.
    void settle() { QTRY_VERIFY(!provider().isLoading() && !provider().isLoadingMore()); }

    // A top-level folder of the drive by its name.
    QString topFolder(const QString &name)
    {
        // Goes through an API object of its own, so looking up a folder leaves the provider's
        // state untouched.
        api::KnowledgeApi api(m_env->container());
        models::ListKnowledgeRequest request;
        // One page of 100 is all that is searched. A name beyond it, or one that is missing, gives
        // an empty string, which callers should check.
        request.take = 100;
        QString found;
        for (const models::KnowledgeDataResponse &item : run(api.getListKnowledge(request)).data) {
            if (item.originalFilename == name)
                found = item.folderId.value_or(QString());
        }
        // The lookup uses the same list path as the provider. Left in the log, its take of 100
        // would break the checks that count requests or expect 50. All requests so far are
        // dropped, so call this before any that a test wants to count.
        m_env->standin().clearRequests();
        return found;
    }

    // A folder under `parentId` by its name.
    QString childFolder(const QString &parentId, const QString &name)
    {
        // Unlike topFolder(), this leaves its requests in the log. It returns an empty string if
        // the name is not among the first 100 folders.
        api::KnowledgeApi api(m_env->container());
        models::ListFolderKnowledgeRequest request;
        request.take = 100;
        request.parentFolderId = parentId;
        for (const models::FolderData &folder : run(api.getListFolderKnowledge(request)).data) {
            if (folder.name == name)
                return folder.id;
        }
        return QString();
    }

    // Fields not set here keep their defaults, so this is a plain, non-silent first load of the
    // folder.
    KnowledgeListLoad folderLoad(const QString &folderId, int take)
    {
        KnowledgeListLoad load;
        load.take = take;
        load.parentId = folderId;
        return load;
    }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function, so each one starts with a new
    // environment and signs in again.
    void init()
    {
        // Minji in the studio, whose drive the stand-in generates.
        m_env = std::make_unique<ApiTestEnv>(false);
        m_env->signIn(kMinjiToken, kStudioWorkspace);
    }
    void cleanup() { m_env.reset(); }

    // A folder of 125 files pages in at 50: three pages appended as rows,
    // nothing repeated or skipped, never a reset; then no fourth request.
    void threePagesIn()
    {
        const QString bulk = topFolder(QStringLiteral("Bulk import"));
        QVERIFY(!bulk.isEmpty());
        // Created before the first load, so that load counts as an insertion too.
        KnowledgeItemRows rows(provider(), KnowledgeItemRows::Source::folder);
        // The tester follows every change to the model and turns a breach of the model contract,
        // such as a wrong row count during an insertion, into a test failure.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);

        waitForTask(provider().fetchKnowledgeList(folderLoad(bulk, KnowledgeProvider::kDesktopPageSize)));
        QCOMPARE(rows.count(), 50);
        const QStringList first = idsOf(rows);
        waitForTask(provider().loadMore(true));
        waitForTask(provider().loadMore(true));
        QCOMPARE(rows.count(), 125);
        const QStringList all = idsOf(rows);
        QCOMPARE(all.mid(0, 50), first);
        // A repeated item would make the set smaller than the list. With 125 different ids out of
        // 125 files, none can have been skipped either.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 125);
        QVERIFY(!provider().state().hasMoreDataInFolder);
        // Pages of 50, 50 and 25 rows, counted from 1.
        QCOMPARE(provider().state().currentPageInFolder, 3);
        // The handheld "load more" keeps the page size the list started with.
        for (const standin::Request &sent : listRequests())
            QCOMPARE(sent.queryValue(QStringLiteral("take")), QStringLiteral("50"));
        // hasMoreDataInFolder is false by now, so loadMore() has to finish without sending
        // anything.
        const qsizetype sentBefore = listRequests().size();
        waitForTask(provider().loadMore(true));
        QCOMPARE(listRequests().size(), sentBefore);
        QCOMPARE(resets.count(), 0);
        // One insertion per page, the first load included.
        QCOMPARE(inserts.count(), 3);
    }

    // A silent reload while processing reloads the two pages loaded in one
    // request, keeps them, and changes rows in place.
    void silentRefreshKeepsTheLoadedPages()
    {
        const QString bulk = topFolder(QStringLiteral("Bulk import"));
        KnowledgeItemRows rows(provider(), KnowledgeItemRows::Source::folder);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForTask(provider().fetchKnowledgeList(folderLoad(bulk, 50)));
        waitForTask(provider().loadMore(true));
        QCOMPARE(rows.count(), 100);
        // Meanwhile the service finished processing one file of the second page.
        const QString changed = idsOf(rows).at(70);
        for (standin::Json &item : m_env->standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("id", "") == changed.toStdString())
                item["status"] = "failed";
        }
        QSignalSpy removals(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        // The load still says 50. The provider itself has to widen it to cover what is loaded: two
        // pages of 50 become one request for page 1 with a take of 100.
        KnowledgeListLoad silent = folderLoad(bulk, 50);
        silent.silent = true;
        waitForTask(provider().fetchKnowledgeList(silent));
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("take")), QStringLiteral("100"));
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(rows.count(), 100);
        // The page counter must stay at 2 although page 1 was requested. If it fell to 1, the next
        // loadMore() would fetch rows 50 to 99 again.
        QCOMPARE(provider().state().currentPageInFolder, 2);
        QVERIFY(provider().state().hasMoreDataInFolder);
        // Of 100 reloaded rows one differs, so one change signal and no removal is all a view may
        // see; its scroll position and selection can stay.
        QCOMPARE(removals.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rows.rows().at(70).status, QStringLiteral("failed"));
        // The next page follows on from the reloaded range.
        waitForTask(provider().loadMore(true));
        // Page 3 holds the last 25 files only when counted in pages of 50. Had the reload's take
        // of 100 been kept, page 3 would start after 200 items and bring nothing.
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("page")), QStringLiteral("3"));
        QCOMPARE(rows.count(), 125);
    }

    // A filter change while the previous filter's page is on its way: the
    // newer answer shows, and the late one changes nothing when it lands.
    void lateAnswerOfTheOldFilterIsDropped()
    {
        // This source shows the drive's top list, while the two tests above watch a folder.
        KnowledgeItemRows rows(provider(), KnowledgeItemRows::Source::root);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        QVERIFY(rows.count() > 0);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelAboutToBeReset);

        // Set after the first load, so the delay falls on what follows.
        m_env->standin().faults().delay("GET", kList, 400);
        provider().setSelectedType(QStringLiteral("pdf"));
        // The task starts running at once. It is kept, not awaited, so that the test can change
        // the filter in the meantime and later wait for exactly this answer.
        QCoro::Task<void> old = provider().fetchKnowledgeList({.take = 50, .fileTypeGroup = QStringLiteral("pdf")});
        QTRY_COMPARE(listRequests().size(), 2);
        provider().setSelectedType(QStringLiteral("docx"));
        provider().applyFilters(std::nullopt);
        settle();
        QVERIFY(rows.count() > 0);
        // Taken before the old answer is awaited, as the yardstick for what it must not change.
        const QStringList docx = idsOf(rows);
        for (const models::KnowledgeDataResponse &row : rows.rows())
            QVERIFY2(row.originalFilename.endsWith(u".docx"), qPrintable(row.originalFilename));
        waitForTask(std::move(old)); // the old filter's answer has landed
        QCOMPARE(idsOf(rows), docx);
        // The late answer must not bring its own filter back either.
        QCOMPARE(provider().state().selectedType, std::optional(QStringLiteral("docx")));
        QCOMPARE(listRequests().at(1).queryValue(QStringLiteral("fileTypeGroup")), QStringLiteral("pdf"));
        // The spy was set after the first load, so this covers both filter changes: the rows went
        // from one answer to the other by insertions and removals.
        QCOMPARE(resets.count(), 0);
    }

    // A workspace switch empties the state and the rows; a page on its way
    // shows nothing of the workspace left.
    void workspaceSwitchLeavesNothing()
    {
        KnowledgeItemRows rows(provider(), KnowledgeItemRows::Source::root);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        // Gives the state something besides loaded rows to lose, so the comparison with the
        // default below also covers the filters.
        provider().setSelectedTags({QStringLiteral("tag_s1")});
        QVERIFY(rows.count() > 0);
        m_env->standin().faults().delay("GET", kList, 300);
        KnowledgeListLoad next;
        next.take = 50;
        next.page = 2;
        next.isLoadingMore = true;
        // Page 2 is requested but not awaited, so the reset below happens while its answer is
        // still due.
        QCoro::Task<void> late = provider().fetchKnowledgeList(next);
        m_env->container().resetScope(core::Scope::Workspace);
        // Checked with no wait after the reset, so the rows must be emptied within that call and
        // not by a later event.
        QCOMPARE(rows.count(), 0);
        waitForTask(std::move(late));
        QCOMPARE(provider().state(), FileListScreenUIModel::getDefault());
        // Lets queued events run before the last look, since a late answer could also reach the
        // rows that way.
        testing::drainEvents();
        QCOMPARE(rows.count(), 0);
    }

    // The handheld filters as they travel: tags and statuses joined with a
    // comma and a blank on every page; the canvas filter asks for markdown
    // of source "canvas"; a blank search fills the list, a search the results.
    void filtersAsSent()
    {
        provider().setSelectedTags({QStringLiteral("tag_s1"), QStringLiteral("tag_s2")});
        provider().setSelectedRagStatuses({QStringLiteral("ai_ready"), QStringLiteral("chunk_failed")});
        provider().setSelectedType(QStringLiteral("canvas"));
        provider().setSelectedUpdated(QStringLiteral("last_90_days"));
        // A search of blanks counts as no search: no keyword is sent and the answer goes to
        // fileData.
        provider().setSearchQuery(QStringLiteral("   "));
        provider().applyFilters(std::nullopt);
        settle();
        const standin::Request first = listRequests().last();
        QCOMPARE(first.queryValue(QStringLiteral("tagsIds")), QStringLiteral("tag_s1, tag_s2"));
        QCOMPARE(first.queryValue(QStringLiteral("statuses")), QStringLiteral("ai_ready, chunk_failed"));
        // One choice becomes two parameters, as "canvas" is a source and not a file type group.
        QCOMPARE(first.queryValue(QStringLiteral("fileTypeGroup")), QStringLiteral("md"));
        QCOMPARE(first.queryValue(QStringLiteral("sourceType")), QStringLiteral("canvas"));
        // The date depends on the day the test runs, so only its presence is checked.
        QVERIFY(!first.queryValue(QStringLiteral("startDate")).isEmpty());
        QVERIFY(!first.query.hasQueryItem(QStringLiteral("keyword")));
        QVERIFY(provider().state().hasAppliedFilters);
        QVERIFY(provider().hasActiveFilters());
        for (const models::KnowledgeDataResponse &item : provider().state().fileData)
            QCOMPARE(item.sourceType, QStringLiteral("canvas"));

        provider().setSelectedType(std::nullopt);
        provider().setSelectedTags({});
        provider().setSelectedRagStatuses({});
        provider().setSelectedUpdated(std::nullopt);
        // The blanks around the word are trimmed before sending, so the keyword arrives as
        // "Budget".
        provider().setSearchQuery(QStringLiteral(" Budget "));
        // Remembered because a search has its own result list, fileDataFilter, and must leave the
        // page reached in the normal list alone.
        const int page = provider().state().currentPage;
        provider().applyFilters(std::nullopt);
        QTRY_VERIFY(!provider().state().fileDataFilter.isEmpty());
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("keyword")), QStringLiteral("Budget"));
        QCOMPARE(provider().state().currentPage, page);
        for (const models::KnowledgeDataResponse &item : provider().state().fileDataFilter)
            QVERIFY(item.originalFilename.contains(u"Budget"));

        // The search text is emptied first, then clearAllFilters() reloads. That request must
        // carry neither the keyword nor the tags set at the start.
        provider().setSearchQuery(std::nullopt);
        waitForTask(provider().clearAllFilters());
        QVERIFY(!listRequests().last().query.hasQueryItem(QStringLiteral("keyword")));
        QVERIFY(!listRequests().last().query.hasQueryItem(QStringLiteral("tagsIds")));
        QVERIFY(!provider().hasActiveFilters());
    }

    // A load that fails does not throw out of the task. It ends normally, with the error text set,
    // the loading flag cleared and the old rows in place.
    void aFailedLoadKeepsThePages()
    {
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        // A copy, not a reference into the state, so it can be compared after the second load.
        const auto loaded = provider().state().fileData;
        // The user must not see the service's "boom"; the general text is expected instead.
        m_env->standin().faults().failWith("GET", kList, 500, R"({"statusCode":500,"message":"boom"})");
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        QCOMPARE(provider().state().fileData, loaded);
        QCOMPARE(provider().errorText(), QStringLiteral("Something went wrong. Please try again."));
        QVERIFY(!provider().isLoading());
    }

    // Renaming, tagging and removing items change their own rows only.
    void localEditsAreDifferences()
    {
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        // Created after the load this time, so the model has to fill itself from the state it
        // finds.
        KnowledgeItemRows rows(provider(), KnowledgeItemRows::Source::root);
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList before = idsOf(rows);
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy removals(&rows, &QAbstractItemModel::rowsRemoved);
        provider().updateFileInList(before.at(3), false, QStringLiteral("Renamed.pdf"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 3);
        QCOMPARE(rows.rows().at(3).originalFilename, QStringLiteral("Renamed.pdf"));
        // No status is passed: the provider itself marks the files as queued.
        provider().updateFilesStatus({before.at(5), before.at(6)}, false);
        QCOMPARE(rows.rows().at(6).status, QStringLiteral("in_queue"));
        // Items are named by id, so removing one does not shift the meaning of the other. Rows 1
        // and 4 are not neighbours, hence two removal signals, and the old row 2 moves up to row
        // 1.
        provider().removeFilesFromList({before.at(1), before.at(4)}, false);
        QCOMPARE(removals.count(), 2);
        QCOMPARE(rows.count(), before.size() - 2);
        QCOMPARE(idsOf(rows).at(1), before.at(2));
    }

    // Deleting moves to the trash; a full trash leaves the operation in error
    // with its code, by which the screen knows it whatever the language.
    void deletingIntoTheTrash()
    {
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        const auto mine = std::find_if(provider().state().fileData.begin(), provider().state().fileData.end(),
                                       [](const models::KnowledgeDataResponse &item) {
                                           return !item.isFolder() && item.owner.id == kMinjiId;
                                       });
        QVERIFY(mine != provider().state().fileData.end());
        // Copied because deleting changes the list, after which the iterator must not be used.
        const models::KnowledgeDataResponse file = *mine;

        // With room for nothing, the first delete is already refused. The call returns nullopt and
        // the reason is left in deleteFile.
        m_env->standin().data()[QStringLiteral("drive")]["trashLimit"] = 0;
        QCOMPARE(waitForTask(provider().deleteFileKnowledge({file.documentId}, {})), std::nullopt);
        QVERIFY(provider().state().deleteFile.isTrashFull());
        QCOMPARE(provider().state().deleteFile.code, std::optional(QStringLiteral("error.trash_full")));

        // The same file is deleted again, which works only if the refused attempt left it in
        // place. The operation's state must also go from error to success.
        m_env->standin().data()[QStringLiteral("drive")]["trashLimit"] = 1000;
        const auto done = waitForTask(provider().deleteFileKnowledge({file.documentId}, {}));
        // A result alone is not enough, because an answer can still name documents that were
        // refused.
        QVERIFY(done && done->data.documentFailedIds.isEmpty());
        QCOMPARE(provider().state().deleteFile.status, LoadStatus::success);
        bool inTrash = false;
        for (const standin::Json &entry : m_env->standin().data()[QStringLiteral("trash")]["items"])
            inTrash = inTrash || entry.value("id", "") == file.id.toStdString();
        QVERIFY(inTrash);
        // Reloads from the service, so the file's absence is the service's answer and not a local
        // edit.
        waitForTask(provider().refresh());
        for (const models::KnowledgeDataResponse &item : provider().state().fileData)
            QVERIFY(item.id != file.id);
    }

    // Folder creation and renaming keep their state and the service's code.
    void folderOperations()
    {
        QVERIFY(waitForTask(provider().createFolderKnowledge(QStringLiteral("Handoff 2026"))));
        QCOMPARE(provider().state().createFolder.status, LoadStatus::success);
        // A folder under the deepest folder would be the eleventh level.
        api::DesktopKnowledgeApi desktop(m_env->container());
        // Walks down from the top folder, finding each name of the chain under the folder found
        // before it.
        QString deepest = topFolder(QStringLiteral("Research notes"));
        for (const standin::Json &name : m_env->standin().data()[QStringLiteral("drive")]["deepChain"]) {
            deepest = childFolder(deepest, QString::fromStdString(name.get<std::string>()));
            QVERIFY2(!deepest.isEmpty(), name.get<std::string>().c_str());
        }
        // Eleven crumbs are the virtual top and ten real folders, so a child of this one would be
        // at level eleven.
        QCOMPARE(run(desktop.getFolderBreadcrumb(deepest)).breadcrumb.size(), 11); // with the virtual top
        QCOMPARE(waitForTask(provider().createFolderKnowledge(QStringLiteral("Too deep"), deepest)), std::nullopt);
        QCOMPARE(provider().state().createFolder.status, LoadStatus::error);
        QCOMPARE(provider().state().createFolder.code, std::optional(QStringLiteral("error.max_folder_depth")));

        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        const models::KnowledgeDataResponse first = provider().state().fileData.first();
        // A Korean name also checks that text beyond ASCII is accepted; this source has to be
        // compiled as UTF-8 for it.
        QVERIFY(waitForTask(provider().renameFolderKnowledge(first.id, QStringLiteral("새 이름"))));
        QCOMPARE(provider().state().rename.status, LoadStatus::success);
    }

    // Covers starting, retrying and adding a sample, each reporting failure through its return
    // value, the error text or the reload that follows.
    void processingOperations()
    {
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        const QString someId = provider().state().fileData.last().id;
        QVERIFY(waitForTask(provider().triggerRagBulk({someId})));
        // The message is a known error code here, so it is turned into its own text, unlike the
        // "boom" of aFailedLoadKeepsThePages().
        m_env->standin().faults().failWith("POST", QStringLiteral("/v1/documents/trigger-rag/bulk"), 400,
                                          R"({"statusCode":400,"message":"error.tag_exist"})");
        QVERIFY(!waitForTask(provider().triggerRagBulk({someId})));
        QCOMPARE(provider().errorText(), QStringLiteral("Tag name already exists"));

        // A failed retry still reloads the list, newest first.
        waitForTask(provider().fetchKnowledgeList({.take = 50, .sort = QStringLiteral("name"), .order = QStringLiteral("asc")}));
        // The list was just loaded by name, ascending. The single reload after the retry must
        // replace that order with sourceCreatedAt, descending, but keep the page size of 50.
        const qsizetype sent = listRequests().size();
        m_env->standin().faults().failWith("POST", QStringLiteral("/v1/documents/retry-rag"), 500);
        waitForTask(provider().retryChunking({QStringLiteral("doc-0001")}, std::nullopt));
        QCOMPARE(listRequests().size(), sent + 1);
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("sort")), QStringLiteral("sourceCreatedAt"));
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("order")), QStringLiteral("desc"));
        QCOMPARE(listRequests().last().queryValue(QStringLiteral("take")), QStringLiteral("50"));

        // The sample must be in the state when the task ends, without the test loading the list
        // itself.
        QVERIFY(waitForTask(provider().addKnowledgeSample()));
        QVERIFY(std::any_of(provider().state().fileData.begin(), provider().state().fileData.end(),
                            [](const models::KnowledgeDataResponse &item) {
                                return item.originalFilename == u"Sales playbook.pdf";
                            }));
    }

    // A failed detail load keeps the document loaded before.
    void documentDetail()
    {
        waitForTask(provider().fetchKnowledgeList({.take = 50}));
        const auto file = std::find_if(provider().state().fileData.begin(), provider().state().fileData.end(),
                                       [](const models::KnowledgeDataResponse &item) { return !item.isFolder(); });
        QVERIFY(file != provider().state().fileData.end());
        // Details are fetched by document id, not by the item's own id, which is why a folder will
        // not do here.
        waitForTask(provider().fetchDocumentDetail(file->documentId));
        QVERIFY(provider().state().documentDetail);
        // A copy of the first detail, to compare with after the failed load.
        const auto detail = provider().state().documentDetail;
        waitForTask(provider().fetchDocumentDetail(QStringLiteral("doc-missing")));
        QCOMPARE(provider().state().documentDetail, detail);
        // Detail errors have a field of their own in the state, apart from the provider's
        // errorText().
        QCOMPARE(provider().state().documentDetailError, std::optional(QStringLiteral("Something went wrong. Please try again.")));
        QVERIFY(!provider().state().isLoadingDocumentDetail);
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeListState)
#include "tst_knowledge_list_state.moc"
