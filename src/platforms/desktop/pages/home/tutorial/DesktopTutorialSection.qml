// The views of the slots are components that the slots create; they are
// not bound (Qt 6.4 refuses bound components made elsewhere), so they reach
// the launcher through the context. The slide shows and the popup are made
// by their files when one opens, so a home that opens none never loads them.
// qmllint disable unqualified
import QtQuick
import Kestrum

// The tutorial section of the desktop home, 768 wide: the getting-started
// guide while tutorials remain, then the completion card, then the
// collapsed bar. A change of view fades and slides the new one in over
// 400 ms. A tapped task opens its slide show; the collaborate tutorial may
// end in the nothing-to-share popup. A refused save of the progress is
// shown as an error toast.
Item {
    id: root
    objectName: "desktopTutorialSection"

    // The home shows recommendations: the guide offers skip, the completion
    // card its close control.
    property bool recommendationsPresent: false

    implicitWidth: 768
    implicitHeight: [guide, complete, collapsed][launcher.view].implicitHeight

    // The slide shows by their files, in the order of the launcher's kinds:
    // their types load with the first one opened.
    readonly property var modalFiles: ["DesktopChatWithAiTutorialModal.qml", "DesktopCreateCanvasTutorialModal.qml",
        "DesktopCollaborateWithTeamTutorialModal.qml", "DesktopUploadFilesTutorialModal.qml",
        "DesktopAddTagsTutorialModal.qml", "DesktopIntegratedConnectionTutorialModal.qml"]

    DesktopTutorialLauncher {
        id: launcher
        objectName: "desktopTutorialLauncher"
        onFailed: message => ToastHelper.showError(message)
    }

    GuideRows {
        id: guideRows
        tutorialState: TutorialNotifier.state
    }

    DesktopSectionSlot {
        id: guide
        shown: launcher.view === DesktopTutorialLauncher.Guide
        view: DesktopGettingStartedGuide {
            width: parent.width
            completedCount: TutorialNotifier.state.completedTasks
            totalCount: TutorialNotifier.state.totalTasks
            rows: guideRows
            loading: TutorialNotifier.state.isLoading
            showSkip: root.recommendationsPresent
            onTaskAction: (position, key) => launcher.taskTapped(position, key)
            onSkip: launcher.skipTutorials()
        }
    }
    // The completion card and the collapsed bar by their files: a guide in
    // progress loads neither.
    DesktopSectionSlot {
        id: complete
        shown: launcher.view === DesktopTutorialLauncher.Complete
        source: Qt.resolvedUrl("DesktopTutorialComplete.qml")
    }
    Binding {
        target: complete.item
        when: complete.item !== null
        property: "showClose"
        value: root.recommendationsPresent
    }
    Connections {
        target: complete.item
        ignoreUnknownSignals: true
        function onClose() {
            launcher.closeTutorialComplete();
        }
        function onStartChat() {
            launcher.startAiChat();
        }
        function onOpenKnowledge() {
            launcher.openKnowledge();
        }
        function onViewMembers() {
            launcher.viewMembers();
        }
        function onReplay() {
            launcher.replayTutorials();
        }
    }
    DesktopSectionSlot {
        id: collapsed
        shown: launcher.view === DesktopTutorialLauncher.Collapsed
        source: Qt.resolvedUrl("DesktopTutorialCollapsed.qml")
    }
    Connections {
        target: collapsed.item
        ignoreUnknownSignals: true
        function onReplay() {
            launcher.replayTutorials();
        }
    }

    Loader {
        id: modal
        objectName: "tutorialModalLoader"
        active: launcher.state.openModal >= 0
        // Inactive while none is open.
        source: modal.active ? Qt.resolvedUrl(root.modalFiles[launcher.state.openModal]) : ""
    }
    // The slide shows close themselves; the launcher hears of it once the
    // closing has finished, so no slide show is destroyed in its own signal.
    // The QML tools of this Qt version take Qt.callLater for a property.
    // qmllint disable
    Connections {
        target: modal.item
        ignoreUnknownSignals: true
        function onAction(kind) {
            Qt.callLater(launcher.modalAction, kind);
        }
        function onClosed() {
            Qt.callLater(launcher.closeModal);
        }
    }
    Loader {
        id: noContentPopup
        objectName: "noContentPopupLoader"
        active: launcher.state.popupOpen
        source: noContentPopup.active ? Qt.resolvedUrl("DesktopNoContentToSharePopup.qml") : ""
    }
    Connections {
        target: noContentPopup.item
        ignoreUnknownSignals: true
        function onCreateCanvas() {
            Qt.callLater(launcher.popupCreateCanvas);
        }
        function onUpload() {
            Qt.callLater(launcher.popupUpload);
        }
        function onSkip() {
            Qt.callLater(launcher.popupSkip);
        }
        function onClosed() {
            Qt.callLater(launcher.closePopup);
        }
    }
    // qmllint enable
}
