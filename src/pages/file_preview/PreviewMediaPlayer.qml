pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Kestrum

// Plays the cached copy of a recording (its icon and name over a round play
// button, a seek bar and the times) or a clip (the picture with a play
// button over it, then the seek bar and the times). Playback never starts
// by itself and never loops; at the end it rewinds and pauses. A source the
// player cannot open shows its error with "Retry". Made by its address when
// the sheet shows a clip or a recording: the multimedia module loads with
// the first one. On a machine without a sound device a clip plays silent,
// and a recording says there is none and does not play.
Item {
    id: root
    objectName: root.isVideo ? "previewVideo" : "previewAudio"

    required property url source
    required property string fileName
    required property bool isVideo
    required property FilePreviewSheetState sheetState

    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    property bool failed: false
    readonly property bool loading: !root.failed && (player.mediaStatus === MediaPlayer.LoadingMedia
                                                     || player.mediaStatus === MediaPlayer.NoMedia)

    function toggle() {
        if (root.playing)
            player.pause();
        else
            player.play();
    }

    function retry() {
        root.failed = false;
        player.source = "";
        player.source = root.source;
    }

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
        onErrorOccurred: root.failed = true
        onMediaStatusChanged: {
            if (player.mediaStatus === MediaPlayer.InvalidMedia)
                root.failed = true;
            if (player.mediaStatus === MediaPlayer.EndOfMedia) {
                player.pause();
                player.position = 0;
            }
        }
    }

    PreviewErrorView {
        anchors.fill: parent
        visible: root.failed
        iconPath: "assets/app/svg/md_error_outline.svg"
        iconColor: Theme.colors.gray400
        message: root.isVideo ? qsTrId("unable_to_play_video") : qsTrId("unable_to_play_audio")
        retries: true
        onRetry: root.retry()
    }

    PreviewLoadingView {
        anchors.fill: parent
        visible: root.loading
    }

    // The clip: its picture at its own proportions, the play button over it.
    Rectangle {
        visible: root.isVideo && !root.failed && !root.loading
        anchors.top: parent.top
        anchors.bottom: controls.top
        width: parent.width
        color: Theme.colors.gray900
        VideoOutput {
            id: video
            objectName: "previewVideoOutput"
            anchors.fill: parent
            fillMode: VideoOutput.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: root.fileName
        }
        Clickable {
            objectName: "previewVideoPlay"
            anchors.centerIn: parent
            width: 80 * Theme.wUnit
            height: 80 * Theme.wUnit
            text: root.playing ? "Pause" : "Play"
            opacity: root.playing ? 0 : 1
            focusRingRadius: width / 2
            onClicked: root.toggle()
            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.colors.blackAlpha40
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 48 * Theme.hUnit
                height: 48 * Theme.hUnit
                path: root.playing ? "assets/app/svg/preview_pause_icon.svg" : "assets/app/svg/preview_play_icon.svg"
                color: Theme.colors.white
            }
        }
    }

    // The recording: its icon and name over the play button.
    Column {
        visible: !root.isVideo && !root.failed && !root.loading
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -controls.height / 2
        x: 32 * Theme.wUnit
        width: root.width - 64 * Theme.wUnit
        spacing: 20 * Theme.hUnit
        AssetBuilder {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80 * Theme.hUnit
            height: 80 * Theme.hUnit
            path: "assets/app/svg/audio_icon.svg"
            color: Theme.colors.gray400
        }
        AppText {
            objectName: "previewAudioName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: root.fileName
            textStyle: Theme.text18SemiBold
            font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
            color: Theme.colors.gray900
        }
        AppText {
            objectName: "previewNoSound"
            visible: !sound.available
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("no_sound_device")
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray500
        }
        Clickable {
            objectName: "previewAudioPlay"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64 * Theme.wUnit
            height: 64 * Theme.wUnit
            // A recording cannot play without a sound device.
            enabled: sound.available
            opacity: sound.available ? 1 : 0.4
            text: root.playing ? "Pause" : "Play"
            focusRingRadius: width / 2
            onClicked: root.toggle()
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.colors.gray900
            }
            AssetBuilder {
                anchors.centerIn: parent
                width: 32 * Theme.hUnit
                height: 32 * Theme.hUnit
                path: root.playing ? "assets/app/svg/preview_pause_icon.svg" : "assets/app/svg/preview_play_icon.svg"
                color: Theme.colors.white
            }
        }
    }

    // The player's times are 64-bit integers, which the QML tools of this
    // Qt version do not know as a type.
    // qmllint disable
    Column {
        id: controls
        visible: !root.failed && !root.loading
        anchors.bottom: parent.bottom
        x: 16 * Theme.wUnit
        width: root.width - 32 * Theme.wUnit
        bottomPadding: 12 * Theme.hUnit
        topPadding: 12 * Theme.hUnit
        spacing: 8 * Theme.hUnit
        Slider {
            id: seek
            objectName: "previewMediaSeek"
            width: parent.width
            from: 0
            to: Math.max(1, player.duration)
            value: player.duration >= 1 ? Math.min(Math.max(0, player.position), player.duration) : 0
            onMoved: player.position = Math.round(seek.value)
            Accessible.name: root.fileName
        }
        Item {
            width: parent.width
            height: position.implicitHeight
            AppText {
                id: position
                objectName: "previewMediaPosition"
                text: root.sheetState.formatTime(player.position)
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
            AppText {
                objectName: "previewMediaDuration"
                anchors.right: parent.right
                text: root.sheetState.formatTime(player.duration)
                textStyle: Theme.text12Regular
                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                color: Theme.colors.gray500
            }
        }
    }
    // qmllint enable
}
