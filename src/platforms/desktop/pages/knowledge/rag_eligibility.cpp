/*
 * Two separate checks that change nothing: whether a document may be sent to be built, and which
 * ids lie between two positions of a list.
 */
#include "platforms/desktop/pages/knowledge/rag_eligibility.h"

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
    // An unknown size counts as 0 and passes, and so does a file of exactly kMaxFileSize.
    if (fileSize.value_or(0) > kMaxFileSize)
        return false;
    return sourceType.toLower() != u"canvas";
}

} // namespace rag_eligibility

std::optional<QStringList> getShiftClickIds(int clickedIndex, const QStringList &ids, int anchorIndex)
{
    const auto inside = [&](int index) { return index >= 0 && index < ids.size(); };
    if (!inside(clickedIndex) || !inside(anchorIndex))
        return std::nullopt;
    const int from = std::min(clickedIndex, anchorIndex);
    const int to = std::max(clickedIndex, anchorIndex);
    // Both ends belong to the range, whichever was clicked first: anchor 4 and click 2 give mid(2,
    // 3), the ids at 2, 3 and 4.
    return ids.mid(from, to - from + 1);
}

} // namespace kestrum
