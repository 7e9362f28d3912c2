#include "models/remote/analyze/duplicate_cluster.h"

#include "models/remote/analyze/analyze_json.h"

namespace kestrum::models {

DuplicateCluster DuplicateCluster::fromJson(const json::Json &object, const json::Path &at)
{
    using namespace analyze;
    requireObject(object, at);
    DuplicateCluster out;
    out.id = identifierText(object, "id");
    out.kind = optionalEnum<ClusterKind>(object, "kind", at);
    out.status = optionalEnum<ClusterStatus>(object, "status", at);
    out.files = skippingList<AnalyzeFile>(object, "files", at);
    out.keeperId = identifierText(object, "keeperId");
    out.wastedBytes = count(object, "wastedBytes", at);
    out.fileCount = optionalCount(object, "fileCount", at);
    out.truncatedCount = optionalCount(object, "truncatedCount", at);
    out.liveFileCount = optionalCount(object, "liveFileCount", at);
    out.isStale = optionalFlag(object, "isStale", at);
    out.hasPendingHashes = optionalFlag(object, "hasPendingHashes", at);
    return out;
}

QString DuplicateCluster::suggestedKeeperId() const
{
    for (const AnalyzeFile &file : files) {
        if (file.isSuggestedKeep())
            return file.id;
    }
    return keeperId;
}

QVariantList DuplicateCluster::fileValues() const
{
    QVariantList out;
    out.reserve(files.size());
    for (const AnalyzeFile &file : files)
        out.append(QVariant::fromValue(file));
    return out;
}

} // namespace kestrum::models
