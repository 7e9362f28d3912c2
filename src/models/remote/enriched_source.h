#pragma once

// Sources attached to an answer or a prompt: knowledge files, web pages and
// connector items. Built in memory by the screens that show or attach them;
// written with snake-case keys.

#include "core/json_record_fwd.h"
#include "models/remote/source_type.h"

#include <optional>

namespace kestrum::models {

struct Source {
    std::optional<QString> docId;
    std::optional<QString> mimeType;
    std::optional<QString> fileName;
    SourceType sourceType = SourceType::unknown;
    std::optional<QString> fileDescription;
    std::optional<QString> fileDate;
    std::optional<QString> fileSrc; // address to open or preview the source
    std::optional<QString> snippet;
    std::optional<QString> content;
    KESTRUM_JSON_RECORD(Source)

    // The text under a source title: the first of snippet, content and file
    // description that is not empty once every run of white space is one
    // blank and the ends are trimmed; none when all are empty.
    std::optional<QString> displayDescription() const;
};

// A source with the details of a knowledge document.
struct EnrichedSource : Source {
    std::optional<QString> originalFilename;
    std::optional<QString> createdAt;
    std::optional<QString> storagePath; // object-storage key of the file
    std::optional<QString> accessStatus;
    std::optional<QString> status;
    KESTRUM_JSON_RECORD(EnrichedSource)
};

} // namespace kestrum::models
