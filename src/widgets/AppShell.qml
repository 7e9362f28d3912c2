pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// What the root view holds beyond its first frame: the navigator and, over
// it, the dialogs and the toasts. AppRoot makes it right after that frame;
// the navigator takes over the page the frame showed.
Item {
    id: root

    anchors.fill: parent

    required property Item firstPage
    required property int firstPageEntry

    // The screens take the pointer only where no popup, menu or dialog
    // above them does.
    AppNavigator {
        id: navigator
        objectName: "appNavigator"
        anchors.fill: parent
        clip: true
        firstPage: root.firstPage
        firstPageEntry: root.firstPageEntry
        containmentMask: CoveredAreaMask {
            item: navigator
        }

        // A page pushed takes the keyboard on its first stop once it has
        // come in, unless a sheet over it holds it: the keyboard never
        // stays behind on the page it covers, nor on the page's own item.
        property bool landing: false
        function land() {
            if (navigator.busy || !navigator.landing)
                return;
            navigator.landing = false;
            FocusTools.landOn(navigator.currentItem);
        }
        onBusyChanged: navigator.land()
    }
    Connections {
        target: AppRoute
        function onNavigatorPush() {
            navigator.landing = true;
            landSoon.start();
        }
    }
    // Once the navigator has started the push (it hears the same signal).
    Timer {
        id: landSoon
        interval: 0
        onTriggered: navigator.land()
    }

    OverlayPopupRules {
        overlay: root.Overlay.overlay
    }

    // On the phone Escape, the system back key and Alt+Left go one step
    // back on whatever lies on top.
    HandheldBackKeys {
        overlay: root.Overlay.overlay
    }

    // The keyboard goes back to the control that opened what closes.
    FocusKeeper {
        window: root.Window.window
    }

    // Ctrl+Q, the Linux desktops' quit keys, ends the app from wherever
    // the keyboard is, as the window's close button does. (The standard
    // key is empty where the platform reports no desktop's key scheme.)
    Shortcut {
        objectName: "quitShortcut"
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.Window.window.close()
    }
    // No control with the keyboard keeps the quit keys from it (a tapped
    // answer's text would).
    QuitKeys {}

    // The dialogs stand above every popup, in a popup of their own over
    // the whole window: one raised from inside a sheet or a menu shows over
    // it and takes the pointer and the keys, the popups under it none.
    // Popups of equal z stack in the order they were made, this one first.
    Popup {
        // Read as the dialog on top.
        property string accessibleName: DialogHost.topName

        objectName: "dialogPopup"
        parent: root.Overlay.overlay
        x: 0
        y: 0
        z: 1
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.NoAutoClose
        visible: DialogHost.count > 0
        background: null
        contentItem: DialogLayer {}
    }

    // The application's file chooser, where the platform has no dialog of
    // its own: a page over the whole window on the phone, a panel in its
    // middle on the desktop. Made when first opened: most sessions choose
    // no file.
    Loader {
        objectName: "fileChooserLoader"
        active: HandheldFileChooser.wasOpened
        source: Qt.resolvedUrl("handheld/FileChooserPage.qml")
    }

    // The toasts stand above everything the window shows: the screens, the
    // keyring notice the root view holds, and every popup, sheet and dialog
    // with its barrier. They take no input, so what lies under them keeps
    // its clicks.
    ToastOverlay {
        parent: root.Overlay.overlay
        anchors.fill: parent
        z: 100
    }
}
