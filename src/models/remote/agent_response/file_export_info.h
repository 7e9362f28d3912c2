#pragma once

// A document or slide deck that an agent answer exported, and its slides.

#include "core/json_record_fwd.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// One rendered slide of an exported deck.
struct SlideFrame {
    int index = 0;
    QString url; // the slide picture's address
    std::optional<QString> title;
    KESTRUM_JSON_RECORD(SlideFrame)
};

struct FileExportInfo {
    QString id;
    QString fileName;
    std::optional<QString> title;
    std::optional<QString> mimeType;
    QString documentId;
    std::optional<QString> downloadUrl;
    QList<SlideFrame> slides;
    bool isReady = false;

    // Reads "id", "fileName", "title", "mimeType" else "mime_type",
    // "document_id" else "documentId", "downloadUrl" else "download_url",
    // "slides" (a list of objects) and "isReady".
    static FileExportInfo fromJson(const json::Value &object, const json::Path &at = json::Path());
    // Writes camel-case keys only; "title", "mimeType" and "downloadUrl"
    // only when set.
    json::Json toJson() const;

    // From the payload of the event that starts an export: "id"; "file_name",
    // else "fileName", else "title"; "document_id", else "documentId";
    // "mime_type", else "mimeType", else "format". Absent values give empty
    // texts; not ready, no slides.
    static FileExportInfo fromFileExportStart(const json::Json &payload);
    // This export made ready by the payload of the ready event: "filename",
    // "mime_type", "documentId" and "download_url" (else "downloadUrl")
    // replace the current values when present; the slides come from
    // "slides" alone; the title is dropped.
    FileExportInfo withReadyData(const json::Json &payload) const;

    // Same id, file name, MIME type, address, readiness and number of slides.
    bool operator==(const FileExportInfo &other) const;
};

size_t qHash(const FileExportInfo &info, size_t seed = 0);

} // namespace kestrum::models
