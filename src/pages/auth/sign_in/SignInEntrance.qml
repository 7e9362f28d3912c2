import QtQuick

// The entrance of the sign-in and code screens. Three clocks run once from
// the first frame, each from 0 to 1 at an even pace: the fade over 1200 ms,
// the slide over 800 ms from 300 ms on and the stagger over 600 ms from
// 600 ms on. The parts of a screen read them through the curves below. The
// clocks die with their screen, so a delayed start never reaches a screen
// that is gone.
QtObject {
    id: root

    property real fade: 0
    property real slide: 0
    property real stagger: 0
    // Every clock has run out: everything stands in its place.
    readonly property bool finished: root.fade === 1 && root.slide === 1 && root.stagger === 1

    // The fade, eased in and out: the whole content's opacity.
    readonly property real fadeIn: root.fade < 0.5 ? 2 * root.fade * root.fade : 1 - 2 * (1 - root.fade) * (1 - root.fade)
    // The slide, eased out (cubic): the content rising, the logo coming in.
    readonly property real slideIn: 1 - Math.pow(1 - root.slide, 3)
    // The fade on an elastic curve that overshoots and settles.
    readonly property real fadeElastic: root.fade === 0 || root.fade === 1 ? root.fade
        : Math.pow(2, -10 * root.fade) * Math.sin((root.fade - 0.1) * 2 * Math.PI / 0.4) + 1

    // The stagger's share from `from` to `to` (fractions of it), eased out.
    function staggerIn(from: real, to: real): real {
        const x = Math.min(1, Math.max(0, (root.stagger - from) / (to - from)));
        return 1 - (1 - x) * (1 - x);
    }

    readonly property ParallelAnimation clocks: ParallelAnimation {
        running: true

        NumberAnimation {
            target: root
            property: "fade"
            from: 0
            to: 1
            duration: 1200
        }

        SequentialAnimation {
            PauseAnimation {
                duration: 300
            }
            NumberAnimation {
                target: root
                property: "slide"
                from: 0
                to: 1
                duration: 800
            }
        }

        SequentialAnimation {
            PauseAnimation {
                duration: 600
            }
            NumberAnimation {
                target: root
                property: "stagger"
                from: 0
                to: 1
                duration: 600
            }
        }
    }
}
