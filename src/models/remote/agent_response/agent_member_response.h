#pragma once

// The members an agent is shared with, and its share link.

#include "core/json_record_fwd.h"
#include "models/remote/agent_response/agent_data_response.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct AgentMemberResponse {
    QString id; // the member entry (used to change or remove it)
    std::optional<QString> name;
    QString type = QStringLiteral("user"); // "user", "group" or "organization"
    QString entityId; // the user, group or workspace
    QString role = QStringLiteral("viewer"); // "owner", "editor" or "viewer"
    std::optional<QString> avatar;
    std::optional<QString> email;
    std::optional<QString> grantedAt;
    std::optional<QString> orgRole; // a "member" of the workspace cannot be made an editor
    KESTRUM_JSON_RECORD(AgentMemberResponse)
};

struct AgentMemberListResponse {
    QList<AgentMemberResponse> data;
    std::optional<AgentMetaResponse> meta;
    KESTRUM_JSON_RECORD(AgentMemberListResponse)
};

struct AgentShareLinkData {
    QString shareUrl; // the link
    QString shareToken; // read, not used
    KESTRUM_JSON_RECORD(AgentShareLinkData)
};

// "data" is required.
struct AgentShareLinkResponse {
    AgentShareLinkData data;
    KESTRUM_JSON_RECORD(AgentShareLinkResponse)
};

AgentMemberResponse agentMemberResponseFromJson(const json::BodyText &body);
AgentMemberListResponse agentMemberListResponseFromJson(const json::BodyText &body);
AgentShareLinkResponse agentShareLinkResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
