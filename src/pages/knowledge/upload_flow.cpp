/*
 * Carries uploads from a picked file or folder to the AI-knowledge build. startBatch returns a
 * manager that sends the plan through KnowledgeProvider; batchEnded, due once every row has its
 * result, keeps the stored rows in m_stored and starts their duplicate check. Builds leave through
 * build(), reached from buildReady, a settled check or a released hold, and it records the ids in
 * state().built so that later choices know them. Folder uploads pass through readFolder and
 * createFolderTree first, which turn a local tree into one target folder per file. The rows live
 * in the provider's state, not here.
 */
#include "pages/knowledge/upload_flow.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/auto_build_rules.h"
#include "pages/knowledge/folder_list_notifier.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/rag_progress_polling.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"
#include "services/apis/knowledge/desktop_knowledge_api.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "upload/upload_validation.h"

#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QPointer>

namespace kestrum {

// The flag picks the form of run and guarded that startBatch and cancel use. Builds, folder
// creation and samples use the plain form whatever it says, while the list reloads pass
// core::acrossResets in either case.
UploadFlow::UploadFlow(core::Container &container, bool acrossResets, QObject *parent)
    : core::Notifier<UploadFlowModel>(core::Scope::Workspace, UploadFlowModel::getDefault(), parent)
    , m_container(container)
    , m_acrossResets(acrossResets)
{
}

void UploadFlow::followChecks()
{
    // UniqueConnection lets followChecks be called again without settled() running twice per
    // check. Qt honours the flag only for member function slots, so a lambda here would lose that
    // protection.
    connect(&m_container.get<UploadDuplicateCheckNotifier>(), &UploadDuplicateCheckNotifier::checkSettled, this,
            &UploadFlow::settled, Qt::UniqueConnection);
}

void UploadFlow::settled(const QString &batchId)
{
    // A check settling after its batch's build went lets the clear uploads
    // go then, unless a build is about to run anyway.
    if (!buildWaiting())
        buildReady();
    // Goes last: build() puts its ids into the state before it sends the request, so a listener
    // that reads built() already finds them.
    Q_EMIT checkSettled(batchId);
}

// Defined here because m_buildTimer is a unique_ptr to ClockTimer, which the header only
// forward-declares; destroying it needs the complete type.
UploadFlow::~UploadFlow() = default;

std::shared_ptr<UploadProgressManager> UploadFlow::startBatch(
    const QStringList &files, const QStringList &fileNames, UploadPlan plan, BatchIdCall onBatchId,
    std::function<void()> onComplete, std::function<void(const UploadProgressManager &)> onEstimate, bool append)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    // The runner outlives the view when the person moves on: it holds only
    // what the container keeps and the batch's own values.
    UploadProgressManager::Runner runner = [&knowledge, plan = std::move(plan),
                                            onBatchId](KnowledgeUploadCallbacks callbacks) -> QCoro::Task<void> {
        // value() gives an empty text when refusedTexts is shorter than refused, where at() would
        // assert.
        for (qsizetype at = 0; at < plan.refused.size(); ++at)
            knowledge.markFileRejected(plan.refused.at(at), plan.refusedTexts.value(at));
        QStringList pending;
        for (const KnowledgeUploadGroup &group : plan.groups)
            pending += group.files;
        // A plan of refused files alone ends here, with nothing sent and no batch id reported. The
        // manager checks for completion once the runner returns, and that closes such a batch.
        if (pending.isEmpty())
            co_return;
        callbacks.onBatchId = onBatchId;
        std::optional<models::ListKnowledgeUploadResponse> answer;
        const QPointer<KnowledgeProvider> alive(&knowledge);
        if (plan.isFolder) {
            answer = co_await knowledge.uploadFolderGroupsV3(plan.groups, callbacks);
        } else {
            // Names and paths pair by index, so both lists must keep the same order and length.
            QStringList names;
            for (const QString &path : std::as_const(pending))
                names.append(path.section(u'/', -1));
            // One folder id goes with all pending files, so a plan that is not a folder upload
            // must aim all its groups at the same folder. first() has an element here, since
            // pending would be empty without a group.
            answer = co_await knowledge.uploadMultipleKnowledge(names, pending, plan.groups.first().folderId, callbacks);
        }
        // An upload still under way when its workspace's state goes (the
        // app quitting) comes back empty: only a living state is read.
        if (!answer && alive)
            qCWarning(lcState) << (plan.isFolder ? "Folder upload failed" : "Upload failed:")
                               << alive->state().uploadError.value_or(QString());
    };
    auto manager = std::make_shared<UploadProgressManager>(files, fileNames, std::move(runner), std::move(onComplete),
                                                           knowledge, m_container.clock());
    // The manager stores this callback, so it captures a raw pointer: a shared_ptr to the manager
    // inside it would form a cycle and keep the manager from ever being freed.
    if (onEstimate)
        manager->setOnEstimateChanged([onEstimate, raw = manager.get()] { onEstimate(*raw); });
    // A QCoro task starts running when it is called, so the rows are set up before startBatch
    // returns. For a batch of refused files alone, onComplete can even run before the caller holds
    // the manager. The estimate callback is therefore set beforehand.
    QCoro::Task<void> starting = append ? manager->initializeAppend() : manager->initialize();
    if (m_acrossResets)
        run(core::acrossResets, std::move(starting), [] {});
    else
        run(std::move(starting), [] {});
    return manager;
}

void UploadFlow::createFolders(QStringList paths, std::optional<bool> inherit, std::optional<QString> parent,
                               QString name, std::function<void(const std::optional<models::FolderBatchResponse> &)> done,
                               std::function<void(const QString &)> failed)
{
    // foldersAnswered follows the callback on both paths, so its listeners run after done or
    // failed. An empty answer counts as answered and goes to done; failed is for a request that
    // broke off with a message.
    run(KnowledgeProvider::fileList(m_container).createFolderBatch(std::move(paths), inherit, std::move(parent),
                                                                   std::move(name)),
        [this, done](const std::optional<models::FolderBatchResponse> &created) {
            done(created);
            Q_EMIT foldersAnswered();
        },
        [this, failed](const QString &message) {
            failed(message);
            Q_EMIT foldersAnswered();
        });
}

namespace folder_reading {

QString lastSegment(const QString &path)
{
    return path.section(u'/', -1);
}

// Files the system leaves in folders, never uploaded from one.
bool isSkippedInFolder(const QString &name)
{
    // Whole names and prefixes, compared with case: "~$plan.docx" is skipped, "plan~$.docx" is
    // kept.
    return name == u".DS_Store" || name == u"Thumbs.db" || name.startsWith(QLatin1String("._"))
        || name.startsWith(QLatin1String("~$"));
}

// A folder's files as an upload takes them: every file below it, in path
// order, without following links and without the system's own files.
QStringList listFolderFiles(const QString &folderPath)
{
    QStringList files;
    // Hidden lists dot files such as ".notes" as well, which is why the system's own have to be
    // filtered by name below.
    QDirIterator it(folderPath, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isSkippedInFolder(lastSegment(path)))
            files.append(path);
    }
    // QDirIterator promises no order. The sort compares code units, so "B.txt" comes before
    // "a.txt".
    std::sort(files.begin(), files.end());
    return files;
}

// The folder part of a file's path relative to the picked folder ("" at its top).
QString folderPartOf(const QString &file, const QString &folderPath)
{
    // `folderPath` must be the start of `file`. For "/home/docs" and "/home/docs/a/b/c.txt" the
    // rest is "/a/b/c.txt", the leading slash goes, the last slash is then at 3 and the result is
    // "a/b". With "/" as the folder the rest has no leading slash, hence the test before the
    // removal.
    QString relative = file.mid(folderPath.size());
    relative.replace(u'\\', u'/');
    if (relative.startsWith(u'/'))
        relative.remove(0, 1);
    const qsizetype slash = relative.lastIndexOf(u'/');
    return slash < 0 ? QString() : relative.left(slash);
}

} // namespace folder_reading

FolderUpload UploadFlow::readFolder(QString folderPath)
{
    // "/home/docs/" becomes "/home/docs"; with the slash left on, the last segment and so the
    // folder's name would be empty. The size test keeps "/" itself whole.
    while (folderPath.size() > 1 && folderPath.endsWith(u'/'))
        folderPath.chop(1);
    FolderUpload upload;
    upload.name = folder_reading::lastSegment(folderPath);
    upload.files = folder_reading::listFolderFiles(folderPath);
    if (upload.files.isEmpty()) {
        upload.refusal = FolderUpload::Refusal::noFiles;
        return upload;
    }
    // A folder's files follow the rules of picked files: the batch's size
    // first, then each file on its own.
    if (upload.files.size() > upload::UploadValidation::kMaxFiles) {
        // The count is taken before any file is validated, so files that would be refused count
        // too. `files` stays filled on this return while the other lists are empty, so callers
        // have to look at `refusal` first.
        upload.refusal = FolderUpload::Refusal::tooMany;
        return upload;
    }
    QSet<QString> folderPaths;
    for (const QString &file : std::as_const(upload.files)) {
        if (const auto problem = upload::UploadValidation::validateFile(file)) {
            // refused and refusedTexts grow together and pair by index. The file also stays in
            // `files` but gets no folder part, so whoever walks `files` has to leave the refused
            // ones out, as createFolderTree does.
            upload.refused.append(file);
            upload.refusedTexts.append(*problem);
            continue;
        }
        const QString part = folder_reading::folderPartOf(file, folderPath);
        upload.folderPartOfFile.insert(file, part);
        if (part.isEmpty())
            continue;
        const QStringList segments = part.split(u'/');
        // Every ancestor goes in, not just the file's own folder: "a/b/c" adds "a", "a/b" and
        // "a/b/c", so a folder holding only subfolders is made too. The set absorbs repeats from
        // sibling files. A local folder without an accepted file anywhere below it never appears.
        for (qsizetype depth = 1; depth <= segments.size(); ++depth)
            folderPaths.insert(segments.mid(0, depth).join(u'/'));
    }
    upload.folderPaths = QStringList(folderPaths.cbegin(), folderPaths.cend());
    // A set has no fixed order. Sorted, a parent comes before its children, as "a" is a prefix of
    // "a/b" and so the smaller string.
    std::sort(upload.folderPaths.begin(), upload.folderPaths.end());
    return upload;
}

void UploadFlow::createFolderTree(const FolderUpload &upload, std::optional<bool> inherit, std::optional<QString> parent,
                                  std::function<void(const std::optional<FolderPlaces> &)> done,
                                  std::function<void(const QString &)> failed)
{
    // `upload` and `done` are captured by copy, as the answer may come after this call has
    // returned and the caller's object is gone.
    auto placed = [upload, done](const std::optional<models::FolderBatchResponse> &created) {
        if (!created) {
            done(std::nullopt);
            return;
        }
        const QHash<QString, QString> pathToId = created->pathToId();
        const std::optional<QString> topFolder
            = created->rootFolder ? std::optional<QString>(created->rootFolder->id) : std::nullopt;
        FolderPlaces places;
        for (const QString &file : upload.files) {
            if (upload.refused.contains(file))
                continue;
            const QString part = upload.folderPartOfFile.value(file);
            const auto id = pathToId.constFind(part);
            // A file goes to the top folder when it lay at the top, and also when the answer has
            // no id for its folder. If "a" came back but "a/b" did not, a file in "a/b" lands in
            // the top folder, not in "a". The place is empty when the answer names no root folder.
            places.insert(file, part.isEmpty() || id == pathToId.cend() ? topFolder : std::optional<QString>(*id));
        }
        done(places);
    };
    createFolders(upload.folderPaths, inherit, std::move(parent), upload.name, std::move(placed), std::move(failed));
}

void UploadFlow::createFolder(QString name, std::optional<QString> parent, std::optional<bool> inherit,
                              std::function<void(bool)> done)
{
    run(createFolderTask(std::move(name), std::move(parent), inherit, std::move(done)), [] {});
}

QCoro::Task<void> UploadFlow::createFolderTask(QString name, std::optional<QString> parent, std::optional<bool> inherit,
                                               std::function<void(bool)> done)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    const auto created = co_await guarded(knowledge.createFolderKnowledge(name, parent, inherit));
    // Two layers are told apart: an empty guarded result ends the task without calling done, while
    // an empty answer or one whose status is false calls done(false).
    if (!created)
        co_return;
    if (!*created || !(*created)->status) {
        done(false);
        co_return;
    }
    // Awaited before done(true), so that a caller told of success finds the view already loaded
    // again.
    const auto refreshed = co_await guarded(knowledge.refreshCurrentView(parent));
    if (!refreshed)
        co_return;
    done(true);
}

void UploadFlow::addSamples(std::function<void(bool)> done)
{
    run(KnowledgeProvider::fileList(m_container).addKnowledgeSample(), [done](bool added) { done(added); });
}

// The row and the text are taken by value because a coroutine goes on after its caller's arguments
// are gone. The container is a reference and has to outlive the lookup.
QCoro::Task<std::optional<QString>> UploadFlow::locationLabel(core::Container &container, FileUploadItem row,
                                                              QString topLevel)
{
    // An empty docId counts as none: with docId "" and knowledgeId "k7" the lookup asks for "k7".
    const QString id = row.docId && !row.docId->isEmpty() ? *row.docId : row.knowledgeId.value_or(QString());
    if (id.isEmpty())
        co_return std::nullopt;
    try {
        api::KnowledgeApi knowledgeApi(container);
        const models::DocumentDetailResponse detail = co_await knowledgeApi.getDocumentDetail(id);
        const QString folderId = detail.data.folderId.value_or(QString());
        if (folderId.isEmpty())
            co_return topLevel;
        api::DesktopKnowledgeApi desktopApi(container);
        const models::FolderBreadcrumbResponse path = co_await desktopApi.getFolderBreadcrumb(folderId);
        QStringList names;
        for (const auto &entry : path.breadcrumb) {
            if (!entry.isVirtualRoot && !entry.name.isEmpty())
                names.append(entry.name);
        }
        // A virtual root, "Work" and "Plans" give "Work > Plans". A path with nothing but the
        // virtual root leaves no names and reads as the top level.
        co_return names.isEmpty() ? topLevel : names.join(QStringLiteral(" > "));
    } catch (const std::exception &error) {
        qCCritical(lcState).noquote() << "Resolve uploaded file location failed:" << error.what();
    } catch (...) {
        qCCritical(lcState) << "Resolve uploaded file location failed";
    }
    // Reached only after a caught failure, which keeps a failed lookup distinct from a file at the
    // top level.
    co_return std::nullopt;
}

void UploadFlow::labelLocation(FileUploadItem row, QString topLevel, std::function<void(std::optional<QString>)> done)
{
    run(locationLabel(m_container, std::move(row), std::move(topLevel)),
        [done = std::move(done)](std::optional<QString> label) { done(std::move(label)); });
}

void UploadFlow::batchEnded(const QString &batchId, const QSet<QString> &files, bool withFolders)
{
    Q_EMIT listChanged();
    if (withFolders)
        run(core::acrossResets, FolderListNotifier::shared(m_container).fetchFolderList(std::nullopt, std::nullopt, 100),
            [] {});
    // The batch's uploads the service stored, each with both of its ids.
    QStringList documentIds;
    for (const FileUploadItem &row : KnowledgeProvider::fileList(m_container).state().uploadItems) {
        // Both ids are required because the check works on document ids while the build sends
        // knowledge ids. With `files` empty, every done row still in the list is taken, those of
        // earlier batches included.
        if (row.status != UploadStatus::done || !row.docId || row.docId->isEmpty() || !row.knowledgeId
            || row.knowledgeId->isEmpty() || (!files.isEmpty() && !files.contains(row.filePath)))
            continue;
        documentIds.append(*row.docId);
        // The build reads the stored uploads from here: a view may let its
        // rows go (its panel closed) while the check still runs.
        if (std::none_of(m_stored.cbegin(), m_stored.cend(),
                         [&row](const FileUploadItem &each) { return each.docId == row.docId; }))
            m_stored.append(row);
    }
    // The release runs later from a notifier the container keeps, so its use of `this` is wrapped
    // in whileAlive. With no stored upload start() does nothing, and no checkSettled follows for
    // this batch.
    m_container.get<UploadDuplicateCheckNotifier>().start(
        batchId, documentIds, whileAlive([this](const QStringList &held) { releaseHeld(held); }));
}

void UploadFlow::buildReady()
{
    // Chosen afresh on each call from the stored rows, the check's verdicts and the ids already
    // sent, so an upload passed over while its check ran can be taken by a later call.
    build(auto_build::readyToBuild(stored(), m_container.get<UploadDuplicateCheckNotifier>(), state().built));
}

void UploadFlow::buildReadyAfter(int delayMs)
{
    // Tested here so that no timer runs for nothing, and again in build() because the setting may
    // change during the delay.
    if (!m_container.get<AutoBuildKnowledgeNotifier>().enabled())
        return;
    if (!m_buildTimer) {
        m_buildTimer = m_container.clock().createTimer();
        m_buildTimer->setSingleShot(true);
        connect(m_buildTimer.get(), &core::ClockTimer::timeout, this, [this] { buildReady(); });
    }
    // Starting again restarts the one timer: with a delay of 1000 ms, calls at 0 and 300 ms lead
    // to one build at 1300 ms.
    m_buildTimer->start(delayMs);
}

bool UploadFlow::buildWaiting() const
{
    // While this holds, settled() leaves building to the timer, so a check that settles meanwhile
    // adds no build of its own.
    return m_buildTimer && m_buildTimer->isActive();
}

QList<FileUploadItem> UploadFlow::stored() const
{
    // The rows shown first, then those of ended batches no longer shown.
    QList<FileUploadItem> rows = KnowledgeProvider::fileList(m_container).state().uploadItems;
    // Rows are matched by docId. The shown one wins, since the copy in m_stored keeps the state
    // from when its batch ended.
    for (const FileUploadItem &row : m_stored) {
        if (std::none_of(rows.cbegin(), rows.cend(), [&row](const FileUploadItem &each) { return each.docId == row.docId; }))
            rows.append(row);
    }
    return rows;
}

void UploadFlow::forgetBuilt()
{
    // These go together: with `built` cleared alone, the rows in m_stored would count as unsent
    // and a pending timer could send them again. Rows the provider still shows are untouched and
    // do count as unsent from here on.
    m_stored.clear();
    if (m_buildTimer)
        m_buildTimer->stop();
    update([](UploadFlowModel &next) { next.built.clear(); });
}

void UploadFlow::releaseHeld(const QStringList &documentIds)
{
    if (documentIds.isEmpty())
        return;
    // Holds speak of document ids, the build of knowledge ids; the stored rows link the two. That
    // is why m_stored has to keep rows until a hold is released, however late.
    build(auto_build::releasedToBuild(stored(), documentIds, state().built));
}

void UploadFlow::build(const QStringList &knowledgeIds)
{
    // With the build switched off the ids are not marked as built, so a later call can still take
    // them.
    if (knowledgeIds.isEmpty() || !m_container.get<AutoBuildKnowledgeNotifier>().enabled())
        return;
    // Marked before the request goes out, so a second buildReady during the wait sees them as
    // sent. sendBuild takes them out again when the service refuses.
    update([&](UploadFlowModel &next) {
        for (const QString &id : knowledgeIds)
            next.built.insert(id);
    });
    run(sendBuild(knowledgeIds), [] {});
}

QCoro::Task<void> UploadFlow::sendBuild(QStringList knowledgeIds)
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    const auto accepted = co_await guarded(knowledge.triggerRagBulk(knowledgeIds));
    // Without a guarded result the ids stay in `built`; only an answered refusal below removes
    // them.
    if (!accepted)
        co_return;
    if (!*accepted) {
        // A later build may take them again.
        update([&](UploadFlowModel &next) {
            for (const QString &id : std::as_const(knowledgeIds))
                next.built.remove(id);
        });
        qCWarning(lcState) << "Auto Build AI: failed to trigger RAG bulk";
        co_return;
    }
    // The open folder is read after the answer, so it is the one open now and not the one open
    // when the build was asked for.
    knowledge.updateFilesStatus(knowledgeIds,
                                m_container.get<FolderNavigationNotifier>().state().currentFolderId().has_value());
    m_container.get<RagProgressPolling>().bumpQueued(int(knowledgeIds.size()));
}

void UploadFlow::cancel(std::shared_ptr<UploadProgressManager> manager)
{
    // cancelTask sets the flag before it first waits, so a second cancel during a running one
    // stops here.
    if (state().cancelling)
        return;
    if (m_acrossResets)
        run(core::acrossResets, cancelTask(std::move(manager)), [] {});
    else
        run(cancelTask(std::move(manager)), [] {});
}

QCoro::Task<void> UploadFlow::cancelTask(std::shared_ptr<UploadProgressManager> manager)
{
    update([](UploadFlowModel &next) { next.cancelling = true; });
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    // Going through the manager also stops its timer and marks its batch completed, so late
    // results do not trigger onComplete. Without one, the provider is asked directly.
    QCoro::Task<bool> stopping = manager ? manager->cancelAndDeletePendingUploads()
                                         : knowledge.cancelAndDeletePendingUploads();
    const auto aborted = m_acrossResets ? co_await guarded(core::acrossResets, std::move(stopping))
                                        : co_await guarded(std::move(stopping));
    if (!aborted)
        co_return;
    // Cleared before the signal, so a cancelEnded handler may call cancel again without being
    // turned away.
    update([](UploadFlowModel &next) { next.cancelling = false; });
    Q_EMIT cancelEnded(*aborted);
}

void UploadFlow::reloadLists()
{
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(m_container);
    KnowledgeListLoad root;
    root.take = 30;
    root.sort = knowledge.state().sort;
    root.order = knowledge.state().order;
    run(core::acrossResets, knowledge.fetchKnowledgeList(root), [] {});
    if (const auto folder = knowledge.state().currentFolderId) {
        // Copied once take, sort and order are filled in, so the two requests differ only in
        // parentId. With no folder open only the first one goes.
        KnowledgeListLoad inFolder = root;
        inFolder.parentId = folder;
        run(core::acrossResets, knowledge.fetchKnowledgeList(inFolder), [] {});
    }
}

} // namespace kestrum
