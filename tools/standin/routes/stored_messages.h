#pragma once

// What the stand-in keeps of a prompt and its streamed answer, in the form
// the service's message history gives back, so that a conversation opened
// again shows what the live answer showed.

#include "standin/request.h"

#include <QList>

namespace kestrum::standin {

class Server;

namespace stored_messages {

// The metadata of an agent answer, from its events: "citationSources" (the
// last "citation_results" sources), "canvas" (id, title and kind of the
// canvas it wrote), "toolCalls" (each tool call merged by id from its
// events, in the order they began; a code run no tool call stands for is
// one more, named "code_execution", with its code, language, "completed"
// or "error" and what it printed as "output"), "reasoning" (the reasoning steps joined
// by blank lines), "followUpQuestions", "filenameResolution" (as sent),
// "fileExports" (each exported file's ready data as sent),
// "fileExportDocument" (the exported document as sent) and "files" (each
// exported file as a stored file: key, name, mime_type, download_url, id,
// title, document_id, format, filename, type "document", storage_path).
// Keys with nothing to hold are left out; null when none is left.
Json agentAnswerMetadata(const QList<Json> &events);

// The metadata of an agent prompt, from the chat request: "files" (each
// attached file: key, name, mime_type, download_url, source_type) and
// "documentIds"; null when the prompt had neither.
Json agentPromptMetadata(Server &server, const Json &body);

// A classic prompt's attachments, from the chat request's "keys_to_ask": the
// message's "metadata" (the keys) and its "presignedUrls" ("keysToAsk" and,
// for each key, a download address with its "mimeType", "sourceType",
// "documentId" and "title").
struct ClassicAttachments {
    Json metadata;
    Json presignedUrls;
};
ClassicAttachments classicPromptAttachments(Server &server, const Json &body);

// An agent conversation's messages as the classic history lists them
// (newest first, with "conversationId", "timestamp" and "status").
Json asHistory(const Json &conversation);

} // namespace stored_messages
} // namespace kestrum::standin
