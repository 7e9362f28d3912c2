// The drive screen's uploads: picked or dropped files and folders are
// checked, shown in the upload panel while they go, and after each batch
// the lists refresh and the new files are built into AI knowledge when the
// person's automatic-build switch is on.

#include "app/utils/file_picker_manager.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "os/file_picker.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/upload_flow.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/upload_folder_dialog_state.h"
#include "platforms/desktop/pages/knowledge/upload_panel_notifier.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "upload/upload_validation.h"
#include "widgets/commons/toast_helper.h"

#include <QCoroSignal>
#include <QPointer>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>

namespace kestrum {

namespace {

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

// The picks, made apart from the screen's state: the picker may answer after
// the drive went (a sign-out while it is open).
QCoro::Task<std::optional<QList<QFileInfo>>> pickedUploadFiles(core::Container &container)
{
    // The picker is a local of the coroutine, so it stays in the frame until the dialog has
    // answered. The container is held by reference and has to outlive the wait.
    FilePickerManager picker(container);
    co_return co_await picker.pickMultipleFiles(kPickableExtensions);
}

QCoro::Task<std::optional<QString>> pickedUploadFolder(core::Container &container)
{
    FilePickerManager picker(container);
    co_return co_await picker.pickDirectory();
}

// Takes what follows the last slash: "/home/docs/a.pdf" gives "a.pdf", a text without a slash
// comes back whole, and a path that ends in a slash gives an empty name.
QString lastSegment(const QString &path)
{
    return path.section(u'/', -1);
}

// Names keep the order and number of the paths, so a name and its path share one index.
QStringList namesOf(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(lastSegment(file));
    return names;
}

} // namespace

// What one batch has to remember between its start and its end. The panel's callbacks share it
// through a shared_ptr, so it outlives the function that made it and batches running side by side
// don't mix.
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

// Asks for files and hands their paths to the same task that dropped files use. The folder panel's
// flag becomes toTopLevel there. A picker error is only logged.
QCoro::Task<void> DesktopKnowledgeScreenState::uploadPickedFiles(bool fromFolderPanel)
{
    if (!container())
        co_return;
    const auto picked = co_await guarded(pickedUploadFiles(*container()), [](const QString &message) {
        qCWarning(lcState) << "Error picking files:" << message;
    });
    // Three layers are tested from the outside in: no result from guarded, no list from the
    // picker, an empty list. Each test makes the next dereference valid.
    if (!picked || !*picked || (*picked)->isEmpty())
        co_return;
    QStringList files;
    for (const QFileInfo &info : **picked)
        files.append(info.filePath());
    co_await startFileUploadTask(std::move(files), fromFolderPanel);
}

void DesktopKnowledgeScreenState::startFileUpload(const QStringList &paths, bool toTopLevel)
{
    run(startFileUploadTask(paths, toTopLevel), [] {});
}

// The list is taken by value so that the coroutine frame owns it, whatever the caller does with
// its own copy.
QCoro::Task<void> DesktopKnowledgeScreenState::startFileUploadTask(QStringList files, bool toTopLevel)
{
    if (files.isEmpty() || !container())
        co_return;
    // One problem refuses the whole batch: its text is shown and no file of the batch goes up.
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
    // Needs a container; the callers test for one before they get here.
    core::Container &shared = *container();
    // Read once, at the start. The target is then stored with each file, so moving to another
    // folder during the upload doesn't redirect it.
    const std::optional<QString> openFolder = currentFolderId();
    // Files to send are all files less the refused ones. This has to be worked out before refused
    // is moved into the plan below.
    const QStringList uploadable = [&] {
        QStringList out = files;
        for (const QString &path : refused)
            out.removeAll(path);
        return out;
    }();
    QList<KnowledgeUploadGroup> groups;
    if (batch->isFolder) {
        // Files are gathered by target folder in the order the folders first appear: a to F1, b to
        // F2, c to F1 gives F1 with a and c, then F2 with b. The hash keeps an index into groups,
        // which stays right when the list grows and moves its elements.
        QHash<QString, int> groupOf;
        for (const QString &path : uploadable) {
            const std::optional<QString> folder = batch->folderOf.value(path);
            // A file without a folder gets the empty key, so such files share one group whose
            // folder is nullopt.
            const QString key = folder.value_or(QString());
            if (!groupOf.contains(key)) {
                groupOf.insert(key, int(groups.size()));
                groups.append(KnowledgeUploadGroup{folder, {}});
            }
            groups[groupOf.value(key)].files.append(path);
        }
    } else {
        // Here nullopt means the top level, which also results when no folder is open. Loose files
        // share one target and therefore one group.
        const std::optional<QString> target = batch->toTopLevel ? std::nullopt : openFolder;
        for (const QString &path : uploadable)
            batch->folderOf.insert(path, target);
        groups.append(KnowledgeUploadGroup{target, uploadable});
    }

    UploadPlan plan{groups, batch->isFolder, std::move(refused), std::move(refusedTexts)};
    // Captures the batch but not the screen's state, so the service's id can still be noted after
    // the state is gone.
    auto onBatchId = [batch](const QString &batchId) { batch->uploadBatchId = batchId; };

    const QString doneText = batch->isFolder ? kFolderUploaded : kFileUploaded;
    // This callback and the next use this, so they are wrapped in whileAlive; the batch is
    // captured by value and kept alive by them.
    auto onComplete = whileAlive([this, batch, doneText] { afterUploadBatch(batch, doneText); });
    // Finds the row's folder by its local path. A path with no stored folder counts as top level
    // and opens the root of the tree.
    auto onGoToLocation = whileAlive([this, batch](const FileUploadItem &row) {
        const std::optional<QString> folder = batch->folderOf.value(row.filePath);
        if (folder)
            onFolderSelected(folder);
        else
            onFolderSelectedFromTree(QString());
    });
    // The panel gets every file, refused ones included, so they can have a row too; the plan's
    // groups hold just those to send.
    shared.get<UploadPanelNotifier>().show(files, std::move(onGoToLocation), std::move(onComplete), std::move(plan),
                                           std::move(onBatchId), fileNames, QStringLiteral("All files"));
}

// Runs once the panel reports a batch complete. Rejected rows count as failed, and rows in other
// states count on neither side: five done and one rejected read "5 uploaded · 1 failed".
void DesktopKnowledgeScreenState::afterUploadBatch(const std::shared_ptr<UploadRun> &batch, const QString &doneText)
{
    // The toast counts what went and what did not.
    int uploaded = 0;
    int failed = 0;
    for (const FileUploadItem &row : provider().state().uploadItems) {
        if (row.status == UploadStatus::done)
            ++uploaded;
        else if (row.status == UploadStatus::failed || row.status == UploadStatus::rejected)
            ++failed;
    }
    // The hash keys are the batch's local paths, each once and in no fixed order. The service's
    // batch id is still empty if it was not named by now.
    const QList<QString> files = batch->folderOf.keys();
    // The list and the folder tree load again, then the batch's check starts.
    m_uploadFlow->batchEnded(batch->uploadBatchId, QSet<QString>(files.cbegin(), files.cend()), true);
    // A folder upload adds folders, so the tree's panel is refreshed as well; loose files leave
    // the tree's shape as it was.
    if (batch->isFolder)
        refreshFolderPanel(batch->toTopLevel ? std::nullopt : currentFolderId(), std::nullopt, {}, true);
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (failed == 0)
        toasts.showSuccess(doneText);
    else
        toasts.showError(QStringLiteral("%1 uploaded · %2 failed").arg(QString::number(uploaded), QString::number(failed)));
    // Batches finishing less than 3 s apart lead to one build request.
    m_uploadFlow->buildReadyAfter(kAutoBuildDelayMs);
}

// Has to run before any upload, because the folder and batch-end code use m_uploadFlow without
// testing it. A second call does nothing, so the list signal is connected once.
void DesktopKnowledgeScreenState::watchUploadChecks()
{
    if (m_uploadFlow)
        return;
    // Parented to this state, so the flow goes away together with it.
    m_uploadFlow = new UploadFlow(*container(), false, this);
    // Connected before followChecks starts, so a change reported right at the start is heard.
    connect(m_uploadFlow, &UploadFlow::listChanged, this, [this] { fetchData(true); });
    m_uploadFlow->followChecks();
}

// Empty until watchUploadChecks has made the flow.
QSet<QString> DesktopKnowledgeScreenState::autoBuiltKnowledgeIds() const
{
    return m_uploadFlow ? m_uploadFlow->built() : QSet<QString>();
}

QCoro::Task<void> DesktopKnowledgeScreenState::uploadPickedFolder(bool fromFolderPanel)
{
    if (!container())
        co_return;
    const auto picked = co_await guarded(pickedUploadFolder(*container()), [this](const QString &message) {
        qCWarning(lcState) << "Folder upload failed:" << message;
        container()->get<ToastHelper>().showError(kFolderUploadFailed);
    });
    if (!picked || !*picked)
        co_return;
    co_await uploadFolderAt(**picked, fromFolderPanel);
}

QCoro::Task<void> DesktopKnowledgeScreenState::uploadFolderAt(QString folderPath, bool fromFolderPanel)
{
    if (!container())
        co_return;
    // Read before the dialog opens, so an empty or too large folder is refused without asking the
    // person anything.
    const FolderUpload upload = UploadFlow::readFolder(std::move(folderPath));
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (upload.refusal == FolderUpload::Refusal::noFiles) {
        toasts.showError(kNoFilesInFolder);
        co_return;
    }
    if (upload.refusal == FolderUpload::Refusal::tooMany) {
        toasts.showError(QStringLiteral("You can upload up to 100 files at a time"));
        co_return;
    }

    const bool toTopLevel = fromFolderPanel || !currentFolderId();
    const auto answer = co_await guarded(m_uploadFolderDialog->ask(upload.name, toTopLevel));
    // Tests whether there is an answer, not what it is: false is a valid choice and goes on, while
    // a dialog closed without an answer ends the upload here.
    if (!answer || !answer->has_value())
        co_return;
    const bool inherit = **answer;

    const std::optional<QString> parent = toTopLevel ? std::nullopt : currentFolderId();
    // At the top level there is no parent folder to inherit from, so no flag is sent at all, which
    // is different from sending false.
    const std::optional<bool> inheritFlag = toTopLevel ? std::nullopt : std::optional<bool>(inherit);
    // Called when the folder tree has been dealt with. The places map each local path to its new
    // folder; without them no panel opens. The upload is copied in, as the callback may not rely
    // on the coroutine's locals.
    auto made = whileAlive([this, upload, toTopLevel](const std::optional<UploadFlow::FolderPlaces> &places) {
        if (!places) {
            container()->get<ToastHelper>().showError(kFolderStructureFailed);
            return;
        }
        auto batch = std::make_shared<UploadRun>();
        batch->isFolder = true;
        batch->toTopLevel = toTopLevel;
        // Filled before showUploadPanel, which groups a folder's files by this map.
        batch->folderOf = *places;
        showUploadPanel(upload.files, namesOf(upload.files), batch, upload.refused, upload.refusedTexts);
    });
    auto failed = whileAlive([this](const QString &message) {
        qCWarning(lcState) << "Folder upload failed:" << message;
        container()->get<ToastHelper>().showError(kFolderUploadFailed);
    });
    m_uploadFlow->createFolderTree(upload, inheritFlag, parent, std::move(made), std::move(failed));
    // Dropped folders go one after another: this one is under way once its tree is made.
    co_await qCoro(m_uploadFlow, &UploadFlow::foldersAnswered);
}

} // namespace kestrum
