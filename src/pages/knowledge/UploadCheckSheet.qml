pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// The duplicate check of an upload batch, once its progress sheet is
// closed: a strip while the check runs, then the uploads that may already
// exist in the drive with "Review" (the batch's report) and "Build anyway".
// Sent away, it leaves the check to go on and its held build to follow.
BottomSheet {
    id: root

    required property KnowledgeUploadState uploadState
    // Set while the state itself closes the sheet: no answer of the person's.
    property bool closingByState: false

    objectName: "uploadCheckSheet"
    accessibleName: root.uploadState.checkTitle
    maximumHeightFraction: 0.7

    onClosed: {
        if (!root.closingByState)
            root.uploadState.dismissCheck();
        root.closingByState = false;
    }

    Column {
        width: root.availableWidth
        spacing: 12 * Theme.hUnit

        Row {
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            spacing: 10 * Theme.wUnit
            visible: !root.uploadState.checkFound
            LoadingIndicator {
                objectName: "uploadCheckSpinner"
                anchors.verticalCenter: parent.verticalCenter
                size: 20 * Theme.wUnit
                color: Theme.colors.blue600
            }
            HandheldText {
                objectName: "uploadCheckChecking"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 30 * Theme.wUnit
                elide: Text.ElideRight
                text: qsTrId("analyze_upload_check_checking")
                color: Theme.colors.gray800
                textStyle: Theme.text14Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Column {
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            spacing: 4 * Theme.hUnit
            visible: root.uploadState.checkFound
            Row {
                spacing: 8 * Theme.wUnit
                AssetBuilder {
                    width: 20 * Theme.wUnit
                    height: 20 * Theme.wUnit
                    path: AppAssets.alertTriangleIcon.path
                    color: Theme.colors.orange600
                }
                HandheldText {
                    objectName: "uploadCheckTitle"
                    width: root.availableWidth - 70 * Theme.wUnit
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    text: root.uploadState.checkTitle
                    color: Theme.colors.gray800
                    textStyle: Theme.text16SemiBold
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            HandheldText {
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: qsTrId("analyze_upload_check_review_hint")
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Column {
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            visible: root.uploadState.checkFound && (root.uploadState.checkRows.length > 0 || root.uploadState.checkMoreText !== "")
            Repeater {
                model: root.uploadState.checkRows
                delegate: Item {
                    id: candidate
                    required property var modelData
                    objectName: "uploadCheckRow"
                    property string fileName: candidate.modelData.fileName
                    width: parent ? parent.width : 0
                    height: 44 * Theme.hUnit
                    Accessible.role: Accessible.StaticText
                    Accessible.name: candidate.modelData.fileName
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10 * Theme.wUnit
                        AssetBuilder {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * Theme.wUnit
                            height: 20 * Theme.wUnit
                            path: candidate.modelData.iconPath
                        }
                        HandheldText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: candidate.width - 30 * Theme.wUnit
                            elide: Text.ElideRight
                            text: candidate.modelData.fileName
                            color: Theme.colors.gray800
                            textStyle: Theme.text14Regular
                        }
                    }
                }
            }
            HandheldText {
                objectName: "uploadCheckMore"
                visible: text !== ""
                text: root.uploadState.checkMoreText
                color: Theme.colors.gray500
                textStyle: Theme.text12Regular
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        AppButton {
            objectName: "uploadCheckReview"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            visible: root.uploadState.checkFound
            text: qsTrId("analyze_upload_check_review")
            onClicked: {
                root.closingByState = true;
                root.close();
                root.uploadState.reviewCheck();
            }
        }
        Clickable {
            objectName: "uploadCheckBuildAnyway"
            x: 20 * Theme.wUnit
            width: parent.width - 40 * Theme.wUnit
            height: 44 * Theme.hUnit
            visible: root.uploadState.checkFound
            text: qsTrId("analyze_upload_check_build_anyway")
            onClicked: {
                root.closingByState = true;
                root.close();
                root.uploadState.buildAnyway();
            }
            HandheldText {
                anchors.centerIn: parent
                text: qsTrId("analyze_upload_check_build_anyway")
                color: Theme.colors.gray600
                textStyle: Theme.text14Medium
            }
        }
        Item {
            width: parent.width
            height: 12 * Theme.hUnit
        }
    }
}
