/*
 * Builds the JSON body for creating an agent one key at a time, so an unset optional leaves no key
 * at all while plain members are written even at their defaults.
 */
#include "models/remote/agent_request/create_agent_request.h"

#include "core/json_record.h"

#include "core/json_kinds.h"

namespace kestrum::models {

json::Json CreateAgentRequest::toJson() const
{
    using json::Json;
    Json out = Json::object();
    out["name"] = name.toStdString();
    // Tests presence, not content: a description set to an empty text is still written, as "".
    if (description)
        out["description"] = description->toStdString();
    if (avatar)
        out["avatar"] = avatar->toStdString();
    out["model"] = model.toStdString();
    out["temperature"] = temperature;
    out["maxTokens"] = maxTokens;
    out["instructionPrompt"] = instructionPrompt.toStdString();
    out["agentTools"] = json::Kind<QList<QString>>::write(agentTools);
    out["skills"] = Json::array();
    out["useUserIntelligence"] = useUserIntelligence;
    out["useVectorStore"] = useVectorStore;
    if (guardrailConfig)
        out["guardrailConfig"] = guardrailConfig->toJson();
    return out;
}

} // namespace kestrum::models
