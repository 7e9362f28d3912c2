pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A folder's name: a new folder from the upload menu (inside a folder
// also whether it is private or shares its parent's access), or a new name
// for a file or folder of the drive. The name is checked as it is typed once
// the field was first focused; a rename saves only a changed name.
Popup {
    id: root

    // Whoever saves the name (the upload menu's state, the move page's):
    // folderNameError(), inFolder(), savingFolder, saveFolder(), and the
    // folderSaved and folderSaveFailed signals.
    required property var uploadState
    // The browser's state, which renames an item (rename mode only).
    property KnowledgeScreenState screenState: null
    property bool touched: false
    property bool inherit: false
    property bool inFolder: false
    property string problem
    property bool renaming: false
    property string initialName
    property string itemId
    property bool renameSaving: false
    readonly property bool saving: root.renaming ? root.renameSaving : root.uploadState.savingFolder
    readonly property bool acceptable: field.text.length > 0 && root.uploadState.folderNameError(field.text) === ""
                                       && (!root.renaming || field.text !== root.initialName)

    // The menu behind stays while the dialog is cancelled.
    signal saved()

    function show() {
        root.renaming = false;
        root.initialName = "";
        root.begin("");
        root.inFolder = root.uploadState.inFolder();
    }

    // Typing replaces the first `selected` characters (a file's name, its
    // extension left as it is).
    function rename(itemId: string, name: string, selected: int) {
        root.renaming = true;
        root.itemId = itemId;
        root.initialName = name;
        root.renameSaving = false;
        root.inFolder = false;
        root.begin(name);
        field.select(0, selected);
    }

    function begin(name: string) {
        root.touched = false;
        root.inherit = false;
        root.problem = "";
        field.text = name;
        root.open();
        field.forceActiveFocus();
    }

    objectName: "addFolderDialog"
    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: 16 * Theme.wUnit
    y: (parent ? parent.height : 0) / 2 - height / 2
    width: (parent ? parent.width : 0) - 32 * Theme.wUnit
    padding: 20 * Theme.wUnit

    Overlay.modal: Rectangle {
        color: Theme.colors.barrier
    }
    background: Rectangle {
        radius: 12 * Theme.wUnit
        color: Theme.colors.white
        Accessible.role: Accessible.Dialog
        Accessible.name: root.renaming ? qsTrId("title_rename_folder") : qsTrId("title_add_folder")
    }

    Connections {
        target: root.uploadState
        function onFolderSaved() {
            root.close();
            root.saved();
        }
        function onFolderSaveFailed(message: string) {
            root.problem = message;
        }
    }

    Connections {
        target: root.screenState
        function onRenameFinished(saved: bool) {
            if (!root.renaming || !root.renameSaving)
                return;
            root.renameSaving = false;
            if (!root.visible)
                return;
            if (saved)
                root.close();
            else
                root.problem = qsTrId("error_folder_save_failed");
        }
    }

    function trySave() {
        if (!root.acceptable || root.saving)
            return;
        root.problem = "";
        if (root.renaming) {
            root.renameSaving = true;
            root.screenState.saveRename(root.itemId, field.text);
        } else {
            root.uploadState.saveFolder(field.text, root.inherit);
        }
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        HandheldText {
            objectName: "addFolderTitle"
            text: root.renaming ? qsTrId("title_rename_folder") : qsTrId("title_add_folder")
            color: Theme.colors.gray800
            textStyle: Theme.text16SemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        HandheldText {
            text: qsTrId("label_folder_name")
            color: Theme.colors.gray700
            textStyle: Theme.text14Medium
        }
        Rectangle {
            width: parent.width
            height: 44 * Theme.hUnit
            radius: 8 * Theme.wUnit
            border.width: 1
            border.color: root.problem.length > 0 ? Theme.colors.red600
                                                  : (field.activeFocus ? Theme.colors.gray800 : Theme.colors.gray200)
            TextField {
                id: field
                objectName: "addFolderField"
                anchors.fill: parent
                anchors.leftMargin: 12 * Theme.wUnit
                anchors.rightMargin: 12 * Theme.wUnit
                background: null
                enabled: !root.saving
                placeholderText: qsTrId("hint_enter_folder_name")
                Accessible.name: qsTrId("label_folder_name")
                color: Theme.colors.gray800
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                onActiveFocusChanged: {
                    if (field.activeFocus)
                        root.touched = true;
                }
                onTextChanged: {
                    if (root.touched)
                        root.problem = root.uploadState.folderNameError(field.text);
                }
                onAccepted: root.trySave()
            }
        }
        HandheldText {
            objectName: "addFolderProblem"
            width: parent.width
            visible: root.problem.length > 0
            wrapMode: Text.Wrap
            text: root.problem
            color: Theme.colors.red600
            textStyle: Theme.text12Regular
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Column {
            width: parent.width
            spacing: 8 * Theme.hUnit
            visible: root.inFolder && !root.renaming
            HandheldText {
                text: qsTrId("label_permissions")
                color: Theme.colors.gray700
                textStyle: Theme.text14Medium
            }
            Repeater {
                model: [{inherit: false, title: qsTrId("label_private"), body: qsTrId("label_private_desc")},
                    {inherit: true, title: qsTrId("label_inherit_from_parent"), body: qsTrId("label_inherit_desc")}]
                delegate: Clickable {
                    id: option
                    required property var modelData
                    objectName: option.modelData.inherit ? "addFolderInherit" : "addFolderPrivate"
                    width: parent ? parent.width : 0
                    height: 56 * Theme.hUnit
                    text: option.modelData.title
                    checkable: true
                    checked: root.inherit === option.modelData.inherit
                    enabled: !root.saving
                    onClicked: root.inherit = option.modelData.inherit
                    Rectangle {
                        anchors.fill: parent
                        radius: 8 * Theme.wUnit
                        color: option.checked ? Theme.colors.blue50 : Theme.colors.white
                        border.width: 1
                        border.color: option.checked ? Theme.colors.blue600 : Theme.colors.gray200
                    }
                    Column {
                        x: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        HandheldText {
                            text: option.modelData.title
                            color: Theme.colors.gray800
                            textStyle: Theme.text14Medium
                        }
                        HandheldText {
                            text: option.modelData.body
                            color: Theme.colors.gray500
                            textStyle: Theme.text12Regular
                        }
                    }
                }
            }
        }
        SheetButtons {
            width: parent.width
            cancelText: qsTrId("btn_cancel")
            actionText: qsTrId("btn_save")
            actionName: "addFolderSave"
            actionEnabled: root.acceptable && !root.saving
            working: root.saving
            onCancelled: root.close()
            onAction: root.trySave()
        }
    }
}
