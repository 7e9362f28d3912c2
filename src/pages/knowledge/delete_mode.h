#pragma once

// How an item or a selection of the drive is deleted, and the texts of each
// way: moved to the trash (the viewer may act as its owner), deleted from a
// shared folder (an owner of a shared item), removed from the viewer's list
// (a shared item they do not own), not at all, or a mix.

#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "pages/knowledge/drive_permissions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrum {

enum class DeleteMode { moveToTrash, deleteShared, removeFromList, disabled, mixed };

struct BulkDeleteCategories {
    int moveToTrashCount = 0;
    int deleteSharedCount = 0;
    int removeFromListCount = 0;
    QStringList folderIds;
    QStringList documentIds;
    bool operator==(const BulkDeleteCategories &) const = default;
};

// The texts of a way of deleting ("" where a mode has none).
struct DeleteConfig {
    QString title;
    QString message;
    QString confirmLabel;
    QString successMessage;
    QString menuLabel;
    QString failureMessage; // the service refused the whole deletion
    bool operator==(const DeleteConfig &) const = default;

    // "One" texts for a count of 1, the others (with the count) for any
    // other count, 0 included.
    static DeleteConfig forMode(DeleteMode mode, int itemCount = 1);
};

namespace delete_mode_helper {

// The mode of one item (never mixed).
DeleteMode getDeleteMode(const DriveViewer &viewer, const models::KnowledgeDataResponse &item);
// Counts the items of each mode and collects the identifiers to send: a
// folder's folder id, a file's document id; items that cannot be deleted are
// neither counted nor collected.
BulkDeleteCategories categorizeFiles(const DriveViewer &viewer, const QList<models::KnowledgeDataResponse> &items);
DeleteMode getBulkDeleteMode(const BulkDeleteCategories &categories);

} // namespace delete_mode_helper

} // namespace kestrum
