#include "pages/agent/agent_form_page_state.h"

#include "app/theme/app_colors.h"
#include "generated/l10n.h"
#include "pages/agent/agent_list_rules.h"

namespace kestrum {

namespace {

QColor tierDot(agent::AiModelTier tier)
{
    switch (tier) {
    case agent::AiModelTier::powerful:
        return AppColors::blue600();
    case agent::AiModelTier::balanced:
        return AppColors::green500();
    case agent::AiModelTier::lite:
        return AppColors::orange600();
    }
    return AppColors::gray400();
}

} // namespace

AgentFormPageState::AgentFormPageState(QObject *parent)
    : AgentFormProvider(parent)
{
}

AgentFormPageState::AgentFormPageState(core::Container &container)
    : AgentFormProvider(container)
{
}

void AgentFormPageState::openWith(const QVariant &agent)
{
    if (agent.canConvert<models::AgentDataResponse>() && agent.isValid() && !agent.isNull()) {
        const auto record = agent.value<models::AgentDataResponse>();
        m_openedName = record.name;
        open(record);
        return;
    }
    m_openedName.clear();
    open(std::nullopt);
}

QVariantMap AgentFormPageState::view() const
{
    const S &s = S::current();
    const AgentFormUIModel &ui = state();
    QVariantMap v = formView();
    v[QStringLiteral("pageTitle")] = ui.isEdit ? m_openedName : s.agent_form_header_new();
    v[QStringLiteral("initials")] = agent::formInitials(ui.form.name);
    v[QStringLiteral("hasAvatar")] = ui.form.pickedImage || ui.form.avatarTheme || ui.form.storedAvatar;
    QString templateLabel = s.agent_form_quick_templates_select_label();
    for (const agent::AgentQuickTemplateText &quick : agent::agentQuickTemplates()) {
        if (ui.selectedTemplate == quick.value)
            templateLabel = quick.label;
    }
    v[QStringLiteral("templateLabel")] = templateLabel;
    const auto &model = ui.form.selectedModel;
    v[QStringLiteral("hasModel")] = model.has_value();
    v[QStringLiteral("modelName")] = model ? model->name : QStringLiteral("\u2014");
    v[QStringLiteral("modelId")] = model ? model->id : QString();
    v[QStringLiteral("modelDot")] = model ? tierDot(model->tier) : AppColors::gray400();
    const QVariantList styles = v.value(QStringLiteral("styles")).toList();
    const int style = int(ui.form.responseStyle);
    const QVariantMap chosen = style < styles.size() ? styles.at(style).toMap() : QVariantMap{};
    v[QStringLiteral("styleName")] = chosen.value(QStringLiteral("name"));
    v[QStringLiteral("styleIcon")] = chosen.value(QStringLiteral("icon"));
    // Every model of the table, for the model sheet (the tier filter is
    // the desktop's).
    QVariantList models;
    for (const agent::AiModelConfig &entry : agent::aiModels())
        models.append(QVariantMap{{QStringLiteral("id"), entry.id},
                                  {QStringLiteral("name"), entry.name},
                                  {QStringLiteral("tier"), entry.tierLabel},
                                  {QStringLiteral("description"), entry.description},
                                  {QStringLiteral("dot"), tierDot(entry.tier)},
                                  {QStringLiteral("selected"), model && model->id == entry.id}});
    v[QStringLiteral("allModels")] = models;
    return v;
}

} // namespace kestrum
