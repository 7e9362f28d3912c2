#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace kestrum::testing {

// Turns the screen reader's side of the app on, as a running screen reader
// does: controls and texts then make their accessible nodes. Call before
// the window's items are made.
void activateScreenReader();

// What a screen reader and a keyboard find on the window as it shows now.
struct AccessibleTreeReport {
    // Every interactive item seen: custom pointer areas (a MouseArea or a
    // TapHandler outside a Qt Quick control), controls and editable texts.
    int interactive = 0;
    // Each problem once per item, as "<file>: <what> <where>: <fault>"; the
    // same text for every row of a list, so that a table can name them.
    // `faults`: what the item's own node lacks (the node, a name, the
    // checked state of what turns on and off).
    QStringList faults;
    QStringList unreachable;
    // Visible, non-empty texts that the reader cannot read.
    int unreadTexts = 0;
};

// Walks the items below the window's content item (the screen and any open
// popup): an interactive item fails when the control it is (itself, the
// Clickable its pointer area fills, the field around its text input) has no
// accessible node of its own with an interactive role and a name of its
// own, when what turns on and off does not tell whether it is on, or when
// Tab does not reach it (nor a list around it, whose rows the arrows reach).
// A name an ancestor the item merely lies in carries is not the item's.
AccessibleTreeReport checkAccessibleTree(QQuickWindow &window);

// The items Tab visits from the window's content item, in order, once round.
QList<QQuickItem *> tabChain(QQuickWindow &window);

// Presses Tab (Shift+Tab when `backwards`) until `target`, or an item inside
// it, holds the keyboard focus, as a person walks to it; false when it does
// not within `maxPresses`.
bool tabTo(QQuickWindow &window, QQuickItem *target, int maxPresses = 60, bool backwards = false);

// The accessible name of `item` as a screen reader reads it (empty without a node).
QString accessibleNameOf(QQuickItem *item);

} // namespace kestrum::testing
