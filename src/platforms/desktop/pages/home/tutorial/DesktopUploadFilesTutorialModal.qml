import QtQuick
import Kestrum

// The slide show of the upload-files tutorial.
DesktopTutorialModal {
    kind: TutorialKind.UploadFiles
}
