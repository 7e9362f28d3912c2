#pragma once

// The rows of the groups list, as both layouts show them. Pure: no state.

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace kestrum {

struct GroupListState;

namespace group_rows {

// The first rows of a first page come in with their animation.
inline constexpr int kAnimatedRows = 8;

// One row per group of `list`, in its order: its key (a row that comes in
// animated is a new item for the view), id, name, description, position
// and whether it animates; `animate`: the view asked for the animation.
// `more` adds what a layout shows besides, for the group at that position.
QList<QVariantMap> rowsOf(const GroupListState &list, bool animate,
                          const std::function<void(QVariantMap &row, int position)> &more);

} // namespace group_rows

} // namespace kestrum
