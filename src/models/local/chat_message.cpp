/*
 * Builds chat messages over a shared constant field set and derives changed copies from them.
 * Copying a handle shares the fields; copyWith() copies them into a new set, so the result
 * compares unequal to its source even when nothing changed.
 */
#include "models/local/chat_message.h"

namespace kestrum {

namespace {
template <class T>
void replace(T &field, const std::optional<T> &change)
{
    if (change)
        field = *change;
}
// Chosen for fields that are optional themselves. An empty change means "keep", so a copy can
// replace such a value but not clear it.
template <class T>
void replace(std::optional<T> &field, const std::optional<T> &change)
{
    if (change)
        field = *change;
}
} // namespace

ChatMessage::ChatMessage(Fields fields)
    : m_fields(std::make_shared<const Fields>(std::move(fields)))
{
}

ChatMessage ChatMessage::copyWith(const Changes &changes) const
{
    Fields next = *m_fields;
    replace(next.content, changes.content);
    replace(next.title, changes.title);
    replace(next.isUser, changes.isUser);
    replace(next.timestamp, changes.timestamp);
    replace(next.sources, changes.sources);
    replace(next.isThinking, changes.isThinking);
    replace(next.isStreaming, changes.isStreaming);
    // A null pointer stands for "no change" here. Without a new stream the copy goes on sharing
    // the one its source holds.
    if (changes.contentStream)
        next.contentStream = changes.contentStream;
    replace(next.dataDocs, changes.dataDocs);
    replace(next.fileAttachments, changes.fileAttachments);
    replace(next.targetConversationName, changes.targetConversationName);
    replace(next.targetConversationId, changes.targetConversationId);
    replace(next.canvasConversationId, changes.canvasConversationId);
    replace(next.referencedConversationId, changes.referencedConversationId);
    replace(next.referencedConversationTitle, changes.referencedConversationTitle);
    replace(next.followUpQuestions, changes.followUpQuestions);
    replace(next.model, changes.model);
    replace(next.id, changes.id);
    return ChatMessage(std::move(next));
}

} // namespace kestrum
