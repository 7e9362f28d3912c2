#pragma once

#include <QString>

#include <optional>

namespace kestrum::upload {

// The outcome of one file of an upload run. Every file of a run gets
// exactly one, whether it was stored or not.
struct UploadFileResult {
    QString filename; // as the service answered it; the local name when it did not
    bool success = false;
    std::optional<QString> docId;       // set on success
    std::optional<QString> knowledgeId; // on success, when the service gave one
    std::optional<bool> ragFlag;        // set on success
    std::optional<QString> error;       // set on failure
    QString localPath;                  // the same text the progress reports carry
    bool operator==(const UploadFileResult &) const = default;
};

} // namespace kestrum::upload
