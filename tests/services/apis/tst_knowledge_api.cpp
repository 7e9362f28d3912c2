// The knowledge and canvas drop-down API calls against the stand-in: verb,
// address, body, query and headers of each method.

#include "api_call_checks.h"
#include "harness/test_registry.h"
#include "services/apis/canvas/canvas_api.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::api;
using namespace kestrum::testing;

// Checks how requests are formed by KnowledgeApi, DesktopKnowledgeApi and CanvasApi, one table row
// per call. Three tables feed three shared checks: verb with address and body, the query, and the
// headers. Each row carries a lambda that builds its request record and makes the call, so the
// record's defaults and omitted fields are tested along with the method. Where a method overrides
// what the caller asked for, the row sets a different value on purpose, so that the override shows
// in the expected text.
class TestKnowledgeApi : public QObject {
    Q_OBJECT

private slots:
    void verbsAndBodies_data()
    {
        // Rows stream call, verb, address and body in that order; Qt Test needs the columns
        // declared before any row is added.
        verbAndBodyColumns();
        // The caller passes a bare list of identifiers, and the method wraps it in an object under
        // "knowledgeIds".
        QTest::newRow("triggerRagBulk")
            << callOf<KnowledgeApi>([](auto &a) { return a.triggerRagBulk({QStringLiteral("kn-root-02"), QStringLiteral("kn-root-05")}); })
            << QByteArray("POST") << QStringLiteral("/v1/documents/trigger-rag/bulk")
            << QByteArray(R"({"knowledgeIds":["kn-root-02","kn-root-05"]})");
        QTest::newRow("getDocumentDetail")
            << callOf<KnowledgeApi>([](auto &a) { return a.getDocumentDetail(QStringLiteral("doc-52")); })
            << QByteArray("GET") << QStringLiteral("/v1/documents/detail/doc-52") << QByteArray();
        // With every field set, all three appear in the body; the next row shows the same record
        // with two of them unset.
        QTest::newRow("createFolderKnowledge")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::CreateFolderRequest request{QStringLiteral("Plans"), QStringLiteral("fd-plans"), true};
                   return a.createFolderKnowledge(request);
               })
            << QByteArray("POST") << QStringLiteral("/v2/knowledge/folder")
            << QByteArray(R"({"name":"Plans","parentFolderId":"fd-plans","inheritParent":true})");
        // An unset optional is left out of the body altogether, not sent as null, so a folder at
        // the top level is one whose request has no parentFolderId.
        QTest::newRow("createFolderKnowledge at the root")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::CreateFolderRequest request{QStringLiteral("Plans"), std::nullopt, std::nullopt};
                   return a.createFolderKnowledge(request);
               })
            << QByteArray("POST") << QStringLiteral("/v2/knowledge/folder") << QByteArray(R"({"name":"Plans"})");
        // Each plain path becomes an object with a "path" key. The slash in "a/b" stays as it is
        // because it travels in the body, not in the address. The unset last field, inheritParent,
        // is dropped.
        QTest::newRow("createFolderBatch")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::FolderBatchRequest request{QStringLiteral("Upload"), {QStringLiteral("a"), QStringLiteral("a/b")},
                                                      QStringLiteral("fd-plans"), std::nullopt};
                   return a.createFolderBatch(request);
               })
            << QByteArray("POST") << QStringLiteral("/v2/knowledge/folder/batch")
            << QByteArray(R"({"rootFolderName":"Upload","folders":[{"path":"a"},{"path":"a/b"}],"parentFolderId":"fd-plans"})");
        // The empty target means the top level and is expressed by leaving targetFolderId out. The
        // empty folder list is different: it is still sent, as [].
        QTest::newRow("moveFileKnowledge to the root")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::MoveFileKnowledgeRequest request{{QStringLiteral("doc-1")}, {}, QString()};
                   return a.moveFileKnowledge(request);
               })
            << QByteArray("POST") << QStringLiteral("/v2/knowledge/folder/move-documents")
            << QByteArray(R"({"documentIds":["doc-1"],"folderIds":[]})");
        // The mirror case: now the document list is the empty one that is still sent, and the
        // target appears because it has a value.
        QTest::newRow("moveFileKnowledge into a folder")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::MoveFileKnowledgeRequest request{{}, {QStringLiteral("fd-brand")}, QStringLiteral("fd-plans")};
                   return a.moveFileKnowledge(request);
               })
            << QByteArray("POST") << QStringLiteral("/v2/knowledge/folder/move-documents")
            << QByteArray(R"({"documentIds":[],"folderIds":["fd-brand"],"targetFolderId":"fd-plans"})");
        // The identifier is encoded as a single path segment, so "kn/1" becomes kn%2F1. The new
        // name goes in the body.
        QTest::newRow("renameFileKnowledge, the identifier encoded")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.renameFileKnowledge(QStringLiteral("kn/1"), models::RenameFolderRequest{QStringLiteral("New")});
               })
            << QByteArray("PATCH") << QStringLiteral("/v1/knowledge/kn%2F1") << QByteArray(R"({"name":"New"})");
        // This DELETE carries a body, since the address names no item and both lists have to reach
        // the service.
        QTest::newRow("deleteFileKnowledge")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::DeleteFileRequest request{{QStringLiteral("doc-1")}, {QStringLiteral("fd-brand")}};
                   return a.deleteFileKnowledge(request);
               })
            << QByteArray("DELETE") << QStringLiteral("/v1/knowledge")
            << QByteArray(R"({"documentIds":["doc-1"],"folderIds":["fd-brand"]})");
        // Documents and folders share one list, so each entry has to state its type beside its
        // identifier.
        QTest::newRow("downloadKnowledge")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::KnowledgeDownloadRequest request{{{QStringLiteral("document"), QStringLiteral("doc-1")},
                                                             {QStringLiteral("folder"), QStringLiteral("fd-brand")}}};
                   return a.downloadKnowledge(request);
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/folder/download")
            << QByteArray(R"({"items":[{"type":"document","id":"doc-1"},{"type":"folder","id":"fd-brand"}]})");
        // viewDocument takes only the identifier and fills in the action "view" and the entity
        // type "document" itself.
        QTest::newRow("trackActionKnowledge")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.trackActionKnowledge(models::TrackActionKnowledgeRequest::viewDocument(QStringLiteral("doc-1")));
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/track-action")
            << QByteArray(R"({"entityId":"doc-1","actionType":"view","entityType":"document"})");
        // A default-constructed request already names the sample. Its key is written sample_key,
        // with an underscore, unlike the camel-case keys in the other bodies here.
        QTest::newRow("addKnowledgeSample")
            << callOf<KnowledgeApi>([](auto &a) { return a.addKnowledgeSample(models::AddKnowledgeSampleRequest()); })
            << QByteArray("POST") << QStringLiteral("/v1/documents/add-knowledge-sample")
            << QByteArray(R"({"sample_key":"sales-financial"})");
        QTest::newRow("retryChunkingFile")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.retryChunkingFile(models::RetryRagRequest{{QStringLiteral("doc-1"), QStringLiteral("doc-2")}});
               })
            << QByteArray("POST") << QStringLiteral("/v1/documents/retry-rag")
            << QByteArray(R"({"documentIds":["doc-1","doc-2"]})");
        // sendEmail is set to true so that the false in the expected body can only come from the
        // method overriding it. shareAccess was never filled in and still goes out as an empty
        // list.
        QTest::newRow("shareKnowledge never mails")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::KnowledgeShareRequest request;
                   request.knowledgeId = QStringLiteral("kn-1");
                   request.accessLevel = QStringLiteral("organization");
                   request.permissionType = QStringLiteral("viewer");
                   request.sendEmail = true;
                   return a.shareKnowledge(request);
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/share")
            << QByteArray(R"({"knowledgeId":"kn-1","accessLevel":"organization","permissionType":"viewer","sendEmail":false,"shareAccess":[]})");
        // Several items are asked for with one comma-joined string. It takes up a single path
        // segment, so the comma is encoded as %2C.
        QTest::newRow("getShareInformation of two items")
            << callOf<KnowledgeApi>([](auto &a) { return a.getShareInformation(QStringLiteral("kn-1,kn-2")); })
            << QByteArray("GET") << QStringLiteral("/v1/knowledge/share/kn-1%2Ckn-2") << QByteArray();
        // The document is named in the address and the person or group in the body; entityType
        // tells which of the two entityId refers to.
        QTest::newRow("changePermissionDocument")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::ChangePermissionRequest request{QStringLiteral("usr-1"), QStringLiteral("user"), QStringLiteral("editor")};
                   return a.changePermissionDocument(QStringLiteral("doc-1"), request);
               })
            << QByteArray("PUT") << QStringLiteral("/v1/documents/share/doc-1/permissions")
            << QByteArray(R"({"entityId":"usr-1","entityType":"user","permissionType":"editor"})");
        // Items and targets are separate lists, so one request covers removing the group from all
        // three items. A target here has no permissionType, as nothing is being granted.
        QTest::newRow("deleteUserShareKnowledge, one group from three items")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::DeleteUserShareRequest request{{QStringLiteral("kn-1"), QStringLiteral("kn-2"), QStringLiteral("kn-3")},
                                                          {{QStringLiteral("grp_01"), QStringLiteral("group")}}};
                   return a.deleteUserShareKnowledge(request);
               })
            << QByteArray("DELETE") << QStringLiteral("/v1/documents/share/knowledge/permissions")
            << QByteArray(R"({"knowledgeIds":["kn-1","kn-2","kn-3"],"targets":[{"entityId":"grp_01","entityType":"group"}]})");
        // When granting, each target also carries its permissionType, in contrast to the removal
        // above. The item list is called dataSourceIds here, not knowledgeIds.
        QTest::newRow("sharePermissionsListUser")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::SharePermissionsListUserRequest request;
                   request.dataSourceIds = {QStringLiteral("kn-1")};
                   request.targets = {{QStringLiteral("usr-1"), QStringLiteral("user"), QStringLiteral("viewer")}};
                   return a.sharePermissionsListUser(request);
               })
            << QByteArray("POST") << QStringLiteral("/v3/documents/share/permissions")
            << QByteArray(R"({"dataSourceIds":["kn-1"],"targets":[{"entityId":"usr-1","entityType":"user","permissionType":"viewer"}]})");
        // Outer spaces are removed before sending: "  Urgent " arrives as "Urgent".
        QTest::newRow("addTagKnowledge, the name trimmed")
            << callOf<KnowledgeApi>([](auto &a) { return a.addTagKnowledge(models::AddTagRequest{QStringLiteral("  Urgent ")}); })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/tags") << QByteArray(R"({"name":"Urgent"})");
        // The name is trimmed on update too. The empty colour is left out of the body instead of
        // being sent as an empty string.
        QTest::newRow("updateTagKnowledge without a colour")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.updateTagKnowledge(QStringLiteral("tag_1"), models::UpdateTagRequest{QStringLiteral(" Final "), QString()});
               })
            << QByteArray("PUT") << QStringLiteral("/v1/knowledge/tags/tag_1") << QByteArray(R"({"name":"Final"})");
        // The colour is passed on exactly as given; no "#" is added to 12B76A.
        QTest::newRow("updateTagKnowledge with a colour")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.updateTagKnowledge(QStringLiteral("tag_1"),
                                               models::UpdateTagRequest{QStringLiteral("Final"), QStringLiteral("12B76A")});
               })
            << QByteArray("PUT") << QStringLiteral("/v1/knowledge/tags/tag_1")
            << QByteArray(R"({"name":"Final","colorCode":"12B76A"})");
        QTest::newRow("deleteTagKnowledge")
            << callOf<KnowledgeApi>([](auto &a) { return a.deleteTagKnowledge(QStringLiteral("tag_1")); })
            << QByteArray("DELETE") << QStringLiteral("/v1/knowledge/tags/tag_1") << QByteArray();
        // The record lists the items, the tags to add and the tags to remove, in that order.
        // Nothing is removed here, yet the empty list is still sent.
        QTest::newRow("bulkUpdateTagToFile")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::AddTagToFileRequest request{{QStringLiteral("kn-1")}, {QStringLiteral("tag_1")}, {}};
                   return a.bulkUpdateTagToFile(request);
               })
            << QByteArray("POST") << QStringLiteral("/v1/knowledge/tags/bulk")
            << QByteArray(R"({"knowledgeIds":["kn-1"],"addTagsIds":["tag_1"],"removeTagsIds":[]})");
        // The empty description is omitted from the body. The expected text spells out the value
        // of kDanielId, so a change to that constant has to be repeated here.
        QTest::newRow("createGroup without a description")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::group_knowledge::CreateGroupRequest request{QStringLiteral("Ops"), QString(), {kDanielId}};
                   return a.createGroup(request);
               })
            << QByteArray("POST") << QStringLiteral("/v1/permissions/groups")
            << QByteArray(R"({"name":"Ops","memberIds":["usr_01HX3KA7QF"]})");
        // With a description present, both fields are sent; the group is identified by the address
        // alone.
        QTest::newRow("updateGroup")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::group_knowledge::UpdateGroupRequest request{QStringLiteral("Ops"), QStringLiteral("On call")};
                   return a.updateGroup(QStringLiteral("grp_01"), request);
               })
            << QByteArray("PUT") << QStringLiteral("/v1/permissions/groups/grp_01")
            << QByteArray(R"({"name":"Ops","description":"On call"})");
        QTest::newRow("deleteGroup")
            << callOf<KnowledgeApi>([](auto &a) { return a.deleteGroup(QStringLiteral("grp_01")); })
            << QByteArray("DELETE") << QStringLiteral("/v1/permissions/groups/grp_01") << QByteArray();
        // Additions and removals travel in one request, and the side with nothing to do is sent as
        // []. The long identifier in the expected body is the value of kSoraId.
        QTest::newRow("updateMembersGroup")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::group_knowledge::UpdateMembersGroupRequest request{{kSoraId}, {}};
                   return a.updateMembersGroup(QStringLiteral("grp_01"), request);
               })
            << QByteArray("PUT") << QStringLiteral("/v1/permissions/groups/grp_01/members")
            << QByteArray(R"({"addMemberIds":["usr_01HX3KB0ZC"],"removeMemberIds":[]})");
    }
    void verbsAndBodies() { checkVerbAndBody(); }

    void queries_data()
    {
        // Rows stream the call, the address without its query, and the parameters as decoded
        // "name=value" strings. The parameters are listed in sending order, so moving a field
        // within a request means changing its row.
        queryColumns();
        // The caller gives only the conversation; page 1 and 20 entries are supplied by the API.
        QTest::newRow("getCanvasListByConversationId")
            << callOf<CanvasApi>([](auto &a) { return a.getCanvasListByConversationId(QStringLiteral("conv-101")); })
            << QStringLiteral("/v1/canvas") << QStringList{"conversationId=conv-101", "page=1", "take=20"};
        // Both limits come from the record's defaults. An empty keyword drops the parameter, so no
        // "keyword=" is sent.
        QTest::newRow("getKnowledgeSuggestions without a keyword")
            << callOf<KnowledgeApi>([](auto &a) { return a.getKnowledgeSuggestions({.keyword = QString()}); })
            << QStringLiteral("/v1/knowledge/suggestions") << QStringList{"folderLimit=10", "documentLimit=10"};
        // Once it has a value, the keyword is added after the two limits.
        QTest::newRow("getKnowledgeSuggestions with a keyword")
            << callOf<KnowledgeApi>([](auto &a) { return a.getKnowledgeSuggestions({.keyword = QStringLiteral("plan")}); })
            << QStringLiteral("/v1/knowledge/suggestions")
            << QStringList{"folderLimit=10", "documentLimit=10", "keyword=plan"};
        // The folder comes first, then paging, then sorting. The filters this record also has,
        // such as tagsIds or statuses, were not set and leave no trace in the query.
        QTest::newRow("getListKnowledge in a folder")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::ListKnowledgeRequest request;
                   request.parentFolderId = QStringLiteral("fd-plans");
                   request.page = 2;
                   request.take = 30;
                   request.sort = QStringLiteral("sourceCreatedAt");
                   request.order = QStringLiteral("desc");
                   return a.getListKnowledge(request);
               })
            << QStringLiteral("/v3/knowledge/list")
            << QStringList{"parentFolderId=fd-plans", "page=2", "take=30", "sort=sourceCreatedAt", "order=desc"};
        // Asking for the top level means sending no parentFolderId at all.
        QTest::newRow("getListFolderKnowledge at the top level")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListFolderKnowledge({.page = 1, .take = 100}); })
            << QStringLiteral("/v2/knowledge/folder") << QStringList{"page=1", "take=100"};
        // Here the parent follows the paging values, whereas getListKnowledge puts it in front of
        // them.
        QTest::newRow("getListFolderKnowledge in a folder")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.getListFolderKnowledge({.page = 2, .take = 100, .parentFolderId = QStringLiteral("fd-plans")});
               })
            << QStringLiteral("/v2/knowledge/folder") << QStringList{"page=2", "take=100", "parentFolderId=fd-plans"};
        // The empty keyword is dropped. The two tags stay one comma-separated value under a single
        // name, and sort and order are missing because they were left unset.
        QTest::newRow("searchResultKnowledge without a keyword")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::SearchResultKnowledgeRequest request;
                   request.keyword = QString();
                   request.tagsIds = QStringLiteral("t1,t2");
                   request.page = 1;
                   request.take = 30;
                   return a.searchResultKnowledge(request);
               })
            << QStringLiteral("/v1/knowledge/search") << QStringList{"tagsIds=t1,t2", "page=1", "take=30"};
        // The keyword leads, filters come next, then paging and sorting; fileExtension takes the
        // place that tagsIds had in the row above.
        QTest::newRow("searchResultKnowledge with a keyword and order")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::SearchResultKnowledgeRequest request;
                   request.keyword = QStringLiteral("plan");
                   request.fileExtension = QStringLiteral("pdf");
                   request.page = 2;
                   request.take = 30;
                   request.sort = QStringLiteral("name");
                   request.order = QStringLiteral("asc");
                   return a.searchResultKnowledge(request);
               })
            << QStringLiteral("/v1/knowledge/search")
            << QStringList{"keyword=plan", "fileExtension=pdf", "page=2", "take=30", "sort=name", "order=asc"};
        // The identifiers are already joined by the caller, and the record passes that string on
        // as one value.
        QTest::newRow("getListAccessShare")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListAccessShare({QStringLiteral("kn-1,kn-2")}); })
            << QStringLiteral("/v2/documents/share/knowledge/permissions") << QStringList{"knowledgeIds=kn-1,kn-2"};
        // The same parameter as the row above but under /v1 instead of /v2, so the two methods
        // reach different addresses.
        QTest::newRow("getListUserShareKnowledge")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::GetShareKnowledgePermissionsRequest request;
                   request.knowledgeIds = QStringLiteral("kn-1,kn-2");
                   return a.getListUserShareKnowledge(request);
               })
            << QStringLiteral("/v1/documents/share/knowledge/permissions") << QStringList{"knowledgeIds=kn-1,kn-2"};
        // The request asks for page 3, yet page=1 is expected: the method ignores the page it is
        // given but respects take.
        QTest::newRow("searchShareKnowledge always asks for page 1")
            << callOf<KnowledgeApi>([](auto &a) { return a.searchShareKnowledge({.page = 3, .take = 10, .keyword = QString()}); })
            << QStringLiteral("/v2/documents/share/search") << QStringList{"page=1", "take=10"};
        // Two differences from the other lists: the 5 asked for is replaced by 30, and an unset
        // sort or order is still sent, with an empty value, instead of being left out.
        QTest::newRow("getShareWithMeList: take 30, sort and order always")
            << callOf<KnowledgeApi>([](auto &a) {
                   models::ShareWithMeRequest request;
                   request.take = 5;
                   request.sort = std::nullopt;
                   request.order = std::nullopt;
                   return a.getShareWithMeList(request);
               })
            << QStringLiteral("/v1/knowledge/shared-with-me") << QStringList{"page=1", "take=30", "sort=", "order="};
        // An empty keyword is left out here, so only paging remains.
        QTest::newRow("getListTags without a keyword")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListTags({.page = 1, .take = 100, .keyword = QString()}); })
            << QStringLiteral("/v1/knowledge/tags") << QStringList{"page=1", "take=100"};
        // The page asked for is kept, but 50 becomes 10. A caller that works out page numbers has
        // to count in tens.
        QTest::newRow("getListGroups: always 10 a page")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.getListGroups({.page = 2, .take = 50, .keyword = QStringLiteral("eng")});
               })
            << QStringLiteral("/v1/permissions/groups") << QStringList{"page=2", "take=10", "keyword=eng"};
        // The 5 asked for becomes 30, and the empty search is dropped.
        QTest::newRow("getListMemberInGroup without a search")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.getListMemberInGroup(QStringLiteral("grp_01"), {.page = 1, .take = 5, .search = QString()});
               })
            << QStringLiteral("/v1/permissions/groups/grp_01/members") << QStringList{"page=1", "take=30"};
        // The same address as the row above but with no query, so paging is left to the service.
        QTest::newRow("getListGroupMembers")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListGroupMembers(QStringLiteral("grp_01")); })
            << QStringLiteral("/v1/permissions/groups/grp_01/members") << QStringList{};
        // The argument sets only take. Page 1 and the three statuses are fixed by the method, the
        // statuses joined by commas into one value.
        QTest::newRow("getRagProgress")
            << callOf<DesktopKnowledgeApi>([](auto &a) { return a.getRagProgress(20); })
            << QStringLiteral("/v1/knowledge/rag-progress")
            << QStringList{"page=1", "take=20", "statuses=in_queue,processing,failed"};
        // The folder is part of the path, so the expected list of parameters is empty.
        QTest::newRow("getFolderBreadcrumb")
            << callOf<DesktopKnowledgeApi>([](auto &a) { return a.getFolderBreadcrumb(QStringLiteral("fd-plans")); })
            << QStringLiteral("/v1/knowledge/folder/fd-plans/breadcrumb") << QStringList{};
    }
    void queries() { checkQuery(); }

    // Only the headers matter here, so several requests are left at their defaults or use
    // identifiers that need not exist, such as "doc-x". The rows take in reads and writes from all
    // three API classes.
    void headersPerMethod_data()
    {
        headerColumns();
        // The header column holds bytes, so the workspace identifier is converted once and shared
        // by the rows.
        const QByteArray labs = kLabsWorkspace.toUtf8();
        QTest::newRow("getCanvasListByConversationId")
            << callOf<CanvasApi>([](auto &a) { return a.getCanvasListByConversationId(QStringLiteral("conv-101")); })
            << kBearer << labs << false;
        QTest::newRow("getListKnowledge")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListKnowledge({}); }) << kBearer << labs << false;
        QTest::newRow("getDocumentDetail")
            << callOf<KnowledgeApi>([](auto &a) { return a.getDocumentDetail(QStringLiteral("doc-52")); })
            << kBearer << labs << false;
        QTest::newRow("getListFolderKnowledge")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListFolderKnowledge({.page = 1, .take = 100}); })
            << kBearer << labs << false;
        QTest::newRow("triggerRagBulk")
            << callOf<KnowledgeApi>([](auto &a) { return a.triggerRagBulk({QStringLiteral("kn-root-02")}); })
            << kBearer << labs << false;
        // The outer braces build the request record; the inner pairs are its document list and its
        // folder list.
        QTest::newRow("deleteFileKnowledge")
            << callOf<KnowledgeApi>([](auto &a) { return a.deleteFileKnowledge({{QStringLiteral("doc-x")}, {}}); })
            << kBearer << labs << false;
        QTest::newRow("trackActionKnowledge")
            << callOf<KnowledgeApi>([](auto &a) {
                   return a.trackActionKnowledge(models::TrackActionKnowledgeRequest::viewDocument(QStringLiteral("doc-1")));
               })
            << kBearer << labs << false;
        QTest::newRow("getShareWithMeList")
            << callOf<KnowledgeApi>([](auto &a) { return a.getShareWithMeList({}); }) << kBearer << labs << false;
        QTest::newRow("getListGroups")
            << callOf<KnowledgeApi>([](auto &a) { return a.getListGroups({}); }) << kBearer << labs << false;
        // The desktop-only calls are held to the same bearer and workspace headers as the calls of
        // KnowledgeApi.
        QTest::newRow("getFolderBreadcrumb")
            << callOf<DesktopKnowledgeApi>([](auto &a) { return a.getFolderBreadcrumb(QStringLiteral("fd-plans")); })
            << kBearer << labs << false;
        QTest::newRow("getRagProgress")
            << callOf<DesktopKnowledgeApi>([](auto &a) { return a.getRagProgress(20); }) << kBearer << labs << false;
    }
    void headersPerMethod() { checkHeaders(); }
};

// Registration needs the complete class, and the moc include below it supplies the meta-object
// code that Q_OBJECT declares.
KESTRUM_REGISTER_TEST(TestKnowledgeApi)
#include "tst_knowledge_api.moc"
