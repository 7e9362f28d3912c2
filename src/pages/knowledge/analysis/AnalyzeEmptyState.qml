pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The centred state of an analysis list with nothing to show: an icon, a
// title, a text (of at most `bodyLines` lines), an optional light note and
// an optional outlined button.
Column {
    id: root

    property string iconPath
    property color iconColor: Theme.colors.gray300
    property real iconSize: 32 * Theme.wUnit
    property string title
    property string body
    property int bodyLines: 0
    property string note
    property string actionText

    signal action()

    spacing: 0

    AssetBuilder {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.iconSize
        height: root.iconSize
        path: root.iconPath
        color: root.iconColor
    }
    Item {
        width: 1
        height: 8 * Theme.hUnit
    }
    HandheldText {
        objectName: "analyzeEmptyTitle"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.title
        color: Theme.colors.gray800
        textStyle: Theme.text16SemiBold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        width: 1
        height: 4 * Theme.hUnit
    }
    HandheldText {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        visible: root.body !== ""
        wrapMode: Text.Wrap
        maximumLineCount: root.bodyLines > 0 ? root.bodyLines : 1000
        elide: Text.ElideRight
        text: root.body
        color: Theme.colors.gray500
        textStyle: Theme.text12Regular
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    HandheldText {
        objectName: "analyzeEmptyNote"
        width: root.width
        topPadding: 8 * Theme.hUnit
        visible: root.note !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.note
        color: Theme.colors.gray400
        textStyle: Theme.text12Regular
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Item {
        width: 1
        height: 16 * Theme.hUnit
        visible: root.actionText !== ""
    }
    AppButton {
        objectName: "analyzeEmptyAction"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.actionText !== ""
        width: Math.max(implicitWidth, 120 * Theme.wUnit)
        height: Theme.touchHeight(44 * Theme.hUnit)
        kind: AppButtons.Secondary
        text: root.actionText
        onClicked: root.action()
    }
}
