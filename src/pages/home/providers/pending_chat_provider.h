#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "models/local/pending_message_model.h"

#include <QObject>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// A prepared message waiting for the chat tab, or none.
struct PendingChatState {
    Q_GADGET
    QML_VALUE_TYPE(pendingChatState)
    Q_PROPERTY(bool hasMessage READ hasMessage)
public:
    std::optional<PendingMessageModel> message;

    static PendingChatState getDefault() { return {}; }
    bool hasMessage() const { return message.has_value(); }
};

// Hands a prepared message (an agent's start-chat action) to the handheld
// chat tab: producers set it, the home screen takes it and sets it back to
// none. Every set tells listeners, also twice the same message. Workspace
// state: the message names an agent and documents of one workspace, so a
// switch or a sign-out drops a message nobody took.
class PendingChatProvider : public core::Notifier<PendingChatState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(PendingChatProvider)
    Q_PROPERTY(kestrum::PendingChatState state READ state NOTIFY stateChanged)
public:
    explicit PendingChatProvider(core::Container &)
        : core::Notifier<PendingChatState>(core::Scope::Workspace)
    {
    }

    void set(std::optional<PendingMessageModel> message) { setState(PendingChatState{std::move(message)}); }
    // The message, and the provider back to none.
    std::optional<PendingMessageModel> take()
    {
        std::optional<PendingMessageModel> message = state().message;
        set(std::nullopt);
        return message;
    }
};

} // namespace kestrum
