#pragma once

// What a stored agent conversation shows of its messages. Suggestions and
// file questions of earlier turns are not offered again: a stored answer
// loses its follow-up questions and its filename question. A canvas that
// several messages carry shows its card once, on the first of them. The
// answer that followed a confirmed file gets that file back as its
// resolved source: the file question's candidate that the next prompt was
// sent with, on the answer after that prompt.

#include "core/json.h"
#include "services/chat_engine/agent_message_model.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace kestrum::chat::history {

// By answer id: {"fileName", "docId"} of the candidate its prompt confirmed.
// A later entry for the same answer replaces an earlier one.
QHash<QString, json::Json> resolvedSources(const QList<AgentMessageModel> &messages);

// `stored` as it shows, in its order. `shownCanvases` holds the canvas ids
// whose cards already show, and gains those of `stored`; `resolved` comes
// from resolvedSources.
QList<AgentMessageModel> shown(const QList<AgentMessageModel> &stored, QSet<QString> &shownCanvases,
                               const QHash<QString, json::Json> &resolved);

// The id of the canvas a message carries; empty when it carries none.
QString canvasIdOf(const AgentMessageModel &message);

} // namespace kestrum::chat::history
