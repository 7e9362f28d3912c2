#include "models/remote/auth_response/send_email_magic_link_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SendEmailMagicLinkResponse,
    field("data", &Self::data),
    field("status", &Self::status))

SendEmailMagicLinkResponse sendEmailMagicLinkResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SendEmailMagicLinkResponse>(body);
}

} // namespace kestrum::models
