/*
 * Decodes a duplicate group in two passes and derives what its properties show. The field table
 * creates the object, then the analysis readers fill in the other members, so the table has to run
 * first.
 */
#include "models/remote/analyze/duplicate_cluster.h"

#include "core/json_record.h"
#include "models/remote/analyze/analyze_json.h"

namespace kestrum::models {

namespace {

// The members read as the common kinds are; the enumerations (none for an
// unknown text), the files and the counts (reals cut to whole numbers) are
// read by hand.
const json::FieldTable &clusterFields()
{
    using Self = DuplicateCluster;
    using namespace json;
    // Built on the first call and shared by later ones, which is why a reference can be returned.
    static const FieldTable table{field("id", &Self::id, json::textForm),
                                  field("keeperId", &Self::keeperId, json::textForm),
                                  field("isStale", &Self::isStale),
                                  field("hasPendingHashes", &Self::hasPendingHashes)};
    return table;
}

} // namespace

DuplicateCluster DuplicateCluster::fromJson(const json::Value &object, const json::Path &at)
{
    using namespace analyze;
    DuplicateCluster out = json::decodeFields<DuplicateCluster>(object, at, clusterFields());
    out.kind = optionalEnum<ClusterKind>(object, "kind", at);
    out.status = optionalEnum<ClusterStatus>(object, "status", at);
    out.files = skippingList<AnalyzeFile>(object, "files", at);
    out.wastedBytes = count(object, "wastedBytes", at);
    // These counts stay optional so that a sent 0 differs from none: with three files listed,
    // effectiveFileCount gives 0 for the first and 3 for the second.
    out.fileCount = optionalCount(object, "fileCount", at);
    out.truncatedCount = optionalCount(object, "truncatedCount", at);
    out.liveFileCount = optionalCount(object, "liveFileCount", at);
    return out;
}

QString DuplicateCluster::suggestedKeeperId() const
{
    // List order decides when several files are flagged. The fallback keeperId may be empty or
    // name a file that is not in the list.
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
