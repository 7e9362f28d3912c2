pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Approving the suggestions of every open group of one analysis on the
// phone: 100% identical groups only by default when there are any. `ask()`
// opens it for the analysis shown; after a success it closes and then
// `approved` follows; after a failure it stays for another try.
Popup {
    id: root

    readonly property ApproveSuggestionsState approveState: approveState

    signal approved()

    function ask(analysisId: string, exactOpenCount: int, openClusterCount: int) {
        approveState.begin(analysisId, exactOpenCount, openClusterCount);
        root.open();
    }

    objectName: "analyzeApproveAllDialog"
    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: approveState.isSubmitting ? Popup.NoAutoClose : Popup.CloseOnEscape
    anchors.centerIn: parent
    width: parent ? parent.width - 50 * Theme.wUnit : 0
    padding: 20 * Theme.wUnit
    onClosed: approveState.end()

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }

    ApproveSuggestionsState {
        id: approveState
        onApproved: {
            root.close();
            root.approved();
        }
    }

    Connections {
        target: WorkspaceEpochProvider
        function onStateChanged() {
            root.close();
        }
    }

    background: Rectangle {
        radius: 16 * Theme.wUnit
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("analyze_approve_title")
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit
        HandheldText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            text: qsTrId("analyze_approve_title")
            color: Theme.colors.gray800
            textStyle: Theme.text16SemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flickable {
            id: body
            width: parent.width
            height: Math.min(bodyColumn.implicitHeight, Math.max(120 * Theme.hUnit, 0.7 * (root.parent ? root.parent.height : 0) - 168 * Theme.hUnit))
            contentHeight: bodyColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: bodyColumn
                width: body.width
                spacing: 12 * Theme.hUnit
                HandheldText {
                    objectName: "analyzeApproveSubtitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: approveState.subtitle
                    color: Theme.colors.gray500
                    textStyle: Theme.text14Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                HandheldText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTrId("analyze_approve_body")
                    color: Theme.colors.gray700
                    textStyle: Theme.text14Regular
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Rectangle {
                    objectName: "analyzeApproveNoneExact"
                    visible: approveState.showsNoneExactWarning
                    width: parent.width
                    height: warning.implicitHeight + 16 * Theme.hUnit
                    radius: 8 * Theme.wUnit
                    color: Theme.colors.amber50
                    border.width: 1
                    border.color: Theme.colors.amber200
                    HandheldText {
                        id: warning
                        x: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24 * Theme.wUnit
                        wrapMode: Text.Wrap
                        maximumLineCount: 4
                        elide: Text.ElideRight
                        text: qsTrId("analyze_approve_none_exact")
                        color: Theme.colors.amber700
                        textStyle: Theme.text12Regular
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Clickable {
                    objectName: "analyzeApproveExactOnly"
                    width: parent.width
                    height: Math.max(Theme.touchHeight(58 * Theme.hUnit), exactColumn.implicitHeight + 16 * Theme.hUnit)
                    text: qsTrId("analyze_approve_exact_only")
                    checkable: true
                    checked: approveState.approveExactOnly
                    enabled: !approveState.isSubmitting
                    onClicked: approveState.toggleExactOnly()
                    Rectangle {
                        anchors.fill: parent
                        radius: 8 * Theme.wUnit
                        color: Theme.colors.gray50
                        border.width: 1
                        border.color: Theme.colors.gray200
                    }
                    Rectangle {
                        id: box
                        x: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18 * Theme.wUnit
                        height: width
                        radius: 4 * Theme.wUnit
                        color: approveState.approveExactOnly ? Theme.colors.blue600 : Theme.colors.white
                        border.width: 1.5 * Theme.wUnit
                        border.color: approveState.approveExactOnly ? Theme.colors.blue600 : Theme.colors.gray300
                        AssetBuilder {
                            anchors.centerIn: parent
                            visible: approveState.approveExactOnly
                            width: 12 * Theme.wUnit
                            height: 12 * Theme.wUnit
                            path: AppAssets.checkIcon.path
                            color: Theme.colors.white
                        }
                    }
                    Column {
                        id: exactColumn
                        anchors.left: box.right
                        anchors.leftMargin: 10 * Theme.wUnit
                        anchors.right: parent.right
                        anchors.rightMargin: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2 * Theme.hUnit
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: qsTrId("analyze_approve_exact_only")
                            color: Theme.colors.gray800
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                            font.weight: Font.Medium
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: qsTrId("analyze_approve_zero_risk")
                            color: Theme.colors.gray500
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        }
                    }
                }
            }
        }
        AppButton {
            objectName: "analyzeApproveConfirm"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            kind: approveState.canApprove || approveState.isSubmitting ? AppButtons.Secondary : AppButtons.Disabled
            backgroundColor: Theme.colors.red600
            borderColor: Theme.colors.red600
            labelColor: Theme.colors.white
            loading: approveState.isSubmitting
            text: qsTrId("analyze_approve_confirm")
            onClicked: approveState.approveAll()
        }
        AppButton {
            objectName: "analyzeApproveCancel"
            width: parent.width
            height: Theme.touchHeight(44 * Theme.hUnit)
            focus: true
            kind: approveState.isSubmitting ? AppButtons.Disabled : AppButtons.Secondary
            text: qsTrId("btn_cancel")
            onClicked: root.close()
        }
    }
}
