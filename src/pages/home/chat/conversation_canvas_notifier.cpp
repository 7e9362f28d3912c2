/*
 * Loads the canvas list of one conversation into the notifier's state. Each fetch goes through the
 * same lane, so a newer call, even one with an empty identifier, supersedes the one still running.
 */
#include "pages/home/chat/conversation_canvas_notifier.h"

namespace kestrum {

ConversationCanvasNotifier::ConversationCanvasNotifier(core::Container &container)
    : core::Notifier<ConversationCanvasState>(core::Scope::Workspace)
    , m_api(container)
{
}

QCoro::Task<void> ConversationCanvasNotifier::fetchCanvasList(QString conversationId)
{
    if (conversationId.isEmpty()) {
        // A request still running is for another conversation.
        const bool wasLoading = state().isLoading;
        // Taking the lane makes the running request's answer stale, so it can't refill the emptied
        // list. Its loading flag is therefore cleared here.
        m_lane.take();
        update([&](ConversationCanvasState &next) {
            next.canvasList.clear();
            if (wasLoading)
                next.isLoading = false;
        });
        co_return;
    }
    update([&](ConversationCanvasState &next) {
        next.isLoading = true;
        next.errorMessage.reset();
        next.conversationId = conversationId;
    });
    const auto answer = co_await guarded(m_lane, m_api.getCanvasListByConversationId(conversationId),
                                         [this](const QString &message) {
        update([&](ConversationCanvasState &next) {
            next.isLoading = false;
            next.errorMessage = message;
        });
    });
    // No answer means a failure, already recorded by the handler above, or a superseded request;
    // the list stays untouched.
    if (!answer)
        co_return;
    update([&](ConversationCanvasState &next) {
        next.canvasList = answer->data;
        next.isLoading = false;
    });
}

} // namespace kestrum
