pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// What a duplicate analysis covers, asked on the phone: the whole drive,
// the folder the drive shows, or a folder picked in the folder picker.
// `ask()` opens it afresh; "Analyze" answers with `confirmed` and closes it.
// While the picker is shown the sheet steps aside and comes back with it.
BottomSheet {
    id: root

    readonly property AnalyzeScopeSheetState scopeState: scopeState
    // Set while the sheet steps aside for the folder picker.
    property bool pickingFolder: false

    signal confirmed(string scopeType, string folderId, string folderName)
    signal pickFolderRequested()

    function ask(folderId: string, folderName: string) {
        scopeState.begin(folderId, folderName);
        root.open();
    }
    // The picker is done: with a folder, or null when it was left.
    function folderPicked(folder: var) {
        root.pickingFolder = false;
        if (folder)
            scopeState.folderPicked(folder.id, folder.name);
        root.open();
    }

    objectName: "analyzeScopeSheet"
    accessibleName: qsTrId("analyze_scope_dialog_title")
    maximumHeightFraction: 1

    AnalyzeScopeSheetState {
        id: scopeState
        onConfirmed: (scopeType, folderId, folderName) => {
            root.close();
            root.confirmed(scopeType, folderId, folderName);
        }
    }

    Connections {
        target: WorkspaceEpochProvider
        function onStateChanged() {
            root.pickingFolder = false;
            root.close();
        }
    }

    Column {
        width: root.availableWidth
        enabled: !scopeState.isSubmitting

        Item {
            width: parent.width
            height: 40 * Theme.hUnit
            HandheldText {
                x: 20 * Theme.wUnit
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40 * Theme.wUnit
                elide: Text.ElideRight
                text: qsTrId("analyze_scope_dialog_title")
                color: Theme.colors.gray800
                textStyle: Theme.text16SemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colors.gray200
        }

        Repeater {
            model: [{mode: 0, key: "drive", title: qsTrId("analyze_scope_drive_title"), subtitle: qsTrId("analyze_scope_drive_description"), chevron: false},
                {mode: 1, key: "current", title: qsTrId("analyze_scope_current_folder_title"), subtitle: scopeState.currentFolderName, chevron: false},
                {mode: 2, key: "folder", title: qsTrId("analyze_scope_folder_title"), subtitle: scopeState.specificSubtitle, chevron: true}]
            delegate: Clickable {
                id: option
                required property var modelData
                readonly property bool chosen: scopeState.mode === option.modelData.mode
                objectName: "analyzeScopeOption_" + option.modelData.key
                width: root.availableWidth
                height: Theme.touchHeight(72 * Theme.hUnit)
                visible: option.modelData.mode !== 1 || scopeState.hasCurrentFolder
                focus: option.chosen
                text: option.modelData.title
                checkable: true
                checked: option.chosen
                onClicked: {
                    if (option.modelData.mode === 2) {
                        root.pickingFolder = true;
                        root.close();
                        root.pickFolderRequested();
                    } else {
                        scopeState.selectMode(option.modelData.mode);
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    color: option.chosen ? Theme.colors.blue50 : Theme.colors.white
                }
                Rectangle {
                    id: radio
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20 * Theme.wUnit
                    height: width
                    radius: width / 2
                    color: option.chosen ? Theme.colors.blue600 : Theme.colors.white
                    border.width: option.chosen ? 0 : 1.5 * Theme.wUnit
                    border.color: Theme.colors.gray300
                    Rectangle {
                        anchors.centerIn: parent
                        visible: option.chosen
                        width: 8 * Theme.wUnit
                        height: width
                        radius: width / 2
                        color: Theme.colors.white
                    }
                }
                Column {
                    anchors.left: radio.right
                    anchors.leftMargin: 12 * Theme.wUnit
                    anchors.right: chevron.left
                    anchors.rightMargin: 8 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * Theme.hUnit
                    Text {
                        width: parent.width
                        elide: Text.ElideRight
                        text: option.modelData.title
                        color: option.chosen ? Theme.colors.blue700 : Theme.colors.gray800
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                    Text {
                        objectName: "analyzeScopeOptionSubtitle"
                        width: parent.width
                        elide: Text.ElideRight
                        text: option.modelData.subtitle
                        color: Theme.colors.gray500
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                    }
                }
                AssetBuilder {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    visible: option.modelData.chevron
                    width: 16 * Theme.wUnit
                    height: 16 * Theme.wUnit
                    path: AppAssets.chevronRightIcon.path
                    color: Theme.colors.gray500
                }
            }
        }

        Item {
            width: parent.width
            height: 12 * Theme.hUnit
        }
        HandheldText {
            objectName: "analyzeScopeHint"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: scopeState.hint
            color: Theme.colors.gray500
            textStyle: Theme.text12Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item {
            width: parent.width
            height: 12 * Theme.hUnit
        }
        AppButton {
            objectName: "analyzeScopeConfirm"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: Theme.touchHeight(48 * Theme.hUnit)
            kind: scopeState.isSubmitting ? AppButtons.Disabled : AppButtons.Primary
            text: qsTrId("analyze_action")
            onClicked: scopeState.confirm()
        }
        Item {
            width: parent.width
            height: 20 * Theme.hUnit
        }
    }
}
