pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One section of the agent form: a white card with its title (and the
// required mark), a subtitle, a rule, and the section's body below.
Rectangle {
    id: root

    required property string title
    property string subtitle: ""
    property bool isRequired: false
    property real bodyTopInset: 20
    default property alias content: body.data

    width: parent ? parent.width : 0
    height: column.height
    radius: 8
    color: Theme.colors.white
    border.width: 1
    border.color: Theme.colors.gray200

    Column {
        id: column
        width: parent.width

        Item {
            width: parent.width
            height: headerColumn.height + 30
            Column {
                id: headerColumn
                x: 20
                y: 16
                width: parent.width - 52
                spacing: 2
                Row {
                    spacing: 2
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: root.title
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.gray850
                    }
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        visible: root.isRequired
                        text: "*"
                        font.pixelSize: Theme.fontSizes.px14
                        font.weight: Font.DemiBold
                        color: Theme.colors.red500
                    }
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    width: parent.width
                    text: root.subtitle
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSizes.px12
                    color: Theme.colors.gray500
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }
        Item {
            width: parent.width
            height: body.childrenRect.height + root.bodyTopInset + 20
            Item {
                id: body
                x: 20
                y: root.bodyTopInset
                width: parent.width - 40
                height: childrenRect.height
            }
        }
    }
}
