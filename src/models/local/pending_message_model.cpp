/*
 * Checks whether a handed-over prompt has something to send and describes it as text.
 */
#include "models/local/pending_message_model.h"

namespace kestrum {

bool PendingMessageModel::isValid() const
{
    // A conversation id counts as soon as it is set, even if its text is empty; the other texts
    // and lists must be non-empty.
    return !message.isEmpty() || !sourcePaths.isEmpty() || targetConversationId.has_value() || !documentIds.isEmpty()
        || agent != nullptr;
}

QString PendingMessageModel::toString() const
{
    // Unset texts print as null. The template fields, the tool and the agent do not appear in the
    // result.
    const auto shown = [](const std::optional<QString> &text) { return text ? *text : QStringLiteral("null"); };
    return QStringLiteral("PendingMessageModel(message: ") + message
        + QStringLiteral(", fileAttachments: ") + QString::number(fileAttachments.size())
        + QStringLiteral(", sourcePaths: ") + QString::number(sourcePaths.size())
        + QStringLiteral(", selectedSources: ") + QString::number(qsizetype(selectedSources.size()))
        + QStringLiteral(", documentIds: ") + QString::number(documentIds.size())
        + QStringLiteral(", targetConversationId: ") + shown(targetConversationId)
        + QStringLiteral(", targetConversationName: ") + shown(targetConversationName) + QLatin1Char(')');
}

} // namespace kestrum
