// The trash, tag, folder and group list states over real HTTP against the
// stand-in: who may act on a trash entry, paging, the requests each
// operation sends, and the tag rules (trimmed names, the "already exists"
// refusal told by its code in any language).

#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/group_list_notifier.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "pages/knowledge/trash_provider.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kTrashList = QStringLiteral("/v1/knowledge/trash");
const QString kForever = QStringLiteral("/v1/knowledge/forever");
const QString kRestore = QStringLiteral("/v1/knowledge/restore");
const QString kTags = QStringLiteral("/v1/knowledge/tags");

// Fixture trash of Minji's own workspace: Sora's file, Minji's folder,
// Daniel's file.
const QString kSorasFile = QStringLiteral("kn_trash_01");
const QString kMinjisFolder = QStringLiteral("kn_trash_02");
const QString kDanielsFile = QStringLiteral("kn_trash_03");

// A trash entry with the given kind and grants.
models::TrashItem entry(const QString &id, bool hasDocumentId, bool hasFolderId, std::optional<QStringList> documentGrants,
                        std::optional<QStringList> folderGrants)
{
    models::TrashItem item;
    item.id = id;
    if (hasDocumentId)
        item.documentId = QStringLiteral("doc_") + id;
    if (hasFolderId)
        item.folderId = QStringLiteral("fld_") + id;
    if (documentGrants) {
        item.document.emplace();
        for (const QString &type : *documentGrants) {
            models::trash::DocumentPermission grant;
            grant.permissionType = type;
            item.document->documentPermissions.append(grant);
        }
    }
    if (folderGrants) {
        item.folder.emplace();
        for (const QString &type : *folderGrants) {
            models::trash::FolderPermission grant;
            grant.permissionType = type;
            item.folder->folderPermissions.append(grant);
        }
    }
    return item;
}

const QStringList kOwner{QStringLiteral("owner")};
const QStringList kNotOwner{QStringLiteral("editor"), QStringLiteral("viewer")};

} // namespace

class TestTrashAndTagLists : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    TrashProvider &trash() { return m_env->container().get<TrashProvider>(); }
    TagListNotifier &tags() { return m_env->container().get<TagListNotifier>(); }
    QStringList loadedIds()
    {
        QStringList ids;
        for (const models::TrashItem &item : trash().state().accumulatedTrashItems)
            ids << item.idText();
        return ids;
    }
    const models::TrashItem *loaded(const QString &id)
    {
        for (const models::TrashItem &item : trash().state().accumulatedTrashItems) {
            if (item.idText() == id)
                return &item;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<ApiTestEnv>(); }
    void cleanup()
    {
        m_env->container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
        m_env.reset();
    }

    // Owners only: an entry is a document when it has no folder id or has a
    // document id, and is judged by that side's grants; a missing side or
    // list denies.
    void ownerRuleOfOneEntry_data()
    {
        QTest::addColumn<models::TrashItem>("item");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("document owned") << entry("a", true, false, kOwner, std::nullopt) << true;
        QTest::newRow("owner among others") << entry("a", true, false, QStringList{"viewer", "owner"}, std::nullopt) << true;
        QTest::newRow("editor and viewer only") << entry("a", true, false, kNotOwner, std::nullopt) << false;
        QTest::newRow("no ids, document owned") << entry("a", false, false, kOwner, std::nullopt) << true;
        QTest::newRow("both ids: by the document") << entry("a", true, true, kNotOwner, kOwner) << false;
        QTest::newRow("both ids, document owned") << entry("a", true, true, kOwner, kNotOwner) << true;
        QTest::newRow("folder owned") << entry("a", false, true, std::nullopt, kOwner) << true;
        QTest::newRow("folder not owned") << entry("a", false, true, std::nullopt, kNotOwner) << false;
        QTest::newRow("folder without its record") << entry("a", false, true, kOwner, std::nullopt) << false;
        QTest::newRow("document without its record") << entry("a", true, false, std::nullopt, kOwner) << false;
    }
    void ownerRuleOfOneEntry()
    {
        QFETCH(models::TrashItem, item);
        QFETCH(bool, allowed);
        QCOMPARE(trash_permissions::canPerformActionsForItem(item), allowed);
    }

    // The selection: nothing selected, or an id that is not loaded, denies;
    // otherwise the first selected entry found decides.
    void ownerRuleOfTheSelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("nothing selected") << QStringList{} << false;
        QTest::newRow("owned") << QStringList{"mine"} << true;
        QTest::newRow("not owned") << QStringList{"theirs"} << false;
        QTest::newRow("owned first") << QStringList{"mine", "theirs"} << true;
        QTest::newRow("not loaded") << QStringList{"mine", "gone"} << false;
    }
    void ownerRuleOfTheSelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(bool, allowed);
        const QList<models::TrashItem> items{entry("mine", true, false, kOwner, std::nullopt),
                                             entry("theirs", true, false, kNotOwner, std::nullopt)};
        QCOMPARE(trash_permissions::canPerformActionsOnSelected(items, selected), allowed);
    }

    // Further pages: by the reported total when there is one, else by a
    // full last page.
    void moreTrashPages_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("more");
        QTest::newRow("below the total, short page") << 40 << 10 << 45 << true;
        QTest::newRow("at the total") << 45 << 5 << 45 << false;
        QTest::newRow("no total, full page") << 20 << 20 << 0 << true;
        QTest::newRow("no total, short page") << 19 << 19 << 0 << false;
    }
    void moreTrashPages()
    {
        QFETCH(int, loaded);
        QFETCH(int, lastPage);
        QFETCH(int, total);
        QFETCH(bool, more);
        TrashUIModel model;
        model.trashList.emplace();
        model.trashList->data = QList<models::TrashItem>(lastPage);
        if (total > 0) {
            model.trashList->meta.emplace();
            model.trashList->meta->total = total;
        }
        model.accumulatedTrashItems = QList<models::TrashItem>(loaded);
        trash().setState(model);
        QCOMPARE(trash().hasMoreData(), more);
    }

    // Over the stand-in, as Minji: every entry of her workspace is listed,
    // with her own permission; only her folder may be acted on. Restoring
    // Sora's file is refused and nothing changes; emptying the trash takes
    // only Minji's own entry and sends no ids.
    void ownersOnlyOverTheService()
    {
        QVERIFY(!waitForTask(trash().loadMoreTrash({}, 20))); // nothing loaded: no request
        QCOMPARE(m_env->count("GET", kTrashList), 0);
        QVERIFY(waitForTask(trash().refreshTrashWithReset({}, 50)));
        QCOMPARE(loadedIds(), (QStringList{kSorasFile, kMinjisFolder, kDanielsFile}));
        QVERIFY(trash_permissions::canPerformActionsForItem(*loaded(kMinjisFolder)));
        QVERIFY(!trash_permissions::canPerformActionsForItem(*loaded(kSorasFile)));
        QVERIFY(!trash_permissions::canPerformActionsForItem(*loaded(kDanielsFile)));

        QVERIFY(!waitForTask(trash().restoreTrash({kSorasFile})));
        QVERIFY(!trash().state().restoreError.isEmpty());
        QVERIFY(!trash().state().isRestoring);
        QVERIFY(!waitForTask(trash().deleteTrash(false, {kSorasFile, kMinjisFolder})));
        QVERIFY(waitForTask(trash().refreshTrashWithReset({}, 50)));
        QCOMPARE(loadedIds().size(), 3);

        QVERIFY(waitForTask(trash().deleteTrash(true, {})));
        const standin::Json sent = m_env->standin().requests("DELETE", kForever).last().json();
        QCOMPARE(sent["isDeleteAll"], standin::Json(true));
        QCOMPARE(sent["knowledgeIds"], standin::Json::array());
        QVERIFY(waitForTask(trash().refreshTrashWithReset({}, 50)));
        QCOMPARE(loadedIds(), (QStringList{kSorasFile, kDanielsFile}));
    }

    // The trash filters reach the service as the screen builds them.
    void trashQueryIsSent()
    {
        TrashQuery query;
        query.keyword = QStringLiteral("notes");
        query.fileTypeGroup = QStringLiteral("md");
        query.sourceType = QStringLiteral("upload");
        query.tagIds = QStringLiteral("t1,t2");
        QVERIFY(waitForTask(trash().refreshTrashWithReset(query, 50)));
        const standin::Request sent = m_env->last();
        QCOMPARE(sent.queryValue(QStringLiteral("take")), QStringLiteral("50"));
        QCOMPARE(sent.queryValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(sent.queryValue(QStringLiteral("keyword")), QStringLiteral("notes"));
        QCOMPARE(sent.queryValue(QStringLiteral("fileTypeGroup")), QStringLiteral("md"));
        QCOMPARE(sent.queryValue(QStringLiteral("sourceType")), QStringLiteral("upload"));
        QCOMPARE(sent.queryValue(QStringLiteral("tagIds")), QStringLiteral("t1,t2"));
    }

    // A reload with other filters wins over an older one that answers
    // later: the older answer is not mixed into the list.
    void newerReloadWins()
    {
        m_env->standin().faults().delay("GET", kTrashList, 300);
        TrashQuery older;
        older.keyword = QStringLiteral("draft");
        TrashQuery newer;
        newer.keyword = QStringLiteral("pricing");
        QCoro::Task<bool> late = trash().refreshTrashWithReset(older, 50);
        QVERIFY(waitForTask(trash().refreshTrashWithReset(newer, 50)));
        QVERIFY(!waitForTask(std::move(late)));
        QCOMPARE(loadedIds(), QStringList{kDanielsFile});
        QVERIFY(!trash().state().isLoading);
    }

    // A failed further page keeps the page number and the loaded entries.
    void failedFurtherPageKeepsTheList()
    {
        QVERIFY(waitForTask(trash().refreshTrashWithReset({}, 2)));
        QCOMPARE(loadedIds().size(), 2);
        m_env->standin().faults().failWith("GET", kTrashList, 500);
        QVERIFY(!waitForTask(trash().loadMoreTrash({}, 2)));
        QCOMPARE(trash().state().currentPage, 1);
        QCOMPARE(loadedIds().size(), 2);
        QVERIFY(!trash().state().trashListError.isEmpty());
        QVERIFY(waitForTask(trash().loadMoreTrash({}, 2)));
        QCOMPARE(trash().state().currentPage, 2);
        QCOMPARE(loadedIds().size(), 3);
    }

    // Names are sent trimmed, on create and on change; a change with an
    // empty colour sends the name alone.
    void tagNamesAreTrimmed()
    {
        const TagResult created = waitForTask(tags().addNewTag(QStringLiteral("  Launch plan \t")));
        QVERIFY(created.success);
        QCOMPARE(m_env->standin().requests("POST", kTags).last().json()["name"], standin::Json("Launch plan"));
        const TagResult changed = waitForTask(tags().updateExistingTag(QStringLiteral(" Roadmap 2 "), QStringLiteral("tag_l1"), QString()));
        QVERIFY(changed.success);
        const standin::Json sent = m_env->standin().requests("PUT", kTags + QStringLiteral("/tag_l1")).last().json();
        QCOMPARE(sent, (standin::Json{{"name", "Roadmap 2"}}));
    }

    // A name the workspace has already is told by the service's code, so the
    // dialog finds it whatever the interface language.
    void existingTagIsToldByItsCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << QStringLiteral("en_US");
        QTest::newRow("Korean") << QStringLiteral("ko_KR");
    }
    void existingTagIsToldByItsCode()
    {
        QFETCH(QString, locale);
        m_env->container().get<LocaleController>().setLocale(locale);
        const TagResult result = waitForTask(tags().addNewTag(QStringLiteral(" roadmap ")));
        QVERIFY(!result.success);
        QVERIFY(result.alreadyExists());
        QVERIFY(result.message && !result.message->isEmpty());
        QCOMPARE(tags().state().error, result.message);
    }

    // A first page of 100 continues with page 2 of 100: nothing repeated or
    // skipped; a cleared search continues unfiltered.
    void tagPagesKeepTheirSize()
    {
        waitForTask(tags().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake));
        const qint64 before = tags().state().totalTags;
        for (int i = 0; i < 105; ++i)
            waitForTask(tags().addNewTag(QStringLiteral("Tag %1").arg(i, 3, 10, QLatin1Char('0'))));
        waitForTask(tags().fetchTagList(QStringLiteral("Tag"), 1, TagListNotifier::kWideTake));
        waitForTask(tags().fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake));
        QVERIFY(!tags().state().keyword);
        QCOMPARE(tags().state().tags.size(), 100);
        QVERIFY(tags().state().hasMoreData);
        m_env->standin().clearRequests();
        waitForTask(tags().loadMore());
        QCOMPARE(m_env->standin().requests().size(), 1);
        const standin::Request sent = m_env->last();
        QCOMPARE(sent.queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(sent.queryValue(QStringLiteral("take")), QStringLiteral("100"));
        QVERIFY(sent.queryValue(QStringLiteral("keyword")).isEmpty());
        QSet<QString> ids;
        for (const models::TagData &tag : tags().state().tags)
            ids.insert(tag.id);
        QCOMPARE(ids.size(), before + 105);
        QCOMPARE(tags().state().totalTags, before + 105);
        QVERIFY(!tags().state().hasMoreData);
    }

    // Tagging files with nothing to change sends nothing.
    void taggingWithNothingToChange()
    {
        m_env->standin().clearRequests();
        QVERIFY(!waitForTask(tags().addTagsToFile({}, {QStringLiteral("kn_1")}, {})));
        QVERIFY(!waitForTask(tags().addTagsToFile({QStringLiteral("tag_l1")}, {}, {})));
        QCOMPARE(m_env->standin().requests().size(), 0);
    }

    // The folder gate: 199 folders allow one more, 200 do not.
    void folderGate_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("199") << 199 << true;
        QTest::newRow("200") << 200 << false;
    }
    void folderGate()
    {
        QFETCH(int, total);
        QFETCH(bool, allowed);
        FolderListNotifier &folders = FolderListNotifier::shared(m_env->container());
        FolderListState state;
        state.totalFolders = total;
        folders.setState(state);
        QCOMPARE(folders.canCreateFolder(), allowed);
    }

    // The two folder lists are independent; a failed level followed by a
    // good one clears the error; the total comes with the level.
    void folderLevels()
    {
        FolderListNotifier &shared = FolderListNotifier::shared(m_env->container());
        FolderListNotifier &dialog = FolderListNotifier::moveModal(m_env->container());
        QVERIFY(&shared != &dialog);
        m_env->standin().faults().failWith("GET", QStringLiteral("/v2/knowledge/folder"), 500);
        waitForTask(shared.fetchFolderList(std::nullopt, std::nullopt, FolderListNotifier::kDesktopTake));
        QVERIFY(shared.state().error);
        waitForTask(shared.fetchFolderList(std::nullopt, std::nullopt, FolderListNotifier::kDesktopTake));
        QVERIFY(!shared.state().error);
        QVERIFY(!shared.state().folders.isEmpty());
        QCOMPARE(shared.state().totalFolders, qint64(shared.state().folders.size()));
        QVERIFY(dialog.state().folders.isEmpty());
    }

    // Groups: a change of members with nothing to change sends nothing; a
    // new group without a description sends no description.
    void groupRequests()
    {
        GroupListNotifier &groups = m_env->container().get<GroupListNotifier>();
        m_env->standin().clearRequests();
        QVERIFY(!waitForTask(groups.updateGroupMembers(QStringLiteral("grp_01"), QStringList{}, QStringList{})));
        QCOMPARE(m_env->standin().requests().size(), 0);
        QVERIFY(waitForTask(groups.createNewGroup(QStringLiteral("Ops"), QString(), {kDanielId})));
        const standin::Json sent = m_env->standin().requests("POST", QStringLiteral("/v1/permissions/groups")).last().json();
        QVERIFY(!sent.contains("description"));
        QVERIFY(std::any_of(groups.state().groups.begin(), groups.state().groups.end(),
                            [](const auto &group) { return group.name == u"Ops"; }));
    }
};

KESTRUM_REGISTER_TEST(TestTrashAndTagLists)
#include "tst_trash_and_tag_lists.moc"
