#pragma once

// One event of a streamed classic answer, as the chat API hands it out.

#include "core/json.h"
#include "core/json_record_fwd.h"
#include "core/wire_enum.h"

#include <QDateTime>
#include <QString>

namespace kestrum::models {

enum class StreamingResponseType {
    webSearchResults,
    contentChunk,
    modelInfo,
    status,
    loadingStep,
    docResults,
    conversationTitle,
    loadingFinished,
    citationResults,
    conversationMeta,
    followUpQuestions,
    fileExportDocument,
    textCorrection,
    error,
    unknown,
};

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::StreamingResponseType> {
    using Type = kestrum::models::StreamingResponseType;
    static constexpr std::array values{
        std::pair{Type::webSearchResults, std::string_view("web_search_results")},
        std::pair{Type::contentChunk, std::string_view("content_chunk")},
        std::pair{Type::modelInfo, std::string_view("model_info")},
        std::pair{Type::status, std::string_view("status")},
        std::pair{Type::loadingStep, std::string_view("loading_step")},
        std::pair{Type::docResults, std::string_view("doc_results")},
        std::pair{Type::conversationTitle, std::string_view("conversation_title")},
        std::pair{Type::loadingFinished, std::string_view("loading_finished")},
        std::pair{Type::citationResults, std::string_view("citation_results")},
        std::pair{Type::conversationMeta, std::string_view("conversation_meta")},
        std::pair{Type::followUpQuestions, std::string_view("follow_up_questions")},
        std::pair{Type::fileExportDocument, std::string_view("file_export_document")},
        std::pair{Type::textCorrection, std::string_view("text_correction")},
        std::pair{Type::error, std::string_view("error")},
    };
    static constexpr Type fallback = Type::unknown;
};

namespace kestrum::models {

// The value whose wire text equals `type` exactly (letter case counts);
// `unknown` for every other text, the empty one included.
StreamingResponseType toStreamingResponseType(const QString &type);

// Read from one event object: "type" and "timestamp" must be texts when
// present (absent or null give the empty text), "content" is any JSON value
// (null when absent). Anything else fails, and the stream drops the event.
struct StreamingResponse {
    QString type;
    json::Json content;
    QString timestamp; // as sent
    KESTRUM_JSON_RECORD(StreamingResponse)

    StreamingResponseType kind() const { return toStreamingResponseType(type); }

    // The event that reports a failed request: type "error", content
    // {"error": message}, stamped with the given local time.
    static StreamingResponse error(const QString &message, const QDateTime &now);
};

} // namespace kestrum::models
