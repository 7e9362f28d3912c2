/*
 * Maps the agent form's choices to the numbers and texts that are stored or sent, and back again.
 * Tools, data types and avatar themes each rest on one table, so a table edit changes every
 * conversion that uses it. Style and length choices go out as fixed numbers and come back by
 * range, so a stored number that matches no preset still lands on a choice. The AI models are a
 * fixed list whose order also decides the default.
 */
#include "pages/agent/agent_vocabulary.h"

#include <array>
#include <utility>

namespace kestrum::agent {

namespace {

// A linear search that serves all the tables. A value missing from its table gives an empty
// string, so a new enumerator needs a table row as well.
template <class E, std::size_t N>
QString textOf(const std::array<std::pair<E, const char *>, N> &table, E value)
{
    for (const auto &[entry, text] : table) {
        if (entry == value)
            return QString::fromLatin1(text);
    }
    return {};
}

// The reverse lookup compares exactly, case included: "web_search" is found, "Web_Search" gives
// nullopt.
template <class E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char *>, N> &table, const QString &text)
{
    for (const auto &[entry, wire] : table) {
        if (text == QLatin1String(wire))
            return entry;
    }
    return std::nullopt;
}

// The texts are not always the enumerator's name in another spelling: followUpSuggestions is
// "suggest_questions". They can't be derived and must be kept by hand.
constexpr std::array kTools{
    std::pair{AgentTool::webSearch, "web_search"},
    std::pair{AgentTool::dataAnalysis, "data_analysis"},
    std::pair{AgentTool::canvasCreation, "canvas_creation"},
    std::pair{AgentTool::followUpSuggestions, "suggest_questions"},
};

constexpr std::array kPiiTypes{
    std::pair{AgentPiiType::socialMediaAccount, "social_media"},
    std::pair{AgentPiiType::creditCard, "credit_card"},
    std::pair{AgentPiiType::ssn, "ssn"},
    std::pair{AgentPiiType::email, "email"},
    std::pair{AgentPiiType::phone, "phone"},
    std::pair{AgentPiiType::ipAddress, "ip_address"},
};

// Used in one direction here, from theme to text.
constexpr std::array kThemes{
    std::pair{AgentAvatarTheme::robot, "robot"},         std::pair{AgentAvatarTheme::brain, "brain"},
    std::pair{AgentAvatarTheme::sparkles, "sparkles"},   std::pair{AgentAvatarTheme::rocket, "rocket"},
    std::pair{AgentAvatarTheme::lightning, "lightning"}, std::pair{AgentAvatarTheme::crystal, "crystal"},
    std::pair{AgentAvatarTheme::target, "target"},       std::pair{AgentAvatarTheme::chart, "chart"},
    std::pair{AgentAvatarTheme::books, "books"},         std::pair{AgentAvatarTheme::laptop, "laptop"},
    std::pair{AgentAvatarTheme::shield, "shield"},       std::pair{AgentAvatarTheme::star, "star"},
    std::pair{AgentAvatarTheme::gem, "gem"},             std::pair{AgentAvatarTheme::fire, "fire"},
    std::pair{AgentAvatarTheme::compass, "compass"},     std::pair{AgentAvatarTheme::microscope, "microscope"},
};

} // namespace

double temperatureOf(AgentResponseStyle style)
{
    switch (style) {
    case AgentResponseStyle::precise:
        return 0.2;
    case AgentResponseStyle::balanced:
        return 0.7;
    case AgentResponseStyle::creative:
        return 1.4;
    }
    // Reached only by a value outside the enumerators, for example one made by a cast; it then
    // counts as balanced. The two functions below fall back to standard in the same way.
    return 0.7;
}

qint64 maxTokensOf(AgentMaxResponseLength length)
{
    switch (length) {
    case AgentMaxResponseLength::short_:
        return 2048;
    case AgentMaxResponseLength::standard:
        return 4096;
    case AgentMaxResponseLength::long_:
        return 16384;
    }
    return 4096;
}

qint64 maxInputLengthOf(AgentMaxInputLength length)
{
    switch (length) {
    case AgentMaxInputLength::short_:
        return 2000;
    case AgentMaxInputLength::standard:
        return 10000;
    case AgentMaxInputLength::long_:
        return 16000;
    }
    return 10000;
}

// The limits lie between the presets, so 0.2, 0.7 and 1.4 each return to their own style. A stored
// 0.5 becomes balanced and would be written back as 0.7. NaN fails both comparisons and ends as
// creative.
AgentResponseStyle styleForTemperature(double temperature)
{
    if (temperature <= 0.35)
        return AgentResponseStyle::precise;
    if (temperature <= 1.0)
        return AgentResponseStyle::balanced;
    return AgentResponseStyle::creative;
}

// Each limit is itself a preset and belongs to the shorter choice, so 2048, 4096 and 16384 come
// back unchanged. Other numbers are not kept: 5000 becomes long_, which maxTokensOf turns into
// 16384.
AgentMaxResponseLength lengthForMaxTokens(std::optional<qint64> maxTokens)
{
    // The empty case is tested first, which makes the dereference valid. Zero and negative numbers
    // count as short too.
    if (!maxTokens || *maxTokens <= 2048)
        return AgentMaxResponseLength::short_;
    if (*maxTokens <= 4096)
        return AgentMaxResponseLength::standard;
    return AgentMaxResponseLength::long_;
}

// Works as above with the input limits: 10000 is standard, while 10001 is long_ and would go back
// out as 16000.
AgentMaxInputLength inputLengthFor(std::optional<qint64> maxInputLength)
{
    if (!maxInputLength || *maxInputLength <= 2000)
        return AgentMaxInputLength::short_;
    if (*maxInputLength <= 10000)
        return AgentMaxInputLength::standard;
    return AgentMaxInputLength::long_;
}

QString wireText(AgentTool tool)
{
    return textOf(kTools, tool);
}

// An unknown id gives nullopt, so the caller decides what to do with a tool this table doesn't
// list.
std::optional<AgentTool> toolById(const QString &id)
{
    return valueOf(kTools, id);
}

QString wireText(AgentPiiType type)
{
    return textOf(kPiiTypes, type);
}

std::optional<AgentPiiType> piiTypeById(const QString &id)
{
    return valueOf(kPiiTypes, id);
}

QString wireText(AgentAvatarTheme theme)
{
    return textOf(kThemes, theme);
}

const QList<AiModelConfig> &aiModels()
{
    using P = AiModelProvider;
    using T = AiModelTier;
    // Built on the first call and kept, so references into the list stay valid. Order matters to
    // defaultAiModel, which takes the first match.
    static const QList<AiModelConfig> models{
        {QStringLiteral("gpt-5.5"), QStringLiteral("GPT 5.5"), P::openai, T::powerful, QStringLiteral("Powerful"),
         QStringLiteral("Best-in-class reasoning, complex analysis & research")},
        {QStringLiteral("claude-opus-4-8"), QStringLiteral("Claude Opus 4.8"), P::anthropic, T::powerful,
         QStringLiteral("Powerful"), QStringLiteral("Deep analysis, nuanced writing & reasoning")},
        {QStringLiteral("gemini-3.1-pro"), QStringLiteral("Gemini 3.1 PRO"), P::google, T::powerful,
         QStringLiteral("Powerful"), QStringLiteral("Up to 2M token context, multimodal processing")},
        {QStringLiteral("gpt-5.4"), QStringLiteral("GPT 5.4"), P::openai, T::balanced, QStringLiteral("Balanced"),
         QStringLiteral("High reasoning performance with processing efficiency")},
        {QStringLiteral("claude-sonnet-5"), QStringLiteral("Claude Sonnet 5"), P::anthropic, T::balanced,
         QStringLiteral("Balanced"), QStringLiteral("Strong in code generation & data analysis, fast processing")},
        {QStringLiteral("gemini-3.5-flash"), QStringLiteral("Gemini 3.5 Flash"), P::google, T::lite,
         QStringLiteral("Lite"), QStringLiteral("Fast responses, optimized for high-volume repetitive tasks")},
        {QStringLiteral("gpt-5.4-nano"), QStringLiteral("GPT 5.4 Nano"), P::openai, T::lite, QStringLiteral("Lite"),
         QStringLiteral("Lightest & fastest OpenAI model, real-time chatbots")},
        {QStringLiteral("claude-haiku-4-5-20251001"), QStringLiteral("Claude Haiku"), P::anthropic, T::lite,
         QStringLiteral("Lite"), QStringLiteral("Fastest Claude, simple Q&A and high-frequency responses")},
        {QStringLiteral("gemini-3.1-flash-lite"), QStringLiteral("Gemini 3.1 Flash Lite"), P::google, T::lite,
         QStringLiteral("Lite"), QStringLiteral("Cost efficiency first, classification & summarization")},
    };
    return models;
}

AiModelConfig defaultAiModel()
{
    for (const AiModelConfig &model : aiModels()) {
        // A substring test that also fits the id of a lite model further down; the balanced one
        // wins because it comes first in the list. Moving the lite entry above it would change the
        // default.
        if (model.id.contains(QLatin1String("gpt-5.4")))
            return model;
    }
    // constFirst needs a non-empty list, which the fixed entries above provide.
    return aiModels().constFirst();
}

// Needs the full id, unlike the substring test for the default, and returns a copy of the entry.
std::optional<AiModelConfig> aiModelById(const QString &id)
{
    for (const AiModelConfig &model : aiModels()) {
        if (model.id == id)
            return model;
    }
    return std::nullopt;
}

} // namespace kestrum::agent
