#pragma once

// The query of a knowledge search: page and take always; the keyword only
// when it is not empty; every other key only when set.

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

struct SearchResultKnowledgeRequest {
    std::optional<QString> keyword;
    std::optional<QString> type;
    std::optional<QString> sourceType;
    std::optional<QString> fileExtension;
    std::optional<QString> tagsIds; // tag identifiers joined by the caller
    std::optional<QString> startDate; // date-time text formatted by the caller
    std::optional<QString> endDate;
    qint64 page = 1; // from 1
    qint64 take = 0; // page size
    std::optional<QString> sort;
    std::optional<QString> order;
    KESTRUM_JSON_RECORD(SearchResultKnowledgeRequest)
};

} // namespace kestrum::models
