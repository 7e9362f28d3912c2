import QtQuick

// One row of an entrance: as tall as its content, fading in and rising
// from 30 % of its height as `shown` goes from 0 to 1.
Item {
    id: root

    property real shown: 1

    height: root.childrenRect.height
    opacity: root.shown
    transform: Translate {
        y: (1 - root.shown) * 0.3 * root.height
    }
}
