import QtQuick
import Kestrum

// The handheld settings page of the audit log. Empty until its screen is built.
Rectangle {
    objectName: "auditLogContent"
    color: Theme.colors.white
}
