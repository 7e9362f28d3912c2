import QtQuick
import Kestrum

// The slide show of the collaborate-with-team tutorial.
DesktopTutorialModal {
    kind: TutorialKind.CollaborateTeam
}
