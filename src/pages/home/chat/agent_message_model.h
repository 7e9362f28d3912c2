#pragma once

// What an agent chat message keeps beside its text: the metadata map that
// the chat fills from stored answers and stream events and the renderers
// read, and the citations.

#include "core/json.h"

#include <QList>

#include <optional>
#include <string_view>

namespace kestrum {

struct AgentMessageModel {
    // The keys of the metadata map and the form of their values.
    struct MetadataKey {
        // list of texts: reasoning fragments in arrival order
        static constexpr std::string_view reasoning = "reasoning";
        // list of MessageToolCall objects; stream-made entries add "createdAt" and "updatedAt"
        static constexpr std::string_view toolCalls = "toolCalls";
        // {"id", "title", "kind", "delta", "finished", "update"}
        static constexpr std::string_view canvas = "canvas";
        // list of texts
        static constexpr std::string_view followUpQuestions = "followUpQuestions";
        // object (stored answers)
        static constexpr std::string_view fileExportDocument = "fileExportDocument";
        // list of file-export-document event payloads, in arrival order
        static constexpr std::string_view fileExportDocuments = "fileExportDocuments";
        // list of FileExportInfo objects
        static constexpr std::string_view fileExports = "fileExports";
        // list of MessageFile objects (stored answers)
        static constexpr std::string_view files = "files";
        // list of CodeExecutionBlock objects
        static constexpr std::string_view codeExecutions = "codeExecutions";
        // a FilenameResolution object, with "confirmedDocId" once the user picks
        static constexpr std::string_view filenameResolution = "filenameResolution";
        // {"fileName", "docId"}: the candidate confirmed by the prompt this answers
        static constexpr std::string_view resolvedSource = "resolvedSource";
        // list of texts
        static constexpr std::string_view documentIds = "documentIds";
    };

    // A JSON object with the keys above; none rather than an empty object.
    std::optional<json::Json> metadata;
    // Objects in the form of AgentCitationModel.
    QList<json::Json> citations;

    // Sets the metadata map; an empty map (or a value that is no object)
    // leaves the message without one.
    void setMetadata(json::Json map);

    bool operator==(const AgentMessageModel &) const = default;
};

} // namespace kestrum
