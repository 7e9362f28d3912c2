/*
 * Turns a knowledge-base operation into one HTTP request and its JSON answer into a typed record.
 * The usual path is an address from endpoint(), the request's fields as a query for GET or as a
 * JSON body for the other verbs, then call() with the decoder that fits the answer. Deleting
 * files, reporting a view and starting the AI processing leave that path, because they treat the
 * status or the body differently. Nothing is stored between calls. Arguments come by value so that
 * they live in the coroutine's frame and outlast the caller's statement while the answer is
 * awaited.
 */
#include "services/apis/knowledge/knowledge_api.h"

#include "core/json.h"
#include "services/apis/app_api_endpoint.h"

namespace kestrum::api {

namespace {

// Writes both limits every time and the keyword only when it has text. Limits 5 and 10 with the
// keyword "plan" give three entries; the same limits with an absent or empty keyword give two, so
// the service never sees "keyword" with an empty value.
json::Json suggestionsQuery(const models::KnowledgeSuggestionsRequest &request)
{
    json::Json query = json::Json::object();
    query["folderLimit"] = request.folderLimit;
    query["documentLimit"] = request.documentLimit;
    // The presence test has to stay first, because the second test reads through the optional
    // keyword.
    if (request.keyword && !request.keyword->isEmpty())
        query["keyword"] = request.keyword->toStdString();
    return query;
}

// Wraps the identifiers in an object under "knowledgeIds". Order and duplicates are kept as the
// caller gave them: "a", "b", "a" gives {"knowledgeIds": ["a", "b", "a"]}.
json::Json knowledgeIdsBody(const QStringList &knowledgeIds)
{
    // Starting from an explicit array matters for an empty list: a default-made Json is null, and
    // without any push_back it would be sent as null instead of [].
    json::Json ids = json::Json::array();
    for (const QString &id : knowledgeIds)
        ids.push_back(id.toStdString());
    json::Json body = json::Json::object();
    // The array is moved, not copied, so `ids` must not be read after this line.
    body["knowledgeIds"] = std::move(ids);
    return body;
}

} // namespace

// Uses the local query builder where its neighbours use request.toJson(); the rule about the empty
// keyword is kept there.
QCoro::Task<models::KnowledgeSuggestionsResponse> KnowledgeApi::getKnowledgeSuggestions(
    models::KnowledgeSuggestionsRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().knowledgeSuggestions()).query(suggestionsQuery(request)),
                            &models::knowledgeSuggestionsResponseFromJson);
}

QCoro::Task<models::ListKnowledgeResponse> KnowledgeApi::getListKnowledge(models::ListKnowledgeRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().listKnowledgeV3()).query(request.toJson()),
                            &models::listKnowledgeResponseFromJson);
}

QCoro::Task<models::ListFolderKnowledgeResponse> KnowledgeApi::getListFolderKnowledge(
    models::ListFolderKnowledgeRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().folderKnowledge()).query(request.toJson()),
                            &models::listFolderKnowledgeResponseFromJson);
}

QCoro::Task<models::SearchResultKnowledgeResponse> KnowledgeApi::searchResultKnowledge(
    models::SearchResultKnowledgeRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().searchKnowledge()).query(request.toJson()),
                            &models::searchResultKnowledgeResponseFromJson);
}

QCoro::Task<models::CreateFolderResponse> KnowledgeApi::createFolderKnowledge(models::CreateFolderRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().createFolderKnowledge()).body(request.toJson()),
                            &models::createFolderResponseFromJson);
}

QCoro::Task<models::FolderBatchResponse> KnowledgeApi::createFolderBatch(models::FolderBatchRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().folderBatchKnowledge()).body(request.toJson()),
                            &models::folderBatchResponseFromJson);
}

// Create, move and rename share one answer record and one decoder, so a change to
// createFolderResponseFromJson reaches all three.
QCoro::Task<models::CreateFolderResponse> KnowledgeApi::moveFileKnowledge(models::MoveFileKnowledgeRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().moveFileKnowledge()).body(request.toJson()),
                            &models::createFolderResponseFromJson);
}

QCoro::Task<models::CreateFolderResponse> KnowledgeApi::renameFileKnowledge(QString id,
                                                                            models::RenameFolderRequest request)
{
    // Only the identifier goes through segment(), and the separating slash is added outside it.
    // The slash stays a path separator, while one inside an identifier, as in "a/b", is encoded
    // and cannot start a further segment.
    const QString address = endpoint().updateNameFileKnowledge() + u'/' + AppApiEndpoint::segment(id);
    co_return co_await call(ApiRequest::patch(address).body(request.toJson()), &models::createFolderResponseFromJson);
}

// Splits what call() does into two steps, to look at the body between the status check and the
// decoding. An error status has already thrown in callChecked, so the code below deals with
// success answers only.
QCoro::Task<models::DeleteFileResponse> KnowledgeApi::deleteFileKnowledge(models::DeleteFileRequest request)
{
    const ApiResponse response =
        co_await callChecked(ApiRequest::del(endpoint().deleteFileKnowledge()).body(request.toJson()));
    // This test must come before decodeSuccess, since an empty text is not valid JSON. Trimming
    // makes a body of only line breaks or spaces count as empty too; a body of "{}" is not empty
    // and goes to the decoder.
    if (response.body.trimmed().isEmpty())
        co_return models::DeleteFileResponse::forEmptyBody();
    co_return decodeSuccess(response, &models::deleteFileResponseFromJson);
}

QCoro::Task<models::KnowledgeDownloadResponse> KnowledgeApi::downloadKnowledge(models::KnowledgeDownloadRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().downloadKnowledge()).body(request.toJson()),
                            &models::knowledgeDownloadResponseFromJson);
}

QCoro::Task<models::DocumentDetailResponse> KnowledgeApi::getDocumentDetail(QString documentId)
{
    co_return co_await call(ApiRequest::get(endpoint().detailDocument(documentId)),
                            &models::documentDetailResponseFromJson);
}

// Goes through wrapE instead of call(), so an error status does not become an exception and the
// error body still reaches the decoder. With call() here, a failed view report would throw into
// the screen that is only opening a document.
QCoro::Task<models::TrackActionKnowledgeResponse> KnowledgeApi::trackActionKnowledge(
    models::TrackActionKnowledgeRequest request)
{
    const ApiResponse response =
        co_await wrapE(ApiRequest::post(endpoint().trackActionKnowledge()).body(request.toJson()));
    co_return decodeSuccess(response, &models::trackActionKnowledgeResponseFromJson);
}

QCoro::Task<models::AddKnowledgeSampleResponse> KnowledgeApi::addKnowledgeSample(
    models::AddKnowledgeSampleRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().addKnowledgeSample()).body(request.toJson()),
                            &models::addKnowledgeSampleResponseFromJson);
}

// The answer's content is not passed on, so an exception is the only sign of a refusal. An empty
// list is not held back: the request still goes out, with an empty array.
QCoro::Task<void> KnowledgeApi::triggerRagBulk(QStringList knowledgeIds)
{
    co_await callWithoutResult(ApiRequest::post(endpoint().triggerRagBulk()).body(knowledgeIdsBody(knowledgeIds)));
}

QCoro::Task<models::RetryRagResponse> KnowledgeApi::retryChunkingFile(models::RetryRagRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().retryRag()).body(request.toJson()),
                            &models::retryRagResponseFromJson);
}

QCoro::Task<models::KnowledgeShareResponse> KnowledgeApi::shareKnowledge(models::KnowledgeShareRequest request)
{
    // Overwrites whatever the caller set, and must happen before toJson() reads the field. The
    // record is this coroutine's own copy, so the caller's one does not change.
    request.sendEmail = false;
    co_return co_await call(ApiRequest::post(endpoint().addMemberShareKnowledge()).body(request.toJson()),
                            &models::knowledgeShareResponseFromJson);
}

// The caller does the joining. The text is handed on whole, neither split nor checked, so "a1,b2"
// makes one request and not two.
QCoro::Task<models::ShareInformationResponse> KnowledgeApi::getShareInformation(QString ids)
{
    co_return co_await call(ApiRequest::get(endpoint().shareInformation(ids)),
                            &models::shareInformationResponseFromJson);
}

QCoro::Task<models::ListAccessShareResponse> KnowledgeApi::getListAccessShare(models::ListAccessShareRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().listAccessShareKnowledge()).query(request.toJson()),
                            &models::listAccessShareResponseFromJson);
}

// Reads from the address that deleteUserShareKnowledge below sends its DELETE to; the verb alone
// tells the two apart, so changing that endpoint moves both. The endpoint called
// listUserShareKnowledge serves searchShareKnowledge instead.
QCoro::Task<models::GetShareKnowledgePermissionsResponse> KnowledgeApi::getListUserShareKnowledge(
    models::GetShareKnowledgePermissionsRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().deleteUserShareKnowledge()).query(request.toJson()),
                            &models::getShareKnowledgePermissionsResponseFromJson);
}

QCoro::Task<models::ListUserShareKnowledgeResponse> KnowledgeApi::searchShareKnowledge(
    models::ListUserShareKnowledgeRequest request)
{
    // Set before toJson(), so a request for page 3 still asks for page 1. A list that loads
    // further pages cannot be built on this method.
    request.page = 1;
    co_return co_await call(ApiRequest::get(endpoint().listUserShareKnowledge()).query(request.toJson()),
                            &models::listUserShareKnowledgeResponseFromJson);
}

QCoro::Task<models::ShareWithMeResponse> KnowledgeApi::getShareWithMeList(models::ShareWithMeRequest request)
{
    // Replaces the caller's page size: a `take` of 100 is sent as 30. The other fields go out as
    // given.
    request.take = 30;
    co_return co_await call(ApiRequest::get(endpoint().shareWithMe()).query(request.toJson()),
                            &models::shareWithMeResponseFromJson);
}

QCoro::Task<models::ChangePermissionResponse> KnowledgeApi::changePermissionDocument(
    QString documentId, models::ChangePermissionRequest request)
{
    co_return co_await call(ApiRequest::put(endpoint().changePermissionDocument(documentId)).body(request.toJson()),
                            &models::changePermissionResponseFromJson);
}

QCoro::Task<models::DeleteUserShareResponse> KnowledgeApi::deleteUserShareKnowledge(
    models::DeleteUserShareRequest request)
{
    co_return co_await call(ApiRequest::del(endpoint().deleteUserShareKnowledge()).body(request.toJson()),
                            &models::deleteUserShareResponseFromJson);
}

QCoro::Task<models::SharePermissionsListUserResponse> KnowledgeApi::sharePermissionsListUser(
    models::SharePermissionsListUserRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().sharePermissionsListUser()).body(request.toJson()),
                            &models::sharePermissionsListUserResponseFromJson);
}

QCoro::Task<models::ListTagsResponse> KnowledgeApi::getListTags(models::ListTagsRequest request)
{
    co_return co_await call(ApiRequest::get(endpoint().listTags()).query(request.toJson()),
                            &models::listTagsResponseFromJson);
}

// Adding a tag posts to the same address that getListTags reads with GET.
QCoro::Task<models::AddTagResponse> KnowledgeApi::addTagKnowledge(models::AddTagRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().listTags()).body(request.toJson()),
                            &models::addTagResponseFromJson);
}

QCoro::Task<models::UpdateTagResponse> KnowledgeApi::updateTagKnowledge(QString tagId, models::UpdateTagRequest request)
{
    co_return co_await call(ApiRequest::put(endpoint().updateTag(tagId)).body(request.toJson()),
                            &models::updateTagResponseFromJson);
}

// Shares the address of a single tag with updateTagKnowledge. The identifier in the path says all
// there is to say, so no body is sent.
QCoro::Task<models::DeleteTagResponse> KnowledgeApi::deleteTagKnowledge(QString tagId)
{
    co_return co_await call(ApiRequest::del(endpoint().updateTag(tagId)), &models::deleteTagResponseFromJson);
}

QCoro::Task<models::AddTagToFileResponse> KnowledgeApi::bulkUpdateTagToFile(models::AddTagToFileRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().bulkUpdateTagToFile()).body(request.toJson()),
                            &models::addTagToFileResponseFromJson);
}

QCoro::Task<models::group_knowledge::ListGroupResponse> KnowledgeApi::getListGroups(
    models::group_knowledge::ListGroupRequest request)
{
    // A caller that works out offsets or whether more groups follow has to count with 10, whatever
    // `take` it passed in.
    request.take = 10;
    co_return co_await call(ApiRequest::get(endpoint().listGroups()).query(request.toJson()),
                            &models::group_knowledge::listGroupResponseFromJson);
}

// The group addresses follow the pattern of the tags: the list address takes GET and POST, and the
// address of one group takes PUT and DELETE.
QCoro::Task<models::group_knowledge::CreateGroupResponse> KnowledgeApi::createGroup(
    models::group_knowledge::CreateGroupRequest request)
{
    co_return co_await call(ApiRequest::post(endpoint().listGroups()).body(request.toJson()),
                            &models::group_knowledge::createGroupResponseFromJson);
}

QCoro::Task<models::group_knowledge::UpdateGroupResponse> KnowledgeApi::updateGroup(
    QString groupId, models::group_knowledge::UpdateGroupRequest request)
{
    co_return co_await call(ApiRequest::put(endpoint().updateGroup(groupId)).body(request.toJson()),
                            &models::group_knowledge::updateGroupResponseFromJson);
}

QCoro::Task<models::group_knowledge::DeleteGroupResponse> KnowledgeApi::deleteGroup(QString groupId)
{
    co_return co_await call(ApiRequest::del(endpoint().updateGroup(groupId)),
                            &models::group_knowledge::deleteGroupResponseFromJson);
}

QCoro::Task<models::group_knowledge::ListMemberResponse> KnowledgeApi::getListMemberInGroup(
    QString groupId, models::group_knowledge::ListGroupMemberRequest request)
{
    // Fixed before the query is built, so paging through members has to count in steps of 30.
    request.take = 30;
    co_return co_await call(ApiRequest::get(endpoint().listGroupMembers(groupId)).query(request.toJson()),
                            &models::group_knowledge::listMemberResponseFromJson);
}

// Same address and decoder as getListMemberInGroup, but without page, size or search. Giving it a
// query with a page size would cut the list short for callers that rely on having the whole group.
QCoro::Task<models::group_knowledge::ListMemberResponse> KnowledgeApi::getListGroupMembers(QString groupId)
{
    co_return co_await call(ApiRequest::get(endpoint().listGroupMembers(groupId)),
                            &models::group_knowledge::listMemberResponseFromJson);
}

// Writes with PUT to the address that both member lists read from, so the group is named in the
// path and the changes travel in the body.
QCoro::Task<models::group_knowledge::UpdateMembersGroupResponse> KnowledgeApi::updateMembersGroup(
    QString groupId, models::group_knowledge::UpdateMembersGroupRequest request)
{
    co_return co_await call(ApiRequest::put(endpoint().listGroupMembers(groupId)).body(request.toJson()),
                            &models::group_knowledge::updateMembersGroupResponseFromJson);
}

} // namespace kestrum::api
