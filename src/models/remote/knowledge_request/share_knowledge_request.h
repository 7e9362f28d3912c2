#pragma once

// The queries of the sharing records: the shared-with-me list, the access
// list of items and the search for users and groups to share with.

#include "core/json_record_fwd.h"

#include <optional>

namespace kestrum::models {

// Page, take, sort and order always (sort and order as null when unset);
// the filters only when set.
struct ShareWithMeRequest {
    std::optional<QString> keyword;
    std::optional<QString> fileExtension;
    std::optional<QString> tagsIds; // tag identifiers joined by ","
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    qint64 page = 1; // from 1
    qint64 take = 30;
    std::optional<QString> sort = QStringLiteral("sharedAt");
    std::optional<QString> order = QStringLiteral("desc"); // "asc" or "desc"
    KESTRUM_JSON_RECORD(ShareWithMeRequest)
};

// The identifiers of the items, joined by ",".
struct ListAccessShareRequest {
    QString knowledgeIds;
    KESTRUM_JSON_RECORD(ListAccessShareRequest)
};

// The same shape as the access-list request, for the shared-with popover.
struct GetShareKnowledgePermissionsRequest : ListAccessShareRequest {
    KESTRUM_JSON_RECORD(GetShareKnowledgePermissionsRequest)
};

// The keyword only when it is not empty.
struct ListUserShareKnowledgeRequest {
    qint64 page = 1; // every search asks for page 1
    qint64 take = 30;
    QString keyword;
    KESTRUM_JSON_RECORD(ListUserShareKnowledgeRequest)
};

} // namespace kestrum::models
