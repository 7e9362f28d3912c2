pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Kestrum

// The panel that slides in from the right edge of the window with the
// sources of one answer, each a numbered card. A bubble places one and
// calls show() with the message's sources and the clicked citation; a
// click outside, the close button or Escape closes it. A document opens in
// a preview that can add it to the next prompt. The texts are fixed
// English texts.
Popup {
    id: root
    property string accessibleName: "Source"

    // The drawer is opened beside a canvas: 450 wide instead of 350.
    property bool isCanvasMode: false
    // Whoever placed the drawer handles addToChat().
    property bool addsToChat: false
    readonly property SourceListState listState: listState
    property real slide: 1

    // A source (a map with the source record's keys) to attach to the
    // next prompt; the drawer has closed already.
    signal addToChat(var source)

    function show(sources, highlightDocId, highlightNumber) {
        listState.addsToChat = root.addsToChat;
        listState.open(sources, highlightDocId || "", highlightNumber || "");
        root.open();
    }

    objectName: "desktopSourceListDrawer"
    parent: Overlay.overlay
    // The panel's column at the right edge; a click anywhere else falls on
    // the transparent barrier and closes the drawer.
    x: parent ? parent.width - width : 0
    y: 0
    width: root.isCanvasMode ? 450 : 350
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The keyboard comes to the drawer, on its first control; Escape closes
    // it, and the keyboard goes back to what opened it.
    focus: true
    onOpened: FocusTools.focusInto(panel)
    background: Item {}
    Overlay.modal: Item {}

    enter: Transition {
        NumberAnimation {
            property: "slide"
            from: 1
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {}
    onClosed: {
        listState.close();
        root.slide = 1;
    }

    SourceListState {
        id: listState
        englishTexts: true
        ownPreview: true
        onCloseRequested: root.close()
        onAddToChatRequested: source => root.addToChat(source)
        onScrollToHighlightRequested: index => list.scrollTo(index)
        onFilePreviewRequested: (title, docId) => preview.show({
            fileName: title,
            documentId: docId,
            addsToChat: root.addsToChat
        })
    }

    DesktopFilePreviewDialog {
        id: preview
        onAddToChat: documentId => listState.addPreviewedToChat(documentId)
    }

    Item {
        anchors.fill: parent
        Rectangle {
            id: panel
            objectName: "sourceDrawerPanel"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: (root.isCanvasMode ? 450 : 350) - 16
            radius: 16
            color: Theme.colors.white
            border.color: Theme.colors.gray200
            border.width: 1
            clip: true
            transform: Translate {
                x: root.slide * (panel.width + 16)
            }

            // Clicks on the panel stay on it.
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }

            Item {
                id: header
                width: parent.width
                height: 56

                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Source"
                    textStyle: Theme.text16SemiBold
                    color: Theme.colors.gray900
                }

                DrawerCloseButton {
                    objectName: "sourceDrawerClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: root.close()
                }
            }

            Column {
                id: notice
                objectName: "sourceDrawerError"
                anchors.top: header.bottom
                x: 20
                width: parent.width - 40
                spacing: 2
                visible: listState.state.errorMessage.length > 0 && !listState.state.isLoading
                height: visible ? implicitHeight + 8 : 0

                AppText {
                    width: parent.width
                    text: listState.state.errorMessage
                    textStyle: Theme.text14Medium
                    color: Theme.colors.red600
                    wrapMode: Text.Wrap
                }
                AppText {
                    width: parent.width
                    text: "Using cached data"
                    textStyle: Theme.text12Regular
                    color: Theme.colors.gray500
                }
            }

            Column {
                objectName: "sourceDrawerSkeleton"
                anchors.top: header.bottom
                x: 20
                width: parent.width - 40
                spacing: 20
                visible: listState.state.isLoading

                Repeater {
                    model: Math.max(1, Math.min(5, listState.sourceCount))
                    delegate: SourceCardSkeleton {
                        width: parent.width
                    }
                }
            }

            ListView {
                id: list
                objectName: "sourceDrawerList"
                anchors.top: notice.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                visible: !listState.state.isLoading
                spacing: 6
                topMargin: 6
                bottomMargin: 12
                boundsBehavior: Flickable.StopAtBounds
                model: listState.cards

                property int pendingIndex: -1
                function scrollTo(index) {
                    if (index < 0)
                        return;
                    list.pendingIndex = index;
                    settle.restart();
                }

                // After the next layout: the list's extent is known then.
                Timer {
                    id: settle
                    interval: 0
                    onTriggered: {
                        const index = list.pendingIndex;
                        const end = Math.max(0, list.contentHeight + list.topMargin + list.bottomMargin - list.height);
                        scroll.to = Math.min(index * 120, end) - list.topMargin;
                        scroll.restart();
                    }
                }

                NumberAnimation {
                    id: scroll
                    target: list
                    property: "contentY"
                    duration: 300
                    easing.type: Easing.InOutQuad
                }

                delegate: DelegateChooser {
                    role: "sourceType"
                    DelegateChoice {
                        roleValue: "web"
                        DesktopSourceCardWeb {
                            width: ListView.view.width
                        }
                    }
                    DelegateChoice {
                        DesktopSourceCard {
                            width: ListView.view.width
                            listState: root.listState
                        }
                    }
                }
            }

            AppText {
                objectName: "sourceDrawerEmpty"
                anchors.centerIn: parent
                visible: !listState.state.isLoading && listState.sourceCount === 0
                text: "No sources available"
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
            }
        }

        AppLoading {
            objectName: "sourceDrawerLoading"
            anchors.fill: parent
            loading: listState.state.isPreviewLoading
        }
    }
}
