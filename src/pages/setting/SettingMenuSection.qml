pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A captioned box of settings entries ({page, title, subtitle, icon}), one
// row each with a divider between rows; a row opens its page.
Column {
    id: root

    required property string caption
    required property var entries

    signal entryChosen(string page)

    spacing: 8 * Theme.hUnit

    AppText {
        text: root.caption
        textStyle: Theme.text12Medium
        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
        color: Theme.colors.gray500
        Accessible.role: Accessible.Heading
        Accessible.name: root.caption
    }

    Rectangle {
        width: root.width
        height: rows.height
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        border.width: 1

        Column {
            id: rows
            width: parent.width

            Repeater {
                model: root.entries

                delegate: Clickable {
                    id: row

                    required property var modelData
                    required property int index

                    objectName: "settingMenuItem_" + row.modelData.page
                    width: rows.width
                    height: 64 * Theme.hUnit
                    text: row.modelData.title
                    accessibleDescription: row.modelData.subtitle
                    focusRingRadius: 12 * Theme.wUnit
                    onClicked: root.entryChosen(row.modelData.page)

                    Rectangle {
                        id: tile
                        anchors.left: parent.left
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36 * Theme.wUnit
                        height: 36 * Theme.wUnit
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.gray100

                        AssetBuilder {
                            anchors.centerIn: parent
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: row.modelData.icon
                            color: Theme.colors.gray800
                        }
                    }

                    Column {
                        anchors.left: tile.right
                        anchors.leftMargin: 12 * Theme.wUnit
                        anchors.right: chevron.left
                        anchors.rightMargin: 8 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2 * Theme.hUnit

                        AppText {
                            width: parent.width
                            text: row.modelData.title
                            textStyle: Theme.text14SemiBold
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            color: Theme.colors.gray900
                            elide: Text.ElideRight
                        }
                        AppText {
                            width: parent.width
                            text: row.modelData.subtitle
                            textStyle: Theme.text12Regular
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                            color: Theme.colors.gray500
                            elide: Text.ElideRight
                        }
                    }

                    AssetBuilder {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: AppAssets.chevronRightIcon.path
                        color: Theme.colors.gray400
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        visible: row.index < root.entries.length - 1
                        color: Theme.colors.gray200
                    }
                }
            }
        }
    }
}
