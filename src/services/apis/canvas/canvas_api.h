#pragma once

#include "models/remote/canvas_response/canvas_latest_response.h"
#include "models/remote/canvas_response/conversation_canvas_list_response.h"
#include "services/apis/api.h"

namespace kestrum::api {

// Canvases. Every method sends "Authorization" and "X-Org-Id" of the
// current workspace.
class CanvasApi : public Api {
public:
    using Api::Api;

    static constexpr qint64 kConversationCanvasTake = 20;

    // The first 20 canvases made in a conversation.
    QCoro::Task<models::ConversationCanvasListResponse> getCanvasListByConversationId(QString conversationId);
    // The workspace's latest canvas, for the home screen.
    QCoro::Task<models::CanvasLatestResponse> getLatestCanvas();
};

} // namespace kestrum::api
