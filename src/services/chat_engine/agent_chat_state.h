#pragma once

#include <QString>

#include <optional>

namespace kestrum::chat {

// The conversation-level state of an open agent chat.
struct AgentChatState {
    // The service's conversation id once known.
    std::optional<QString> agentConversationId;
    // The request is being sent; the stream is not open yet.
    bool isLoading = false;
    // An answer stream is being read.
    bool isStreaming = false;

    AgentChatState copyWith(std::optional<QString> conversationId = std::nullopt,
                            std::optional<bool> loading = std::nullopt, std::optional<bool> streaming = std::nullopt,
                            bool clearConversationId = false) const
    {
        AgentChatState next = *this;
        if (clearConversationId)
            next.agentConversationId.reset();
        else if (conversationId)
            next.agentConversationId = std::move(conversationId);
        if (loading)
            next.isLoading = *loading;
        if (streaming)
            next.isStreaming = *streaming;
        return next;
    }

    bool operator==(const AgentChatState &) const = default;
};

} // namespace kestrum::chat
