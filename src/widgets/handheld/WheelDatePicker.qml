pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kestrum

// Year, month and day wheels between `minimumDate` and `maximumDate`; the
// day wheel is as long as the chosen month. A turn of a wheel (a swipe, or
// the up and down keys) chooses a date and `dateChosen` tells it. The
// wheels' names for a screen reader and the month texts come from the
// caller.
Item {
    id: root

    // Unset: 1900-01-01 to 2100-12-31.
    property date minimumDate
    property date maximumDate
    // The date the wheels stand at when shown (and whenever it is set);
    // unset, the first date of the range.
    property date date
    // The date the wheels stand at now.
    readonly property date chosenDate: wheels.date
    property alias monthNames: wheels.monthNames
    property string yearName
    property string monthName
    property string dayName
    readonly property alias wheels: wheels

    signal dateChosen(date date)

    objectName: "wheelDatePicker"
    implicitWidth: 300 * Theme.wUnit
    implicitHeight: 200 * Theme.hUnit

    DateWheels {
        id: wheels
        minimumDate: root.minimumDate
        maximumDate: root.maximumDate
        date: root.date
        onDateChosen: root.dateChosen(wheels.date)
    }

    component Wheel: Tumbler {
        id: wheel
        property int wheelIndex
        height: root.height
        visibleItemCount: 5
        focusPolicy: Qt.StrongFocus
        currentIndex: wheel.wheelIndex
        // A new model puts the wheel back at its start: back to the date.
        onCountChanged: wheel.positionViewAtIndex(wheel.wheelIndex, Tumbler.Center)
        Accessible.role: Accessible.List

        delegate: Component {
            Text {
            id: entry
            required property int index
            required property string modelData
            objectName: "wheelEntry"
            text: entry.modelData
            color: HandheldControls.tabColor(entry.index === wheel.currentIndex)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSizes.px18 * Theme.spUnit
            opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2)
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 8 * Theme.wUnit

        Wheel {
            objectName: "yearWheel"
            width: 100 * Theme.wUnit
            model: wheels.yearTexts
            wheelIndex: wheels.yearIndex
            Accessible.name: root.yearName
            onCurrentIndexChanged: wheels.pickYear(currentIndex)
        }
        Wheel {
            objectName: "monthWheel"
            width: 80 * Theme.wUnit
            model: wheels.monthTexts
            wheelIndex: wheels.monthIndex
            Accessible.name: root.monthName
            onCurrentIndexChanged: wheels.pickMonth(currentIndex)
        }
        Wheel {
            objectName: "dayWheel"
            width: 80 * Theme.wUnit
            model: wheels.dayTexts
            wheelIndex: wheels.dayIndex
            Accessible.name: root.dayName
            onCurrentIndexChanged: wheels.pickDay(currentIndex)
        }
    }
}
