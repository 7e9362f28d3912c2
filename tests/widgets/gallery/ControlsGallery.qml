// The inline components are not bound: Qt 6.4's Loader refuses bound
// components made in another file.
// qmllint disable unqualified
import QtQuick
import Kestrum

// Every shared control on one page, for looking at them in both languages.
// A page of the tests; the product does not hold it.
Rectangle {
    id: root
    objectName: "controlsGallery"

    // Where the pictures come from ("http://127.0.0.1:<port>/images/").
    property string imageBase
    property bool dialogsShown: false

    color: Theme.colors.gray50

    Flow {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        GallerySection {
            title: "AppButton"
            Row {
                spacing: 8
                AppButton { objectName: "galleryPrimarySm"; kind: AppButtons.Primary; size: AppButtons.Sm; text: qsTrId("btn_update") }
                AppButton { objectName: "galleryPrimaryMedium"; kind: AppButtons.Primary; size: AppButtons.Medium; text: qsTrId("btn_update") }
                AppButton { objectName: "galleryPrimaryXl"; kind: AppButtons.Primary; size: AppButtons.Xl; text: qsTrId("btn_update") }
                AppButton { objectName: "galleryPrimaryLoading"; kind: AppButtons.Primary; size: AppButtons.Xl; loading: true; text: qsTrId("btn_update") }
            }
            Row {
                spacing: 8
                AppButton { objectName: "gallerySecondary"; kind: AppButtons.Secondary; text: qsTrId("btn_cancel") }
                AppButton { objectName: "galleryGhost"; kind: AppButtons.Ghost; text: qsTrId("btn_cancel") }
                AppButton { objectName: "galleryDisabled"; kind: AppButtons.Disabled; size: AppButtons.XlCompact; text: qsTrId("btn_update") }
                AppButton { objectName: "galleryDisplayXs"; kind: AppButtons.Primary; size: AppButtons.DisplayXs; text: qsTrId("btn_update") }
            }
        }

        GallerySection {
            title: "BaseBadge / ToggleSwitch"
            Row {
                spacing: 8
                BaseBadge { objectName: "galleryBadgeGray"; text: qsTrId("user_role_member"); badgeColor: Badges.Gray }
                BaseBadge { objectName: "galleryBadgeBlue"; text: qsTrId("user_role_admin"); badgeColor: Badges.Blue }
            }
            Row {
                spacing: 12
                ToggleSwitch { objectName: "gallerySwitchOn"; value: true }
                ToggleSwitch { objectName: "gallerySwitchOff"; value: false }
                ToggleSwitch { objectName: "gallerySwitchBlue"; value: true; switchStyle: ToggleSwitches.Blue }
                ToggleSwitch { objectName: "gallerySwitchDisabled"; value: true; interactive: false }
            }
        }

        GallerySection {
            title: "Loaders"
            Row {
                spacing: 16
                LoadingIndicator { objectName: "gallerySpinner"; running: false }
                LoadingIndicator { running: false; color: Theme.colors.red600 }
                LoadMoreIndicator { objectName: "galleryLoadMore" }
                ImageShimmerLoading { objectName: "galleryImageShimmer"; width: 40; height: 40; size: 40 }
            }
            BaseShimmerLoading { objectName: "galleryShimmer"; width: 220; height: 12; radius: 4; running: false }
            BaseShimmerLoading { width: 160; height: 12; radius: 4; running: false }
        }

        GallerySection {
            title: "MemberAvatar / RoleTag"
            Row {
                spacing: 8
                MemberAvatar { objectName: "galleryAvatarName"; member: { "name": "kim minji", "email": "minji@example.com" } }
                MemberAvatar { objectName: "galleryAvatarInvitee"; member: { "email": "guest@example.com" } }
                MemberAvatar { objectName: "galleryAvatarPicture"; member: { "name": "Alex", "avatar": root.imageBase + "alex.png" } }
                MemberAvatar { objectName: "galleryAvatarBroken"; member: { "email": "broken@example.com", "name": "", "avatar": root.imageBase + "broken.png" } }
                MemberAvatar { objectName: "galleryAvatarEmpty"; member: ({}) }
            }
            Row {
                spacing: 8
                RoleTag { objectName: "galleryRoleOwner"; role: Avatars.Owner }
                RoleTag { objectName: "galleryRoleAdmin"; role: Avatars.roleFromLabel(" Admin ") }
                RoleTag { objectName: "galleryRoleMember"; role: Avatars.Member }
                RoleTag { objectName: "galleryRoleRemove"; role: Avatars.Remove }
            }
        }

        GallerySection {
            title: "WorkspaceAvatar / BaseCachedNetworkImage"
            Row {
                spacing: 8
                WorkspaceAvatar { objectName: "galleryWorkspaceLogo"; workspace: { "name": "Acme", "logo": root.imageBase + "acme.png" } }
                WorkspaceAvatar { objectName: "galleryWorkspaceInitial"; workspace: { "name": "varn labs" } }
                WorkspaceAvatar { objectName: "galleryWorkspaceBroken"; workspace: { "name": "Orbit", "logo": root.imageBase + "missing.png" } }
                WorkspaceAvatar { objectName: "galleryWorkspaceEmpty"; workspace: ({}) }
            }
            Row {
                spacing: 8
                BaseCachedNetworkImage {
                    objectName: "galleryNetworkImage"
                    width: 96; height: 64
                    imageUrl: root.imageBase + "landscape.png"
                }
                BaseCachedNetworkImage {
                    objectName: "galleryBlurHash"
                    width: 96; height: 64
                    imageUrl: root.imageBase + "slow-photo.png"
                    blurHash: "LEHV6nWB2yk8pyo0adR*.7kCMdnj"
                }
                BaseCachedNetworkImage {
                    objectName: "galleryNetworkError"
                    width: 96; height: 64
                    imageUrl: root.imageBase + "huge.png"
                    errorView: Component {
                        Rectangle {
                            color: Theme.colors.gray200
                            AssetBuilder {
                                anchors.centerIn: parent
                                width: 24; height: 24
                                path: AppAssets.imageTypeIcon.path
                            }
                        }
                    }
                }
            }
        }

        GallerySection {
            title: "InfoTooltip / Formatters"
            Row {
                spacing: 12
                InfoTooltip {
                    objectName: "galleryTooltip"
                    message: qsTrId("dialog_update_required_message")
                    direction: InfoTooltipState.Down
                    AssetBuilder {
                        width: 16; height: 16
                        path: AppAssets.circleQuestionIcon.path
                    }
                }
                AppText {
                    text: Formatters.fileSize(1572864) + " · " + Formatters.storageSize(536870912) + " · " + Formatters.date("2024-03-05T07:08:09Z")
                    textStyle: Theme.text14Regular
                    color: Theme.colors.gray800
                }
            }
            Rectangle {
                readonly property storageDisplayInfo info: Formatters.storageDisplay(412316860416, 500)
                width: 260; height: 8; radius: 4
                color: Theme.colors.gray200
                Rectangle {
                    width: parent.width * parent.info.progress; height: parent.height; radius: 4
                    color: parent.info.color
                }
            }
        }
    }

    AppLoading {
        objectName: "galleryLoading"
        anchors.fill: parent
        loading: false
    }

    DialogLayer {
        anchors.fill: parent
    }

    ToastOverlay {
        anchors.fill: parent
    }
}
