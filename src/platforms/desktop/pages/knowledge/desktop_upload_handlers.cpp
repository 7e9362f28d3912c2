// The drive screen's uploads: picked or dropped files and folders are
// checked, shown in the upload panel while they go, and after each batch
// the lists refresh and the new files are built into AI knowledge when the
// person's automatic-build switch is on.

#include "app/utils/file_picker_manager.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "os/file_picker.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/auto_build_rules.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/rag_progress_notifier.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/upload_folder_dialog_state.h"
#include "platforms/desktop/pages/knowledge/upload_panel_notifier.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "upload/upload_validation.h"
#include "widgets/commons/toast_helper.h"

#include <QPointer>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>

namespace kestrum {

namespace {

// Where an uploaded file went: "All files" at the top of the drive, else its
// folders joined by " > "; nothing without a document or when a lookup
// fails. Holds nothing of the screen, so the panel may outlive it.
QCoro::Task<std::optional<QString>> resolveUploadedFileLocationLabel(core::Container &container, FileUploadItem row)
{
    const QString id = row.docId && !row.docId->isEmpty() ? *row.docId : row.knowledgeId.value_or(QString());
    if (id.isEmpty())
        co_return std::nullopt;
    const QString allFiles = QStringLiteral("All files");
    try {
        api::KnowledgeApi knowledgeApi(container);
        const models::DocumentDetailResponse detail = co_await knowledgeApi.getDocumentDetail(id);
        const QString folderId = detail.data.folderId.value_or(QString());
        if (folderId.isEmpty())
            co_return allFiles;
        api::DesktopKnowledgeApi desktopApi(container);
        const models::FolderBreadcrumbResponse path = co_await desktopApi.getFolderBreadcrumb(folderId);
        QStringList names;
        for (const auto &entry : path.breadcrumb) {
            if (!entry.isVirtualRoot && !entry.name.isEmpty())
                names.append(entry.name);
        }
        co_return names.isEmpty() ? allFiles : names.join(QStringLiteral(" > "));
    } catch (const std::exception &error) {
        qCCritical(lcState).noquote() << "Resolve uploaded file location failed:" << error.what();
    } catch (...) {
        qCCritical(lcState) << "Resolve uploaded file location failed";
    }
    co_return std::nullopt;
}

const QString kUploadFailed = QStringLiteral("Upload failed");
const QString kFolderUploadFailed = QStringLiteral("Folder upload failed");
const QString kNoFilesInFolder = QStringLiteral("No files found in the selected folder");
const QString kFolderStructureFailed = QStringLiteral("Failed to create folder structure");
const QString kFileUploaded = QStringLiteral("File has been uploaded");
const QString kFolderUploaded = QStringLiteral("Folder has been uploaded");
constexpr int kAutoBuildDelayMs = 3000;

// The kinds the file dialog offers ("svg" twice, as the product lists them).
const QStringList kPickableExtensions{
    QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("svg"), QStringLiteral("png"),  QStringLiteral("gif"),
    QStringLiteral("webp"), QStringLiteral("bmp"),  QStringLiteral("svg"), QStringLiteral("tiff"), QStringLiteral("tif"),
    QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("ico"), QStringLiteral("pdf"),  QStringLiteral("doc"),
    QStringLiteral("docx"), QStringLiteral("ppt"),  QStringLiteral("pptx"), QStringLiteral("xls"), QStringLiteral("xlsx"),
    QStringLiteral("txt"),  QStringLiteral("csv"),  QStringLiteral("md"),  QStringLiteral("mp4"),  QStringLiteral("mov"),
    QStringLiteral("mp3"),  QStringLiteral("wav"),  QStringLiteral("m4a"),
};

QString lastSegment(const QString &path)
{
    return path.section(u'/', -1);
}

QStringList namesOf(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(lastSegment(file));
    return names;
}

// Files the system leaves in folders, never uploaded from one.
bool isSkippedInFolder(const QString &name)
{
    return name == u".DS_Store" || name == u"Thumbs.db" || name.startsWith(QLatin1String("._"))
        || name.startsWith(QLatin1String("~$"));
}

// A folder's files as an upload takes them: every file below it, in path
// order, without following links and without the system's own files.
QStringList listFolderFiles(const QString &folderPath)
{
    QStringList files;
    QDirIterator it(folderPath, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isSkippedInFolder(lastSegment(path)))
            files.append(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The folder part of a file's path relative to the picked folder ("" at its top).
QString folderPartOf(const QString &file, const QString &folderPath)
{
    QString relative = file.mid(folderPath.size());
    relative.replace(u'\\', u'/');
    if (relative.startsWith(u'/'))
        relative.remove(0, 1);
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

} // namespace

struct DesktopKnowledgeScreenState::UploadRun {
    QString localBatchId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString uploadBatchId; // the service's, once it named it
    QHash<QString, std::optional<QString>> folderOf; // local path -> the folder it went to
    bool isFolder = false;
    bool toTopLevel = true;
};

void DesktopKnowledgeScreenState::onUploadFiles(bool fromFolderPanel)
{
    run(uploadPickedFiles(fromFolderPanel), [] {});
}

void DesktopKnowledgeScreenState::onUploadFolder(bool fromFolderPanel)
{
    run(uploadPickedFolder(fromFolderPanel), [] {});
}

QCoro::Task<void> DesktopKnowledgeScreenState::uploadPickedFiles(bool fromFolderPanel)
{
    if (!container())
        co_return;
    std::optional<QList<QFileInfo>> picked;
    try {
        FilePickerManager picker(*container());
        picked = co_await picker.pickMultipleFiles(kPickableExtensions);
    } catch (const std::exception &error) {
        qCWarning(lcState) << "Error picking files:" << error.what();
        co_return;
    }
    if (!picked || picked->isEmpty())
        co_return;
    QStringList files;
    for (const QFileInfo &info : *picked)
        files.append(info.filePath());
    co_await startFileUploadTask(std::move(files), fromFolderPanel);
}

void DesktopKnowledgeScreenState::startFileUpload(const QStringList &paths, bool toTopLevel)
{
    run(startFileUploadTask(paths, toTopLevel), [] {});
}

QCoro::Task<void> DesktopKnowledgeScreenState::startFileUploadTask(QStringList files, bool toTopLevel)
{
    if (files.isEmpty() || !container())
        co_return;
    if (const auto problem = upload::UploadValidation::validateBatch(files)) {
        container()->get<ToastHelper>().showError(*problem);
        co_return;
    }
    auto batch = std::make_shared<UploadRun>();
    batch->toTopLevel = toTopLevel;
    showUploadPanel(files, namesOf(files), batch, {}, {});
}

void DesktopKnowledgeScreenState::showUploadPanel(const QStringList &files, const QStringList &fileNames,
                                                  std::shared_ptr<UploadRun> batch, QStringList refused,
                                                  QStringList refusedTexts)
{
    core::Container &shared = *container();
    KnowledgeProvider &knowledge = provider();
    // The runner outlives this screen when the person moves on: it holds
    // only what the container keeps and the batch's own values.
    const std::optional<QString> openFolder = currentFolderId();
    const QStringList uploadable = [&] {
        QStringList out = files;
        for (const QString &path : refused)
            out.removeAll(path);
        return out;
    }();
    QList<KnowledgeUploadGroup> groups;
    if (batch->isFolder) {
        QHash<QString, int> groupOf;
        for (const QString &path : uploadable) {
            const std::optional<QString> folder = batch->folderOf.value(path);
            const QString key = folder.value_or(QString());
            if (!groupOf.contains(key)) {
                groupOf.insert(key, int(groups.size()));
                groups.append(KnowledgeUploadGroup{folder, {}});
            }
            groups[groupOf.value(key)].files.append(path);
        }
    } else {
        const std::optional<QString> target = batch->toTopLevel ? std::nullopt : openFolder;
        for (const QString &path : uploadable)
            batch->folderOf.insert(path, target);
        groups.append(KnowledgeUploadGroup{target, uploadable});
    }

    UploadProgressManager::Runner runner = [&knowledge, batch, groups, refused,
                                            refusedTexts](KnowledgeUploadCallbacks callbacks) -> QCoro::Task<void> {
        for (qsizetype at = 0; at < refused.size(); ++at)
            knowledge.markFileRejected(refused.at(at), refusedTexts.value(at));
        QStringList pending;
        for (const KnowledgeUploadGroup &group : groups)
            pending += group.files;
        if (pending.isEmpty())
            co_return;
        callbacks.onBatchId = [batch](const QString &batchId) { batch->uploadBatchId = batchId; };
        std::optional<models::ListKnowledgeUploadResponse> answer;
        const QPointer<KnowledgeProvider> alive(&knowledge);
        if (batch->isFolder)
            answer = co_await knowledge.uploadFolderGroupsV3(groups, callbacks);
        else
            answer = co_await knowledge.uploadMultipleKnowledge(namesOf(pending), pending, groups.first().folderId,
                                                                callbacks);
        // An upload still under way when its workspace's state goes (the
        // app quitting) comes back empty: only a living state is read.
        if (!answer && alive)
            qCWarning(lcState) << (batch->isFolder ? "Folder upload failed" : "Upload failed:")
                               << alive->state().uploadError.value_or(QString());
    };

    const QString doneText = batch->isFolder ? kFolderUploaded : kFileUploaded;
    auto onComplete = whileAlive([this, batch, doneText] { afterUploadBatch(batch, doneText); });
    auto onGoToLocation = whileAlive([this, batch](const FileUploadItem &row) {
        const std::optional<QString> folder = batch->folderOf.value(row.filePath);
        if (folder)
            onFolderSelected(folder);
        else
            onFolderSelectedFromTree(QString());
    });
    auto resolveLocationLabel = [container = &shared](FileUploadItem row) {
        return resolveUploadedFileLocationLabel(*container, std::move(row));
    };
    shared.get<UploadPanelNotifier>().show(files, std::move(onGoToLocation), std::move(onComplete), std::move(runner),
                                           fileNames, std::move(resolveLocationLabel));
}

void DesktopKnowledgeScreenState::afterUploadBatch(const std::shared_ptr<UploadRun> &batch, const QString &doneText)
{
    fetchData(true);
    run(core::acrossResets, FolderListNotifier::shared(*container()).fetchFolderList(std::nullopt, std::nullopt, 100),
        [] {});
    if (batch->isFolder)
        refreshFolderPanel(batch->toTopLevel ? std::nullopt : currentFolderId(), std::nullopt, {}, true);
    // The toast counts what went and what did not.
    int uploaded = 0;
    int failed = 0;
    for (const FileUploadItem &row : provider().state().uploadItems) {
        if (row.status == UploadStatus::done)
            ++uploaded;
        else if (row.status == UploadStatus::failed || row.status == UploadStatus::rejected)
            ++failed;
    }
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (failed == 0)
        toasts.showSuccess(doneText);
    else
        toasts.showError(QStringLiteral("%1 uploaded · %2 failed").arg(QString::number(uploaded), QString::number(failed)));
    startUploadCheck(batch);
    maybeAutoBuildKnowledge();
}

void DesktopKnowledgeScreenState::startUploadCheck(const std::shared_ptr<UploadRun> &batch)
{
    // The batch's uploads the service stored, each with both of its ids.
    QStringList documentIds;
    for (const FileUploadItem &row : provider().state().uploadItems) {
        if (row.status != UploadStatus::done || !row.docId || row.docId->isEmpty() || !row.knowledgeId
            || row.knowledgeId->isEmpty() || !batch->folderOf.contains(row.filePath))
            continue;
        documentIds.append(*row.docId);
    }
    container()->get<UploadDuplicateCheckNotifier>().start(
        batch->uploadBatchId, documentIds,
        whileAlive([this](const QStringList &held) { releaseHeldBuild(held); }));
}

void DesktopKnowledgeScreenState::watchUploadChecks()
{
    // A batch whose check answers after the build's 3 s has its clear uploads built then.
    connect(&container()->get<UploadDuplicateCheckNotifier>(), &UploadDuplicateCheckNotifier::checkSettled, this, [this] {
        if (container()->get<AutoBuildKnowledgeNotifier>().enabled()
            && !(m_autoBuildTimer && m_autoBuildTimer->isActive()))
            run(fireAutoBuildKnowledge(), [] {});
    });
}

void DesktopKnowledgeScreenState::releaseHeldBuild(const QStringList &documentIds)
{
    if (documentIds.isEmpty() || !container() || !container()->get<AutoBuildKnowledgeNotifier>().enabled())
        return;
    const QStringList candidates
        = auto_build::releasedToBuild(provider().state().uploadItems, documentIds, m_autoBuiltKnowledgeIds);
    run(buildKnowledge(candidates), [] {});
}

void DesktopKnowledgeScreenState::maybeAutoBuildKnowledge()
{
    if (!container() || !container()->get<AutoBuildKnowledgeNotifier>().enabled())
        return;
    if (!m_autoBuildTimer) {
        m_autoBuildTimer = container()->clock().createTimer();
        m_autoBuildTimer->setSingleShot(true);
        connect(m_autoBuildTimer.get(), &core::ClockTimer::timeout, this,
                [this] { run(fireAutoBuildKnowledge(), [] {}); });
    }
    // Batches finishing less than 3 s apart lead to one build request.
    m_autoBuildTimer->start(kAutoBuildDelayMs);
}

QCoro::Task<void> DesktopKnowledgeScreenState::fireAutoBuildKnowledge()
{
    if (!container())
        co_return;
    // Uploads wait for their batch's duplicate check; flagged ones wait for
    // their release, and those of a failed check are left to the person.
    const QStringList candidates = auto_build::readyToBuild(
        provider().state().uploadItems, container()->get<UploadDuplicateCheckNotifier>(), m_autoBuiltKnowledgeIds);
    co_await buildKnowledge(candidates);
}

QCoro::Task<void> DesktopKnowledgeScreenState::buildKnowledge(QStringList candidates)
{
    if (candidates.isEmpty() || !container())
        co_return;
    for (const QString &id : std::as_const(candidates))
        m_autoBuiltKnowledgeIds.insert(id);
    const auto accepted = co_await guarded(core::acrossResets, provider().triggerRagBulk(candidates));
    if (!accepted)
        co_return;
    if (!*accepted) {
        for (const QString &id : std::as_const(candidates))
            m_autoBuiltKnowledgeIds.remove(id);
        qCWarning(lcState) << "Auto Build AI: failed to trigger RAG bulk";
        co_return;
    }
    provider().updateFilesStatus(candidates, currentFolderId().has_value());
    container()->get<RagProgressNotifier>().bumpQueued(int(candidates.size()));
}

QCoro::Task<void> DesktopKnowledgeScreenState::uploadPickedFolder(bool fromFolderPanel)
{
    if (!container())
        co_return;
    std::optional<QString> picked;
    try {
        FilePickerManager picker(*container());
        picked = co_await picker.pickDirectory();
    } catch (const std::exception &error) {
        qCWarning(lcState) << "Folder upload failed:" << error.what();
        container()->get<ToastHelper>().showError(kFolderUploadFailed);
        co_return;
    }
    if (!picked)
        co_return;
    co_await uploadFolderAt(*picked, fromFolderPanel);
}

QCoro::Task<void> DesktopKnowledgeScreenState::uploadFolderAt(QString folderPath, bool fromFolderPanel)
{
    if (!container())
        co_return;
    while (folderPath.size() > 1 && folderPath.endsWith(u'/'))
        folderPath.chop(1);
    const QString folderName = lastSegment(folderPath);
    const QStringList files = listFolderFiles(folderPath);
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (files.isEmpty()) {
        toasts.showError(kNoFilesInFolder);
        co_return;
    }
    // A folder's files follow the rules of picked files: the batch's size
    // first, then each file on its own.
    if (files.size() > upload::UploadValidation::kMaxFiles) {
        toasts.showError(QStringLiteral("You can upload up to 100 files at a time"));
        co_return;
    }
    QStringList refused;
    QStringList refusedTexts;
    QSet<QString> folderPaths;
    QHash<QString, QString> folderPartOfFile;
    for (const QString &file : files) {
        if (const auto problem = upload::UploadValidation::validateFile(file)) {
            refused.append(file);
            refusedTexts.append(*problem);
            continue;
        }
        const QString part = folderPartOf(file, folderPath);
        folderPartOfFile.insert(file, part);
        if (part.isEmpty())
            continue;
        const QStringList segments = part.split(u'/');
        for (qsizetype depth = 1; depth <= segments.size(); ++depth)
            folderPaths.insert(segments.mid(0, depth).join(u'/'));
    }

    const bool toTopLevel = fromFolderPanel || !currentFolderId();
    const auto answer = co_await guarded(m_uploadFolderDialog->ask(folderName, toTopLevel));
    if (!answer || !answer->has_value())
        co_return;
    const bool inherit = **answer;

    QStringList sortedPaths(folderPaths.cbegin(), folderPaths.cend());
    std::sort(sortedPaths.begin(), sortedPaths.end());
    const std::optional<QString> parent = toTopLevel ? std::nullopt : currentFolderId();
    const std::optional<bool> inheritFlag = toTopLevel ? std::nullopt : std::optional<bool>(inherit);
    const auto created = co_await guarded(
        provider().createFolderBatch(sortedPaths, inheritFlag, parent, folderName),
        [&toasts](const QString &message) {
            qCWarning(lcState) << "Folder upload failed:" << message;
            toasts.showError(kFolderUploadFailed);
        });
    if (!created)
        co_return;
    if (!*created) {
        toasts.showError(kFolderStructureFailed);
        co_return;
    }
    const models::FolderBatchResponse &structure = **created;
    const QHash<QString, QString> pathToId = structure.pathToId();
    const std::optional<QString> topFolder
        = structure.rootFolder ? std::optional<QString>(structure.rootFolder->id) : std::nullopt;

    auto batch = std::make_shared<UploadRun>();
    batch->isFolder = true;
    batch->toTopLevel = toTopLevel;
    for (const QString &file : files) {
        if (refused.contains(file))
            continue;
        const QString part = folderPartOfFile.value(file);
        const auto id = pathToId.constFind(part);
        batch->folderOf.insert(file, part.isEmpty() || id == pathToId.cend() ? topFolder : std::optional<QString>(*id));
    }
    showUploadPanel(files, namesOf(files), batch, refused, refusedTexts);
}

} // namespace kestrum
