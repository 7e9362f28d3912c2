/*
 * Turns a citation's source into the values its hover preview shows, using what the cache already
 * holds and starting no fetch itself. The source type picks one of three shapes: connector item,
 * web link or document. While the matching cache entry is still loading, a bare loading preview is
 * returned instead. Without cached details the citation's own fields fill the preview, so it has
 * something to show after a failed fetch.
 */
#include "pages/home/chat/messages/citation_preview.h"

#include "app/utils/source_helpers.h"
#include "pages/home/chat/messages/citation_preview_cache.h"
#include "services/rendering/message_citations.h"

namespace kestrum {

namespace {

// Order sets the preference; an absent and an empty text are both passed over, and an empty string
// comes back when none is left.
QString firstNonEmpty(std::initializer_list<std::optional<QString>> values)
{
    for (const auto &value : values) {
        if (value && !value->isEmpty())
            return *value;
    }
    return QString();
}

CitationPreview loading()
{
    CitationPreview preview;
    preview.kind = QStringLiteral("loading");
    return preview;
}

QString dateOf(const models::EnrichedSource &details)
{
    return SourceHelpers::formatDate(details.fileDate ? details.fileDate : details.createdAt);
}

} // namespace

CitationPreview CitationPreview::of(const models::EnrichedSource &source, const QString &title,
                                    const CitationPreviewCache &cache)
{
    const QString docId = source.docId.value_or(QString());
    const auto cached = docId.isEmpty() ? std::nullopt : cache.documentDetail(docId);
    // Refers into cached without a copy, so cached must live as long as details is used.
    const models::EnrichedSource &details = cached ? *cached : source;

    if (rendering::isConnectorSource(source.sourceType)) {
        if (!docId.isEmpty() && cache.isLoadingDocument(docId))
            return loading();
        CitationPreview preview;
        preview.kind = QStringLiteral("connector");
        preview.label = models::source_type::getSourceDisplayName(details.sourceType);
        preview.icon = models::source_type::getIcon(details.sourceType);
        preview.dateText = dateOf(details);
        // Connector items prefer fileName, documents further down originalFilename.
        preview.name = firstNonEmpty({details.fileName, details.originalFilename, title});
        preview.description = details.displayDescription().value_or(QString());
        preview.title = title;
        return preview;
    }

    // An upload or canvas without an identifier cannot be looked up, so it is shown as a link.
    const bool document = !docId.isEmpty()
        && (source.sourceType == models::SourceType::upload || source.sourceType == models::SourceType::canvas);
    if (!document) {
        const QString address = source.fileSrc.value_or(QString());
        if (!address.isEmpty() && cache.isLoadingLink(address))
            return loading();
        const auto page = address.isEmpty() ? std::nullopt : cache.linkPreview(address);
        CitationPreview preview;
        preview.kind = QStringLiteral("link");
        preview.address = address;
        // A fetched page with an empty title keeps the citation's title, but its description is
        // taken even when empty.
        preview.title = page && !page->title.isEmpty() ? page->title : title;
        preview.description = page ? page->description : QString();
        preview.icon = SourceHelpers::getSourceIconFromSourceType(source.sourceType, QStringLiteral("w-3 h-3")).path;
        return preview;
    }

    if (cache.isLoadingDocument(docId))
        return loading();
    CitationPreview preview;
    preview.kind = QStringLiteral("document");
    preview.label = QStringLiteral("My Knowledge");
    preview.icon = QStringLiteral("assets/app/svg/folder_root_icon.svg");
    preview.dateText = dateOf(details);
    preview.name = firstNonEmpty({details.originalFilename, details.fileName, title});
    preview.description = details.displayDescription().value_or(QString());
    preview.fileIcon = SourceHelpers::getSourceIconFromMimeType(details.mimeType.value_or(QString()),
                                                                QStringLiteral("w-4 h-4"))
                           .path;
    preview.title = title;
    return preview;
}

} // namespace kestrum
