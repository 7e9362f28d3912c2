#pragma once

namespace kestrum {

// Qt Quick's accessible nodes do not tell a screen reader that their item is
// disabled: a greyed button whose `enabled` is false still reads as usable.
// Once installed (any number of calls, the first one counts), every item's
// node says `disabled` while the item, or an item it lies in, is not
// enabled, or while the item's own `readsDisabled` property is true (an item
// kept enabled for its tooltip); all else the node says is Qt Quick's own.
void installAccessibleEnabledState();

} // namespace kestrum
