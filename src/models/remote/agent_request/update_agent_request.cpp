/*
 * Writes a partial agent update: members are tested one by one, so a request with nothing set
 * encodes to an empty object.
 */
#include "models/remote/agent_request/update_agent_request.h"

#include "core/json_record.h"

#include "core/json_kinds.h"

namespace kestrum::models {

json::Json UpdateAgentRequest::toJson() const
{
    using json::Json;
    Json out = Json::object();
    // Writes into `out` by reference. A set but empty text is written as "", which is distinct
    // from leaving the key out.
    const auto text = [&](const char *key, const std::optional<QString> &value) {
        if (value)
            out[key] = value->toStdString();
    };
    text("name", name);
    text("description", description);
    // Three outcomes: null when clearing, a text when only `avatar` is set, no key when neither
    // is.
    if (clearAvatar)
        out["avatar"] = nullptr;
    else
        text("avatar", avatar);
    text("model", model);
    // The test is for a held value, so a temperature set to 0.0 is still written.
    if (temperature)
        out["temperature"] = *temperature;
    if (maxTokens)
        out["maxTokens"] = *maxTokens;
    text("instructionPrompt", instructionPrompt);
    if (agentTools)
        out["agentTools"] = json::Kind<QList<QString>>::write(*agentTools);
    if (skills)
        out["skills"] = *skills;
    if (useUserIntelligence)
        out["useUserIntelligence"] = *useUserIntelligence;
    if (useVectorStore)
        out["useVectorStore"] = *useVectorStore;
    if (guardrailConfig)
        out["guardrailConfig"] = guardrailConfig->toJson();
    if (status)
        out["status"] = std::string(json::wireText(*status));
    return out;
}

} // namespace kestrum::models
