pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The in-application web page ("/webview"): a title bar with the back
// button and the title over the page, and the loading overlay while a page
// loads. The browser engine is only started while the page shows (Loader);
// its view comes from WebviewState, which wires it up.
Rectangle {
    id: root
    objectName: "webviewPage"

    required property string url
    required property string title

    color: Theme.colors.white

    WebviewState {
        id: pageState
        url: root.url
    }

    BackStep {
        onTaken: AppRoute.pop()
    }

    Item {
        id: titleBar
        objectName: "webviewTitleBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56

        AbstractButton {
            id: backButton
            objectName: "webviewBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            text: qsTrId("label_back")
            Accessible.name: qsTrId("label_back")
            onClicked: AppRoute.pop()

            contentItem: AssetBuilder {
                readonly property size iconSize: pageState.backIconSize(Theme.wUnit, Theme.hUnit)
                path: AppAssets.backIcon.path
                width: iconSize.width
                height: iconSize.height
                x: (backButton.width - width) / 2
                y: (backButton.height - height) / 2
            }
            background: Item {}
        }

        AppText {
            objectName: "webviewTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * (backButton.width + 16)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.title
            textStyle: Theme.convertTextResponsive(Theme.text16SemiBold)
            color: Theme.colors.gray800
        }
    }

    Loader {
        id: browserLoader
        objectName: "webviewLoader"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: pageState.showsWebView && root.visible
        sourceComponent: pageState.browser
        onLoaded: pageState.attachBrowser(item)
    }

    AppLoading {
        objectName: "webviewLoading"
        anchors.fill: parent
        loading: pageState.isLoading
    }
}
