/*
 * Pairs the keys of the Gmail connection request and its answer with their members; a received
 * body enters through syncGmailResponseFromJson, which decodes the whole answer at once.
 */
#include "models/remote/connect/gmail/sync_gmail_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SyncGmailRequest,
    field("subject", &Self::subject),
    field("hd", &Self::hd),
    field("token", &Self::token))

KESTRUM_JSON_FIELDS(SyncGmailResponse,
    field("data", &Self::data),
    field("status", &Self::status))

SyncGmailResponse syncGmailResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<SyncGmailResponse>(body);
}

} // namespace kestrum::models
