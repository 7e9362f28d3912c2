import QtQuick
import Kestrum

// The slide show of the chat-with-AI tutorial.
DesktopTutorialModal {
    kind: TutorialKind.ChatWithAi
}
