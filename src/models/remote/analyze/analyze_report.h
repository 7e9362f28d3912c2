#pragma once

// The report of a finished analysis, and the finished result that carries it.

#include "core/json_fwd.h"
#include "models/remote/analyze/duplicate_cluster.h"

#include <QList>
#include <QStringList>

namespace kestrum::models {

// An absent or malformed report reads as the empty report: zero counts, no groups.
struct AnalyzeReport {
    qint64 totalFiles = 0;
    QList<DuplicateCluster> clusters; // elements that are not objects are left out
    qint64 redundantCount = 0;
    qint64 wastedBytes = 0;

    static AnalyzeReport fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const AnalyzeReport &) const = default;
};

struct AnalyzeResult {
    QString analysisId;
    AnalyzeReport report;
    qint64 scannedFiles = 0;
    bool isCapped = false; // only the first files of a large scope were scanned
    // When not empty, the report shows only the groups holding one of these documents.
    QStringList focusDocumentIds;

    static AnalyzeResult fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const AnalyzeResult &) const = default;

    // The same result stamped with the identifier its run was started under.
    AnalyzeResult copyWith(std::optional<QString> newAnalysisId) const;
};

} // namespace kestrum::models
