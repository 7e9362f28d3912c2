#pragma once

// The general access of one knowledge item (only the people invited, or the
// whole workspace) with its permission, and the answer of setting it.

#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

// One entry of a general-access request's share list. The share pages never
// send one: the list always travels empty.
struct ShareAccessItem {
    QString entityId;
    QString entityType;
    QString permissionType;
    KESTRUM_JSON_RECORD(ShareAccessItem)
};

// Every key always written.
struct KnowledgeShareRequest {
    QString knowledgeId; // the first item on the share page
    QString accessLevel; // "organization" or "restricted"
    QString permissionType; // "viewer" or "editor"
    bool sendEmail = false;
    QList<ShareAccessItem> shareAccess;
    KESTRUM_JSON_RECORD(KnowledgeShareRequest)
};

struct KnowledgeShareData {
    bool success = false;
    std::optional<QString> message;
    KESTRUM_JSON_RECORD(KnowledgeShareData)
};

struct KnowledgeShareResponse {
    KnowledgeShareData data; // decoded from {} when not sent
    bool status = false;
    KESTRUM_JSON_RECORD(KnowledgeShareResponse)

    // The service confirmed the change. An answer with a false or missing
    // status is not a change, whatever else it holds.
    bool succeeded() const { return status; }
};

KnowledgeShareResponse knowledgeShareResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
