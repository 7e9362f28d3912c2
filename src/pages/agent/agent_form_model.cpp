/*
 * Turns a stored agent into editable form values and turns those values back into request bodies.
 * fromAgent() fills the form, sets aside what it cannot show in the m_stored and m_kept members,
 * and takes a snapshot as its last step. The small edit methods then change the public values in
 * place. updateRequest() compares some of those values with the snapshot to choose between the
 * stored original and the form's choice, while createRequest() uses neither the snapshot nor the
 * kept data. Both get their guardrail object from guardrail(), whose flag tells the two cases
 * apart.
 */
#include "pages/agent/agent_form_model.h"

#include "core/json_kinds.h"

#include <algorithm>

namespace kestrum::agent {

using json::Json;
using models::AgentPiiAction;

namespace {

// A missing key and a value that is not a string both give an empty text, so callers need no
// separate check for malformed input.
QString textOrEmpty(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    return value != nullptr && value->is_string() ? json::toQString(value->get_ref<const std::string &>()) : QString();
}

// Only whole JSON numbers count: 4000 is read, while 4000.0, "4000" and a missing key give
// nothing. The caller can so tell an absent limit from a stored one.
std::optional<qint64> integerUnder(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    if (value == nullptr || !value->is_number_integer())
        return std::nullopt;
    return value->get<qint64>();
}

// Takes its list by value, so sorting leaves the form's own order alone. With it, switching a tool
// off and on again, which moves it to the end, does not count as a change.
QList<AgentTool> sortedTools(QList<AgentTool> tools)
{
    std::sort(tools.begin(), tools.end());
    return tools;
}

// The values change detection compares.
bool sameForChanges(const AgentFormValues &a, const AgentFormValues &b)
{
    // Models are compared by id alone; no model counts as an empty id.
    const auto modelId = [](const AgentFormValues &v) { return v.selectedModel ? v.selectedModel->id : QString(); };
    // responseStyle and toolsEnabled are left out: a picked style shows up through the temperature
    // it sets, and toolsEnabled is not sent. The avatar fields are compared by hasUnsavedChanges()
    // itself. Keywords, topics and rules are compared in order, unlike tools. A new form value
    // that is sent has to be added here, or editing it alone would go unnoticed.
    return a.name == b.name && a.description == b.description && a.instructions == b.instructions
        && modelId(a) == modelId(b) && a.temperature == b.temperature && a.responseLength == b.responseLength
        && a.maxInputLength == b.maxInputLength && a.documentRetrieval == b.documentRetrieval
        && a.userIntelligence == b.userIntelligence && a.guardrailsEnabled == b.guardrailsEnabled
        && a.promptInjectionDetection == b.promptInjectionDetection
        && a.blockedKeywordEnabled == b.blockedKeywordEnabled && a.deniedTopicEnabled == b.deniedTopicEnabled
        && a.piiEnabled == b.piiEnabled && a.behaviorRulesEnabled == b.behaviorRulesEnabled
        && a.maxInputLengthEnabled == b.maxInputLengthEnabled
        && sortedTools(a.selectedTools) == sortedTools(b.selectedTools)
        && a.enabledCustomRuleIndices == b.enabledCustomRuleIndices && a.blockedKeywords == b.blockedKeywords
        && a.customRules == b.customRules && a.deniedTopics == b.deniedTopics && a.piiRules == b.piiRules;
}

} // namespace

// Works on a default form, so a part the agent lacks keeps its default. The steps that derive
// switches come after the lists they look at, and the snapshot comes after everything else.
AgentFormModel AgentFormModel::fromAgent(const models::AgentDataResponse &agent)
{
    AgentFormModel form;
    form.name = agent.name;
    form.description = agent.description.value_or(QString());
    form.instructions = agent.instructionPrompt.value_or(QString());
    // An empty avatar text counts as no avatar, so storedAvatar, when set here, holds some text.
    if (agent.avatar && !agent.avatar->isEmpty())
        form.storedAvatar = agent.avatar;
    // These three keep the agent's raw values. updateRequest() needs them because the form shows
    // substitutes: a table model, a length choice and an empty text for a missing description.
    form.m_storedModelId = agent.model;
    form.m_storedMaxTokens = agent.maxTokens;
    form.m_storedDescription = agent.description;
    // The style is told from the temperature as stored, while the form's own number is held to the
    // range: 2.6 becomes 2.0, and 0.65 stays 0.65 until a style is picked.
    form.responseStyle = styleForTemperature(agent.temperature);
    form.temperature = std::clamp(agent.temperature, 0.0, 2.0);
    form.responseLength = lengthForMaxTokens(agent.maxTokens);
    form.documentRetrieval = agent.useVectorStore;
    form.userIntelligence = agent.useUserIntelligence;
    form.maxInputLength = AgentMaxInputLength::standard;
    for (const QString &id : agent.agentTools) {
        // A known tool is listed once even if the agent names it twice. An unknown id goes to
        // m_keptTools and is sent back by updateRequest().
        if (const std::optional<AgentTool> tool = toolById(id)) {
            if (!form.selectedTools.contains(*tool))
                form.selectedTools.append(*tool);
        } else {
            form.m_keptTools.append(id);
        }
    }

    // Without a guardrail object the switches stay off and m_hadGuardrail stays false, which lets
    // guardrail() send nothing for this agent while the section is off.
    if (agent.guardrailConfig && agent.guardrailConfig->is_object()) {
        const Json &stored = *agent.guardrailConfig;
        // The stored JSON is read in two ways: through the typed reader for the plain fields, and
        // directly for the input limit and the personal-data rules, where the original number or
        // text has to survive.
        const models::AgentGuardrailConfig read = models::AgentGuardrailConfig::readBack(stored);
        form.m_hadGuardrail = true;
        form.guardrailsEnabled = read.enabled;
        form.promptInjectionDetection = read.promptInjectionDetection;
        // A list switched off is saved empty: only one that holds something
        // turns its switch on again (the switch takes no empty list either).
        form.blockedKeywordEnabled = !read.blockedKeywords.isEmpty();
        form.deniedTopicEnabled = !read.deniedTopics.isEmpty();
        form.blockedKeywords += read.blockedKeywords;
        // Two forms of the limit are held: the exact number for sending back, and the choice that
        // stands for it on screen.
        form.m_storedMaxInputLength = integerUnder(stored, "max_input_length");
        form.maxInputLength = inputLengthFor(form.m_storedMaxInputLength);
        form.deniedTopics += read.deniedTopics;
        for (const models::AgentCustomRule &rule : read.customRules)
            form.customRules.append(rule.rule);
        // Each stored rule starts out as sent: three rules give the positions 0, 1 and 2.
        for (int i = 0; i < form.customRules.size(); ++i)
            form.enabledCustomRuleIndices.insert(i);
        if (const Json *pii = json::find(stored, "pii_handling"); pii != nullptr && pii->is_array()) {
            for (const Json &rule : *pii) {
                if (!rule.is_object())
                    continue;
                const QString typeText = textOrEmpty(rule, "type");
                const QString modeText = textOrEmpty(rule, "mode");
                const std::optional<AgentPiiType> type = piiTypeById(typeText);
                // No match leaves the action empty, which is how a mode the form cannot show is
                // recognised below.
                const std::optional<AgentPiiAction> action =
                    json::matchWireText<AgentPiiAction>(modeText.toStdString());
                if (!type) {
                    // A kind of data the form does not know: kept as stored.
                    models::AgentPiiHandlingRule kept;
                    kept.type = typeText;
                    kept.keptMode = modeText;
                    form.m_keptPiiRules.append(kept);
                    continue;
                }
                // A known type with an unknown mode is shown as detect, but the stored text
                // travels along in keptMode and is written out again unless the rule is edited.
                AgentPiiRule shown{*type, action.value_or(AgentPiiAction::detectLogOnly), std::nullopt};
                if (!action)
                    shown.keptMode = modeText;
                form.piiRules.append(shown);
            }
        }
        // Rules of unknown kinds turn the switch on too, although no row shows them: guardrail()
        // sends the kept rules only while it is on.
        form.piiEnabled = !form.piiRules.isEmpty() || !form.m_keptPiiRules.isEmpty();
        form.behaviorRulesEnabled = !form.customRules.isEmpty();
        // A missing limit and a stored 0 both mean that the switch is off.
        form.maxInputLengthEnabled = form.m_storedMaxInputLength.value_or(0) != 0;
    }
    form.toolsEnabled = !form.selectedTools.isEmpty() || !form.m_keptTools.isEmpty();
    // A model outside the table is shown as the default one. The real id remains in
    // m_storedModelId.
    form.selectedModel = aiModelById(agent.model).value_or(defaultAiModel());
    // Copies only the value part of the form, without the private members. It has to follow the
    // last assignment: a field set later would differ from the snapshot and show as an unsaved
    // change at once.
    form.m_initial = static_cast<const AgentFormValues &>(form);
    return form;
}

bool AgentFormModel::addBlockedKeyword(const QString &input)
{
    const QString keyword = input.trimmed();
    if (keyword.isEmpty())
        return false;
    blockedKeywords.append(keyword);
    return true;
}

// The list is not searched first, so the same topic typed twice is there twice.
bool AgentFormModel::addDeniedTopic(const QString &input)
{
    const QString topic = input.trimmed();
    if (topic.isEmpty())
        return false;
    deniedTopics.append({topic, topic});
    return true;
}

void AgentFormModel::addPiiRule(AgentPiiType type)
{
    piiRules.append({type, AgentPiiAction::detectLogOnly, std::nullopt});
}

// An index outside the list is ignored. Dropping keptMode makes the picked action the one that
// counts, also when it is the action already shown.
void AgentFormModel::updatePiiAction(int index, AgentPiiAction action)
{
    if (index < 0 || index >= piiRules.size())
        return;
    piiRules[index].action = action;
    piiRules[index].keptMode.reset();
}

void AgentFormModel::updatePiiType(int index, AgentPiiType type)
{
    if (index < 0 || index >= piiRules.size())
        return;
    piiRules[index].type = type;
    piiRules[index].keptMode.reset();
}

// Safe to repeat: switching on a selected tool adds no second entry, and switching off an absent
// one does nothing.
void AgentFormModel::setToolSelected(AgentTool tool, bool on)
{
    if (on && !selectedTools.contains(tool))
        selectedTools.append(tool);
    else if (!on)
        selectedTools.removeAll(tool);
}

void AgentFormModel::chooseResponseStyle(AgentResponseStyle style)
{
    responseStyle = style;
    temperature = temperatureOf(style);
}

bool AgentFormModel::canSave() const
{
    return !name.trimmed().isEmpty() && !instructions.trimmed().isEmpty();
}

bool AgentFormModel::hasUnsavedChanges() const
{
    // A create form has no snapshot and so reports no changes, whatever was typed.
    if (!m_initial)
        return false;
    // The snapshot holds only storedAvatar, so picking an image or a theme, or removing the stored
    // avatar, differs from it.
    if (pickedImage != m_initial->pickedImage || avatarTheme != m_initial->avatarTheme
        || storedAvatar != m_initial->storedAvatar)
        return true;
    return !sameForChanges(*this, *m_initial);
}

// Builds the object from the switches and lists. With the section off it returns nothing, except
// when an agent that had guardrails is edited: then the object goes out with enabled false and the
// other values still filled in.
std::optional<models::AgentGuardrailConfig> AgentFormModel::guardrail(bool editing) const
{
    // Editing an agent that had guardrails: turning them off is sent.
    if (!guardrailsEnabled && !(editing && m_hadGuardrail))
        return std::nullopt;
    models::AgentGuardrailConfig out;
    out.enabled = guardrailsEnabled;
    if (maxInputLengthEnabled) {
        // The stored number is reused only if the switch was on at opening and the choice is the
        // same as then. With 5000 stored and the choice untouched, 5000 is sent; another choice
        // sends that choice's own limit.
        const bool unchanged = editing && m_initial && m_initial->maxInputLengthEnabled
            && maxInputLength == m_initial->maxInputLength && m_storedMaxInputLength;
        out.maxInputLength = unchanged ? *m_storedMaxInputLength : maxInputLengthOf(maxInputLength);
    }
    out.promptInjectionDetection = promptInjectionDetection;
    // The list switches decide only when editing; a create body carries the lists whatever the
    // switches say.
    if (!editing || blockedKeywordEnabled)
        out.blockedKeywords = blockedKeywords;
    if (!editing || deniedTopicEnabled)
        out.deniedTopics = deniedTopics;
    for (int i = 0; i < customRules.size(); ++i) {
        if (enabledCustomRuleIndices.contains(i))
            out.customRules.append({customRules.at(i)});
    }
    if (piiEnabled) {
        for (const AgentPiiRule &rule : piiRules) {
            models::AgentPiiHandlingRule written;
            written.mode = rule.action;
            written.type = wireText(rule.type);
            written.keptMode = rule.keptMode;
            out.piiHandling.append(written);
        }
        // Rules of unknown kinds follow the shown ones. They exist only for a stored agent.
        if (editing)
            out.piiHandling += m_keptPiiRules;
    }
    return out;
}

models::CreateAgentRequest AgentFormModel::createRequest(std::optional<QString> avatar) const
{
    models::CreateAgentRequest request;
    request.name = name.trimmed();
    if (const QString text = description.trimmed(); !text.isEmpty())
        request.description = text;
    request.avatar = std::move(avatar);
    // Creating takes the temperature and token count straight from the chosen style and length,
    // since there is no stored number to preserve.
    request.model = selectedModel ? selectedModel->id : kCreateFallbackModel;
    request.temperature = temperatureOf(responseStyle);
    request.maxTokens = maxTokensOf(responseLength);
    request.instructionPrompt = instructions.trimmed();
    for (AgentTool tool : selectedTools)
        request.agentTools.append(wireText(tool));
    request.useUserIntelligence = userIntelligence;
    request.useVectorStore = false;
    request.guardrailConfig = guardrail(false);
    return request;
}

models::UpdateAgentRequest AgentFormModel::updateRequest(std::optional<QString> avatar) const
{
    models::UpdateAgentRequest request;
    // The avatar is cleared only when none of the three sources is left; otherwise the upload's
    // result is passed on.
    if (!pickedImage && !avatarTheme && !storedAvatar)
        request.clearAvatar = true;
    else
        request.avatar = std::move(avatar);
    request.name = name.trimmed();
    // A blank description is sent as an empty text only if the agent had a real one. If it had
    // none, or only blanks, the field stays unset.
    if (const QString text = description.trimmed(); !text.isEmpty())
        request.description = text;
    else if (m_storedDescription && !m_storedDescription->trimmed().isEmpty())
        request.description = QString(); // emptied by the person
    // Compares with the model shown at opening, not with the stored id. If an unknown model was
    // shown as the default and nothing else was picked, the two ids match and the stored id is
    // sent.
    const QString initialModel = m_initial && m_initial->selectedModel ? m_initial->selectedModel->id : QString();
    if (selectedModel && selectedModel->id != initialModel)
        request.model = selectedModel->id;
    else
        request.model = m_storedModelId;
    request.temperature = temperature;
    if (m_initial && responseLength == m_initial->responseLength)
        request.maxTokens = m_storedMaxTokens; // as stored; none stays none
    else
        request.maxTokens = maxTokensOf(responseLength);
    request.instructionPrompt = instructions.trimmed();
    QStringList tools;
    for (AgentTool tool : selectedTools)
        tools.append(wireText(tool));
    // The tools the form knows come first, in the order selected, then the unknown ids as stored.
    request.agentTools = tools + m_keptTools;
    // The form has no skills: sending any would replace the stored ones.
    request.useUserIntelligence = userIntelligence;
    request.useVectorStore = documentRetrieval;
    request.guardrailConfig = guardrail(true);
    return request;
}

// Missing optional values are flattened here: no instructions become an empty text and no token
// count becomes 0, so the summary cannot tell "none" from 0.
models::AgentResponse agentResponseFromDetail(const models::AgentDataResponse &agent)
{
    models::AgentResponse out;
    out.id = agent.id;
    out.name = agent.name;
    out.model = agent.model;
    out.description = agent.description;
    out.avatar = agent.avatar;
    out.instructionPrompt = agent.instructionPrompt.value_or(QString());
    out.temperature = agent.temperature;
    out.maxTokens = agent.maxTokens.value_or(0);
    out.tools = agent.agentTools;
    out.useVectorStore = agent.useVectorStore;
    out.useUserIntelligence = agent.useUserIntelligence;
    out.isActive = agent.status == QLatin1String("active");
    if (agent.guardrailConfig && agent.guardrailConfig->is_object()) {
        try {
            out.guardrail = models::GuardrailConfig::fromJson(json::Value(*agent.guardrailConfig));
        } catch (const std::exception &) {
            // A guardrail summary of another shape is left out.
        }
    }
    out.scope = QStringLiteral("user");
    out.deletedAt.reset();
    return out;
}

} // namespace kestrum::agent
