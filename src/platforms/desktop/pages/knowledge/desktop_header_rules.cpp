/*
 * Turns a row width, a selection summary, a folder count or a name into the values the header
 * draws. Nothing is kept between calls, so a caller asks again when an input changes.
 */
#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"

#include <QChar>

#include <algorithm>

namespace kestrum {

bool desktop_header::isCompact(double rowWidth)
{
    return rowWidth < kWideFiltersRow;
}

double desktop_header::searchBoxWidth(double rowWidth)
{
    // A row of 1000 gives 400. A row of 300 would give 120 and is raised to 160; one of 1500 would
    // give 600 and is cut to 460.
    return std::clamp(rowWidth * 0.4, 160.0, 460.0);
}

QVariantMap desktop_header::SelectionBarEntry::toMap() const
{
    return {{QStringLiteral("action"), action},   {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon},       {QStringLiteral("enabled"), enabled},
            {QStringLiteral("hint"), hint},       {QStringLiteral("analyzeFolderId"), analyzeFolderId}};
}

QList<desktop_header::SelectionBarEntry> desktop_header::selectionBarEntries(const SelectionBarInput &input)
{
    const AppAssets &assets = AppAssets::init();
    // An empty selection counts as single too.
    const bool single = input.selectedCount < 2;
    QList<SelectionBarEntry> out;
    const auto add = [&](const QString &action, const QString &label, const QString &icon, bool enabled) {
        out.append(SelectionBarEntry{action, label, icon, enabled, enabled ? label : kNoPermissionHint, QString()});
    };
    add(QStringLiteral("buildKnowledge"), QStringLiteral("Build AI Knowledge"), assets.sparklesIcon().path,
        input.canBuildKnowledge);
    add(QStringLiteral("move"), QStringLiteral("Move to"), assets.moveFileIcon().path, input.canMove);
    add(QStringLiteral("share"), QStringLiteral("Share"), assets.shareIcon().path, single && input.canEditTags);
    if (!input.folderId.isEmpty()) {
        const QString label = S::current().analyze_folder_action_label();
        // Added without the helper because it carries the folder's id and is enabled whenever
        // there is one.
        out.append(SelectionBarEntry{QStringLiteral("analyze"), label, assets.searchIcon().path, true, label,
                                     input.folderId});
    }
    add(QStringLiteral("tag"), QStringLiteral("Edit tags"), assets.tagTitleIcon().path, input.canEditTags);
    add(QStringLiteral("download"), QStringLiteral("Download"), assets.downloadIcon().path, true);
    add(QStringLiteral("createSubfolder"), QStringLiteral("Create subfolder"), assets.addFolderIcon().path,
        input.canCreateSubfolder);
    add(QStringLiteral("rename"), QStringLiteral("Rename"), assets.renameIcon().path, single && input.canEditTags);
    add(QStringLiteral("delete"), QStringLiteral("Delete"), assets.deleteIcon().path, input.canDelete);
    return out;
}

desktop_header::BreadcrumbLayout desktop_header::breadcrumbLayout(int count)
{
    BreadcrumbLayout layout;
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            layout.shown.append(i);
        return layout;
    }
    // Six folders show 0, 4 and 5 and hide 1, 2 and 3. Below four these three indexes could
    // coincide: a count of 2 would give 0, 0, 1.
    layout.shown = {0, count - 2, count - 1};
    for (int i = 1; i < count - 2; ++i)
        layout.hidden.append(i);
    return layout;
}

QString desktop_search_bar::shorten(const QString &name)
{
    // 35 units pass unchanged; 36 become 34 plus the ellipsis, so the result never exceeds 35.
    return name.size() > 35 ? name.left(34) + QChar(0x2026) : name;
}

} // namespace kestrum
