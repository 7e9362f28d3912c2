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

    // Runs the 400 ms hand-over, then gives the chat the message and shows
    // the chat destination. Abandoned with the content when another
    // destination is chosen meanwhile.
    function handOverToChat() {
        root.handingOver = true;
        handOver.start();
    }

    DesktopHomeScreen {
        id: home
        anchors.fill: parent
        transformOrigin: Item.Center
        onSendMessage: root.handOverToChat()
        onNavigateToDrive: DesktopNavigationProvider.navigateTo(DesktopNavigationDestination.Drive)
        onNavigateToSettings: DesktopNavigationProvider.navigateTo(DesktopNavigationDestination.Settings)
        onNavigateToCanvas: DesktopNavigationProvider.navigateTo(DesktopNavigationDestination.Canvas)
        onNavigateToChat: DesktopNavigationProvider.navigateTo(DesktopNavigationDestination.Chat)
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
        onFinished: {
            home.handOver();
            DesktopNavigationProvider.navigateTo(DesktopNavigationDestination.Chat);
        }
    }
}
