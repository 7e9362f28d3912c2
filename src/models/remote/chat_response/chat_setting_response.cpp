/*
 * Binds the chat settings and their selectable models to JSON keys, and looks up the image of a
 * model. The body is decoded as the outer record, with the agents and models nested under "data".
 */
#include "models/remote/chat_response/chat_setting_response.h"

#include "core/json_record.h"

#include "models/domain/chat_model_helper.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(ChatModel,
    field("name", &Self::name),
    field("title", &Self::title),
    field("provider", &Self::provider),
    field("provider_display", &Self::providerDisplay))

AppAssetBuilder ChatModel::image() const
{
    // Worked out from the name at each call. It has no entry in the field table, so it is not part
    // of the JSON form.
    return ChatModelHelper::getModelImage(name);
}

KESTRUM_JSON_FIELDS(ChatSettingDataResponse,
    field("agents", &Self::agents),
    field("models", &Self::models))

KESTRUM_JSON_FIELDS(ChatSettingResponse,
    field("data", &Self::data),
    field("status", &Self::status))

ChatSettingResponse chatSettingResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ChatSettingResponse>(body);
}

} // namespace kestrum::models
