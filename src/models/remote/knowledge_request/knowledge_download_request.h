#pragma once

// What to download: files and folders, prepared by the service as one file.

#include "core/json_record_fwd.h"

#include <QList>

namespace kestrum::models {

struct DownloadItem {
    QString type; // "document" for a file, "folder" for a folder
    QString id; // the document identifier, or the folder identifier
    KESTRUM_JSON_RECORD(DownloadItem)
};

struct KnowledgeDownloadRequest {
    QList<DownloadItem> items;
    KESTRUM_JSON_RECORD(KnowledgeDownloadRequest)
};

} // namespace kestrum::models
