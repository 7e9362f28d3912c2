/*
 * Turns agent records and model identifiers into what the agent pages show, keeping no state
 * between calls. `visibleAgents` drops records through `keeps` and then sorts the survivors, so
 * the sort works on the shorter list. `agentSummary` gathers one record into a map for the
 * interface, drawing on `summaryTools`, the guardrail digest and the role rules. The map's keys
 * are plain strings, so the compiler does not catch a key renamed on one side only.
 */
#include "pages/agent/agent_list_rules.h"

#include "app/theme/app_colors.h"
#include "generated/l10n.h"
#include "pages/agent/agent_share_rules.h"
#include "pages/agent/agent_vocabulary.h"

#include <QVariantList>

#include <algorithm>

namespace kestrum::agent {

namespace {

// An absent value and an empty text come out the same, so `hasDescription` is false for both.
QString text(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

bool keeps(const models::AgentDataResponse &agent, const QString &me, const AgentListFilters &filters)
{
    switch (filters.status) {
    case AgentStatusFilter::active:
        if (agent.status != QLatin1String("active"))
            return false;
        break;
    case AgentStatusFilter::inactive:
        if (agent.status != QLatin1String("inactive"))
            return false;
        break;
    case AgentStatusFilter::all:
        break;
    }
    // Reached only by agents that passed the status choice, so both filters must hold: with
    // inactive and owner chosen, an inactive agent created by someone else is dropped here.
    switch (filters.role) {
    case AgentRoleFilter::owner:
        return agent.createdBy == me;
    case AgentRoleFilter::member:
        return agent.createdBy != me;
    case AgentRoleFilter::all:
        break;
    }
    return true;
}

// The tools of the settings summary in their fixed order, with fixed
// English labels.
QVariantList summaryTools(const QList<QString> &wireNames)
{
    struct Tool {
        AgentTool tool;
        const char *label;
        const char *icon;
    };
    static const Tool tools[] = {
        {AgentTool::webSearch, "Web Search", "assets/app/svg/globe.svg"},
        {AgentTool::dataAnalysis, "Data Analysis", "assets/app/svg/data_report_icon.svg"},
        {AgentTool::canvasCreation, "Document Creation", "assets/app/svg/file_single.svg"},
        {AgentTool::followUpSuggestions, "Follow-up Suggestions", "assets/app/svg/book_open.svg"},
    };
    QVariantList enabled;
    // Walking the table instead of `wireNames` fixes the order, shows a repeated name once and
    // leaves out a name the table lacks: canvas creation followed by web search gives "Web
    // Search", then "Document Creation".
    for (const Tool &tool : tools) {
        if (wireNames.contains(wireText(tool.tool)))
            enabled.append(QVariantMap{{QStringLiteral("label"), QString::fromLatin1(tool.label)},
                                       {QStringLiteral("icon"), QString::fromLatin1(tool.icon)}});
    }
    return enabled;
}

} // namespace

QList<models::AgentDataResponse> visibleAgents(QList<models::AgentDataResponse> agents,
                                               const QString &currentUserId, const AgentListFilters &filters)
{
    QList<models::AgentDataResponse> shown;
    // `agents` is this function's own value, and the non-const loop detaches it if its data is
    // shared, so moving records out leaves the caller's list intact.
    for (models::AgentDataResponse &agent : agents) {
        if (keeps(agent, currentUserId, filters))
            shown.append(std::move(agent));
    }
    // Stable, so records with equal keys keep the order they came in. The comparisons below must
    // stay strict (`<` or `>`): `>=` would break the ordering that the standard sort relies on.
    const auto by = [&shown](auto less) { std::stable_sort(shown.begin(), shown.end(), less); };
    using A = models::AgentDataResponse;
    switch (filters.sort) {
    case AgentSortOption::recentlyUpdated:
        by([](const A &a, const A &b) { return a.updatedAt > b.updatedAt; });
        break;
    case AgentSortOption::recentlyCreated:
        by([](const A &a, const A &b) { return a.createdAt > b.createdAt; });
        break;
    // Lower-casing both sides keeps capitals from deciding the order: compared raw, "Zed" (Z is
    // 90) would come before "alpha" (a is 97).
    case AgentSortOption::nameAZ:
        by([](const A &a, const A &b) { return a.name.toLower() < b.name.toLower(); });
        break;
    case AgentSortOption::nameZA:
        by([](const A &a, const A &b) { return a.name.toLower() > b.name.toLower(); });
        break;
    }
    return shown;
}

AgentModelBadge modelBadge(const QString &modelId)
{
    for (const AiModelConfig &model : aiModels()) {
        if (model.id != modelId)
            continue;
        switch (model.provider) {
        case AiModelProvider::openai:
            return {model.name, AppColors::green500()};
        case AiModelProvider::anthropic:
            return {model.name, AppColors::orange600()};
        case AiModelProvider::google:
            return {model.name, AppColors::blue500()};
        }
    }
    return {modelId, AppColors::gray400()};
}

QString agentInitial(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

QString formInitials(const QString &name)
{
    const QStringList parts = name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    if (parts.size() == 1)
        return parts.first().left(1).toUpper();
    // Words after the second are ignored: "ada  king lovelace" gives "AK", the empty part between
    // the two blanks having been skipped by the split.
    return (parts.at(0).left(1) + parts.at(1).left(1)).toUpper();
}

bool isSvgAvatar(const QString &avatar)
{
    return !avatar.isEmpty() && avatar.toLower().endsWith(QLatin1String(".svg"));
}

QVariantMap agentSummary(const models::AgentDataResponse &agent)
{
    const S &s = S::current();
    const QString avatar = text(agent.avatar);
    const QString description = text(agent.description);
    const auto model = aiModelById(agent.model);
    const GuardrailSummary guardrails = GuardrailSummary::fromConfig(agent.guardrailConfig);
    const QVariantList tools = summaryTools(agent.agentTools);
    // Trimmed and in any letter case, so " Active " reads as active; any other text gets the
    // inactive label.
    const bool active = agent.status.trimmed().compare(QLatin1String("active"), Qt::CaseInsensitive) == 0;
    // True when the advanced part has nothing to show. It tests the filtered `tools`, so tool
    // names unknown to the table still count as empty, while web search alone makes it false.
    const bool advancedEmpty = !guardrails.promptInjectionDetection && guardrails.blockedKeywords.isEmpty()
        && guardrails.deniedTopics.isEmpty() && tools.isEmpty() && !agent.useUserIntelligence;
    return {{QStringLiteral("agentId"), agent.id},
            {QStringLiteral("name"), agent.name},
            {QStringLiteral("description"), description},
            {QStringLiteral("hasDescription"), !description.isEmpty()},
            {QStringLiteral("avatar"), avatar},
            {QStringLiteral("isSvgAvatar"), isSvgAvatar(avatar)},
            {QStringLiteral("initial"), agentInitial(agent.name)},
            {QStringLiteral("modelName"), model ? model->name : defaultAiModel().name},
            {QStringLiteral("isActive"), active},
            {QStringLiteral("statusText"), active ? s.agent_status_active() : s.agent_status_inactive()},
            {QStringLiteral("instruction"), text(agent.instructionPrompt)},
            {QStringLiteral("injectionProtection"), guardrails.promptInjectionDetection},
            {QStringLiteral("blockedWords"), guardrails.blockedKeywords},
            {QStringLiteral("deniedTopics"), guardrails.deniedTopics},
            {QStringLiteral("tools"), tools},
            {QStringLiteral("memory"), agent.useUserIntelligence},
            {QStringLiteral("advancedEmpty"), advancedEmpty},
            {QStringLiteral("canEdit"), canEditAgent(agent.myRole)},
            {QStringLiteral("isOwner"), isAgentOwner(agent.myRole)},
            {QStringLiteral("canShare"), canEditAgent(agent.myRole)}};
}

} // namespace kestrum::agent
