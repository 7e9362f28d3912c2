pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Kestrum

// Plays the cached copy of a video or an audio file with simple controls:
// play and pause, a seek bar and the time. Playback never starts by itself
// and never loops; at the end it rewinds and pauses. On a machine without
// a sound device a video plays silent, and a recording says there is none
// and does not play.
Rectangle {
    id: root
    objectName: root.isVideo ? "filePreviewVideo" : "filePreviewAudio"

    required property url source
    required property string fileName
    required property bool isVideo
    required property FilePreviewDialogState dialogState

    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState

    color: root.isVideo ? Theme.colors.gray900 : Theme.colors.white

    SoundOutput {
        id: sound
    }

    MediaPlayer {
        id: player
        source: root.source
        // The sound output is an audio output; the layer that makes it
        // names no Qt Multimedia type.
        // qmllint disable
        audioOutput: sound.output
        // qmllint enable
        videoOutput: root.isVideo ? video : null
        onMediaStatusChanged: {
            if (player.mediaStatus === MediaPlayer.EndOfMedia) {
                player.pause();
                player.position = 0;
            }
        }
    }

    VideoOutput {
        id: video
        objectName: "filePreviewVideoOutput"
        visible: root.isVideo
        anchors.top: parent.top
        anchors.bottom: controls.top
        width: parent.width
        fillMode: VideoOutput.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: root.fileName
    }

    Column {
        visible: !root.isVideo
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: Math.min(480, root.width - 64)
        spacing: 16
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            path: "assets/app/svg/audio_icon.svg"
            color: Theme.colors.gray400
        }
        AppText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.fileName
            textStyle: Theme.text18SemiBold
            color: Theme.colors.gray900
        }
        AppText {
            objectName: "filePreviewNoSound"
            visible: !sound.available
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("no_sound_device")
            textStyle: Theme.text14Regular
            color: Theme.colors.gray500
        }
    }

    // The player's times are 64-bit integers, which the QML tools of this
    // Qt version do not know as a type.
    // qmllint disable
    Rectangle {
        id: controls
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        color: Theme.colors.white

        Rectangle {
            id: playButton
            objectName: "filePreviewPlay"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 22
            // A recording cannot play without a sound device.
            enabled: root.isVideo || sound.available
            opacity: playButton.enabled ? 1 : 0.4
            color: Theme.colors.gray900
            AssetBuilder {
                anchors.centerIn: parent
                width: 20
                height: 20
                path: root.playing ? "assets/app/svg/preview_pause_icon.svg" : "assets/app/svg/preview_play_icon.svg"
                color: Theme.colors.white
            }
            Clickable {
                anchors.fill: parent
                text: root.playing ? "Pause" : "Play"
                cursorShape: Qt.PointingHandCursor
                focusRingRadius: parent.radius
                onClicked: root.playing ? player.pause() : player.play()
            }
        }
        AppText {
            id: position
            objectName: "filePreviewPosition"
            anchors.left: playButton.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.dialogState.formatTime(player.position)
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
        Slider {
            id: seek
            objectName: "filePreviewSeek"
            anchors.left: position.right
            anchors.leftMargin: 8
            anchors.right: duration.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            from: 0
            to: Math.max(1, player.duration)
            value: player.duration >= 1 ? Math.min(player.position, player.duration) : 0
            onMoved: player.position = Math.round(seek.value)
            Accessible.name: root.fileName
        }
        AppText {
            id: duration
            objectName: "filePreviewDuration"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.dialogState.formatTime(player.duration)
            textStyle: Theme.text12Regular
            color: Theme.colors.gray500
        }
    }
    // qmllint enable
}
