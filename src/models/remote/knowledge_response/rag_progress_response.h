#pragma once

// What the service is processing for the AI: the queued, processing and
// failed files of the workspace, a window of each group with the group's
// total.

#include "core/json_record_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// One file in the pipeline. Identifiers, name and status are kept as text
// whatever JSON value they hold ("" when absent); the other keys must have
// their own kind when present.
struct RagProgressItem {
    QString id; // the knowledge item
    QString documentId;
    QString filename;
    std::optional<QString> mimeType;
    std::optional<QString> sourceType; // "canvas" marks a canvas
    std::optional<qint64> fileSize; // bytes, truncated from any number
    QString status; // "processing", "in_queue", "failed"
    std::optional<QString> memo; // the service's note on a failure
    std::optional<QDateTime> updatedAt; // none when absent, empty or unreadable

    static RagProgressItem fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const RagProgressItem &) const = default;
};

// One status group: its loaded window and the service's total, which may
// exceed the window. Elements of "items" that are no objects are left out.
struct RagProgressSection {
    QList<RagProgressItem> items;
    qint64 count = 0;

    static RagProgressSection fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const RagProgressSection &) const = default;
};

// The three groups under "data"; a group that is no object is none.
struct RagProgressResponse {
    std::optional<RagProgressSection> inQueue; // "in_queue"
    std::optional<RagProgressSection> processing;
    std::optional<RagProgressSection> failed;

    static RagProgressResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const RagProgressResponse &) const = default;
};

RagProgressResponse ragProgressResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
