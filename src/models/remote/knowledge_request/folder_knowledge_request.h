#pragma once

// The requests of the folder side of the knowledge base: the folder list,
// creating a folder or a whole folder tree, renaming an entry and moving
// entries into a folder.

#include "core/json_record_fwd.h"

#include <QStringList>

#include <optional>

namespace kestrum::models {

// Query of one folder level: page and take always, the others when set.
struct ListFolderKnowledgeRequest {
    qint64 page = 1; // from 1
    qint64 take = 0; // page size
    std::optional<QString> parentFolderId; // unset: the top level
    std::optional<QString> knowledgeId;
    KESTRUM_JSON_RECORD(ListFolderKnowledgeRequest)
};

struct CreateFolderRequest {
    QString name;
    std::optional<QString> parentFolderId; // unset: at the root
    std::optional<bool> inheritParent; // share with the same people as the parent
    KESTRUM_JSON_RECORD(CreateFolderRequest)
};

// Renames a file or a folder; the entry's identifier travels in the path.
struct RenameFolderRequest {
    QString name;
    KESTRUM_JSON_RECORD(RenameFolderRequest)
};

struct MoveFileKnowledgeRequest {
    QStringList documentIds;
    QStringList folderIds;
    std::optional<QString> targetFolderId; // unset or empty: to the root
    KESTRUM_JSON_RECORD(MoveFileKnowledgeRequest)
};

// Creates a tree of folders: each path is relative to the top folder and is
// written as {"path": path}.
struct FolderBatchRequest {
    QString rootFolderName;
    QStringList folders;
    std::optional<QString> parentFolderId; // unset: at the root
    std::optional<bool> inheritParent;

    json::Json toJson() const;
    bool operator==(const FolderBatchRequest &) const = default;
};

} // namespace kestrum::models
