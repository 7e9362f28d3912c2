#pragma once

// People and sharing grants attached to a canvas.

#include "core/json_record_fwd.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// A person attached to a canvas: owner, creator or last editor.
struct CanvasOwner {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString avatar READ avatarText)

public:
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;
    KESTRUM_JSON_RECORD(CanvasOwner)

    QString avatarText() const { return avatar.value_or(QString()); }
};

// One sharing grant on a canvas document.
struct CanvasDocumentPermission {
    std::optional<QString> id;
    std::optional<QString> permissionType; // "viewer", "editor", ...
    std::optional<QString> entityType;
    std::optional<QString> entityId;
    KESTRUM_JSON_RECORD(CanvasDocumentPermission)
};

namespace canvas_permissions {

// True when one of the grants makes the user (by identifier) a viewer: the
// canvas is then read-only for them.
bool isViewer(const QList<CanvasDocumentPermission> &permissions, const QString &userId);

} // namespace canvas_permissions

} // namespace kestrum::models
