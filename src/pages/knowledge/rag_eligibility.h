#pragma once

// Whether a document or a folder may be sent to the AI build, the text of a
// refused build, and which items a Shift-click selects.

#include "models/domain/document_status.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum {

namespace rag_eligibility {

// Files above this size are not processed (50 MiB; exactly this many bytes pass).
inline constexpr qint64 kMaxFileSize = 52'428'800;

// The owner asks for a document whose type can be processed, that is not
// processing nor built already, not queued (unless `allowInQueue`), at most
// 50 MiB (unknown counts as 0) and not a canvas.
bool canBuildDocument(std::optional<qint64> fileSize, bool isOwner, bool processingFlag, const QString &sourceType,
                      DocumentStatus status, bool allowInQueue = false);

// Whether the person may send the item to the AI build: a folder by owning
// it or holding an "editor" entry on it, a file by the build rules.
bool canBuildKnowledge(const models::KnowledgeDataResponse &item, bool isOwner);

// The text of a disabled "Build AI Knowledge" entry, first rule that holds.
QString buildKnowledgeReason(const models::KnowledgeDataResponse &item, bool isOwner);

} // namespace rag_eligibility

// The identifiers from the anchor to the clicked row, both included, in list
// order; none when either index lies outside the list.
std::optional<QStringList> getShiftClickIds(int clickedIndex, const QStringList &ids, int anchorIndex);

} // namespace kestrum
