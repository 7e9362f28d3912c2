import QtQuick
import Kestrum

// The slide show of the add-tags tutorial.
DesktopTutorialModal {
    kind: TutorialKind.AddTags
}
