/*
 * Checks typed folder and file names, picks the icon of an item, works out which tags a save adds
 * and removes, and builds the entries of the drive's menus. The functions keep no state between
 * calls: they work from their arguments, plus the shared AppAssets and the current language where
 * an icon or a translated text is needed. The three menu builders make their entries through one
 * helper, which pairs a disabled entry with its reason, and toMap turns an entry into a map of
 * named values.
 */
#include "pages/knowledge/drive_item_rules.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "generated/l10n.h"

#include <algorithm>

namespace kestrum {

namespace folder_name {

QString validate(const QString &text)
{
    // The order of the checks decides the message: a name of 101 characters that also holds a
    // slash is told about its length.
    if (text.isEmpty())
        return QStringLiteral("Folder name is required");
    if (text.size() > kMaxLength)
        return QStringLiteral("Up to 100 characters");
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Control characters (a pasted tab or line break) are as unusable in a name.
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar c) { return forbidden.contains(c) || c.category() == QChar::Other_Control; }))
        return QStringLiteral("Folder names can't include special characters (/ \\ : * ? \" < > |)");
    return QString();
}

// Leaves the verdict to validate and only picks the translated reason, testing in the same order.
// The last return has no test of its own: a refused name that is neither empty nor too long was
// refused for a character. A new rule in validate therefore needs its own branch here.
QString problemOf(const QString &text)
{
    if (validate(text).isEmpty())
        return QString();
    if (text.isEmpty())
        return S::current().validation_required_field();
    if (text.size() > kMaxLength)
        return S::current().validation_max_100_chars();
    return S::current().validation_folder_name_special_chars();
}

QString withOriginalExtension(const QString &newName, const QString &oldName)
{
    const qsizetype dot = oldName.lastIndexOf(u'.');
    // lastIndexOf gives -1 when there is no dot, so dot <= 0 covers a missing dot and a leading
    // one. In "archive.tar.gz" the last dot is at 11, so only ".gz" counts as the extension.
    if (dot <= 0 || dot == oldName.size() - 1)
        return newName;
    const QString extension = oldName.mid(dot);
    // With "report.pdf" as the old name, "Summary" becomes "Summary.pdf", "Summary.PDF" stays as
    // typed, and "Summary.txt" becomes "Summary.txt.pdf".
    if (newName.toLower().endsWith(extension.toLower()))
        return newName;
    return newName + extension;
}

int stemLength(const QString &name, bool isFolder)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // The dot test matches the one in withOriginalExtension, so the part left unselected is the
    // extension that function keeps. A file "report.pdf" gives 6; a folder "v1.2" gives 4.
    if (isFolder || dot <= 0 || dot == name.size() - 1)
        return int(name.size());
    return int(dot);
}

} // namespace folder_name

namespace knowledge_icon {

QString of(const models::KnowledgeDataResponse &item)
{
    if (item.isFolder())
        return AppAssets::init().folderIcon().path;
    // Tested before the MIME type, so a canvas gets the plain file icon whatever its type or name
    // says.
    if (item.sourceType == u"canvas")
        return AppAssets::init().fileIcon().path;
    FileTypeKnowledge kind = FileTypeKnowledge::unknown;
    if (item.mimeType.isEmpty()) {
        kind = FileTypeKnowledgeX::fromFileName(item.originalFilename);
    } else {
        kind = FileTypeKnowledgeX::fromMimeType(item.mimeType);
        // A MIME type that maps to no known kind falls back to the file name too; a kind found
        // from the type is not overruled by the name.
        if (kind == FileTypeKnowledge::unknown)
            kind = FileTypeKnowledgeX::fromFileName(item.originalFilename);
    }
    // Only uploaded markdown gets this icon; markdown from another source takes the icon of its
    // kind below.
    if (kind == FileTypeKnowledge::md && item.sourceType == u"upload")
        return AppAssets::init().markdownIcon().path;
    return FileTypeKnowledgeX::icon(kind).path;
}

} // namespace knowledge_icon

namespace tag_changes {

// Compares the lists as sets, so a mere change of order gives an empty difference. From [a, b] to
// [b, c, c], added is [c] and removed is [a]: the second test in each loop drops repeated ids.
Difference between(const QStringList &initialIds, const QStringList &currentIds)
{
    Difference out;
    for (const QString &id : currentIds) {
        if (!initialIds.contains(id) && !out.added.contains(id))
            out.added.append(id);
    }
    for (const QString &id : initialIds) {
        if (!currentIds.contains(id) && !out.removed.contains(id))
            out.removed.append(id);
    }
    return out;
}

} // namespace tag_changes

QVariantMap FileMenuEntry::toMap() const
{
    // A disabled delete entry is sent with danger false, so whoever reads the map need not combine
    // the two flags.
    return {{QStringLiteral("action"), action},     {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon},         {QStringLiteral("enabled"), enabled},
            {QStringLiteral("disabledReason"), disabledReason}, {QStringLiteral("danger"), danger && enabled}};
}

namespace file_context_menu {

namespace {

const QString kNoPermission = QStringLiteral("You don't have permission to access this item");

// Drops the reason when the entry is enabled, so a caller may pass one without checking first. The
// danger flag starts false; the delete entries set it afterwards.
FileMenuEntry entry(const QString &action, const QString &label, const QString &icon, bool enabled,
                    const QString &reason = kNoPermission)
{
    return FileMenuEntry{action, label, icon, enabled, enabled ? QString() : reason, false};
}

} // namespace

QList<FileMenuEntry> itemEntries(const ItemMenuInput &input)
{
    const AppAssets &assets = AppAssets::init();
    const DrivePermissionSet &set = input.permissions;
    QList<FileMenuEntry> out;
    if (input.showBuildKnowledge) {
        // An empty reason from the caller is replaced by the general permission text, so a
        // disabled entry does not end up without an explanation.
        out.append(entry(QStringLiteral("buildKnowledge"), QStringLiteral("Build AI Knowledge"), assets.sparklesIcon().path,
                         input.canBuildKnowledge,
                         input.buildKnowledgeReason.isEmpty() ? kNoPermission : input.buildKnowledgeReason));
    }
    if (input.showAnalyze && input.isFolder)
        out.append(entry(QStringLiteral("analyze"), S::current().analyze_action(), assets.searchIcon().path, true));
    out.append(entry(QStringLiteral("rename"), QStringLiteral("Change name"), assets.renameIcon().path, set.canRename));
    out.append(entry(QStringLiteral("move"), QStringLiteral("Move to"), assets.moveFileIcon().path, set.canMove));
    out.append(entry(QStringLiteral("tag"), QStringLiteral("Edit tags"), assets.tagTitleIcon().path,
                     set.canTag && !input.isWorkspaceMember));
    out.append(entry(QStringLiteral("share"), QStringLiteral("Share"), assets.shareIcon().path, set.canShare));
    out.append(entry(QStringLiteral("download"), QStringLiteral("Download"), assets.downloadIcon().path, true));
    // The flag decides whether the entry appears, the right and the item's kind whether it is
    // enabled: on a file it is shown disabled.
    if (input.showCreateSubfolder) {
        out.append(entry(QStringLiteral("createSubfolder"), QStringLiteral("Create subfolder"), assets.addFolderIcon().path,
                         set.canCreateSubfolder && input.isFolder));
    }
    const DeleteConfig config = DeleteConfig::forMode(input.deleteMode);
    // Label and availability both come from the delete mode; the canDelete of the permission set
    // is not read here.
    FileMenuEntry remove = entry(QStringLiteral("delete"), config.menuLabel, assets.deleteIcon().path,
                                 input.deleteMode != DeleteMode::disabled);
    remove.danger = true;
    out.append(remove);
    return out;
}

// One flag, isPermissionUpdate, stands in for the separate rights that itemEntries reads from a
// permission set. Sharing follows isShareFile alone, and download is offered regardless of rights.
QList<FileMenuEntry> defaultEntries(const DefaultMenuInput &input)
{
    const AppAssets &assets = AppAssets::init();
    const bool update = input.isPermissionUpdate;
    QList<FileMenuEntry> out;
    out.append(entry(QStringLiteral("rename"), QStringLiteral("Change name"), assets.renameIcon().path, update));
    out.append(entry(QStringLiteral("move"), QStringLiteral("Move to"), assets.moveFileIcon().path, update));
    out.append(entry(QStringLiteral("tag"), QStringLiteral("Edit tags"), assets.tagTitleIcon().path,
                     update && !input.isWorkspaceMember));
    out.append(entry(QStringLiteral("share"), QStringLiteral("Share"), assets.shareIcon().path, input.isShareFile));
    out.append(entry(QStringLiteral("download"), QStringLiteral("Download"), assets.downloadIcon().path, true));
    if (input.showCreateSubfolder) {
        out.append(entry(QStringLiteral("createSubfolder"), QStringLiteral("Create subfolder"), assets.addFolderIcon().path,
                         update));
    }
    // Being a folder editor turns delete off even when updates are permitted.
    FileMenuEntry remove = entry(QStringLiteral("delete"),
                                 input.isShareFolder ? QStringLiteral("Remove from list") : QStringLiteral("Delete"),
                                 assets.deleteIcon().path, update && !input.isFolderEditor);
    remove.danger = true;
    out.append(remove);
    return out;
}

QList<FileMenuEntry> selectionEntries(const SelectionMenuInput &input)
{
    const AppAssets &assets = AppAssets::init();
    QList<FileMenuEntry> out;
    out.append(entry(QStringLiteral("buildKnowledge"), QStringLiteral("Build AI Knowledge"), assets.sparklesIcon().path,
                     input.canBuildKnowledge));
    // Rename and share stay in the menu but are disabled for a selection, with a reason that tells
    // what to do instead of the permission text.
    out.append(entry(QStringLiteral("rename"), QStringLiteral("Change name"), assets.renameIcon().path, false,
                     QStringLiteral("Rename one item at a time")));
    out.append(entry(QStringLiteral("move"), QStringLiteral("Move to"), assets.moveFileIcon().path, input.canMove));
    out.append(entry(QStringLiteral("tag"), QStringLiteral("Edit tags"), assets.tagTitleIcon().path, input.canTag));
    out.append(entry(QStringLiteral("share"), QStringLiteral("Share"), assets.shareIcon().path, false,
                     QStringLiteral("Share one item at a time")));
    out.append(entry(QStringLiteral("download"), QStringLiteral("Download"), assets.downloadIcon().path, true));
    FileMenuEntry remove = entry(QStringLiteral("delete"), input.deleteLabel, assets.deleteIcon().path, input.canDelete);
    remove.danger = true;
    out.append(remove);
    return out;
}

} // namespace file_context_menu

} // namespace kestrum
