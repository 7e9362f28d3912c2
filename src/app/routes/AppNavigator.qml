pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The navigator: shows the stack of routes that AppRoute keeps. Pushes and
// pops slide in the standard way; a replacement fades.
StackView {
    id: root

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

    Component.onCompleted: AppRoute.attachNavigator(root)
    Component.onDestruction: AppRoute.detachNavigator(root)
}
