pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The home destination: the desktop home screen, which fades out while
// shrinking a little when a prompt sent from it is handed over to the chat
// destination. A new one is made at every visit.
Item {
    id: root
    objectName: "desktopHomeContent"

    // A hand-over has started; never cleared (the content is replaced).
    property bool handingOver: false

    // Runs the 400 ms hand-over, then shows the chat destination. Abandoned
    // with the content when another destination is chosen meanwhile.
    function handOverToChat() {
        root.handingOver = true;
        handOver.start();
    }

    DesktopHomeScreen {
        id: home
        anchors.fill: parent
        transformOrigin: Item.Center
    }

    ParallelAnimation {
        id: handOver
        NumberAnimation {
            target: home
            property: "opacity"
            from: 1
            to: 0
            duration: 400
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: home
            property: "scale"
            from: 1
            to: 0.98
            duration: 400
            easing.type: Easing.InOutQuad
        }
        onFinished: DesktopNavigationProvider.navigateTo(DesktopNavigationDestination.Chat)
    }
}
