pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The navigator: shows the stack of routes that AppRoute keeps. Pushes and
// pops slide in the standard way; a replacement fades.
//
// It is made after the first frame (see AppRoot), so it starts on the stack
// AppRoute already holds. The page that frame showed (`firstPage`, made for
// the route entry `firstPageEntry`) is taken over rather than made again;
// once it has left the stack, the navigator destroys it.
StackView {
    id: root

    property Item firstPage: null
    property int firstPageEntry: -1

    function takeOverStack() {
        const pages = AppRoute.stackPages();
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[i];
            if (root.firstPage && page.entry === root.firstPageEntry) {
                // The stack sizes its pages while they show.
                root.firstPage.width = undefined;
                root.firstPage.height = undefined;
                root.push(root.firstPage, {}, StackView.Immediate);
            } else {
                root.push(page.source, page.properties, StackView.Immediate);
            }
        }
        releaseSoon.start();
    }

    function releaseFirstPage() {
        if (!root.firstPage || root.busy || root.find(item => item === root.firstPage) !== null)
            return;
        root.firstPage.destroy();
        root.firstPage = null;
    }

    replaceEnter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: AppRoute.fadeDuration
        }
    }
    replaceExit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: AppRoute.fadeDuration
        }
    }

    // A page leaves once its transition has ended.
    onBusyChanged: if (root.firstPage) releaseSoon.start()
    onCurrentItemChanged: if (root.firstPage) releaseSoon.start()

    Timer {
        id: releaseSoon
        interval: 0
        onTriggered: root.releaseFirstPage()
    }

    Connections {
        target: AppRoute

        function onNavigatorPush(source: url, properties: var, transition: int) {
            root.push(source, properties, transition);
        }
        function onNavigatorReplaceTop(source: url, properties: var, transition: int) {
            root.replace(root.currentItem, source, properties, transition);
        }
        function onNavigatorReset(source: url, properties: var, transition: int) {
            root.replace(null, source, properties, transition);
        }
        function onNavigatorPop(transition: int) {
            root.pop(transition);
        }
    }

    Component.onCompleted: {
        AppRoute.attachNavigator(root);
        root.takeOverStack();
    }
    Component.onDestruction: AppRoute.detachNavigator(root)
}
