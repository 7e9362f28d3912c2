#include "platforms/desktop/pages/agent/desktop_agent_form_provider.h"

#include "app/theme/app_colors.h"
#include "core/json.h"
#include "generated/l10n.h"
#include "pages/agent/agent_avatar.h"
#include "platforms/desktop/pages/agent/desktop_agent_screen_state.h"

#include <QColor>
#include <QUrl>

namespace kestrum {

namespace {

using FormUI = AgentFormUIModel;
using agent::AgentMaxInputLength;
using agent::AgentPiiType;
using agent::AiModelTier;
using models::AgentPiiAction;

// Tier badges: background and text.
constexpr QRgb kFormPowerfulBadge = AppColors::kBlue100;
constexpr QRgb kFormPowerfulText = AppColors::kBlue600;
constexpr QRgb kFormBalancedBadge = 0xFFEBE9FE;
constexpr QRgb kFormBalancedText = 0xFF5925DC;
constexpr QRgb kFormLiteBadge = 0xFFFFEAD5;
constexpr QRgb kFormLiteText = AppColors::kOrange600;

QString formProviderLogo(agent::AiModelProvider provider)
{
    switch (provider) {
    case agent::AiModelProvider::openai:
        return QStringLiteral("assets/app/svg/chatGPT_logo.svg");
    case agent::AiModelProvider::anthropic:
        return QStringLiteral("assets/app/svg/claude_logo.svg");
    case agent::AiModelProvider::google:
        return QStringLiteral("assets/app/svg/gemini_logo.svg");
    }
    return QStringLiteral("assets/app/svg/bot.svg");
}

QString formCounter(const QString &text, int limit)
{
    return QStringLiteral("%1 / %2").arg(text.size()).arg(limit);
}

QVariantMap formEntry(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QVariantMap map;
    for (const auto &[key, value] : values)
        map.insert(key, value);
    return map;
}

} // namespace

DesktopAgentFormProvider::DesktopAgentFormProvider(QObject *parent)
    : AgentFormProvider(parent)
{
}

DesktopAgentFormProvider::DesktopAgentFormProvider(core::Container &container)
    : AgentFormProvider(container)
{
}

void DesktopAgentFormProvider::openFromScreen(QObject *screenState)
{
    auto *screen = qobject_cast<DesktopAgentScreenState *>(screenState);
    if (screen)
        open(screen->formAgent());
}

QVariantList DesktopAgentFormProvider::themes() const
{
    QVariantList out;
    for (const agent::AgentAvatarThemeLook &look : agent::agentAvatarThemes())
        out.append(formEntry({{QStringLiteral("emoji"), look.emoji}, {QStringLiteral("color"), look.background}}));
    return out;
}

QVariantMap DesktopAgentFormProvider::view() const
{
    const FormUI &ui = state();
    const agent::AgentFormModel &form = ui.form;
    const S &s = S::current();
    QVariantMap v;
    v[QStringLiteral("title")] = ui.isEdit ? s.agent_form_header_edit() : s.agent_form_header_new();
    v[QStringLiteral("canSave")] = isComplete();
    v[QStringLiteral("isSaving")] = ui.isSaving;

    // Identity
    v[QStringLiteral("name")] = form.name;
    v[QStringLiteral("nameCounter")] = formCounter(form.name, kNameMaxLength);
    v[QStringLiteral("nameOver")] = form.name.size() > kNameMaxLength;
    v[QStringLiteral("description")] = form.description;
    v[QStringLiteral("descriptionCounter")] = formCounter(form.description, kDescriptionMaxLength);
    v[QStringLiteral("descriptionOver")] = form.description.size() > kDescriptionMaxLength;
    v[QStringLiteral("avatarShowsFile")] = form.pickedImage.has_value();
    v[QStringLiteral("avatarShowsTheme")] = !form.pickedImage && form.avatarTheme.has_value();
    v[QStringLiteral("avatarShowsUrl")] = !form.pickedImage && !form.avatarTheme && form.storedAvatar.has_value();
    v[QStringLiteral("avatarSource")] = form.pickedImage ? QUrl::fromLocalFile(*form.pickedImage)
                                                         : QUrl(form.storedAvatar.value_or(QString()));
    if (form.avatarTheme) {
        const agent::AgentAvatarThemeLook &look = agent::themeLook(*form.avatarTheme);
        v[QStringLiteral("avatarEmoji")] = look.emoji;
        v[QStringLiteral("avatarColor")] = look.background;
    } else {
        v[QStringLiteral("avatarEmoji")] = QString();
        v[QStringLiteral("avatarColor")] = QColor(AppColors::kGray100);
    }

    // Role
    v[QStringLiteral("instructions")] = form.instructions;
    QVariantList templates;
    for (const agent::AgentQuickTemplateText &quick : agent::agentQuickTemplates())
        templates.append(formEntry({{QStringLiteral("label"), quick.label},
                                {QStringLiteral("selected"), ui.selectedTemplate == quick.value}}));
    v[QStringLiteral("templates")] = templates;
    v[QStringLiteral("showsInstructionButtons")] = !form.instructions.isEmpty();
    v[QStringLiteral("isEnhancing")] = ui.isEnhancing;
    v[QStringLiteral("showsRestore")] = ui.textBeforeEnhance.has_value();

    // Model
    QVariantList tiers{formEntry({{QStringLiteral("label"), QStringLiteral("All")},
                              {QStringLiteral("selected"), !ui.tierFilter.has_value()}})};
    for (AiModelTier tier : tierChoices())
        tiers.append(formEntry({{QStringLiteral("label"), tierLabel(tier)},
                            {QStringLiteral("selected"), ui.tierFilter == tier}}));
    v[QStringLiteral("tiers")] = tiers;
    QVariantList modelRows;
    for (const agent::AiModelConfig &model : shownModels()) {
        const bool powerful = model.tier == AiModelTier::powerful;
        const bool balanced = model.tier == AiModelTier::balanced;
        modelRows.append(formEntry({
            {QStringLiteral("id"), model.id},
            {QStringLiteral("name"), model.name},
            {QStringLiteral("logo"), formProviderLogo(model.provider)},
            {QStringLiteral("tier"), tierLabel(model.tier)},
            {QStringLiteral("badgeColor"), QColor(powerful ? kFormPowerfulBadge : balanced ? kFormBalancedBadge : kFormLiteBadge)},
            {QStringLiteral("badgeTextColor"), QColor(powerful ? kFormPowerfulText : balanced ? kFormBalancedText : kFormLiteText)},
            {QStringLiteral("selected"), form.selectedModel && form.selectedModel->id == model.id},
        }));
    }
    v[QStringLiteral("models")] = modelRows;
    const QStringList styleIcons{QStringLiteral("assets/app/svg/crosshair_icon.svg"),
                                 QStringLiteral("assets/app/svg/scale_icon.svg"),
                                 QStringLiteral("assets/app/svg/lightbulb_icon.svg")};
    const QStringList styleNames{s.agent_style_precise(), s.agent_style_balanced(), s.agent_style_creative()};
    const QStringList styleDescs{s.agent_style_precise_desc(), s.agent_style_balanced_desc(),
                                 s.agent_style_creative_desc()};
    const QStringList styleHints{s.agent_style_precise_token_hint(), s.agent_style_balanced_token_hint(),
                                 s.agent_style_creative_token_hint()};
    QVariantList styles;
    for (int i = 0; i < styleChoices().size(); ++i)
        styles.append(formEntry({{QStringLiteral("icon"), styleIcons.at(i)},
                             {QStringLiteral("name"), styleNames.at(i)},
                             {QStringLiteral("description"), styleDescs.at(i)},
                             {QStringLiteral("hint"), styleHints.at(i)},
                             {QStringLiteral("selected"), form.responseStyle == styleChoices().at(i)}}));
    v[QStringLiteral("styles")] = styles;

    // Safety
    v[QStringLiteral("guardrailsEnabled")] = form.guardrailsEnabled;
    v[QStringLiteral("safetyCount")] = safetyCount();
    v[QStringLiteral("promptInjection")] = form.promptInjectionDetection;
    v[QStringLiteral("keywordsOn")] = form.blockedKeywordEnabled;
    v[QStringLiteral("keywordsSwitchDisabled")] = form.blockedKeywords.isEmpty();
    v[QStringLiteral("keywords")] = QVariant(form.blockedKeywords);
    v[QStringLiteral("keywordCount")] = form.blockedKeywords.size();
    v[QStringLiteral("keywordInput")] = ui.keywordInput;
    QStringList topicNames;
    for (const models::AgentDeniedTopic &topic : form.deniedTopics)
        topicNames.append(topic.name);
    v[QStringLiteral("topicsOn")] = form.deniedTopicEnabled;
    v[QStringLiteral("topicsSwitchDisabled")] = form.deniedTopics.isEmpty();
    v[QStringLiteral("topics")] = QVariant(topicNames);
    v[QStringLiteral("topicCount")] = topicNames.size();
    v[QStringLiteral("topicInput")] = ui.topicInput;
    v[QStringLiteral("piiOn")] = form.piiEnabled;
    v[QStringLiteral("piiCount")] = form.piiRules.size();
    QVariantList piiRows;
    for (int row = 0; row < form.piiRules.size(); ++row) {
        const agent::AgentPiiRule &rule = form.piiRules.at(row);
        QVariantList typeOptions;
        for (AgentPiiType type : piiTypeChoices())
            typeOptions.append(formEntry({{QStringLiteral("label"), piiTypeLabel(type)},
                                      {QStringLiteral("selected"), rule.type == type},
                                      {QStringLiteral("disabled"), piiTypeTaken(row, type)}}));
        QVariantList actionOptions;
        for (AgentPiiAction action : piiActionChoices())
            actionOptions.append(formEntry({{QStringLiteral("label"), piiActionLabel(action)},
                                        {QStringLiteral("selected"), rule.action == action},
                                        {QStringLiteral("disabled"), false}}));
        piiRows.append(formEntry({{QStringLiteral("typeLabel"), piiTypeLabel(rule.type)},
                              {QStringLiteral("actionLabel"), piiActionLabel(rule.action)},
                              {QStringLiteral("typeOptions"), typeOptions},
                              {QStringLiteral("actionOptions"), actionOptions}}));
    }
    v[QStringLiteral("piiRules")] = piiRows;
    QVariantList placeholderOptions;
    for (AgentPiiType type : piiTypeChoices())
        placeholderOptions.append(formEntry({{QStringLiteral("label"), piiTypeLabel(type)},
                                         {QStringLiteral("selected"), false},
                                         {QStringLiteral("disabled"), false}}));
    v[QStringLiteral("piiPlaceholderOptions")] = placeholderOptions;
    v[QStringLiteral("showsPiiPlaceholder")] = ui.piiPlaceholder;
    v[QStringLiteral("canAddPii")] = canAddPiiRule();
    v[QStringLiteral("maxInputOn")] = form.maxInputLengthEnabled;
    // The hint tells the limit that is sent for each choice.
    QVariantList lengths;
    for (AgentMaxInputLength length : inputLengthChoices())
        lengths.append(formEntry({{QStringLiteral("title"), inputLengthTitle(length)},
                              {QStringLiteral("description"), inputLengthDescription(length)},
                              {QStringLiteral("hint"), inputLengthHint(length)},
                              {QStringLiteral("selected"), form.maxInputLength == length}}));
    v[QStringLiteral("inputLengths")] = lengths;

    // Features and memory
    const QStringList toolIcons{QStringLiteral("assets/app/svg/web_icon.svg"),
                                QStringLiteral("assets/app/svg/chart_no_axes_column_icon.svg"),
                                QStringLiteral("assets/app/svg/new_canvas_file_icon.svg"),
                                QStringLiteral("assets/app/svg/circle_question.svg")};
    QVariantList tools;
    for (int i = 0; i < toolChoices().size(); ++i)
        tools.append(formEntry({{QStringLiteral("label"), toolLabel(toolChoices().at(i))},
                            {QStringLiteral("icon"), toolIcons.at(i)},
                            {QStringLiteral("on"), form.selectedTools.contains(toolChoices().at(i))}}));
    v[QStringLiteral("toolsEnabled")] = form.toolsEnabled;
    v[QStringLiteral("toolCount")] = form.selectedTools.size();
    v[QStringLiteral("tools")] = tools;
    v[QStringLiteral("memoryOn")] = form.userIntelligence;
    return v;
}

} // namespace kestrum
