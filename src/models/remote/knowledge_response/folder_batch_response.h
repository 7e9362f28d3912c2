#pragma once

// The answer of creating a whole folder tree in one call, for the upload of a
// local folder. Every value is kept as its text, whatever JSON kind it has.

#include "core/json_record_fwd.h"

#include <QHash>
#include <QList>

#include <optional>

namespace kestrum::models {

struct FolderBatchRootFolder {
    QString id;
    QString name;
    std::optional<QString> knowledgeId;
    KESTRUM_JSON_RECORD(FolderBatchRootFolder)
};

struct FolderBatchCreated {
    QString path; // relative path as sent in the request
    QString id; // the created folder
    KESTRUM_JSON_RECORD(FolderBatchCreated)
};

struct FolderBatchFailed {
    std::optional<QString> path;
    std::optional<QString> reason;
    KESTRUM_JSON_RECORD(FolderBatchFailed)
};

// Read from the object under "data" when the answer has one, else from the
// answer itself.
struct FolderBatchResponse {
    std::optional<FolderBatchRootFolder> rootFolder;
    QList<FolderBatchCreated> created;
    QList<FolderBatchFailed> failed;
    KESTRUM_JSON_RECORD(FolderBatchResponse)

    // Relative folder path to folder identifier: the empty path and the root's
    // name give the root folder; each created folder maps its path, a later
    // entry replacing an earlier one of the same path.
    QHash<QString, QString> pathToId() const;
};

FolderBatchResponse folderBatchResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
