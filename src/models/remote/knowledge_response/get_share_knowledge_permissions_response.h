#pragma once

// Who has access to several knowledge items, for the shared-with popover.

#include "core/json_record_fwd.h"
#include "models/remote/knowledge_response/list_access_share_response.h"

#include <QList>

#include <optional>

namespace kestrum::models {

// Elements that are not objects are left out.
struct ShareKnowledgePermissionsData {
    QList<KnowledgePermissionData> data;
    KESTRUM_JSON_RECORD(ShareKnowledgePermissionsData)
};

// Only decoded; an answer without data counts as an empty list.
struct GetShareKnowledgePermissionsResponse {
    std::optional<ShareKnowledgePermissionsData> data;
    bool status = false; // true only for JSON true

    static GetShareKnowledgePermissionsResponse fromJson(const json::Value &object,
                                                         const json::Path &at = json::Path());
    QList<KnowledgePermissionData> permissions() const { return data ? data->data : QList<KnowledgePermissionData>(); }
};

GetShareKnowledgePermissionsResponse getShareKnowledgePermissionsResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
