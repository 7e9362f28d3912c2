/*
 * Adapts the shared agent form to a single scrolling page. openWith() decides between editing and
 * creating and hands over to the base's open(); view() takes the base's formView() map and adds
 * the texts that closed rows show. The model cards are refreshed on each stateChanged, so they
 * follow the form without the page's help.
 */
#include "pages/agent/agent_form_page_state.h"

#include "app/theme/app_colors.h"
#include "generated/l10n.h"
#include "pages/agent/agent_list_rules.h"

namespace kestrum {

// The base constructor opens an empty form before the connection below exists, so the cards are
// filled once by hand.
AgentFormPageState::AgentFormPageState(QObject *parent)
    : AgentFormProvider(parent)
    , m_modelCards(this)
{
    showModelCards();
    connect(this, &AgentFormPageState::stateChanged, this, &AgentFormPageState::showModelCards);
}

AgentFormPageState::AgentFormPageState(core::Container &container)
    : AgentFormProvider(container)
    , m_modelCards(this)
{
    showModelCards();
    connect(this, &AgentFormPageState::stateChanged, this, &AgentFormPageState::showModelCards);
}

void AgentFormPageState::openWith(const QVariant &agent)
{
    if (agent.canConvert<models::AgentDataResponse>() && agent.isValid() && !agent.isNull()) {
        const auto record = agent.value<models::AgentDataResponse>();
        // The name is stored before open(), because the state change makes view() run again and
        // its title comes from m_openedName.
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
    // While editing, the title stays the name at opening and does not follow what is typed.
    v[QStringLiteral("pageTitle")] = ui.isEdit ? m_openedName : s.agent_form_header_new();
    v[QStringLiteral("initials")] = agent::formInitials(ui.form.name);
    v[QStringLiteral("hasAvatar")] = ui.form.pickedImage || ui.form.avatarTheme || ui.form.storedAvatar;
    // The prompt to select stands unless a template matches the selected one.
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
    v[QStringLiteral("modelDot")] = model ? agent::tierColor(model->tier) : AppColors::gray400();
    const QVariantList styles = v.value(QStringLiteral("styles")).toList();
    const int style = int(ui.form.responseStyle);
    // The enum's number serves as the position, so its values must follow the order of
    // styleChoices(). A number past the end gives an empty map and blank texts.
    const QVariantMap chosen = style < styles.size() ? styles.at(style).toMap() : QVariantMap{};
    v[QStringLiteral("styleName")] = chosen.value(QStringLiteral("name"));
    v[QStringLiteral("styleIcon")] = chosen.value(QStringLiteral("icon"));
    return v;
}

// Shows the whole model table; the tier filter of the base plays no part here.
void AgentFormPageState::showModelCards()
{
    m_modelCards.show(agent::aiModels(), state().form.selectedModel);
}

} // namespace kestrum
