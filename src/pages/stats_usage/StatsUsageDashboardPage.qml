import QtQuick
import Kestrum

// The handheld settings page of the usage statistics. Empty until its screen is built.
Rectangle {
    objectName: "statsUsageDashboardPage"
    color: Theme.colors.white
}
