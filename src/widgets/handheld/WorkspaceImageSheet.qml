pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Where a new workspace or profile image comes from: "pick" (upload a photo
// of the library) or "capture" (take one with the camera), told through
// `chosen` as the sheet closes. Dismissed, it tells nothing.
BottomSheet {
    id: root

    signal chosen(string source)

    function choose(source: string) {
        root.chosen(source);
        root.close();
    }

    objectName: "workspaceImageSheet"
    accessibleName: qsTrId("workspace_change_image_title")
    onOpened: upload.forceActiveFocus(Qt.PopupFocusReason)

    Item {
        implicitHeight: options.implicitHeight + 24 * Theme.hUnit

    Column {
        id: options
        width: parent.width
        leftPadding: 20 * Theme.wUnit
        rightPadding: 20 * Theme.wUnit

        AppText {
            height: 32 * Theme.hUnit
            verticalAlignment: Text.AlignVCenter
            text: qsTrId("workspace_change_image_title")
            textStyle: Theme.text12Medium
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray500
        }

        Repeater {
            model: [{source: "pick", label: qsTrId("workspace_upload_photo"), icon: AppAssets.uploadIcon.path},
                {source: "capture", label: qsTrId("workspace_take_photo"), icon: AppAssets.cameraIcon.path}]

            delegate: Clickable {
                id: option

                required property var modelData
                required property int index

                objectName: "workspaceImage_" + option.modelData.source
                width: root.width - 40 * Theme.wUnit
                height: 48 * Theme.hUnit
                text: option.modelData.label
                onClicked: root.choose(option.modelData.source)
                Component.onCompleted: if (option.index === 0) upload.target = option

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16 * Theme.wUnit
                        height: 16 * Theme.wUnit
                        path: option.modelData.icon
                        color: Theme.colors.gray800
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: option.modelData.label
                        textStyle: Theme.text16Medium
                        font.pixelSize: Theme.fontSizes.px16 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                }
            }
        }
    }
    }

    // The first option, which takes the focus when the sheet opens.
    QtObject {
        id: upload
        property Item target: null
        function forceActiveFocus(reason: int) {
            upload.target?.forceActiveFocus(reason);
        }
    }
}
