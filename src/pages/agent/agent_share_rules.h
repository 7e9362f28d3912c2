#pragma once

// Who may do what with an agent, and how its sharing entries read: the
// rules the agent grid, the detail dialog and the share dialog share.

#include "core/json.h"
#include "models/remote/agent_response/agent_member_response.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::agent {

enum class AgentRole { owner, editor, viewer };

// A role word as the service sends it, trimmed and in any letter case.
// Anything else, an empty text included, reads as viewer: the role that
// may do least.
AgentRole agentRoleOf(const QString &text);
// The person's own role on an agent (`myRole`): owner or editor may edit
// and manage sharing; only the owner may delete.
bool canEditAgent(const QString &myRole);
bool isAgentOwner(const QString &myRole);
// "Owner", "Editor" or "Viewer" in the interface language.
QString roleLabel(const QString &role);

// A sharing entry's kind, trimmed and in any letter case.
bool isWorkspaceEntry(const models::AgentMemberResponse &member);
bool isGroupEntry(const models::AgentMemberResponse &member);

// Whether a member row offers the role menu: with edit rights, for any
// entry but the owner's.
bool offersRoleMenu(bool canEdit, const models::AgentMemberResponse &member);

// What a choice of the role menu ("viewer", "editor", "remove") does.
enum class RoleChoice {
    refused, // a person who is a plain member of the workspace cannot be an editor
    remove, // asks first, then takes the entry out
    update, // sends the role, also when it is the role held
    ignored, // no such choice
};
RoleChoice roleChoiceOutcome(const models::AgentMemberResponse &member, const QString &choice);

// The users, groups and workspace the agent is shared with.
QSet<QString> sharedEntityIds(const QList<models::AgentMemberResponse> &members);
// The first entry that shares with the whole workspace.
std::optional<models::AgentMemberResponse> workspaceEntry(const QList<models::AgentMemberResponse> &members);
// What the card's members popup lists: only the workspace entries when
// there is one, else every entry.
QList<models::AgentMemberResponse> popupMembers(const QList<models::AgentMemberResponse> &members);

// The letter of a round avatar: the name's first character, else the
// e-mail's, upper-cased, else "?".
QString initialOf(const QString &name, const QString &email = QString());

// The guardrail digest of the settings summary; it reads only prompt
// injection detection, blocked keywords and denied topic names.
struct GuardrailSummary {
    bool promptInjectionDetection = false;
    QStringList blockedKeywords;
    QStringList deniedTopics;
    // Any shape: a value that is not an object gives the empty digest.
    static GuardrailSummary fromConfig(const std::optional<json::Json> &config);
    bool operator==(const GuardrailSummary &) const = default;
};

} // namespace kestrum::agent
