#include "services/apis/app_api_endpoint.h"

#include "app/app_config.h"

#include <QUrl>

namespace kestrum::api {

using namespace Qt::StringLiterals;

QString AppApiEndpoint::v1(QStringView path)
{
    return QString(AppConfig::I().env().apiBaseUrlV1).append(path);
}

QString AppApiEndpoint::v2(QStringView path)
{
    return QString(AppConfig::I().env().apiBaseUrlV2).append(path);
}

QString AppApiEndpoint::v3(QStringView path)
{
    return QString(AppConfig::I().env().apiBaseUrlV3).append(path);
}

QString AppApiEndpoint::web(QStringView path)
{
    return QString(AppConfig::I().env().webBaseUrl).append(path);
}

QString AppApiEndpoint::segment(const QString &identifier)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(identifier));
}

QString AppApiEndpoint::baseUrl()
{
    return AppConfig::I().env().apiBaseUrlV1;
}

// Sign-in, account and profile
QString AppApiEndpoint::sendEmailMagicLink()
{
    return v1(u"/otp/send");
}

QString AppApiEndpoint::verifyEmail()
{
    return v1(u"/otp/verify");
}

QString AppApiEndpoint::loginSNS(const QString &provider)
{
    return v1(u"/auth/"_s + segment(provider) + u"/token"_s);
}

QString AppApiEndpoint::getMe()
{
    return v1(u"/auth/me");
}

QString AppApiEndpoint::deleteAccount()
{
    return v1(u"/auth/withdraw");
}

QString AppApiEndpoint::updateProfile()
{
    return v1(u"/user");
}

QString AppApiEndpoint::changeOwnerMulti()
{
    return v1(u"/organization/change-owner/multi");
}


// Workspaces
QString AppApiEndpoint::listWorkspaces()
{
    return v1(u"/organization/list");
}

QString AppApiEndpoint::listInvitedWorkspaces()
{
    return v1(u"/organization/list-invited");
}

QString AppApiEndpoint::createWorkspace()
{
    return v1(u"/organization");
}

QString AppApiEndpoint::detailOrganization()
{
    return v1(u"/organization");
}

QString AppApiEndpoint::updateWorkspace()
{
    return v1(u"/organization");
}

QString AppApiEndpoint::deleteWorkspace()
{
    return v1(u"/organization");
}

QString AppApiEndpoint::joinWorkspace()
{
    return v1(u"/organization/join-invitation");
}

QString AppApiEndpoint::leaveWorkspace()
{
    return v1(u"/organization/leave");
}

QString AppApiEndpoint::changeOwner()
{
    return v1(u"/organization/change-owner");
}


// Members and invitations
QString AppApiEndpoint::listMembers()
{
    return v1(u"/organization/list-member");
}

QString AppApiEndpoint::countMembers()
{
    return v1(u"/organization/count-member");
}

QString AppApiEndpoint::listRole()
{
    return v1(u"/organization/list-role");
}

QString AppApiEndpoint::updateRole()
{
    return v1(u"/organization/role");
}

QString AppApiEndpoint::updateUsingAI()
{
    return v1(u"/organization/using-ai");
}

QString AppApiEndpoint::removeMember()
{
    return v2(u"/organization/remove-member");
}

QString AppApiEndpoint::verifyEmailMember()
{
    return v1(u"/organization/verify-email");
}

QString AppApiEndpoint::sentInvitation()
{
    return v1(u"/otp/send-invite");
}

QString AppApiEndpoint::cancelInvite()
{
    return v1(u"/otp/cancel-invite");
}


// Audit log and member groups
QString AppApiEndpoint::auditLogs()
{
    return v1(u"/permissions/audit-logs");
}

QString AppApiEndpoint::auditLogDistribution()
{
    return v1(u"/permissions/audit-logs/action-distribution");
}

QString AppApiEndpoint::listGroups()
{
    return v1(u"/permissions/groups");
}

QString AppApiEndpoint::updateGroup(const QString &groupId)
{
    return v1(u"/permissions/groups/"_s + segment(groupId));
}

QString AppApiEndpoint::listGroupMembers(const QString &groupId)
{
    return v1(u"/permissions/groups/"_s + segment(groupId) + u"/members"_s);
}


// Knowledge items, folders, search, tags and trash
QString AppApiEndpoint::listKnowledgeV3()
{
    return v3(u"/knowledge/list");
}

QString AppApiEndpoint::folderKnowledge()
{
    return v2(u"/knowledge/folder");
}

QString AppApiEndpoint::createFolderKnowledge()
{
    return v2(u"/knowledge/folder");
}

QString AppApiEndpoint::folderBatchKnowledge()
{
    return v2(u"/knowledge/folder/batch");
}

QString AppApiEndpoint::moveFileKnowledge()
{
    return v2(u"/knowledge/folder/move-documents");
}

QString AppApiEndpoint::downloadKnowledge()
{
    return v1(u"/knowledge/folder/download");
}

QString AppApiEndpoint::deleteFileKnowledge()
{
    return v1(u"/knowledge");
}

QString AppApiEndpoint::updateNameFileKnowledge()
{
    return v1(u"/knowledge");
}

QString AppApiEndpoint::searchKnowledge()
{
    return v1(u"/knowledge/search");
}

QString AppApiEndpoint::knowledgeSuggestions()
{
    return v1(u"/knowledge/suggestions");
}

QString AppApiEndpoint::trackActionKnowledge()
{
    return v1(u"/knowledge/track-action");
}

QString AppApiEndpoint::listTags()
{
    return v1(u"/knowledge/tags");
}

QString AppApiEndpoint::updateTag(const QString &tagId)
{
    return v1(u"/knowledge/tags/"_s + segment(tagId));
}

QString AppApiEndpoint::bulkUpdateTagToFile()
{
    return v1(u"/knowledge/tags/bulk");
}

QString AppApiEndpoint::knowledgeTrash()
{
    return v1(u"/knowledge/trash");
}

QString AppApiEndpoint::knowledgeRestore()
{
    return v1(u"/knowledge/restore");
}

QString AppApiEndpoint::knowledgeDeleteForever()
{
    return v1(u"/knowledge/forever");
}


// Sharing and documents
QString AppApiEndpoint::addMemberShareKnowledge()
{
    return v1(u"/knowledge/share");
}

QString AppApiEndpoint::shareInformation(const QString &itemId)
{
    return v1(u"/knowledge/share/"_s + segment(itemId));
}

QString AppApiEndpoint::shareWithMe()
{
    return v1(u"/knowledge/shared-with-me");
}

QString AppApiEndpoint::listUserShareKnowledge()
{
    return v2(u"/documents/share/search");
}

QString AppApiEndpoint::listAccessShareKnowledge()
{
    return v2(u"/documents/share/knowledge/permissions");
}

QString AppApiEndpoint::deleteUserShareKnowledge()
{
    return v1(u"/documents/share/knowledge/permissions");
}

QString AppApiEndpoint::sharePermissionsListUser()
{
    return v3(u"/documents/share/permissions");
}

QString AppApiEndpoint::changePermissionDocument(const QString &documentId)
{
    return v1(u"/documents/share/"_s + segment(documentId) + u"/permissions"_s);
}

QString AppApiEndpoint::documentShareUsers(const QString &documentId)
{
    return v1(u"/documents/share/"_s + segment(documentId) + u"/users"_s);
}

QString AppApiEndpoint::detailDocument(const QString &documentId)
{
    return v1(u"/documents/detail/"_s + segment(documentId));
}

QString AppApiEndpoint::listDocumentsByIds()
{
    return v1(u"/documents/list-by-id");
}

QString AppApiEndpoint::triggerRagBulk()
{
    return v1(u"/documents/trigger-rag/bulk");
}

QString AppApiEndpoint::retryRag()
{
    return v1(u"/documents/retry-rag");
}

QString AppApiEndpoint::addKnowledgeSample()
{
    return v1(u"/documents/add-knowledge-sample");
}


// Uploads and downloads through pre-signed addresses
QString AppApiEndpoint::v3UploadInit()
{
    return v3(u"/documents/pre-signed-upload");
}

QString AppApiEndpoint::v3UploadRefreshParts()
{
    return v3(u"/documents/pre-signed-upload/parts");
}

QString AppApiEndpoint::v3UploadComplete()
{
    return v3(u"/documents/pre-signed-upload/complete");
}

QString AppApiEndpoint::v3UploadAbort()
{
    return v3(u"/documents/pre-signed-upload/abort");
}

QString AppApiEndpoint::v3UploadAbortBatch()
{
    return v3(u"/documents/pre-signed-upload/abort/batch");
}

QString AppApiEndpoint::v3UploadConfirmBatch()
{
    return v3(u"/documents/pre-signed-upload/confirm/batch");
}

QString AppApiEndpoint::preSignedUpload()
{
    return v1(u"/utils/pre-signed-upload");
}

QString AppApiEndpoint::downloadPreSignedChat()
{
    return v1(u"/utils/pre-signed-download");
}


// Canvases
QString AppApiEndpoint::canvasList()
{
    return v1(u"/canvas");
}

QString AppApiEndpoint::canvasDetail(const QString &canvasId)
{
    return v1(u"/canvas/"_s + segment(canvasId));
}

QString AppApiEndpoint::canvasKnowledgeList()
{
    return v2(u"/canvas/knowledge/list");
}

QString AppApiEndpoint::canvasSaveV2()
{
    return v2(u"/canvas/save");
}

QString AppApiEndpoint::canvasUploadUrl()
{
    return v1(u"/canvas/upload-url");
}

QString AppApiEndpoint::canvasAddToKnowledgeV2(const QString &canvasId)
{
    return v2(u"/canvas/"_s + segment(canvasId) + u"/add-to-knowledge"_s);
}

QString AppApiEndpoint::canvasLatest()
{
    return v1(u"/home/latest-canvas");
}


// Chat, conversations and prompts
QString AppApiEndpoint::chatStream()
{
    return v1(u"/chat/completion");
}

QString AppApiEndpoint::chatSetting()
{
    return v1(u"/chat/settings");
}

QString AppApiEndpoint::listConversation()
{
    return v1(u"/conversation");
}

QString AppApiEndpoint::updateConversation()
{
    return v1(u"/conversation");
}

QString AppApiEndpoint::deleteConversation()
{
    return v1(u"/conversation");
}

QString AppApiEndpoint::listMessage()
{
    return v1(u"/conversation/list-message");
}

QString AppApiEndpoint::promptEnhance()
{
    return v1(u"/prompt/enhance");
}

QString AppApiEndpoint::promptEnhanceInstructionAgent()
{
    return v1(u"/prompt/instruction-agent");
}


// Agents
QString AppApiEndpoint::listAgents()
{
    return v1(u"/agent");
}

QString AppApiEndpoint::agentDetail(const QString &agentId)
{
    return v1(u"/agent/"_s + segment(agentId));
}

QString AppApiEndpoint::agentChat(const QString &agentId)
{
    return v1(u"/agent/"_s + segment(agentId) + u"/chat"_s);
}

QString AppApiEndpoint::agentMembers(const QString &agentId)
{
    return v1(u"/agent/"_s + segment(agentId) + u"/members"_s);
}

QString AppApiEndpoint::agentMember(const QString &agentId, const QString &userId)
{
    return v1(u"/agent/"_s + segment(agentId) + u"/members/"_s + segment(userId));
}

QString AppApiEndpoint::agentShareLink(const QString &agentId)
{
    return v1(u"/agent/"_s + segment(agentId) + u"/share-link"_s);
}

QString AppApiEndpoint::agentConversationDetail(const QString &conversationId)
{
    return v1(u"/agent/conversations/"_s + segment(conversationId));
}

QString AppApiEndpoint::agentDocumentAddToKnowledge(const QString &documentId)
{
    return v1(u"/agent/documents/"_s + segment(documentId) + u"/add-to-knowledge"_s);
}


// Connectors
QString AppApiEndpoint::listConnector()
{
    return v1(u"/connector/list");
}

QString AppApiEndpoint::disconnectConnector(const QString &connectorId)
{
    return v1(u"/connector/disconnect/"_s + segment(connectorId));
}

QString AppApiEndpoint::connectFailedProvider()
{
    return v1(u"/connector/failed-provider");
}

QString AppApiEndpoint::syncGmail()
{
    return v1(u"/connector/gmail/sync");
}

QString AppApiEndpoint::connectorLoginRequired()
{
    return v1(u"/connector/login-required");
}

QString AppApiEndpoint::slackExchangeCode()
{
    return v1(u"/connector/slack");
}

QString AppApiEndpoint::slackChannels()
{
    return v1(u"/connector/slack/channels");
}

QString AppApiEndpoint::slackSyncSettings()
{
    return v1(u"/connector/slack/sync-settings");
}


// Home
QString AppApiEndpoint::homeRecommendations()
{
    return v1(u"/home/recommendations");
}

QString AppApiEndpoint::homeTutorial()
{
    return v1(u"/home/tutorial");
}

QString AppApiEndpoint::homeTutorialUpdate(const QString &itemId)
{
    return v1(u"/home/tutorial/"_s + segment(itemId));
}


// Credit usage and current subscription
QString AppApiEndpoint::billingStatsAndUsage()
{
    return v1(u"/billing/credits/summary/stats");
}

QString AppApiEndpoint::billingCreditsSummary()
{
    return v1(u"/billing/credits/summary");
}

QString AppApiEndpoint::billingCreditsDailySummary()
{
    return v1(u"/billing/credits/summary");
}

QString AppApiEndpoint::billingBreakdown()
{
    return v1(u"/billing/credits/summary/breakdown");
}

QString AppApiEndpoint::billingRecentActivity()
{
    return v1(u"/billing/credits/usage");
}

QString AppApiEndpoint::billingUsageByUser()
{
    return v1(u"/billing/credits/usage/by-user");
}

QString AppApiEndpoint::getCurrentSubscription()
{
    return v1(u"/billing/subscriptions/current");
}


// Web application
QString AppApiEndpoint::linkPreview()
{
    return web(u"/api/link-preview");
}

} // namespace kestrum::api
