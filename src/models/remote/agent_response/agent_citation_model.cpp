/*
 * Maps citations and their cited passages to snake case keys, one field table per record, with the
 * chunk records nested in the citation. The "web" defaults repeat the member initialisers in the
 * header, so change both together.
 */
#include "models/remote/agent_response/agent_citation_model.h"

#include "core/json_record.h"

namespace kestrum::models {

// The four optionals keep an unknown page or score apart from 0; `sourceNumber` is plain and
// starts at 0.
KESTRUM_JSON_FIELDS(CitedChunk,
    field("url", &Self::url),
    field("page", &Self::page),
    field("score", &Self::score),
    field("title", &Self::title),
    field("content", &Self::content),
    field("chunk_id", &Self::chunkId),
    field("chunk_index", &Self::chunkIndex),
    field("total_chunks", &Self::totalChunks),
    field("source_number", &Self::sourceNumber))

KESTRUM_JSON_FIELDS(AgentCitationModel,
    field("url", &Self::url),
    field("title", &Self::title),
    field("doc_id", &Self::docId),
    field("content", &Self::content),
    field("snippet", &Self::snippet),
    field("file_name", &Self::fileName),
    field("source_type", &Self::sourceType, orDefault(QStringLiteral("web"))),
    field("cited_chunks", &Self::citedChunks),
    field("citation_type", &Self::citationType, orDefault(QStringLiteral("web"))))

} // namespace kestrum::models
