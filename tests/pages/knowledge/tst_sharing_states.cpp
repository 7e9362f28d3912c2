// Sharing against the stand-in: the knowledge state's sharing operations,
// the shared-with-me list and its paging, and the share dialog's state (roles
// read in any case, a share refused for an item, a removal refused).

#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "generated/l10n.h"
#include "pages/knowledge/drive_permissions.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/share_dialog_state.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_shared_with_me_state.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kStudioName = QStringLiteral("Studio");

} // namespace

// QtTest runs init() and cleanup() around each test function and each data row, so m_env is
// replaced every time. References from the helpers below die with it. Dialogs and screens are
// locals of a test body, hence destroyed before cleanup() takes the container away.
class TestSharingStates : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;

    core::Container &container() { return m_env->container(); }
    // Looked up on each call instead of being kept in a member, because the provider belongs to a
    // container that lasts for one test only.
    KnowledgeProvider &knowledge() { return KnowledgeProvider::fileList(container()); }
    ShareWithMeProvider &sharedWithMe() { return container().get<ShareWithMeProvider>(); }

    // The Studio drive's items as Minji lists them.
    QList<models::KnowledgeDataResponse> studioItems()
    {
        // One request with take 100 and no paging: the helpers below only find items among the
        // first 100 entries listed.
        api::KnowledgeApi api(container());
        models::ListKnowledgeRequest request;
        request.take = 100;
        return waitForTask(api.getListKnowledge(request)).data;
    }
    // A file of the Studio drive on which Minji holds `role`.
    std::optional<models::KnowledgeDataResponse> fileWithRole(DriveRole role)
    {
        // The role is computed by drive_permissions from Minji's user id, her group grp_s1 and the
        // workspace, not read from a fixture label. A change in her group or in the fixture's
        // grants therefore changes which file is found.
        const DriveViewer minji{kMinjiId, {QStringLiteral("grp_s1")}, kStudioWorkspace};
        for (const models::KnowledgeDataResponse &item : studioItems()) {
            // The role has to match exactly: asking for editor passes over a file she owns, even
            // if an owner may do as much. The first match in listing order wins.
            if (!item.isFolder() && drive_permissions::forItem(minji, item).role == role)
                return item;
        }
        // Callers check the optional with QVERIFY before they dereference it, so a fixture without
        // such a file fails the test there.
        return std::nullopt;
    }
    bool toasted(const QString &message)
    {
        // Compares whole messages, so a toast that merely starts with the text does not count.
        // Messages that name a file need the name appended by the caller.
        const ToastHelper &toasts = container().get<ToastHelper>();
        for (int i = 0; i < toasts.count(); ++i) {
            if (toasts.messageAt(i) == message)
                return true;
        }
        return false;
    }
    standin::Request lastOf(const char *method, const QString &pattern)
    {
        // The pattern may hold a placeholder such as ":id". When nothing matched, an empty request
        // is returned, since constLast() on an empty list is undefined behaviour.
        const auto all = m_env->standin().requests(QByteArray(method), pattern);
        return all.isEmpty() ? standin::Request() : all.constLast();
    }

    // Files Minji owns in the Studio drive, by their document ids.
    QStringList ownedDocuments(int count)
    {
        const DriveViewer minji{kMinjiId, {QStringLiteral("grp_s1")}, kStudioWorkspace};
        QStringList out;
        for (const models::KnowledgeDataResponse &item : studioItems()) {
            // Stops collecting at `count` and may return fewer, so callers compare the size first.
            // The ids come in listing order; with count 2 and five owned files, the first two are
            // returned.
            if (out.size() < count && !item.isFolder() && drive_permissions::forItem(minji, item).role == DriveRole::owner)
                out.append(item.documentId);
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        // The environment has to exist before the sign-in, and the sign-in before any helper,
        // since the drive is listed as the signed-in person.
        m_env = std::make_unique<ApiTestEnv>();
        m_env->signIn(kMinjiToken, kStudioWorkspace, kStudioName);
    }
    // Runs after a failed check too: QVERIFY and QCOMPARE merely return from the test function, so
    // teardown cannot be left to the end of a test body.
    void cleanup() { m_env.reset(); }

    // --- The stand-in's roles
    void standInEnforcesRoles_data()
    {
        // The role is carried as an int and cast back to DriveRole in the test. `allowed` is
        // compared with one flag, whichever way the service words its refusal.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("viewer renames") << int(DriveRole::viewer) << "rename" << false;
        QTest::newRow("viewer sets general access") << int(DriveRole::viewer) << "access" << false;
        QTest::newRow("viewer shares") << int(DriveRole::viewer) << "share" << false;
        QTest::newRow("viewer deletes") << int(DriveRole::viewer) << "delete" << false;
        QTest::newRow("editor renames") << int(DriveRole::editor) << "rename" << true;
        QTest::newRow("editor shares") << int(DriveRole::editor) << "share" << true;
        QTest::newRow("editor removes the owner") << int(DriveRole::editor) << "removeOwner" << false;
        QTest::newRow("owner sets general access") << int(DriveRole::owner) << "access" << true;
    }
    void standInEnforcesRoles()
    {
        QFETCH(int, role);
        QFETCH(QString, action);
        QFETCH(bool, allowed);
        // Each row looks for a file with exactly its role, so the fixture must hold at least one
        // file each for viewer, editor and owner.
        const auto item = fileWithRole(DriveRole(role));
        QVERIFY(item);
        api::KnowledgeApi api(container());
        bool done = false;
        // A refusal can arrive as an exception or as an answer that says no, and both must end as
        // false. The rename has no answer to look at: it counts as done once the call returns
        // without throwing. The other actions read the answer.
        try {
            if (action == u"rename") {
                models::RenameFolderRequest request;
                // The suffix makes the new name differ from the current one: "plan.md" becomes
                // "plan.md 2". The rename addresses the item by its id, while the other actions
                // use its document id.
                request.name = item->originalFilename + QStringLiteral(" 2");
                waitForTask(api.renameFileKnowledge(item->id, request));
                done = true;
            } else if (action == u"access") {
                models::KnowledgeShareRequest request;
                request.knowledgeId = item->documentId;
                request.accessLevel = QStringLiteral("organization");
                request.permissionType = QStringLiteral("viewer");
                done = waitForTask(api.shareKnowledge(request)).succeeded();
            } else if (action == u"share") {
                models::SharePermissionsListUserRequest request;
                request.dataSourceIds = {item->documentId};
                SharePermissionItem target;
                target.entityId = QStringLiteral("grp_s2");
                target.entityType = QStringLiteral("group");
                target.permissionType = QStringLiteral("viewer");
                request.targets = {target};
                const auto answer = waitForTask(api.sharePermissionsListUser(request));
                // The overall status is not enough, because an answer can be positive while the
                // item itself was refused. One document is sent, so the first permission entry
                // decides: status true with a false entry gives done = false.
                done = answer.status && answer.data && answer.data->permissions
                    && answer.data->permissions->first().permission;
            } else if (action == u"delete") {
                models::DeleteFileRequest request;
                request.documentIds = {item->documentId};
                done = waitForTask(api.deleteFileKnowledge(request)).succeeded();
            } else if (action == u"removeOwner") {
                models::DeleteUserShareRequest request;
                request.knowledgeIds = {item->documentId};
                models::TargetEntity owner;
                // An item without an owner id sends an empty entity id instead of reading an empty
                // optional.
                owner.entityId = item->ownerId.value_or(QString());
                owner.entityType = QStringLiteral("user");
                request.targets = {owner};
                done = waitForTask(api.deleteUserShareKnowledge(request)).status;
            }
        } catch (const std::exception &) {
            // An allowed row that throws ends here as well and then fails the comparison below,
            // false against true.
            done = false;
        }
        QCOMPARE(done, allowed);
    }

    // --- The knowledge state's operations

    void removingAGroupFromThreeItemsIsOneRequest()
    {
        const QStringList ids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // The stand-in knows none of them: the removal fails, the request is what counts.
        const auto answer = waitForTask(knowledge().deleteUserShareKnowledge(QStringLiteral("group"), ids,
                                                                             QStringLiteral("grp_s2")));
        QVERIFY(!answer);
        // The last body alone tells the two designs apart: a request per item would leave one id
        // in it, not three.
        const standin::Json body = lastOf("DELETE", QStringLiteral("/v1/documents/share/knowledge/permissions")).json();
        QCOMPARE(body["knowledgeIds"].size(), size_t(3));
        QCOMPARE(body["targets"].size(), size_t(1));
        // value() with a default turns a missing key into "", which fails the comparison instead
        // of throwing out of the test.
        QCOMPARE(body["targets"][0].value("entityType", ""), std::string("group"));
        // A failed call must also lower the busy flag and leave an error in the state.
        QVERIFY(!knowledge().state().isDeletingUserShare);
        QVERIFY(knowledge().state().deleteUserShareError.has_value());
    }

    void refusedRoleChangeAnswersStatusFalse()
    {
        const auto viewed = fileWithRole(DriveRole::viewer);
        QVERIFY(viewed);
        // No try block here: the provider has to turn the service's refusal into an answer that
        // did not succeed. An exception would escape the test.
        const models::ChangePermissionResponse answer = waitForTask(knowledge().changePermissionDocument(
            viewed->documentId, kDanielId, QStringLiteral("user"), QStringLiteral("editor")));
        QVERIFY(!answer.succeeded());
        QVERIFY(!knowledge().state().isUpdatingRoleUserShare);
        QVERIFY(knowledge().state().updateRoleUserShareError.has_value());
    }

    // --- The shared-with-me list

    // Every further page repeats the search and the filters of the first.
    void laterPagesKeepTheFirstPagesQuery()
    {
        ShareWithMeQuery query;
        query.keyword = QStringLiteral("e");
        query.tagsIds = QStringLiteral("tag_s1,tag_s3");
        query.startDate = QStringLiteral("2000-01-01T00:00:00+00:00");
        // Page 1 is what fixes the query and the sort order in the state; loadMore() takes no
        // arguments and has to draw on them.
        waitForTask(sharedWithMe().fetchShareWithMeList(1, query, QStringLiteral("name"), QStringLiteral("asc")));
        QCOMPARE(sharedWithMe().state().query, query);
        // The screen's own search text changes after the first page: the list
        // keeps its query.
        sharedWithMe().setSearchQuery(QStringLiteral("other"));
        // If loadMore() used the screen's current values, page 2 would carry the keyword "other"
        // and a fileExtension. The checks below look for "e" and for no fileExtension at all.
        sharedWithMe().setSelectedType(QStringLiteral("docx"));
        // A full page says more may come; the next page must repeat the query.
        QVERIFY2(sharedWithMe().state().hasMoreData, "the query finds more than a page");
        waitForTask(sharedWithMe().loadMore());
        const standin::Request next = lastOf("GET", QStringLiteral("/v1/knowledge/shared-with-me"));
        QCOMPARE(next.queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(next.queryValue(QStringLiteral("keyword")), QStringLiteral("e"));
        QCOMPARE(next.queryValue(QStringLiteral("tagsIds")), QStringLiteral("tag_s1,tag_s3"));
        QVERIFY(!next.queryValue(QStringLiteral("fileExtension")).size());
        QCOMPARE(next.queryValue(QStringLiteral("startDate")), QStringLiteral("2000-01-01T00:00:00+00:00"));
        QCOMPARE(next.queryValue(QStringLiteral("sort")), QStringLiteral("name"));
        QCOMPARE(sharedWithMe().state().currentPage, 2);
    }

    void laterPagesOfTheWholeList()
    {
        waitForTask(sharedWithMe().fetchShareWithMeList(1));
        // Taken before loadMore(), because further pages are added to the same list and the size
        // would no longer be that of page 1.
        const qsizetype first = sharedWithMe().state().sharedItems.size();
        // A page filled to kPageSize means more may follow; a page one entry short means the list
        // has ended.
        QCOMPARE(sharedWithMe().state().hasMoreData, first >= ShareWithMeProvider::kPageSize);
        QVERIFY2(sharedWithMe().state().hasMoreData, "the Studio drive shares more than a page with Minji");
        waitForTask(sharedWithMe().loadMore());
        const standin::Request next = lastOf("GET", QStringLiteral("/v1/knowledge/shared-with-me"));
        QCOMPARE(next.queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QVERIFY(next.queryValue(QStringLiteral("keyword")).isEmpty());
        QVERIFY(sharedWithMe().state().sharedItems.size() > first);
    }

    void aFailedLoadKeepsTheEntries()
    {
        waitForTask(sharedWithMe().fetchShareWithMeList(1));
        const qsizetype shown = sharedWithMe().state().sharedItems.size();
        QVERIFY(shown > 0);
        // Set after the first load so that the fault meets the second one, a reload of page 1,
        // which is where a list could be emptied too early.
        m_env->standin().faults().failWith("GET", QStringLiteral("/v1/knowledge/shared-with-me"), 500);
        waitForTask(sharedWithMe().fetchShareWithMeList(1));
        QCOMPARE(sharedWithMe().state().sharedItems.size(), shown);
        QVERIFY(sharedWithMe().state().error.has_value());
        QVERIFY(!sharedWithMe().state().isLoading);
    }

    // Removing two items of which the service refuses one: no success is
    // told, the refused one is named, stays listed and stays selected.
    void aPartlyRefusedRemovalSaysWhatFailed()
    {
        DesktopSharedWithMeState screen(container());
        waitForTask(screen.loadFirstPage());
        // These point into the provider's own list and hold only while that list is unchanged.
        const models::ShareWithMeItem *editable = nullptr;
        const models::ShareWithMeItem *viewed = nullptr;
        for (const models::ShareWithMeItem &item : sharedWithMe().state().sharedItems) {
            if (item.knowledge.isFolder())
                continue;
            if (!editable && item.permissionType == u"editor")
                editable = &item;
            if (!viewed && item.permissionType == u"viewer")
                viewed = &item;
        }
        QVERIFY(editable && viewed);
        // Ids and name are copied before removeItems(), which drops an entry from the list and
        // would leave the pointers dangling.
        const QString removedId = editable->knowledge.id;
        const QString refusedId = viewed->knowledge.id;
        const QString refusedName = viewed->knowledge.originalFilename;
        // Both are selected beforehand, so the last check can show that the removed one lost its
        // selection while the refused one kept it.
        selection_mixin::selectAll(sharedWithMe(), {removedId, refusedId});
        waitForTask(screen.removeItems({removedId, refusedId}));
        QVERIFY(toasted(QStringLiteral("Could not remove: ") + refusedName));
        QVERIFY(!toasted(QStringLiteral("Removed from your list")));
        QStringList listed;
        for (const models::ShareWithMeItem &item : sharedWithMe().state().sharedItems)
            listed << item.knowledge.id;
        QVERIFY(listed.contains(refusedId));
        QVERIFY(!listed.contains(removedId));
        QCOMPARE(sharedWithMe().state().selectedItems, QStringList{refusedId});
    }

    // --- The share dialog

    // A workspace grant the service writes "Viewer" stays a viewer grant:
    // the next change of the general access sends "viewer", never "editor".
    void aWorkspaceGrantIsReadInAnyCase()
    {
        const auto owned = fileWithRole(DriveRole::owner);
        QVERIFY(owned);
        standin::Json &items = m_env->standin().data()[QStringLiteral("knowledge")]["items"];
        bool granted = false;
        for (standin::Json &item : items) {
            if (item.value("id", "") == owned->id.toStdString()) {
                item["document"]["documentPermissions"].push_back(
                    {{"id", "perm-org"}, {"permissionType", "Viewer"}, {"entityType", "organization"},
                     {"entityId", kStudioWorkspace.toStdString()}});
                granted = true;
            }
        }
        QVERIFY(granted);
        ShareDialogState dialog(container());
        dialog.setKnowledgeIds({owned->documentId});
        dialog.setTitle(owned->originalFilename);
        waitForTask(dialog.loadAccessData());
        QVERIFY(dialog.isOrganizationAccess());
        QVERIFY(!dialog.isWorkspaceEditor());
        QCOMPARE(dialog.workspaceRoleLabel(), QStringLiteral("Viewer"));
        waitForTask(dialog.changeAccess(true, SharePermissionType::viewer));
        const standin::Json body = lastOf("POST", QStringLiteral("/v1/knowledge/share")).json();
        QCOMPARE(body.value("accessLevel", ""), std::string("organization"));
        QCOMPARE(body.value("permissionType", ""), std::string("viewer"));
    }

    // An item the service refuses to share: the person reads what failed, no
    // success is told, the picked entries stay and the dialog stays open.
    void aShareRefusedForTheItemSaysSo()
    {
        const auto viewed = fileWithRole(DriveRole::viewer);
        QVERIFY(viewed);
        ShareDialogState dialog(container());
        dialog.setKnowledgeIds({viewed->documentId});
        dialog.setTitle(viewed->originalFilename);
        // Both spies are attached before the share, since a spy counts only signals emitted after
        // its creation.
        QSignalSpy closing(&dialog, &ShareDialogState::closeRequested);
        QSignalSpy shared(&container().get<ShareDialogController>(), &ShareDialogController::shared);
        // The search fills searchGroups in the knowledge state, and the id handed to pick() comes
        // from there, so it has to finish first. Exactly one hit makes first() unambiguous.
        waitForTask(knowledge().searchShareKnowledge(QStringLiteral("Client"), 100));
        QCOMPARE(knowledge().state().searchGroups.size(), 1);
        dialog.pick(knowledge().state().searchGroups.first().id);
        QVERIFY(dialog.isAddingMode());
        waitForTask(dialog.shareWithPicked());
        QVERIFY(toasted(QStringLiteral("Not shared: ") + viewed->originalFilename));
        QVERIFY(!toasted(QStringLiteral("Shared members has been updated")));
        QCOMPARE(dialog.pickedCount(), 1);
        QVERIFY(dialog.isAddingMode());
        QCOMPARE(closing.count(), 0);
        QCOMPARE(shared.count(), 0);
        QVERIFY(!dialog.isSharing());
    }

    // Several items shared together: the general access and a role chosen
    // go to every one of them.
    void aBulkShareChangesEveryItem()
    {
        const QStringList ids = ownedDocuments(2);
        QCOMPARE(ids.size(), 2);
        ShareDialogState dialog(container());
        dialog.setKnowledgeIds(ids);
        waitForTask(dialog.loadAccessData());
        waitForTask(dialog.changeAccess(true, SharePermissionType::editor));
        QStringList accessed;
        for (const auto &request : m_env->standin().requests("POST", QStringLiteral("/v1/knowledge/share"))) {
            const standin::Json body = request.json();
            QCOMPARE(body.value("accessLevel", ""), std::string("organization"));
            QCOMPARE(body.value("permissionType", ""), std::string("editor"));
            accessed.append(QString::fromStdString(body.value("knowledgeId", "")));
        }
        // Compares count and order together: a skipped item, a repeated one or a swapped pair all
        // fail.
        QCOMPARE(accessed, ids);
        QVERIFY(dialog.isOrganizationAccess());

        // A group given access to both, then made an editor of both.
        waitForTask(knowledge().searchShareKnowledge(QStringLiteral("Client"), 30));
        QCOMPARE(knowledge().state().searchGroups.size(), 1);
        const QString group = knowledge().state().searchGroups.first().id;
        dialog.pick(group);
        waitForTask(dialog.shareWithPicked());
        QVERIFY(toasted(S::current().toastSharedMembersUpdated()));
        // Reloads the access data so that the dialog knows the group's new grant before its role
        // is changed.
        waitForTask(dialog.loadAccessData());
        waitForTask(dialog.changeEntryRole(group, QStringLiteral("editor")));
        QStringList changed;
        for (const auto &request : m_env->standin().requests("PUT", QStringLiteral("/v1/documents/share/:id/permissions"))) {
            QCOMPARE(request.json().value("permissionType", ""), std::string("editor"));
            QCOMPARE(request.json().value("entityId", ""), group.toStdString());
            // Cuts the document id out of the path. "/v1/documents/share/doc_1/permissions" splits
            // at the slashes into "", "v1", "documents", "share", "doc_1", "permissions", so field
            // 4 is "doc_1"; the leading slash makes field 0 empty.
            changed.append(request.path.section(u'/', 4, 4));
        }
        QCOMPARE(changed, ids);
        QVERIFY(toasted(QStringLiteral("Permission has been updated")));
    }

    // A role change and an add-members request the service refuses are told.
    void refusedChangesAreTold()
    {
        const QStringList ids = ownedDocuments(1);
        QCOMPARE(ids.size(), 1);
        ShareDialogState dialog(container());
        dialog.setKnowledgeIds(ids);
        waitForTask(knowledge().searchShareKnowledge(QStringLiteral("Client"), 30));
        const QString group = knowledge().state().searchGroups.first().id;
        dialog.pick(group);
        m_env->standin().faults().failWith("POST", QStringLiteral("/v3/documents/share/permissions"), 500);
        waitForTask(dialog.shareWithPicked());
        // Only the presence of a toast is checked here, not its wording; the next line rules out
        // the success text.
        QVERIFY(m_env->container().get<ToastHelper>().count() > 0);
        QVERIFY(!toasted(S::current().toastSharedMembersUpdated()));
        QCOMPARE(dialog.pickedCount(), 1);
        QVERIFY(!dialog.isSharing());

        // The same call again with the entry still picked. Nothing cleared the fault, yet this one
        // succeeds: failWith() is used up by the first matching request.
        waitForTask(dialog.shareWithPicked());
        QVERIFY(toasted(S::current().toastSharedMembersUpdated()));
        waitForTask(dialog.loadAccessData());
        // Earlier steps have already left toasts, so the count is taken relative to this point:
        // the refused change must add exactly one.
        const int before = m_env->container().get<ToastHelper>().count();
        m_env->standin().faults().failWith("PUT", QStringLiteral("/v1/documents/share/:id/permissions"), 500);
        waitForTask(dialog.changeEntryRole(group, QStringLiteral("editor")));
        QCOMPARE(m_env->container().get<ToastHelper>().count(), before + 1);
        QVERIFY(toasted(*knowledge().state().updateRoleUserShareError));
    }

    // A removal the service refuses brings the row back as it was and is told
    // as a failure: nothing says the permission went.
    void aRefusedRemovalRestoresTheRow()
    {
        const auto owned = fileWithRole(DriveRole::owner);
        QVERIFY(owned);
        ShareDialogState dialog(container());
        dialog.setKnowledgeIds({owned->documentId});
        waitForTask(dialog.loadAccessData());
        const int rows = dialog.permissionRows()->rowCount();
        QVERIFY(rows >= 1);
        // The owner entry cannot be removed.
        const QModelIndex first = dialog.permissionRows()->index(0, 0);
        // The id is copied out as a string, because a model index may not outlive a change of
        // rows; the row is fetched anew after the removal. The offsets 3 and 15 follow the row
        // model's role numbers and have to move with them.
        const QString entityId = first.data(Qt::UserRole + 3).toString();
        m_env->standin().faults().failWith("DELETE", QStringLiteral("/v1/documents/share/knowledge/permissions"), 500);
        waitForTask(dialog.removeEntry(entityId));
        QCOMPARE(dialog.permissionRows()->rowCount(), rows);
        QCOMPARE(dialog.permissionRows()->index(0, 0).data(Qt::UserRole + 15).toBool(), false); // isRemoving
        // toasted() compares whole texts, including the spaces around the line break, so these
        // literals have to follow any change of wording.
        QVERIFY(!toasted(QStringLiteral("Permission removed, your permission \n to access this function has been revoked.")));
        QVERIFY(!toasted(QStringLiteral("Permission removed successfully")));
        QVERIFY(toasted(*knowledge().state().deleteUserShareError));
    }
};

// The class uses Q_OBJECT inside a source file, so its moc output is included below, after the
// class. Without that include the meta-object would be missing at link time.
KESTRUM_REGISTER_TEST(TestSharingStates)
#include "tst_sharing_states.moc"
