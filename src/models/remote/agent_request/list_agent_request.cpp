/*
 * Encodes the list query through a static field table; a default request gives page 1 and take 16,
 * with neither keyword nor status.
 */
#include "models/remote/agent_request/list_agent_request.h"

#include "core/json_record.h"

namespace kestrum::models {

json::Json ListAgentRequest::toJson() const
{
    using namespace json;
    using Self = ListAgentRequest;
    static const auto table = std::tuple{
        field("page", &Self::page),
        field("take", &Self::take),
        field("keyword", &Self::keyword, omitEmpty),
        field("status", &Self::status, omitUnset),
    };
    return encodeFields(*this, table);
}

} // namespace kestrum::models
