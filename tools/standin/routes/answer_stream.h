#pragma once

#include "standin/request.h"
#include "standin/response.h"

#include <QList>

namespace kestrum::standin {

class Server;

// A streamed answer of "data:" lines: one line per event, then "[DONE]".
// How it is cut and paced comes from `options` (a JSON object, usually a
// document the test edits):
//   "splitEvery": n        pieces of n bytes (0 or absent: one piece per event)
//   "splitAt": [offsets]   cut at these byte offsets instead
//   "delayMs": ms          wait before each piece
//   "dropAfter": k         close the connection after k pieces
//   "holdAfter": k         write k pieces, then wait for Server::releaseHeldStreams
//   "crlf": true           end lines with CRLF instead of LF
//   "withoutDone": true    end the body without the "[DONE]" line
Response answerStream(const QList<Json> &events, const Json &options);

// The same, paced as the server's answer pace says (Server::answerPace):
// at a pace, and unless `options` cut or delay the answer themselves, the
// texts of the answer (answer text, reasoning, canvas text) go out a few
// characters an event, each event after the time its characters take.
Response answerStream(const Server &server, const QList<Json> &events, const Json &options);

} // namespace kestrum::standin
