#pragma once

// What follows an upload batch in both layouts: once every row of a batch
// has its result the drive's lists load again and the batch's duplicate
// check starts; the automatic AI-knowledge build takes the uploads no check
// holds back, and a released hold's uploads when it goes; a build the
// service refused lets its uploads go to a later build again. It also
// stops the running uploads when the person cancels them. Each upload view
// (the phone's upload sheets, the desktop's drive and its upload panel)
// owns one and tells its own texts from the outcomes.

#include "core/notifier.h"
#include "pages/knowledge/upload_progress_manager.h"

#include "models/remote/knowledge_response/folder_batch_response.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum {

namespace core {
class ClockTimer;
}

// What one batch sends: each group into its folder; the files refused
// before they went are marked so in their rows first. A folder upload sends
// its groups as one run.
struct UploadPlan {
    QList<KnowledgeUploadGroup> groups;
    bool isFolder = false;
    QStringList refused;
    QStringList refusedTexts;
};

// A local folder as its upload takes it: every file below it in path
// order (links not followed, the system's own files left out), the files
// refused before they go with why, each file's folder path below the
// folder ("" at its top), and those folder paths in order.
struct FolderUpload {
    // Why nothing goes: the folder holds no file, or more than one batch takes.
    enum class Refusal { none, noFiles, tooMany };

    QString name; // the folder's own name
    QStringList files;
    QStringList refused;
    QStringList refusedTexts;
    QHash<QString, QString> folderPartOfFile;
    QStringList folderPaths;
    Refusal refusal = Refusal::none;
};

struct UploadFlowModel {
    // Knowledge ids sent to the automatic build (and not refused).
    QSet<QString> built;
    bool cancelling = false;

    static UploadFlowModel getDefault() { return {}; }
    bool operator==(const UploadFlowModel &) const = default;
};

#ifdef Q_MOC_RUN
class UploadFlow : public kestrum::core::NotifierBase {
#else
class UploadFlow : public core::Notifier<UploadFlowModel> {
#endif
    Q_OBJECT
public:
    // `acrossResets`: the owner lives across workspace switches (the
    // desktop's upload panel) and its cancels are seen to their end.
    explicit UploadFlow(core::Container &container, bool acrossResets = false, QObject *parent = nullptr);
    ~UploadFlow() override;

    using BatchIdCall = std::function<void(const QString &batchId)>;

    // Starts a batch of `files` (shown as `fileNames`) sending `plan`, as
    // the rows shown or (`append`) added to them; `onComplete` once every
    // row has its result, `onEstimate` when the time left changes.
    std::shared_ptr<UploadProgressManager> startBatch(const QStringList &files, const QStringList &fileNames,
                                                      UploadPlan plan, BatchIdCall onBatchId,
                                                      std::function<void()> onComplete,
                                                      std::function<void(const UploadProgressManager &)> onEstimate,
                                                      bool append = false);
    // Makes the folder tree of a folder upload: `paths` below a new top
    // folder `name` in `parent`. `done` gets the answer (none: the service
    // refused), `failed` why the request failed.
    void createFolders(QStringList paths, std::optional<bool> inherit, std::optional<QString> parent, QString name,
                       std::function<void(const std::optional<models::FolderBatchResponse> &)> done,
                       std::function<void(const QString &)> failed);
    // Reads the local folder at `folderPath` for its upload.
    static FolderUpload readFolder(QString folderPath);
    // Each uploadable file of a folder upload and the folder it goes to.
    using FolderPlaces = QHash<QString, std::optional<QString>>;
    // Makes the folder tree of `upload` in `parent` (createFolders); `done`
    // gets where each of its uploadable files goes (none: the service
    // refused the tree), `failed` why the request failed.
    void createFolderTree(const FolderUpload &upload, std::optional<bool> inherit, std::optional<QString> parent,
                          std::function<void(const std::optional<FolderPlaces> &)> done,
                          std::function<void(const QString &)> failed);
    // A new folder `name` in `parent`; once made the view shown loads again.
    // `done` tells whether it was made.
    void createFolder(QString name, std::optional<QString> parent, std::optional<bool> inherit,
                      std::function<void(bool)> done);
    // The sample set goes into the drive; `done` tells whether it did.
    void addSamples(std::function<void(bool)> done);
    // Where an uploaded file went: `topLevel` at the top of the drive, else
    // its folders joined by " > "; nothing without a document or when a
    // lookup fails. Holds nothing of a view.
    static QCoro::Task<std::optional<QString>> locationLabel(core::Container &container, FileUploadItem row,
                                                             QString topLevel);
    // The same looked up for a panel, which `done` tells once it came.
    void labelLocation(FileUploadItem row, QString topLevel, std::function<void(std::optional<QString>)> done);

    // Every row of the batch `batchId` has its result: the lists load again
    // (the folder tree too when `withFolders`) and the duplicate check of
    // the batch's stored uploads starts; `files` keeps it to those local
    // files (none: every row).
    void batchEnded(const QString &batchId, const QSet<QString> &files = {}, bool withFolders = false);
    // Builds what each settling duplicate check lets go, then tells
    // `checkSettled`.
    void followChecks();
    // Builds the stored uploads no check holds back, when the automatic
    // build is on.
    void buildReady();
    // The same once no batch has ended for `delayMs`: batches ending close
    // together lead to one build.
    void buildReadyAfter(int delayMs);
    bool buildWaiting() const;
    // Forgets what was built (the view's list starts over).
    void forgetBuilt();
    const QSet<QString> &built() const { return state().built; }

    // Stops every running upload of `manager` (none: every run of the
    // knowledge state); `cancelEnded` tells how it went.
    void cancel(std::shared_ptr<UploadProgressManager> manager);
    bool cancelling() const { return state().cancelling; }
    // The top of the drive and the open folder load again.
    void reloadLists();

Q_SIGNALS:
    // The lists of the drive should load again.
    void listChanged();
    // A cancel ended; `aborted` false when the service could not drop every
    // upload.
    void cancelEnded(bool aborted);
    // The folder tree of a folder upload was answered (made or not).
    void foldersAnswered();
    // A batch's check has its answer (or failed), and what it let go is built.
    void checkSettled(const QString &batchId);

private:
    void settled(const QString &batchId);
    QList<FileUploadItem> stored() const;
    void releaseHeld(const QStringList &documentIds);
    void build(const QStringList &knowledgeIds);
    QCoro::Task<void> sendBuild(QStringList knowledgeIds);
    QCoro::Task<void> createFolderTask(QString name, std::optional<QString> parent, std::optional<bool> inherit,
                                       std::function<void(bool)> done);
    QCoro::Task<void> cancelTask(std::shared_ptr<UploadProgressManager> manager);

    core::Container &m_container;
    bool m_acrossResets = false;
    std::unique_ptr<core::ClockTimer> m_buildTimer;
    // The stored uploads of the batches ended so far.
    QList<FileUploadItem> m_stored;
};

} // namespace kestrum
