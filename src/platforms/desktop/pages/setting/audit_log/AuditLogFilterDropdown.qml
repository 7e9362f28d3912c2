pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The resource-type panel: the options in rows of five; a tap reports the
// option's value to the page.
Rectangle {
    id: root

    required property DesktopAuditLogContentState pageState

    height: options.height + 20
    radius: 10
    color: Theme.colors.white
    border.color: Theme.colors.gray200

    // Taps on the panel stay on it.
    MouseArea { anchors.fill: parent; Accessible.ignored: true }

    Grid {
        id: options
        x: 8
        y: 10
        width: parent.width - 16
        columns: 5
        rowSpacing: 2
        Repeater {
            model: root.pageState.filterOptions
            delegate: Rectangle {
                id: option
                required property string value
                required property string label
                required property string iconPath
                required property bool selected
                objectName: "filterOption_" + option.value
                width: options.width / 5
                height: 34
                radius: 6
                color: option.selected ? Theme.colors.gray100 : Theme.colors.transparent
                Row {
                    x: 8
                    width: parent.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 15
                        height: 15
                        path: option.iconPath
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 21 - (check.visible ? 17 : 0)
                        text: option.label
                        textStyle: option.selected ? Theme.text14SemiBold : Theme.text14Regular
                        color: Theme.colors.gray800
                        elide: Text.ElideRight
                    }
                    AssetBuilder {
                        id: check
                        objectName: "filterOptionCheck"
                        visible: option.selected
                        anchors.verticalCenter: parent.verticalCenter
                        width: 13
                        height: 13
                        path: AppAssets.checkIcon.path
                    }
                }
                Clickable {
                    anchors.fill: parent
                    text: option.label
                    accessibleRole: Accessible.RadioButton
                    checkable: true
                    checked: option.selected
                    focusRingRadius: option.radius
                    onClicked: root.pageState.applyResourceType(option.value)
                }
            }
        }
    }
}
