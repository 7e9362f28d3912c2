import QtQuick
import Kestrum

// The slide show of the integrated-connection tutorial.
DesktopTutorialModal {
    kind: TutorialKind.IntegratedConnection
}
