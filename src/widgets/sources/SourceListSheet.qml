pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Kestrum

// The handheld list of an answer's sources, rising from the bottom of the
// screen. It opens small (up to three sources) or, when the marked source
// is further down, big (all sources, scrolling); a swipe moves between the
// two and a swipe down from the small form closes it.
Popup {
    id: root
    property string accessibleName: qsTrId("source_list_title")

    property bool addsToChat: false
    readonly property SourceListState listState: listState
    readonly property real screenHeight: parent ? parent.height : 0
    readonly property real bigHeight: 0.9 * root.screenHeight
    readonly property real threshold: 0.75 * root.screenHeight
    property real smallHeight: 0
    property real currentHeight: 0
    property bool isExpanded: false
    property bool instantHeightChanges: true
    readonly property bool bigState: root.currentHeight >= root.threshold

    signal addToChat(var source)

    function show(sources, highlightDocId, highlightNumber) {
        listState.addsToChat = root.addsToChat;
        listState.open(sources, highlightDocId || "", highlightNumber || "");
        root.instantHeightChanges = true;
        root.smallHeight = listState.smallHeight(root.screenHeight);
        root.isExpanded = listState.autoExpand;
        root.currentHeight = root.isExpanded ? root.bigHeight : root.smallHeight;
        root.open();
    }
    // The end of a vertical drag, `velocity` downward positive.
    function release(velocity) {
        const wasBelow = root.currentHeight < root.threshold;
        if (velocity > 0) {
            root.isExpanded = false;
            if (root.currentHeight > root.threshold)
                root.currentHeight = root.smallHeight;
            else
                root.close();
        } else if (velocity < 0) {
            root.currentHeight = root.bigHeight;
            root.isExpanded = true;
            if (wasBelow)
                bigList.scrollTo(listState.state.highlightIndex);
        } else if (root.currentHeight > root.threshold) {
            root.currentHeight = root.bigHeight;
            root.isExpanded = true;
        } else if (root.currentHeight > root.smallHeight) {
            root.currentHeight = root.smallHeight;
            root.isExpanded = false;
        } else {
            root.close();
        }
    }

    objectName: "sourceListSheet"
    parent: Overlay.overlay
    // The panel along the bottom edge; a click above it falls on the
    // transparent barrier and closes the sheet.
    x: 0
    y: parent ? parent.height - root.currentHeight : 0
    width: parent ? parent.width : 0
    height: root.currentHeight
    padding: 0
    modal: true
    dim: false
    // The keyboard goes into the sheet as it opens.
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Overlay.modal: Item {}
    // Its name, read where it holds the keyboard itself.
    background: Item {
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("source_list_title")
    }
    onClosed: listState.close()

    SourceListState {
        id: listState
        onCloseRequested: root.close()
        onAddToChatRequested: source => root.addToChat(source)
        onScrollToHighlightRequested: index => {
            const adjusted = listState.smallHeight(root.screenHeight);
            if (listState.sourceCount > 0 && adjusted !== root.smallHeight) {
                root.instantHeightChanges = false;
                if (root.currentHeight === root.smallHeight)
                    root.currentHeight = adjusted;
                root.smallHeight = adjusted;
            }
            bigList.scrollTo(index);
        }
    }

    Item {
        anchors.fill: parent
        Rectangle {
            id: panel
            objectName: "sourceSheetPanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.currentHeight
            color: Theme.colors.white
            radius: 16
            border.color: Theme.colors.gray200

            Behavior on height {
                enabled: !root.instantHeightChanges
                NumberAnimation {
                    duration: 400
                    easing.type: Easing.InOutQuad
                }
            }

            // Clicks on the panel stay on it.
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }

            // The drag that makes the sheet taller or closes it is the
            // pointer's; the keyboard and a screen reader have its close button.
            MouseArea {
                id: dragArea
                objectName: "sourceSheetDrag"
                Accessible.ignored: true
                property real lastY
                property real lastTime
                property real velocity
                width: parent.width
                height: handle.height + header.height
                onPressed: mouse => {
                    dragArea.lastY = dragArea.mapToItem(null, mouse.x, mouse.y).y;
                    dragArea.lastTime = Date.now();
                    dragArea.velocity = 0;
                }
                onPositionChanged: mouse => {
                    const y = dragArea.mapToItem(null, mouse.x, mouse.y).y;
                    const now = Date.now();
                    dragArea.velocity = (y - dragArea.lastY) / Math.max(1, now - dragArea.lastTime);
                    root.currentHeight = Math.max(root.smallHeight, Math.min(root.bigHeight, root.currentHeight - (y - dragArea.lastY)));
                    dragArea.lastY = y;
                    dragArea.lastTime = now;
                }
                onReleased: root.release(Math.abs(dragArea.velocity) < 0.05 ? 0 : dragArea.velocity)
            }

            Item {
                id: handle
                width: parent.width
                height: 23
                Rectangle {
                    anchors.centerIn: parent
                    width: 30
                    height: 3
                    radius: 1.5
                    color: Theme.colors.gray800
                }
            }

            Item {
                id: header
                anchors.top: handle.bottom
                width: parent.width
                height: root.isExpanded ? 44 : 0
                visible: root.isExpanded

                AppText {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("source_list_title")
                    textStyle: Theme.text18SemiBold
                    color: Theme.colors.gray900
                }
                Rectangle {
                    objectName: "sourceSheetClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 8
                    color: Theme.colors.gray100
                    AssetBuilder {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        path: AppAssets.closeIcon.path
                        color: Theme.colors.gray600
                    }
                    TapHandler {
                        onTapped: root.close()
                    }
                }
            }

            Item {
                id: body
                anchors.top: header.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true

                Column {
                    objectName: "sourceSheetSkeleton"
                    visible: listState.state.isLoading
                    x: 16
                    width: parent.width - 32
                    spacing: 8
                    Repeater {
                        model: Math.max(1, Math.min(5, listState.sourceCount || 3))
                        delegate: SourceCardSkeleton {
                            width: parent.width
                        }
                    }
                }

                Column {
                    id: notice
                    objectName: "sourceSheetError"
                    visible: !listState.state.isLoading && listState.state.errorMessage.length > 0
                    x: 16
                    width: parent.width - 32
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
                        text: qsTrId("source_list_error_using_cached")
                        textStyle: Theme.text12Regular
                        color: Theme.colors.gray500
                    }
                }

                AppText {
                    objectName: "sourceSheetEmpty"
                    anchors.centerIn: parent
                    visible: !listState.state.isLoading && listState.sourceCount === 0
                    text: qsTrId("source_list_empty_state")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray500
                }

                // The small form: the first three sources, not scrolling.
                Column {
                    objectName: "sourceSheetSmall"
                    anchors.top: notice.bottom
                    x: 16
                    width: parent.width - 32
                    spacing: 10
                    visible: !listState.state.isLoading && !root.bigState

                    Repeater {
                        model: listState.cards
                        delegate: DelegateChooser {
                            role: "sourceType"
                            DelegateChoice {
                                roleValue: "web"
                                SourceCardWeb {
                                    required property int index
                                    visible: index < 3
                                    width: parent ? parent.width : 0
                                    isCompact: true
                                }
                            }
                            DelegateChoice {
                                SourceCard {
                                    visible: index < 3
                                    width: parent ? parent.width : 0
                                    listState: root.listState
                                }
                            }
                        }
                    }
                }

                // The big form: every source, scrolling.
                ListView {
                    id: bigList
                    objectName: "sourceSheetBig"
                    anchors.top: notice.bottom
                    anchors.bottom: parent.bottom
                    x: 8
                    width: parent.width - 16
                    visible: !listState.state.isLoading && root.bigState
                    spacing: 8
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: listState.cards

                    property int pendingIndex: -1
                    function scrollTo(index) {
                        if (index < 0)
                            return;
                        bigList.pendingIndex = index;
                        settle.restart();
                    }

                    // After the next layout: the list's extent is known then.
                    Timer {
                        id: settle
                        interval: 0
                        onTriggered: {
                            const end = Math.max(0, bigList.contentHeight - bigList.height);
                            scroll.to = Math.min(bigList.pendingIndex * 180, end);
                            scroll.restart();
                        }
                    }

                    NumberAnimation {
                        id: scroll
                        target: bigList
                        property: "contentY"
                        duration: 300
                        easing.type: Easing.InOutQuad
                    }

                    delegate: DelegateChooser {
                        role: "sourceType"
                        DelegateChoice {
                            roleValue: "web"
                            SourceCardWeb {
                                width: ListView.view.width
                            }
                        }
                        DelegateChoice {
                            SourceCard {
                                width: ListView.view.width
                                bigSize: true
                                listState: root.listState
                            }
                        }
                    }
                }
            }
        }

        AppLoading {
            anchors.fill: parent
            loading: listState.state.isPreviewLoading
        }
    }
}
