#include "services/chat_engine/agent_history.h"

#include "core/logging.h"

namespace kestrum::chat::history {

using json::Json;
using Key = AgentMessageModel::MetadataKey;

namespace {

QString textIn(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? json::toQString(found->get<std::string>()) : QString();
}

qsizetype nextOf(const QList<AgentMessageModel> &messages, qsizetype after, bool user)
{
    for (qsizetype i = after + 1; i < messages.size(); ++i) {
        if (messages.at(i).isUser() == user)
            return i;
    }
    return -1;
}

} // namespace

QString canvasIdOf(const AgentMessageModel &message)
{
    const Json *canvas = message.metadataValue(Key::canvas);
    return canvas && canvas->is_object() ? textIn(*canvas, "id") : QString();
}

QHash<QString, Json> resolvedSources(const QList<AgentMessageModel> &messages)
{
    QHash<QString, Json> resolved;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const AgentMessageModel &message = messages.at(i);
        const Json *question = message.isUser() ? nullptr : message.metadataValue(Key::filenameResolution);
        if (!question || !question->is_object())
            continue;
        const auto listed = question->find("candidates");
        if (listed == question->end() || !listed->is_array())
            continue;
        QList<const Json *> candidates;
        QSet<QString> ids;
        for (const Json &candidate : *listed) {
            if (!candidate.is_object())
                continue;
            const auto id = candidate.find("doc_id");
            if (id != candidate.end() && id->is_string()) {
                ids.insert(json::toQString(id->get<std::string>()));
                candidates.append(&candidate);
            }
        }
        if (ids.isEmpty())
            continue;
        const qsizetype prompt = nextOf(messages, i, true);
        if (prompt < 0)
            continue;
        QString chosen;
        if (const Json *sent = messages.at(prompt).metadataValue(Key::documentIds); sent && sent->is_array()) {
            for (const Json &id : *sent) {
                if (id.is_string() && ids.contains(json::toQString(id.get<std::string>()))) {
                    chosen = json::toQString(id.get<std::string>());
                    break;
                }
            }
        }
        if (chosen.isEmpty())
            continue;
        const qsizetype answer = nextOf(messages, prompt, false);
        if (answer < 0)
            continue;
        QString fileName;
        for (const Json *candidate : std::as_const(candidates)) {
            if (textIn(*candidate, "doc_id") == chosen) {
                fileName = textIn(*candidate, "file_name");
                break;
            }
        }
        resolved.insert(messages.at(answer).id, Json{{"fileName", json::toStd(fileName)}, {"docId", json::toStd(chosen)}});
    }
    return resolved;
}

QList<AgentMessageModel> shown(const QList<AgentMessageModel> &stored, QSet<QString> &shownCanvases,
                               const QHash<QString, Json> &resolved)
{
    QList<AgentMessageModel> out;
    out.reserve(stored.size());
    for (AgentMessageModel message : stored) {
        const auto source = resolved.constFind(message.id);
        if (!message.metadata && source == resolved.cend()) {
            out.append(std::move(message));
            continue;
        }
        Json metadata = message.metadata.value_or(Json::object());
        metadata.erase(Key::followUpQuestions);
        metadata.erase(Key::filenameResolution);
        if (const QString canvasId = canvasIdOf(message); !canvasId.isEmpty()) {
            if (shownCanvases.contains(canvasId)) {
                metadata.erase(Key::canvas);
                qCDebug(lcState).noquote() << "Removed duplicate canvas" << canvasId << "from message" << message.id;
            } else {
                shownCanvases.insert(canvasId);
            }
        }
        if (source != resolved.cend())
            metadata[Key::resolvedSource] = *source;
        message.setMetadata(std::move(metadata));
        out.append(std::move(message));
    }
    return out;
}

} // namespace kestrum::chat::history
