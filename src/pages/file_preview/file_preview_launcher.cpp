/*
 * Turns requests to preview a file into previewRequested signals carrying a map and a rising
 * requestId; a receiver takes one over through claim(). Callers that already hold an address or a
 * listed item emit at once. Opening by document id goes through open(), which first asks the cache
 * whether access was verified recently and otherwise looks the document up behind a loading cover.
 * A refused lookup ends in a dialog instead of a preview.
 */
#include "pages/file_preview/file_preview_launcher.h"

#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/home/home_provider.h"
#include "services/analytics/analytics_service.h"
#include "services/apis/common_error_response.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "services/file_preview/file_preview_cache.h"
#include "widgets/commons/dialog_host.h"

#include <QCoro/QCoroTask>
#include <QMetaEnum>

#include <optional>

namespace kestrum::preview {

namespace {

const QString kFileName = QStringLiteral("fileName");
const QString kFileUrl = QStringLiteral("fileUrl");
const QString kDocumentId = QStringLiteral("documentId");

} // namespace

// What the service says of a document: its address, or why there is none.
// (Outside the unnamed namespace: the launcher's guarded await holds it.)
struct DocumentLookup {
    QString fileUrl;
    bool refused = false; // the service refused or gave no usable detail
};

namespace {

// The id is taken by value because a coroutine's reference parameters may dangle once it suspends.
// The container is held by reference and must outlive the task.
QCoro::Task<DocumentLookup> lookUp(core::Container &container, QString documentId)
{
    api::KnowledgeApi api(container);
    DocumentLookup lookup;
    try {
        const auto answer = co_await api.getDocumentDetail(documentId);
        // An answer with a good status but an empty address counts as refused as well, since there
        // is nothing to open.
        if (answer.status && !answer.data.fileUrl.isEmpty())
            lookup.fileUrl = answer.data.fileUrl;
        else
            lookup.refused = true;
    } catch (const api::CommonErrorResponse &error) {
        // Only the service's own error type becomes a refusal. Other exceptions leave the task and
        // are not reported as refused.
        qCDebug(lcState) << "Failed to load file:" << error.what();
        lookup.refused = true;
    }
    co_return lookup;
}

} // namespace

FilePreviewLauncher::FilePreviewLauncher(core::Container &container)
    : core::Notifier<FilePreviewLauncherState>(core::Scope::Workspace)
    , m_container(container)
{
}

FilePreviewLauncher::~FilePreviewLauncher() = default;

QString FilePreviewLauncher::fastPathKey(PreviewSource source, const QString &documentId)
{
    // The source is part of the key, so the same document opened from two sources is verified
    // separately. For drive and id 42 the key is "preview_fastpath::drive::42".
    const char *name = QMetaEnum::fromType<PreviewSource>().valueToKey(int(source));
    return QStringLiteral("preview_fastpath::") + QString::fromLatin1(name) + QStringLiteral("::") + documentId;
}

void FilePreviewLauncher::showFile(const QString &fileName, const QString &fileUrl, const QStringList &slides)
{
    // This request carries no document id, so without an address there would be nothing to find
    // the file by.
    if (fileUrl.isEmpty())
        return;
    emitRequest(QVariantMap{{kFileName, fileName}, {kFileUrl, fileUrl}, {QStringLiteral("slides"), slides}});
}

void FilePreviewLauncher::showChatFile(const QString &documentId, const QString &fileName, const QString &fileUrl,
                                       const QString &storagePath, bool addsToChat)
{
    // Any one of the three is enough to identify the file; the request is dropped only when all
    // are empty.
    if (documentId.isEmpty() && fileUrl.isEmpty() && storagePath.isEmpty())
        return;
    emitRequest(QVariantMap{{kFileName, fileName},
                                        {kFileUrl, fileUrl},
                                        {kDocumentId, documentId},
                                        {QStringLiteral("storagePath"), storagePath},
                                        {QStringLiteral("addsToChat"), addsToChat}});
}

void FilePreviewLauncher::previewKnowledgeItem(const QString &documentId, const QString &fileName,
                                               const QString &fileUrl, const QString &documentStatus, bool ragFlag,
                                               qint64 listedBytes)
{
    if (documentId.isEmpty() && fileUrl.isEmpty())
        return;
    // The dialog asks the service for the address itself (and again when
    // the storage refuses it), showing its own error.
    request(Opening{documentId, fileName, PreviewSource::drive, false, documentStatus, ragFlag, listedBytes}, fileUrl);
}

void FilePreviewLauncher::openDocument(const QString &documentId, const QString &fileName, PreviewSource source,
                                       bool addsToChat)
{
    if (documentId.isEmpty())
        return;
    // No list entry is at hand here, so the status is empty, the flag is set and the size is 0.
    run(open(Opening{documentId, fileName, source, addsToChat, QString(), true, 0}), [] {});
}

QCoro::Task<void> FilePreviewLauncher::openDocumentAndWait(QString documentId, QString fileName, PreviewSource source,
                                                           bool addsToChat)
{
    if (documentId.isEmpty())
        co_return;
    // Takes the same route as openDocument(), but the caller can await the end. Finishing does not
    // mean a preview was requested: a refusal or a dropped await also ends it.
    Opening opening{std::move(documentId), std::move(fileName), source, addsToChat, QString(), true, 0};
    co_await open(std::move(opening));
}

QCoro::Task<void> FilePreviewLauncher::open(Opening opening)
{
    auto &cache = m_container.get<FilePreviewCache>();
    const QString key = fastPathKey(opening.source, opening.documentId);
    // Two layers: an empty optional means the guarded call gave no answer and the opening stops,
    // while the bool inside is the cache's verdict.
    const auto fresh = co_await guarded(m_openLane, cache.isCacheValid(key));
    if (!fresh)
        co_return;
    if (*fresh) {
        // Opened from here a moment ago: the preview finds the file itself.
        m_container.get<AnalyticsService>().logEvent(QStringLiteral("knowledge_document_previewed"));
        request(opening, QString());
        co_return;
    }
    // Raised only after the cache check, so the fast path above never shows the cover.
    setCovered(true);
    // Every way out takes the cover off: here, in the failure handler, or
    // at a reset (onReset) when the answer is no longer wanted.
    const auto lookup = co_await guarded(m_openLane, lookUp(m_container, opening.documentId), [this](const QString &message) {
        setCovered(false);
        qCDebug(lcState) << "Failed to load file:" << message;
    });
    if (!lookup)
        co_return;
    // Taken off before the result is handled, so the cover is already gone when the dialog or the
    // preview appears.
    setCovered(false);
    if (lookup->refused) {
        showNotAccessible();
        co_return;
    }
    // Uses the same key as the validity check at the top; the two must stay in step. A refused
    // document returns earlier and is not marked, and if marking does not complete, no preview is
    // requested.
    const bool marked = co_await guarded(m_openLane, cache.markAccessVerified(key));
    if (!marked)
        co_return;
    m_container.get<AnalyticsService>().logEvent(QStringLiteral("knowledge_document_previewed"));
    request(opening, lookup->fileUrl);
}

void FilePreviewLauncher::request(const Opening &opening, const QString &fileUrl)
{
    emitRequest(QVariantMap{{kFileName, opening.fileName},
                                        {kFileUrl, fileUrl},
                                        {kDocumentId, opening.documentId},
                                        {QStringLiteral("documentStatus"), opening.documentStatus},
                                        {QStringLiteral("ragFlag"), opening.ragFlag},
                                        {QStringLiteral("addsToChat"), opening.addsToChat},
                                        {QStringLiteral("fileSize"), opening.listedBytes}});
}

void FilePreviewLauncher::emitRequest(QVariantMap request)
{
    // Every request passes through here, so ids are unique and rising across all kinds of
    // previews, which claim() relies on.
    request.insert(QStringLiteral("requestId"), ++m_lastRequestId);
    Q_EMIT previewRequested(request);
}

bool FilePreviewLauncher::claim(int requestId)
{
    // With 5 as the last id and 3 claimed, claim(5) succeeds. After that 4 and 5 are refused, so
    // an older request cannot replace a newer one, and 6 is refused because it was not issued yet.
    if (requestId <= m_claimedRequestId || requestId > m_lastRequestId)
        return false;
    m_claimedRequestId = requestId;
    return true;
}

void FilePreviewLauncher::chooseAddToChat(const QString &documentId, const QString &fileName, const QString &fileUrl)
{
    Q_EMIT addToChatRequested(documentId, fileName, fileUrl);
}

void FilePreviewLauncher::showNotAccessible()
{
    m_container.get<DialogHost>().showConfirmDialog(S::current().file_not_accessible_dialog_subtitle(),
                                                    S::current().file_not_accessible_dialog_title());
}

void FilePreviewLauncher::setCovered(bool covered)
{
    // The phone's app-wide loading cover; the desktop has none.
    if (m_covered == covered)
        return;
    // The flag is kept on every device, but only a phone passes it on. Because unchanged values
    // return early, a reset without a cover leaves HomeProvider's loading state alone.
    m_covered = covered;
    if (m_container.deviceType() == DeviceType::Mobile)
        m_container.get<HomeProvider>().setGlobalLoading(covered);
}

void FilePreviewLauncher::onReset()
{
    // An opening abandoned by the reset may not resume to lift its own cover, so it is lifted
    // here.
    setCovered(false);
}

} // namespace kestrum::preview
