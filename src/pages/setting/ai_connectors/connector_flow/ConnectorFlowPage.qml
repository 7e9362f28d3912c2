pragma ComponentBehavior: Bound
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Kestrum

// The connect flow on the phone: a page over the whole window, one step at a
// time (introduction, preparation, Slack's waiting step, channels, drives,
// connecting), with the error, success and "already connected" dialogs over
// it. `flowFinished` tells, as it closes, whether a connection was made.
Popup {
    id: root

    property var request: ({})

    signal flowFinished(var request, bool connected)

    function openWith(inputs: var) {
        root.request = inputs;
        root.open();
        flowState.restart();
    }

    objectName: "connectorFlowPage"
    parent: Overlay.overlay
    // Read as what it connects.
    property string accessibleName: root.texts.connectingTitle ?? ""
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onClosed: if (flowState.currentStep >= 0 && !root.ended) flowState.cancel()

    property bool ended: false
    onAboutToShow: root.ended = false

    background: Rectangle {
        color: Theme.colors.white
    }

    readonly property var texts: flowState.stepConfig
    readonly property string kind: flowState.stepKind
    readonly property var errorTexts: flowState.errorDialog
    readonly property var successTexts: flowState.successDialog

    ConnectorFlowState {
        id: flowState
        objectName: "connectorFlowState"
        catalogueTexts: true
        connectorType: root.request["connectorType"] ?? "gmail"
        clientId: root.request["clientId"] ?? ""
        scopes: root.request["scopes"] ?? []
        isConnectFailed: root.request["isConnectFailed"] ?? false
        isLoginRequired: root.request["isLoginRequired"] ?? false
        errorType: root.request["errorType"] ?? ""
        skipToChannelSelection: root.request["skipToChannelSelection"] ?? false
        reauthenticate: root.request["reauthenticate"] ?? false
        onFinished: connected => {
            root.ended = true;
            const asked = root.request;
            root.close();
            root.flowFinished(asked, connected);
        }
    }

    component FlowButton: DialogActionButton {
        id: button
        property bool primary: true
        width: parent ? parent.width : 0
        height: 48 * Theme.hUnit
        Accessible.name: button.text
        fillColor: button.enabled ? (button.primary ? Theme.colors.gray900 : Theme.colors.white) : Theme.colors.gray200
        borderColor: button.primary ? button.fillColor : Theme.colors.gray300
        labelColor: button.primary ? Theme.colors.white : Theme.colors.gray600
        labelStyle: Theme.text14SemiBold
    }
    component Title: AppText {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textStyle: Theme.text18SemiBold
        font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
        color: Theme.colors.gray900
    }
    component Body: AppText {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        textStyle: Theme.text14Regular
        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
        color: Theme.colors.gray600
    }
    component Badge: Rectangle {
        id: badge
        required property int number
        width: 24 * Theme.wUnit
        height: 24 * Theme.wUnit
        radius: width / 2
        color: Theme.colors.gray100
        AppText {
            anchors.centerIn: parent
            text: badge.number
            textStyle: Theme.text12SemiBold
            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
            color: Theme.colors.gray600
        }
    }
    // A numbered instruction: its title and, under it, its text.
    component Instruction: Row {
        id: instructionRow
        required property int number
        required property string title
        property string text
        width: parent ? parent.width : 0
        spacing: 12 * Theme.wUnit
        Badge {
            number: instructionRow.number
        }
        Column {
            width: instructionRow.width - 36 * Theme.wUnit
            spacing: 2 * Theme.hUnit
            Body {
                text: instructionRow.title
                color: Theme.colors.gray900
            }
            Body {
                visible: text !== ""
                text: instructionRow.text
            }
        }
    }
    component TickRow: Clickable {
        id: tick
        required property string itemId
        required property string label
        required property bool ticked
        // What stands between the box and the label: an icon, or a sign
        // (both empty: nothing, and the label follows the box).
        property string markIcon
        property string markText
        readonly property bool marked: tick.markIcon !== "" || tick.markText !== ""
        width: parent ? parent.width : 0
        height: 44 * Theme.hUnit
        text: tick.label
        checkable: true
        checked: tick.ticked
        accessibleRole: Accessible.CheckBox
        Rectangle {
            id: box
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * Theme.wUnit
            height: 20 * Theme.wUnit
            radius: 4 * Theme.wUnit
            color: tick.ticked ? Theme.colors.blue600 : Theme.colors.white
            border.color: tick.ticked ? Theme.colors.blue600 : Theme.colors.gray300
            AssetBuilder {
                anchors.centerIn: parent
                visible: tick.ticked
                width: 12 * Theme.wUnit
                height: 12 * Theme.wUnit
                path: AppAssets.checkIcon.path
                color: Theme.colors.white
            }
        }
        Item {
            id: mark
            objectName: "tickRowMark"
            anchors.left: box.right
            anchors.leftMargin: tick.marked ? 10 * Theme.wUnit : 0
            anchors.verticalCenter: parent.verticalCenter
            width: tick.marked ? 14 * Theme.wUnit : 0
            height: 14 * Theme.wUnit
            AssetBuilder {
                objectName: "tickRowMarkIcon"
                anchors.fill: parent
                path: tick.markIcon
                color: Theme.colors.gray500
            }
            AppText {
                objectName: "tickRowMarkText"
                anchors.centerIn: parent
                text: tick.markText
                textStyle: Theme.text14Medium
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray500
            }
        }
        AppText {
            anchors.left: mark.right
            anchors.leftMargin: tick.marked ? 8 * Theme.wUnit : 12 * Theme.wUnit
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: tick.label
            textStyle: Theme.text14Regular
            font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
            color: Theme.colors.gray900
            elide: Text.ElideRight
        }
    }
    component DialogCard: Rectangle {
        default property alias body: cardColumn.data
        anchors.fill: parent
        color: Theme.colors.blackAlpha40
        z: 10
        TapHandler {}
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 48 * Theme.wUnit
            height: cardColumn.height + 48 * Theme.hUnit
            radius: 16 * Theme.wUnit
            color: Theme.colors.white
            Column {
                id: cardColumn
                x: 24 * Theme.wUnit
                y: 24 * Theme.hUnit
                width: parent.width - 48 * Theme.wUnit
                spacing: 14 * Theme.hUnit
            }
        }
    }

    contentItem: Item {
        objectName: "connectorFlowPageContent"
        // The header: the app and the connector, and a close mark.
        Item {
            id: header
            width: parent.width
            height: 64 * Theme.hUnit
            ConnectorLogoPair {
                anchors.centerIn: parent
                connectorIcon: root.texts.icon ?? flowState.brandIcon
            }
            Clickable {
                objectName: "connectorFlowCancel"
                anchors.right: parent.right
                anchors.rightMargin: 16 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: 28 * Theme.wUnit
                height: 28 * Theme.wUnit
                text: qsTrId("btn_cancel")
                onClicked: flowState.cancel()
                AssetBuilder {
                    anchors.centerIn: parent
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.closeIcon.path
                    color: Theme.colors.gray600
                }
            }
        }

        Flickable {
            id: body
            objectName: "connectorFlowBody"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: buttons.top
            anchors.bottomMargin: 12 * Theme.hUnit
            contentHeight: steps.height + 24 * Theme.hUnit
            clip: true

            Column {
                id: steps
                x: 20 * Theme.wUnit
                width: body.width - 40 * Theme.wUnit
                spacing: 16 * Theme.hUnit

                // Introduction.
                Column {
                    objectName: "connectorFlowStep_intro"
                    width: steps.width
                    visible: root.kind === "intro"
                    spacing: 16 * Theme.hUnit
                    Title {
                        text: root.texts.introTitle ?? ""
                    }
                    Repeater {
                        model: root.texts.features ?? []
                        delegate: Row {
                            id: feature
                            required property var modelData
                            width: steps.width
                            spacing: 12 * Theme.wUnit
                            Rectangle {
                                width: 28 * Theme.wUnit
                                height: 28 * Theme.wUnit
                                radius: width / 2
                                color: Theme.colors.blue600
                                AssetBuilder {
                                    anchors.centerIn: parent
                                    width: 14 * Theme.wUnit
                                    height: 14 * Theme.wUnit
                                    path: feature.modelData["icon"]
                                    color: Theme.colors.white
                                }
                            }
                            Column {
                                width: feature.width - 40 * Theme.wUnit
                                spacing: 4 * Theme.hUnit
                                AppText {
                                    width: parent.width
                                    wrapMode: Text.WordWrap
                                    text: feature.modelData["title"]
                                    textStyle: Theme.text14SemiBold
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: Theme.colors.gray900
                                }
                                Body {
                                    visible: text !== ""
                                    text: feature.modelData["description"]
                                }
                            }
                        }
                    }
                }

                // Preparation.
                Column {
                    objectName: "connectorFlowStep_preparation"
                    width: steps.width
                    visible: root.kind === "preparation"
                    spacing: 16 * Theme.hUnit
                    Title {
                        text: root.texts.configTitle ?? ""
                    }
                    Repeater {
                        model: root.texts.instructions ?? []
                        delegate: Row {
                            id: instruction
                            required property var modelData
                            width: steps.width
                            spacing: 12 * Theme.wUnit
                            Badge {
                                number: instruction.modelData["number"]
                            }
                            Column {
                                width: instruction.width - 36 * Theme.wUnit
                                spacing: 6 * Theme.hUnit
                                AppText {
                                    objectName: "connectorInstructionTitle_" + instruction.modelData["number"]
                                    width: parent.width
                                    wrapMode: Text.WordWrap
                                    textFormat: Text.StyledText
                                    linkColor: color
                                    text: instruction.modelData["title"]
                                    textStyle: Theme.text14SemiBold
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: Theme.colors.gray900
                                    onLinkActivated: link => flowState.openLink(link)
                                }
                                Repeater {
                                    model: instruction.modelData["bullets"]
                                    delegate: Body {
                                        required property string modelData
                                        textFormat: Text.StyledText
                                        text: "• " + modelData
                                    }
                                }
                                Repeater {
                                    model: instruction.modelData["fields"]
                                    delegate: Column {
                                        id: copyField
                                        required property var modelData
                                        width: parent ? parent.width : 0
                                        spacing: 4 * Theme.hUnit
                                        AppText {
                                            text: copyField.modelData["label"]
                                            textStyle: Theme.text12Medium
                                            font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                            color: Theme.colors.gray500
                                        }
                                        Rectangle {
                                            width: parent.width
                                            height: Math.min(copyValue.implicitHeight + 16 * Theme.hUnit, 120 * Theme.hUnit)
                                            radius: 6 * Theme.wUnit
                                            color: Theme.colors.gray50
                                            border.color: Theme.colors.gray200
                                            clip: true
                                            AppText {
                                                id: copyValue
                                                x: 8 * Theme.wUnit
                                                y: 8 * Theme.hUnit
                                                width: parent.width - 16 * Theme.wUnit
                                                text: copyField.modelData["value"]
                                                textStyle: Theme.text12Regular
                                                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                                color: Theme.colors.gray800
                                                wrapMode: Text.WrapAnywhere
                                            }
                                        }
                                        FlowButton {
                                            objectName: "connectorFlowCopy"
                                            width: 100 * Theme.wUnit
                                            height: 32 * Theme.hUnit
                                            primary: false
                                            text: copyField.modelData["multiline"] ? qsTrId("connector_step_config_button_copy_all")
                                                                                   : qsTrId("connector_step_config_button_copy")
                                            onClicked: flowState.copyText(copyField.modelData["value"], qsTrId("connector_step_config_toast_copied"))
                                        }
                                    }
                                }
                                Body {
                                    visible: text !== ""
                                    textFormat: Text.StyledText
                                    text: instruction.modelData["description"]
                                }
                            }
                        }
                    }
                }

                // Slack: waiting for the browser.
                Column {
                    objectName: "connectorFlowStep_slackWaiting"
                    width: steps.width
                    visible: root.kind === "slackWaiting"
                    spacing: 16 * Theme.hUnit
                    Title {
                        text: root.texts.configTitle ?? ""
                    }
                    Repeater {
                        model: [{title: qsTrId("connector_step_config_slack_step1_title"),
                                 text: qsTrId("connector_step_config_slack_step1_desc_prefix")},
                            {title: qsTrId("connector_step_config_slack_step2_title"),
                             text: qsTrId("connector_step_config_slack_step2_desc")},
                            {title: qsTrId("connector_step_config_slack_step3_title"),
                             text: qsTrId("connector_step_config_slack_step3_desc")}]
                        delegate: Row {
                            id: waitingRow
                            required property var modelData
                            required property int index
                            width: steps.width
                            spacing: 12 * Theme.wUnit
                            Badge {
                                number: waitingRow.index + 1
                            }
                            Column {
                                width: waitingRow.width - 36 * Theme.wUnit
                                spacing: 4 * Theme.hUnit
                                Body {
                                    text: waitingRow.modelData.title
                                    color: Theme.colors.gray900
                                }
                                Body {
                                    text: waitingRow.modelData.text
                                }
                                Clickable {
                                    objectName: "connectorFlowSlackRetry"
                                    visible: waitingRow.index === 0
                                    width: parent.width
                                    height: visible ? retryText.height : 0
                                    text: retryText.text
                                    onClicked: flowState.retrySlack()
                                    Body {
                                        id: retryText
                                        text: qsTrId("connector_step_config_slack_step1_desc_link")
                                        font.underline: true
                                    }
                                }
                            }
                        }
                    }
                }

                // Slack: the channels.
                Column {
                    objectName: "connectorFlowStep_channels"
                    width: steps.width
                    visible: root.kind === "channels"
                    spacing: 12 * Theme.hUnit
                    Title {
                        text: qsTrId("connector_step_select_channels_title")
                    }
                    Body {
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("connector_step_select_channels_subtitle")
                    }
                    AppText {
                        objectName: "connectorFlowTeamName"
                        text: flowState.teamNameText
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray800
                    }
                    Clickable {
                        objectName: "connectorFlowChangeWorkspace"
                        width: changeText.implicitWidth
                        height: changeText.height
                        text: qsTrId("connector_step_select_channels_change_workspace")
                        onClicked: flowState.changeWorkspace()
                        Body {
                            id: changeText
                            width: implicitWidth
                            text: qsTrId("connector_step_select_channels_change_workspace")
                            font.underline: true
                        }
                    }
                    Instruction {
                        number: 1
                        title: qsTrId("connector_step_select_channels_step1_title")
                        text: qsTrId("connector_step_select_channels_step1_desc")
                    }
                    AppText {
                        width: steps.width
                        wrapMode: Text.WordWrap
                        text: qsTrId("connector_step_select_channels_step1_slack_command")
                        textStyle: Theme.text12Regular
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        color: Theme.colors.gray500
                    }
                    Row {
                        width: steps.width
                        spacing: 8 * Theme.wUnit
                        Rectangle {
                            width: steps.width - 52 * Theme.wUnit
                            height: 36 * Theme.hUnit
                            radius: 6 * Theme.wUnit
                            color: Theme.colors.gray50
                            border.color: Theme.colors.gray200
                            AppText {
                                x: 8 * Theme.wUnit
                                anchors.verticalCenter: parent.verticalCenter
                                text: "/invite @VarnholdAI"
                                textStyle: Theme.text12Regular
                                font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                                color: Theme.colors.gray800
                            }
                        }
                        FlowButton {
                            objectName: "connectorFlowCopyInvite"
                            width: 44 * Theme.wUnit
                            height: 36 * Theme.hUnit
                            primary: false
                            text: qsTrId("connector_step_config_button_copy")
                            onClicked: flowState.copyInviteCommand(qsTrId("toast_copied_to_clipboard"))
                        }
                    }
                    Instruction {
                        number: 2
                        title: qsTrId("connector_step_select_channels_step2_title")
                        text: qsTrId("connector_step_select_channels_step2_desc")
                    }
                    // The field that opens and closes the list, and the
                    // list's refresh.
                    Row {
                        width: steps.width
                        spacing: 8 * Theme.wUnit
                        Clickable {
                            objectName: "connectorFlowChannelField"
                            width: parent.width - 36 * Theme.wUnit - parent.spacing
                            height: 36 * Theme.hUnit
                            enabled: !flowState.isLoadingChannels
                            text: flowState.channelFieldText
                            accessibleRole: Accessible.ComboBox
                            onClicked: flowState.toggleChannelList()
                            Rectangle {
                                anchors.fill: parent
                                radius: 6 * Theme.wUnit
                                color: Theme.colors.white
                                border.color: Theme.colors.gray300
                                AppText {
                                    objectName: "connectorFlowChannelFieldText"
                                    x: 10 * Theme.wUnit
                                    width: parent.width - 40 * Theme.wUnit
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: flowState.channelFieldText
                                    textStyle: Theme.text14Regular
                                    font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                                    color: flowState.showsChannelPlaceholder ? Theme.colors.gray400 : Theme.colors.gray900
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                                AssetBuilder {
                                    objectName: "connectorFlowChannelFieldArrow"
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10 * Theme.wUnit
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16 * Theme.wUnit
                                    height: 16 * Theme.wUnit
                                    rotation: flowState.channelListOpen ? 180 : 0
                                    path: AppAssets.arrowDownIcon.path
                                    color: Theme.colors.gray500
                                }
                            }
                        }
                        Clickable {
                            objectName: "connectorFlowRefreshChannels"
                            width: 36 * Theme.wUnit
                            height: 36 * Theme.hUnit
                            enabled: !flowState.isLoadingChannels
                            text: qsTrId("a11y_refresh")
                            onClicked: flowState.refreshChannels()
                            Rectangle {
                                anchors.fill: parent
                                radius: 6 * Theme.wUnit
                                color: Theme.colors.white
                                border.color: Theme.colors.gray300
                                AssetBuilder {
                                    anchors.centerIn: parent
                                    visible: !flowState.isLoadingChannels
                                    width: 16 * Theme.wUnit
                                    height: 16 * Theme.wUnit
                                    path: AppAssets.refreshCwIcon.path
                                    color: Theme.colors.gray600
                                }
                                LoadingIndicator {
                                    objectName: "connectorFlowChannelsSpinner"
                                    anchors.centerIn: parent
                                    visible: flowState.isLoadingChannels
                                    size: 16 * Theme.wUnit
                                    strokeWidth: 2 * Theme.wUnit
                                    color: Theme.colors.gray600
                                }
                            }
                        }
                    }
                    // The list, while the field has it open: placeholder
                    // rows while it loads, else the channels (or the word
                    // that there are none), scrolling within its cap.
                    Rectangle {
                        objectName: "connectorFlowChannelList"
                        visible: flowState.channelListOpen
                        width: steps.width
                        height: Math.min(channelColumn.implicitHeight + 8 * Theme.hUnit, 220 * Theme.hUnit)
                        radius: 6 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray200
                        clip: true
                        Flickable {
                            objectName: "connectorFlowChannelScroll"
                            anchors.fill: parent
                            anchors.margins: 4 * Theme.hUnit
                            contentHeight: channelColumn.implicitHeight
                            boundsBehavior: Flickable.StopAtBounds
                            Column {
                                id: channelColumn
                                width: parent.width
                                Repeater {
                                    model: flowState.isLoadingChannels ? 5 : 0
                                    delegate: Item {
                                        objectName: "connectorFlowChannelPlaceholder"
                                        width: channelColumn.width
                                        height: 40 * Theme.hUnit
                                        Row {
                                            x: 8 * Theme.wUnit
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 10 * Theme.wUnit
                                            BaseShimmerLoading {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 20 * Theme.wUnit
                                                height: 20 * Theme.wUnit
                                                radius: 4 * Theme.wUnit
                                            }
                                            BaseShimmerLoading {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: 14 * Theme.wUnit
                                                height: 14 * Theme.wUnit
                                                radius: 3 * Theme.wUnit
                                            }
                                            BaseShimmerLoading {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: channelColumn.width - 78 * Theme.wUnit
                                                height: 12 * Theme.hUnit
                                                radius: 4 * Theme.wUnit
                                            }
                                        }
                                    }
                                }
                                Body {
                                    objectName: "connectorFlowNoChannels"
                                    width: channelColumn.width
                                    padding: 8 * Theme.wUnit
                                    visible: !flowState.isLoadingChannels && flowState.channels.length === 0
                                    text: qsTrId("connector_step_select_channels_no_channels")
                                }
                                Repeater {
                                    model: flowState.isLoadingChannels ? [] : flowState.channels
                                    delegate: TickRow {
                                        required property var modelData
                                        objectName: "connectorFlowChannel_" + modelData["id"]
                                        x: 8 * Theme.wUnit
                                        width: channelColumn.width - 16 * Theme.wUnit
                                        itemId: modelData["id"]
                                        label: modelData["name"]
                                        ticked: modelData["selected"]
                                        markIcon: modelData["markIcon"]
                                        markText: modelData["markText"]
                                        onClicked: flowState.toggleChannel(itemId)
                                    }
                                }
                            }
                        }
                    }
                    Instruction {
                        objectName: "connectorFlowChannelsPermissions"
                        number: 3
                        title: qsTrId("connector_step_select_channels_step3_title")
                        text: qsTrId("connector_step_select_channels_step3_desc")
                    }
                }

                // Google Drive: the drives.
                Column {
                    objectName: "connectorFlowStep_drives"
                    width: steps.width
                    visible: root.kind === "drives"
                    spacing: 12 * Theme.hUnit
                    Title {
                        text: qsTrId("connector_step_select_drives_title")
                    }
                    Body {
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("connector_step_select_drives_desc")
                    }
                    AppText {
                        text: qsTrId("connector_step_select_drives_user_owned")
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                    Body {
                        text: qsTrId("connector_step_select_drives_user_owned_desc")
                    }
                    Rectangle {
                        objectName: "connectorFlowDrivesDivider"
                        width: steps.width
                        height: 1 * Theme.hUnit
                        color: Theme.colors.gray200
                    }
                    AppText {
                        text: qsTrId("connector_step_select_drives_shared")
                        textStyle: Theme.text14SemiBold
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        color: Theme.colors.gray900
                    }
                    Body {
                        text: qsTrId("connector_step_select_drives_shared_desc")
                    }
                    Repeater {
                        model: flowState.drives
                        delegate: TickRow {
                            required property var modelData
                            objectName: "driveRow_" + modelData["id"]
                            itemId: modelData["id"]
                            label: modelData["name"]
                            ticked: modelData["selected"]
                            onClicked: flowState.toggleDrive(itemId)
                        }
                    }
                    Rectangle {
                        objectName: "connectorFlowDrivesClosingDivider"
                        width: steps.width
                        height: 1 * Theme.hUnit
                        visible: flowState.hasDrives
                        color: Theme.colors.gray200
                    }
                }

                // Connecting.
                Column {
                    objectName: "connectorFlowStep_connecting"
                    width: steps.width
                    visible: root.kind === "connecting"
                    spacing: 16 * Theme.hUnit
                    Title {
                        text: root.texts.connectingTitle ?? ""
                    }
                    LoadingIndicator {
                        objectName: "connectorFlowSpinner"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: flowState.isConnecting
                        size: 32 * Theme.wUnit
                        color: Theme.colors.gray800
                    }
                    Body {
                        objectName: "connectorFlowInlineError"
                        visible: flowState.connectingError !== ""
                        text: flowState.connectingError
                        color: Theme.colors.red700
                    }
                }
            }
        }

        Column {
            id: buttons
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 20 * Theme.wUnit
            anchors.rightMargin: 20 * Theme.wUnit
            anchors.bottomMargin: 24 * Theme.hUnit
            spacing: 10 * Theme.hUnit

            FlowButton {
                objectName: "connectorFlowStart"
                visible: root.kind === "intro"
                text: root.texts.startButtonText ?? ""
                onClicked: flowState.next()
            }
            FlowButton {
                objectName: "connectorFlowConfirmConnection"
                visible: root.kind === "preparation"
                text: root.texts.confirmButtonText ?? ""
                onClicked: flowState.next()
            }
            FlowButton {
                objectName: "connectorFlowConfirmChannels"
                visible: root.kind === "channels"
                enabled: flowState.canConfirmChannels
                text: qsTrId("connector_step_select_channels_button_confirm")
                onClicked: flowState.confirmChannels()
            }
            FlowButton {
                objectName: "connectorFlowConfirmDrives"
                visible: root.kind === "drives"
                text: qsTrId("connector_step_select_drives_button_confirm")
                onClicked: flowState.confirmDrives()
            }
            // A plain text button: no fill, no border, a grey label.
            FlowButton {
                objectName: "connectorFlowCancelButton"
                primary: false
                fillColor: Theme.colors.transparent
                borderColor: Theme.colors.transparent
                text: root.kind === "drives" ? qsTrId("connector_step_select_drives_button_cancel")
                                             : qsTrId("connector_step_intro_button_cancel")
                onClicked: flowState.cancel()
            }
        }

        DialogCard {
            objectName: "connectorErrorDialog"
            visible: flowState.errorDialogShown
            Title {
                objectName: "connectorErrorTitle"
                text: root.errorTexts.title ?? ""
            }
            Body {
                horizontalAlignment: Text.AlignHCenter
                text: root.errorTexts.description ?? ""
            }
            Body {
                objectName: "connectorErrorMessage"
                text: root.errorTexts.errorBoxMessage ?? ""
                color: Theme.colors.red700
            }
            FlowButton {
                objectName: "connectorErrorRetry"
                text: root.errorTexts.retryButtonText ?? ""
                onClicked: flowState.answerErrorDialog(true)
            }
            FlowButton {
                objectName: "connectorErrorBack"
                primary: false
                text: root.errorTexts.backButtonText ?? ""
                onClicked: flowState.answerErrorDialog(false)
            }
        }

        DialogCard {
            objectName: "connectorSuccessDialog"
            visible: flowState.successDialogShown
            ConnectorLogoPair {
                anchors.horizontalCenter: parent.horizontalCenter
                connectorIcon: root.successTexts.icon ?? flowState.brandIcon
            }
            Title {
                objectName: "connectorSuccessTitle"
                text: root.successTexts.title ?? ""
            }
            Body {
                text: root.successTexts.subtitle ?? ""
            }
            Repeater {
                model: root.successTexts.steps ?? []
                delegate: Row {
                    id: nextStep
                    required property var modelData
                    width: parent ? parent.width : 0
                    spacing: 12 * Theme.wUnit
                    Badge {
                        number: nextStep.modelData["number"]
                    }
                    Column {
                        width: nextStep.width - 36 * Theme.wUnit
                        spacing: 2 * Theme.hUnit
                        Body {
                            text: nextStep.modelData["title"]
                            color: Theme.colors.gray900
                        }
                        Body {
                            visible: text !== ""
                            text: nextStep.modelData["description"]
                        }
                    }
                }
            }
            FlowButton {
                objectName: "connectorSuccessGotIt"
                text: root.successTexts.buttonText ?? ""
                onClicked: flowState.closeSuccessDialog()
            }
        }

        DialogCard {
            objectName: "slackAlreadyConnectedDialog"
            visible: flowState.alreadyConnectedShown
            Title {
                text: qsTrId("connector_dialog_slack_already_connected_title")
            }
            Body {
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("connector_dialog_slack_already_connected_desc")
            }
            FlowButton {
                objectName: "slackAlreadyConnectedConfirm"
                text: qsTrId("setting_popup_confirm_leave_btn")
                onClicked: flowState.answerAlreadyConnected(false)
            }
            FlowButton {
                objectName: "slackAlreadyConnectedAnother"
                primary: false
                text: qsTrId("connector_dialog_slack_already_connected_button_another")
                onClicked: flowState.answerAlreadyConnected(true)
            }
        }
    }
}
