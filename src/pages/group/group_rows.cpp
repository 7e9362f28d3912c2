/*
 * Builds the view rows for a list of groups in one pass, deciding for each position whether it
 * animates and letting the caller's `more` add to the row before it is stored.
 */
#include "pages/group/group_rows.h"

#include "pages/knowledge/group_list_notifier.h"

namespace kestrum::group_rows {

QList<QVariantMap> rowsOf(const GroupListState &list, bool animate,
                          const std::function<void(QVariantMap &row, int position)> &more)
{
    // Once a later page is loading or loaded, no row animates.
    const bool animates = animate && list.currentPage == 1 && !list.isLoadingMore;
    QList<QVariantMap> rows;
    rows.reserve(list.groups.size());
    int position = 0;
    for (const models::group_knowledge::GroupData &group : list.groups) {
        // A group without an id is keyed by its name, so its key is not just the bare prefix.
        const QString groupKey = group.id.isEmpty() ? group.name : group.id;
        const bool animated = animates && position < kAnimatedRows;
        QVariantMap row{{QStringLiteral("key"), (animated ? QStringLiteral("animated_") : QStringLiteral("static_")) + groupKey},
                        {QStringLiteral("groupId"), group.id},
                        {QStringLiteral("name"), group.name},
                        {QStringLiteral("description"), group.description},
                        {QStringLiteral("animated"), animated},
                        {QStringLiteral("position"), position}};
        if (more)
            more(row, position);
        rows.append(std::move(row));
        ++position;
    }
    return rows;
}

} // namespace kestrum::group_rows
