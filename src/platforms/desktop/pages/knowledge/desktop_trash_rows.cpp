/*
 * Flattens a trash item into plain values ready to draw, with missing people, dates and grants
 * already replaced by defaults, so the delegate needs no checks of its own. The list model takes
 * finished rows, keyed by item id, and serves them through named roles. Selection is part of the
 * row, so a change of selection means passing the rows again.
 */
#include "platforms/desktop/pages/knowledge/desktop_trash_rows.h"

#include "app/utils/source_helpers.h"
#include "pages/knowledge/trash_provider.h"

namespace kestrum {

namespace {

// A template lets folder and document grants share one test. One entry of type "owner" is enough,
// and an empty list gives false.
template <class Permission>
bool ownsBy(const QList<Permission> &permissions)
{
    return std::any_of(permissions.begin(), permissions.end(),
                       [](const Permission &entry) { return entry.permissionType == u"owner"; });
}

} // namespace

// The caller passes `now` in, so that rows built in one pass are dated against the same moment.
DesktopTrashRow DesktopTrashRow::of(const models::TrashItem &item, bool selected, const QDateTime &now)
{
    DesktopTrashRow row;
    row.id = item.idText();
    row.name = item.originalFilenameText();
    row.iconPath = trash_items::iconOf(item);
    row.tags = item.tagValues();
    // Both helpers give empty text when the person or the field is absent, which makes the
    // fallback to the owner below free of null checks.
    const auto named = [](const std::optional<models::TrashOwner> &who) { return who && who->name ? *who->name : QString(); };
    const auto pictured = [](const std::optional<models::TrashOwner> &who) { return who && who->avatar ? *who->avatar : QString(); };
    row.deletedByName = item.deletedByUser && item.deletedByUser->name ? *item.deletedByUser->name : named(item.owner);
    row.deletedByAvatar = item.deletedByUser && item.deletedByUser->avatar ? *item.deletedByUser->avatar : pictured(item.owner);
    // The initial is never empty: "anna" gives "A", and a row without a name gives "U".
    row.deletedByInitial = row.deletedByName.isEmpty() ? QStringLiteral("U") : row.deletedByName.left(1).toUpper();
    row.deletedDate = item.deletedAt ? formatDateStringToShowTimeSection(*item.deletedAt, now) : QString();
    row.isSelected = selected;
    // The row judges by its kind: a folder by its folder's grants, a file by
    // its document's.
    if (item.isFolder())
        row.canPerformActions = item.folder && ownsBy(item.folder->folderPermissions);
    else
        row.canPerformActions = item.document && ownsBy(item.document->documentPermissions);
    return row;
}

DesktopTrashRowListModel::DesktopTrashRowListModel(QObject *parent)
    : core::ListModel<DesktopTrashRow>(core::Scope::App, parent)
{
}

void DesktopTrashRowListModel::show(QList<DesktopTrashRow> rows)
{
    applyRows(std::move(rows), [](const DesktopTrashRow &row) { return row.id; });
}

QHash<int, QByteArray> DesktopTrashRowListModel::roleNames() const
{
    return {{IdRole, "itemId"},
            {NameRole, "name"},
            {IconPathRole, "iconPath"},
            {TagsRole, "tags"},
            {DeletedByNameRole, "deletedByName"},
            {DeletedByAvatarRole, "deletedByAvatar"},
            {HasAvatarRole, "hasAvatar"},
            {DeletedByInitialRole, "deletedByInitial"},
            {DeletedDateRole, "deletedDate"},
            {IsSelectedRole, "isSelected"},
            {CanPerformActionsRole, "canPerformActions"}};
}

QVariant DesktopTrashRowListModel::roleData(const DesktopTrashRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case IconPathRole:
        return row.iconPath;
    case TagsRole:
        return row.tags;
    case DeletedByNameRole:
        return row.deletedByName;
    case DeletedByAvatarRole:
        return row.deletedByAvatar;
    // Worked out from the picture address instead of being stored, so the two cannot disagree.
    case HasAvatarRole:
        return !row.deletedByAvatar.isEmpty();
    case DeletedByInitialRole:
        return row.deletedByInitial;
    case DeletedDateRole:
        return row.deletedDate;
    case IsSelectedRole:
        return row.isSelected;
    case CanPerformActionsRole:
        return row.canPerformActions;
    default:
        return QVariant();
    }
}

} // namespace kestrum
