/*
 * Backs the page that picks a destination, shaping the base class's move state, the level's folder
 * list and the entered folder's contents into maps for the view. An empty crumbs list means the
 * top level, where folders has the rows and entries is empty; inside a folder it is the other way
 * round. Taps become base-class calls such as enter, toCrumb, move and createFolder. The results
 * of a move or a new folder come back through moveEnded and folderSaveEnded, whose handlers choose
 * the message and signal the view.
 */
#include "pages/knowledge/move_files_state.h"

#include "app/assets/app_assets.h"
#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/domain/document_status.h"
#include "pages/knowledge/drive_item_rules.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/knowledge_status_chip.h"
#include "pages/knowledge/selection_mode.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QDateTime>

#include <algorithm>

namespace kestrum {

namespace {

// Used by both constructors, so a page made without a container gets the same options as one made
// with it.
KnowledgeMoveState::Look look()
{
    return {.folderList = &FolderListNotifier::movePage,
            .take = MoveFilesState::kTake,
            .listsContents = true,
            .endsSelection = true};
}

} // namespace

MoveFilesState::MoveFilesState(QObject *parent)
    : KnowledgeMoveState(look(), parent)
{
    connect(this, &MoveFilesState::stateChanged, this, &MoveFilesState::viewChanged);
    connect(this, &KnowledgeMoveState::moveEnded, this, &MoveFilesState::moveEnd);
    connect(this, &KnowledgeMoveState::folderSaveEnded, this, &MoveFilesState::folderSaveEnd);
}

MoveFilesState::MoveFilesState(core::Container &container, QObject *parent)
    : KnowledgeMoveState(look(), container, parent)
{
    connect(this, &MoveFilesState::stateChanged, this, &MoveFilesState::viewChanged);
    connect(this, &KnowledgeMoveState::moveEnded, this, &MoveFilesState::moveEnd);
    connect(this, &KnowledgeMoveState::folderSaveEnded, this, &MoveFilesState::folderSaveEnd);
}

void MoveFilesState::started()
{
    // The flag lets the connections and begin happen once. A repeated begin would start the move
    // state over in the middle of a walk.
    if (m_attached || !container())
        return;
    m_attached = true;
    connect(&levelList(), &FolderListNotifier::stateChanged, this, &MoveFilesState::viewChanged);
    connect(&contents(), &KnowledgeProvider::stateChanged, this, &MoveFilesState::viewChanged);
    // The ids must be set by now, because they are handed over here and nowhere else; setting a
    // property later does not reach the move state. An empty source folder id is passed as
    // nullopt, meaning no folder.
    begin(m_documentIds, m_folderIds, {}, m_knowledgeId,
          m_sourceFolderId.isEmpty() ? std::nullopt : std::optional(m_sourceFolderId));
}

QString MoveFilesState::title() const
{
    if (!state().crumbs.isEmpty())
        return state().crumbs.constLast().name;
    // Folders and files are counted together: two folders and three files give a title for 5
    // items.
    return S::current().move_items_to_title(state().folderIds.size() + state().documentIds.size());
}

QVariantList MoveFilesState::folders() const
{
    if (!container() || !state().crumbs.isEmpty())
        return {};
    QVariantList out;
    for (const auto &folder : state().folders) {
        // The items' own folder and a moved folder are where the items are
        // already; a folder the person may not change takes nothing.
        const bool current = folder.id == state().sourceFolderId || state().folderIds.contains(folder.id);
        // Folders that cannot be chosen stay in the list, only disabled. When folder A is moved
        // out of folder B, a row for either has isCurrent true and enabled false.
        out.append(QVariantMap{{QStringLiteral("id"), folder.id},
                               {QStringLiteral("name"), folder.name},
                               {QStringLiteral("isCurrent"), current},
                               {QStringLiteral("enabled"), !current && folder.canMove},
                               {QStringLiteral("shared"), folder.isShared}});
    }
    return out;
}

QVariantList MoveFilesState::entries() const
{
    if (!container() || state().crumbs.isEmpty())
        return {};
    const KnowledgeProvider &shown = contents();
    // Right after a folder is entered, the contents may still be those of another folder.
    // Returning nothing until the ids agree keeps old rows from appearing under the new title.
    if (shown.state().currentFolderId != target())
        return {};
    const QList<models::FolderData> &subfolders = state().folders;
    // Read once before the loop, so all rows word their dates against the same moment.
    const QDateTime now = container()->clock().now();
    const AppAssets &assets = AppAssets::init();
    QVariantList out;
    for (const auto &item : shown.state().fileDataInFolder) {
        const bool folder = item.isFolder();
        // A folder that comes without an id gets an empty folderId, which keeps it disabled below.
        const QString folderId = folder ? item.folderId.value_or(QString()) : QString();
        const bool current = folder && !folderId.isEmpty() && folderId == state().sourceFolderId;
        // A subfolder the level's folder list refuses takes nothing; one the
        // list does not hold is not refused on that account.
        const bool refused = folder
            && std::any_of(subfolders.cbegin(), subfolders.cend(),
                           [&folderId](const models::FolderData &f) { return f.id == folderId && !f.canMove; });
        // Files are listed for orientation but are never enabled. A folder being moved is disabled
        // too, so that the walk does not lead into it and make it its own destination. The view
        // has to honour this flag, since openFolder passes on whatever id it gets.
        const bool enabled =
            folder && !folderId.isEmpty() && !current && !refused && !state().folderIds.contains(folderId);
        const DocumentStatus status = document_status::fromByString(item.status);
        const bool failed = status == DocumentStatus::failed;
        // A failed item counts as settled as well, which is why failed is tested separately
        // wherever the two must differ.
        const bool settled = status != DocumentStatus::temporary && status != DocumentStatus::processing;
        QVariantMap entry{{QStringLiteral("id"), item.id},
                          {QStringLiteral("folderId"), folderId},
                          {QStringLiteral("name"), displayFileName(item.originalFilename, settled, folder, !failed)},
                          {QStringLiteral("fullName"), item.originalFilename},
                          {QStringLiteral("isFolder"), folder},
                          {QStringLiteral("enabled"), enabled},
                          {QStringLiteral("isCurrent"), current}};
        if (folder)
            entry.insert(QStringLiteral("icon"), item.isKnowledgeShared ? assets.shareFolderIcon().path
                                                                        : assets.folderFilterIcon().path);
        else
            entry.insert(QStringLiteral("icon"), knowledge_icon::of(item));
        // An empty status shows the info line whatever it was parsed to. Otherwise the item must
        // be settled and not failed: processing and failed both give false.
        entry.insert(QStringLiteral("showsInfo"), item.status.isEmpty() || (settled && !failed));
        // The conditional yields a temporary list, which the const reference keeps alive for the
        // rest of this pass. An item without a document has no permissions and so is not shared.
        const auto &permissions = item.document ? item.document->documentPermissions
                                                : QList<models::list_knowledge::DocumentPermission>();
        // One permission other than the owner's is enough: an owner alone gives false, an owner
        // and one more person give true.
        entry.insert(QStringLiteral("sharedWithOthers"),
                     std::any_of(permissions.cbegin(), permissions.cend(),
                                 [](const auto &p) { return p.permissionType != u"owner"; }));
        QString info = formatOwnerName(item.owner.name) + QStringLiteral("  •  ")
            + formatDateStringToShowTimeSection(item.createdAt.toQDateTime().toString(Qt::ISODateWithMs), now);
        if (!folder)
            info += QStringLiteral("  •  ") + formatFileSize(item.fileSize);
        entry.insert(QStringLiteral("info"), info);
        QVariantList tags;
        for (const auto &tag : item.tags)
            tags.append(QVariantMap{{QStringLiteral("name"), tag.name}, {QStringLiteral("color"), tag.colorCode}});
        entry.insert(QStringLiteral("tags"), tags);
        // The chip keys are left out altogether when there is no chip, so the view must cope with
        // their absence. The source folder gets none, whatever its status.
        if (!current && !item.status.isEmpty()) {
            const KnowledgeStatusChip chip = KnowledgeStatusChip::of(status, false, false, folder, item.ragFlag);
            if (chip.visible) {
                entry.insert(QStringLiteral("chipText"), chip.text);
                entry.insert(QStringLiteral("chipTextColor"), chip.textColor);
                entry.insert(QStringLiteral("chipBackground"), chip.background);
            }
        }
        out.append(entry);
    }
    return out;
}

bool MoveFilesState::loadFailed() const
{
    // Only the top level's folder list is looked at; inside a folder this is false even if that
    // list holds an error.
    return container() && state().crumbs.isEmpty() && levelList().state().error.has_value();
}

bool MoveFilesState::isLoading() const
{
    // The contents count only inside a folder, so a load of theirs does not make the top level
    // look busy.
    return container() && (state().levelLoading || (!state().crumbs.isEmpty() && contents().state().isLoading));
}

void MoveFilesState::openFolder(const QString &folderId, const QString &name)
{
    enter(folderId, name);
}

void MoveFilesState::goBack()
{
    if (!container())
        return;
    if (!state().crumbs.isEmpty()) {
        // The last crumb is the folder shown, so its parent is at size minus 2: with three crumbs
        // that is index 1. With a single crumb it is -1, the top level.
        toCrumb(int(state().crumbs.size()) - 2);
        return;
    }
    leave(false);
}

void MoveFilesState::cancel()
{
    if (!container() || !canCancel())
        return;
    leave(true);
}

void MoveFilesState::confirm()
{
    // A second tap during a move must not start another one, and a page already closing must not
    // start any.
    if (!container() || state().moving || state().closing)
        return;
    if (state().documentIds.isEmpty() && state().folderIds.isEmpty()) {
        container()->get<ToastHelper>().showError(S::current().error_move_no_items());
        return;
    }
    move();
}

void MoveFilesState::moveEnd(const KnowledgeMoveOutcome &outcome)
{
    core::Container &c = *container();
    // After a failure finished is not emitted, so the page stays open with its choice and the
    // person can try again.
    if (!outcome.result.succeeded) {
        // The service's own reason when it gave one.
        const QString message = FolderListNotifier::shared(c).state().moveFileError.value_or(QString());
        c.get<ToastHelper>().showError(message.isEmpty() ? S::current().error_generic_try_again() : message);
        return;
    }
    c.get<ToastHelper>().showSuccess(S::current().toast_move_completed());
    // A move to the top level has no target: isInFolderView is then false and targetFolderId
    // empty.
    Q_EMIT finished({{QStringLiteral("success"), true},
                     {QStringLiteral("isInFolderView"), outcome.target.has_value()},
                     {QStringLiteral("targetFolderId"), outcome.target.value_or(QString())},
                     {QStringLiteral("targetFolderName"), outcome.targetName}});
}

void MoveFilesState::addFolder()
{
    if (!container() || !state().crumbs.isEmpty())
        return;
    // The limit is tested before the name dialog opens, so nobody types a name that could not be
    // used.
    if (!levelList().canCreateFolder()) {
        container()->get<DialogHost>().showConfirmDialog(S::current().error_max_folders_reached(),
                                                         S::current().dialog_folder_limit_title());
        return;
    }
    Q_EMIT folderDialogRequested();
}

QString MoveFilesState::folderNameError(const QString &name) const
{
    return folder_name::problemOf(name);
}

// The name is checked again here, whatever the dialog asked before. A call turned away emits
// neither folderSaved nor folderSaveFailed, so a caller must not wait for one. The second argument
// is ignored, as a top-level folder has no parent to inherit from.
void MoveFilesState::saveFolder(const QString &name, bool)
{
    // A new folder goes to the top level, where "Add new folder" is offered.
    if (!container() || state().savingFolder || !state().crumbs.isEmpty() || !folder_name::validate(name).isEmpty())
        return;
    createFolder(name, std::nullopt);
}

void MoveFilesState::folderSaveEnd(bool saved)
{
    if (!saved) {
        // The failure text travels with the signal instead of a toast, which leaves it to the
        // listener to show it; success gets both a signal and a toast.
        Q_EMIT folderSaveFailed(S::current().toast_folder_create_failed());
        return;
    }
    Q_EMIT folderSaved();
    container()->get<ToastHelper>().showSuccess(S::current().toast_folder_created());
}

} // namespace kestrum
