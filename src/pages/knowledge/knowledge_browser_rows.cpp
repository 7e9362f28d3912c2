/*
 * Exposes the prepared rows of the knowledge list to QML. `show` takes a complete new list and
 * applies it by differences, and views then read single fields through the names in `roleNames`
 * and the values in `roleData`. A new field needs a role, a name and a case here.
 */
#include "pages/knowledge/knowledge_browser_rows.h"

namespace kestrum {

KnowledgeBrowserRows::KnowledgeBrowserRows(QObject *parent)
    : core::ListModel<KnowledgeBrowserRow>(core::Scope::Workspace, parent)
{
}

QHash<int, QByteArray> KnowledgeBrowserRows::roleNames() const
{
    // Delegates bind to these strings, so renaming one breaks the bindings that use it. Some
    // differ from their role, such as "iconPath" for `IconRole`.
    return {{IdRole, "itemId"},
            {TitleRole, "title"},
            {FullNameRole, "fullName"},
            {InfoTextRole, "infoText"},
            {IsFolderRole, "isFolder"},
            {IsSharedRole, "isShared"},
            {IconRole, "iconPath"},
            {TagsRole, "tags"},
            {ShowInfoLineRole, "showInfoLine"},
            {ChipTextRole, "chipText"},
            {ChipTextColorRole, "chipTextColor"},
            {ChipBackgroundRole, "chipBackground"},
            {ChipIconRole, "chipIcon"},
            {ChipTappableRole, "chipTappable"},
            {NeedsReviewRole, "needsReview"},
            {IsSelectedRole, "isSelected"}};
}

void KnowledgeBrowserRows::show(QList<KnowledgeBrowserRow> next)
{
    // The id tells which old row a new one continues, so a changed title updates that row instead
    // of replacing it.
    applyRows(std::move(next), [](const KnowledgeBrowserRow &row) { return row.id; });
}

QVariant KnowledgeBrowserRows::roleData(const KnowledgeBrowserRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case FullNameRole:
        return row.fullName;
    case InfoTextRole:
        return row.infoText;
    case IsFolderRole:
        return row.isFolder;
    case IsSharedRole:
        return row.isShared;
    case IconRole:
        return row.iconPath;
    case TagsRole:
        return row.tags;
    case ShowInfoLineRole:
        return row.showInfoLine;
    case ChipTextRole:
        return row.chipText;
    case ChipTextColorRole:
        return row.chipTextColor;
    case ChipBackgroundRole:
        return row.chipBackground;
    case ChipIconRole:
        return row.chipIcon;
    case ChipTappableRole:
        return row.chipTappable;
    case NeedsReviewRole:
        return row.needsReview;
    case IsSelectedRole:
        return row.isSelected;
    // Roles outside the enum, such as `Qt::DisplayRole`, give an invalid value.
    default:
        return {};
    }
}

} // namespace kestrum
