/*
 * Converts an agent between JSON and AgentResponse by hand, because "status" is a text in JSON but
 * a bool in the record. The other members are split over three tables: reading joins them all,
 * writing sets "status" after the first and then adds the other two. Both directions use the same
 * tables, so a new member needs an entry in just one of them.
 */
#include "models/remote/agent_response/agent_response.h"

#include "core/json_record.h"
#include "models/remote/paged_response_fields.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(GuardrailConfig,
    field("enabled", &Self::enabled),
    field("max_input_length", &Self::maxInputLength),
    field("prompt_injection_detection", &Self::promptInjectionDetection))

namespace {

using Self = AgentResponse;

const auto &leadingFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("id", &Self::id, required),
        field("name", &Self::name),
        field("model", &Self::model),
        field("description", &Self::description),
        field("avatar", &Self::avatar),
        field("instructionPrompt", &Self::instructionPrompt),
        field("temperature", &Self::temperature),
        field("maxTokens", &Self::maxTokens),
        field("agentTools", &Self::tools),
        field("useVectorStore", &Self::useVectorStore),
        field("useUserIntelligence", &Self::useUserIntelligence),
    };
    return table;
}

const auto &scopeField()
{
    using namespace json;
    static const auto table = std::tuple{field("scope", &Self::scope, orDefault(QStringLiteral("user")))};
    return table;
}

const auto &trailingFields()
{
    using namespace json;
    static const auto table = std::tuple{
        field("deletedAt", &Self::deletedAt, omitUnset),
        field("guardrailConfig", &Self::guardrail),
    };
    return table;
}

} // namespace

AgentResponse AgentResponse::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    AgentResponse out = json::decodeFields<AgentResponse>(
        object, at, std::tuple_cat(leadingFields(), scopeField(), trailingFields()));
    // Looked up apart from the tables so that no kind of value fails: a missing status, a number
    // or "Active" all give false.
    const std::optional<json::Value> status = json::find(object, "status");
    out.isActive = status && status->is_string() && status->text() == "active";
    return out;
}

json::Json AgentResponse::toJson() const
{
    json::Json out = json::encodeFields(*this, leadingFields());
    // Only two texts are ever written, so an agent read with any other status is written as
    // "inactive".
    out["status"] = isActive ? "active" : "inactive";
    out.update(json::encodeFields(*this, std::tuple_cat(scopeField(), trailingFields())));
    return out;
}

// Counterpart of the extern template declaration in the header, which stops including files from
// instantiating the class implicitly; without this line they could be left with undefined symbols.
template struct PagedResponse<AgentResponse>;

} // namespace kestrum::models
