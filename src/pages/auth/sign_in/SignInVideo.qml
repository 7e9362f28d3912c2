pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia

// The desktop sign-in clip: plays `source` in a loop, without sound, kept to
// its own shape, enlarged to 105 % about its centre and clipped to the box.
// `ready` once it plays; a clip that cannot be opened or played leaves it
// false (and says why in the log), so the logo stands alone.
Item {
    id: root

    property url source
    readonly property bool ready: player.playbackState === MediaPlayer.PlayingState && player.hasVideo
                                  && player.error === MediaPlayer.NoError && player.mediaStatus !== MediaPlayer.InvalidMedia

    clip: true

    LoggingCategory {
        id: videoLog
        name: "kestrum.view"
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
        scale: 1.05
    }

    MediaPlayer {
        id: player
        loops: MediaPlayer.Infinite
        videoOutput: output
        onErrorOccurred: (error, errorString) => console.debug(videoLog, "Error initializing video: " + errorString)
    }

    // Another clip (or none) starts over.
    onSourceChanged: root.start()
    Component.onCompleted: root.start()

    function start() {
        player.source = root.source;
        if (String(root.source) !== "")
            player.play();
    }
}
