#pragma once

// What the hover previews of citation badges show: link previews of web
// pages and the details of knowledge documents, fetched through the service
// once per address or document and kept for the rest of the session in the
// workspace they were fetched in. A workspace switch or a sign-out empties
// it and drops answers still on their way; entries are keyed by workspace
// besides, so nothing of one workspace is ever shown in another.

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/enriched_source.h"
#include "services/apis/document/document_api.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace kestrum {

struct LinkPreviewData {
    QString title;
    QString description;

    bool operator==(const LinkPreviewData &) const = default;
};

struct CitationPreviewsUIModel {
    // Keys: workspace, a unit separator, then the address as the citation
    // gave it or the document identifier.
    QHash<QString, LinkPreviewData> links;
    QHash<QString, models::EnrichedSource> documents;
    QSet<QString> loadingLinks;
    QSet<QString> loadingDocuments;

    static CitationPreviewsUIModel getDefault() { return {}; }
};

class CitationPreviewCache : public core::Notifier<CitationPreviewsUIModel> {
    Q_OBJECT
public:
    explicit CitationPreviewCache(core::Container &container);

    // Asks the service for the preview of a web address, once: nothing while
    // it loads or once it is known. An address that is no web address is
    // never asked about. A failure stores nothing, so the next hover asks
    // again.
    void fetchLinkPreview(const QString &address);
    // Asks for a document's details, once; `source` is the citation's own
    // source the details complete. An empty answer or a failure stores
    // nothing.
    void fetchDocumentDetail(const QString &docId, const models::EnrichedSource &source);

    std::optional<LinkPreviewData> linkPreview(const QString &address) const;
    bool isLoadingLink(const QString &address) const;
    std::optional<models::EnrichedSource> documentDetail(const QString &docId) const;
    bool isLoadingDocument(const QString &docId) const;

    // The source completed with a document's details.
    static models::EnrichedSource enriched(const models::EnrichedSource &source, const models::DocumentData &document);

private:
    QString workspaceId() const;
    QString keyOf(const QString &value) const;

    core::Container &m_container;
    api::DocumentApi m_api;
};

} // namespace kestrum
