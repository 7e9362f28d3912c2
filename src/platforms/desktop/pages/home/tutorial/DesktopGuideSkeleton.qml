pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The guide while its progress loads: the card's shape under a shimmer, with
// placeholders for the header, the skip control and six task rows.
Item {
    id: root
    objectName: "desktopGuideSkeleton"

    implicitHeight: column.implicitHeight + 40

    BaseShimmerLoading {
        anchors.fill: parent
        radius: 20
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        spacing: 16

        Item {
            width: parent.width
            height: 26

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Rectangle {
                    width: 150
                    height: 19
                    radius: 4
                }
                Rectangle {
                    width: 60
                    height: 17
                    radius: 4
                }
            }
            Rectangle {
                anchors.right: parent.right
                width: 50
                height: 26
                radius: 6
            }
        }

        Column {
            width: parent.width
            spacing: 8

            Repeater {
                model: 6

                Rectangle {
                    width: parent.width
                    height: 66
                    radius: 14
                    color: Theme.colors.whiteAlpha60

                    Rectangle {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        radius: 10
                    }
                    Column {
                        x: 48
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 48 - 112
                        spacing: 6

                        Rectangle {
                            width: 150
                            height: 18
                            radius: 4
                        }
                        Rectangle {
                            width: parent.width
                            height: 14
                            radius: 4
                        }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 26
                        radius: 6
                    }
                }
            }
        }
    }
}
