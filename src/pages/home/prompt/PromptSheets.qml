pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The sheets of the phone's prompt, each made when first opened: the attach
// sheet, the knowledge pickers it and the template source lead to, the
// agent and model sheets, the canvas and template source sheets, and the
// connect flow of a connector not yet connected.
Item {
    id: root

    required property ComposerState composer
    required property PromptInputState inputState

    signal fieldFocusRequested()
    signal createAgentRequested()
    signal sheetOpened()

    property var made: ({})
    function sheet(name) {
        if (!root.made[name]) {
            const kinds = {
                "attach": attachKind,
                "agents": agentKind,
                "models": modelKind,
                "canvas": canvasKind,
                "source": sourceKind,
                "knowledge": knowledgeKind,
                "context": contextKind,
                "connect": connectKind
            };
            root.made[name] = kinds[name].createObject(root);
        }
        return root.made[name];
    }
    function show(name) {
        root.sheetOpened();
        const made = root.sheet(name);
        made.open();
        return made;
    }

    function openAttach() { root.show("attach"); }
    function openAgents() { root.show("agents"); }
    function openModels() { root.show("models"); }
    function openCanvas() { root.show("canvas"); }
    // What the knowledge picker's choice becomes: "drive" (attachments) or
    // "template" (the template file).
    property string knowledgePurpose: "drive"
    function openKnowledge(purpose, title, multiple) {
        root.knowledgePurpose = purpose;
        const picker = root.sheet("knowledge");
        picker.title = title;
        picker.allowMultiple = multiple;
        root.show("knowledge");
    }
    // The context files: the sheet starts from those chosen so far and its
    // Select gives the new set.
    function openContext() {
        root.sheet("context").initialFiles = root.composer.contextItems();
        root.show("context");
    }

    // The template source sheet follows the canvas sheet once that one has
    // gone; a second tap meanwhile opens nothing more.
    Timer {
        id: sourceAfterCanvas
        interval: 150
        onTriggered: root.show("source")
    }

    function connect(source) {
        const request = AIConnectorsProvider.connectRequest(source);
        // A source without a connector has nothing to connect.
        if (Object.keys(request).length === 0)
            return;
        // Made with the first use, as the sheets are.
        root.sheet("connect").openWith(request);
    }

    Component {
        id: connectKind
        ConnectorFlowPage {
            onFlowFinished: (request, connected) => root.composer.connectFlowFinished(connected)
        }
    }
    Component {
        id: attachKind
        PromptAttachSheet {
            composer: root.composer
            inputState: root.inputState
            onSelectFromDrive: root.openKnowledge("drive", qsTrId("dialog_select_files_from_knowledge"), true)
            onSearchAiReady: root.openContext()
            onConnectRequested: source => root.connect(source)
        }
    }
    Component {
        id: agentKind
        PromptAgentSheet {
            composer: root.composer
            inputState: root.inputState
            onCreateAgentRequested: root.createAgentRequested()
        }
    }
    Component {
        id: modelKind
        PromptModelSheet {
            composer: root.composer
        }
    }
    Component {
        id: canvasKind
        PromptCanvasSheet {
            id: canvasSheet
            composer: root.composer
            inputState: root.inputState
            onFieldFocusRequested: root.fieldFocusRequested()
            onTemplateSourceRequested: {
                if (sourceAfterCanvas.running)
                    return;
                canvasSheet.close();
                sourceAfterCanvas.start();
            }
        }
    }
    Component {
        id: sourceKind
        PromptTemplateSourceSheet {
            composer: root.composer
            inputState: root.inputState
            onFromDrive: root.openKnowledge("template", qsTrId("home_knowledge_sheet_title"), false)
        }
    }
    Component {
        id: contextKind
        ChatKnowledgePickerSheet {
            forContext: true
            onPicked: items => {
                root.composer.setContextItems(items);
                root.fieldFocusRequested();
            }
        }
    }
    Component {
        id: knowledgeKind
        PromptKnowledgeSheet {
            onPicked: items => {
                if (root.knowledgePurpose === "template") {
                    if (items.length > 0)
                        root.composer.setTemplateFromKnowledge(items[0]);
                } else {
                    root.composer.addKnowledgeItems(items, false);
                }
                root.fieldFocusRequested();
            }
        }
    }
}
