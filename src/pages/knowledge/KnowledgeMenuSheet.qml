pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The knowledge menu: analyze, duplicate review, shared with me and trash.
// Each row closes the sheet before it leads on.
BottomSheet {
    id: root

    required property KnowledgeScreenState screenState

    objectName: "knowledgeMenuSheet"
    accessibleName: qsTrId("label_more_options")
    maximumHeightFraction: 0.7

    Column {
        width: root.availableWidth
        Repeater {
            model: [{key: "analyze", label: qsTrId("analyze_action"), icon: AppAssets.searchIcon.path},
                {key: "review", label: qsTrId("analyze_sidebar_review_label"), icon: AppAssets.copyIcon.path},
                {key: "shared", label: qsTrId("label_shared_with_me"), icon: AppAssets.userGroupIcon.path},
                {key: "trash", label: qsTrId("label_trash"), icon: AppAssets.trashIcon.path}]
            delegate: Clickable {
                id: row
                required property var modelData
                required property int index
                objectName: "knowledgeMenuEntry_" + row.modelData.key
                width: root.width
                height: 52 * Theme.hUnit
                focus: row.index === 0
                text: row.modelData.label
                accessibleName: row.modelData.key === "review" ? OpenClustersCountNotifier.reviewEntryName : row.modelData.label
                onClicked: {
                    root.close();
                    root.screenState.chooseMenuEntry(row.modelData.key);
                }
                Row {
                    x: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12 * Theme.wUnit
                    AssetBuilder {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * Theme.wUnit
                        height: 20 * Theme.wUnit
                        path: row.modelData.icon
                        color: Theme.colors.gray800
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.label
                        color: Theme.colors.gray800
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                        font.weight: Font.Medium
                    }
                }
                // The count of groups waiting for review.
                Rectangle {
                    objectName: "analyzeReviewCountBadge"
                    anchors.right: parent.right
                    anchors.rightMargin: 20 * Theme.wUnit
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.key === "review" && OpenClustersCountNotifier.badgeText !== ""
                    width: Math.max(20 * Theme.wUnit, countText.implicitWidth + 12 * Theme.wUnit)
                    height: 20 * Theme.hUnit
                    radius: 10 * Theme.wUnit
                    color: Theme.colors.amber100
                    Text {
                        id: countText
                        anchors.centerIn: parent
                        text: OpenClustersCountNotifier.badgeText
                        color: Theme.colors.amber700
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSizes.px12 * Theme.spUnit
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        Item {
            width: root.width
            height: 24 * Theme.hUnit
        }
    }
}
