#pragma once

// The requests of the tag list and of creating, changing and attaching tags.

#include "core/json_record_fwd.h"

#include <QStringList>

#include <optional>

namespace kestrum::models {

struct ListTagsRequest {
    qint64 page = 1; // from 1
    qint64 take = 30; // page size
    std::optional<QString> keyword; // sent only when not empty
    KESTRUM_JSON_RECORD(ListTagsRequest)
};

// The name is sent without leading and trailing white space.
struct AddTagRequest {
    QString name;

    json::Json toJson() const;
    bool operator==(const AddTagRequest &) const = default;
};

// The name is sent trimmed; the colour only when it is not empty, so a change
// without a colour leaves the tag's colour as it is.
struct UpdateTagRequest {
    QString name;
    std::optional<QString> colorCode;

    json::Json toJson() const;
    bool operator==(const UpdateTagRequest &) const = default;
};

// Attaches and detaches tags on several knowledge items at once.
struct AddTagToFileRequest {
    QStringList knowledgeIds;
    QStringList addTagsIds;
    QStringList removeTagsIds;
    KESTRUM_JSON_RECORD(AddTagToFileRequest)
};

} // namespace kestrum::models
