#pragma once

// The phone's uploads into the drive: the upload menu's picks (files,
// pictures, a photo) and its new folder, the progress sheet of the batch
// (its rows, the time left, the collapsed overall progress, the cancel),
// and, once the batch is over, its duplicate check: the check sheet that
// names the flagged uploads, and their held AI-knowledge build. Made by the
// knowledge tab.

#include "core/notifier.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class UploadFlow;
class UploadProgressManager;
namespace core {
class ClockTimer;
}

struct KnowledgeUploadUIModel {
    bool progressShown = false;
    bool expanded = true;
    bool cancelled = false; // the person confirmed a cancel
    bool cancelling = false;
    bool picking = false;
    bool savingFolder = false;
    bool loadingSamples = false;
    QString batchId; // the service's batch of the current upload
    QString checkBatchId; // the batch whose check sheet may show
    bool checkSheetWanted = false;
    bool releaseArmed = false; // the check sheet went away while its check ran
    QString toastedBatchId; // the batch whose check result was last told

    static KnowledgeUploadUIModel getDefault() { return {}; }
    bool operator==(const KnowledgeUploadUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class KnowledgeUploadState : public kestrum::core::NotifierBase {
#else
class KnowledgeUploadState : public core::Notifier<KnowledgeUploadUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY viewChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY viewChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY viewChanged)
    Q_PROPERTY(bool savingFolder READ savingFolder NOTIFY viewChanged)
    Q_PROPERTY(bool loadingSamples READ loadingSamples NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(bool showsTimeLeft READ showsTimeLeft NOTIFY viewChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY viewChanged)
    Q_PROPERTY(qreal overallProgress READ overallProgress NOTIFY viewChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY viewChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY viewChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY viewChanged)
    Q_PROPERTY(bool showsCheckSheet READ showsCheckSheet NOTIFY viewChanged)
    Q_PROPERTY(bool checkFound READ checkFound NOTIFY viewChanged)
    Q_PROPERTY(QString checkTitle READ checkTitle NOTIFY viewChanged)
    Q_PROPERTY(QVariantList checkRows READ checkRows NOTIFY viewChanged)
    Q_PROPERTY(QString checkMoreText READ checkMoreText NOTIFY viewChanged)
    Q_PROPERTY(QString checkBatchId READ checkBatchId NOTIFY viewChanged)

public:
    explicit KnowledgeUploadState(QObject *parent = nullptr);
    explicit KnowledgeUploadState(core::Container &container, QObject *parent = nullptr);
    ~KnowledgeUploadState() override;

    bool progressShown() const { return state().progressShown; }
    bool expanded() const { return state().expanded; }
    bool cancelling() const { return state().cancelling; }
    bool savingFolder() const { return state().savingFolder; }
    bool loadingSamples() const { return state().loadingSamples; }
    // "Uploading N items", N the batch's files.
    QString title() const;
    bool isComplete() const;
    bool showsTimeLeft() const;
    QString timeLeft() const;
    qreal overallProgress() const;
    // The overall progress as a whole percent, cut (99.9 % shows 99 %).
    QString percentText() const;
    // One map per upload row: fileName, iconPath, status ("progress",
    // "done", "failed"), percent.
    QVariantList rows() const;
    bool checking() const;
    // The check sheet: while the batch's check runs or after it flagged
    // uploads, once the progress sheet is closed.
    bool showsCheckSheet() const;
    bool checkFound() const;
    QString checkTitle() const;
    // The flagged uploads of the batch: fileName, iconPath.
    QVariantList checkRows() const;
    // "N more from this upload" for flagged ids not among the batch's rows; "" for none.
    QString checkMoreText() const;
    QString checkBatchId() const { return state().checkBatchId; }

    // The upload menu. Each pick that may go starts a batch into the folder
    // shown.
    Q_INVOKABLE void pickFiles();
    Q_INVOKABLE void pickPictures();
    Q_INVOKABLE void takePhoto();
    // Files to upload as a batch (what the picks hand over).
    void startBatch(const QStringList &paths, const std::optional<QString> &folderId);
    // "Add folder": the folder modal, or the limit dialog at 200 folders.
    Q_INVOKABLE void addFolder();
    // A new folder name's problem, "" when it may be saved.
    Q_INVOKABLE QString folderNameError(const QString &name) const;
    // Inside a folder the new folder may share its parent's access.
    Q_INVOKABLE bool inFolder() const;
    Q_INVOKABLE void saveFolder(const QString &name, bool inherit);

    // The first upload's choice: the sample set instead of own files.
    Q_INVOKABLE void startWithSamples();

    // The progress sheet.
    Q_INVOKABLE void toggleExpanded();
    // Asks first while the batch is not over.
    Q_INVOKABLE void closeProgress();
    Q_INVOKABLE void cancelUpload();
    Q_INVOKABLE void tapRowStatus(int index);

    // The check sheet's answers: "Review" (the report of the batch follows),
    // "Build anyway", and a sheet sent away.
    Q_INVOKABLE void reviewCheck();
    Q_INVOKABLE void buildAnyway();
    Q_INVOKABLE void dismissCheck();
    // The batch's report closed: its held build goes on.
    Q_INVOKABLE void reportClosed();
    // The batch's report lets the held build go on while it stays.
    Q_INVOKABLE void continueBuilding();

Q_SIGNALS:
    void viewChanged();
    // How to begin: the sample set, own files or neither; closed once the
    // samples are in.
    void driveChoiceRequested();
    void driveChoiceCloseRequested();
    void menuCloseRequested();
    // The upload menu shows, its file picker already started (another
    // screen asked for files to upload).
    void menuRequested();
    void folderModalRequested();
    void folderSaved();
    void folderSaveFailed(const QString &message);
    // The close control of a batch still going: "Continue upload" or "Cancel upload".
    void cancelConfirmRequested();
    // The batch is over (or was cancelled with uploads in it): the list reloads.
    void listChanged();
    // "Review" on the check sheet: the report of this batch.
    void reportRequested(const QString &batchId);

protected:
    void started() override;
    void onReset() override;

private:
    QCoro::Task<void> pickWith(QCoro::Task<QStringList> (*pick)(core::Container &));
    std::optional<QString> shownFolderId() const;
    void cancelEnded(bool aborted);
    void handOver(const QStringList &paths, const std::optional<QString> &folderId);
    void batchCompleted();
    void checkSettled(const QString &batchId);
    void toastOnce(const QString &batchId, const QString &message, const QString &iconPath);
    bool onKnowledgeTab() const;
    void pageChanged();
    void takeUploadOffer();
    void follow();

    std::shared_ptr<UploadProgressManager> m_manager;
    // The requests of the uploads and what follows them.
    UploadFlow *m_flow = nullptr;
    std::unique_ptr<core::ClockTimer> m_offerTimer;
};

} // namespace kestrum
