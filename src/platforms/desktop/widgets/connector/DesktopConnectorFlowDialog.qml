pragma ComponentBehavior: Bound
// The pop-ups' content is named, so it is made at once rather than deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The connect flow as a dialog that a tap outside does not close: one step
// at a time, and the error, success and "already connected" dialogs over
// it. Each opening makes a fresh flowState.
Popup {
    id: root
    objectName: "connectorFlowDialog"
    // Read as what it connects.
    property string accessibleName: content.stepTexts.connectingTitle ?? ""

    // The flow opened with `request` ended; `connected`: after a success.
    signal flowFinished(var request, bool connected)

    property var request: ({})

    function openWith(inputs) {
        root.request = inputs;
        flowState.restart();
        root.open();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    // The step's first control has the keyboard as it opens.
    onOpened: FocusTools.focusInto(content, Qt.TabFocusReason)
    width: 410
    height: Math.min(620, parent ? parent.height - 40 : 620)
    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 12
        color: Theme.colors.white
    }


    component IconBox: Rectangle {
        id: box
        required property string icon
        width: 48
        height: 48
        radius: 10
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        AssetBuilder {
            anchors.centerIn: parent
            width: 32
            height: 32
            path: box.icon
        }
    }

    component Header: Row {
        id: header
        required property string brandIcon
        required property string connectorIcon
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        spacing: 8
        IconBox {
            icon: header.brandIcon
        }
        AssetBuilder {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            path: AppAssets.arrowRightIcon.path
            color: Theme.colors.gray400
        }
        IconBox {
            icon: header.connectorIcon
        }
    }

    component Title: AppText {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: Theme.text18SemiBold
        color: Theme.colors.gray900
    }

    component Body: AppText {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textStyle: Theme.text14Regular
        color: Theme.colors.gray600
    }

    component Badge: Rectangle {
        id: badge
        required property int number
        width: 24
        height: 24
        radius: 12
        color: Theme.colors.gray100
        AppText {
            anchors.centerIn: parent
            text: badge.number
            textStyle: Theme.text12SemiBold
            color: Theme.colors.gray600
        }
    }

    component FlowButton: DialogActionButton {
        id: button
        property bool primary: true
        width: parent ? parent.width : 0
        height: 40
        fillColor: button.enabled ? (button.primary ? Theme.colors.gray900 : Theme.colors.white) : Theme.colors.gray200
        borderColor: button.primary ? button.fillColor : Theme.colors.gray300
        labelColor: button.primary ? Theme.colors.white : Theme.colors.gray600
        labelStyle: Theme.text14SemiBold
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    component TickBox: Rectangle {
        id: check
        required property bool checked
        property bool muted: false
        width: 18
        height: 18
        radius: 4
        color: check.checked ? Theme.colors.blue600 : Theme.colors.white
        border.color: check.checked ? Theme.colors.blue600 : (check.muted ? Theme.colors.gray200 : Theme.colors.gray300)
        AssetBuilder {
            anchors.centerIn: parent
            visible: check.checked
            width: 12
            height: 12
            path: AppAssets.checkIcon.path
            color: Theme.colors.white
        }
    }

    // A step: one page of the pager, a scrolling body over its buttons. It
    // stands at its place in the flow's sequence and is shown while any of
    // it lies in the pager's view.
    component Step: Item {
        id: step
        required property ConnectorFlowState connectorFlow
        required property Item pager
        required property string kind
        readonly property int page: step.connectorFlow.stepPages[step.kind]
        readonly property var texts: step.connectorFlow.stepConfig
        default property alias body: bodyColumn.data
        property alias buttons: buttonColumn.data
        x: step.page * step.pager.width
        width: step.pager.width
        height: step.pager.height
        visible: step.page >= 0 && step.x + step.parent.x < step.pager.width && step.x + step.width + step.parent.x > 0
        Flickable {
            objectName: "connectorFlowStepBody"
            anchors.top: parent.top
            anchors.topMargin: 24
            anchors.bottom: buttonColumn.top
            anchors.bottomMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            contentHeight: bodyColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: bodyColumn
                width: parent.width
                spacing: 16
                Header {
                    brandIcon: step.connectorFlow.brandIcon
                    connectorIcon: step.texts.icon
                }
            }
        }
        Column {
            id: buttonColumn
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 8
        }
    }

    component CancelButton: FlowButton {
        id: cancelButton
        required property ConnectorFlowState connectorFlow
        objectName: "connectorFlowCancel"
        primary: false
        text: "Cancel"
        onClicked: cancelButton.connectorFlow.cancel()
    }

    component FlowCard: Popup {
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        dim: true
        padding: 24
        width: 410
        closePolicy: Popup.NoAutoClose
        Overlay.modal: Rectangle {
            color: Theme.colors.barrier
        }
        background: Rectangle {
            radius: 12
            color: Theme.colors.white
        }
    }

    contentItem: Item {
        id: content
        clip: true
        // Escape leaves the flow as Cancel does.
        Keys.onEscapePressed: flowState.cancel()

        // The flow's texts, as plain objects.
        readonly property var stepTexts: flowState.stepConfig
        readonly property var errorTexts: flowState.errorDialog
        readonly property var successTexts: flowState.successDialog

        ConnectorFlowState {
            id: flowState
            objectName: "connectorFlowState"
            connectorType: root.request["connectorType"] ?? "gmail"
            clientId: root.request["clientId"] ?? ""
            scopes: root.request["scopes"] ?? []
            isConnectFailed: root.request["isConnectFailed"] ?? false
            isLoginRequired: root.request["isLoginRequired"] ?? false
            errorType: root.request["errorType"] ?? ""
            skipToChannelSelection: root.request["skipToChannelSelection"] ?? false
            reauthenticate: root.request["reauthenticate"] ?? false
            onFinished: connected => {
                const asked = root.request;
                root.close();
                root.flowFinished(asked, connected);
            }
        }


        // The steps side by side, one page each, in the flow's order; the
        // strip slides to the shown step (the next one comes in from the
        // right, an earlier one from the left), and the content clips it so
        // that a page on its way out draws nothing beyond the dialog.
        Item {
            id: strip
            objectName: "connectorFlowPages"
            x: -flowState.currentStep * content.width
            width: content.width
            height: content.height
            Behavior on x {
                enabled: flowState.stepSlides
                NumberAnimation {
                    duration: Theme.durations.pageChange
                    // The standard ease-in-out curve.
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
                }
            }

            Step {
                objectName: "connectorFlowStep_intro"
                kind: "intro"
                pager: content
                connectorFlow: flowState
                Title {
                    text: content.stepTexts.introTitle
                }
                Repeater {
                    model: content.stepTexts.features
                    delegate: Row {
                        id: featureRow
                        required property var modelData
                        width: parent ? parent.width : 0
                        spacing: 12
                        Rectangle {
                            width: 28
                            height: 28
                            radius: 14
                            color: Theme.colors.blue600
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 14
                                height: 14
                                path: featureRow.modelData["icon"]
                                color: Theme.colors.white
                            }
                        }
                        Column {
                            width: featureRow.width - 40
                            spacing: 4
                            AppText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: featureRow.modelData["title"]
                                textStyle: Theme.text14SemiBold
                                color: Theme.colors.gray900
                            }
                            Body {
                                visible: text !== ""
                                text: featureRow.modelData["description"]
                                textStyle: Theme.text12Regular
                            }
                        }
                    }
                }
                buttons: [
                    FlowButton {
                        objectName: "connectorFlowStart"
                        text: content.stepTexts.startButtonText
                        onClicked: flowState.next()
                    },
                    CancelButton {
                        connectorFlow: flowState
                    }
                ]
            }

            Step {
                objectName: "connectorFlowStep_preparation"
                kind: "preparation"
                pager: content
                connectorFlow: flowState
                Title {
                    text: content.stepTexts.configTitle
                }
                Repeater {
                    model: content.stepTexts.instructions
                    delegate: Row {
                        id: instruction
                        required property var modelData
                        width: parent ? parent.width : 0
                        spacing: 12
                        Badge {
                            number: instruction.modelData["number"]
                        }
                        Column {
                            width: instruction.width - 36
                            spacing: 6
                            AppText {
                                objectName: "connectorInstructionTitle_" + instruction.modelData["number"]
                                width: parent.width
                                wrapMode: Text.WordWrap
                                textFormat: Text.StyledText
                                linkColor: color
                                text: instruction.modelData["title"]
                                textStyle: Theme.text14SemiBold
                                color: Theme.colors.gray900
                                onLinkActivated: link => flowState.openLink(link)
                                HoverHandler {
                                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                                }
                            }
                            Repeater {
                                model: instruction.modelData["bullets"]
                                delegate: Body {
                                    required property string modelData
                                    textFormat: Text.StyledText
                                    text: "• " + modelData
                                    textStyle: Theme.text12Regular
                                }
                            }
                            Repeater {
                                model: instruction.modelData["fields"]
                                delegate: Column {
                                    id: copyField
                                    required property var modelData
                                    width: parent ? parent.width : 0
                                    spacing: 4
                                    AppText {
                                        text: copyField.modelData["label"]
                                        textStyle: Theme.text12Medium
                                        color: Theme.colors.gray500
                                    }
                                    // The scopes show whole, a line broken where it must;
                                    // beyond the box's height they scroll inside it.
                                    Rectangle {
                                        width: parent.width
                                        height: Math.min(copyValue.implicitHeight + 16, 120)
                                        radius: 6
                                        color: Theme.colors.gray50
                                        border.color: Theme.colors.gray200
                                        Flickable {
                                            objectName: "connectorFlowCopyBox"
                                            anchors.fill: parent
                                            anchors.margins: 1
                                            clip: true
                                            contentWidth: width
                                            contentHeight: copyValue.implicitHeight + 14
                                            interactive: contentHeight > height
                                            boundsBehavior: Flickable.StopAtBounds
                                            AppText {
                                                id: copyValue
                                                objectName: "connectorFlowCopyValue"
                                                x: 7
                                                y: 7
                                                width: parent.width - 14
                                                text: copyField.modelData["value"]
                                                textStyle: Theme.text12Regular
                                                color: Theme.colors.gray800
                                                wrapMode: copyField.modelData["multiline"] ? Text.WrapAtWordBoundaryOrAnywhere
                                                                                           : Text.NoWrap
                                                elide: copyField.modelData["multiline"] ? Text.ElideNone : Text.ElideRight
                                                maximumLineCount: copyField.modelData["multiline"] ? 100 : 1
                                            }
                                        }
                                    }
                                    FlowButton {
                                        objectName: "connectorFlowCopy"
                                        width: 90
                                        height: 30
                                        primary: false
                                        text: copyField.modelData["multiline"] ? "Copy all" : "Copy"
                                        onClicked: flowState.copyText(copyField.modelData["value"], "Copied to clipboard")
                                    }
                                }
                            }
                            Body {
                                visible: text !== ""
                                textFormat: Text.StyledText
                                text: instruction.modelData["description"]
                                textStyle: Theme.text12Regular
                            }
                        }
                    }
                }
                buttons: [
                    FlowButton {
                        objectName: "connectorFlowConfirmConnection"
                        text: content.stepTexts.confirmButtonText
                        onClicked: flowState.next()
                    },
                    CancelButton {
                        connectorFlow: flowState
                    }
                ]
            }

            Step {
                objectName: "connectorFlowStep_slackWaiting"
                kind: "slackWaiting"
                pager: content
                connectorFlow: flowState
                Title {
                    text: content.stepTexts.introTitle
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Badge {
                        number: 1
                    }
                    Column {
                        width: parent.width - 36
                        spacing: 4
                        AppText {
                            text: "Slack will open in a new tab"
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Row {
                            Body {
                                width: implicitWidth
                                text: "If it doesn't open automatically, "
                                textStyle: Theme.text12Regular
                            }
                            AppText {
                                objectName: "connectorFlowSlackRetry"
                                text: "Click here to retry."
                                textStyle: Theme.text12Regular
                                font.underline: true
                                color: Theme.colors.gray900
                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }
                                TapHandler {
                                    onTapped: flowState.retrySlack()
                                }
                            }
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Badge {
                        number: 2
                    }
                    Column {
                        width: parent.width - 36
                        spacing: 4
                        AppText {
                            text: "If you are a Slack workspace owner"
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Body {
                            text: "Follow Slack's instructions to connect. Then return to this window, and the process will continue automatically."
                            textStyle: Theme.text12Regular
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Badge {
                        number: 3
                    }
                    Column {
                        width: parent.width - 36
                        spacing: 4
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "If you don't have permission to install external apps"
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Body {
                            text: "Follow Slack's instructions to request access. After approval, revisit the connect menu to continue setup."
                            textStyle: Theme.text12Regular
                        }
                    }
                }
                buttons: [
                    CancelButton {
                        connectorFlow: flowState
                    }
                ]
            }

            Step {
                objectName: "connectorFlowStep_channels"
                kind: "channels"
                pager: content
                connectorFlow: flowState
                Title {
                    text: "Connect Slack Channels to Varnhold AI"
                }
                Body {
                    horizontalAlignment: Text.AlignHCenter
                    text: "Successfully connected to your Slack workspace"
                }
                Rectangle {
                    width: parent.width
                    height: 36
                    radius: 6
                    color: Theme.colors.gray50
                    border.color: Theme.colors.gray200
                    AppText {
                        objectName: "connectorFlowTeamName"
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: flowState.teamNameText
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray800
                    }
                }
                AppText {
                    objectName: "connectorFlowChangeWorkspace"
                    text: "Change your Slack workspace"
                    textStyle: Theme.text12Regular
                    font.underline: true
                    color: Theme.colors.gray600
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: flowState.changeWorkspace()
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Badge {
                        number: 1
                    }
                    Column {
                        width: parent.width - 36
                        spacing: 6
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "Invite the Varnhold AI bot to specific channels"
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Body {
                            text: "To use Varnhold AI in Slack, invite the Varnhold AI bot to each channel you want to connect."
                            textStyle: Theme.text12Regular
                        }
                        AppText {
                            text: "In Slack, open the channel and type:"
                            textStyle: Theme.text12Medium
                            color: Theme.colors.gray500
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            Rectangle {
                                width: parent.width - 98
                                height: 32
                                radius: 6
                                color: Theme.colors.gray50
                                border.color: Theme.colors.gray200
                                AppText {
                                    x: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: "/invite @VarnholdAI"
                                    textStyle: Theme.text12Regular
                                    color: Theme.colors.gray800
                                }
                            }
                            FlowButton {
                                objectName: "connectorFlowCopyInvite"
                                width: 90
                                height: 32
                                primary: false
                                text: "Copy"
                                onClicked: flowState.copyInviteCommand("Copied to clipboard")
                            }
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Badge {
                        number: 2
                    }
                    Column {
                        width: parent.width - 36
                        spacing: 6
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: "Select channels to use with Varnhold AI"
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Body {
                            text: "Then click Refresh below to update the list.\nVarnhold AI only accesses messages in channels where it has been invited."
                            textStyle: Theme.text12Regular
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            Rectangle {
                                objectName: "connectorFlowChannelField"
                                width: parent.width - 44
                                height: 36
                                radius: 6
                                color: Theme.colors.white
                                border.color: Theme.colors.gray300
                                AppText {
                                    objectName: "connectorFlowChannelFieldText"
                                    x: 10
                                    width: parent.width - 36
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: flowState.channelFieldText
                                    textStyle: Theme.text14Regular
                                    color: flowState.showsChannelPlaceholder ? Theme.colors.gray400 : Theme.colors.gray900
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                AssetBuilder {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    rotation: flowState.channelListOpen ? 180 : 0
                                    path: AppAssets.arrowDownIcon.path
                                    color: Theme.colors.gray500
                                }
                                TapHandler {
                                    onTapped: flowState.toggleChannelList()
                                }
                            }
                            Rectangle {
                                objectName: "connectorFlowRefreshChannels"
                                width: 36
                                height: 36
                                radius: 6
                                color: Theme.colors.white
                                border.color: Theme.colors.gray300
                                AssetBuilder {
                                    visible: !flowState.isLoadingChannels
                                    anchors.centerIn: parent
                                    width: 16
                                    height: 16
                                    path: AppAssets.refreshCwIcon.path
                                    color: Theme.colors.gray600
                                }
                                BusyIndicator {
                                    visible: flowState.isLoadingChannels
                                    anchors.centerIn: parent
                                    width: 20
                                    height: 20
                                    running: visible
                                }
                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }
                                TapHandler {
                                    onTapped: flowState.refreshChannels()
                                }
                            }
                        }
                        Rectangle {
                            objectName: "connectorFlowChannelList"
                            visible: flowState.channelListOpen
                            width: parent.width
                            height: Math.min(channelColumn.implicitHeight + 8, 360)
                            radius: 6
                            color: Theme.colors.white
                            border.color: Theme.colors.gray200
                            clip: true
                            Flickable {
                                anchors.fill: parent
                                anchors.margins: 4
                                contentHeight: channelColumn.implicitHeight
                                boundsBehavior: Flickable.StopAtBounds
                                Column {
                                    id: channelColumn
                                    width: parent.width
                                    Repeater {
                                        model: flowState.isLoadingChannels ? 5 : 0
                                        delegate: BaseShimmerLoading {
                                            width: channelColumn.width
                                            height: 32
                                        }
                                    }
                                    Body {
                                        visible: !flowState.isLoadingChannels && flowState.channels.length === 0
                                        padding: 8
                                        text: "No channels found. Please invite @VarnholdAI to channels first."
                                        textStyle: Theme.text12Regular
                                    }
                                    Repeater {
                                        model: flowState.isLoadingChannels ? [] : flowState.channels
                                        delegate: Item {
                                            id: channelRow
                                            required property var modelData
                                            objectName: "connectorFlowChannel_" + channelRow.modelData["id"]
                                            width: channelColumn.width
                                            height: 36
                                            Row {
                                                x: 8
                                                anchors.verticalCenter: parent.verticalCenter
                                                spacing: 8
                                                TickBox {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    checked: channelRow.modelData["selected"]
                                                }
                                                AssetBuilder {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    width: 14
                                                    height: 14
                                                    path: channelRow.modelData["isPrivate"] ? AppAssets.lockIcon.path : AppAssets.tagPanelIcon.path
                                                    color: Theme.colors.gray500
                                                }
                                                AppText {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    width: channelRow.width - 70
                                                    text: channelRow.modelData["name"]
                                                    textStyle: Theme.text14Regular
                                                    color: Theme.colors.gray900
                                                    elide: Text.ElideRight
                                                }
                                            }
                                            HoverHandler {
                                                cursorShape: Qt.PointingHandCursor
                                            }
                                            TapHandler {
                                                onTapped: flowState.toggleChannel(channelRow.modelData["id"])
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Badge {
                        number: 3
                    }
                    Column {
                        width: parent.width - 36
                        spacing: 4
                        AppText {
                            text: "Use permissions from Slack"
                            textStyle: Theme.text14SemiBold
                            color: Theme.colors.gray900
                        }
                        Body {
                            text: "Access follows Slack membership & roles."
                            textStyle: Theme.text12Regular
                        }
                    }
                }
                buttons: [
                    FlowButton {
                        objectName: "connectorFlowConfirmChannels"
                        enabled: flowState.canConfirmChannels
                        text: content.stepTexts.confirmButtonText
                        onClicked: flowState.confirmChannels()
                    },
                    CancelButton {
                        connectorFlow: flowState
                    }
                ]
            }

            Step {
                objectName: "connectorFlowStep_connecting"
                kind: "connecting"
                pager: content
                connectorFlow: flowState
                Title {
                    text: content.stepTexts.connectingTitle
                }
                BusyIndicator {
                    objectName: "connectorFlowSpinner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: flowState.isConnecting
                    running: visible
                }
                Rectangle {
                    objectName: "connectorFlowInlineError"
                    visible: flowState.connectingError !== ""
                    width: parent.width
                    height: inlineError.implicitHeight + 20
                    radius: 8
                    color: Theme.colors.red50
                    border.color: Theme.colors.red200
                    AppText {
                        id: inlineError
                        x: 10
                        y: 10
                        width: parent.width - 20
                        wrapMode: Text.WordWrap
                        text: flowState.connectingError
                        textStyle: Theme.text12Regular
                        color: Theme.colors.red700
                    }
                }
                buttons: [
                    CancelButton {
                        connectorFlow: flowState
                    }
                ]
            }

            Step {
                objectName: "connectorFlowStep_drives"
                kind: "drives"
                pager: content
                connectorFlow: flowState
                Title {
                    text: "Select Drives to Connect"
                }
                Body {
                    horizontalAlignment: Text.AlignHCenter
                    text: "Connecting more drives helps provide more relevant and useful AI responses"
                }
                DesktopDriveSections {
                    drives: flowState.drives
                    editable: true
                    onToggled: id => flowState.toggleDrive(id)
                }
                buttons: [
                    FlowButton {
                        objectName: "connectorFlowConfirmDrives"
                        text: "Confirm selection"
                        onClicked: flowState.confirmDrives()
                    },
                    CancelButton {
                        connectorFlow: flowState
                    }
                ]
            }
        }

        // The dialogs over the flowState.
        FlowCard {
            objectName: "connectorErrorDialog"
            visible: flowState.errorDialogShown
            contentItem: Column {
                spacing: 16
                Header {
                    visible: !(content.errorTexts.isConnectFailed ?? false)
                    brandIcon: flowState.brandIcon
                    connectorIcon: content.errorTexts.icon ?? ""
                }
                Title {
                    objectName: "connectorErrorTitle"
                    text: content.errorTexts.title ?? ""
                }
                Body {
                    horizontalAlignment: Text.AlignHCenter
                    text: content.errorTexts.description ?? ""
                }
                Rectangle {
                    width: parent.width
                    height: errorBox.implicitHeight + 20
                    radius: 8
                    color: Theme.colors.red50
                    AssetBuilder {
                        id: errorIcon
                        x: 10
                        y: 10
                        width: 16
                        height: 16
                        path: AppAssets.alertTriangleIcon.path
                        color: Theme.colors.red600
                    }
                    AppText {
                        id: errorBox
                        objectName: "connectorErrorMessage"
                        anchors.left: errorIcon.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        y: 10
                        wrapMode: Text.WordWrap
                        text: content.errorTexts.errorBoxMessage ?? ""
                        textStyle: Theme.text12Regular
                        color: Theme.colors.red700
                    }
                }
                FlowButton {
                    objectName: "connectorErrorRetry"
                    text: content.errorTexts.retryButtonText ?? ""
                    onClicked: flowState.answerErrorDialog(true)
                }
                FlowButton {
                    objectName: "connectorErrorBack"
                    primary: false
                    text: content.errorTexts.backButtonText ?? ""
                    onClicked: flowState.answerErrorDialog(false)
                }
            }
        }

        FlowCard {
            objectName: "connectorSuccessDialog"
            visible: flowState.successDialogShown
            contentItem: Column {
                spacing: 16
                Header {
                    brandIcon: flowState.brandIcon
                    connectorIcon: content.successTexts.icon ?? ""
                }
                Title {
                    objectName: "connectorSuccessTitle"
                    text: content.successTexts.title ?? ""
                }
                Body {
                    horizontalAlignment: Text.AlignHCenter
                    text: content.successTexts.subtitle ?? ""
                }
                Repeater {
                    model: content.successTexts.steps ?? []
                    delegate: Row {
                        id: nextStep
                        required property var modelData
                        width: parent ? parent.width : 0
                        spacing: 12
                        Badge {
                            number: nextStep.modelData["number"]
                        }
                        Column {
                            width: nextStep.width - 36
                            spacing: 4
                            AppText {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: nextStep.modelData["title"]
                                textStyle: Theme.text14SemiBold
                                color: Theme.colors.gray900
                            }
                            Body {
                                visible: text !== ""
                                text: nextStep.modelData["description"]
                                textStyle: Theme.text12Regular
                            }
                        }
                    }
                }
                FlowButton {
                    objectName: "connectorSuccessGotIt"
                    text: content.successTexts.buttonText ?? ""
                    onClicked: flowState.closeSuccessDialog()
                }
            }
        }

        FlowCard {
            objectName: "slackAlreadyConnectedDialog"
            visible: flowState.alreadyConnectedShown
            contentItem: Column {
                spacing: 16
                AssetBuilder {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24
                    path: AppAssets.warningIcon.path
                    color: Theme.colors.gray900
                }
                Title {
                    text: "This Slack workspace is already connected to another Varnhold workspace"
                }
                Body {
                    horizontalAlignment: Text.AlignHCenter
                    text: "To proceed, ask an admin to disconnect it from the other Varnhold workspace, or choose a different Slack workspace."
                }
                FlowButton {
                    objectName: "slackAlreadyConnectedConfirm"
                    text: "Confirm"
                    onClicked: flowState.answerAlreadyConnected(false)
                }
                AppText {
                    objectName: "slackAlreadyConnectedAnother"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Connect another slack workspace"
                    textStyle: Theme.text14Medium
                    font.underline: true
                    color: Theme.colors.gray600
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        onTapped: flowState.answerAlreadyConnected(true)
                    }
                }
            }
        }
    }
}
