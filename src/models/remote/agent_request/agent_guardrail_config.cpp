/*
 * Writes an agent's guardrail settings as JSON and reads them back. Writing goes from the config
 * down through the toJson() of each topic, rule and PII entry. Reading goes through small helpers
 * that test a value's kind before taking it, so a malformed entry is skipped or replaced by a
 * default and the rest is still read.
 */
#include "models/remote/agent_request/agent_guardrail_config.h"

#include "core/json_record.h"

namespace kestrum::models {

using json::Json;

namespace {

Json text(const QString &value)
{
    return value.toStdString();
}

template <class T>
Json listOf(const QList<T> &items)
{
    // Starting from an array makes an empty list come out as [] and not as null.
    Json out = Json::array();
    for (const T &item : items)
        out.push_back(item.toJson());
    return out;
}

// The text under `key`, or the empty text for anything else.
QString textOrEmpty(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    return value != nullptr && value->is_string() ? json::toQString(value->get_ref<const std::string &>())
                                                  : QString();
}

// True only for a JSON true: a missing key, the number 1 and the text "true" all give false.
bool flag(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

// Null for a missing key or a value that is not an array, so callers can test and loop in one
// condition.
const Json *listUnder(const Json &object, std::string_view key)
{
    const Json *value = json::find(object, key);
    return value != nullptr && value->is_array() ? value : nullptr;
}

} // namespace

Json AgentDeniedTopic::toJson() const
{
    return {{"name", text(name)}, {"description", text(description)}};
}

Json AgentCustomRule::toJson() const
{
    return {{"rule", text(rule)}};
}

Json AgentPiiHandlingRule::toJson() const
{
    // A kept mode wins over the enum value. The wire text is wrapped in Json so that both branches
    // have the same type.
    return {{"mode", keptMode ? text(*keptMode) : Json(std::string(json::wireText(mode)))}, {"type", text(type)}};
}

Json AgentGuardrailConfig::toJson() const
{
    Json out = Json::object();
    out["enabled"] = enabled;
    out["max_input_length"] = maxInputLength;
    out["prompt_injection_detection"] = promptInjectionDetection;
    out["blocked_keywords"] = json::Kind<QList<QString>>::write(blockedKeywords);
    out["denied_topics"] = listOf(deniedTopics);
    out["custom_rules"] = listOf(customRules);
    out["pii_handling"] = listOf(piiHandling);
    return out;
}

AgentGuardrailConfig AgentGuardrailConfig::readBack(const Json &object)
{
    AgentGuardrailConfig out;
    // Anything but an object gives the defaults, where enabled is true; an object without
    // "enabled" gives false instead, because flag() overwrites the default.
    if (!object.is_object())
        return out;
    out.enabled = flag(object, "enabled");
    out.promptInjectionDetection = flag(object, "prompt_injection_detection");
    // Only whole numbers are taken: 2000 is read, while 2000.5 or "2000" leaves the limit at 0.
    if (const Json *length = json::find(object, "max_input_length"); length && length->is_number_integer())
        out.maxInputLength = length->get<qint64>();
    if (const Json *keywords = listUnder(object, "blocked_keywords")) {
        for (const Json &keyword : *keywords) {
            if (keyword.is_string())
                out.blockedKeywords << json::toQString(keyword.get_ref<const std::string &>());
        }
    }
    if (const Json *topics = listUnder(object, "denied_topics")) {
        for (const Json &topic : *topics) {
            // A topic is kept even when both texts are missing, unlike a custom rule, which needs
            // a text.
            if (topic.is_object())
                out.deniedTopics.append({textOrEmpty(topic, "name"), textOrEmpty(topic, "description")});
        }
    }
    if (const Json *rules = listUnder(object, "custom_rules")) {
        for (const Json &rule : *rules) {
            if (!rule.is_object())
                continue;
            const QString text = textOrEmpty(rule, "rule");
            if (!text.isEmpty())
                out.customRules.append({text});
        }
    }
    if (const Json *pii = listUnder(object, "pii_handling")) {
        for (const Json &rule : *pii) {
            if (!rule.is_object())
                continue;
            const QString type = textOrEmpty(rule, "type");
            // The comparison is exact, so "email" passes and "Email" is dropped.
            if (!piiTypes().contains(type))
                continue;
            // For example, mode "redact" with type "ssn" becomes maskReplace for "ssn".
            out.piiHandling.append({json::fromWireText<AgentPiiAction>(textOrEmpty(rule, "mode").toStdString()), type});
        }
    }
    return out;
}

// readBack() filters by this list, so a new kind of personal data must be added here or its rules
// are lost on reading.
const QStringList &piiTypes()
{
    static const QStringList types{QStringLiteral("social_media"), QStringLiteral("credit_card"),
                                   QStringLiteral("ssn"),          QStringLiteral("email"),
                                   QStringLiteral("phone"),        QStringLiteral("ip_address")};
    return types;
}

} // namespace kestrum::models
