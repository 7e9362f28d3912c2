/*
 * Translates between the status words of agent events and MessageStatus, without state.
 */
#include "services/chat_engine/message_status.h"

namespace kestrum::chat {

// Not the inverse of messageStatusWord: "done" comes back as "complete", and "incomplete" is not
// recognised here, so it reads as streaming.
MessageStatus mapAgentStatus(const std::optional<QString> &word)
{
    if (!word)
        return MessageStatus::streaming;
    if (*word == QLatin1String("thinking"))
        return MessageStatus::thinking;
    if (*word == QLatin1String("searching"))
        return MessageStatus::searching;
    if (*word == QLatin1String("complete") || *word == QLatin1String("done"))
        return MessageStatus::complete;
    if (*word == QLatin1String("error"))
        return MessageStatus::error;
    // An unrecognised word keeps the message in a non-final state, so isFinal stays false for it.
    return MessageStatus::streaming;
}

QString messageStatusWord(MessageStatus status)
{
    switch (status) {
    case MessageStatus::thinking:
        return QStringLiteral("thinking");
    case MessageStatus::streaming:
        return QStringLiteral("streaming");
    case MessageStatus::searching:
        return QStringLiteral("searching");
    case MessageStatus::complete:
        return QStringLiteral("complete");
    case MessageStatus::error:
        return QStringLiteral("error");
    case MessageStatus::incomplete:
        return QStringLiteral("incomplete");
    }
    // Only a value outside the enumerators gets here.
    return QString();
}

} // namespace kestrum::chat
