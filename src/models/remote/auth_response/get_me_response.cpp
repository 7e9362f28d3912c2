#include "models/remote/auth_response/get_me_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(GetMeResponse,
    field("data", &Self::data),
    field("status", &Self::status))

GetMeResponse getMeResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<GetMeResponse>(body);
}

} // namespace kestrum::models
