#pragma once

// The prepared download: one file for everything the request asked for.
// Every key is required.

#include "core/json_record_fwd.h"

namespace kestrum::models {

struct DownloadData {
    QString downloadUrl; // where the prepared file is fetched; never logged
    QString fileName; // the name to save it under
    qint64 fileSize = 0; // bytes
    KESTRUM_JSON_RECORD(DownloadData)
};

// A status other than true means there is nothing to download.
struct KnowledgeDownloadResponse {
    bool status = false;
    DownloadData data;
    KESTRUM_JSON_RECORD(KnowledgeDownloadResponse)
};

KnowledgeDownloadResponse knowledgeDownloadResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
