pragma ComponentBehavior: Bound
import QtQuick
import Kestrum

// Keeps a long list one stop of Tab: only one of its rows (ListRow) is on
// Tab, the one the keyboard was on last (the first at the start), and the
// arrows go from it to the others. A list holds one and gives it to each
// of its rows as `stops`; the list reuses its rows (`reuseItems`), so a
// row that scrolls away hands the stop on to a row still shown.
QtObject {
    id: root

    required property ListView view
    // The index of the row Tab stops at.
    property int row: 0

    // The row at `index` is the one Tab stops at (the first once the list
    // has become shorter than the row the keyboard was on).
    function isStop(index: int): bool {
        return index === (root.row < root.view.count ? root.row : 0);
    }
    // The keyboard goes to the row at `index`, or past it by `step` to the
    // first one that takes a press, brought into view.
    function toRow(index: int, step: int) {
        FocusTools.focusRow(root.view, index, step);
    }
    // The row at `index` has the stop but takes no press: the next one
    // takes it over.
    function passOver(index: int) {
        if (index + 1 < root.view.count)
            root.row = index + 1;
    }
    // The row that stops a moment being shown: another row still shown
    // takes the stop over when it had it.
    function pooled(row: Item) {
        if (!root.isStop((row as ListRow).index))
            return;
        const other = FocusTools.rowWhere(root.view, "visible", true);
        root.row = other ? (other as ListRow).index : 0;
    }
}
