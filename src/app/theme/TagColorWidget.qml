pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// The tag indicator of a knowledge item: nothing without tags, else the tag
// icon whose floating box lists the tag names (pointer over the icon on the
// desktop, a tap on handhelds). The box stands centred above the icon and
// closes on any tap outside it.
Item {
    id: root

    // The item's tags: records with a `name`, or texts.
    required property var tags

    implicitWidth: tagState.iconWidth
    implicitHeight: tagState.iconHeight

    TagColorWidgetState {
        id: tagState
        tags: root.tags
    }

    AssetBuilder {
        id: icon
        objectName: "tagIcon"
        anchors.fill: parent
        visible: tagState.hasTags
        path: AppAssets.tooltipTagIcon.path
        fit: AppAssets.Cover

        HoverHandler {
            enabled: tagState.opensOnHover
            onHoveredChanged: tagState.setHovered(hovered)
        }

        TapHandler {
            objectName: "tagIconTap"
            enabled: tagState.opensOnTap
            onTapped: tagState.toggleTooltip()
        }

        Popup {
            id: tooltip
            objectName: "tagTooltip"
            visible: tagState.open
            width: tagState.boxWidth
            x: (icon.width - tooltip.width) / 2
            y: -tooltip.height - tagState.boxShift
            padding: 0
            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnPressOutsideParent
            background: null
            onClosed: tagState.removeTooltip()

            // The popup's one child sets its size.
            Item {
                implicitWidth: tagState.boxWidth
                implicitHeight: frame.height + tagState.boxMargin

                Rectangle {
                    objectName: "tagTooltipShadow"
                    width: frame.width
                    height: frame.height
                    y: tagState.shadowOffsetY
                    radius: tagState.boxRadius + tagState.shadowBlur / 4
                    color: tagState.shadowColor
                }

                Rectangle {
                    id: frame
                    objectName: "tagTooltipBox"
                    width: parent.width
                    height: names.implicitHeight + 2 * tagState.boxVerticalPadding
                    radius: tagState.boxRadius
                    color: Theme.colors.white
                    border.color: tagState.boxBorderColor
                    border.width: 1

                    Column {
                        id: names
                        x: tagState.boxHorizontalPadding
                        y: tagState.boxVerticalPadding
                        width: frame.width - 2 * tagState.boxHorizontalPadding

                        Repeater {
                            model: tagState.names
                            delegate: AppText {
                                required property string modelData
                                objectName: "tagName"
                                width: names.width
                                leftPadding: tagState.rowHorizontalPadding
                                rightPadding: tagState.rowHorizontalPadding
                                topPadding: tagState.rowVerticalPadding
                                bottomPadding: tagState.rowVerticalPadding
                                text: modelData
                                textStyle: tagState.nameStyle
                                color: tagState.nameColor
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
