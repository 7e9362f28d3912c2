pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The recommendation sections of the desktop home: the placeholder of the
// first load, the titled sections without the empty ones, or the empty
// state. During a reload the earlier items stay, dimmed under a spinner.
// A change of what is shown (placeholder, sections of another tab, empty
// state) fades the new view in.
Item {
    id: root

    property string selectedTab: "All"
    // Maps with "title", "count" and "items" (RecommendationsNotifier.sections).
    property var sections: []
    property bool showSkeleton: false
    property bool isReloading: false
    // The skeleton's height, given by the skeleton while it shows.
    property real skeletonHeight: 0
    property string emptyMessage
    property string emptyCtaLabel

    signal quickPromptTapped(homeFileItem item, string prompt)
    signal openItem(homeFileItem item)

    readonly property string viewKey: root.showSkeleton ? "skeleton"
        : (root.sections.length === 0 ? "empty" : "content_" + root.selectedTab)

    implicitWidth: 768
    implicitHeight: root.showSkeleton ? root.skeletonHeight
        : (root.sections.length === 0 ? empty.implicitHeight : list.implicitHeight)

    onViewKeyChanged: fadeIn.restart()
    NumberAnimation {
        id: fadeIn
        target: root
        property: "opacity"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.OutCubic
    }

    // The skeleton is made only while it shows.
    Repeater {
        model: root.showSkeleton ? 1 : 0
        delegate: DesktopRecommendationsSkeleton {
            id: skeleton
            objectName: "recommendationsSkeleton"
            width: root.width
            running: true
            Binding {
                target: root
                property: "skeletonHeight"
                value: skeleton.implicitHeight
            }
        }
    }

    Column {
        id: empty
        objectName: "recommendationsEmpty"
        visible: !root.showSkeleton && root.sections.length === 0
        width: parent.width
        topPadding: 60
        bottomPadding: 60
        spacing: 0
        AssetBuilder {
            objectName: "recommendationsEmptyIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            path: "assets/app/svg/folder_audit_log_icon.svg"
            color: Theme.colors.gray400
        }
        Item { width: 1; height: 16 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.emptyMessage
            font.pixelSize: Theme.fontSizes.px16
            font.weight: Font.Medium
            color: Theme.colors.gray500
        }
        Item { width: 1; height: 8 }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.emptyCtaLabel
            font.pixelSize: Theme.fontSizes.px14
            color: Theme.colors.gray400
        }
    }

    Item {
        id: list
        visible: !root.showSkeleton && root.sections.length > 0
        width: parent.width
        implicitHeight: column.implicitHeight

        Column {
            id: column
            objectName: "recommendationSections"
            width: parent.width
            opacity: root.isReloading ? 0.5 : 1
            Behavior on opacity { NumberAnimation { duration: 200 } }

            Repeater {
                model: root.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    objectName: "recommendationSection"
                    width: column.width
                    spacing: 8

                    Row {
                        objectName: "sectionHeader"
                        topPadding: 24
                        bottomPadding: 4
                        spacing: 8
                        Text {
                            text: section.modelData.title
                            font.pixelSize: Theme.fontSizes.px16
                            font.weight: Font.DemiBold
                            color: Theme.colors.gray850
                        }
                        Text {
                            text: section.modelData.count
                            font.pixelSize: Theme.fontSizes.px16
                            color: Theme.colors.gray400
                        }
                    }
                    Repeater {
                        model: section.modelData.items
                        delegate: DesktopFileItemCard {
                            id: card
                            required property var modelData
                            objectName: "recommendationCard"
                            width: section.width
                            item: card.modelData
                            onQuickPromptTapped: (prompt) => root.quickPromptTapped(card.modelData, prompt)
                            onOpenTapped: root.openItem(card.modelData)
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "reloadVeil"
            visible: root.isReloading
            anchors.centerIn: parent
            width: 44
            height: 44
            radius: 8
            color: Theme.colors.white
            border.color: Theme.colors.gray150
            BusyIndicator {
                anchors.centerIn: parent
                width: 20
                height: 20
                running: root.isReloading
            }
        }
    }
}
