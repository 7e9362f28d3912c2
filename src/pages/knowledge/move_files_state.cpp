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

// The entered folder's contents, apart from the browser's lists.
const QString kContents = QStringLiteral("movePageContents");

} // namespace

MoveFilesState::MoveFilesState(QObject *parent)
    : core::Notifier<MoveFilesUIModel>(core::Scope::Workspace, MoveFilesUIModel::getDefault(), parent)
{
    connect(this, &MoveFilesState::stateChanged, this, &MoveFilesState::viewChanged);
}

MoveFilesState::MoveFilesState(core::Container &container, QObject *parent)
    : core::Notifier<MoveFilesUIModel>(container, core::Scope::Workspace, MoveFilesUIModel::getDefault(), parent)
{
    connect(this, &MoveFilesState::stateChanged, this, &MoveFilesState::viewChanged);
}

void MoveFilesState::started()
{
    if (m_attached || !container())
        return;
    m_attached = true;
    connect(&FolderListNotifier::movePage(*container()), &FolderListNotifier::stateChanged, this,
            &MoveFilesState::viewChanged);
    connect(&contents(), &KnowledgeProvider::stateChanged, this, &MoveFilesState::viewChanged);
    load();
}

KnowledgeProvider &MoveFilesState::contents() const
{
    return container()->family<KnowledgeProvider>(kContents);
}

QString MoveFilesState::title() const
{
    if (!state().crumbs.isEmpty())
        return state().crumbs.constLast().name;
    return S::current().move_items_to_title(m_folderIds.size() + m_documentIds.size());
}

QVariantList MoveFilesState::folders() const
{
    if (!container() || !state().crumbs.isEmpty())
        return {};
    QVariantList out;
    for (const auto &folder : FolderListNotifier::movePage(*container()).state().folders) {
        // The items' own folder and a moved folder are where the items are
        // already; a folder the person may not change takes nothing.
        const bool current = folder.id == m_sourceFolderId || m_folderIds.contains(folder.id);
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
    if (shown.state().currentFolderId != target())
        return {};
    const QList<models::FolderData> &subfolders = FolderListNotifier::movePage(*container()).state().folders;
    const QDateTime now = container()->clock().now();
    const AppAssets &assets = AppAssets::init();
    QVariantList out;
    for (const auto &item : shown.state().fileDataInFolder) {
        const bool folder = item.isFolder();
        const QString folderId = folder ? item.folderId.value_or(QString()) : QString();
        const bool current = folder && !folderId.isEmpty() && folderId == m_sourceFolderId;
        // A subfolder the level's folder list refuses takes nothing; one the
        // list does not hold is not refused on that account.
        const bool refused = folder
            && std::any_of(subfolders.cbegin(), subfolders.cend(),
                           [&folderId](const models::FolderData &f) { return f.id == folderId && !f.canMove; });
        const bool enabled = folder && !folderId.isEmpty() && !current && !refused && !m_folderIds.contains(folderId);
        const DocumentStatus status = document_status::fromByString(item.status);
        const bool failed = status == DocumentStatus::failed;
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
        entry.insert(QStringLiteral("showsInfo"), item.status.isEmpty() || (settled && !failed));
        const auto &permissions = item.document ? item.document->documentPermissions
                                                : QList<models::list_knowledge::DocumentPermission>();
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
    return container() && state().crumbs.isEmpty() && FolderListNotifier::movePage(*container()).state().error.has_value();
}

bool MoveFilesState::isLoading() const
{
    return container()
        && (FolderListNotifier::movePage(*container()).state().isLoading
            || (!state().crumbs.isEmpty() && contents().state().isLoading));
}

std::optional<QString> MoveFilesState::target() const
{
    return state().crumbs.isEmpty() ? std::nullopt : std::optional(state().crumbs.constLast().id);
}

void MoveFilesState::openFolder(const QString &folderId, const QString &name)
{
    if (folderId.isEmpty())
        return;
    update([&](MoveFilesUIModel &next) { next.crumbs.append({folderId, name}); });
    load();
}

void MoveFilesState::goBack()
{
    if (!container())
        return;
    if (!state().crumbs.isEmpty()) {
        update([](MoveFilesUIModel &next) { next.crumbs.removeLast(); });
        load();
        return;
    }
    if (state().closing)
        return;
    update([](MoveFilesUIModel &next) { next.closing = true; });
    run(leave(false), [] {});
}

void MoveFilesState::cancel()
{
    if (!container() || !canCancel())
        return;
    update([](MoveFilesUIModel &next) { next.closing = true; });
    run(leave(true), [] {});
}

QCoro::Task<void> MoveFilesState::leave(bool endSelection)
{
    core::Container &c = *container();
    // A folder made here shows in the browser's own folder when it is there.
    if (state().folderCreated) {
        const std::optional<QString> shown = c.get<FolderNavigationNotifier>().state().currentFolderId();
        const auto reloaded = co_await guarded(KnowledgeProvider::fileList(c).refreshCurrentView(shown));
        if (!reloaded)
            co_return;
    }
    if (endSelection)
        c.get<SelectionModeNotifier>().exitSelectionMode();
    Q_EMIT left();
}

std::optional<QString> MoveFilesState::reference() const
{
    return m_knowledgeId.isEmpty() ? std::nullopt : std::optional(m_knowledgeId);
}

void MoveFilesState::load()
{
    if (!container())
        return;
    const std::optional<QString> level = target();
    run(m_levelLane, FolderListNotifier::movePage(*container()).fetchFolderList(reference(), level, kTake), [] {});
    if (!level)
        return;
    KnowledgeProvider &shown = contents();
    shown.clearFolderData();
    KnowledgeListLoad page;
    page.take = kTake;
    page.parentId = level;
    run(m_contentsLane, shown.fetchKnowledgeList(page), [] {});
}

void MoveFilesState::loadMore()
{
    if (!container())
        return;
    run(m_levelLane, FolderListNotifier::movePage(*container()).fetchMoreFolders(reference(), target(), kTake), [] {});
    if (target())
        run(m_contentsLane, contents().loadMore(true), [] {});
}

void MoveFilesState::confirm()
{
    if (!container() || state().moving || state().closing)
        return;
    if (m_documentIds.isEmpty() && m_folderIds.isEmpty()) {
        container()->get<ToastHelper>().showError(S::current().error_move_no_items());
        return;
    }
    update([](MoveFilesUIModel &next) { next.moving = true; });
    run(move(), [] {});
}

QCoro::Task<void> MoveFilesState::move()
{
    core::Container &c = *container();
    // At the top level the request names no target: the items go there.
    const std::optional<QString> into = target();
    const QString name = state().crumbs.isEmpty() ? QString() : state().crumbs.constLast().name;
    const auto outcome = co_await guarded(c.get<KnowledgeItemActions>().move(m_documentIds, m_folderIds, into));
    update([](MoveFilesUIModel &next) { next.moving = false; });
    if (!outcome || !*outcome)
        co_return;
    if (!(*outcome)->succeeded) {
        // The service's own reason when it gave one.
        const QString message = FolderListNotifier::shared(c).state().moveFileError.value_or(QString());
        c.get<ToastHelper>().showError(message.isEmpty() ? S::current().error_generic_try_again() : message);
        co_return;
    }
    c.get<ToastHelper>().showSuccess(S::current().toast_move_completed());
    c.get<SelectionModeNotifier>().exitSelectionMode();
    Q_EMIT finished({{QStringLiteral("success"), true},
                     {QStringLiteral("isInFolderView"), into.has_value()},
                     {QStringLiteral("targetFolderId"), into.value_or(QString())},
                     {QStringLiteral("targetFolderName"), name}});
}

void MoveFilesState::addFolder()
{
    if (!container() || !state().crumbs.isEmpty())
        return;
    if (!FolderListNotifier::movePage(*container()).canCreateFolder()) {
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

void MoveFilesState::saveFolder(const QString &name, bool)
{
    if (!container() || state().savingFolder || !folder_name::validate(name).isEmpty())
        return;
    update([](MoveFilesUIModel &next) { next.savingFolder = true; });
    run(createFolder(name), [] {});
}

QCoro::Task<void> MoveFilesState::createFolder(QString name)
{
    core::Container &c = *container();
    // A new folder goes to the top level, where "Add new folder" is offered.
    const auto created = co_await guarded(contents().createFolderKnowledge(name));
    if (!created)
        co_return;
    if (!*created || !(*created)->status) {
        update([](MoveFilesUIModel &next) { next.savingFolder = false; });
        Q_EMIT folderSaveFailed(S::current().toast_folder_create_failed());
        co_return;
    }
    update([](MoveFilesUIModel &next) { next.folderCreated = true; });
    const auto listed = co_await guarded(FolderListNotifier::movePage(c).fetchFolderList(reference(), target(), kTake));
    if (!listed)
        co_return;
    update([](MoveFilesUIModel &next) { next.savingFolder = false; });
    Q_EMIT folderSaved();
    c.get<ToastHelper>().showSuccess(S::current().toast_folder_created());
}

} // namespace kestrum
