#pragma once

#include <QString>

namespace kestrum::api {

// Every address of the service, in one place. An address is one of the
// four base addresses of the active profile (AppConfig) followed by a path;
// it is put together at every use, so a newly installed profile takes
// effect at once. Identifiers placed into a path are percent-encoded, so an
// identifier holding "/", "?" or "#" stays one path segment.
//
// A few addresses share one path and are told apart by the verb
// (createWorkspace, detailOrganization, updateWorkspace and deleteWorkspace
// are one address).
class AppApiEndpoint {
public:
    // The version 1 base itself.
    static QString baseUrl();

    // Sign-in, account and profile
    static QString sendEmailMagicLink();
    static QString verifyEmail();
    static QString loginSNS(const QString &provider);
    static QString getMe();
    static QString deleteAccount();
    static QString updateProfile();
    static QString changeOwnerMulti();

    // Workspaces
    static QString listWorkspaces();
    static QString listInvitedWorkspaces();
    static QString createWorkspace();
    static QString detailOrganization();
    static QString updateWorkspace();
    static QString deleteWorkspace();
    static QString joinWorkspace();
    static QString leaveWorkspace();
    static QString changeOwner();

    // Members and invitations
    static QString listMembers();
    static QString countMembers();
    static QString listRole();
    static QString updateRole();
    static QString updateUsingAI();
    static QString removeMember();
    static QString verifyEmailMember();
    static QString sentInvitation();
    static QString cancelInvite();

    // Audit log and member groups
    static QString auditLogs();
    static QString auditLogDistribution();
    static QString listGroups();
    static QString updateGroup(const QString &groupId);
    static QString listGroupMembers(const QString &groupId);

    // Knowledge items, folders, search, tags and trash
    static QString listKnowledgeV3();
    static QString folderKnowledge();
    static QString createFolderKnowledge();
    static QString folderBatchKnowledge();
    static QString moveFileKnowledge();
    static QString downloadKnowledge();
    static QString deleteFileKnowledge();
    static QString updateNameFileKnowledge();
    static QString searchKnowledge();
    static QString knowledgeSuggestions();
    static QString trackActionKnowledge();
    static QString listTags();
    static QString updateTag(const QString &tagId);
    static QString bulkUpdateTagToFile();
    static QString knowledgeTrash();
    static QString knowledgeRestore();
    static QString knowledgeDeleteForever();

    // Sharing and documents
    static QString addMemberShareKnowledge();
    static QString shareInformation(const QString &itemId);
    static QString shareWithMe();
    static QString listUserShareKnowledge();
    static QString listAccessShareKnowledge();
    static QString deleteUserShareKnowledge();
    static QString sharePermissionsListUser();
    static QString changePermissionDocument(const QString &documentId);
    static QString documentShareUsers(const QString &documentId);
    static QString detailDocument(const QString &documentId);
    static QString listDocumentsByIds();
    static QString triggerRagBulk();
    static QString retryRag();
    static QString addKnowledgeSample();

    // Uploads and downloads through pre-signed addresses
    static QString v3UploadInit();
    static QString v3UploadRefreshParts();
    static QString v3UploadComplete();
    static QString v3UploadAbort();
    static QString v3UploadAbortBatch();
    static QString v3UploadConfirmBatch();
    static QString preSignedUpload();
    static QString downloadPreSignedChat();

    // Canvases
    static QString canvasList();
    static QString canvasDetail(const QString &canvasId);
    static QString canvasKnowledgeList();
    static QString canvasSaveV2();
    static QString canvasUploadUrl();
    static QString canvasAddToKnowledgeV2(const QString &canvasId);
    static QString canvasLatest();

    // Chat, conversations and prompts
    static QString chatStream();
    static QString chatSetting();
    static QString listConversation();
    static QString updateConversation();
    static QString deleteConversation();
    static QString listMessage();
    static QString promptEnhance();
    static QString promptEnhanceInstructionAgent();

    // Agents
    static QString listAgents();
    static QString agentDetail(const QString &agentId);
    static QString agentChat(const QString &agentId);
    static QString agentMembers(const QString &agentId);
    static QString agentMember(const QString &agentId, const QString &userId);
    static QString agentShareLink(const QString &agentId);
    static QString agentConversationDetail(const QString &conversationId);
    static QString agentDocumentAddToKnowledge(const QString &documentId);

    // Connectors
    static QString listConnector();
    static QString disconnectConnector(const QString &connectorId);
    static QString connectFailedProvider();
    static QString syncGmail();
    static QString connectorLoginRequired();
    static QString slackExchangeCode();
    static QString slackChannels();
    static QString slackSyncSettings();

    // Home
    static QString homeRecommendations();
    static QString homeTutorial();
    static QString homeTutorialUpdate(const QString &itemId);

    // Credit usage and current subscription
    static QString billingStatsAndUsage();
    static QString billingCreditsSummary();
    static QString billingCreditsDailySummary();
    static QString billingBreakdown();
    static QString billingRecentActivity();
    static QString billingUsageByUser();
    static QString getCurrentSubscription();

    // Web application
    static QString linkPreview();

    // One identifier as a path segment: percent-encoded UTF-8.
    static QString segment(const QString &identifier);

private:
    static QString v1(QStringView path);
    static QString v2(QStringView path);
    static QString v3(QStringView path);
    static QString web(QStringView path);
};

} // namespace kestrum::api
