#include "platforms/desktop/pages/agent/desktop_agent_form_provider.h"

#include "app/theme/app_colors.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/image_picker.h"
#include "os/platform_services.h"
#include "pages/agent/agent_avatar.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/home/chat/chat_provider.h"
#include "platforms/desktop/pages/agent/desktop_agent_screen_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QUrl>

namespace kestrum {

namespace {

using FormUI = DesktopAgentFormUIModel;
using agent::AgentMaxInputLength;
using agent::AgentPiiType;
using agent::AgentResponseStyle;
using agent::AgentTool;
using agent::AiModelTier;
using models::AgentPiiAction;

const QList<AgentPiiType> kFormPiiTypes{AgentPiiType::socialMediaAccount, AgentPiiType::creditCard, AgentPiiType::ssn,
                                    AgentPiiType::email, AgentPiiType::phone, AgentPiiType::ipAddress};
const QList<AgentPiiAction> kFormPiiActions{AgentPiiAction::detectLogOnly, AgentPiiAction::maskReplace,
                                        AgentPiiAction::blockReject};
const QList<AgentTool> kFormTools{AgentTool::webSearch, AgentTool::dataAnalysis, AgentTool::canvasCreation,
                              AgentTool::followUpSuggestions};
const QList<AiModelTier> kFormTiers{AiModelTier::powerful, AiModelTier::balanced, AiModelTier::lite};
const QList<AgentResponseStyle> kFormStyles{AgentResponseStyle::precise, AgentResponseStyle::balanced,
                                        AgentResponseStyle::creative};
const QList<AgentMaxInputLength> kFormInputLengths{AgentMaxInputLength::short_, AgentMaxInputLength::standard,
                                               AgentMaxInputLength::long_};

// Tier badges: background and text.
constexpr QRgb kFormPowerfulBadge = AppColors::kBlue100;
constexpr QRgb kFormPowerfulText = AppColors::kBlue600;
constexpr QRgb kFormBalancedBadge = 0xFFEBE9FE;
constexpr QRgb kFormBalancedText = 0xFF5925DC;
constexpr QRgb kFormLiteBadge = 0xFFFFEAD5;
constexpr QRgb kFormLiteText = AppColors::kOrange600;

QString formPiiTypeLabel(AgentPiiType type)
{
    switch (type) {
    case AgentPiiType::socialMediaAccount:
        return QStringLiteral("Social Media Account");
    case AgentPiiType::creditCard:
        return QStringLiteral("Credit Card Number");
    case AgentPiiType::ssn:
        return QStringLiteral("SSN");
    case AgentPiiType::email:
        return QStringLiteral("Email Address");
    case AgentPiiType::phone:
        return QStringLiteral("Phone Number");
    case AgentPiiType::ipAddress:
        return QStringLiteral("IP Address");
    }
    return {};
}

QString formPiiActionLabel(AgentPiiAction action)
{
    switch (action) {
    case AgentPiiAction::maskReplace:
        return QStringLiteral("Mask — Replace with ***");
    case AgentPiiAction::blockReject:
        return QStringLiteral("Block — Reject message");
    default:
        return QStringLiteral("Detect — Log only");
    }
}

QString formTierLabel(AiModelTier tier)
{
    switch (tier) {
    case AiModelTier::powerful:
        return QStringLiteral("Powerful");
    case AiModelTier::balanced:
        return QStringLiteral("Balanced");
    case AiModelTier::lite:
        return QStringLiteral("Lite");
    }
    return {};
}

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
    : core::Notifier<DesktopAgentFormUIModel>(core::Scope::Workspace, DesktopAgentFormUIModel::getDefault(), parent)
{
    open(std::nullopt);
}

DesktopAgentFormProvider::DesktopAgentFormProvider(core::Container &container)
    : core::Notifier<DesktopAgentFormUIModel>(container, core::Scope::Workspace)
{
    open(std::nullopt);
}

void DesktopAgentFormProvider::open(std::optional<models::AgentDataResponse> agent)
{
    FormUI next;
    if (agent) {
        next.form = agent::AgentFormModel::fromAgent(*agent);
        next.isEdit = true;
        next.agentId = agent->id;
    } else {
        next.form.maxInputLength = AgentMaxInputLength::short_;
        next.form.selectedModel = agent::defaultAiModel();
    }
    next.piiPlaceholder = next.form.piiRules.isEmpty();
    setState(std::move(next));
}

void DesktopAgentFormProvider::openFromScreen(QObject *screenState)
{
    auto *screen = qobject_cast<DesktopAgentScreenState *>(screenState);
    if (screen)
        open(screen->formAgent());
}

void DesktopAgentFormProvider::resetState()
{
    setState(FormUI{});
    open(std::nullopt);
}

bool DesktopAgentFormProvider::canSave() const
{
    const agent::AgentFormModel &form = state().form;
    return form.canSave() && form.name.trimmed().size() <= kNameMaxLength && !state().isSaving;
}

bool DesktopAgentFormProvider::hasUnsavedChanges() const
{
    return state().avatarChanged || state().form.hasUnsavedChanges();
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
    v[QStringLiteral("canSave")] = form.canSave() && form.name.trimmed().size() <= kNameMaxLength;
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
    for (AiModelTier tier : kFormTiers)
        tiers.append(formEntry({{QStringLiteral("label"), formTierLabel(tier)},
                            {QStringLiteral("selected"), ui.tierFilter == tier}}));
    v[QStringLiteral("tiers")] = tiers;
    QVariantList modelRows;
    for (const agent::AiModelConfig &model : agent::aiModels()) {
        if (ui.tierFilter && model.tier != *ui.tierFilter)
            continue;
        const bool powerful = model.tier == AiModelTier::powerful;
        const bool balanced = model.tier == AiModelTier::balanced;
        modelRows.append(formEntry({
            {QStringLiteral("id"), model.id},
            {QStringLiteral("name"), model.name},
            {QStringLiteral("logo"), formProviderLogo(model.provider)},
            {QStringLiteral("tier"), formTierLabel(model.tier)},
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
    for (int i = 0; i < kFormStyles.size(); ++i)
        styles.append(formEntry({{QStringLiteral("icon"), styleIcons.at(i)},
                             {QStringLiteral("name"), styleNames.at(i)},
                             {QStringLiteral("description"), styleDescs.at(i)},
                             {QStringLiteral("hint"), styleHints.at(i)},
                             {QStringLiteral("selected"), form.responseStyle == kFormStyles.at(i)}}));
    v[QStringLiteral("styles")] = styles;

    // Safety
    const int safetyCount = int(form.promptInjectionDetection) + int(form.blockedKeywordEnabled)
        + int(form.deniedTopicEnabled) + int(form.piiEnabled) + int(form.behaviorRulesEnabled)
        + int(form.maxInputLengthEnabled);
    v[QStringLiteral("guardrailsEnabled")] = form.guardrailsEnabled;
    v[QStringLiteral("safetyCount")] = safetyCount;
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
        for (AgentPiiType type : kFormPiiTypes) {
            bool usedByOther = false;
            for (int other = 0; other < form.piiRules.size(); ++other)
                usedByOther = usedByOther || (other != row && form.piiRules.at(other).type == type);
            typeOptions.append(formEntry({{QStringLiteral("label"), formPiiTypeLabel(type)},
                                      {QStringLiteral("selected"), rule.type == type},
                                      {QStringLiteral("disabled"), usedByOther}}));
        }
        QVariantList actionOptions;
        for (AgentPiiAction action : kFormPiiActions)
            actionOptions.append(formEntry({{QStringLiteral("label"), formPiiActionLabel(action)},
                                        {QStringLiteral("selected"), rule.action == action},
                                        {QStringLiteral("disabled"), false}}));
        piiRows.append(formEntry({{QStringLiteral("typeLabel"), formPiiTypeLabel(rule.type)},
                              {QStringLiteral("actionLabel"), formPiiActionLabel(rule.action)},
                              {QStringLiteral("typeOptions"), typeOptions},
                              {QStringLiteral("actionOptions"), actionOptions}}));
    }
    v[QStringLiteral("piiRules")] = piiRows;
    QVariantList placeholderOptions;
    for (AgentPiiType type : kFormPiiTypes)
        placeholderOptions.append(formEntry({{QStringLiteral("label"), formPiiTypeLabel(type)},
                                         {QStringLiteral("selected"), false},
                                         {QStringLiteral("disabled"), false}}));
    v[QStringLiteral("piiPlaceholderOptions")] = placeholderOptions;
    v[QStringLiteral("showsPiiPlaceholder")] = ui.piiPlaceholder;
    v[QStringLiteral("canAddPii")] = form.piiRules.size() < kFormPiiTypes.size();
    v[QStringLiteral("maxInputOn")] = form.maxInputLengthEnabled;
    // The hint tells the limit that is sent for each choice.
    const QStringList lengthTitles{QStringLiteral("Short"), QStringLiteral("Standard"), QStringLiteral("Long")};
    const QStringList lengthDescs{QStringLiteral("Simple Q&A"), QStringLiteral("Chat & docs"),
                                  QStringLiteral("Long docs & context")};
    QVariantList lengths;
    for (int i = 0; i < kFormInputLengths.size(); ++i) {
        const qint64 characters = agent::maxInputLengthOf(kFormInputLengths.at(i));
        lengths.append(formEntry({{QStringLiteral("title"), lengthTitles.at(i)},
                              {QStringLiteral("description"), lengthDescs.at(i)},
                              {QStringLiteral("hint"), QStringLiteral("~%1K chars").arg(characters / 1000)},
                              {QStringLiteral("selected"), form.maxInputLength == kFormInputLengths.at(i)}}));
    }
    v[QStringLiteral("inputLengths")] = lengths;

    // Features and memory
    const QStringList toolLabels{QStringLiteral("Web Search"), QStringLiteral("Data Analysis"),
                                 QStringLiteral("Document Creation"), QStringLiteral("Follow-up Suggestions")};
    const QStringList toolIcons{QStringLiteral("assets/app/svg/web_icon.svg"),
                                QStringLiteral("assets/app/svg/chart_no_axes_column_icon.svg"),
                                QStringLiteral("assets/app/svg/new_canvas_file_icon.svg"),
                                QStringLiteral("assets/app/svg/circle_question.svg")};
    QVariantList tools;
    for (int i = 0; i < kFormTools.size(); ++i)
        tools.append(formEntry({{QStringLiteral("label"), toolLabels.at(i)},
                            {QStringLiteral("icon"), toolIcons.at(i)},
                            {QStringLiteral("on"), form.selectedTools.contains(kFormTools.at(i))}}));
    v[QStringLiteral("toolsEnabled")] = form.toolsEnabled;
    v[QStringLiteral("toolCount")] = form.selectedTools.size();
    v[QStringLiteral("tools")] = tools;
    v[QStringLiteral("memoryOn")] = form.userIntelligence;
    return v;
}

void DesktopAgentFormProvider::editForm(const std::function<void(agent::AgentFormModel &)> &change)
{
    update([&change](FormUI &next) { change(next.form); });
}

void DesktopAgentFormProvider::setName(const QString &text)
{
    if (state().form.name == text)
        return;
    editForm([&text](agent::AgentFormModel &form) { form.name = text; });
}

void DesktopAgentFormProvider::setDescription(const QString &text)
{
    if (state().form.description == text)
        return;
    editForm([&text](agent::AgentFormModel &form) { form.description = text; });
}

void DesktopAgentFormProvider::setInstructions(const QString &text)
{
    if (state().form.instructions == text)
        return;
    editForm([&text](agent::AgentFormModel &form) { form.instructions = text; });
}

void DesktopAgentFormProvider::chooseTheme(int index)
{
    if (index < 0 || index >= agent::agentAvatarThemes().size())
        return;
    update([index](FormUI &next) {
        next.form.avatarTheme = agent::agentAvatarThemes().at(index).theme;
        next.form.pickedImage.reset();
        next.form.storedAvatar.reset();
        next.avatarChanged = true;
    });
}

void DesktopAgentFormProvider::setPickedImage(const QString &localPath)
{
    update([&localPath](FormUI &next) {
        next.form.pickedImage = localPath;
        next.form.avatarTheme.reset();
        next.form.storedAvatar.reset();
        next.avatarChanged = true;
    });
}

void DesktopAgentFormProvider::pickAvatar()
{
    run(pickImage(), [] {});
}

QCoro::Task<void> DesktopAgentFormProvider::pickImage()
{
    auto *picker = container() ? container()->platform().find<platform::ImagePicker>() : nullptr;
    if (!picker)
        co_return;
    const platform::ImagePickLimits limits;
    const auto picked = co_await guarded(picker->pickImage(limits), [](const QString &message) {
        qCDebug(lcState) << "Avatar pick failed:" << message;
    });
    if (!picked || !*picked || !(*picked)->isLocalFile())
        co_return; // cancelled, failed, or the form is gone
    setPickedImage((*picked)->toLocalFile());
}

void DesktopAgentFormProvider::chooseTemplate(int index)
{
    if (index < 0 || index >= agent::agentQuickTemplates().size())
        return;
    const agent::AgentQuickTemplateText &quick = agent::agentQuickTemplates().at(index);
    update([&quick](FormUI &next) {
        next.selectedTemplate = quick.value;
        next.form.instructions = quick.instructions;
    });
    Q_EMIT instructionsReplaced();
}

void DesktopAgentFormProvider::enhance()
{
    const QString text = state().form.instructions.trimmed();
    if (text.isEmpty() || state().isEnhancing || !container())
        return;
    update([&text](FormUI &next) {
        next.textBeforeEnhance = text;
        next.isEnhancing = true;
    });
    run(enhanceText(text), [] {}, [this](const QString &) {
        update([](FormUI &next) {
            next.isEnhancing = false;
            next.textBeforeEnhance.reset();
        });
    });
}

QCoro::Task<void> DesktopAgentFormProvider::enhanceText(QString text)
{
    const auto answer = co_await guarded(container()->get<ChatProvider>().enhanceAgentInstruction(text));
    if (!answer)
        co_return;
    const std::optional<QString> enhanced =
        *answer && (*answer)->data ? (*answer)->data->enhancedInstruction : std::nullopt;
    const bool applied = enhanced && !enhanced->isEmpty();
    update([&](FormUI &next) {
        next.isEnhancing = false;
        if (applied)
            next.form.instructions = *enhanced;
        else if (!*answer)
            next.textBeforeEnhance.reset(); // the request failed: nothing to restore
    });
    if (applied)
        Q_EMIT instructionsReplaced();
}

void DesktopAgentFormProvider::restore()
{
    if (!state().textBeforeEnhance)
        return;
    update([](FormUI &next) {
        next.form.instructions = *next.textBeforeEnhance;
        next.textBeforeEnhance.reset();
    });
    Q_EMIT instructionsReplaced();
}

void DesktopAgentFormProvider::chooseTier(int index)
{
    update([index](FormUI &next) {
        if (index >= 1 && index <= kFormTiers.size())
            next.tierFilter = kFormTiers.at(index - 1);
        else
            next.tierFilter.reset();
    });
}

void DesktopAgentFormProvider::chooseModel(const QString &modelId)
{
    const std::optional<agent::AiModelConfig> model = agent::aiModelById(modelId);
    if (!model)
        return;
    editForm([&model](agent::AgentFormModel &form) { form.selectedModel = model; });
}

void DesktopAgentFormProvider::chooseStyle(int index)
{
    if (index < 0 || index >= kFormStyles.size())
        return;
    editForm([index](agent::AgentFormModel &form) { form.chooseResponseStyle(kFormStyles.at(index)); });
}

void DesktopAgentFormProvider::setGuardrailsEnabled(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.guardrailsEnabled = on; });
}

void DesktopAgentFormProvider::setPromptInjection(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.promptInjectionDetection = on; });
}

void DesktopAgentFormProvider::setBlockedKeywordsOn(bool on)
{
    // Without words the switch cannot be moved.
    if (state().form.blockedKeywords.isEmpty())
        return;
    editForm([on](agent::AgentFormModel &form) { form.blockedKeywordEnabled = on; });
}

void DesktopAgentFormProvider::setKeywordInput(const QString &text)
{
    if (state().keywordInput == text)
        return;
    update([&text](FormUI &next) { next.keywordInput = text; });
}

void DesktopAgentFormProvider::addKeyword()
{
    update([](FormUI &next) {
        if (next.form.addBlockedKeyword(next.keywordInput))
            next.keywordInput.clear();
        next.form.blockedKeywordEnabled = true;
    });
}

void DesktopAgentFormProvider::removeKeyword(int index)
{
    editForm([index](agent::AgentFormModel &form) {
        if (index < 0 || index >= form.blockedKeywords.size())
            return;
        form.blockedKeywords.removeAt(index);
        if (form.blockedKeywords.isEmpty())
            form.blockedKeywordEnabled = false;
    });
}

void DesktopAgentFormProvider::setDeniedTopicsOn(bool on)
{
    if (state().form.deniedTopics.isEmpty())
        return;
    editForm([on](agent::AgentFormModel &form) { form.deniedTopicEnabled = on; });
}

void DesktopAgentFormProvider::setTopicInput(const QString &text)
{
    if (state().topicInput == text)
        return;
    update([&text](FormUI &next) { next.topicInput = text; });
}

void DesktopAgentFormProvider::addTopic()
{
    update([](FormUI &next) {
        if (next.form.addDeniedTopic(next.topicInput))
            next.topicInput.clear();
        next.form.deniedTopicEnabled = true;
    });
}

void DesktopAgentFormProvider::removeTopic(int index)
{
    editForm([index](agent::AgentFormModel &form) {
        if (index < 0 || index >= form.deniedTopics.size())
            return;
        form.deniedTopics.removeAt(index);
        if (form.deniedTopics.isEmpty())
            form.deniedTopicEnabled = false;
    });
}

void DesktopAgentFormProvider::setPiiOn(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.piiEnabled = on; });
}

void DesktopAgentFormProvider::setPiiRules(const std::function<void(agent::AgentFormModel &)> &change)
{
    update([&change](FormUI &next) {
        const bool wasEmpty = next.form.piiRules.isEmpty();
        change(next.form);
        const bool isEmpty = next.form.piiRules.isEmpty();
        if (wasEmpty != isEmpty)
            next.piiPlaceholder = isEmpty;
    });
}

void DesktopAgentFormProvider::addPiiRule(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= kFormPiiTypes.size())
        return;
    setPiiRules([typeIndex](agent::AgentFormModel &form) {
        form.addPiiRule(kFormPiiTypes.at(typeIndex));
        form.piiEnabled = true;
    });
}

void DesktopAgentFormProvider::addNextPiiRule()
{
    for (int i = 0; i < kFormPiiTypes.size(); ++i) {
        bool used = false;
        for (const agent::AgentPiiRule &rule : state().form.piiRules)
            used = used || rule.type == kFormPiiTypes.at(i);
        if (!used) {
            addPiiRule(i);
            return;
        }
    }
}

void DesktopAgentFormProvider::changePiiType(int row, int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= kFormPiiTypes.size())
        return;
    const AgentPiiType type = kFormPiiTypes.at(typeIndex);
    // A type another rule has is not offered.
    for (int other = 0; other < state().form.piiRules.size(); ++other) {
        if (other != row && state().form.piiRules.at(other).type == type)
            return;
    }
    editForm([row, type](agent::AgentFormModel &form) { form.updatePiiType(row, type); });
}

void DesktopAgentFormProvider::changePiiAction(int row, int actionIndex)
{
    if (actionIndex < 0 || actionIndex >= kFormPiiActions.size())
        return;
    editForm([row, actionIndex](agent::AgentFormModel &form) { form.updatePiiAction(row, kFormPiiActions.at(actionIndex)); });
}

void DesktopAgentFormProvider::removePiiRule(int row)
{
    setPiiRules([row](agent::AgentFormModel &form) {
        if (row < 0 || row >= form.piiRules.size())
            return;
        form.piiRules.removeAt(row);
        if (form.piiRules.isEmpty())
            form.piiEnabled = false;
    });
}

void DesktopAgentFormProvider::dismissPiiPlaceholder()
{
    update([](FormUI &next) { next.piiPlaceholder = false; });
}

void DesktopAgentFormProvider::setMaxInputOn(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.maxInputLengthEnabled = on; });
}

void DesktopAgentFormProvider::chooseMaxInput(int index)
{
    if (index < 0 || index >= kFormInputLengths.size())
        return;
    editForm([index](agent::AgentFormModel &form) {
        form.maxInputLength = kFormInputLengths.at(index);
        form.maxInputLengthEnabled = true;
    });
}

void DesktopAgentFormProvider::setToolsEnabled(bool on)
{
    editForm([on](agent::AgentFormModel &form) {
        form.toolsEnabled = on;
        for (AgentTool tool : kFormTools)
            form.setToolSelected(tool, on);
    });
}

void DesktopAgentFormProvider::setTool(int index, bool on)
{
    if (index < 0 || index >= kFormTools.size())
        return;
    editForm([index, on](agent::AgentFormModel &form) { form.setToolSelected(kFormTools.at(index), on); });
}

void DesktopAgentFormProvider::setMemory(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.userIntelligence = on; });
}

void DesktopAgentFormProvider::back()
{
    if (!state().isEdit || !hasUnsavedChanges() || !container()) {
        Q_EMIT left();
        return;
    }
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(
        s.dialog_discard_changes_title(), s.dialog_discard_changes_message(), s.dialog_discard_changes_confirm(),
        whileAlive([this] { Q_EMIT left(); }), [] {});
}

void DesktopAgentFormProvider::save()
{
    if (!canSave() || !container())
        return;
    update([](FormUI &next) { next.isSaving = true; });
    run(saveAgent(), [] {}, [this](const QString &) { update([](FormUI &next) { next.isSaving = false; }); });
}

QCoro::Task<void> DesktopAgentFormProvider::saveAgent()
{
    const FormUI ui = state();
    const S &s = S::current();
    const auto avatar = co_await guarded(
        agent::AgentAvatarUploadHelper::resolveAvatarUrl(container(), ui.form.pickedImage, ui.form.avatarTheme));
    if (!avatar)
        co_return;
    AgentProvider &agents = container()->get<AgentProvider>();
    bool done = false;
    if (ui.isEdit) {
        const models::UpdateAgentRequest request = ui.form.updateRequest(*avatar);
        const auto updated = co_await guarded(agents.updateAgent(ui.agentId, request));
        if (!updated)
            co_return;
        done = *updated;
    } else {
        const models::CreateAgentRequest request = ui.form.createRequest(*avatar);
        const auto created = co_await guarded(agents.createAgent(request));
        if (!created)
            co_return;
        done = *created;
        if (done) {
            // The chat pickers offer the new agent at once.
            const auto reloaded = co_await guarded(agents.loadActiveAgents());
            if (!reloaded)
                co_return;
        }
    }
    update([](FormUI &next) { next.isSaving = false; });
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!done) {
        toasts.showError(ui.isEdit ? s.agent_form_toast_update_failed() : s.agent_form_toast_create_failed());
        co_return;
    }
    toasts.showSuccess(ui.isEdit ? s.agent_form_toast_updated() : s.agent_form_toast_created());
    Q_EMIT saved();
}

} // namespace kestrum
