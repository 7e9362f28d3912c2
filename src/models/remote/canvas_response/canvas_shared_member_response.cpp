/*
 * Binds the list of people a canvas is shared with to its JSON keys. The body is decoded as the
 * outer record, whose "data" holds one entry per member.
 */
#include "models/remote/canvas_response/canvas_shared_member_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(CanvasSharedMember,
    field("id", &Self::id),
    field("name", &Self::name),
    field("email", &Self::email),
    field("avatar", &Self::avatar))

KESTRUM_JSON_FIELDS(CanvasSharedMemberResponse,
    field("data", &Self::data),
    field("status", &Self::status))

CanvasSharedMemberResponse canvasSharedMemberResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<CanvasSharedMemberResponse>(body);
}

} // namespace kestrum::models
