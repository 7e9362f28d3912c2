#pragma once

// The path from the top of the drive down to one folder, as the drive
// screen's breadcrumb loads it. Read leniently where the service is loose:
// identifiers and names may come as any JSON value and are kept as text;
// flags and the permission word must have their own kind when present.

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

struct FolderBreadcrumbItem {
    QString id; // "id", else "folderId"; "" when neither is sent
    std::optional<QString> knowledgeId;
    QString name;
    std::optional<QString> parentId;
    std::optional<QString> path;
    bool isShared = false;
    bool canDelete = false;
    bool isVirtualRoot = false; // a made-up top entry, not a real folder
    // The user's permission on the folder: "permissionType" of
    // "folderPermissions" when that is an object, or of its first element
    // when it is a list starting with an object.
    std::optional<QString> permissionType;

    static FolderBreadcrumbItem fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const FolderBreadcrumbItem &) const = default;
};

// "data"."breadcrumb", outermost folder first. A "data" that is no object,
// or a "breadcrumb" that is no list, gives an empty path; elements that are
// no objects are left out. "status", when sent, must be a boolean.
struct FolderBreadcrumbResponse {
    QList<FolderBreadcrumbItem> breadcrumb;

    static FolderBreadcrumbResponse fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const FolderBreadcrumbResponse &) const = default;
};

FolderBreadcrumbResponse folderBreadcrumbResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
