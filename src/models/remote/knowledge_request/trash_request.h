#pragma once

// The query of the trash list, and the one request that restores trash
// entries or deletes them for good.

#include "core/json_record_fwd.h"

#include <QStringList>

#include <optional>

namespace kestrum::models {

// Take and page always; every other key when set (an empty text counts as set).
struct TrashListRequest {
    qint64 take = 0; // page size
    qint64 page = 1; // from 1
    std::optional<QString> keyword; // trimmed search text; unset when blank
    std::optional<QString> fileTypeGroup;
    std::optional<QString> startDate; // date-time text formatted by the screen
    std::optional<QString> endDate;
    std::optional<QString> sourceType;
    std::optional<QString> tagIds; // tag identifiers joined by ","
    KESTRUM_JSON_RECORD(TrashListRequest)
};

// Restore leaves isDeleteAll unset; delete sets it false with the chosen
// entries; emptying the trash sends no entries with isDeleteAll true.
struct TrashActionRequest {
    QStringList knowledgeIds;
    std::optional<bool> isDeleteAll;
    KESTRUM_JSON_RECORD(TrashActionRequest)
};

} // namespace kestrum::models
