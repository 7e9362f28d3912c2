#pragma once

// A classic conversation as the conversation lists show it, the paged list,
// and the answers to renaming and deleting one.

#include "core/json_record_fwd.h"
#include "models/remote/chat_response/message_metadata_response.h"
#include "models/remote/paged_response.h"

#include <QString>

#include <optional>

namespace kestrum::models {

// Date-times are kept as the service sends them. "metadata" must be an
// object (the older bare-list form of stored messages is not accepted here).
struct ConversationDataResponse {
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> userId;
    std::optional<QString> orgId;
    std::optional<bool> isActive;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> deletedAt;
    std::optional<QString> description;
    std::optional<MessageMetadataResponse> metadata;
    std::optional<QString> agent;
    std::optional<QString> agentId;
    KESTRUM_JSON_RECORD(ConversationDataResponse)
};

using ListConversationResponse = PagedResponse<ConversationDataResponse>;
extern template struct PagedResponse<ConversationDataResponse>;

struct UpdateConversationResponse {
    std::optional<ConversationDataResponse> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(UpdateConversationResponse)
};

struct DeleteConversationData {
    std::optional<bool> success;
    KESTRUM_JSON_RECORD(DeleteConversationData)
};

struct DeleteConversationResponse {
    std::optional<DeleteConversationData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(DeleteConversationResponse)
};

ListConversationResponse listConversationResponseFromJson(const json::BodyText &body);
UpdateConversationResponse updateConversationResponseFromJson(const json::BodyText &body);
DeleteConversationResponse deleteConversationResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
