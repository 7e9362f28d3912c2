/*
 * Turns the model table into rows for the picker and serves them to QML by role. `show` builds a
 * row per model through `AgentModelCardRow::of`, which works out the labels and colours at that
 * moment, and hands the list to `applyRows`. Views read it through `roleNames` and `roleData`, so
 * a new field needs a place in the row, in the `Role` enum and in both of these.
 */
#include "pages/agent/agent_model_cards.h"

#include "app/theme/app_colors.h"
#include "pages/agent/agent_form_provider.h"

namespace kestrum {

namespace agent {

QColor tierColor(AiModelTier tier)
{
    switch (tier) {
    case AiModelTier::powerful:
        return AppColors::blue600();
    case AiModelTier::balanced:
        return AppColors::violet600();
    case AiModelTier::lite:
        return AppColors::amber600();
    }
    // For a value outside the named tiers; with no `default` in the switch, a compiler can warn
    // when a new tier lacks a case.
    return AppColors::gray400();
}

QColor tierBackground(AiModelTier tier)
{
    switch (tier) {
    case AiModelTier::powerful:
        return AppColors::blue50();
    case AiModelTier::balanced:
        return AppColors::violet50();
    case AiModelTier::lite:
        return AppColors::amber50();
    }
    return AppColors::gray100();
}

QString providerLabel(AiModelProvider provider)
{
    switch (provider) {
    case AiModelProvider::openai:
        return QStringLiteral("OpenAI");
    case AiModelProvider::anthropic:
        return QStringLiteral("Anthropic");
    case AiModelProvider::google:
        return QStringLiteral("Google");
    }
    return {};
}

} // namespace agent

AgentModelCardRow AgentModelCardRow::of(const agent::AiModelConfig &model, bool selected)
{
    // Filled by position: the first five values are all texts, so two swapped ones would still
    // compile and show in the wrong place.
    return {model.id,
            model.name,
            model.description,
            agent::providerLabel(model.provider),
            AgentFormProvider::tierLabel(model.tier),
            agent::tierColor(model.tier),
            agent::tierBackground(model.tier),
            selected};
}

AgentModelCards::AgentModelCards(QObject *parent)
    : core::ListModel<AgentModelCardRow>(core::Scope::App, parent)
{
}

void AgentModelCards::show(const QList<agent::AiModelConfig> &models,
                           const std::optional<agent::AiModelConfig> &selected)
{
    QList<AgentModelCardRow> rows;
    rows.reserve(models.size());
    // Only the identifiers are compared, so a chosen model missing from `models` marks no card.
    for (const agent::AiModelConfig &model : models)
        rows.append(AgentModelCardRow::of(model, selected && selected->id == model.id));
    // The key is the identifier alone, so a changed choice alters a row's content but not its key.
    applyRows(std::move(rows), [](const AgentModelCardRow &row) { return row.id; });
}

QHash<int, QByteArray> AgentModelCards::roleNames() const
{
    return {{IdRole, "modelId"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {ProviderRole, "provider"},
            {TierRole, "tier"},
            {TierColorRole, "tierColor"},
            {TierBackgroundRole, "tierBackground"},
            {ChosenRole, "chosen"}};
}

QVariant AgentModelCards::roleData(const AgentModelCardRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case DescriptionRole:
        return row.description;
    case ProviderRole:
        return row.provider;
    case TierRole:
        return row.tier;
    case TierColorRole:
        return row.tierColor;
    case TierBackgroundRole:
        return row.tierBackground;
    case ChosenRole:
        return row.selected;
    default:
        return QVariant();
    }
}

} // namespace kestrum
