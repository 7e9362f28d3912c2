/*
 * Stateless rules for the AI build and for range selection. canBuildKnowledge decides folders by
 * permission alone and hands files to canBuildDocument, while buildKnowledgeReason walks its own
 * ordered checks to choose one text. getShiftClickIds is independent of them and works on list
 * positions.
 */
#include "pages/knowledge/rag_eligibility.h"

#include <algorithm>

namespace kestrum {

namespace rag_eligibility {

bool canBuildDocument(std::optional<qint64> fileSize, bool isOwner, bool processingFlag, const QString &sourceType,
                      DocumentStatus status, bool allowInQueue)
{
    if (!isOwner || !processingFlag)
        return false;
    if (status == DocumentStatus::processing || status == DocumentStatus::active)
        return false;
    if (status == DocumentStatus::inQueue && !allowInQueue)
        return false;
    if (fileSize.value_or(0) > kMaxFileSize)
        return false;
    // The type is lowered first, so "Canvas" is refused just like "canvas".
    return sourceType.toLower() != u"canvas";
}

bool canBuildKnowledge(const models::KnowledgeDataResponse &item, bool isOwner)
{
    if (item.isFolder()) {
        // The folder part is optional and is tested before its permissions are read; without it
        // nobody counts as an editor.
        const bool isEditor = item.folder && std::any_of(item.folder->folderPermissions.begin(),
                                                         item.folder->folderPermissions.end(), [](const auto &entry) {
                                                             return entry.permissionType == u"editor";
                                                         });
        return isOwner || isEditor;
    }
    // allowInQueue keeps its default of false, so a file already queued is refused here.
    return rag_eligibility::canBuildDocument(item.fileSize, isOwner, item.ragFlag, item.sourceType,
                                             document_status::fromByString(item.status));
}

QString buildKnowledgeReason(const models::KnowledgeDataResponse &item, bool isOwner)
{
    const DocumentStatus status = document_status::fromByString(item.status);
    if (!isOwner)
        return QStringLiteral("You don't have permission to access this item");
    if (item.isFolder())
        return QStringLiteral("This file type is not suitable for Build AI Knowledge.");
    // Size is tested before status, so an oversized file that is already built gets the size text.
    if (item.fileSize.value_or(0) > rag_eligibility::kMaxFileSize)
        return QStringLiteral("The maximum file size for AI Knowledge building is 50 MB.");
    // A canvas skips this text even when active and falls through to the last one.
    if (item.sourceType.toLower() != u"canvas" && status == DocumentStatus::active)
        return QStringLiteral("You have already built this to AI Knowledge.");
    if (status == DocumentStatus::processing || status == DocumentStatus::inQueue)
        return QStringLiteral("This file is still being processed.");
    return QStringLiteral("This file type is not suitable for Build AI Knowledge.");
}

} // namespace rag_eligibility

std::optional<QStringList> getShiftClickIds(int clickedIndex, const QStringList &ids, int anchorIndex)
{
    const auto inside = [&](int index) { return index >= 0 && index < ids.size(); };
    if (!inside(clickedIndex) || !inside(anchorIndex))
        return std::nullopt;
    // The click may lie on either side of the anchor: clicked 2 with anchor 5 gives from 2 and to
    // 5, and mid(2, 4) returns positions 2 to 5.
    const int from = std::min(clickedIndex, anchorIndex);
    const int to = std::max(clickedIndex, anchorIndex);
    return ids.mid(from, to - from + 1);
}

} // namespace kestrum
