pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The handheld settings page of the audit log: a menu of its two sub-pages,
// the overview and the activity log, and the chosen one sliding in from the
// right as it fades in. The settings header shows the sub-page's title and
// its back control comes here first (`goBack`), so going back from a
// sub-page shows the menu at once.
Rectangle {
    id: root

    // "", "overview" or "activityLogs".
    property string subPage: ""
    readonly property string subPageTitle: root.subPage === "" ? "" : root.subPage === "overview"
                                                                     ? qsTrId("audit_log_page_overview_title")
                                                                     : qsTrId("audit_log_page_activity_logs_title")
    // 0: the sub-page lies one width to the right, transparent; 1: in place.
    property real shown: 0

    // The settings header's back control: true when it closed a sub-page.
    function goBack(): bool {
        if (root.subPage === "")
            return false;
        slide.stop();
        root.shown = 0;
        root.subPage = "";
        menu.forceActiveFocus();
        return true;
    }
    function open(page: string) {
        root.subPage = page;
        slide.restart();
    }

    objectName: "auditLogContent"
    color: Theme.colors.gray50

    AuditLogScreenState {
        id: audit
        objectName: "auditLogScreenState"
    }

    NumberAnimation {
        id: slide
        target: root
        property: "shown"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.OutCubic
        // Come in, the sub-page takes the keyboard on its first stop, where
        // it stayed on the page's own item, which reads nothing.
        onFinished: FocusTools.landOn(subPageLoader.item as Item)
    }

    Flickable {
        id: menu
        objectName: "auditLogMenu"
        anchors.fill: parent
        visible: root.subPage === ""
        focus: root.subPage === ""
        contentHeight: menuColumn.height + 32 * Theme.hUnit
        boundsBehavior: Flickable.DragAndOvershootBounds

        Column {
            id: menuColumn
            x: 16 * Theme.wUnit
            y: 16 * Theme.hUnit
            width: menu.width - 32 * Theme.wUnit
            spacing: 12 * Theme.hUnit

            AppText {
                width: parent.width
                text: qsTrId("audit_log_page_description")
                textStyle: Theme.text14Regular
                font.pixelSize: Theme.fontSizes.px14 * Theme.spUnit
                color: Theme.colors.gray600
                wrapMode: Text.Wrap
            }

            Rectangle {
                width: parent.width
                height: menuRows.height
                radius: 12 * Theme.wUnit
                color: Theme.colors.white
                border.color: Theme.colors.gray200
                border.width: 1

                Column {
                    id: menuRows
                    width: parent.width

                    Repeater {
                        id: menuEntries
                        model: audit.menuEntries

                        delegate: AuditLogMenuItem {
                            id: menuEntry
                            // The item's icon, title and subtitle are roles too.
                            required property string page
                            required property int index

                            objectName: "auditLogMenuItem_" + menuEntry.page
                            width: menuRows.width
                            first: menuEntry.index === 0
                            last: menuEntry.index === menuEntries.count - 1
                            onClicked: root.open(menuEntry.page)
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: subPageLoader
        objectName: "auditLogSubPage"
        anchors.fill: parent
        x: (1 - root.shown) * root.width
        // The fade eases in while the slide eases out.
        opacity: root.shown * root.shown
        focus: root.subPage !== ""
        onLoaded: (subPageLoader.item as Item)?.forceActiveFocus()
    }

    onSubPageChanged: {
        if (root.subPage === "") {
            subPageLoader.source = "";
            return;
        }
        const page = root.subPage === "overview" ? "AuditLogOverviewPage.qml" : "AuditLogActivityLogsPage.qml";
        subPageLoader.setSource("qrc:/Kestrum/pages/audit_log/" + page, {screen: audit});
    }
}
