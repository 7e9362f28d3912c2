/*
 * Turns tag data into table rows and passes them to the list model, keyed by tag id, which serves
 * each field to QML under a role name.
 */
#include "platforms/desktop/pages/knowledge/desktop_tag_rows.h"

namespace kestrum {

DesktopTagRow DesktopTagRow::of(const models::TagData &tag)
{
    // An absent count is treated as 0. A count of 12 gives "12" and true, while 0 or no count
    // gives empty text and false.
    const qint64 count = tag.countItems.value_or(0);
    return {tag.id, tag.name, tag.colorCode, count >= 1 ? QString::number(count) : QString(), count > 0};
}

DesktopTagRowListModel::DesktopTagRowListModel(QObject *parent)
    : core::ListModel<DesktopTagRow>(core::Scope::App, parent)
{
}

void DesktopTagRowListModel::show(const QList<models::TagData> &tags)
{
    QList<DesktopTagRow> rows;
    rows.reserve(tags.size());
    for (const models::TagData &tag : tags)
        rows.append(DesktopTagRow::of(tag));
    // The id is the key, so a renamed or recoloured tag is still the same row.
    applyRows(std::move(rows), [](const DesktopTagRow &row) { return row.id; });
}

QHash<int, QByteArray> DesktopTagRowListModel::roleNames() const
{
    // Delegates bind to these names, so a change here must be made in the QML too.
    return {{IdRole, "tagId"},
            {NameRole, "name"},
            {ColorCodeRole, "colorCode"},
            {CountTextRole, "countText"},
            {CanViewItemsRole, "canViewItems"}};
}

QVariant DesktopTagRowListModel::roleData(const DesktopTagRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case ColorCodeRole:
        return row.colorCode;
    case CountTextRole:
        return row.countText;
    case CanViewItemsRole:
        return row.canViewItems;
    default:
        return QVariant();
    }
}

} // namespace kestrum
