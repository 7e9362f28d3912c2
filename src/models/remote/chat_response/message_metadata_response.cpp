/*
 * Binds message metadata and its web sources to their JSON keys, and builds a source from a bare
 * address for messages that stored nothing else about it.
 */
#include "models/remote/chat_response/message_metadata_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(WebSearchSourceResponse,
    field("url", &Self::url),
    field("title", &Self::title),
    field("source", &Self::source))

WebSearchSourceResponse WebSearchSourceResponse::fromString(const QString &address)
{
    // The values are assigned by position, so their order must match the order of the struct's
    // members. Since they are all texts, a swap would still compile.
    return {address, QStringLiteral(""), QStringLiteral("web")};
}

// The keys use underscores while the members use camel case, so each pair has to be spelled out.
KESTRUM_JSON_FIELDS(MessageMetadataResponse,
    field("web_search_sources", &Self::webSearchSources),
    field("retrieved_docs", &Self::retrievedDocs),
    field("web_search_results_count", &Self::webSearchResultsCount),
    field("web_search_performed", &Self::webSearchPerformed))

} // namespace kestrum::models
