#pragma once

#include <QString>

namespace kestrum::core {
class Container;
}

namespace kestrum::api {

// Every address of the service, in one place. An address is one of the
// four base addresses of the container's environment profile followed by a
// path; it is put together at every use, so a newly set profile takes
// effect at once. Identifiers placed into a path are percent-encoded, so an
// identifier holding "/", "?" or "#" stays one path segment.
//
// A few addresses share one path and are told apart by the verb
// (createWorkspace, detailOrganization, updateWorkspace and deleteWorkspace
// are one address).
class AppApiEndpoint {
public:
    // Addresses of `container`'s profile; the container must outlive this
    // object.
    explicit AppApiEndpoint(const core::Container &container)
        : m_container(&container)
    {
    }

    // The version 1 base itself.
    QString baseUrl() const;

    // Sign-in, account and profile
    QString sendEmailMagicLink() const;
    QString verifyEmail() const;
    QString loginSNS(const QString &provider) const;
    QString getMe() const;
    QString deleteAccount() const;
    QString updateProfile() const;
    QString changeOwnerMulti() const;

    // Workspaces
    QString listWorkspaces() const;
    QString listInvitedWorkspaces() const;
    QString createWorkspace() const;
    QString detailOrganization() const;
    QString updateWorkspace() const;
    QString deleteWorkspace() const;
    QString joinWorkspace() const;
    QString leaveWorkspace() const;
    QString changeOwner() const;

    // Members and invitations
    QString listMembers() const;
    QString countMembers() const;
    QString listRole() const;
    QString updateRole() const;
    QString updateUsingAI() const;
    QString removeMember() const;
    QString verifyEmailMember() const;
    QString sentInvitation() const;
    QString cancelInvite() const;

    // Audit log and member groups
    QString auditLogs() const;
    QString auditLogDistribution() const;
    QString listGroups() const;
    QString updateGroup(const QString &groupId) const;
    QString listGroupMembers(const QString &groupId) const;

    // Knowledge items, folders, search, tags and trash
    QString listKnowledgeV3() const;
    QString folderKnowledge() const;
    QString createFolderKnowledge() const;
    QString folderBatchKnowledge() const;
    QString moveFileKnowledge() const;
    QString downloadKnowledge() const;
    QString deleteFileKnowledge() const;
    QString updateNameFileKnowledge() const;
    QString searchKnowledge() const;
    QString knowledgeSuggestions() const;
    QString trackActionKnowledge() const;
    QString listTags() const;
    QString updateTag(const QString &tagId) const;
    QString bulkUpdateTagToFile() const;
    QString knowledgeTrash() const;
    QString knowledgeRestore() const;
    QString knowledgeDeleteForever() const;
    // The drive screen's own: a folder's breadcrumb, the AI-processing progress
    QString knowledgeFolderBreadcrumb(const QString &folderId) const;
    QString knowledgeRagProgress() const;

    // Sharing and documents
    QString addMemberShareKnowledge() const;
    QString shareInformation(const QString &itemId) const;
    QString shareWithMe() const;
    QString listUserShareKnowledge() const;
    QString listAccessShareKnowledge() const;
    QString deleteUserShareKnowledge() const;
    QString sharePermissionsListUser() const;
    QString changePermissionDocument(const QString &documentId) const;
    QString documentShareUsers(const QString &documentId) const;
    QString detailDocument(const QString &documentId) const;
    QString listDocumentsByIds() const;
    QString triggerRagBulk() const;
    QString retryRag() const;
    QString addKnowledgeSample() const;

    // Uploads and downloads through pre-signed addresses
    QString v3UploadInit() const;
    QString v3UploadRefreshParts() const;
    QString v3UploadComplete() const;
    QString v3UploadAbort() const;
    QString v3UploadAbortBatch() const;
    QString v3UploadConfirmBatch() const;
    QString preSignedUpload() const;
    QString downloadPreSignedChat() const;

    // Canvases
    QString canvasList() const;
    QString canvasDetail(const QString &canvasId) const;
    QString canvasKnowledgeList() const;
    QString canvasSaveV2() const;
    QString canvasUploadUrl() const;
    QString canvasAddToKnowledgeV2(const QString &canvasId) const;
    QString canvasLatest() const;

    // Chat, conversations and prompts
    QString chatStream() const;
    QString chatSetting() const;
    QString listConversation() const;
    QString updateConversation() const;
    QString deleteConversation() const;
    QString listMessage() const;
    QString promptEnhance() const;
    QString promptEnhanceInstructionAgent() const;

    // Agents
    QString listAgents() const;
    QString agentDetail(const QString &agentId) const;
    QString agentChat(const QString &agentId) const;
    QString agentMembers(const QString &agentId) const;
    QString agentMember(const QString &agentId, const QString &userId) const;
    QString agentShareLink(const QString &agentId) const;
    QString agentConversationDetail(const QString &conversationId) const;
    QString agentDocumentAddToKnowledge(const QString &documentId) const;

    // Connectors
    QString listConnector() const;
    QString disconnectConnector(const QString &connectorId) const;
    QString connectFailedProvider() const;
    QString syncGmail() const;
    QString connectorLoginRequired() const;
    QString slackExchangeCode() const;
    QString slackChannels() const;
    QString slackSyncSettings() const;
    QString listDrives() const;
    QString syncedDrives() const;
    QString syncDrives() const;

    // Home
    QString homeRecommendations() const;
    QString homeTutorial() const;
    QString homeTutorialUpdate(const QString &itemId) const;

    // Credit usage and current subscription
    QString billingStatsAndUsage() const;
    QString billingCreditsSummary() const;
    QString billingCreditsDailySummary() const;
    QString billingBreakdown() const;
    QString billingRecentActivity() const;
    QString billingUsageByUser() const;
    QString getCurrentSubscription() const;

    // Web application
    QString linkPreview() const;

    // One identifier as a path segment: percent-encoded UTF-8.
    static QString segment(const QString &identifier);

private:
    QString v1(QStringView path) const;
    QString v2(QStringView path) const;
    QString v3(QStringView path) const;
    QString web(QStringView path) const;

    const core::Container *m_container;
};

} // namespace kestrum::api
