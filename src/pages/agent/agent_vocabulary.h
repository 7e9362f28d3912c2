#pragma once

// The words of the agent builder: the choices an agent form offers, their
// values on the wire, and the AI models an agent can run on.

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::agent {

// The response style sets the temperature.
enum class AgentResponseStyle { precise, balanced, creative };
// The response length sets "maxTokens".
enum class AgentMaxResponseLength { short_, standard, long_ };
// The input limit of the guardrails ("max_input_length").
enum class AgentMaxInputLength { short_, standard, long_ };
enum class AgentTool { webSearch, dataAnalysis, canvasCreation, followUpSuggestions };
enum class AgentPiiType { socialMediaAccount, creditCard, ssn, email, phone, ipAddress };
enum class AiModelProvider { openai, anthropic, google };
enum class AiModelTier { powerful, balanced, lite };
enum class AgentAvatarTheme {
    robot, brain, sparkles, rocket, lightning, crystal, target, chart,
    books, laptop, shield, star, gem, fire, compass, microscope
};

double temperatureOf(AgentResponseStyle style); // 0.2, 0.7, 1.4
qint64 maxTokensOf(AgentMaxResponseLength length); // 2048, 4096, 16384
qint64 maxInputLengthOf(AgentMaxInputLength length); // 2000, 10000, 16000

// Where a stored value falls: up to 0.35 precise, up to 1.0 balanced, above
// creative.
AgentResponseStyle styleForTemperature(double temperature);
// Missing or up to 2048 short, up to 4096 standard, above long.
AgentMaxResponseLength lengthForMaxTokens(std::optional<qint64> maxTokens);
// Missing or up to 2000 short, up to 10000 standard, above long.
AgentMaxInputLength inputLengthFor(std::optional<qint64> maxInputLength);

// "web_search", "data_analysis", "canvas_creation", "suggest_questions".
QString wireText(AgentTool tool);
std::optional<AgentTool> toolById(const QString &id);
// "social_media", "credit_card", "ssn", "email", "phone", "ip_address".
QString wireText(AgentPiiType type);
std::optional<AgentPiiType> piiTypeById(const QString &id);
// The theme's value name ("robot").
QString wireText(AgentAvatarTheme theme);

// One model an agent can run on; the texts are fixed English.
struct AiModelConfig {
    QString id; // sent to the service
    QString name;
    AiModelProvider provider = AiModelProvider::openai;
    AiModelTier tier = AiModelTier::balanced;
    QString tierLabel;
    QString description;
    bool operator==(const AiModelConfig &) const = default;
};

// The nine models, most capable first.
const QList<AiModelConfig> &aiModels();
// "gpt-5.4": the first model whose id holds it, else the first.
AiModelConfig defaultAiModel();
std::optional<AiModelConfig> aiModelById(const QString &id);

} // namespace kestrum::agent
