pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A modal sheet rising from the bottom of the window over a dim barrier:
// white with rounded top corners and a drag handle above its content (the
// children). It is as tall as its content, at most `maximumHeightFraction`
// of the window, and stands on the on-screen keyboard while one shows.
// Dragged down far or fast enough it closes, else it springs back; a tap on
// the barrier and Escape close it too. `open()`, `close()` and `closed()`
// are the popup's own.
Popup {
    id: root

    property alias maximumHeightFraction: sheetLayout.maximumFraction
    // What a screen reader calls the sheet.
    property string accessibleName
    // Whether a drag down may close it.
    property bool draggable: true
    readonly property alias sheetLayout: sheetLayout
    // 0 below the window, 1 at rest: the rise and fall of opening and closing.
    property real rise: 0
    property real dragOffset: sheetLayout.offset
    // What had the keyboard as the sheet opened.
    property Item opener: null
    property bool givesBack: false

    objectName: "bottomSheet"
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: 0
    y: sheetLayout.restY + root.dragOffset + (1 - root.rise) * (sheetLayout.sheetHeight + sheetLayout.keyboardInset)
    width: root.parent ? root.parent.width : 0
    height: sheetLayout.sheetHeight
    padding: 0
    topPadding: 24 * Theme.hUnit
    onAboutToShow: {
        sheetLayout.reset();
        root.opener = root.parent ? root.parent.Window.activeFocusItem : null;
    }
    // Closed with the keyboard in it (Escape, a tap beside it, a choice that
    // opens nothing else), the sheet gives the keyboard back to what opened
    // it.
    onAboutToHide: root.givesBack = root.activeFocus
    onClosed: {
        const now = root.parent ? root.parent.Window.activeFocusItem : null;
        if (root.givesBack && !FocusTools.inPopup(now))
            FocusTools.handBack(root.opener);
        root.opener = null;
        root.givesBack = false;
    }

    Behavior on dragOffset {
        enabled: !sheetLayout.dragActive
        NumberAnimation {
            duration: Theme.durations.sheetSpringBack
            easing.type: Easing.OutCubic
        }
    }

    BottomSheetLayout {
        id: sheetLayout
        windowHeight: root.parent ? root.parent.height : 0
        contentHeight: root.implicitHeight
        unit: Theme.hUnit
        onCloseRequested: root.close()
    }

    enter: Transition {
        NumberAnimation {
            property: "rise"
            from: 0
            to: 1
            duration: Theme.durations.sheetSlide
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "rise"
            to: 0
            duration: Theme.durations.sheetSlide
            easing.type: Easing.InCubic
        }
    }

    Overlay.modal: Rectangle {
        objectName: "bottomSheetBarrier"
        color: Theme.colors.barrier
        opacity: root.rise
    }

    background: Item {
        objectName: "bottomSheetPanel"
        Accessible.role: Accessible.Dialog
        Accessible.name: root.accessibleName

        // Rounded at the top only: the lower rectangle squares the bottom.
        Rectangle {
            anchors.fill: parent
            radius: 16 * Theme.wUnit
            color: Theme.colors.white
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: Theme.colors.white
        }

        Rectangle {
            objectName: "bottomSheetHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10 * Theme.hUnit
            width: 40 * Theme.wUnit
            height: 4 * Theme.hUnit
            radius: height / 2
            color: Theme.colors.gray800
        }

        DragHandler {
            objectName: "bottomSheetDrag"
            target: null
            enabled: root.draggable
            xAxis.enabled: false
            onActiveChanged: sheetLayout.dragActive = active
            onTranslationChanged: sheetLayout.dragDistance = translation.y
        }
    }
}
