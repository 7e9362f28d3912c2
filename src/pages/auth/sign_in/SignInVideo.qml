pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The desktop sign-in clip: plays `source` in a loop, without sound, kept to
// its own shape, enlarged to 105 % about its centre and clipped to the box.
// `ready` once it plays and a frame is on screen; a clip that cannot be
// opened or played leaves it false (and says why in the log), so the logo
// stands alone. The frames are drawn without the GPU, so the clip plays
// under a virtual X server too.
Item {
    id: root

    property url source
    property bool playing: true
    readonly property bool ready: clip.ready

    clip: true

    LoopingVideo {
        id: clip
        objectName: "signInVideoClip"
        anchors.fill: parent
        scale: 1.05
        source: root.source
        playing: root.playing
    }
}
