pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// A page built from the file, in the locked web view (no scripts, no files,
// nothing remote), with a white cover and a spinner until it has loaded. A
// workbook's sheets get a row of tabs over the page: a tap on one shows its
// sheet.
Rectangle {
    id: root
    objectName: "previewPage"

    required property FilePreviewSheetState sheetState

    color: Theme.colors.white

    ListView {
        id: tabs
        objectName: "previewSheetTabs"
        width: parent.width
        height: count > 0 ? 44 * Theme.hUnit : 0
        visible: count > 0
        orientation: ListView.Horizontal
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.sheetState.view.sheetNames
        currentIndex: root.sheetState.view.currentSheet
        delegate: Clickable {
            id: tab
            required property string modelData
            required property int index
            objectName: "previewSheetTab"
            width: tabLabel.implicitWidth + 32 * Theme.wUnit
            height: tabs.height
            text: tab.modelData
            selected: tab.index === root.sheetState.view.currentSheet
            accessibleRole: Accessible.PageTab
            focusRingRadius: 4 * Theme.wUnit
            onClicked: root.sheetState.showSheet(tab.index)
            AppText {
                id: tabLabel
                anchors.centerIn: parent
                text: tab.modelData
                textStyle: tab.selected ? Theme.text14SemiBold : Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: tab.selected ? Theme.colors.blue600 : Theme.colors.gray500
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2 * Theme.hUnit
                visible: tab.selected
                color: Theme.colors.blue600
            }
        }
    }
    Rectangle {
        id: tabsRule
        anchors.top: tabs.bottom
        width: parent.width
        height: tabs.visible ? 1 : 0
        color: Theme.colors.gray200
    }

    Item {
        id: pageArea
        anchors.top: tabsRule.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // One stop for Tab, named by the file: the page's own tree lies
        // under it, and its keys go to the page.
        FocusScope {
            objectName: "previewPageDocument"
            anchors.fill: parent
            activeFocusOnTab: true
            Accessible.role: Accessible.Document
            Accessible.name: root.sheetState.state.fileName
            Loader {
                objectName: "previewPageLoader"
                anchors.fill: parent
                focus: true
                active: root.visible
                sourceComponent: root.sheetState.page.browser
                onLoaded: {
                    root.sheetState.page.attach(item);
                    // A page laid out wider than the sheet (the slides) is zoomed
                    // to fit it.
                    item.zoomFactor = Qt.binding(() => root.sheetState.view.pageWidth > 0
                                                 ? Math.max(0.25, pageArea.width / root.sheetState.view.pageWidth) : 1);
                }
            }
        }
        Rectangle {
            objectName: "previewPageCover"
            anchors.fill: parent
            visible: root.sheetState.state.pageCovered
            color: Theme.colors.white
            // The spinner is made while the cover shows. One stopped after the
            // closing preview has hidden it would fade out on an item no longer
            // drawn, and that fade never ends: the window's clock would tick on.
            Loader {
                anchors.centerIn: parent
                active: parent.visible
                source: "PreviewCoverSpinner.qml"
            }
        }
    }
}
