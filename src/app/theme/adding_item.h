#pragma once

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The share permission picked for a user or group.
namespace PermissionTypes {
Q_NAMESPACE

enum class Value { Viewer, Editor };
Q_ENUM_NS(Value)
} // namespace PermissionTypes

using PermissionType = PermissionTypes::Value;

// A user or member group picked in a file-sharing sheet. The sheet owns the
// list and may change `permission` afterwards.
struct AddingItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString avatar READ avatarText)
    Q_PROPERTY(bool isGroup MEMBER isGroup)
    Q_PROPERTY(int memberCount MEMBER memberCount)
    Q_PROPERTY(kestrum::PermissionTypes::Value permission MEMBER permission)
public:
    QString id;
    QString name;
    QString email; // of a user; a group's member-count label
    std::optional<QString> avatar; // image address
    bool isGroup = false;
    int memberCount = 0;
    PermissionType permission = PermissionType::Viewer;

    QString avatarText() const { return avatar.value_or(QString()); }
    bool operator==(const AddingItem &) const = default;
};

} // namespace kestrum
