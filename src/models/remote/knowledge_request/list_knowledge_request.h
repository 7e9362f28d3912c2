#pragma once

// The query of the knowledge list. Only page and take are always sent; every
// other key only when set (an empty text counts as set).

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

struct ListKnowledgeRequest {
    std::optional<QString> type; // "my_knowledge" or "shared_knowledge"
    std::optional<QString> keyword;
    std::optional<QString> sourceType;
    std::optional<QString> fileTypeGroup;
    std::optional<QString> parentFolderId; // unset: the root of the knowledge base
    std::optional<QString> tagsIds; // tag identifiers joined by the caller
    std::optional<QString> startDate; // date-time text formatted by the caller
    std::optional<QString> endDate;
    qint64 page = 1; // from 1
    qint64 take = 0; // page size
    std::optional<QString> sort; // "name", "sourceCreatedAt", ...
    std::optional<QString> order; // "asc" or "desc"
    std::optional<QString> statuses; // status words joined by the caller
    KESTRUM_JSON_RECORD(ListKnowledgeRequest)
};

} // namespace kestrum::models
