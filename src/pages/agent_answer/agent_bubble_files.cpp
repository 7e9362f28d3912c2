// The bubble's file actions: the candidate files of a filename question
// (their details, preview and folder) and the exported files (preview,
// saving and adding to the knowledge base). Kept apart from the bubble's
// decoding, which every change of the conversation runs, because they bring
// the knowledge and agent services along.

#include "pages/agent_answer/agent_bubble_state.h"

#include "app/storage/cache_preferences.h"
#include "generated/l10n.h"
#include "pages/agent_answer/candidate_details_store.h"
#include "pages/agent_answer/chat_file_previews.h"
#include "pages/agent_answer/export_downloader.h"
#include "pages/home/chat/knowledge_bottom_sheet_notifier.h"
#include "services/apis/agent/agent_api.h"
#include "services/chat_engine/file_export_kind.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/sources/source_list_rules.h"

namespace kestrum::agentview {

namespace {

// The address of a stored document; empty when it cannot be had.
QCoro::Task<QString> documentAddress(core::Container &container, QString documentId)
{
    api::KnowledgeApi api(container);
    try {
        co_return (co_await api.getDocumentDetail(documentId)).data.fileUrl;
    } catch (const std::exception &) {
    }
    co_return QString();
}

} // namespace

// Where an export was saved (none: the person chose no folder), or why not.
// Not in the anonymous namespace: a coroutine frame of the bubble holds it.
struct SavedExport {
    std::optional<QString> path;
    QString failure;
};

namespace {

QCoro::Task<SavedExport> saveExport(core::Container &container, models::FileExportInfo file)
{
    ExportDownloader downloader(container);
    SavedExport outcome;
    try {
        outcome.path = co_await downloader.download(file);
    } catch (const ExportDownloadError &error) {
        outcome.failure = QString::fromUtf8(error.what());
    }
    co_return outcome;
}

// Adds an export's document to the knowledge base (into `folderId`, the top
// level when empty) and builds it when the person asked for automatic
// builds. True once added: a failed build after the add still counts.
QCoro::Task<bool> addToKnowledge(core::Container &container, QString documentId, QString folderId)
{
    bool added = false;
    try {
        api::AgentApi api(container);
        std::optional<QString> folder;
        if (!folderId.isEmpty())
            folder = folderId;
        const auto answer = co_await api.addDocumentToKnowledge(documentId, folder);
        added = true;
        std::optional<bool> autoBuild;
        try {
            autoBuild = co_await container.get<CachePreferences>().getData(CachePreferences::kAutoBuildKnowledgeKey);
        } catch (const std::exception &) {
        }
        std::function<QCoro::Task<void>(QStringList)> bulkBuild = [&container](QStringList ids) -> QCoro::Task<void> {
            co_await container.get<KnowledgeBottomSheetNotifier>().triggerRagBulk(std::move(ids));
        };
        co_await chat::triggerAutoBuildIfEnabled(autoBuild.value_or(false), answer.data.id, bulkBuild);
    } catch (const std::exception &) {
    }
    co_return added;
}

} // namespace

void AgentBubbleState::showCandidateFolder(const QString &docId)
{
    if (!m_conversation)
        return;
    const auto folder = m_conversation->container().get<CandidateDetailsStore>().folderOf(docId);
    Q_EMIT fileLocationRequested(folder.value_or(QString()));
}

void AgentBubbleState::enrichCandidates()
{
    if (!m_conversation || !m_parts.filenameResolution)
        return;
    CandidateDetailsStore &store = m_conversation->container().get<CandidateDetailsStore>();
    if (!m_enrichedFor) {
        m_filenameCard.setDetailLookup([store = QPointer(&store)](const models::FilenameCandidate &candidate) {
            return store ? store->detailFor(candidate) : CandidateDetail{};
        });
        connect(&store, &CandidateDetailsStore::stateChanged, &m_filenameCard, &FilenameCardState::refresh);
    }
    // Once per question: a confirmation that only adds the pick asks nothing again.
    if (m_enrichedFor && m_enrichedFor->candidates == m_parts.filenameResolution->candidates)
        return;
    m_enrichedFor = m_parts.filenameResolution;
    store.enrich(m_parts.filenameResolution->candidates);
}

QCoro::Task<void> AgentBubbleState::previewCandidate(QString docId)
{
    const models::FilenameCandidate *wanted = m_filenameCard.candidate(docId);
    if (!wanted || !m_conversation)
        co_return;
    const QString fileName = wanted->fileName;
    const auto address = co_await guarded(m_conversation->container().get<CandidateDetailsStore>().fileUrlFor(docId));
    // Nothing opens for a file without an address, or once the bubble is gone.
    if (address && !address->isEmpty())
        Q_EMIT filePreviewRequested(fileName, *address);
}

void AgentBubbleState::openAttachment(int index)
{
    if (index < 0 || index >= m_attachments.size() || !m_conversation)
        return;
    const QVariantMap tile = m_attachments.at(index).toMap();
    const QString name = tile.value(u"name"_qs).toString();
    const QString documentId = tile.value(u"documentId"_qs).toString();
    const QString sourceType = tile.value(u"sourceType"_qs).toString();
    if (sourceType == u"canvas"_qs && !documentId.isEmpty()) {
        Q_EMIT canvasOpened(documentId, name, QString(), m_conversation->conversationId());
        return;
    }
    const QString address = tile.value(u"previewUrl"_qs).toString();
    if (address.isEmpty())
        return;
    const QString path = tile.value(u"path"_qs).toString();
    models::EnrichedSource source;
    if (!documentId.isEmpty())
        source.docId = documentId;
    source.fileName = name;
    source.fileSrc = address;
    source.sourceType = models::source_type::fromString(sourceType.isEmpty() ? u"upload"_qs : sourceType);
    if (!path.isEmpty())
        source.storagePath = path;
    const QVariantMap chosen = sources::sourceToVariant(source);
    m_conversation->container().get<ChatFilePreviews>().show(
        documentId, name, address, path, whileAlive([this, chosen] { Q_EMIT sourceAddRequested(chosen); }));
}

std::optional<models::FileExportInfo> AgentBubbleState::exportById(const QString &exportId) const
{
    for (const models::FileExportInfo &file : m_parts.exports) {
        if (file.id == exportId)
            return file;
    }
    return std::nullopt;
}

void AgentBubbleState::previewExport(const QString &exportId)
{
    run(runPreview(exportId), [] {});
}

void AgentBubbleState::downloadExport(const QString &exportId)
{
    run(runDownload(exportId), [] {});
}

void AgentBubbleState::addExportToDrive(const QString &exportId, const QString &folderId)
{
    run(runAdd(exportId, folderId), [] {});
}

QCoro::Task<void> AgentBubbleState::runPreview(QString exportId)
{
    const auto file = exportById(exportId);
    if (!file || !m_conversation || m_exportFlags.value(exportId).opening)
        co_return;
    QString address = file->downloadUrl.value_or(QString());
    if (address.isEmpty() && file->documentId.isEmpty())
        co_return;
    m_exportFlags[exportId].opening = true;
    if (address.isEmpty()) {
        // None found: the preview silently does not open.
        const auto found = co_await guarded(documentAddress(m_conversation->container(), file->documentId));
        if (!found)
            co_return;
        address = *found;
    }
    m_exportFlags[exportId].opening = false;
    if (address.isEmpty())
        co_return;
    QStringList slides;
    for (const models::SlideFrame &slide : file->slides)
        slides << slide.url;
    Q_EMIT exportPreviewReady(chat::FileExportTypeResolver::resolvePreviewFileName(*file), address, slides);
}

QCoro::Task<void> AgentBubbleState::runDownload(QString exportId)
{
    const auto file = exportById(exportId);
    if (!file || !m_conversation || m_exportFlags.value(exportId).downloading)
        co_return;
    if ((!file->downloadUrl || file->downloadUrl->isEmpty()) && file->documentId.isEmpty())
        co_return;
    m_exportFlags[exportId].downloading = true;
    Q_EMIT changed();
    const auto saved = co_await guarded(saveExport(m_conversation->container(), *file));
    if (!saved)
        co_return;
    m_exportFlags[exportId].downloading = false;
    Q_EMIT changed();
    if (!saved->failure.isEmpty())
        Q_EMIT exportFailed(saved->failure);
}

QCoro::Task<void> AgentBubbleState::runAdd(QString exportId, QString folderId)
{
    const auto file = exportById(exportId);
    const ExportFlags flags = m_exportFlags.value(exportId);
    if (!file || !m_conversation || flags.adding || flags.added || file->documentId.isEmpty())
        co_return;
    m_exportFlags[exportId].adding = true;
    Q_EMIT changed();
    core::Container &container = m_conversation->container();
    const auto answered = co_await guarded(addToKnowledge(container, file->documentId, folderId));
    if (!answered)
        co_return;
    const bool added = *answered;
    m_exportFlags[exportId].adding = false;
    m_exportFlags[exportId].added = added;
    Q_EMIT changed();
    if (added) {
        container.get<ToastHelper>().showSuccess(S::current().toast_added_to_drive());
    } else {
        Q_EMIT exportFailed(S::current().canvas_add_knowledge_error_add_failed());
    }
}

} // namespace kestrum::agentview
