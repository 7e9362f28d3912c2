#pragma once

// Scripted agent answers for tests and the demo, and recorded answer
// streams replayed byte for byte.

#include "standin/request.h"
#include "standin/response.h"

#include <QByteArray>
#include <QString>

namespace kestrum::standin {

class Server;

// The events that answer `message`: the first script of the document
// agent_scripts whose triggers occur in the message (any letter case), else
// the document agent.answer. "{{origin}}" in their texts becomes the
// server's own address, so the addresses they name reach this server on
// whatever port it listens.
Json agentAnswerFor(Server &server, const QString &message);

// A recorded answer body sent as it is, cut and paced by `options` as in
// answerStream ("splitEvery", "splitAt", "delayMs", "dropAfter").
Response recordedAnswer(const QByteArray &bytes, const Json &options);

} // namespace kestrum::standin
