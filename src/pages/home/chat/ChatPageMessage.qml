pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// One message of a classic conversation on the chat tab: the person's
// prompt on a grey bubble at the right with its files, or the answer at the
// left, drawn with its citations and revealed in batches while it is
// replayed. While the answer is prepared its loading step shows with three
// pulsing dots. Under the last answer, once nothing is sent any more, its
// follow-up questions; a tapped one goes at once. A tapped file or picture
// opens in the preview, a canvas attached through its owner
// (`canvasRequested`).
Item {
    id: root

    required property string content
    required property bool isUser
    required property bool isThinking
    required property bool isStreaming
    required property QtObject contentStream
    required property var dataDocs
    required property var sourceAddresses
    required property var fileAttachments
    required property var followUpQuestions
    required property string referencedConversationId
    required property string referencedConversationTitle
    required property int index
    property bool isLastMessage: false
    property bool isLoading: false
    // The follow-up question tapped: it goes, the others stay.
    property int tappedFollowUp: -1

    signal followUpTapped(string question)
    signal referencedConversationTapped(string conversationId)
    signal canvasRequested(string canvasId, string title)

    objectName: "chatMessage"
    implicitHeight: column.implicitHeight

    ClassicBubbleState {
        id: bubbleState
        content: root.content
        streaming: root.isStreaming
        contentStream: root.contentStream
        fileAttachments: root.fileAttachments
        onCanvasRequested: (documentId, title) => root.canvasRequested(documentId, title)
        onFilePreviewRequested: (title, url, documentId, path) => FilePreviewLauncher.showChatFile(documentId, title, url, path)
    }

    DesktopMessageState {
        id: messageState
        text: bubbleState.displayedText
        dataDocs: root.dataDocs ?? ({})
        sourceAddresses: root.sourceAddresses ?? []
        assistant: !root.isUser
        streaming: root.isStreaming
        thinking: root.isThinking
    }

    Column {
        id: column
        width: root.width
        spacing: 8 * Theme.hUnit

        Flow {
            objectName: "chatMessageFiles"
            visible: bubbleState.hasAttachments
            width: root.width * 0.85
            anchors.right: root.isUser ? parent.right : undefined
            layoutDirection: root.isUser ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 8 * Theme.wUnit

            Repeater {
                model: bubbleState.files
                delegate: Clickable {
                    id: fileCard
                    required property var modelData
                    required property int index
                    objectName: "chatMessageFile"
                    width: Math.min(fileRow.implicitWidth + 24 * Theme.wUnit, root.width * 0.85)
                    height: 44 * Theme.hUnit
                    text: fileCard.modelData.name
                    onClicked: bubbleState.openFile(fileCard.index)

                    Rectangle {
                        anchors.fill: parent
                        radius: 10 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray200
                        border.width: 1
                    }
                    Row {
                        id: fileRow
                        x: 12 * Theme.wUnit
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * Theme.wUnit
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: fileCard.modelData.icon
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, root.width * 0.85 - 56 * Theme.wUnit)
                            text: fileCard.modelData.name
                            textStyle: Theme.text14Medium
                            color: Theme.colors.gray800
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                }
            }

            Repeater {
                model: bubbleState.images
                delegate: Clickable {
                    id: picture
                    required property var modelData
                    required property int index
                    objectName: "chatMessagePicture"
                    width: 120 * Theme.wUnit
                    height: 120 * Theme.wUnit
                    text: picture.modelData.name
                    // A picture held only on this device has nothing to preview.
                    onClicked: {
                        if (picture.modelData.url !== "")
                            FilePreviewLauncher.showChatFile(picture.modelData.documentId, picture.modelData.name,
                                                             picture.modelData.url, picture.modelData.path);
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 12 * Theme.wUnit
                        color: Theme.colors.gray100
                        clip: true
                        Image {
                            anchors.fill: parent
                            source: picture.modelData.url
                            fillMode: Image.PreserveAspectCrop
                            sourceSize.width: 120 * Theme.wUnit * Screen.devicePixelRatio
                            sourceSize.height: 120 * Theme.wUnit * Screen.devicePixelRatio
                            asynchronous: true
                        }
                    }
                }
            }
        }

        // The conversation the prompt refers to.
        Clickable {
            objectName: "chatMessageReference"
            visible: root.isUser && root.referencedConversationId !== ""
            anchors.right: parent.right
            width: Math.min(referenceText.implicitWidth + 24 * Theme.wUnit, root.width * 0.85)
            height: 36 * Theme.hUnit
            text: root.referencedConversationTitle
            onClicked: root.referencedConversationTapped(root.referencedConversationId)

            Rectangle {
                anchors.fill: parent
                radius: 8 * Theme.wUnit
                color: Theme.colors.blue50
            }
            AppText {
                id: referenceText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24 * Theme.wUnit)
                text: root.referencedConversationTitle
                textStyle: Theme.text14Medium
                color: Theme.colors.blue600
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Row {
            objectName: "chatMessageThinking"
            visible: !root.isUser && root.isThinking
            spacing: 8 * Theme.wUnit

            Row {
                id: dots
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5 * Theme.wUnit
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        id: dot
                        required property int index
                        width: 4 * Theme.wUnit
                        height: 4 * Theme.wUnit
                        radius: width / 2
                        color: Theme.colors.gray500
                        SequentialAnimation on opacity {
                            running: root.isThinking && dot.visible
                            loops: Animation.Infinite
                            NumberAnimation { to: 0.35; duration: 0 }
                            PauseAnimation { duration: 240 * dot.index }
                            NumberAnimation { to: 1.0; duration: 300 }
                            NumberAnimation { to: 0.35; duration: 300 }
                            PauseAnimation { duration: 600 - 240 * dot.index }
                        }
                    }
                }
            }
            AppText {
                objectName: "chatMessageStep"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - dots.width - 8 * Theme.wUnit)
                text: root.content
                textStyle: Theme.text14Regular
                color: Theme.colors.gray500
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Rectangle {
            id: body
            objectName: "chatMessageBody"
            visible: messageState.showsContent
            anchors.right: root.isUser ? parent.right : undefined
            width: root.isUser ? Math.min(root.width * 0.85, measure.implicitWidth + 32 * Theme.wUnit) : root.width
            height: answer.implicitHeight + (root.isUser ? 20 * Theme.hUnit : 0)
            radius: root.isUser ? 12 * Theme.wUnit : 0
            color: root.isUser ? Theme.colors.gray100 : Theme.colors.white

            // The prompt's longest line decides the width of a user bubble.
            Text {
                id: measure
                visible: false
                text: bubbleState.displayedText
                font: AnswerLooks.textStyle("paragraph", 0, AnswerLooks.Classic, true).font
            }

            AnswerView {
                id: answer
                objectName: "chatMessageText"
                x: root.isUser ? 16 * Theme.wUnit : 0
                y: root.isUser ? 10 * Theme.hUnit : 0
                width: body.width - (root.isUser ? 32 * Theme.wUnit : 0)
                text: messageState.showsContent ? messageState.text : ""
                streaming: root.isStreaming
                userMessage: root.isUser
                sheet: AnswerLooks.Classic
                selectsByLongPress: true
                copyAction: !root.isUser && !root.isStreaming
                sources: messageState.sources
            }
        }

        Column {
            objectName: "chatFollowUps"
            visible: !root.isUser && root.isLastMessage && !root.isLoading && (root.followUpQuestions ?? []).length > 0
            width: root.width
            spacing: 6 * Theme.hUnit

            Repeater {
                model: root.followUpQuestions ?? []
                delegate: Clickable {
                    id: question
                    required property string modelData
                    required property int index
                    objectName: "chatFollowUp"
                    visible: question.index !== root.tappedFollowUp
                    width: Math.min(questionText.implicitWidth + 28 * Theme.wUnit, root.width)
                    height: questionText.implicitHeight + 16 * Theme.hUnit
                    text: question.modelData
                    onClicked: {
                        root.tappedFollowUp = question.index;
                        root.followUpTapped(question.modelData);
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 16 * Theme.wUnit
                        color: Theme.colors.white
                        border.color: Theme.colors.gray200
                        border.width: 1
                    }
                    AppText {
                        id: questionText
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, root.width - 28 * Theme.wUnit)
                        text: question.modelData
                        textStyle: Theme.text14Regular
                        color: Theme.colors.gray800
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
