pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// A picture of an answer, loaded through the image cache. A picture from a
// host other than the service's waits behind a placeholder naming the host
// until the person clicks it (https only; plain http from elsewhere never
// loads).
Item {
    id: root

    required property string url
    required property string plain

    implicitHeight: pictureState.blockHeight

    AnswerPictureState {
        id: pictureState
        url: root.url
    }

    BaseCachedNetworkImage {
        objectName: "answerPicture"
        visible: pictureState.loads
        width: Math.min(root.width, 480)
        height: root.height
        imageUrl: pictureState.source
        cornerRadius: 8
        fillMode: Image.PreserveAspectFit
    }

    Rectangle {
        objectName: "answerPicturePlaceholder"
        visible: !pictureState.loads
        width: Math.min(root.width, 480)
        height: root.height
        radius: 8
        color: Theme.colors.gray50
        border.width: 1
        border.color: Theme.colors.gray200
        Accessible.role: Accessible.Button
        Accessible.name: Tr.format(qsTrId("answer_picture_load"), [pictureState.host])
        Accessible.description: root.plain

        Column {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            spacing: 2

            AppText {
                objectName: "answerPictureHost"
                width: parent.width
                textStyle: Theme.text14Medium
                color: Theme.colors.gray700
                elide: Text.ElideMiddle
                text: Tr.format(qsTrId("answer_picture_from"), [pictureState.host])
            }
            AppText {
                objectName: "answerPictureHint"
                width: parent.width
                visible: pictureState.asksFirst
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                text: qsTrId("answer_picture_click_to_load")
            }
            AppText {
                objectName: "answerPictureBlocked"
                width: parent.width
                visible: !pictureState.asksFirst
                textStyle: Theme.text12Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                text: qsTrId("answer_picture_not_secure")
            }
        }

        MouseArea {
            objectName: "answerPictureLoad"
            anchors.fill: parent
            enabled: pictureState.asksFirst
            cursorShape: Qt.PointingHandCursor
            onClicked: pictureState.load()
        }
    }
}
