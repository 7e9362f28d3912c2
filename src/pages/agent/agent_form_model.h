#pragma once

// The values of an agent form (create and edit), how they become the
// create and update bodies, and how a stored agent fills them again.
//
// Editing sends back every stored value the person did not change, also
// those the form cannot show (a model outside the model table, a tool or a
// kind of personal data it does not know, a personal-data mode "off", a
// token count or input limit between its choices). A change the person
// made is always sent: guardrails turned off go out as a guardrail object
// with "enabled" false, an emptied description as an empty text.

#include "models/remote/agent_request/agent_guardrail_config.h"
#include "models/remote/agent_request/create_agent_request.h"
#include "models/remote/agent_request/update_agent_request.h"
#include "models/remote/agent_response/agent_data_response.h"
#include "models/remote/agent_response/agent_response.h"
#include "pages/agent/agent_vocabulary.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::agent {

// One personal-data rule of the form.
struct AgentPiiRule {
    AgentPiiType type = AgentPiiType::email;
    models::AgentPiiAction action = models::AgentPiiAction::detectLogOnly;
    // The stored mode when the form cannot show it; dropped once the rule
    // is changed.
    std::optional<QString> keptMode;
    bool operator==(const AgentPiiRule &) const = default;
};

// What the form shows and the person edits.
struct AgentFormValues {
    QString name;
    QString description;
    QString instructions;
    // The avatar: a picked local image, a theme, or (editing) the stored one.
    std::optional<QString> pickedImage;
    std::optional<AgentAvatarTheme> avatarTheme;
    std::optional<QString> storedAvatar;
    std::optional<AiModelConfig> selectedModel;
    AgentResponseStyle responseStyle = AgentResponseStyle::balanced;
    AgentMaxResponseLength responseLength = AgentMaxResponseLength::standard;
    // Editing: the stored temperature, clamped to 0..2, until a style is
    // picked.
    double temperature = 0.7;
    bool documentRetrieval = false;

    bool guardrailsEnabled = false;
    bool promptInjectionDetection = false;
    bool blockedKeywordEnabled = false;
    QStringList blockedKeywords;
    bool deniedTopicEnabled = false;
    QList<models::AgentDeniedTopic> deniedTopics;
    bool behaviorRulesEnabled = false;
    QStringList customRules; // only from a stored agent
    QSet<int> enabledCustomRuleIndices; // positions in customRules that are sent
    bool piiEnabled = false;
    QList<AgentPiiRule> piiRules;
    bool maxInputLengthEnabled = false;
    AgentMaxInputLength maxInputLength = AgentMaxInputLength::short_;
    bool toolsEnabled = false; // the features card is open; not sent
    QList<AgentTool> selectedTools; // in the order switched on, each once
    bool userIntelligence = false;
};

class AgentFormModel : public AgentFormValues {
public:
    // The model the create body names when none is selected.
    static inline const QString kCreateFallbackModel = QStringLiteral("claude-sonnet-4-5-20250929");

    // An empty create form (input limit short).
    AgentFormModel() = default;
    // The edit form of a stored agent, with the snapshot its changes are
    // told against.
    static AgentFormModel fromAgent(const models::AgentDataResponse &agent);

    // The trimmed text of an input is added; blanks only add nothing.
    // True when something was added (the view then clears its input).
    bool addBlockedKeyword(const QString &input);
    // A topic typed as one text is both its name and its description.
    bool addDeniedTopic(const QString &input);
    void addPiiRule(AgentPiiType type);
    void updatePiiAction(int index, models::AgentPiiAction action);
    void updatePiiType(int index, AgentPiiType type);
    void setToolSelected(AgentTool tool, bool on);
    // Sets the style and the temperature it stands for.
    void chooseResponseStyle(AgentResponseStyle style);

    // Name and instructions both hold more than blanks.
    bool canSave() const;
    // Editing: something differs from the stored agent as opened.
    bool hasUnsavedChanges() const;

    // The guardrail object: none while guardrails are off (creating, or
    // editing an agent that had none).
    std::optional<models::AgentGuardrailConfig> guardrail(bool editing) const;
    // `avatar` is what the avatar upload gave for the picked image or theme.
    models::CreateAgentRequest createRequest(std::optional<QString> avatar) const;
    models::UpdateAgentRequest updateRequest(std::optional<QString> avatar) const;

private:
    // Editing: what the form was opened with, and what it cannot show.
    std::optional<AgentFormValues> m_initial;
    QString m_storedModelId;
    std::optional<qint64> m_storedMaxTokens;
    std::optional<qint64> m_storedMaxInputLength;
    std::optional<QString> m_storedDescription;
    bool m_hadGuardrail = false;
    QStringList m_keptTools;
    QList<models::AgentPiiHandlingRule> m_keptPiiRules;
};

// The summary of a stored agent that the chat screens take.
models::AgentResponse agentResponseFromDetail(const models::AgentDataResponse &agent);

} // namespace kestrum::agent
