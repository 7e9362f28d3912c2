pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A small button of the handheld settings pages: outlined, or dark when
// `primary`.
DialogActionButton {
    id: root

    property bool primary: false

    implicitWidth: label.implicitWidth + 28 * Theme.wUnit
    implicitHeight: 36 * Theme.hUnit
    Accessible.name: root.text
    fillColor: root.primary ? Theme.colors.gray800 : Theme.colors.white
    borderColor: root.primary ? Theme.colors.gray800 : Theme.colors.gray300
    labelColor: root.primary ? Theme.colors.white : Theme.colors.gray800
    labelStyle: Theme.text14SemiBold

    AppText {
        id: label
        visible: false
        text: root.text
        textStyle: Theme.text14SemiBold
    }
}
