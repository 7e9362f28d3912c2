#pragma once

// The outcome of processing documents again. Callers only need to know
// whether the call failed.

#include "core/json_record_fwd.h"

#include <QList>

#include <optional>

namespace kestrum::models {

struct RetryRagResult {
    QString documentId;
    bool success = false;
    std::optional<QString> storagePath;
    std::optional<QString> message;
    std::optional<QString> error;
    KESTRUM_JSON_RECORD(RetryRagResult)
};

struct RetryRagResponse {
    bool success = false;
    qint64 documentsProcessed = 0;
    qint64 successCount = 0;
    qint64 failedCount = 0;
    QList<RetryRagResult> results;
    KESTRUM_JSON_RECORD(RetryRagResponse)
};

RetryRagResponse retryRagResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
