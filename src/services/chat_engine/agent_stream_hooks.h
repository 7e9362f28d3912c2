#pragma once

#include <QString>

#include <functional>

namespace kestrum::chat {

// How the event handler tells its screen about changes. A hook left empty
// is not called.
struct AgentStreamHooks {
    // Anything of the message other than its text changed.
    std::function<void(const QString &messageId)> onUpdate;
    // Text was appended to a message that is not final; the whole text so far.
    std::function<void(const QString &messageId, const QString &fullText)> onText;
    // An "error" event arrived for the message (before it is changed).
    std::function<void(const QString &messageId)> onError;
    // The service named the conversation.
    std::function<void(const QString &title)> onTitle;
    // The end line arrived.
    std::function<void(const QString &messageId)> onDone;
    // An "error" event ended the answer.
    std::function<void()> onStreamEnd;
    // A "status" event said the answer is complete. Without this hook the
    // status is set at once; with it, the owner decides when (its text may
    // still be on its way to the screen).
    std::function<void(const QString &messageId)> onComplete;
};

} // namespace kestrum::chat
