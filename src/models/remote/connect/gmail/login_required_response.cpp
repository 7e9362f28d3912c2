/*
 * Pairs the keys of the sign-in renewal with their members for request and answer; a received body
 * enters through loginRequiredResponseFromJson, which decodes "data" as a nested record.
 */
#include "models/remote/connect/gmail/login_required_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(LoginRequiredRequest,
    field("token", &Self::token),
    field("providerType", &Self::providerType))

KESTRUM_JSON_FIELDS(LoginRequiredResponse,
    field("data", &Self::data),
    field("status", &Self::status),
    field("message", &Self::message))

LoginRequiredResponse loginRequiredResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<LoginRequiredResponse>(body);
}

} // namespace kestrum::models
