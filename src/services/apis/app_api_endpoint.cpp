/*
 * Builds the full address for each call to the service; nothing is sent here, and the caller picks
 * the verb, query and body. Each public method passes a path to one of four private helpers, which
 * copies a base address out of the container's environment profile and appends the path. Methods
 * that take an identifier run it through the percent-encoding helper first, so the path's own
 * slashes stay and those inside the identifier do not split it. No result is cached, so the
 * profile is read again at each call.
 */
#include "services/apis/app_api_endpoint.h"

#include "core/container.h"

#include <QUrl>

namespace kestrum::api {

using namespace Qt::StringLiterals;

// The base is copied before the append, so the profile's own string stays unchanged. Nothing is
// put between the two parts, so `path` has to begin with "/": a base B and "/user" give B/user,
// while "user" would run into the end of the base.
QString AppApiEndpoint::v1(QStringView path) const
{
    return QString(m_container->env().apiBaseUrlV1).append(path);
}

// Works as `v1` does, on a separate profile field. The version is part of the base and not of the
// path, so moving an address to another version means calling another helper, with the path left
// as it is.
QString AppApiEndpoint::v2(QStringView path) const
{
    return QString(m_container->env().apiBaseUrlV2).append(path);
}

QString AppApiEndpoint::v3(QStringView path) const
{
    return QString(m_container->env().apiBaseUrlV3).append(path);
}

// Reads the web application's base instead of a versioned service base, so the path has to carry
// its full prefix, such as "/api".
QString AppApiEndpoint::web(QStringView path) const
{
    return QString(m_container->env().webBaseUrl).append(path);
}

// Letters, digits and "-", ".", "_", "~" stay as they are and every other byte of the UTF-8 form
// becomes %XX, so "a/b" gives "a%2Fb". The result is plain ASCII, which is why reading it as
// Latin-1 loses nothing. Pass the raw identifier: one that is already encoded is encoded again,
// "%2F" becoming "%252F". An empty identifier gives an empty segment.
QString AppApiEndpoint::segment(const QString &identifier)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}

// Returned without a path, for callers that append their own, as CanvasApi::exportCanvas does.
// Such a caller has to encode its identifiers itself.
QString AppApiEndpoint::baseUrl() const
{
    return m_container->env().apiBaseUrlV1;
}

// Sign-in, account and profile
QString AppApiEndpoint::sendEmailMagicLink() const
{
    return v1(u"/otp/send");
}

QString AppApiEndpoint::verifyEmail() const
{
    return v1(u"/otp/verify");
}

// Only `provider` is encoded; the fixed text around it keeps its slashes, so "abc" gives
// "/auth/abc/token". The joined string is a temporary that `v1` sees through a view, which holds
// because `v1` copies the characters before the return statement ends.
QString AppApiEndpoint::loginSNS(const QString &provider) const
{
    return v1(u"/auth/"_s + segment(provider) + u"/token"_s);
}

QString AppApiEndpoint::getMe() const
{
    return v1(u"/auth/me");
}

// Has a path of its own, so it is not `getMe`'s address with another verb.
QString AppApiEndpoint::deleteAccount() const
{
    return v1(u"/auth/withdraw");
}

QString AppApiEndpoint::updateProfile() const
{
    return v1(u"/user");
}

// Differs from `changeOwner` only by the trailing "/multi"; the two are separate addresses.
QString AppApiEndpoint::changeOwnerMulti() const
{
    return v1(u"/organization/change-owner/multi");
}


// Workspaces
QString AppApiEndpoint::listWorkspaces() const
{
    return v1(u"/organization/list");
}

QString AppApiEndpoint::listInvitedWorkspaces() const
{
    return v1(u"/organization/list-invited");
}

// This path is written out again in the three methods that follow, so a change of the path has to
// be made in all four to keep them one address.
QString AppApiEndpoint::createWorkspace() const
{
    return v1(u"/organization");
}

QString AppApiEndpoint::detailOrganization() const
{
    return v1(u"/organization");
}

QString AppApiEndpoint::updateWorkspace() const
{
    return v1(u"/organization");
}

QString AppApiEndpoint::deleteWorkspace() const
{
    return v1(u"/organization");
}

QString AppApiEndpoint::joinWorkspace() const
{
    return v1(u"/organization/join-invitation");
}

QString AppApiEndpoint::leaveWorkspace() const
{
    return v1(u"/organization/leave");
}

QString AppApiEndpoint::changeOwner() const
{
    return v1(u"/organization/change-owner");
}


// Members and invitations
QString AppApiEndpoint::listMembers() const
{
    return v1(u"/organization/list-member");
}

QString AppApiEndpoint::countMembers() const
{
    return v1(u"/organization/count-member");
}

QString AppApiEndpoint::listRole() const
{
    return v1(u"/organization/list-role");
}

QString AppApiEndpoint::updateRole() const
{
    return v1(u"/organization/role");
}

QString AppApiEndpoint::updateUsingAI() const
{
    return v1(u"/organization/using-ai");
}

// The one address of this group on the version 2 base; its neighbours use version 1.
QString AppApiEndpoint::removeMember() const
{
    return v2(u"/organization/remove-member");
}

QString AppApiEndpoint::verifyEmailMember() const
{
    return v1(u"/organization/verify-email");
}

// Invitations are sent and cancelled below "/otp", beside the sign-in mails, and not below
// "/organization" like the rest of the group.
QString AppApiEndpoint::sentInvitation() const
{
    return v1(u"/otp/send-invite");
}

QString AppApiEndpoint::cancelInvite() const
{
    return v1(u"/otp/cancel-invite");
}


// Audit log and member groups
QString AppApiEndpoint::auditLogs() const
{
    return v1(u"/permissions/audit-logs");
}

QString AppApiEndpoint::auditLogDistribution() const
{
    return v1(u"/permissions/audit-logs/action-distribution");
}

QString AppApiEndpoint::listGroups() const
{
    return v1(u"/permissions/groups");
}

// The identifier is the last segment: "a/b" gives "/permissions/groups/a%2Fb". An empty one leaves
// a trailing slash, which is not the same string as `listGroups` returns.
QString AppApiEndpoint::updateGroup(const QString &groupId) const
{
    return v1(u"/permissions/groups/"_s + segment(groupId));
}

QString AppApiEndpoint::listGroupMembers(const QString &groupId) const
{
    return v1(u"/permissions/groups/"_s + segment(groupId) + u"/members"_s);
}


// Knowledge items, folders, search, tags and trash
QString AppApiEndpoint::listKnowledgeV3() const
{
    // The knowledge addresses are spread over three versions: this list is on version 3, most
    // folder operations are on version 2 and the rest on version 1. Check the helper as well as
    // the path when adding one.
    return v3(u"/knowledge/list");
}

QString AppApiEndpoint::folderKnowledge() const
{
    return v2(u"/knowledge/folder");
}

// The same address as `folderKnowledge`; the verb tells the two apart.
QString AppApiEndpoint::createFolderKnowledge() const
{
    return v2(u"/knowledge/folder");
}

QString AppApiEndpoint::folderBatchKnowledge() const
{
    return v2(u"/knowledge/folder/batch");
}

QString AppApiEndpoint::moveFileKnowledge() const
{
    return v2(u"/knowledge/folder/move-documents");
}

// On version 1, although its path lies below the folder path that the version 2 methods above use.
QString AppApiEndpoint::downloadKnowledge() const
{
    return v1(u"/knowledge/folder/download");
}

QString AppApiEndpoint::deleteFileKnowledge() const
{
    return v1(u"/knowledge");
}

// Shares the bare "/knowledge" address with `deleteFileKnowledge`, so here too the verb decides
// what is asked for.
QString AppApiEndpoint::updateNameFileKnowledge() const
{
    return v1(u"/knowledge");
}

QString AppApiEndpoint::searchKnowledge() const
{
    return v1(u"/knowledge/search");
}

QString AppApiEndpoint::knowledgeSuggestions() const
{
    return v1(u"/knowledge/suggestions");
}

QString AppApiEndpoint::trackActionKnowledge() const
{
    return v1(u"/knowledge/track-action");
}

QString AppApiEndpoint::listTags() const
{
    return v1(u"/knowledge/tags");
}

// The identifier takes the place where `bulkUpdateTagToFile` has the fixed word "bulk", so a tag
// identifier "bulk" would produce that same address.
QString AppApiEndpoint::updateTag(const QString &tagId) const
{
    return v1(u"/knowledge/tags/"_s + segment(tagId));
}

QString AppApiEndpoint::bulkUpdateTagToFile() const
{
    return v1(u"/knowledge/tags/bulk");
}

QString AppApiEndpoint::knowledgeTrash() const
{
    return v1(u"/knowledge/trash");
}

QString AppApiEndpoint::knowledgeRestore() const
{
    return v1(u"/knowledge/restore");
}

QString AppApiEndpoint::knowledgeDeleteForever() const
{
    return v1(u"/knowledge/forever");
}

// The identifier sits between two fixed parts and is encoded alone, so "/breadcrumb" stays a
// segment of its own whatever the folder identifier holds.
QString AppApiEndpoint::knowledgeFolderBreadcrumb(const QString &folderId) const
{
    return v1(u"/knowledge/folder/"_s + segment(folderId) + u"/breadcrumb"_s);
}

QString AppApiEndpoint::knowledgeRagProgress() const
{
    return v1(u"/knowledge/rag-progress");
}


// Sharing and documents
QString AppApiEndpoint::addMemberShareKnowledge() const
{
    return v1(u"/knowledge/share");
}

// Extends the address of `addMemberShareKnowledge` by one encoded segment, the item.
QString AppApiEndpoint::shareInformation(const QString &itemId) const
{
    return v1(u"/knowledge/share/"_s + segment(itemId));
}

QString AppApiEndpoint::shareWithMe() const
{
    return v1(u"/knowledge/shared-with-me");
}

QString AppApiEndpoint::listUserShareKnowledge() const
{
    return v2(u"/documents/share/search");
}

QString AppApiEndpoint::listAccessShareKnowledge() const
{
    return v2(u"/documents/share/knowledge/permissions");
}

// The path text equals that of `listAccessShareKnowledge`, but the base is version 1 here and
// version 2 there, so the two must not be merged into one method.
QString AppApiEndpoint::deleteUserShareKnowledge() const
{
    return v1(u"/documents/share/knowledge/permissions");
}

QString AppApiEndpoint::sharePermissionsListUser() const
{
    return v3(u"/documents/share/permissions");
}

// Puts the document before "/permissions", while `sharePermissionsListUser` has no document in its
// path and uses the version 3 base.
QString AppApiEndpoint::changePermissionDocument(const QString &documentId) const
{
    return v1(u"/documents/share/"_s + segment(documentId) + u"/permissions"_s);
}

// CanvasApi::getCanvasSharedMembers reads this address and narrows the answer through its query.
QString AppApiEndpoint::documentShareUsers(const QString &documentId) const
{
    return v1(u"/documents/share/"_s + segment(documentId) + u"/users"_s);
}

QString AppApiEndpoint::detailDocument(const QString &documentId) const
{
    return v1(u"/documents/detail/"_s + segment(documentId));
}

QString AppApiEndpoint::listDocumentsByIds() const
{
    return v1(u"/documents/list-by-id");
}

QString AppApiEndpoint::triggerRagBulk() const
{
    return v1(u"/documents/trigger-rag/bulk");
}

QString AppApiEndpoint::retryRag() const
{
    return v1(u"/documents/retry-rag");
}

QString AppApiEndpoint::addKnowledgeSample() const
{
    return v1(u"/documents/add-knowledge-sample");
}


// Uploads and downloads through pre-signed addresses
QString AppApiEndpoint::v3UploadInit() const
{
    // The first of six version 3 addresses that share this path as their prefix; the steps that
    // follow differ by the ending, such as "/parts" or "/complete".
    return v3(u"/documents/pre-signed-upload");
}

QString AppApiEndpoint::v3UploadRefreshParts() const
{
    return v3(u"/documents/pre-signed-upload/parts");
}

QString AppApiEndpoint::v3UploadComplete() const
{
    return v3(u"/documents/pre-signed-upload/complete");
}

QString AppApiEndpoint::v3UploadAbort() const
{
    return v3(u"/documents/pre-signed-upload/abort");
}

// "batch" comes after the action, as in `v3UploadConfirmBatch`, so this is the path of
// `v3UploadAbort` with one more segment.
QString AppApiEndpoint::v3UploadAbortBatch() const
{
    return v3(u"/documents/pre-signed-upload/abort/batch");
}

QString AppApiEndpoint::v3UploadConfirmBatch() const
{
    return v3(u"/documents/pre-signed-upload/confirm/batch");
}

// A version 1 address below "/utils", apart from the version 3 upload family above.
QString AppApiEndpoint::preSignedUpload() const
{
    return v1(u"/utils/pre-signed-upload");
}

QString AppApiEndpoint::downloadPreSignedChat() const
{
    return v1(u"/utils/pre-signed-download");
}


// Canvases
QString AppApiEndpoint::canvasList() const
{
    return v1(u"/canvas");
}

// CanvasApi uses this one address for reading, renaming and deleting a canvas, with GET, PATCH and
// DELETE.
QString AppApiEndpoint::canvasDetail(const QString &canvasId) const
{
    return v1(u"/canvas/"_s + segment(canvasId));
}

QString AppApiEndpoint::canvasKnowledgeList() const
{
    return v2(u"/canvas/knowledge/list");
}

// Serves both the creation and the saving of a canvas: CanvasApi posts an empty object for the
// first and the canvas fields for the second.
QString AppApiEndpoint::canvasSaveV2() const
{
    return v2(u"/canvas/save");
}

QString AppApiEndpoint::canvasUploadUrl() const
{
    return v1(u"/canvas/upload-url");
}

QString AppApiEndpoint::canvasAddToKnowledgeV2(const QString &canvasId) const
{
    return v2(u"/canvas/"_s + segment(canvasId) + u"/add-to-knowledge"_s);
}

// Lies below "/home" and not below "/canvas", unlike the other canvas addresses.
QString AppApiEndpoint::canvasLatest() const
{
    return v1(u"/home/latest-canvas");
}


// Chat, conversations and prompts
QString AppApiEndpoint::chatStream() const
{
    return v1(u"/chat/completion");
}

QString AppApiEndpoint::chatSetting() const
{
    return v1(u"/chat/settings");
}

QString AppApiEndpoint::listConversation() const
{
    return v1(u"/conversation");
}

// One address with `listConversation` and `deleteConversation`; only the verb differs.
QString AppApiEndpoint::updateConversation() const
{
    return v1(u"/conversation");
}

QString AppApiEndpoint::deleteConversation() const
{
    return v1(u"/conversation");
}

QString AppApiEndpoint::listMessage() const
{
    return v1(u"/conversation/list-message");
}

QString AppApiEndpoint::promptEnhance() const
{
    return v1(u"/prompt/enhance");
}

QString AppApiEndpoint::promptEnhanceInstructionAgent() const
{
    return v1(u"/prompt/instruction-agent");
}


// Agents
QString AppApiEndpoint::listAgents() const
{
    return v1(u"/agent");
}

QString AppApiEndpoint::agentDetail(const QString &agentId) const
{
    return v1(u"/agent/"_s + segment(agentId));
}

QString AppApiEndpoint::agentChat(const QString &agentId) const
{
    return v1(u"/agent/"_s + segment(agentId) + u"/chat"_s);
}

QString AppApiEndpoint::agentMembers(const QString &agentId) const
{
    return v1(u"/agent/"_s + segment(agentId) + u"/members"_s);
}

// Each identifier is encoded on its own: agent "a" and user "u/1" give "/agent/a/members/u%2F1".
// Both parameters have the same type, so swapped arguments still compile and yield a wrong
// address.
QString AppApiEndpoint::agentMember(const QString &agentId, const QString &userId) const
{
    return v1(u"/agent/"_s + segment(agentId) + u"/members/"_s + segment(userId));
}

QString AppApiEndpoint::agentShareLink(const QString &agentId) const
{
    return v1(u"/agent/"_s + segment(agentId) + u"/share-link"_s);
}

// Takes the conversation's identifier, not the agent's: the path has no agent segment.
QString AppApiEndpoint::agentConversationDetail(const QString &conversationId) const
{
    return v1(u"/agent/conversations/"_s + segment(conversationId));
}

QString AppApiEndpoint::agentDocumentAddToKnowledge(const QString &documentId) const
{
    return v1(u"/agent/documents/"_s + segment(documentId) + u"/add-to-knowledge"_s);
}


// Connectors
QString AppApiEndpoint::listConnector() const
{
    return v1(u"/connector/list");
}

// The connector is named in the path, so the caller need not repeat it in a body to address it.
QString AppApiEndpoint::disconnectConnector(const QString &connectorId) const
{
    return v1(u"/connector/disconnect/"_s + segment(connectorId));
}

QString AppApiEndpoint::connectFailedProvider() const
{
    return v1(u"/connector/failed-provider");
}

QString AppApiEndpoint::syncGmail() const
{
    return v1(u"/connector/gmail/sync");
}

QString AppApiEndpoint::connectorLoginRequired() const
{
    return v1(u"/connector/login-required");
}

QString AppApiEndpoint::slackExchangeCode() const
{
    return v1(u"/connector/slack");
}

QString AppApiEndpoint::slackChannels() const
{
    return v1(u"/connector/slack/channels");
}

QString AppApiEndpoint::slackSyncSettings() const
{
    return v1(u"/connector/slack/sync-settings");
}

QString AppApiEndpoint::listDrives() const
{
    return v1(u"/connector/list-drives");
}

QString AppApiEndpoint::syncedDrives() const
{
    return v1(u"/connector/sync-folder-drive");
}

QString AppApiEndpoint::syncDrives() const
{
    return v1(u"/connector/sync-drive-delegate");
}


// Home
QString AppApiEndpoint::homeRecommendations() const
{
    return v1(u"/home/recommendations");
}

QString AppApiEndpoint::homeTutorial() const
{
    return v1(u"/home/tutorial");
}

// Adds the encoded item to the address of `homeTutorial`.
QString AppApiEndpoint::homeTutorialUpdate(const QString &itemId) const
{
    return v1(u"/home/tutorial/"_s + segment(itemId));
}


// Credit usage and current subscription
QString AppApiEndpoint::billingStatsAndUsage() const
{
    return v1(u"/billing/credits/summary/stats");
}

QString AppApiEndpoint::billingCreditsSummary() const
{
    return v1(u"/billing/credits/summary");
}

// Returns the same address as `billingCreditsSummary`. BillingApi::getCreditUsageDaily goes
// through that other method and asks for its daily rows by query keys.
QString AppApiEndpoint::billingCreditsDailySummary() const
{
    return v1(u"/billing/credits/summary");
}

QString AppApiEndpoint::billingBreakdown() const
{
    return v1(u"/billing/credits/summary/breakdown");
}

QString AppApiEndpoint::billingRecentActivity() const
{
    return v1(u"/billing/credits/usage");
}

QString AppApiEndpoint::billingUsageByUser() const
{
    return v1(u"/billing/credits/usage/by-user");
}

QString AppApiEndpoint::getCurrentSubscription() const
{
    return v1(u"/billing/subscriptions/current");
}


// Web application
QString AppApiEndpoint::linkPreview() const
{
    // The only address here built on the web base, hence the "/api" prefix in the path.
    return web(u"/api/link-preview");
}

} // namespace kestrum::api
