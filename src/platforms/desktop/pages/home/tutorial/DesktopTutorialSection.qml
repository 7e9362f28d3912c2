// The slide shows and the popup are components that Loaders create; they
// are not bound (Qt 6.4 refuses bound components made elsewhere), so they
// reach the launcher through the context.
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

    readonly property list<Component> modals: [chatModal, canvasModal, collaborateModal, uploadModal, tagsModal, integratedModal]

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
    DesktopSectionSlot {
        id: complete
        shown: launcher.view === DesktopTutorialLauncher.Complete
        view: DesktopTutorialComplete {
            width: parent.width
            showClose: root.recommendationsPresent
            onClose: launcher.closeTutorialComplete()
            onStartChat: launcher.startAiChat()
            onOpenKnowledge: launcher.openKnowledge()
            onViewMembers: launcher.viewMembers()
            onReplay: launcher.replayTutorials()
        }
    }
    DesktopSectionSlot {
        id: collapsed
        shown: launcher.view === DesktopTutorialLauncher.Collapsed
        view: DesktopTutorialCollapsed {
            width: parent.width
            onReplay: launcher.replayTutorials()
        }
    }

    Loader {
        objectName: "tutorialModalLoader"
        active: launcher.state.openModal >= 0
        // Inactive while none is open.
        sourceComponent: root.modals[Math.max(0, launcher.state.openModal)]
    }
    Loader {
        objectName: "noContentPopupLoader"
        active: launcher.state.popupOpen
        sourceComponent: DesktopNoContentToSharePopup {
            onCreateCanvas: Qt.callLater(launcher.popupCreateCanvas)
            onUpload: Qt.callLater(launcher.popupUpload)
            onSkip: Qt.callLater(launcher.popupSkip)
            onClosed: Qt.callLater(launcher.closePopup)
        }
    }

    // The slide shows close themselves; the launcher hears of it once the
    // closing has finished, so no slide show is destroyed in its own signal.
    Component {
        id: chatModal
        DesktopChatWithAiTutorialModal {
            onAction: kind => Qt.callLater(launcher.modalAction, kind)
            onClosed: Qt.callLater(launcher.closeModal)
        }
    }
    Component {
        id: canvasModal
        DesktopCreateCanvasTutorialModal {
            onAction: kind => Qt.callLater(launcher.modalAction, kind)
            onClosed: Qt.callLater(launcher.closeModal)
        }
    }
    Component {
        id: collaborateModal
        DesktopCollaborateWithTeamTutorialModal {
            onAction: kind => Qt.callLater(launcher.modalAction, kind)
            onClosed: Qt.callLater(launcher.closeModal)
        }
    }
    Component {
        id: uploadModal
        DesktopUploadFilesTutorialModal {
            onAction: kind => Qt.callLater(launcher.modalAction, kind)
            onClosed: Qt.callLater(launcher.closeModal)
        }
    }
    Component {
        id: tagsModal
        DesktopAddTagsTutorialModal {
            onAction: kind => Qt.callLater(launcher.modalAction, kind)
            onClosed: Qt.callLater(launcher.closeModal)
        }
    }
    Component {
        id: integratedModal
        DesktopIntegratedConnectionTutorialModal {
            onAction: kind => Qt.callLater(launcher.modalAction, kind)
            onClosed: Qt.callLater(launcher.closeModal)
        }
    }
}
