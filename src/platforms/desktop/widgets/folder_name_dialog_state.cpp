/*
 * Runs a single name dialog that either creates a folder or renames an item, with its whole
 * content held in one FolderNameDialog state. The open methods build a fresh state and pass it to
 * show(), which gives it a new id; edits go through update(), and saveName() marks it as saving
 * before any request starts. From there the name goes either to KnowledgeItemActions, whose answer
 * is reported through finished(), or to the function a caller gave to createFolderFor(). Both
 * paths compare the id when the answer comes, so a late answer cannot close a newer dialog.
 */
#include "platforms/desktop/widgets/folder_name_dialog_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/drive_item_rules.h"
#include "pages/knowledge/drive_permissions.h"
#include "pages/knowledge/knowledge_provider.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum {

namespace {

const QString kTopLevel = QStringLiteral("All knowledges");

// Whether the person may use the AI in the workspace (folder choices need it).
bool mayUseAi(const models::UserResponse &user, const QString &workspaceId)
{
    // Only an explicit false blocks here; an unset flag falls through to the roles.
    if (user.aiAllowed && !*user.aiAllowed)
        return false;
    // The first organisation with the workspace's id decides alone, and one role with AI use is
    // enough. Having no roles there means no, while a workspace absent from the list means yes.
    for (const auto &org : user.orgs) {
        if (org.id && *org.id == workspaceId)
            return std::any_of(org.userRoles.begin(), org.userRoles.end(),
                               [](const models::UserRoleData &role) { return role.usingAi.value_or(false); });
    }
    return true;
}

// True once `save` completed; an error it throws is logged.
QCoro::Task<bool> savedBy(DesktopFolderNameDialogState::FolderSave save, QString name,
                          std::optional<QString> parentFolderId, std::optional<bool> inheritParent)
{
    // The arguments are taken by value because the coroutine may be suspended long after the
    // caller's own objects have changed. A failed save becomes false, so the dialog can stay open
    // for another try.
    try {
        co_await save(std::move(name), std::move(parentFolderId), inheritParent);
        co_return true;
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error saving folder:" << error.what();
    }
    co_return false;
}

} // namespace

DesktopFolderNameDialogState::DesktopFolderNameDialogState(QObject *parent)
    : core::Notifier<FolderNameDialog>(core::Scope::Workspace, FolderNameDialog(), parent)
{
}

DesktopFolderNameDialogState::DesktopFolderNameDialogState(core::Container &container, QObject *parent)
    : core::Notifier<FolderNameDialog>(container, core::Scope::Workspace, FolderNameDialog(), parent)
{
    // Needs the container that the base was just given; the other constructor has none and leaves
    // this call out.
    started();
}

void DesktopFolderNameDialogState::started()
{
    if (!container())
        return;
    // The location list follows the top-level folders.
    connect(&KnowledgeProvider::fileList(*container()), &KnowledgeProvider::stateChanged, this, [this] {
        // The dialog's own state has not changed, but locationText() and locationEntries() read
        // the file list when called, so their readers must be told. A closed dialog shows neither.
        if (state().open)
            Q_EMIT stateChanged();
    });
}

int DesktopFolderNameDialogState::show(FolderNameDialog dialog)
{
    dialog.open = true;
    // The id tells one opening from the next. If dialog 3 is dismissed and 4 opened, the answer to
    // 3 finds id 4 and leaves it alone.
    dialog.dialogId = ++m_lastDialogId;
    setState(std::move(dialog));
    return m_lastDialogId;
}

int DesktopFolderNameDialogState::openCreate(const std::optional<QString> &location, bool locked,
                                             const std::optional<QString> &lockedName, bool inherit)
{
    FolderNameDialog dialog;
    dialog.location = location;
    dialog.locationLocked = locked;
    dialog.lockedName = lockedName;
    dialog.inherit = inherit;
    return show(std::move(dialog));
}

int DesktopFolderNameDialogState::openRename(const QString &itemId, const QString &originalName, bool keepsExtension)
{
    FolderNameDialog dialog;
    dialog.rename = true;
    dialog.itemId = itemId;
    dialog.keepsExtension = keepsExtension;
    dialog.originalName = originalName;
    // Starting from the current name keeps Save off until the text differs, as nameCanSave()
    // requires for a rename.
    dialog.text = originalName;
    return show(std::move(dialog));
}

void DesktopFolderNameDialogState::createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save)
{
    // The function is kept outside the dialog state, and forCaller is what later makes saveName()
    // use it. The given parent is only the starting location, as it is not locked.
    m_folderSave = std::move(save);
    FolderNameDialog dialog;
    dialog.forCaller = true;
    dialog.location = parentFolderId;
    show(std::move(dialog));
}

void DesktopFolderNameDialogState::setNameText(const QString &text)
{
    update([&](FolderNameDialog &next) {
        // The text is frozen during a save, so the field keeps showing the name that was sent.
        if (next.saving)
            return;
        next.text = text;
        // An untouched field shows no error, yet nameCanSave() validates on its own, so an invalid
        // name still cannot be saved.
        if (next.touched)
            next.error = folder_name::validate(text);
    });
}

void DesktopFolderNameDialogState::nameFieldFocused()
{
    update([](FolderNameDialog &next) { next.touched = true; });
}

bool DesktopFolderNameDialogState::nameCanSave() const
{
    const FolderNameDialog &dialog = state();
    if (dialog.saving || !folder_name::validate(dialog.text).isEmpty())
        return false;
    return !dialog.rename || dialog.text != dialog.originalName;
}

QString DesktopFolderNameDialogState::locationText() const
{
    const FolderNameDialog &dialog = state();
    // The locked name comes first, so a locked location needs no match in the file list.
    if (dialog.locationLocked && dialog.lockedName)
        return *dialog.lockedName;
    if (!dialog.location)
        return kTopLevel;
    if (container()) {
        for (const auto &item : KnowledgeProvider::fileList(*container()).state().fileData) {
            if (item.isFolder() && item.folderId == dialog.location)
                return item.originalFilename;
        }
    }
    return QStringLiteral("Unknown");
}

bool DesktopFolderNameDialogState::locationAtTop() const
{
    const FolderNameDialog &dialog = state();
    // True exactly when locationText() takes its top-level branch; the two conditions must change
    // together.
    return !(dialog.locationLocked && dialog.lockedName) && !dialog.location;
}

QVariantList DesktopFolderNameDialogState::locationEntries() const
{
    const FolderNameDialog &dialog = state();
    QVariantList out;
    // The empty id stands for the top level, and chooseLocation() maps it back to no location.
    // This entry stays enabled whatever the person's AI rights.
    out.append(QVariantMap{{QStringLiteral("folderId"), QString()},
                           {QStringLiteral("name"), QStringLiteral("All Files")},
                           {QStringLiteral("enabled"), true},
                           {QStringLiteral("isTop"), true},
                           {QStringLiteral("selected"), !dialog.location}});
    if (!container())
        return out;
    const CacheAuth &auth = container()->get<CacheAuth>();
    const bool aiAllowed = mayUseAi(auth.userInfo(), auth.xOrgId());
    for (const auto &item : KnowledgeProvider::fileList(*container()).state().fileData) {
        // A folder without an id could not be reported back as a choice.
        if (!item.isFolder() || !item.folderId)
            continue;
        out.append(QVariantMap{{QStringLiteral("folderId"), *item.folderId},
                               {QStringLiteral("name"), item.originalFilename},
                               {QStringLiteral("enabled"), aiAllowed && !drive_permissions::folderHasViewerEntry(item)},
                               {QStringLiteral("isTop"), false},
                               {QStringLiteral("selected"), dialog.location == item.folderId}});
    }
    return out;
}

void DesktopFolderNameDialogState::toggleLocationDropdown()
{
    update([](FolderNameDialog &next) {
        if (!next.locationLocked && !next.saving)
            next.dropdownOpen = !next.dropdownOpen;
    });
}

void DesktopFolderNameDialogState::chooseLocation(const QString &folderId)
{
    if (!folderId.isEmpty()) {
        // The choice is checked against entries built now, because the file list or the rights may
        // have changed since the dropdown was drawn. Disabled and unknown folders are both
        // refused.
        const QVariantList entries = locationEntries();
        const bool allowed = std::any_of(entries.cbegin(), entries.cend(), [&](const QVariant &entry) {
            const QVariantMap map = entry.toMap();
            return map.value(QStringLiteral("folderId")).toString() == folderId
                && map.value(QStringLiteral("enabled")).toBool();
        });
        if (!allowed)
            return;
    }
    update([&](FolderNameDialog &next) {
        next.location = folderId.isEmpty() ? std::nullopt : std::optional<QString>(folderId);
        // Each choice resets this flag: on for a folder, off for the top level, which has no
        // parent to inherit from. An earlier setInheritParent() does not survive a new location.
        next.inherit = !folderId.isEmpty();
        next.dropdownOpen = false;
    });
}

void DesktopFolderNameDialogState::setInheritParent(bool inherit)
{
    update([&](FolderNameDialog &next) {
        if (!next.saving)
            next.inherit = inherit;
    });
}

void DesktopFolderNameDialogState::saveName()
{
    if (!state().open || !nameCanSave())
        return;
    // Must come before the request: with saving set, nameCanSave() turns false and a second call
    // to saveName() stops at the check above.
    update([](FolderNameDialog &next) {
        next.saving = true;
        next.dropdownOpen = false;
    });
    if (state().forCaller)
        run(saveForCaller(state()), [] {});
    else
        send(state());
}

void DesktopFolderNameDialogState::cancelName()
{
    // A running save cannot be cancelled here, whereas dismissName() closes the dialog regardless
    // and leaves the request to finish.
    if (state().saving)
        return;
    setState(FolderNameDialog());
}

void DesktopFolderNameDialogState::dismissName()
{
    setState(FolderNameDialog());
}

void DesktopFolderNameDialogState::send(const FolderNameDialog &dialog)
{
    // A copy of the request travels with the callback, since the state may belong to another
    // dialog, or to none, when the answer arrives.
    FolderNameOutcome outcome;
    outcome.dialogId = dialog.dialogId;
    outcome.rename = dialog.rename;
    outcome.itemId = dialog.itemId;
    outcome.originalName = dialog.originalName;
    // A file keeps the extension the list shows: the service gets the very
    // name the row will carry.
    outcome.name = dialog.keepsExtension ? folder_name::withOriginalExtension(dialog.text, dialog.originalName)
                                         : dialog.text;
    outcome.location = dialog.location;
    KnowledgeItemActions &actions = container()->get<KnowledgeItemActions>();
    // At the top level the flag is left unset rather than false, as there is no parent for it to
    // refer to.
    const std::optional<bool> inherit = dialog.location ? std::optional<bool>(dialog.inherit) : std::nullopt;
    auto told = whileAlive([this, outcome](const KnowledgeActionOutcome &answer) {
        FolderNameOutcome ended = outcome;
        // Worked out before the state is cleared, which would make it false every time. finished()
        // comes last, so its listeners already see the dialog closed; it is sent even if the
        // dialog was dismissed earlier.
        ended.stillOpen = state().open && state().dialogId == ended.dialogId;
        if (ended.stillOpen)
            setState(FolderNameDialog());
        ended.result = answer;
        Q_EMIT finished(ended);
    });
    if (dialog.rename)
        actions.startRename(dialog.itemId, outcome.name, std::move(told));
    else
        actions.startCreateFolder(outcome.name, dialog.location, inherit, std::move(told));
}

QCoro::Task<void> DesktopFolderNameDialogState::saveForCaller(FolderNameDialog dialog)
{
    const std::optional<bool> inherit = dialog.location ? std::optional<bool>(dialog.inherit) : std::nullopt;
    if (!m_folderSave)
        co_return;
    // savedBy() receives its own copy of the function, so a later createFolderFor() cannot swap it
    // during the wait.
    const auto saved = co_await guarded(savedBy(m_folderSave, dialog.text, dialog.location, inherit));
    // The dialog may have been dismissed or replaced during the wait; its successor must not be
    // closed or lose its saving mark.
    if (!saved || !state().open || state().dialogId != dialog.dialogId)
        co_return;
    // Success closes the dialog. A failure only lifts the saving mark, so the typed name and
    // location remain for a retry; send() by contrast closes on whatever answer comes.
    if (*saved)
        setState(FolderNameDialog());
    else
        update([](FolderNameDialog &next) { next.saving = false; });
}

QString DesktopFolderNameDialogState::nameDialogTitle() const
{
    return state().rename ? QStringLiteral("Change name") : QStringLiteral("Create new folder");
}

QString DesktopFolderNameDialogState::nameSaveLabel() const
{
    // Saving is tested first, so the label is empty during a save for renames and new folders
    // alike.
    return state().saving ? QString() : state().rename ? QStringLiteral("Save") : QStringLiteral("Create folder");
}

} // namespace kestrum
