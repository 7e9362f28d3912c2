#pragma once

// One stored message of a classic conversation, and the paged message list.

#include "core/json_record_fwd.h"
#include "models/remote/chat_response/chat_role.h"
#include "models/remote/chat_response/message_metadata_response.h"
#include "models/remote/paged_response.h"
#include "models/remote/pre_signed_upload/presigned_urls_response.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// Date-times are kept as the service sends them. The role is required and
// must be "user" or "assistant".
//
// "metadata" takes the current object form and the older form in which the
// service stored a bare list of web sources (objects or address texts):
// no value, an empty list, an empty object or a value of another kind give no
// metadata; a list gives its sources that have an address; an element that is
// neither an object nor a text fails the decode.
struct MessageDataResponse {
    std::optional<QString> id;
    std::optional<QString> conversationId;
    ChatRole role = ChatRole::user;
    std::optional<QString> content;
    std::optional<MessageMetadataResponse> metadata;
    std::optional<QString> timestamp;
    std::optional<QString> model;
    std::optional<QString> status;
    std::optional<qint64> tokensUsed;
    std::optional<qint64> responseTime;
    std::optional<QString> errorMessage;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> deletedAt;
    std::optional<PresignedUrlsResponse> presignedUrls;
    std::optional<QString> canvasConversationId;
    KESTRUM_JSON_RECORD(MessageDataResponse)
};

using ListMessageResponse = PagedResponse<MessageDataResponse>;
extern template struct PagedResponse<MessageDataResponse>;

ListMessageResponse listMessageResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
