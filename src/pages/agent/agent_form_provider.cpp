/*
 * Holds the state of the agent form and is the one place where it is edited. Input handlers check
 * their index or text and change the state through update() or editForm(); formView() then turns
 * the state into a map that the layouts read. Indices coming from the view refer to the choice
 * lists at the top, and the map is built from the same lists, so their order ties both directions
 * together. Picking an image, enhancing the instructions and saving run as coroutines, with flags
 * in the state marking the latter two as under way. open() replaces the whole state for a new or a
 * stored agent.
 */
#include "pages/agent/agent_form_provider.h"

#include "app/theme/app_colors.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/image_picker.h"
#include "os/platform_services.h"
#include "pages/agent/agent_avatar.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/home/chat/chat_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QUrl>

namespace kestrum {

namespace {

using FormUI = AgentFormUIModel;
using agent::AgentMaxInputLength;
using agent::AgentPiiType;
using agent::AgentResponseStyle;
using agent::AgentTool;
using agent::AiModelTier;
using models::AgentPiiAction;

} // namespace

// The position in this list is the typeIndex that addPiiRule() and changePiiType() take, and
// piiView() lists its options in the same order. Its size is also the cap that canAddPiiRule()
// uses.
const QList<AgentPiiType> &AgentFormProvider::piiTypeChoices()
{
    static const QList<AgentPiiType> choices{AgentPiiType::socialMediaAccount, AgentPiiType::creditCard,
                                             AgentPiiType::ssn, AgentPiiType::email, AgentPiiType::phone,
                                             AgentPiiType::ipAddress};
    return choices;
}

// changePiiAction() takes positions in this list. A stored mode that is not among them reaches the
// form as detect, with its text kept aside.
const QList<AgentPiiAction> &AgentFormProvider::piiActionChoices()
{
    static const QList<AgentPiiAction> choices{AgentPiiAction::detectLogOnly, AgentPiiAction::maskReplace,
                                               AgentPiiAction::blockReject};
    return choices;
}

// featuresView() pairs this list with its icons by position, and setTool() takes the same
// position.
const QList<AgentTool> &AgentFormProvider::toolChoices()
{
    static const QList<AgentTool> choices{AgentTool::webSearch, AgentTool::dataAnalysis, AgentTool::canvasCreation,
                                          AgentTool::followUpSuggestions};
    return choices;
}

// chooseTier() takes these positions shifted by one, since the view puts "All" in front.
const QList<AiModelTier> &AgentFormProvider::tierChoices()
{
    static const QList<AiModelTier> choices{AiModelTier::powerful, AiModelTier::balanced, AiModelTier::lite};
    return choices;
}

// modelView() holds icons, names, descriptions and hints in this same order, so a new style needs
// an entry in each of those lists too.
const QList<AgentResponseStyle> &AgentFormProvider::styleChoices()
{
    static const QList<AgentResponseStyle> choices{AgentResponseStyle::precise, AgentResponseStyle::balanced,
                                                   AgentResponseStyle::creative};
    return choices;
}

const QList<AgentMaxInputLength> &AgentFormProvider::inputLengthChoices()
{
    static const QList<AgentMaxInputLength> choices{AgentMaxInputLength::short_, AgentMaxInputLength::standard,
                                                    AgentMaxInputLength::long_};
    return choices;
}

QString AgentFormProvider::piiTypeLabel(AgentPiiType type)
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

QString AgentFormProvider::piiActionLabel(AgentPiiAction action)
{
    switch (action) {
    case AgentPiiAction::maskReplace:
        return QStringLiteral("Mask — Replace with ***");
    case AgentPiiAction::blockReject:
        return QStringLiteral("Block — Reject message");
    // An action without a label of its own reads as detect, the same fallback that a stored
    // unknown mode gets.
    default:
        return QStringLiteral("Detect — Log only");
    }
}

QString AgentFormProvider::tierLabel(AiModelTier tier)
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

QString AgentFormProvider::toolDescription(AgentTool tool)
{
    const S &s = S::current();
    switch (tool) {
    case AgentTool::webSearch:
        return s.agent_form_tool_web_search_desc();
    case AgentTool::dataAnalysis:
        return s.agent_form_tool_data_analysis_desc();
    case AgentTool::canvasCreation:
        return s.agent_form_tool_canvas_creation_desc();
    case AgentTool::followUpSuggestions:
        return s.agent_form_tool_follow_up_desc();
    }
    return {};
}

QString AgentFormProvider::toolLabel(AgentTool tool)
{
    switch (tool) {
    case AgentTool::webSearch:
        return QStringLiteral("Web Search");
    case AgentTool::dataAnalysis:
        return QStringLiteral("Data Analysis");
    case AgentTool::canvasCreation:
        return QStringLiteral("Document Creation");
    case AgentTool::followUpSuggestions:
        return QStringLiteral("Follow-up Suggestions");
    }
    return {};
}

QString AgentFormProvider::inputLengthTitle(AgentMaxInputLength length)
{
    switch (length) {
    case AgentMaxInputLength::short_:
        return QStringLiteral("Short");
    case AgentMaxInputLength::standard:
        return QStringLiteral("Standard");
    case AgentMaxInputLength::long_:
        return QStringLiteral("Long");
    }
    return {};
}

QString AgentFormProvider::inputLengthDescription(AgentMaxInputLength length)
{
    switch (length) {
    case AgentMaxInputLength::short_:
        return QStringLiteral("Simple Q&A");
    case AgentMaxInputLength::standard:
        return QStringLiteral("Chat & docs");
    case AgentMaxInputLength::long_:
        return QStringLiteral("Long docs & context");
    }
    return {};
}

// Derived from the limit that is really sent, so the text cannot drift from it: a limit of 4000
// reads "~4K chars".
QString AgentFormProvider::inputLengthHint(AgentMaxInputLength length)
{
    return QStringLiteral("~%1K chars").arg(agent::maxInputLengthOf(length) / 1000);
}

AgentFormProvider::AgentFormProvider(QObject *parent)
    : core::Notifier<AgentFormUIModel>(core::Scope::Workspace, AgentFormUIModel::getDefault(), parent)
{
    open(std::nullopt);
}

AgentFormProvider::AgentFormProvider(core::Container &container)
    : core::Notifier<AgentFormUIModel>(container, core::Scope::Workspace)
{
    open(std::nullopt);
}

// Starts from a new state object, so typed inputs, the tier filter, the chosen template and the
// progress flags of an earlier opening are gone.
void AgentFormProvider::open(std::optional<models::AgentDataResponse> agent)
{
    FormUI next;
    if (agent) {
        next.form = agent::AgentFormModel::fromAgent(*agent);
        next.isEdit = true;
        next.agentId = agent->id;
    } else {
        next.form.maxInputLength = AgentMaxInputLength::short_;
        // A new agent starts with the default model selected, so createRequest() has its id to
        // send and the view can mark its card.
        next.form.selectedModel = agent::defaultAiModel();
    }
    // The empty rule row is offered only when there is no rule to show. Rules of unknown kinds
    // have no row and do not count here.
    next.piiPlaceholder = next.form.piiRules.isEmpty();
    setState(std::move(next));
}

void AgentFormProvider::resetState()
{
    setState(FormUI{});
    open(std::nullopt);
}

bool AgentFormProvider::isComplete() const
{
    // A name or a description over its limit is only flagged: it is sent
    // as typed.
    return state().form.canSave();
}

// Blocks a second save while one is running. The view map carries the two conditions separately,
// as canSave and isSaving.
bool AgentFormProvider::canSave() const
{
    return isComplete() && !state().isSaving;
}

// avatarChanged is kept apart from the form's comparison: once an avatar was set or removed it
// stays true until the form is opened again.
bool AgentFormProvider::hasUnsavedChanges() const
{
    return state().avatarChanged || state().form.hasUnsavedChanges();
}

// Without a filter the whole table is returned, in table order. The selected model may be missing
// from the result, and it stays selected.
QList<agent::AiModelConfig> AgentFormProvider::shownModels() const
{
    const std::optional<AiModelTier> filter = state().tierFilter;
    QList<agent::AiModelConfig> shown;
    for (const agent::AiModelConfig &model : agent::aiModels()) {
        if (!filter || model.tier == *filter)
            shown.append(model);
    }
    return shown;
}

// Counts the options that are on, from 0 to 6, whether or not the section's own switch is on.
int AgentFormProvider::safetyCount() const
{
    const agent::AgentFormModel &form = state().form;
    return int(form.promptInjectionDetection) + int(form.blockedKeywordEnabled) + int(form.deniedTopicEnabled)
        + int(form.piiEnabled) + int(form.behaviorRulesEnabled) + int(form.maxInputLengthEnabled);
}

// The row itself is skipped, so a rule does not block its own type. Passing -1 skips no row and
// asks whether the type is used at all.
bool AgentFormProvider::piiTypeTaken(int row, AgentPiiType type) const
{
    const QList<agent::AgentPiiRule> &rules = state().form.piiRules;
    for (int other = 0; other < rules.size(); ++other) {
        if (other != row && rules.at(other).type == type)
            return true;
    }
    return false;
}

// Compares counts: with six types on offer, a sixth rule is the last that can be added.
bool AgentFormProvider::canAddPiiRule() const
{
    return state().form.piiRules.size() < piiTypeChoices().size();
}

// The common path for changes that touch only the form part of the state. The change is captured
// by reference, as are many arguments in this file, so it has to run before update() returns.
void AgentFormProvider::editForm(const std::function<void(agent::AgentFormModel &)> &change)
{
    update([&change](FormUI &next) { change(next.form); });
}

void AgentFormProvider::setName(const QString &text)
{
    // Text equal to the state is ignored, so a field that reports the text it was just given
    // causes no further state change.
    if (state().form.name == text)
        return;
    editForm([&text](agent::AgentFormModel &form) { form.name = text; });
}

void AgentFormProvider::setDescription(const QString &text)
{
    if (state().form.description == text)
        return;
    editForm([&text](agent::AgentFormModel &form) { form.description = text; });
}

void AgentFormProvider::setInstructions(const QString &text)
{
    if (state().form.instructions == text)
        return;
    editForm([&text](agent::AgentFormModel &form) { form.instructions = text; });
}

// The three avatar sources exclude each other: setting one clears the other two. Without that, a
// theme chosen after an image would stay hidden, since identityView() prefers the image.
void AgentFormProvider::chooseTheme(int index)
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

void AgentFormProvider::setPickedImage(const QString &localPath)
{
    update([&localPath](FormUI &next) {
        next.form.pickedImage = localPath;
        next.form.avatarTheme.reset();
        next.form.storedAvatar.reset();
        next.avatarChanged = true;
    });
}

void AgentFormProvider::removeAvatar()
{
    update([](FormUI &next) {
        // Worked out before the resets, which would otherwise leave nothing to test. Removing when
        // there is no avatar does not mark a change, and an earlier mark is kept.
        next.avatarChanged = next.avatarChanged || next.form.pickedImage || next.form.avatarTheme || next.form.storedAvatar;
        next.form.pickedImage.reset();
        next.form.avatarTheme.reset();
        next.form.storedAvatar.reset();
    });
}

void AgentFormProvider::pickAvatar()
{
    run(pickImage(), [] {});
}

QCoro::Task<void> AgentFormProvider::pickImage()
{
    // A form made without a container has no platform services, and not every platform needs to
    // offer a picker; in both cases the press does nothing.
    auto *picker = container() ? container()->platform().find<platform::ImagePicker>() : nullptr;
    if (!picker)
        co_return;
    const platform::ImagePickLimits limits;
    const auto picked = co_await guarded(picker->pickImage(limits), [](const QString &message) {
        qCDebug(lcState) << "Avatar pick failed:" << message;
    });
    // Two layers are tested in order: the outer one is empty if the call failed or the form is
    // gone, the inner one if no image was chosen. Only then may the URL be read, and only a local
    // file can serve as pickedImage.
    if (!picked || !*picked || !(*picked)->isLocalFile())
        co_return; // cancelled, failed, or the form is gone
    setPickedImage((*picked)->toLocalFile());
}

// Replaces the instructions, including text typed by hand, and remembers the template so that its
// entry is marked.
void AgentFormProvider::chooseTemplate(int index)
{
    if (index < 0 || index >= agent::agentQuickTemplates().size())
        return;
    const agent::AgentQuickTemplateText &quick = agent::agentQuickTemplates().at(index);
    update([&quick](FormUI &next) {
        next.selectedTemplate = quick.value;
        next.form.instructions = quick.instructions;
    });
    // Sent after the state holds the new text, so a listener reads the new instructions. Typing
    // goes through setInstructions(), which sends no such signal.
    Q_EMIT instructionsReplaced();
}

void AgentFormProvider::enhance()
{
    const QString text = state().form.instructions.trimmed();
    // Blank instructions, a request already running or a missing container end the call before any
    // state changes.
    if (text.isEmpty() || state().isEnhancing || !container())
        return;
    update([&text](FormUI &next) {
        // The trimmed text is both what is sent and what restore() brings back: "  Be brief  "
        // comes back as "Be brief".
        next.textBeforeEnhance = text;
        next.isEnhancing = true;
    });
    // On an error the flag is lowered and the saved text dropped, so the form can be enhanced
    // again and no restore is offered.
    run(enhanceText(text), [] {}, [this](const QString &) {
        update([](FormUI &next) {
            next.isEnhancing = false;
            next.textBeforeEnhance.reset();
        });
    });
}

QCoro::Task<void> AgentFormProvider::enhanceText(QString text)
{
    // The outer optional tells whether the call came through, the inner one whether there is an
    // answer, and data and the text inside may be missing too. The checks below peel these off in
    // that order.
    const auto answer = co_await guarded(container()->get<ChatProvider>().enhanceAgentInstruction(text));
    if (!answer)
        co_return;
    const std::optional<QString> enhanced =
        *answer && (*answer)->data ? (*answer)->data->enhancedInstruction : std::nullopt;
    // An empty enhanced text counts as none, so it cannot wipe the instructions.
    const bool applied = enhanced && !enhanced->isEmpty();
    update([&](FormUI &next) {
        next.isEnhancing = false;
        if (applied)
            next.form.instructions = *enhanced;
        else if (!*answer)
            next.textBeforeEnhance.reset(); // the request failed: nothing to restore
    });
    // Sent only when the text was really replaced; otherwise an editor would reload for nothing.
    if (applied)
        Q_EMIT instructionsReplaced();
}

void AgentFormProvider::restore()
{
    // Works once per enhancement, because the saved text is used up. The check also guards the
    // dereference below.
    if (!state().textBeforeEnhance)
        return;
    update([](FormUI &next) {
        // The text has to be copied before the reset that empties it. Edits made since the
        // enhancement are overwritten.
        next.form.instructions = *next.textBeforeEnhance;
        next.textBeforeEnhance.reset();
    });
    Q_EMIT instructionsReplaced();
}

// Index 0 is "All" and clears the filter; 1, 2 and 3 mean powerful, balanced and lite. An index
// outside that range also clears it.
void AgentFormProvider::chooseTier(int index)
{
    update([index](FormUI &next) {
        if (index >= 1 && index <= tierChoices().size())
            next.tierFilter = tierChoices().at(index - 1);
        else
            next.tierFilter.reset();
    });
}

// An id that is not in the model table leaves the current selection as it is.
void AgentFormProvider::chooseModel(const QString &modelId)
{
    const std::optional<agent::AiModelConfig> model = agent::aiModelById(modelId);
    if (!model)
        return;
    editForm([&model](agent::AgentFormModel &form) { form.selectedModel = model; });
}

void AgentFormProvider::chooseStyle(int index)
{
    if (index < 0 || index >= styleChoices().size())
        return;
    // Goes through the form's own method because the temperature has to change with the style; an
    // update sends the temperature, not the style.
    editForm([index](agent::AgentFormModel &form) { form.chooseResponseStyle(styleChoices().at(index)); });
}

// The section's switch decides what Save sends: an option turned on (or
// given a word, a topic, a rule or a length) turns the section on with it,
// so nothing a person sets is dropped at Save. Only the section's own
// switch turns it off.
void AgentFormProvider::setGuardrailsEnabled(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.guardrailsEnabled = on; });
}

void AgentFormProvider::setPromptInjection(bool on)
{
    editForm([on](agent::AgentFormModel &form) {
        form.promptInjectionDetection = on;
        // With "or", switching the option on opens the section, while switching it off leaves the
        // section alone: off, then option on, gives on, and option off again still gives on.
        form.guardrailsEnabled = form.guardrailsEnabled || on;
    });
}

void AgentFormProvider::setBlockedKeywordsOn(bool on)
{
    // Without words the switch cannot be moved.
    if (state().form.blockedKeywords.isEmpty())
        return;
    editForm([on](agent::AgentFormModel &form) {
        form.blockedKeywordEnabled = on;
        form.guardrailsEnabled = form.guardrailsEnabled || on;
    });
}

// The unfinished word lives in the state rather than in the view, so addKeyword() needs no
// argument and a new opening clears it.
void AgentFormProvider::setKeywordInput(const QString &text)
{
    if (state().keywordInput == text)
        return;
    update([&text](FormUI &next) { next.keywordInput = text; });
}

void AgentFormProvider::addKeyword()
{
    update([](FormUI &next) {
        // The input is cleared only if a word was added.
        if (next.form.addBlockedKeyword(next.keywordInput))
            next.keywordInput.clear();
        next.form.blockedKeywordEnabled = true;
        next.form.guardrailsEnabled = true;
    });
}

void AgentFormProvider::removeKeyword(int index)
{
    editForm([index](agent::AgentFormModel &form) {
        // The range is checked inside the change, against the very list that is about to be
        // modified.
        if (index < 0 || index >= form.blockedKeywords.size())
            return;
        form.blockedKeywords.removeAt(index);
        // Removing the last word also turns the option off, because setBlockedKeywordsOn() refuses
        // to move the switch of an empty list and it would be stuck on. The section's switch is
        // not touched.
        if (form.blockedKeywords.isEmpty())
            form.blockedKeywordEnabled = false;
    });
}

// Follows the keyword switch: it cannot be moved while there are no topics, so the option is not
// turned on with nothing to deny.
void AgentFormProvider::setDeniedTopicsOn(bool on)
{
    if (state().form.deniedTopics.isEmpty())
        return;
    editForm([on](agent::AgentFormModel &form) {
        form.deniedTopicEnabled = on;
        form.guardrailsEnabled = form.guardrailsEnabled || on;
    });
}

void AgentFormProvider::setTopicInput(const QString &text)
{
    if (state().topicInput == text)
        return;
    update([&text](FormUI &next) { next.topicInput = text; });
}

void AgentFormProvider::addTopic()
{
    update([](FormUI &next) {
        // The typed text becomes both name and description of the topic, and the list shown to the
        // view uses the name.
        if (next.form.addDeniedTopic(next.topicInput))
            next.topicInput.clear();
        next.form.deniedTopicEnabled = true;
        next.form.guardrailsEnabled = true;
    });
}

void AgentFormProvider::removeTopic(int index)
{
    editForm([index](agent::AgentFormModel &form) {
        if (index < 0 || index >= form.deniedTopics.size())
            return;
        form.deniedTopics.removeAt(index);
        // As with keywords, an empty list may not leave its switch on, since the switch could then
        // no longer be moved.
        if (form.deniedTopics.isEmpty())
            form.deniedTopicEnabled = false;
    });
}

// Unlike the keyword and topic switches, this one moves without any rule. Turning it off keeps the
// rows in the form, and they are left out of the request until it is on again.
void AgentFormProvider::setPiiOn(bool on)
{
    editForm([on](agent::AgentFormModel &form) {
        form.piiEnabled = on;
        form.guardrailsEnabled = form.guardrailsEnabled || on;
    });
}

// Used for changes that can add or remove rules, so that the empty placeholder row follows the
// list. Changes within a rule use editForm() instead.
void AgentFormProvider::setPiiRules(const std::function<void(agent::AgentFormModel &)> &change)
{
    update([&change](FormUI &next) {
        const bool wasEmpty = next.form.piiRules.isEmpty();
        change(next.form);
        const bool isEmpty = next.form.piiRules.isEmpty();
        // Only crossing between empty and filled moves the placeholder: 0 to 1 hides it, 1 to 0
        // shows it, 1 to 2 leaves it. A placeholder that was dismissed therefore stays away until
        // a rule has been added and the last one removed.
        if (wasEmpty != isEmpty)
            next.piiPlaceholder = isEmpty;
    });
}

// The new rule starts with detect as its action. It turns on both the personal-data option and the
// section, so the rule is sent.
void AgentFormProvider::addPiiRule(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= piiTypeChoices().size())
        return;
    setPiiRules([typeIndex](agent::AgentFormModel &form) {
        form.addPiiRule(piiTypeChoices().at(typeIndex));
        form.piiEnabled = true;
        form.guardrailsEnabled = true;
    });
}

void AgentFormProvider::addNextPiiRule()
{
    // Takes the first type in list order that no rule uses: with rules for social media accounts
    // and SSN, the next one is the credit card number. If all types are used, nothing is added.
    for (int i = 0; i < piiTypeChoices().size(); ++i) {
        if (!piiTypeTaken(-1, piiTypeChoices().at(i))) {
            addPiiRule(i);
            return;
        }
    }
}

void AgentFormProvider::changePiiType(int row, int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= piiTypeChoices().size())
        return;
    const AgentPiiType type = piiTypeChoices().at(typeIndex);
    if (piiTypeTaken(row, type))
        return; // a type another rule has is not offered
    // The row needs no check here, as updatePiiType() ignores one outside the list.
    editForm([row, type](agent::AgentFormModel &form) { form.updatePiiType(row, type); });
}

void AgentFormProvider::changePiiAction(int row, int actionIndex)
{
    if (actionIndex < 0 || actionIndex >= piiActionChoices().size())
        return;
    // Picking an action also drops a stored mode the form could not show, so from then on the
    // label and the value sent agree.
    editForm([row, actionIndex](agent::AgentFormModel &form) { form.updatePiiAction(row, piiActionChoices().at(actionIndex)); });
}

// Goes through setPiiRules() so that removing the last rule brings the placeholder back in the
// same state change.
void AgentFormProvider::removePiiRule(int row)
{
    setPiiRules([row](agent::AgentFormModel &form) {
        if (row < 0 || row >= form.piiRules.size())
            return;
        form.piiRules.removeAt(row);
        if (form.piiRules.isEmpty())
            form.piiEnabled = false;
    });
}

// Only hides the row; the rules and the switches stay as they are.
void AgentFormProvider::dismissPiiPlaceholder()
{
    update([](FormUI &next) { next.piiPlaceholder = false; });
}

// The chosen length is kept while the option is off, so turning it on again restores the same
// choice.
void AgentFormProvider::setMaxInputOn(bool on)
{
    editForm([on](agent::AgentFormModel &form) {
        form.maxInputLengthEnabled = on;
        form.guardrailsEnabled = form.guardrailsEnabled || on;
    });
}

// Choosing a length is enough to have a limit sent: it turns on the option and the section as
// well.
void AgentFormProvider::chooseMaxInput(int index)
{
    if (index < 0 || index >= inputLengthChoices().size())
        return;
    editForm([index](agent::AgentFormModel &form) {
        form.maxInputLength = inputLengthChoices().at(index);
        form.maxInputLengthEnabled = true;
        form.guardrailsEnabled = true;
    });
}

// Opening the card selects all four tools and closing it clears them, so single choices made
// before are lost. Stored tools the form does not know are outside this list and are not affected.
void AgentFormProvider::setToolsEnabled(bool on)
{
    editForm([on](agent::AgentFormModel &form) {
        form.toolsEnabled = on;
        for (AgentTool tool : toolChoices())
            form.setToolSelected(tool, on);
    });
}

// Changes one tool and leaves toolsEnabled alone, so the card stays open even when the last tool
// is switched off.
void AgentFormProvider::setTool(int index, bool on)
{
    if (index < 0 || index >= toolChoices().size())
        return;
    editForm([index, on](agent::AgentFormModel &form) { form.setToolSelected(toolChoices().at(index), on); });
}

void AgentFormProvider::setMemory(bool on)
{
    editForm([on](agent::AgentFormModel &form) { form.userIntelligence = on; });
}

void AgentFormProvider::back()
{
    // Only an edited agent with changes leads to a question; a new agent's form is left at once,
    // whatever was typed.
    if (!state().isEdit || !hasUnsavedChanges() || !container()) {
        Q_EMIT left();
        return;
    }
    const S &s = S::current();
    container()->get<DialogHost>().showDeleteConfirmation(
        s.dialog_discard_changes_title(), s.dialog_discard_changes_message(), s.dialog_discard_changes_confirm(),
        whileAlive([this] { Q_EMIT left(); }), [] {}, std::nullopt, nullptr,
        // The phone's keeps the person editing; the desktop's cancels.
        container()->isDesktop() ? std::nullopt : std::optional(s.dialog_discard_changes_continue()));
}

void AgentFormProvider::save()
{
    if (!canSave() || !container())
        return;
    // Raised before the coroutine starts, so a second press already finds canSave() false.
    update([](FormUI &next) { next.isSaving = true; });
    // The error callback lowers the flag again; without it the form could not be saved after a
    // failure.
    run(saveAgent(), [] {}, [this](const QString &) { update([](FormUI &next) { next.isSaving = false; }); });
}

QCoro::Task<void> AgentFormProvider::saveAgent()
{
    // A copy, not a reference: the form can change during the waits below, and the request, the
    // edit or create branch and the final message must all describe the form as it was when Save
    // was pressed.
    const FormUI ui = state();
    const S &s = S::current();
    // The avatar is resolved first because both request bodies carry its result. If this step does
    // not come through, no agent is created or updated.
    const auto avatar = co_await guarded(
        agent::AgentAvatarUploadHelper::resolveAvatarUrl(container(), ui.form.pickedImage, ui.form.avatarTheme));
    if (!avatar)
        co_return;
    AgentProvider &agents = container()->get<AgentProvider>();
    bool done = false;
    if (ui.isEdit) {
        const models::UpdateAgentRequest request = ui.form.updateRequest(*avatar);
        const auto updated = co_await guarded(agents.updateAgent(ui.agentId, request));
        // An empty result means that the call did not come through, and it ends here. A false
        // inside it is an ordinary refusal, which goes on to the error message below.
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
    // The flag is lowered before the message and before saved(), so a listener to that signal
    // finds the form idle.
    update([](FormUI &next) { next.isSaving = false; });
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (!done) {
        // After a refusal the form stays open with its values and saved() is not sent, so the
        // person can try again.
        toasts.showError(ui.isEdit ? s.agent_form_toast_update_failed() : s.agent_form_toast_create_failed());
        co_return;
    }
    toasts.showSuccess(ui.isEdit ? s.agent_form_toast_updated() : s.agent_form_toast_created());
    Q_EMIT saved();
}

// What the form shows, as both layouts read it

namespace {

// Tier badges: background and text.
constexpr QRgb kFormPowerfulBadge = AppColors::kBlue100;
constexpr QRgb kFormPowerfulText = AppColors::kBlue600;
// These colours are written as alpha, red, green, blue; the leading FF makes them opaque.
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
    // A provider without a logo of its own gets the general bot picture.
    return QStringLiteral("assets/app/svg/bot.svg");
}

// size() counts UTF-16 units, so many emoji count as two. The "over" flags in identityView() use
// the same count, so counter and flag agree.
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

// Builds the whole map anew from the current state. The helpers write into one shared map, so a
// key used in two of them would be overwritten by the later one.
QVariantMap AgentFormProvider::formView() const
{
    const FormUI &ui = state();
    const S &s = S::current();
    QVariantMap v;
    v[QStringLiteral("title")] = ui.isEdit ? s.agent_form_header_edit() : s.agent_form_header_new();
    // Tells only whether the required texts are there; a running save is shown through isSaving,
    // so the view can tell the two apart.
    v[QStringLiteral("canSave")] = isComplete();
    v[QStringLiteral("isSaving")] = ui.isSaving;

    identityView(v);
    roleView(v);
    modelView(v);
    safetyView(v);
    featuresView(v);
    return v;
}

// The name, description and avatar.
void AgentFormProvider::identityView(QVariantMap &v) const
{
    const agent::AgentFormModel &form = state().form;
    v[QStringLiteral("name")] = form.name;
    v[QStringLiteral("nameCounter")] = formCounter(form.name, kNameMaxLength);
    // Text of exactly the maximum length is still within the limit; one unit more sets the flag.
    v[QStringLiteral("nameOver")] = form.name.size() > kNameMaxLength;
    v[QStringLiteral("description")] = form.description;
    v[QStringLiteral("descriptionCounter")] = formCounter(form.description, kDescriptionMaxLength);
    v[QStringLiteral("descriptionOver")] = form.description.size() > kDescriptionMaxLength;
    // At most one of these three flags is true: a picked image comes before a theme, and a theme
    // before the stored address.
    v[QStringLiteral("avatarShowsFile")] = form.pickedImage.has_value();
    v[QStringLiteral("avatarShowsTheme")] = !form.pickedImage && form.avatarTheme.has_value();
    v[QStringLiteral("avatarShowsUrl")] = !form.pickedImage && !form.avatarTheme && form.storedAvatar.has_value();
    // A picked path is turned into a file URL, while the stored avatar is already a URL text. With
    // neither, the source is an empty URL.
    v[QStringLiteral("avatarSource")] = form.pickedImage ? QUrl::fromLocalFile(*form.pickedImage)
                                                         : QUrl(form.storedAvatar.value_or(QString()));
    if (form.avatarTheme) {
        const agent::AgentAvatarThemeLook &look = agent::themeLook(*form.avatarTheme);
        v[QStringLiteral("avatarEmoji")] = look.emoji;
        v[QStringLiteral("avatarColor")] = look.background;
    } else {
        // Without a theme both keys still get a value, so bindings do not read an undefined one.
        v[QStringLiteral("avatarEmoji")] = QString();
        v[QStringLiteral("avatarColor")] = QColor(AppColors::kGray100);
    }
}

// The instructions with their templates and enhancement.
void AgentFormProvider::roleView(QVariantMap &v) const
{
    const FormUI &ui = state();
    const agent::AgentFormModel &form = state().form;
    v[QStringLiteral("instructions")] = form.instructions;
    QVariantList templates;
    for (const agent::AgentQuickTemplateText &quick : agent::agentQuickTemplates())
        templates.append(formEntry({{QStringLiteral("label"), quick.label},
                                {QStringLiteral("selected"), ui.selectedTemplate == quick.value}}));
    v[QStringLiteral("templates")] = templates;
    v[QStringLiteral("showsInstructionButtons")] = !form.instructions.isEmpty();
    v[QStringLiteral("isEnhancing")] = ui.isEnhancing;
    // A saved text is what makes a restore possible, so its presence alone decides whether the
    // button is shown.
    v[QStringLiteral("showsRestore")] = ui.textBeforeEnhance.has_value();
}

// The tiers, models and response styles.
void AgentFormProvider::modelView(QVariantMap &v) const
{
    const FormUI &ui = state();
    const agent::AgentFormModel &form = state().form;
    const S &s = S::current();
    // "All" has to stay the first entry, because chooseTier() treats index 0 as no filter.
    QVariantList tiers{formEntry({{QStringLiteral("label"), QStringLiteral("All")},
                              {QStringLiteral("selected"), !ui.tierFilter.has_value()}})};
    for (AiModelTier tier : tierChoices())
        tiers.append(formEntry({{QStringLiteral("label"), tierLabel(tier)},
                            {QStringLiteral("selected"), ui.tierFilter == tier}}));
    v[QStringLiteral("tiers")] = tiers;
    QVariantList modelRows;
    for (const agent::AiModelConfig &model : shownModels()) {
        // Two flags are enough for three tiers: whatever is neither powerful nor balanced gets the
        // lite colours.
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
    // The four lists below run parallel to styleChoices(): position 0 is precise, 1 balanced, 2
    // creative. The loop reads them by the position in that list, so a shorter one would be read
    // past its end.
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
}

// The guardrails: injection, keywords, topics, personal data (piiView), input length.
void AgentFormProvider::safetyView(QVariantMap &v) const
{
    const FormUI &ui = state();
    const agent::AgentFormModel &form = state().form;
    v[QStringLiteral("guardrailsEnabled")] = form.guardrailsEnabled;
    v[QStringLiteral("safetyCount")] = safetyCount();
    v[QStringLiteral("promptInjection")] = form.promptInjectionDetection;
    v[QStringLiteral("keywordsOn")] = form.blockedKeywordEnabled;
    // Tells the view to lock the switch in just the case where setBlockedKeywordsOn() ignores it.
    v[QStringLiteral("keywordsSwitchDisabled")] = form.blockedKeywords.isEmpty();
    v[QStringLiteral("keywords")] = QVariant(form.blockedKeywords);
    v[QStringLiteral("keywordCount")] = form.blockedKeywords.size();
    v[QStringLiteral("keywordInput")] = ui.keywordInput;
    // Only the names go to the view, in list order, so a position shown there is the index that
    // removeTopic() expects.
    QStringList topicNames;
    for (const models::AgentDeniedTopic &topic : form.deniedTopics)
        topicNames.append(topic.name);
    v[QStringLiteral("topicsOn")] = form.deniedTopicEnabled;
    v[QStringLiteral("topicsSwitchDisabled")] = form.deniedTopics.isEmpty();
    v[QStringLiteral("topics")] = QVariant(topicNames);
    v[QStringLiteral("topicCount")] = topicNames.size();
    v[QStringLiteral("topicInput")] = ui.topicInput;
    piiView(v);
    v[QStringLiteral("maxInputOn")] = form.maxInputLengthEnabled;
    // The hint tells the limit that is sent for each choice.
    QVariantList lengths;
    for (AgentMaxInputLength length : inputLengthChoices())
        lengths.append(formEntry({{QStringLiteral("title"), inputLengthTitle(length)},
                              {QStringLiteral("description"), inputLengthDescription(length)},
                              {QStringLiteral("hint"), inputLengthHint(length)},
                              {QStringLiteral("selected"), form.maxInputLength == length}}));
    v[QStringLiteral("inputLengths")] = lengths;
}

// The personal-data rules, each with the types and actions it offers.
void AgentFormProvider::piiView(QVariantMap &v) const
{
    const FormUI &ui = state();
    const agent::AgentFormModel &form = state().form;
    v[QStringLiteral("piiOn")] = form.piiEnabled;
    v[QStringLiteral("piiCount")] = form.piiRules.size();
    QVariantList piiRows;
    for (int row = 0; row < form.piiRules.size(); ++row) {
        const agent::AgentPiiRule &rule = form.piiRules.at(row);
        QVariantList typeOptions;
        // Built in the order of piiTypeChoices(), so the position of a pressed option can go
        // straight to changePiiType(). Types used by another row are marked disabled, matching
        // what that method refuses.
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
    // Nothing needs disabling here: the placeholder is shown only while there are no rules, so no
    // type can be taken.
    for (AgentPiiType type : piiTypeChoices())
        placeholderOptions.append(formEntry({{QStringLiteral("label"), piiTypeLabel(type)},
                                         {QStringLiteral("selected"), false},
                                         {QStringLiteral("disabled"), false}}));
    v[QStringLiteral("piiPlaceholderOptions")] = placeholderOptions;
    v[QStringLiteral("showsPiiPlaceholder")] = ui.piiPlaceholder;
    v[QStringLiteral("canAddPii")] = canAddPiiRule();
}

// The tools and the memory.
void AgentFormProvider::featuresView(QVariantMap &v) const
{
    const agent::AgentFormModel &form = state().form;
    // Matched to toolChoices() by position; a tool added there needs its icon at the same place
    // here.
    const QStringList toolIcons{QStringLiteral("assets/app/svg/web_icon.svg"),
                                QStringLiteral("assets/app/svg/chart_no_axes_column_icon.svg"),
                                QStringLiteral("assets/app/svg/new_canvas_file_icon.svg"),
                                QStringLiteral("assets/app/svg/circle_question.svg")};
    QVariantList tools;
    for (int i = 0; i < toolChoices().size(); ++i)
        tools.append(formEntry({{QStringLiteral("label"), toolLabel(toolChoices().at(i))},
                            {QStringLiteral("description"), toolDescription(toolChoices().at(i))},
                            {QStringLiteral("icon"), toolIcons.at(i)},
                            {QStringLiteral("on"), form.selectedTools.contains(toolChoices().at(i))}}));
    v[QStringLiteral("toolsEnabled")] = form.toolsEnabled;
    // Counts the selected tools the form knows; stored ids it does not know are not included.
    v[QStringLiteral("toolCount")] = form.selectedTools.size();
    v[QStringLiteral("tools")] = tools;
    v[QStringLiteral("memoryOn")] = form.userIntelligence;
}

// The entries follow agentAvatarThemes(), so the position of a pressed theme is the index
// chooseTheme() takes.
QVariantList AgentFormProvider::avatarThemes()
{
    QVariantList out;
    for (const agent::AgentAvatarThemeLook &look : agent::agentAvatarThemes())
        out.append(formEntry({{QStringLiteral("emoji"), look.emoji}, {QStringLiteral("color"), look.background}}));
    return out;
}

} // namespace kestrum
