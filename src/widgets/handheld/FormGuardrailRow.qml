pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A rule of a handheld form's safety card: its title, the count of its
// entries when it has some, a question mark opening `tip` when one is
// given, and its switch.
Item {
    id: root
    property string title
    property int badge: 0
    property bool on: false
    property Component tip: null
    signal switched(bool value)
    width: parent ? parent.width : 0
    height: 32 * Theme.hUnit
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * Theme.wUnit
        AppText {
            width: Math.min(implicitWidth, root.width - 90 * Theme.wUnit)
            text: root.title
            textStyle: Theme.text14Medium
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
        Rectangle {
            objectName: "agentGuardrailBadge"
            visible: root.badge > 0
            width: Math.max(20 * Theme.wUnit, badgeCount.width + 8 * Theme.wUnit)
            height: 20 * Theme.hUnit
            radius: 5 * Theme.wUnit
            color: Theme.colors.blue100
            AppText {
                id: badgeCount
                anchors.centerIn: parent
                text: root.badge
                textStyle: Theme.text12SemiBold
                color: Theme.colors.blue600
            }
        }
        InfoTooltip {
            objectName: "agentGuardrailTip"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.tip !== null
            direction: InfoTooltipState.Down
            content: root.tip
            Accessible.name: root.title
            AssetBuilder {
                width: 16 * Theme.wUnit
                height: 16 * Theme.wUnit
                path: AppAssets.circleQuestionIcon.path
                color: Theme.colors.gray400
            }
        }
    }
    FormSwitch {
        objectName: "agentGuardrailSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: root.on
        text: root.title
        onToggled: value => root.switched(value)
    }
}
