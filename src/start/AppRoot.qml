pragma ComponentBehavior: Bound
import QtQuick
import Kestrum.Start

// The root view: it fills the host's window. Its first frame shows the
// first route's page (the splash screen) and nothing else, so that it needs
// neither the controls module, nor the overlays, nor the App library (the
// start module registers what it and the splash use). Right after that
// frame the start calls makeShell: it loads the App library, then makes the
// navigator, which takes that page over and shows every later route, the
// dialogs and the toasts (AppShell, which imports the library's module).
// Over them, the keyring notice, also the library's. What is over the
// navigator has text: it is made once the fonts are registered
// (Theme.fontsRegistered), which the start also does after the first frame.
Item {
    id: root
    objectName: "appRoot"
    anchors.fill: parent

    property Item firstPage: null
    property int firstPageEntry: -1
    property Item shell: null

    function makeFirstPage() {
        const pages = AppRoute.stackPages();
        if (pages.length === 0)
            return;
        const top = pages[pages.length - 1];
        const component = Qt.createComponent(top.source);
        const page = component.status === Component.Ready ? component.createObject(firstPageHost, top.properties) : null;
        if (!page) {
            console.warn("the first page could not be made:", component.errorString());
            return;
        }
        page.width = Qt.binding(() => firstPageHost.width);
        page.height = Qt.binding(() => firstPageHost.height);
        root.firstPage = page;
        root.firstPageEntry = top.entry;
    }

    function makeShell() {
        if (root.shell)
            return;
        if (!AppLibrary.load()) {
            console.warn("the navigator could not be made: the App library is missing");
            return;
        }
        const component = Qt.createComponent("qrc:/Kestrum/widgets/AppShell.qml");
        root.shell = component.status === Component.Ready ? component.createObject(shellHost, {
            firstPage: root.firstPage,
            firstPageEntry: root.firstPageEntry
        }) : null;
        if (!root.shell)
            console.warn("the navigator could not be made:", component.errorString());
        // The navigator owns the first page from here on.
        root.firstPage = null;
    }

    // Until the navigator exists: the first route makes the first page; any
    // later navigation makes the navigator, which starts on the stack as it
    // then is.
    Connections {
        target: AppRoute
        enabled: root.shell === null

        function onNavigatorReset() {
            if (root.firstPage === null && root.firstPageEntry < 0)
                root.makeFirstPage();
            else
                shellSoon.start();
        }
        function onNavigatorPush() {
            shellSoon.start();
        }
        function onNavigatorReplaceTop() {
            shellSoon.start();
        }
        function onNavigatorPop() {
            shellSoon.start();
        }
    }

    Timer {
        id: shellSoon
        interval: 0
        onTriggered: root.makeShell()
    }

    // The screens end where the keyring's notice begins while it shows.
    Item {
        id: firstPageHost
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: keyringNotice.shown ? keyringNotice.top : parent.bottom
    }

    Item {
        id: shellHost
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: keyringNotice.shown ? keyringNotice.top : parent.bottom
    }

    // Made the first time there is a notice, then kept (it hides itself):
    // the start does without its controls and its layout module.
    Loader {
        id: keyringNotice

        readonly property bool wanted: CacheAuth.hasKeyringNotice && Theme.fontsRegistered
        readonly property bool shown: keyringNotice.item?.visible ?? false

        function makeWhenWanted() {
            if (keyringNotice.wanted && AppLibrary.load())
                keyringNotice.active = true;
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: false
        source: "qrc:/Kestrum/app/KeyringNotice.qml"
        onWantedChanged: keyringNotice.makeWhenWanted()
        Component.onCompleted: keyringNotice.makeWhenWanted()
    }
}
