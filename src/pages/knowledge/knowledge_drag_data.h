#pragma once

// What an in-application drag of a knowledge item carries: the rows and the
// folder tree start a drag with it, folders and the trash read it on a drop.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kestrum {

struct KnowledgeDragData {
    static inline const QString kTag = QStringLiteral("knowledge_drag");

    std::optional<QString> id; // the knowledge item
    bool isFolder = false;
    std::optional<QString> documentId; // a file's document; none for a folder
    std::optional<QString> folderId; // a folder's own identifier; none for a file
    QString name;

    bool operator==(const KnowledgeDragData &) const = default;

    // "_tag" = "knowledge_drag", "id", "isFolder", "documentId", "folderId",
    // "name"; a missing value is a null under its key.
    QVariantMap toMap() const;
    // None unless `value` is a map tagged "knowledge_drag" whose keys hold
    // texts (and a flag for "isFolder") where they hold anything; a missing
    // name reads as "", a missing flag as false.
    static std::optional<KnowledgeDragData> fromLocalData(const QVariant &value);

    // [folderId] for a folder that has one, else empty.
    QStringList folderIds() const;
    // [documentId] for a file that has one, else empty.
    QStringList documentIds() const;
};

} // namespace kestrum
