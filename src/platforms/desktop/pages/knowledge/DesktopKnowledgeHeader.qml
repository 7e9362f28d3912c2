pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The top of the file list: the section's title and, inside a folder, the
// path to it; each entry of the path opens its folder, the title the top.
Item {
    id: root

    required property string title
    required property var breadcrumbNames

    signal breadcrumbTapped(int index)

    implicitHeight: 64

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        AppText {
            objectName: "desktopBreadcrumbRoot"
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textStyle: Theme.text20SemiBold
            color: Theme.colors.gray900

            TapHandler {
                onTapped: root.breadcrumbTapped(-1)
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Repeater {
            model: root.breadcrumbNames

            delegate: Row {
                id: crumb
                required property string modelData
                required property int index
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                AssetBuilder {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    path: AppAssets.chevronRightIcon.path
                    color: Theme.colors.gray500
                }
                AppText {
                    objectName: "desktopBreadcrumbEntry"
                    anchors.verticalCenter: parent.verticalCenter
                    text: crumb.modelData
                    textStyle: Theme.text16Medium
                    color: Theme.colors.gray700
                    elide: Text.ElideRight
                    maximumLineCount: 1

                    TapHandler {
                        onTapped: root.breadcrumbTapped(crumb.index)
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
