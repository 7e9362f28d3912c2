import QtQuick
import Kestrum

// The slide show of the create-canvas tutorial.
DesktopTutorialModal {
    kind: TutorialKind.CreateCanvas
}
