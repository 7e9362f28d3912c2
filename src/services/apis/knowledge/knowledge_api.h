#pragma once

#include "models/remote/knowledge_request/add_knowledge_sample_request.h"
#include "models/remote/knowledge_request/add_member_share_request.h"
#include "models/remote/knowledge_request/create_group_request.h"
#include "models/remote/knowledge_request/delete_file_request.h"
#include "models/remote/knowledge_request/folder_knowledge_request.h"
#include "models/remote/knowledge_request/knowledge_download_request.h"
#include "models/remote/knowledge_request/knowledge_suggestions_request.h"
#include "models/remote/knowledge_request/list_knowledge_request.h"
#include "models/remote/knowledge_request/retry_rag_request.h"
#include "models/remote/knowledge_request/search_result_knowledge_request.h"
#include "models/remote/knowledge_request/share_knowledge_request.h"
#include "models/remote/knowledge_request/share_permission_request.h"
#include "models/remote/knowledge_request/tag_knowledge_request.h"
#include "models/remote/knowledge_request/track_action_knowledge_request.h"
#include "models/remote/knowledge_response/add_knowledge_sample_response.h"
#include "models/remote/knowledge_response/change_permission_response.h"
#include "models/remote/knowledge_response/create_group_response.h"
#include "models/remote/knowledge_response/delete_file_response.h"
#include "models/remote/knowledge_response/delete_knowledge_user_share_response.h"
#include "models/remote/knowledge_response/detail_information_share_response.h"
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"
#include "models/remote/knowledge_response/folder_batch_response.h"
#include "models/remote/knowledge_response/get_share_knowledge_permissions_response.h"
#include "models/remote/knowledge_response/group_data.h"
#include "models/remote/knowledge_response/knowledge_download_response.h"
#include "models/remote/knowledge_response/knowledge_suggestions_response.h"
#include "models/remote/knowledge_response/list_access_share_response.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/list_knowledge_user_share_response.h"
#include "models/remote/knowledge_response/member_detail.h"
#include "models/remote/knowledge_response/retry_rag_response.h"
#include "models/remote/knowledge_response/search_result_knowledge_response.h"
#include "models/remote/knowledge_response/share_permissions_list_user_response.h"
#include "models/remote/knowledge_response/share_with_me_response.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"
#include "models/remote/knowledge_response/track_action_knowledge_response.h"
#include "services/apis/api.h"

#include <QStringList>

namespace kestrum::api {

// The knowledge base of the current workspace: items and folders, search,
// AI processing, sharing, tags and member groups (the trash is the
// organisation API's). Every method sends "Authorization" and "X-Org-Id" of
// the current workspace and throws CommonErrorResponse for a status above
// 299; identifiers in paths are percent-encoded.
class KnowledgeApi : public Api {
public:
    using Api::Api;

    // Items and folders
    // Suggested documents and folders; the keyword only when not empty.
    QCoro::Task<models::KnowledgeSuggestionsResponse> getKnowledgeSuggestions(models::KnowledgeSuggestionsRequest request);
    // One page of one level of the knowledge tree: the root or one folder.
    QCoro::Task<models::ListKnowledgeResponse> getListKnowledge(models::ListKnowledgeRequest request);
    // One page of the folders under a parent (the top level without one).
    QCoro::Task<models::ListFolderKnowledgeResponse> getListFolderKnowledge(models::ListFolderKnowledgeRequest request);
    // The whole drive searched; the keyword only when not empty.
    QCoro::Task<models::SearchResultKnowledgeResponse> searchResultKnowledge(models::SearchResultKnowledgeRequest request);
    QCoro::Task<models::CreateFolderResponse> createFolderKnowledge(models::CreateFolderRequest request);
    // A folder tree from relative paths, under one new top folder.
    QCoro::Task<models::FolderBatchResponse> createFolderBatch(models::FolderBatchRequest request);
    // Into a folder, or to the root without a target.
    QCoro::Task<models::CreateFolderResponse> moveFileKnowledge(models::MoveFileKnowledgeRequest request);
    // Renames a file or a folder by its knowledge identifier.
    QCoro::Task<models::CreateFolderResponse> renameFileKnowledge(QString id, models::RenameFolderRequest request);
    // Moves files and folders to the trash. A success answer without a body
    // is a delete of everything asked for.
    QCoro::Task<models::DeleteFileResponse> deleteFileKnowledge(models::DeleteFileRequest request);
    // One prepared file for the chosen files and folders.
    QCoro::Task<models::KnowledgeDownloadResponse> downloadKnowledge(models::KnowledgeDownloadRequest request);
    // One document with its folder, owner and the address of its file.
    QCoro::Task<models::DocumentDetailResponse> getDocumentDetail(QString documentId);
    // Reports a view. Never throws for an error status: an error answer that
    // is a JSON object gives a record whose `success` is false.
    QCoro::Task<models::TrackActionKnowledgeResponse> trackActionKnowledge(models::TrackActionKnowledgeRequest request);
    QCoro::Task<models::AddKnowledgeSampleResponse> addKnowledgeSample(models::AddKnowledgeSampleRequest request);
    // Starts the AI processing of items; throws when the service refuses.
    QCoro::Task<void> triggerRagBulk(QStringList knowledgeIds);
    // Processes failed documents again.
    QCoro::Task<models::RetryRagResponse> retryChunkingFile(models::RetryRagRequest request);

    // Sharing and permissions
    // The general access of one item; "sendEmail" always false.
    QCoro::Task<models::KnowledgeShareResponse> shareKnowledge(models::KnowledgeShareRequest request);
    // One identifier, or several joined with ",", as the last path segment.
    QCoro::Task<models::ShareInformationResponse> getShareInformation(QString ids);
    QCoro::Task<models::ListAccessShareResponse> getListAccessShare(models::ListAccessShareRequest request);
    QCoro::Task<models::GetShareKnowledgePermissionsResponse> getListUserShareKnowledge(
        models::GetShareKnowledgePermissionsRequest request);
    // Users and groups to share with: always page 1.
    QCoro::Task<models::ListUserShareKnowledgeResponse> searchShareKnowledge(models::ListUserShareKnowledgeRequest request);
    // What others shared with the user: always 30 a page.
    QCoro::Task<models::ShareWithMeResponse> getShareWithMeList(models::ShareWithMeRequest request);
    QCoro::Task<models::ChangePermissionResponse> changePermissionDocument(QString documentId,
                                                                           models::ChangePermissionRequest request);
    QCoro::Task<models::DeleteUserShareResponse> deleteUserShareKnowledge(models::DeleteUserShareRequest request);
    QCoro::Task<models::SharePermissionsListUserResponse> sharePermissionsListUser(
        models::SharePermissionsListUserRequest request);

    // Tags
    QCoro::Task<models::ListTagsResponse> getListTags(models::ListTagsRequest request);
    QCoro::Task<models::AddTagResponse> addTagKnowledge(models::AddTagRequest request);
    QCoro::Task<models::UpdateTagResponse> updateTagKnowledge(QString tagId, models::UpdateTagRequest request);
    QCoro::Task<models::DeleteTagResponse> deleteTagKnowledge(QString tagId);
    QCoro::Task<models::AddTagToFileResponse> bulkUpdateTagToFile(models::AddTagToFileRequest request);

    // Member groups
    // Always 10 a page.
    QCoro::Task<models::group_knowledge::ListGroupResponse> getListGroups(models::group_knowledge::ListGroupRequest request);
    QCoro::Task<models::group_knowledge::CreateGroupResponse> createGroup(models::group_knowledge::CreateGroupRequest request);
    QCoro::Task<models::group_knowledge::UpdateGroupResponse> updateGroup(QString groupId,
                                                                          models::group_knowledge::UpdateGroupRequest request);
    QCoro::Task<models::group_knowledge::DeleteGroupResponse> deleteGroup(QString groupId);
    // One page of a group's members (always 30 a page); the search only
    // when not empty.
    QCoro::Task<models::group_knowledge::ListMemberResponse> getListMemberInGroup(
        QString groupId, models::group_knowledge::ListGroupMemberRequest request);
    // Every member of a group, without a query.
    QCoro::Task<models::group_knowledge::ListMemberResponse> getListGroupMembers(QString groupId);
    QCoro::Task<models::group_knowledge::UpdateMembersGroupResponse> updateMembersGroup(
        QString groupId, models::group_knowledge::UpdateMembersGroupRequest request);
};

} // namespace kestrum::api
