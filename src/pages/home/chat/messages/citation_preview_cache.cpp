/*
 * Fetches link previews and document details in the background and keeps them in hash tables that
 * the hover previews read. A fetch marks its key as loading, runs the request, then removes the
 * mark and, on success, may store an entry; the getters read the same state without asking the
 * service. Keys are built from the current workspace, so a getter finds entries of that workspace
 * alone.
 */
#include "pages/home/chat/messages/citation_preview_cache.h"

#include "app/storage/cache_auth.h"
#include "services/rendering/message_citations.h"

namespace kestrum {

namespace {

std::optional<QString> nonEmpty(const std::optional<QString> &value)
{
    if (value && !value->isEmpty())
        return value;
    return std::nullopt;
}

} // namespace

CitationPreviewCache::CitationPreviewCache(core::Container &container)
    : core::Notifier<CitationPreviewsUIModel>(core::Scope::Workspace)
    , m_container(container)
    , m_api(container)
{
}

QString CitationPreviewCache::workspaceId() const
{
    return m_container.get<CacheAuth>().xOrgId();
}

// The separator keeps the two parts apart: workspace "ab" with "c" and workspace "a" with "bc"
// would otherwise give the same key.
QString CitationPreviewCache::keyOf(const QString &value) const
{
    return workspaceId() + QChar(0x1f) + value;
}

void CitationPreviewCache::fetchLinkPreview(const QString &address)
{
    // The request goes out with the address this call returns, but the key uses the address as
    // given, because linkPreview and isLoadingLink look it up that way.
    const QString request = rendering::previewRequestAddress(address);
    const QString key = keyOf(address);
    if (request.isEmpty() || state().loadingLinks.contains(key) || state().links.contains(key))
        return;
    // Marked before the request starts, so a second hover meanwhile stops at the check above.
    update([&key](CitationPreviewsUIModel &model) { model.loadingLinks.insert(key); });
    const QString workspace = workspaceId();
    run(
        m_api.getLinkPreview(request),
        [this, key, workspace](models::LinkPreviewResponse answer) {
            // The answer may come after a switch. The mark is removed under the captured key
            // either way, but the entry is stored just when the workspace is unchanged.
            const bool sameWorkspace = workspace == workspaceId();
            update([&](CitationPreviewsUIModel &model) {
                model.loadingLinks.remove(key);
                if (sameWorkspace)
                    model.links.insert(key, {answer.title.value_or(QString()), answer.description.value_or(QString())});
            });
        },
        [this, key](const QString &) {
            update([&key](CitationPreviewsUIModel &model) { model.loadingLinks.remove(key); });
        });
}

// The citation's values win for the name, snippet, content and file date; the document's win for
// MIME type, description, original name and creation date. An empty description or original name
// counts as missing, whereas a MIME type that is present but empty is kept.
models::EnrichedSource CitationPreviewCache::enriched(const models::EnrichedSource &source,
                                                      const models::DocumentData &document)
{
    models::EnrichedSource out;
    out.docId = source.docId;
    out.fileName = source.fileName;
    out.sourceType = source.sourceType;
    out.fileSrc = source.fileSrc;
    out.snippet = source.snippet;
    out.content = source.content;
    out.mimeType = document.mimeType ? document.mimeType : source.mimeType;
    out.fileDescription = nonEmpty(document.description) ? document.description : source.fileDescription;
    out.fileDate = source.fileDate ? source.fileDate : document.createdAt;
    out.originalFilename = nonEmpty(document.originalFilename) ? document.originalFilename : source.fileName;
    out.createdAt = document.createdAt ? document.createdAt : source.createdAt;
    out.storagePath = document.storagePath;
    out.accessStatus = document.accessStatus;
    return out;
}

void CitationPreviewCache::fetchDocumentDetail(const QString &docId, const models::EnrichedSource &source)
{
    const QString key = keyOf(docId);
    if (docId.isEmpty() || state().loadingDocuments.contains(key) || state().documents.contains(key))
        return;
    update([&key](CitationPreviewsUIModel &model) { model.loadingDocuments.insert(key); });
    const QString workspace = workspaceId();
    const QStringList ids{docId};
    run(
        m_api.listDocumentsByIds(ids),
        [this, key, workspace, source](models::DocumentResponse answer) {
            const bool sameWorkspace = workspace == workspaceId();
            update([&](CitationPreviewsUIModel &model) {
                model.loadingDocuments.remove(key);
                // One identifier was asked for, so the first row is the one used; constFirst needs
                // the emptiness check before it.
                if (sameWorkspace && !answer.data.isEmpty())
                    model.documents.insert(key, enriched(source, answer.data.constFirst()));
            });
        },
        [this, key](const QString &) {
            update([&key](CitationPreviewsUIModel &model) { model.loadingDocuments.remove(key); });
        });
}

std::optional<LinkPreviewData> CitationPreviewCache::linkPreview(const QString &address) const
{
    const auto found = state().links.constFind(keyOf(address));
    if (found == state().links.cend())
        return std::nullopt;
    return *found;
}

bool CitationPreviewCache::isLoadingLink(const QString &address) const
{
    return state().loadingLinks.contains(keyOf(address));
}

std::optional<models::EnrichedSource> CitationPreviewCache::documentDetail(const QString &docId) const
{
    const auto found = state().documents.constFind(keyOf(docId));
    if (found == state().documents.cend())
        return std::nullopt;
    // A copy is returned, so the caller is unaffected when a later update changes the hash.
    return *found;
}

bool CitationPreviewCache::isLoadingDocument(const QString &docId) const
{
    return state().loadingDocuments.contains(keyOf(docId));
}

} // namespace kestrum
