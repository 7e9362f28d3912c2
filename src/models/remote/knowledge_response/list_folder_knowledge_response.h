#pragma once

// The folder list of the move dialogs, folder pickers, folder trees and
// analysis-scope dialogs. Folder dates are kept as the texts the service sends.

#include "core/json_record_fwd.h"
#include "models/remote/paged_response.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct FolderTag {
    QString id;
    QString name;
    QString colorCode;
    KESTRUM_JSON_RECORD(FolderTag)
};

// The count and permission records of the folder list, apart from the
// like-named records of a knowledge entry and of the trash.
namespace folder_knowledge {

struct FolderPermission {
    QString permissionType;
    QString entityType;
    QString entityId;
    KESTRUM_JSON_RECORD(FolderPermission)
};

struct FolderCount {
    qint64 children = 0;
    KESTRUM_JSON_RECORD(FolderCount)
};

} // namespace folder_knowledge

struct FolderData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(qint64 level MEMBER level)
    Q_PROPERTY(QString parentId READ parentIdText)
    Q_PROPERTY(QString knowledgeId MEMBER knowledgeId)
    Q_PROPERTY(bool isShared MEMBER isShared)
    Q_PROPERTY(bool isOwner MEMBER isOwner)
    Q_PROPERTY(bool canMove MEMBER canMove)
    Q_PROPERTY(QVariant canMoveToRoot READ canMoveToRootValue)
    Q_PROPERTY(qint64 childCount READ childCount)

public:
    QString id;
    QString name;
    QString path;
    qint64 level = 0;
    std::optional<QString> parentId; // none at the root
    QString createdAt; // date text as sent
    QString updatedAt; // date text as sent
    bool inheritParent = false; // shared with the same people as its parent
    QString knowledgeId;
    QList<folder_knowledge::FolderPermission> folderPermissions;
    bool isShared = false;
    bool isOwner = false;
    QList<FolderTag> tags;
    bool canMove = false; // items may be moved into this folder
    std::optional<bool> canMoveToRoot;
    QString knowledgeParentId = QStringLiteral("0"); // "0" when not sent
    folder_knowledge::FolderCount count; // "_count"
    KESTRUM_JSON_RECORD(FolderData)

    QString parentIdText() const { return parentId.value_or(QString()); }
    QVariant canMoveToRootValue() const { return canMoveToRoot ? QVariant(*canMoveToRoot) : QVariant(); }
    qint64 childCount() const { return count.children; }
};

using ListFolderKnowledgeResponse = PagedResponse<FolderData>;
extern template struct PagedResponse<FolderData>;

// The outcome of creating, moving or renaming.
struct CreateFolderData {
    std::optional<bool> success;
    KESTRUM_JSON_RECORD(CreateFolderData)
};

// The answer of creating a folder, moving items and renaming an entry: both
// keys are required.
struct CreateFolderResponse {
    CreateFolderData data;
    bool status = false;
    KESTRUM_JSON_RECORD(CreateFolderResponse)
};

ListFolderKnowledgeResponse listFolderKnowledgeResponseFromJson(const json::BodyText &body);
CreateFolderResponse createFolderResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
