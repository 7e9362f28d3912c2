/*
 * Decides rights and labels from the words the service sends for roles and entry kinds. Agent
 * roles pass through `agentRoleOf`, so rights, labels and the role menu agree on what a word
 * means. The functions keep no state and answer from their arguments, with labels taken from the
 * current language. `GuardrailSummary::fromConfig` stands apart and picks three settings out of
 * loosely shaped JSON.
 */
#include "pages/agent/agent_share_rules.h"

#include "generated/l10n.h"

namespace kestrum::agent {

namespace {

QString normalised(const QString &text)
{
    return text.trimmed().toLower();
}

} // namespace

AgentRole agentRoleOf(const QString &text)
{
    const QString role = normalised(text);
    if (role == QLatin1String("owner"))
        return AgentRole::owner;
    if (role == QLatin1String("editor"))
        return AgentRole::editor;
    return AgentRole::viewer;
}

bool canEditAgent(const QString &myRole)
{
    // Tested as "not viewer", so an unknown word gives no edit right, but a role added to the enum
    // would gain it unless this line changes.
    return agentRoleOf(myRole) != AgentRole::viewer;
}

bool isAgentOwner(const QString &myRole)
{
    return agentRoleOf(myRole) == AgentRole::owner;
}

QString roleLabel(const QString &role)
{
    switch (agentRoleOf(role)) {
    case AgentRole::owner:
        return S::current().user_role_owner();
    case AgentRole::editor:
        return S::current().permission_editor();
    case AgentRole::viewer:
        break;
    }
    return S::current().permission_viewer();
}

bool isWorkspaceEntry(const models::AgentMemberResponse &member)
{
    return normalised(member.type) == QLatin1String("organization");
}

bool isGroupEntry(const models::AgentMemberResponse &member)
{
    return normalised(member.type) == QLatin1String("group");
}

bool offersRoleMenu(bool canEdit, const models::AgentMemberResponse &member)
{
    return canEdit && agentRoleOf(member.role) != AgentRole::owner;
}

RoleChoice roleChoiceOutcome(const models::AgentMemberResponse &member, const QString &choice)
{
    // `choice` is compared exactly, unlike the words from the service: "Editor" ends as ignored.
    if (choice == QLatin1String("remove"))
        return RoleChoice::remove;
    if (choice == QLatin1String("editor")) {
        const bool person = normalised(member.type) == QLatin1String("user");
        // Only a person can be refused: type "User" with workspace role "Member" is, while a
        // group, or a person without a workspace role, goes on to update.
        if (person && normalised(member.orgRole.value_or(QString())) == QLatin1String("member"))
            return RoleChoice::refused;
        return RoleChoice::update;
    }
    if (choice == QLatin1String("viewer"))
        return RoleChoice::update;
    return RoleChoice::ignored;
}

QSet<QString> sharedEntityIds(const QList<models::AgentMemberResponse> &members)
{
    // A set, so an entity with two entries counts once.
    QSet<QString> ids;
    for (const models::AgentMemberResponse &member : members)
        ids.insert(member.entityId);
    return ids;
}

std::optional<models::AgentMemberResponse> workspaceEntry(const QList<models::AgentMemberResponse> &members)
{
    for (const models::AgentMemberResponse &member : members) {
        if (isWorkspaceEntry(member))
            return member;
    }
    return std::nullopt;
}

QList<models::AgentMemberResponse> popupMembers(const QList<models::AgentMemberResponse> &members)
{
    QList<models::AgentMemberResponse> workspace;
    for (const models::AgentMemberResponse &member : members) {
        if (isWorkspaceEntry(member))
            workspace.append(member);
    }
    // With one workspace entry among five the popup gets that one; with none it gets all five in
    // their order.
    return workspace.isEmpty() ? members : workspace;
}

QString initialOf(const QString &name, const QString &email)
{
    if (!name.isEmpty())
        return name.left(1).toUpper();
    if (!email.isEmpty())
        return email.left(1).toUpper();
    return QStringLiteral("?");
}

GuardrailSummary GuardrailSummary::fromConfig(const std::optional<json::Json> &config)
{
    GuardrailSummary summary;
    if (!config || !config->is_object())
        return summary;
    const json::Json &object = *config;
    const auto injection = object.find("prompt_injection_detection");
    // The type is tested before the value is read, so the text "true" or a number leaves the flag
    // false instead of being converted.
    summary.promptInjectionDetection = injection != object.end() && injection->is_boolean() && injection->get<bool>();
    const auto keywords = object.find("blocked_keywords");
    if (keywords != object.end() && keywords->is_array()) {
        for (const json::Json &keyword : *keywords) {
            // One item of another type does not spoil the rest: ["spam", 7, "ads"] gives "spam"
            // and "ads".
            if (keyword.is_string())
                summary.blockedKeywords.append(QString::fromStdString(keyword.get<std::string>()));
        }
    }
    const auto topics = object.find("denied_topics");
    if (topics != object.end() && topics->is_array()) {
        for (const json::Json &topic : *topics) {
            if (!topic.is_object())
                continue;
            const auto name = topic.find("name");
            const QString text = name != topic.end() && name->is_string()
                ? QString::fromStdString(name->get<std::string>())
                : QString();
            // A topic whose name is missing, not a text or empty ends up as an empty text above
            // and is left out here.
            if (!text.isEmpty())
                summary.deniedTopics.append(text);
        }
    }
    return summary;
}

} // namespace kestrum::agent
