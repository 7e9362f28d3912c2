import QtQuick
import QtQuick.Controls

// The spinner over a page that is still loading. A file of its own: the
// page view's loader makes it by its address, as a component written inline
// in that view could not be made by a loader there.
BusyIndicator {
    objectName: "previewCoverSpinner"
}
